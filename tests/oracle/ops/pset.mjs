// PSET v2 through wallycore: parse and re-serialise, extract, build from a transaction.
import wally from 'wallycore';

const hex = (b) => Buffer.from(b).toString('hex');
const bytes = (h) => Buffer.from(h, 'hex');

function withPset(psetHex, fn) {
  const p = wally.psbt_from_bytes(bytes(psetHex), 0);
  try {
    return fn(p);
  } finally {
    wally.psbt_free(p);
  }
}

export const ops = {
  base64_to_hex: ({ text }) => Buffer.from(text, 'base64').toString('hex'),
  // wallycore's serialisation of a PSET it parsed.
  pset_reserialize: ({ pset }) => withPset(pset, (p) => hex(wally.psbt_to_bytes(p, 0))),
  pset_valid: ({ pset }) => {
    try {
      withPset(pset, () => null);
      return true;
    } catch {
      return false;
    }
  },
  // The transaction of a PSET, with whatever final scripts are present.
  pset_extract: ({ pset }) =>
    withPset(pset, (p) => {
      const tx = wally.psbt_extract(p, wally.WALLY_PSBT_EXTRACT_OPT_FINAL);
      try {
        return wally.tx_to_hex(tx, wally.WALLY_TX_FLAG_USE_WITNESS | wally.WALLY_TX_FLAG_USE_ELEMENTS);
      } finally {
        wally.tx_free(tx);
      }
    }),
  // A PSET v2 made by wallycore from an unsigned Elements transaction.
  pset_from_tx: ({ tx }) => {
    // Bytes, not hex: wallycore copies text arguments onto its small WASM stack.
    const t = wally.tx_from_bytes(Buffer.from(tx, 'hex'), wally.WALLY_TX_FLAG_USE_WITNESS | wally.WALLY_TX_FLAG_USE_ELEMENTS);
    try {
      const p = wally.psbt_from_tx(t, wally.WALLY_PSBT_VERSION_2, wally.WALLY_PSBT_INIT_PSET);
      try {
        return hex(wally.psbt_to_bytes(p, 0));
      } finally {
        wally.psbt_free(p);
      }
    } finally {
      wally.tx_free(t);
    }
  },
};
