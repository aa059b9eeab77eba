// Swap PSETs of the trading server, honest and dishonest, and the server's check of the
// taker's signatures (tests/doubles/lib/swap.mjs).
import { buildSwapPset, createSwapDesk, verifySignedInputs } from '../../doubles/lib/swap.mjs';

const desks = new Map();
let nextDesk = 1;

export const ops = {
  swap_build_pset: (args) => buildSwapPset(args),
  // A swap desk of the trading server, kept in the oracle process under an id.
  swap_desk_new: (config) => {
    const id = nextDesk++;
    desks.set(id, createSwapDesk(config));
    return id;
  },
  // One market request to the desk: {ok, after} or {err}; the cheat settings apply from now.
  swap_desk: ({ id, kind, params, cheat, other_asset, extra_input }) => {
    const desk = desks.get(id);
    if (cheat !== undefined) desk.cheat = cheat;
    if (other_asset !== undefined) desk.otherAsset = other_asset;
    if (extra_input !== undefined) desk.extraInput = extra_input;
    return desk.answer(kind, params);
  },
  swap_verify_signed: ({ pset, checks }) => {
    try {
      return { ok: true, types: verifySignedInputs(pset, checks) };
    } catch (e) {
      return { ok: false, error: String(e.message ?? e) };
    }
  },
};
