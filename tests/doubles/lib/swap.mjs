// The trading server's side of a swap, built with wallycore: a PSET v2 whose inputs are
// the client's offered outputs and the server's own, whose outputs are blinded with
// ephemeral keys the server hands to the client, plus the ways a dishonest server
// could bend it. Test-only; never shipped.
import { randomBytes } from 'node:crypto';
import {
  wally, hex, bytes, reversed, ZERO32, newKey, TX_FLAGS, verifyInputSignature, NETWORKS, decodeAddress,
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

/**
 * The server's swap desk for quotes and instant swaps: answers "start_quotes" with one
 * quote, "get_quote" with a swap PSET over the client's offered outputs (bent by
 * `desk.cheat` when set), and "taker_sign" by checking the client's signatures.
 * price: quote units per base unit (smallest units). Blinding factors of the offered
 * records are in display order, as the market API writes them.
 * cheat: 'lower_receive', 'extra_fee', 'wrong_nonce', 'lie_abf', 'foreign_change',
 *        'no_receive', 'wrong_asset' (pays `desk.otherAsset`), 'extra_input' (spends
 *        `desk.extraInput`, a record like the offered ones, and keeps it).
 */
export function createSwapDesk({ price = 500, feeAsset = 'Base', serverFee = 200, fixedFee = 100, networkFee = 50 } = {}) {
  const subs = new Map();
  const quotes = new Map();
  const taken = new Map();
  let nextSub = 1;
  let nextQuote = 1;
  const serverScript = bytes('0014' + '5e'.repeat(20));
  const serverBlinding = newKey();
  const desk = {
    cheat: null, otherAsset: null, extraInput: null, price, signedTxids: [],
    answer(kind, p) {
      switch (kind) {
        case 'start_quotes': return startQuotes(p);
        case 'stop_quotes': return { ok: {}, after: [] };
        case 'get_quote': return getQuote(p);
        case 'taker_sign': return takerSign(p);
        default: return null;
      }
    },
  };

  const receiveBase = (p) => (p.trade_dir === 'Buy') !== (p.asset_type === 'Quote');
  function amounts(q) {
    const fees = BigInt(q.server_fee + q.fixed_fee);
    const base = BigInt(q.base_amount);
    const quote = BigInt(q.quote_amount);
    if (q.receiveBase) return feeAsset === 'Quote' ? [quote + fees, base] : [quote, base - fees];
    return feeAsset === 'Quote' ? [base, quote - fees] : [base + fees, quote];
  }

  function startQuotes(p) {
    const sub = nextSub++;
    subs.set(sub, p);
    const rb = receiveBase(p);
    const entered = BigInt(p.amount);
    const onBase = p.asset_type === 'Base';
    const base = onBase ? entered : entered / BigInt(desk.price);
    const quote = onBase ? entered * BigInt(desk.price) : entered;
    const quoteId = nextQuote++;
    quotes.set(quoteId, {
      sub: p, receiveBase: rb, base_amount: Number(base), quote_amount: Number(quote),
      server_fee: serverFee, fixed_fee: fixedFee,
    });
    const notif = {
      Market: {
        quote: {
          quote_sub_id: sub, asset_pair: p.asset_pair, asset_type: p.asset_type, amount: p.amount,
          trade_dir: p.trade_dir,
          status: { Success: { quote_id: quoteId, base_amount: Number(base), quote_amount: Number(quote),
            server_fee: serverFee, fixed_fee: fixedFee, ttl: 30000 } },
        },
      },
    };
    return { ok: { quote_sub_id: sub, fee_asset: feeAsset }, after: [notif] };
  }

  const internalHex = (display) => hex(reversed(bytes(display)));
  const record = (u) => ({
    txid: u.txid, vout: u.vout, asset: u.asset, value: u.value,
    abf: internalHex(u.asset_bf), vbf: internalHex(u.value_bf),
  });

  function getQuote({ quote_id: id }) {
    const q = quotes.get(id);
    if (!q) return { err: { code: 'InvalidParams', message: 'unknown quote' } };
    const p = q.sub;
    const sendAsset = q.receiveBase ? p.asset_pair.quote : p.asset_pair.base;
    const recvAsset = q.receiveBase ? p.asset_pair.base : p.asset_pair.quote;
    let [send, recv] = amounts(q);
    const offered = p.utxos.filter((u) => u.asset === sendAsset);
    const total = offered.reduce((s, u) => s + BigInt(u.value), 0n);
    if (total < send) return { err: { code: 'InvalidParams', message: 'not enough offered' } };
    let change = total - send;
    let serverGets = send;
    let serverRecvChange = 1000n;
    const cheat = desk.cheat;
    const inputs = offered.map(record);
    if (cheat === 'extra_input') {
      inputs.push(record(desk.extraInput));
      serverGets += BigInt(desk.extraInput.value);
    }
    const serverAsset = cheat === 'wrong_asset' ? desk.otherAsset : recvAsset;
    inputs.push({ asset: serverAsset, value: String(recv + 1000n) });
    if (cheat === 'lower_receive') { recv -= 1n; serverRecvChange += 1n; }
    if (cheat === 'extra_fee') { change -= 100n; serverGets += 100n; }
    const recvKey = newKey();
    const changeKey = newKey();
    const rcv = decodeClientAddress(p.receive_address);
    const chg = decodeClientAddress(p.change_address);
    const outputs = [];
    if (cheat !== 'no_receive') {
      outputs.push({ script: hex(rcv.script), asset: serverAsset, value: String(recv), blinding_pub: hex(rcv.blindingPub),
        ephemeral_sk: hex(recvKey.priv), cheat: ['wrong_nonce', 'lie_abf'].includes(cheat) ? cheat : undefined });
    } else {
      serverRecvChange += recv;
    }
    if (change > 0n) {
      outputs.push(cheat === 'foreign_change'
        ? { script: hex(serverScript), asset: sendAsset, value: String(change), blinding_pub: hex(serverBlinding.pub) }
        : { script: hex(chg.script), asset: sendAsset, value: String(change), blinding_pub: hex(chg.blindingPub),
          ephemeral_sk: hex(changeKey.priv) });
    }
    outputs.push({ script: hex(serverScript), asset: sendAsset, value: String(serverGets - BigInt(networkFee)),
      blinding_pub: hex(serverBlinding.pub) });
    outputs.push({ script: hex(serverScript), asset: serverAsset, value: String(serverRecvChange),
      blinding_pub: hex(serverBlinding.pub) });
    outputs.push({ script: '', asset: sendAsset, value: String(networkFee), blinding_pub: null });
    const built = buildSwapPset({ inputs, outputs });
    taken.set(id, { inputs: built.inputs, clientCount: inputs.length - 1 });
    return {
      ok: {
        pset: Buffer.from(bytes(built.pset)).toString('base64'), ttl: 30000,
        receive_ephemeral_sk: hex(recvKey.priv), change_ephemeral_sk: change > 0n ? hex(changeKey.priv) : null,
      },
      after: [],
    };
  }

  function takerSign({ quote_id: id, pset }) {
    const t = taken.get(id);
    if (!t) return { err: { code: 'InvalidParams', message: 'unknown quote' } };
    const psetHex = hex(Buffer.from(pset, 'base64'));
    try {
      const checks = t.inputs.slice(0, t.clientCount).map((i, index) => ({
        index, script: clientScriptOf(psetHex, index), value_commitment: i.value_commitment,
      }));
      verifySignedInputs(psetHex, checks);
    } catch (e) {
      return { err: { code: 'InvalidParams', message: `bad signature: ${e.message}` } };
    }
    const psbt = wally.psbt_from_bytes(bytes(psetHex), 0);
    try {
      const tx = wally.psbt_extract(psbt, wally.WALLY_PSBT_EXTRACT_OPT_FINAL);
      try {
        const txid = hex(reversed(wally.tx_get_txid(tx)));
        desk.signedTxids.push(txid);
        quotes.delete(id);
        taken.delete(id);
        return { ok: { txid }, after: [] };
      } finally {
        wally.tx_free(tx);
      }
    } finally {
      wally.psbt_free(psbt);
    }
  }
  return desk;
}

// The spent script as the client's witness shows it: p2wpkh, or p2sh-p2wpkh when the
// input carries a scriptSig. The double has no chain to look the prevout up in.
function clientScriptOf(psetHex, index) {
  const psbt = wally.psbt_from_bytes(bytes(psetHex), 0);
  try {
    const tx = wally.psbt_extract(psbt, wally.WALLY_PSBT_EXTRACT_OPT_FINAL);
    try {
      const pub = Buffer.from(wally.tx_get_input_witness(tx, index, 1));
      const program = Buffer.concat([Buffer.from([0x00, 0x14]), Buffer.from(wally.hash160(pub))]);
      if (wally.tx_get_input_script(tx, index).length === 0) return hex(program);
      return hex(Buffer.concat([Buffer.from([0xa9, 0x14]), Buffer.from(wally.hash160(program)), Buffer.from([0x87])]));
    } finally {
      wally.tx_free(tx);
    }
  } finally {
    wally.psbt_free(psbt);
  }
}

function decodeClientAddress(address) {
  for (const net of Object.values(NETWORKS)) {
    try {
      const d = decodeAddress(address, net);
      if (d.blindingPub) return d;
    } catch { /* another network */ }
  }
  throw new Error(`not a confidential address: ${address}`);
}
