// Addresses, scripts, Elements transactions, signature hashes and issuance through
// wallycore: the reference our liquid/tx code is checked against.
import wally from 'wallycore';

const hex = (b) => Buffer.from(b).toString('hex');
const bytes = (h) => Buffer.from(h ?? '', 'hex');
const orNull = (h) => (h ? bytes(h) : null);
const FLAGS = wally.WALLY_TX_FLAG_USE_WITNESS | wally.WALLY_TX_FLAG_USE_ELEMENTS;

// Our network names -> wally network ids and address parameters.
const NETWORKS = {
  bitcoin: { id: wally.WALLY_NETWORK_BITCOIN_MAINNET, hrp: 'bc' },
  bitcoin_testnet: { id: wally.WALLY_NETWORK_BITCOIN_TESTNET, hrp: 'tb' },
  bitcoin_regtest: { id: wally.WALLY_NETWORK_BITCOIN_REGTEST, hrp: 'bcrt' },
  liquid: { id: wally.WALLY_NETWORK_LIQUID, hrp: 'ex', blech: 'lq', blinded: 12 },
  liquid_testnet: { id: wally.WALLY_NETWORK_LIQUID_TESTNET, hrp: 'tex', blech: 'tlq', blinded: 23 },
  elements_regtest: { id: wally.WALLY_NETWORK_LIQUID_REGTEST, hrp: 'ert', blech: 'el', blinded: 4 },
};

function withTx(txHex, fn) {
  // Bytes, not hex: wallycore copies text arguments onto its small WASM stack.
  const tx = wally.tx_from_bytes(Buffer.from(txHex, 'hex'), FLAGS);
  try {
    return fn(tx);
  } finally {
    wally.tx_free(tx);
  }
}

function stack(items) {
  if (!items || items.length === 0) return null;
  const s = wally.tx_witness_stack_init(items.length);
  for (const item of items) wally.tx_witness_stack_add(s, bytes(item));
  return s;
}

// Deterministic PRNG (xorshift64*) so a C++ test can print and replay the seed.
function rng(seed) {
  let x = BigInt.asUintN(64, BigInt(seed) * 0x9e3779b97f4a7c15n + 1n);
  const next = () => {
    x ^= x >> 12n; x ^= BigInt.asUintN(64, x << 25n); x ^= x >> 27n;
    return Number(BigInt.asUintN(64, x * 0x2545f4914f6cdd1dn) >> 32n);
  };
  const below = (n) => next() % n;
  const buf = (n) => Buffer.from(Array.from({ length: n }, () => next() & 0xff));
  const pick = (arr) => arr[below(arr.length)];
  return { next, below, buf, pick };
}

function randomValue(r, { allowNull }) {
  const kind = r.below(allowNull ? 3 : 2);
  if (kind === 0) return wally.tx_confidential_value_from_satoshi(BigInt(r.next()) * 1000n + BigInt(r.below(1000)));
  if (kind === 1) return Buffer.concat([Buffer.from([8 + r.below(2)]), r.buf(32)]);
  return null;
}

function describe(tx) {
  const full = wally.tx_to_bytes(tx, FLAGS);
  const txid = wally.tx_get_txid(tx);
  return {
    hex: hex(full),
    txid: hex(Buffer.from(txid).reverse()),
    wtxid: hex(Buffer.from(wally.sha256d(full)).reverse()),
    weight: wally.tx_get_weight(tx),
    vsize: wally.tx_get_vsize(tx),
    discount: wally.tx_get_elements_weight_discount(tx, 0),
  };
}

export const ops = {
  // ---- scripts and addresses ----
  standard_scripts: ({ pubkey }) => {
    const pub = bytes(pubkey);
    const p2wpkh = wally.witness_program_from_bytes(pub, wally.WALLY_SCRIPT_HASH160);
    const multisig = wally.scriptpubkey_multisig_from_bytes(pub, 1, 0);
    return {
      p2pkh: hex(wally.scriptpubkey_p2pkh_from_bytes(pub, wally.WALLY_SCRIPT_HASH160)),
      p2wpkh: hex(p2wpkh),
      p2sh_p2wpkh: hex(wally.scriptpubkey_p2sh_from_bytes(p2wpkh, wally.WALLY_SCRIPT_HASH160)),
      multisig_1of1: hex(multisig),
      p2wsh_multisig: hex(wally.witness_program_from_bytes(multisig, wally.WALLY_SCRIPT_SHA256)),
      op_return: hex(wally.scriptpubkey_op_return_from_bytes(pub, 0)),
      type_p2pkh: wally.scriptpubkey_get_type(wally.scriptpubkey_p2pkh_from_bytes(pub, wally.WALLY_SCRIPT_HASH160)),
    };
  },
  // Address of a scriptPubKey (P2PKH, P2SH or witness program), with its confidential
  // form when a blinding key is given.
  address_encode: ({ script, network, blinding_pubkey }) => {
    const n = NETWORKS[network];
    const spk = bytes(script);
    const segwit = spk[0] === 0 || (spk[0] >= 0x51 && spk[0] <= 0x60);
    const address = segwit ? wally.addr_segwit_from_bytes(spk, n.hrp, 0) : wally.scriptpubkey_to_address(spk, n.id);
    if (!blinding_pubkey) return { address };
    const key = bytes(blinding_pubkey);
    const confidential = segwit
      ? wally.confidential_addr_from_addr_segwit(address, n.hrp, n.blech, key)
      : wally.confidential_addr_from_addr(address, n.blinded, key);
    return { address, confidential };
  },
  // scriptPubKey (and blinding key) of an address text.
  address_decode: ({ address, network, confidential }) => {
    const n = NETWORKS[network];
    const isSegwit = (a, hrp) => a.toLowerCase().startsWith(hrp + '1');
    if (confidential) {
      if (isSegwit(address, n.blech)) {
        const plain = wally.confidential_addr_to_addr_segwit(address, n.blech, n.hrp);
        return {
          script: hex(wally.addr_segwit_to_bytes(plain, n.hrp, 0)),
          blinding_pubkey: hex(wally.confidential_addr_segwit_to_ec_public_key(address, n.blech)),
        };
      }
      const plain = wally.confidential_addr_to_addr(address, n.blinded);
      return {
        script: hex(wally.address_to_scriptpubkey(plain, n.id)),
        blinding_pubkey: hex(wally.confidential_addr_to_ec_public_key(address, n.blinded)),
      };
    }
    if (isSegwit(address, n.hrp)) return { script: hex(wally.addr_segwit_to_bytes(address, n.hrp, 0)) };
    return { script: hex(wally.address_to_scriptpubkey(address, n.id)) };
  },

  // ---- transactions ----
  // Builds a random Elements transaction from `seed` with wally's own constructors:
  // explicit and confidential values/assets/nonces, issuances and reissuances, peg-ins,
  // witnesses and proofs. Returns its bytes and what wally computes for it.
  tx_random: ({ seed }) => {
    const r = rng(seed);
    const tx = wally.tx_init(2, r.below(3) === 0 ? r.next() : 0, 0, 0);
    try {
      const withWitness = r.below(4) !== 0;
      const nIn = 1 + r.below(4);
      for (let i = 0; i < nIn; i++) {
        const issuance = r.below(3) === 0;
        const pegin = !issuance && r.below(6) === 0;
        let nonce = null, entropy = null, amount = null, keys = null, amountRp = null, keysRp = null;
        if (issuance) {
          const reissue = r.below(3) === 0;
          nonce = reissue ? r.buf(32) : Buffer.alloc(32);
          entropy = r.buf(32);
          amount = randomValue(r, { allowNull: false });
          keys = reissue ? null : randomValue(r, { allowNull: true });
          if (withWitness && amount[0] !== 1) amountRp = r.buf(1 + r.below(300));
          if (withWitness && keys && keys[0] !== 1) keysRp = r.buf(1 + r.below(300));
        }
        const witness = withWitness && r.below(4) !== 0 ? stack([hex(r.buf(71 + r.below(2))), hex(r.buf(33))]) : null;
        const peginWitness = withWitness && pegin
          ? stack(Array.from({ length: 6 }, (_, k) => hex(r.buf(k === 0 ? 8 : 32 + r.below(100)))))
          : null;
        const script = r.below(3) === 0 ? r.buf(23) : null;
        wally.tx_add_elements_raw_input(tx, r.buf(32), r.below(5000), r.next(), script, witness, nonce, entropy,
          amount, keys, amountRp, keysRp, peginWitness, 0);
        if (witness) wally.tx_witness_stack_free(witness);
        if (peginWitness) wally.tx_witness_stack_free(peginWitness);
      }
      const nOut = 1 + r.below(4);
      for (let i = 0; i < nOut; i++) {
        const fee = i === nOut - 1 && r.below(2) === 0;
        const blind = !fee && r.below(2) === 0;
        const asset = blind ? Buffer.concat([Buffer.from([10 + r.below(2)]), r.buf(32)])
                            : Buffer.concat([Buffer.from([1]), r.buf(32)]);
        const value = blind ? Buffer.concat([Buffer.from([8 + r.below(2)]), r.buf(32)])
                            : wally.tx_confidential_value_from_satoshi(BigInt(r.next()));
        const nonce = blind || r.below(4) === 0 ? Buffer.concat([Buffer.from([2 + r.below(2)]), r.buf(32)]) : null;
        const script = fee ? null : r.pick([r.buf(22), r.buf(23), r.buf(34), r.buf(1 + r.below(80))]);
        const surj = blind && withWitness ? r.buf(67 + r.below(100)) : null;
        const rp = blind && withWitness ? r.buf(200 + r.below(4000)) : null;
        wally.tx_add_elements_raw_output(tx, script, asset, value, nonce, surj, rp, 0);
      }
      return describe(tx);
    } finally {
      wally.tx_free(tx);
    }
  },
  // What wally makes of a transaction: its re-serialisation, ids and sizes.
  tx_describe: ({ hex: txHex }) => withTx(txHex, describe),
  tx_sighash: ({ hex: txHex, index, script, value, sighash }) =>
    withTx(txHex, (tx) => hex(wally.tx_get_elements_signature_hash(tx, index, bytes(script), bytes(value), sighash,
      wally.WALLY_TX_FLAG_USE_WITNESS))),
  tx_sighash_legacy: ({ hex: txHex, index, script, sighash }) =>
    withTx(txHex, (tx) => hex(wally.tx_get_elements_signature_hash(tx, index, bytes(script), null, sighash, 0))),
  // Verifies the P2WPKH (or P2SH-P2WPKH) witness [sig, pubkey] of input `index`
  // spending an output of value `value` (serialised field).
  tx_verify_p2wpkh: ({ hex: txHex, index, value }) =>
    withTx(txHex, (tx) => {
      const sigWithType = Buffer.from(wally.tx_get_input_witness(tx, index, 0));
      const pub = Buffer.from(wally.tx_get_input_witness(tx, index, 1));
      const sighashType = sigWithType[sigWithType.length - 1];
      const sig = wally.ec_sig_from_der(sigWithType.subarray(0, sigWithType.length - 1));
      const scriptCode = wally.scriptpubkey_p2pkh_from_bytes(pub, wally.WALLY_SCRIPT_HASH160);
      const digest = wally.tx_get_elements_signature_hash(tx, index, scriptCode, bytes(value), sighashType,
        wally.WALLY_TX_FLAG_USE_WITNESS);
      try {
        wally.ec_sig_verify(pub, digest, wally.EC_FLAG_ECDSA, sig);
        return true;
      } catch {
        return false;
      }
    }),
  // Signs input `index` as P2WPKH with wally and returns the witness items.
  tx_sign_p2wpkh: ({ hex: txHex, index, priv, value, sighash }) =>
    withTx(txHex, (tx) => {
      const pub = wally.ec_public_key_from_private_key(bytes(priv));
      const scriptCode = wally.scriptpubkey_p2pkh_from_bytes(pub, wally.WALLY_SCRIPT_HASH160);
      const digest = wally.tx_get_elements_signature_hash(tx, index, scriptCode, bytes(value), sighash,
        wally.WALLY_TX_FLAG_USE_WITNESS);
      const sig = wally.ec_sig_to_der(wally.ec_sig_from_bytes(bytes(priv), digest, wally.EC_FLAG_ECDSA));
      return [hex(Buffer.concat([Buffer.from(sig), Buffer.from([sighash])])), hex(pub)];
    }),

  // ---- issuance ----
  issuance: ({ txid, vout, contract_hash }) => {
    const txhash = Buffer.from(bytes(txid)).reverse();
    const entropy = wally.tx_elements_issuance_generate_entropy(txhash, vout, bytes(contract_hash));
    return {
      entropy: hex(entropy),
      asset: hex(wally.tx_elements_issuance_calculate_asset(entropy)),
      token_explicit: hex(wally.tx_elements_issuance_calculate_reissuance_token(entropy, 0)),
      token_blinded: hex(wally.tx_elements_issuance_calculate_reissuance_token(entropy,
        wally.WALLY_TX_FLAG_BLINDED_INITIAL_ISSUANCE)),
    };
  },
};
