// Swap PSETs of the trading server, honest and dishonest, and the server's check of the
// taker's signatures (tests/doubles/lib/swap.mjs).
import { buildSwapPset, verifySignedInputs } from '../../doubles/lib/swap.mjs';

export const ops = {
  swap_build_pset: (args) => buildSwapPset(args),
  swap_verify_signed: ({ pset, checks }) => {
    try {
      return { ok: true, types: verifySignedInputs(pset, checks) };
    } catch (e) {
      return { ok: false, error: String(e.message ?? e) };
    }
  },
};
