// Liquid data built with wallycore for the test doubles: keys, addresses,
// blinded outputs, signed transactions, and the checks a node makes on a
// transaction it is asked to relay. Test-only; never shipped.
import wally from 'wallycore';
import { randomBytes } from 'node:crypto';

export { wally };
export const hex = (b) => Buffer.from(b).toString('hex');
export const bytes = (h) => Buffer.from(h, 'hex');
export const reversed = (b) => Buffer.from(b).reverse();
export const TX_FLAGS = wally.WALLY_TX_FLAG_USE_WITNESS | wally.WALLY_TX_FLAG_USE_ELEMENTS;

// Network parameters the doubles need (policy asset in display order).
export const NETWORKS = {
  liquid: {
    wally: wally.WALLY_NETWORK_LIQUID, hrp: 'ex', blechHrp: 'lq', blindedPrefix: 12,
    policyAsset: '6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d',
  },
  testnet: {
    wally: wally.WALLY_NETWORK_LIQUID_TESTNET, hrp: 'tex', blechHrp: 'tlq', blindedPrefix: 23,
    policyAsset: '144c654344aa716d6f3abcc1ca90e5641e4e2a7f633bc09fe3baf64585819a49',
  },
  regtest: {
    wally: wally.WALLY_NETWORK_LIQUID_REGTEST, hrp: 'ert', blechHrp: 'el', blindedPrefix: 4,
    policyAsset: '2184a905372defaf7b0f506c01a54f734f7c0d0d60bbd1c2d90896a9438c1b76',
  },
};

export const ZERO32 = Buffer.alloc(32);

// wallycore passes text arguments on its small WASM stack, so a confidential
// transaction's hex (tens of kB) overflows it and corrupts the heap: always hand
// it bytes. The same holds for PSETs: use psbtFromBase64 below.
export const txFromHex = (txHex) => wally.tx_from_bytes(Buffer.from(txHex, 'hex'), TX_FLAGS);
export const psbtFromBase64 = (text) => wally.psbt_from_bytes(Buffer.from(text, 'base64'), 0);

export function newKey() {
  for (;;) {
    const priv = randomBytes(32);
    try {
      wally.ec_private_key_verify(priv);
      return { priv, pub: Buffer.from(wally.ec_public_key_from_private_key(priv)) };
    } catch { /* out of range: draw again */ }
  }
}

export const hash160 = (data) => Buffer.from(wally.hash160(data));
export const p2wpkhScript = (pub) => Buffer.concat([Buffer.from([0x00, 0x14]), hash160(pub)]);
export const p2wshScript = (witnessScript) => Buffer.concat([Buffer.from([0x00, 0x20]), Buffer.from(wally.sha256(witnessScript))]);
export const p2shScript = (redeem) => Buffer.concat([Buffer.from([0xa9, 0x14]), hash160(redeem), Buffer.from([0x87])]);
export const p2pkhScriptCode = (pub) =>
  Buffer.concat([Buffer.from([0x76, 0xa9, 0x14]), hash160(pub), Buffer.from([0x88, 0xac])]);
export const scripthash = (script) => hex(reversed(wally.sha256(script)));

/// Script and blinding public key of any confidential (or unconfidential) address.
export function decodeAddress(address, net) {
  const plain = unconfidential(address, net);
  const script = plain.startsWith(net.hrp + '1')
    ? Buffer.from(wally.addr_segwit_to_bytes(plain, net.hrp, 0))
    : Buffer.from(wally.address_to_scriptpubkey(plain, net.wally));
  let blindingPub = null;
  if (address.startsWith(net.blechHrp + '1')) {
    blindingPub = Buffer.from(wally.confidential_addr_segwit_to_ec_public_key(address, net.blechHrp));
  } else if (!address.startsWith(net.hrp + '1')) {
    try {
      blindingPub = Buffer.from(wally.confidential_addr_to_ec_public_key(address, net.blindedPrefix));
    } catch { /* unconfidential base58 */ }
  }
  return { script, blindingPub };
}

function unconfidential(address, net) {
  if (address.startsWith(net.blechHrp + '1')) return wally.confidential_addr_to_addr_segwit(address, net.blechHrp, net.hrp);
  try {
    return wally.confidential_addr_to_addr(address, net.blindedPrefix);
  } catch {
    return address;
  }
}

export function confidentialAddress(script, blindingPub, net) {
  const plain = wally.addr_segwit_from_bytes(script, net.hrp, 0);
  return wally.confidential_addr_from_addr_segwit(plain, net.hrp, net.blechHrp, blindingPub);
}

const explicitValue = (value) => Buffer.from(wally.tx_confidential_value_from_satoshi(BigInt(value)));
const explicitAsset = (assetInternal) => Buffer.concat([Buffer.from([0x01]), assetInternal]);

/**
 * Builds and signs a transaction.
 * inputs:  [{ txid (display hex), vout, key: {priv, pub}, asset (display hex), value,
 *             abf, vbf (Buffers, zero when explicit), assetField, valueField (as in the prevout) }]
 *          every input is p2wpkh of its key.
 * outputs: [{ script, asset (display hex), value, blindingPub (null = explicit) }]
 * The fee is an explicit output with an empty script (the caller adds it).
 * Returns { hex, txid, outputs: [{ ...secrets }] } with each output's secrets for later spending.
 */
export function buildTransaction(inputs, outputs) {
  const inAssets = inputs.map((i) => reversed(bytes(i.asset)));
  const inAbfs = inputs.map((i) => i.abf ?? ZERO32);
  const inVbfs = inputs.map((i) => i.vbf ?? ZERO32);
  const inGenerators = inputs.map((i, n) => Buffer.from(wally.asset_generator_from_bytes(inAssets[n], inAbfs[n])));

  const blinded = outputs.map((o, n) => (o.blindingPub ? n : -1)).filter((n) => n >= 0);
  const secrets = outputs.map((o) => ({
    ...o, assetInternal: reversed(bytes(o.asset)), abf: ZERO32, vbf: ZERO32,
  }));
  for (const n of blinded) {
    secrets[n].abf = randomBytes(32);
    secrets[n].vbf = randomBytes(32);
  }
  if (blinded.length > 0) {
    const last = blinded[blinded.length - 1];
    const values = [...inputs.map((i) => BigInt(i.value)), ...blinded.map((n) => BigInt(outputs[n].value))];
    const abfs = Buffer.concat([...inAbfs, ...blinded.map((n) => secrets[n].abf)]);
    const vbfs = Buffer.concat([...inVbfs, ...blinded.slice(0, -1).map((n) => secrets[n].vbf)]);
    secrets[last].vbf = Buffer.from(wally.asset_final_vbf(values, inputs.length, abfs, vbfs));
  }

  const tx = wally.tx_init(2, 0, inputs.length, outputs.length);
  try {
    for (const i of inputs) {
      wally.tx_add_elements_raw_input(tx, reversed(bytes(i.txid)), i.vout, 0xfffffffd, null, null,
        null, null, null, null, null, null, null, 0);
    }
    secrets.forEach((o, n) => {
      if (!o.blindingPub) {
        o.assetField = explicitAsset(o.assetInternal);
        o.valueField = explicitValue(o.value);
        wally.tx_add_elements_raw_output(tx, o.script.length ? o.script : null, o.assetField, o.valueField, null, null, null, 0);
        return;
      }
      const generator = Buffer.from(wally.asset_generator_from_bytes(o.assetInternal, o.abf));
      const commitment = Buffer.from(wally.asset_value_commitment(BigInt(o.value), o.vbf, generator));
      const ephemeral = newKey();
      const rangeproof = wally.asset_rangeproof(BigInt(o.value), o.blindingPub, ephemeral.priv, o.assetInternal,
        o.abf, o.vbf, commitment, o.script, generator, 1n, 0, 52);
      const surjection = wally.asset_surjectionproof(o.assetInternal, o.abf, generator, randomBytes(32),
        Buffer.concat(inAssets), Buffer.concat(inAbfs), Buffer.concat(inGenerators));
      o.assetField = generator;
      o.valueField = commitment;
      wally.tx_add_elements_raw_output(tx, o.script, generator, commitment, ephemeral.pub, surjection, rangeproof, 0);
      void n;
    });
    inputs.forEach((i, n) => {
      const valueField = i.valueField ?? explicitValue(i.value);
      const sighash = wally.tx_get_elements_signature_hash(tx, n, p2pkhScriptCode(i.key.pub), valueField,
        wally.WALLY_SIGHASH_ALL, wally.WALLY_TX_FLAG_USE_WITNESS);
      const sig = wally.ec_sig_from_bytes(i.key.priv, sighash, wally.EC_FLAG_ECDSA);
      const witness = wally.witness_p2wpkh_from_sig(i.key.pub, sig, wally.WALLY_SIGHASH_ALL);
      wally.tx_set_input_witness(tx, n, witness);
      wally.tx_witness_stack_free(witness);
    });
    const txHex = wally.tx_to_hex(tx, TX_FLAGS);
    return { hex: txHex, txid: hex(reversed(wally.tx_get_txid(tx))), outputs: secrets };
  } finally {
    wally.tx_free(tx);
  }
}

/** Reads the parts of a transaction a node looks at. */
export function parseTransaction(txHex) {
  const tx = txFromHex(txHex);
  try {
    const inputs = [];
    for (let n = 0; n < wally.tx_get_num_inputs(tx); ++n) {
      const witness = [];
      for (let w = 0; w < wally.tx_get_input_witness_num_items(tx, n); ++w) {
        witness.push(Buffer.from(wally.tx_get_input_witness(tx, n, w)));
      }
      inputs.push({
        txid: hex(reversed(wally.tx_get_input_txhash(tx, n))),
        vout: wally.tx_get_input_index(tx, n),
        scriptSig: Buffer.from(wally.tx_get_input_script(tx, n)),
        witness,
      });
    }
    const outputs = [];
    for (let n = 0; n < wally.tx_get_num_outputs(tx); ++n) {
      const assetField = Buffer.from(wally.tx_get_output_asset(tx, n));
      const valueField = Buffer.from(wally.tx_get_output_value(tx, n));
      // The getter copies a fixed 33 bytes even for an output without a nonce (whatever
      // memory held): outputs with explicit asset and value carry none in what we build.
      const explicit = assetField[0] === 0x01 && valueField[0] === 0x01;
      outputs.push({
        script: Buffer.from(wally.tx_get_output_script(tx, n)),
        assetField,
        valueField,
        nonce: explicit ? Buffer.alloc(0) : Buffer.from(wally.tx_get_output_nonce(tx, n)),
        rangeproof: Buffer.from(wally.tx_get_output_rangeproof(tx, n)),
        surjectionproof: Buffer.from(wally.tx_get_output_surjectionproof(tx, n)),
      });
    }
    const weight = wally.tx_get_weight(tx);
    return {
      txid: hex(reversed(wally.tx_get_txid(tx))), inputs, outputs, weight,
      // Liquid nodes rank and relay by the discounted weight (ELIP-200).
      discountWeight: weight - wally.tx_get_elements_weight_discount(tx, 0),
    };
  } finally {
    wally.tx_free(tx);
  }
}

/** The opened form of an output: explicit fields read directly, blinded ones rewound with `blindingPriv`. */
export function openOutput(output, blindingPriv) {
  if (output.assetField[0] === 0x01 && output.valueField[0] === 0x01) {
    return {
      asset: hex(reversed(output.assetField.subarray(1))),
      value: BigInt(wally.tx_confidential_value_to_satoshi(output.valueField)),
      abf: ZERO32, vbf: ZERO32,
    };
  }
  if (!blindingPriv) return null;
  const [asset, abf, vbf, value] = wally.asset_unblind(output.nonce, blindingPriv, output.rangeproof,
    output.valueField, output.script, output.assetField);
  // Rewinding succeeds only for a valid proof; the openings must also match the commitments.
  const generator = Buffer.from(wally.asset_generator_from_bytes(asset, abf));
  if (!generator.equals(output.assetField)) throw new Error('asset commitment does not match its opening');
  const commitment = Buffer.from(wally.asset_value_commitment(value, vbf, generator));
  if (!commitment.equals(output.valueField)) throw new Error('value commitment does not match its opening');
  return { asset: hex(reversed(asset)), value, abf: Buffer.from(abf), vbf: Buffer.from(vbf) };
}

/**
 * Checks the signatures of a p2wpkh, p2sh-p2wpkh or p2sh-p2wsh 2-of-2 multisig input (an AMP
 * account's coins) against its prevout. Throws with the reason when they do not verify.
 */
export function verifyInputSignature(txHex, index, prevout) {
  const tx = txFromHex(txHex);
  try {
    const witnessCount = wally.tx_get_input_witness_num_items(tx, index);
    if (witnessCount === 4) return verifyMultisigInput(tx, index, prevout);
    if (witnessCount !== 2) throw new Error(`input ${index}: expected a p2wpkh witness`);
    const sigWithType = Buffer.from(wally.tx_get_input_witness(tx, index, 0));
    const pub = Buffer.from(wally.tx_get_input_witness(tx, index, 1));
    const program = p2wpkhScript(pub);
    const script = prevout.script;
    const scriptSig = Buffer.from(wally.tx_get_input_script(tx, index));
    if (script[0] === 0x00) {
      if (!program.equals(script)) throw new Error(`input ${index}: key does not match the script`);
      if (scriptSig.length !== 0) throw new Error(`input ${index}: native segwit input with a scriptSig`);
    } else {
      const expectedSig = Buffer.concat([Buffer.from([program.length]), program]);
      if (!p2shScript(program).equals(script) || !expectedSig.equals(scriptSig)) throw new Error(`input ${index}: bad p2sh-p2wpkh spend`);
    }
    const sighashType = sigWithType[sigWithType.length - 1];
    // Segwit inputs sign the BIP143-style digest, as a node checks them.
    const sighash = wally.tx_get_elements_signature_hash(tx, index, p2pkhScriptCode(pub), prevout.valueField,
      sighashType, wally.WALLY_TX_FLAG_USE_WITNESS);
    const compact = wally.ec_sig_from_der(sigWithType.subarray(0, -1));
    wally.ec_sig_verify(pub, sighash, wally.EC_FLAG_ECDSA, compact);  // throws when invalid
    return sighashType;
  } finally {
    wally.tx_free(tx);
  }
}

/** [empty, sig 1, sig 2, OP_2 <key 1> <key 2> OP_2 OP_CHECKMULTISIG], the signatures in key order. */
function verifyMultisigInput(tx, index, prevout) {
  const item = (n) => Buffer.from(wally.tx_get_input_witness(tx, index, n));
  if (item(0).length !== 0) throw new Error(`input ${index}: multisig witness without its empty first item`);
  const witnessScript = item(3);
  if (witnessScript.length !== 71 || witnessScript[0] !== 0x52 || witnessScript[1] !== 0x21 || witnessScript[35] !== 0x21 ||
    witnessScript[69] !== 0x52 || witnessScript[70] !== 0xae) {
    throw new Error(`input ${index}: not a 2-of-2 witness script`);
  }
  const program = p2wshScript(witnessScript);
  const scriptSig = Buffer.from(wally.tx_get_input_script(tx, index));
  if (!p2shScript(program).equals(prevout.script) || !scriptSig.equals(Buffer.concat([Buffer.from([program.length]), program]))) {
    throw new Error(`input ${index}: bad p2sh-p2wsh spend`);
  }
  const keys = [witnessScript.subarray(2, 35), witnessScript.subarray(36, 69)];
  [1, 2].forEach((n, k) => {
    const sigWithType = item(n);
    const sighash = wally.tx_get_elements_signature_hash(tx, index, witnessScript, prevout.valueField,
      sigWithType[sigWithType.length - 1], wally.WALLY_TX_FLAG_USE_WITNESS);
    try {
      wally.ec_sig_verify(keys[k], sighash, wally.EC_FLAG_ECDSA, wally.ec_sig_from_der(sigWithType.subarray(0, -1)));
    } catch {
      throw new Error(`input ${index}: signature ${n} does not verify`);
    }
  });
  return wally.WALLY_SIGHASH_ALL;
}

// The fields a PSET v2 blinder leaves on a blinded output beside its commitments: the
// receiver's blinding key, the explicit value and asset, and the proofs that they are what
// the commitments hide (an explicit range proof and a one-input surjection proof).
// `secrets`: { value (BigInt), assetInternal, abf, vbf, generator, commitment, blindingPub }.
export function setBlinderFields(psbt, index, secrets) {
  const { value, assetInternal, abf, vbf, generator, commitment, blindingPub } = secrets;
  wally.psbt_set_output_blinding_public_key(psbt, index, blindingPub);
  wally.psbt_set_output_blinder_index(psbt, index, 0);
  wally.psbt_set_output_amount(psbt, index, value);
  wally.psbt_set_output_asset(psbt, index, assetInternal);
  wally.psbt_set_output_value_blinding_rangeproof(psbt, index,
    wally.explicit_rangeproof(value, randomBytes(32), vbf, commitment, generator));
  wally.psbt_set_output_asset_blinding_surjectionproof(psbt, index,
    wally.explicit_surjectionproof(assetInternal, abf, generator));
}

// Takes fields off an output, as a careless or dishonest PSET would leave it. Names: value,
// asset, blinding_key, blind_value_proof, blind_asset_proof, asset_commitment (the asset then
// explicit), blinding_results (commitments, nonce and proofs: the output left unblinded).
export function omitOutputFields(psbt, index, omit = []) {
  for (const field of omit) {
    switch (field) {
      case 'value': wally.psbt_clear_output_amount(psbt, index); break;
      case 'asset': wally.psbt_clear_output_asset(psbt, index); break;
      case 'blinding_key':
        wally.psbt_clear_output_blinding_public_key(psbt, index);
        wally.psbt_clear_output_blinder_index(psbt, index);
        break;
      case 'blind_value_proof': wally.psbt_clear_output_value_blinding_rangeproof(psbt, index); break;
      case 'blind_asset_proof': wally.psbt_clear_output_asset_blinding_surjectionproof(psbt, index); break;
      case 'asset_commitment': wally.psbt_clear_output_asset_commitment(psbt, index); break;
      case 'blinding_results':
        wally.psbt_clear_output_value_commitment(psbt, index);
        wally.psbt_clear_output_asset_commitment(psbt, index);
        wally.psbt_clear_output_ecdh_public_key(psbt, index);
        wally.psbt_clear_output_value_rangeproof(psbt, index);
        wally.psbt_clear_output_asset_surjectionproof(psbt, index);
        wally.psbt_clear_output_value_blinding_rangeproof(psbt, index);
        wally.psbt_clear_output_asset_blinding_surjectionproof(psbt, index);
        break;
      default: throw new Error(`unknown output field ${field}`);
    }
  }
}
