// The trading server's side of a swap, built with wallycore: a PSET v2 whose inputs are
// the client's offered outputs and the server's own, whose outputs are blinded with
// ephemeral keys the server hands to the client, plus the ways a dishonest server
// could bend it. Test-only; never shipped.
import { randomBytes } from 'node:crypto';
import {
  wally, hex, bytes, reversed, ZERO32, newKey, TX_FLAGS, verifyInputSignature,
} from './liquid.mjs';

const explicitValue = (value) => Buffer.from(wally.tx_confidential_value_from_satoshi(BigInt(value)));

/**
 * inputs:  [{ txid?, vout?, asset (display hex), value, abf?, vbf? }] (missing txid: a
 *          fresh server outpoint; missing blinders: random ones).
 * outputs: [{ script (hex, '' for the fee), asset, value, blinding_pub (hex, null =
 *          explicit), ephemeral_sk? (hex), cheat? }]
 *          cheat: 'wrong_nonce' (the nonce field is another key's), 'lie_abf' (the
 *          range-proof message names another asset blinding factor), 'no_rangeproof'.
 * Returns { pset (hex), ephemeral_sks: [hex|null per output], inputs: [{ txid, vout,
 *          value_commitment, asset_generator }] }.
 */
export function buildSwapPset({ inputs, outputs }) {
  const ins = inputs.map((i) => {
    const abf = i.abf ? bytes(i.abf) : randomBytes(32);
    const vbf = i.vbf ? bytes(i.vbf) : randomBytes(32);
    const assetInternal = reversed(bytes(i.asset));
    const generator = Buffer.from(wally.asset_generator_from_bytes(assetInternal, abf));
    const commitment = Buffer.from(wally.asset_value_commitment(BigInt(i.value), vbf, generator));
    return {
      txid: i.txid ?? hex(randomBytes(32)), vout: i.vout ?? 0, value: BigInt(i.value),
      assetInternal, abf, vbf, generator, commitment,
    };
  });
  const outs = outputs.map((o) => ({
    ...o,
    scriptBytes: bytes(o.script),
    assetInternal: reversed(bytes(o.asset)),
    abf: o.blinding_pub ? randomBytes(32) : ZERO32,
    vbf: o.blinding_pub ? randomBytes(32) : ZERO32,
    ephemeral: o.blinding_pub ? (o.ephemeral_sk ? keyFrom(bytes(o.ephemeral_sk)) : newKey()) : null,
  }));
  const blinded = outs.map((o, n) => (o.blinding_pub ? n : -1)).filter((n) => n >= 0);
  if (blinded.length > 0) {
    const last = blinded[blinded.length - 1];
    const values = [...ins.map((i) => i.value), ...blinded.map((n) => BigInt(outs[n].value))];
    const abfs = Buffer.concat([...ins.map((i) => i.abf), ...blinded.map((n) => outs[n].abf)]);
    const vbfs = Buffer.concat([...ins.map((i) => i.vbf), ...blinded.slice(0, -1).map((n) => outs[n].vbf)]);
    outs[last].vbf = Buffer.from(wally.asset_final_vbf(values, ins.length, abfs, vbfs));
  }

  const tx = wally.tx_init(2, 0, ins.length, outs.length);
  try {
    for (const i of ins) {
      wally.tx_add_elements_raw_input(tx, reversed(bytes(i.txid)), i.vout, 0xffffffff, null, null,
        null, null, null, null, null, null, null, 0);
    }
    for (const o of outs) {
      if (!o.blinding_pub) {
        wally.tx_add_elements_raw_output(tx, o.scriptBytes.length ? o.scriptBytes : null,
          Buffer.concat([Buffer.from([0x01]), o.assetInternal]), explicitValue(o.value), null, null, null, 0);
        continue;
      }
      const generator = Buffer.from(wally.asset_generator_from_bytes(o.assetInternal, o.abf));
      const commitment = Buffer.from(wally.asset_value_commitment(BigInt(o.value), o.vbf, generator));
      const messageAbf = o.cheat === 'lie_abf' ? randomBytes(32) : o.abf;
      const rangeproof = o.cheat === 'no_rangeproof' ? null
        : wally.asset_rangeproof(BigInt(o.value), bytes(o.blinding_pub), o.ephemeral.priv, o.assetInternal,
          messageAbf, o.vbf, commitment, o.scriptBytes, generator, 1n, 0, 52);
      const surjection = wally.asset_surjectionproof(o.assetInternal, o.abf, generator, randomBytes(32),
        Buffer.concat(ins.map((i) => i.assetInternal)), Buffer.concat(ins.map((i) => i.abf)),
        Buffer.concat(ins.map((i) => i.generator)));
      const nonce = o.cheat === 'wrong_nonce' ? newKey().pub : o.ephemeral.pub;
      wally.tx_add_elements_raw_output(tx, o.scriptBytes, generator, commitment, nonce, surjection, rangeproof, 0);
    }
    const psbt = wally.psbt_from_tx(tx, wally.WALLY_PSBT_VERSION_2, wally.WALLY_PSBT_INIT_PSET);
    try {
      return {
        pset: hex(wally.psbt_to_bytes(psbt, 0)),
        ephemeral_sks: outs.map((o) => (o.ephemeral ? hex(o.ephemeral.priv) : null)),
        inputs: ins.map((i) => ({
          txid: i.txid, vout: i.vout, value_commitment: hex(i.commitment), asset_generator: hex(i.generator),
        })),
      };
    } finally {
      wally.psbt_free(psbt);
    }
  } finally {
    wally.tx_free(tx);
  }
}

function keyFrom(priv) {
  wally.ec_private_key_verify(priv);
  return { priv, pub: Buffer.from(wally.ec_public_key_from_private_key(priv)) };
}

/**
 * The server's check of the taker's answer: every listed client input of the signed
 * PSET carries a valid signature for its spent output. Returns the hash type of each.
 * checks: [{ index, script (hex), value_commitment (hex) }]
 */
export function verifySignedInputs(psetHex, checks) {
  const psbt = wally.psbt_from_bytes(bytes(psetHex), 0);
  try {
    const tx = wally.psbt_extract(psbt, wally.WALLY_PSBT_EXTRACT_OPT_FINAL);
    let txHex;
    try {
      txHex = wally.tx_to_hex(tx, TX_FLAGS);
    } finally {
      wally.tx_free(tx);
    }
    return checks.map((c) => verifyInputSignature(txHex, c.index,
      { script: bytes(c.script), valueField: bytes(c.value_commitment) }));
  } finally {
    wally.psbt_free(psbt);
  }
}
