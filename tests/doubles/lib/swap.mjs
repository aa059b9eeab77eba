// The trading server's side of a swap, built with wallycore: a PSET v2 whose inputs are
// the client's offered outputs and the server's own, whose outputs are blinded with
// ephemeral keys the server hands to the client, plus the ways a dishonest server
// could bend it. Test-only; never shipped.
import { randomBytes } from 'node:crypto';
import {
  wally, hex, bytes, reversed, ZERO32, newKey, TX_FLAGS, verifyInputSignature, NETWORKS, decodeAddress,
  p2wpkhScript, p2pkhScriptCode, p2shScript, p2wshScript, setBlinderFields, omitOutputFields,
} from './liquid.mjs';

const explicitValue = (value) => Buffer.from(wally.tx_confidential_value_from_satoshi(BigInt(value)));

/**
 * inputs:  [{ txid?, vout?, asset (display hex), value, abf?, vbf? }] (missing txid: a
 *          fresh server outpoint; missing blinders: random ones).
 * outputs: [{ script (hex, '' for the fee), asset, value, blinding_pub (hex, null =
 *          explicit), ephemeral_sk? (hex), cheat?, omit? }]
 *          cheat: 'wrong_nonce' (the nonce field is another key's), 'lie_abf' (the
 *          range-proof message names another asset blinding factor), 'no_rangeproof'.
 *          A blinded output carries what a PSET v2 blinder leaves beside its commitments
 *          (blinding key, explicit value and asset, blinding proofs) but the fields named in
 *          `omit` (omitOutputFields).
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
      outs.forEach((o, n) => {
        // An output without its range proof keeps no blinder fields either: with a blinding
        // key beside them its commitments would read as partly blinded and the PSET would not
        // parse, so the check for the missing proof could never be reached.
        if (!o.blinding_pub || o.cheat === 'no_rangeproof') return;
        const generator = Buffer.from(wally.asset_generator_from_bytes(o.assetInternal, o.abf));
        const commitment = Buffer.from(wally.asset_value_commitment(BigInt(o.value), o.vbf, generator));
        setBlinderFields(psbt, n, { value: BigInt(o.value), assetInternal: o.assetInternal, abf: o.abf, vbf: o.vbf,
          generator, commitment, blindingPub: bytes(o.blinding_pub) });
        omitOutputFields(psbt, n, o.omit);
      });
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
 * With funds (`desk.fund`, explicit outputs of `desk.fundAddress(net)` on the Electrum
 * double) the server's side is real: its inputs are those outputs, it pays the network
 * fee in the policy asset, signs its inputs after the client's signatures checked out and
 * asks the client to broadcast the finished transaction ("tx_broadcast"). Without funds
 * its inputs are made up and nothing is broadcast. `makerFill` builds a fill of one of
 * the client's online orders ("maker_sign"), answered the same way.
 * price: quote units per base unit (smallest units). Blinding factors of the offered
 * records are in display order, as the market API writes them.
 * cheat: 'ignore_fee' (the quote moves the entered amount plus or minus the fee),
 *        'low_balance' (quotes say the wallet has only 1000 available),
 *        'lower_receive', 'extra_fee', 'wrong_nonce', 'lie_abf', 'foreign_change',
 *        'no_receive', 'wrong_asset' (pays `desk.otherAsset`), 'extra_input' (spends
 *        `desk.extraInput`, a record like the offered ones, and keeps it),
 *        'blinded_server' (an honest swap whose server outputs are blinded: made-up server
 *        inputs, nothing broadcast), 'omit_<field>' (as 'blinded_server', the first server
 *        output without that field: value, asset, blinding_key, blind_value_proof,
 *        blind_asset_proof; 'omit_commitments' leaves it unblinded beside its blinding key).
 */
export function createSwapDesk({
  price = 500, feeAsset = 'Base', serverFee = 200, fixedFee = 100, networkFee = 500,
  policyAsset = NETWORKS.liquid.policyAsset,
} = {}) {
  const subs = new Map();
  const quotes = new Map();
  const taken = new Map();
  let nextSub = 1;
  let nextQuote = 1;
  const serverKey = newKey();
  const serverScript = p2wpkhScript(serverKey.pub);
  const serverBlinding = newKey();
  const funds = [];   // the server's explicit outputs: { txid, vout, asset, value (BigInt) }
  const desk = {
    cheat: null, otherAsset: null, extraInput: null, price, signedTxids: [], broadcasts: [], makerSigned: [],
    answer(kind, p) {
      switch (kind) {
        case 'start_quotes': return startQuotes(p);
        case 'stop_quotes': return { ok: {}, after: [] };
        case 'get_quote': return getQuote(p);
        case 'taker_sign': return takerSign(p);
        case 'maker_sign': return makerSign(p);
        case 'get_order': return getOrder(p);
        default: return null;
      }
    },
    /** The address the test funds the server through (explicit outputs). */
    fundAddress(net = NETWORKS.liquid) { return wally.addr_segwit_from_bytes(serverScript, net.hrp, 0); },
    fund(utxos, reset = false) {
      if (reset) funds.splice(0);
      for (const u of utxos) funds.push({ txid: u.txid, vout: u.vout, asset: u.asset, value: BigInt(u.value) });
      return funds.length;
    },
    makerFill,
    /** The public orders "get_order" and order quotes look in (the market's book). */
    book: () => [],
  };

  // Spends the server's own outputs of `asset` for at least `amount`; none when it has too
  // little (the swap is then built on made-up inputs and can never be broadcast).
  function takeFunds(asset, amount) {
    const picked = [];
    let total = 0n;
    for (const f of funds) {
      if (f.asset !== asset || total >= amount) continue;
      picked.push(f);
      total += f.value;
    }
    if (total < amount || picked.length === 0) return null;
    for (const f of picked) funds.splice(funds.indexOf(f), 1);
    return { picked, total };
  }

  // The server's side of a swap: what it pays (`pays`: asset -> amount to the client) and
  // what it gets (`gets`: asset -> amount from the client's inputs). Returns the server's
  // inputs and outputs; with funds the network fee is paid in the policy asset, explicitly.
  function serverSide(pays, gets, cheat) {
    const need = new Map(Object.entries(pays).map(([a, v]) => [a, BigInt(v)]));
    // A bent swap is refused by an honest client: it never spends the server's funds.
    const real = funds.length > 0 && !cheat;
    if (real && !(policyAsset in gets)) need.set(policyAsset, (need.get(policyAsset) ?? 0n) + BigInt(networkFee));
    const inputs = [];
    const outputs = [];
    const spent = [];
    for (const [asset, amount] of need) {
      const taken = real ? takeFunds(asset, amount + 1000n) : null;
      if (taken) {
        for (const f of taken.picked) inputs.push({ txid: f.txid, vout: f.vout, asset, value: String(f.value), abf: hex(ZERO32), vbf: hex(ZERO32), server: true });
        spent.push(...taken.picked);
        outputs.push({ script: hex(serverScript), asset, value: String(taken.total - amount), blinding_pub: null, serverChange: true });
      } else {
        inputs.push({ asset, value: String(amount + 1000n) });
        outputs.push({ script: hex(serverScript), asset, value: '1000', blinding_pub: real ? null : hex(serverBlinding.pub), serverChange: true });
      }
    }
    const feeAsset = real ? policyAsset : Object.keys(gets)[0];
    for (const [asset, amount] of Object.entries(gets)) {
      let value = BigInt(amount);
      if (asset === feeAsset) value -= BigInt(networkFee);
      outputs.push({ script: hex(serverScript), asset, value: String(value), blinding_pub: real ? null : hex(serverBlinding.pub) });
    }
    return { inputs, outputs, fee: { script: '', asset: feeAsset, value: String(networkFee), blinding_pub: null }, spent };
  }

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
    // The entered side moves exactly the entered amount: when the fee is taken in that
    // asset, the traded amount on that side makes room for it.
    const fees = BigInt(serverFee + fixedFee);
    const feeOnEntered = (feeAsset === 'Base') === onBase;
    const sells = p.trade_dir === 'Sell';
    let side = entered;
    if (feeOnEntered && desk.cheat !== 'ignore_fee') side = sells ? (entered > fees ? entered - fees : 0n) : entered + fees;
    let base = onBase ? side : side / BigInt(desk.price);
    // Quotes for one order trade at most what the order still offers.
    const order = p.order_id == null ? null : desk.book().find((o) => o.order_id === p.order_id);
    if (p.order_id != null && !order) return { err: { code: 'InvalidParams', message: 'unknown order' } };
    if (order && base > BigInt(order.amount)) base = BigInt(order.amount);
    const quote = onBase || order ? base * BigInt(desk.price) : side;
    const quoteId = nextQuote++;
    quotes.set(quoteId, {
      sub: p, receiveBase: rb, base_amount: Number(base), quote_amount: Number(quote),
      server_fee: serverFee, fixed_fee: fixedFee,
    });
    const notif = {
      Market: {
        quote: {
          // The double reads JSON numbers as doubles: an order quote's 2^64-1 cannot be echoed
          // exactly, and a rounded one would be out of range.
          quote_sub_id: sub, asset_pair: p.asset_pair, asset_type: p.asset_type,
          amount: Number.isSafeInteger(p.amount) ? p.amount : Number.MAX_SAFE_INTEGER,
          trade_dir: p.trade_dir,
          status: desk.cheat === 'low_balance'
            ? { LowBalance: { base_amount: Number(base), quote_amount: Number(quote), server_fee: serverFee,
              fixed_fee: fixedFee, available: 1000 } }
            : { Success: { quote_id: quoteId, base_amount: Number(base), quote_amount: Number(quote),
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

  // Builds the swap over the client's inputs: the client gets `recv` of `recvAsset` at
  // `receive` and its change of the sent asset at `change`; the server's side is added.
  function buildSwap({ clientInputs, sendAsset, send, recvAsset, recv, receive, change, cheat }) {
    const extra = cheat === 'extra_input' ? BigInt(desk.extraInput.value) : 0n;
    const total = clientInputs.reduce((s, u) => s + BigInt(u.value), 0n) - extra;
    let changeValue = total - send;
    let serverGets = send;
    serverGets += extra;
    if (cheat === 'lower_receive' || cheat === 'maker_pay_less') recv -= 1n;
    if (cheat === 'extra_fee' || cheat === 'maker_take_more') { changeValue -= 100n; serverGets += 100n; }
    const serverAsset = cheat === 'wrong_asset' ? desk.otherAsset : recvAsset;
    const server = serverSide({ [serverAsset]: cheat === 'no_receive' ? 0n : recv }, { [sendAsset]: serverGets }, cheat);
    if (cheat?.startsWith('omit_')) {
      const field = cheat.slice('omit_'.length);
      server.outputs[0].omit = [field === 'commitments' ? 'blinding_results' : field];
    }
    const recvKey = newKey();
    const changeKey = newKey();
    const rcv = decodeClientAddress(receive);
    const chg = decodeClientAddress(change);
    const outputs = [];
    if (cheat !== 'no_receive') {
      outputs.push({ script: hex(rcv.script), asset: serverAsset, value: String(recv), blinding_pub: hex(rcv.blindingPub),
        ephemeral_sk: hex(recvKey.priv), cheat: ['wrong_nonce', 'lie_abf'].includes(cheat) ? cheat : undefined });
    }
    if (changeValue > 0n) {
      outputs.push(cheat === 'foreign_change'
        ? { script: hex(serverScript), asset: sendAsset, value: String(changeValue), blinding_pub: hex(serverBlinding.pub) }
        : { script: hex(chg.script), asset: sendAsset, value: String(changeValue), blinding_pub: hex(chg.blindingPub),
          ephemeral_sk: hex(changeKey.priv) });
    }
    outputs.push(...server.outputs, server.fee);
    const inputs = [...clientInputs, ...server.inputs];
    const built = buildSwapPset({ inputs, outputs });
    return {
      built, recvKey, changeKey, hasChange: changeValue > 0n,
      signing: { inputs: built.inputs, values: inputs.map((i) => i.value), clientCount: clientInputs.length,
        serverInputs: inputs.map((i) => Boolean(i.server)),
        outputs, spent: server.spent },
    };
  }

  function getOrder({ order_id: id }) {
    const order = desk.book().find((o) => o.order_id === id);
    if (!order) return { err: { code: 'InvalidParams', message: 'unknown order' } };
    return {
      ok: { asset_pair: order.asset_pair, trade_dir: order.trade_dir, amount: order.amount, price: order.price,
        fee_asset: feeAsset, online: order.online ?? true },
      after: [],
    };
  }

  function getQuote({ quote_id: id }) {
    const q = quotes.get(id);
    if (!q) return { err: { code: 'InvalidParams', message: 'unknown quote' } };
    const p = q.sub;
    const sendAsset = q.receiveBase ? p.asset_pair.quote : p.asset_pair.base;
    const recvAsset = q.receiveBase ? p.asset_pair.base : p.asset_pair.quote;
    const [send, recv] = amounts(q);
    const offered = p.utxos.filter((u) => u.asset === sendAsset);
    const total = offered.reduce((s, u) => s + BigInt(u.value), 0n);
    if (total < send) return { err: { code: 'InvalidParams', message: 'not enough offered' } };
    const cheat = desk.cheat;
    const clientInputs = offered.map(record);
    if (cheat === 'extra_input') clientInputs.push(record(desk.extraInput));
    const swap = buildSwap({ clientInputs, sendAsset, send, recvAsset, recv, receive: p.receive_address,
      change: p.change_address, cheat });
    taken.set(id, swap.signing);
    return {
      ok: {
        pset: Buffer.from(bytes(swap.built.pset)).toString('base64'), ttl: 30000,
        receive_ephemeral_sk: hex(swap.recvKey.priv), change_ephemeral_sk: swap.hasChange ? hex(swap.changeKey.priv) : null,
      },
      after: [],
    };
  }

  // Checks the client's signatures; with the server's inputs all real, signs them and
  // returns the finished transaction's hex (else null). Throws on a bad client signature.
  function finish(t, pset) {
    const psetHex = hex(Buffer.from(pset, 'base64'));
    try {
      const checks = t.inputs.slice(0, t.clientCount).map((i, index) => ({
        index, script: clientScriptOf(psetHex, index), value_commitment: i.value_commitment,
      }));
      verifySignedInputs(psetHex, checks);
    } catch (e) {
      throw new Error(`bad signature: ${e.message}`);
    }
    const psbt = wally.psbt_from_bytes(bytes(psetHex), 0);
    try {
      const tx = wally.psbt_extract(psbt, wally.WALLY_PSBT_EXTRACT_OPT_FINAL);
      try {
        const txid = hex(reversed(wally.tx_get_txid(tx)));
        const serverCount = t.serverInputs.filter(Boolean).length;
        const real = serverCount > 0 && t.spent.length > 0 && t.serverInputs.slice(t.clientCount).every(Boolean);
        if (!real) return { txid, txHex: null };
        t.serverInputs.forEach((isServer, n) => {
          if (!isServer) return;
          const valueField = explicitValue(t.values[n]);
          const sighash = wally.tx_get_elements_signature_hash(tx, n, p2pkhScriptCode(serverKey.pub), valueField,
            wally.WALLY_SIGHASH_ALL, wally.WALLY_TX_FLAG_USE_WITNESS);
          const sig = wally.ec_sig_from_bytes(serverKey.priv, sighash, wally.EC_FLAG_ECDSA);
          const witness = wally.witness_p2wpkh_from_sig(serverKey.pub, sig, wally.WALLY_SIGHASH_ALL);
          wally.tx_set_input_witness(tx, n, witness);
          wally.tx_witness_stack_free(witness);
        });
        // The server's explicit outputs can be spent at once (the mempool counts).
        t.outputs.forEach((o, vout) => {
          if (o.script === hex(serverScript) && !o.blinding_pub) funds.push({ txid, vout, asset: o.asset, value: BigInt(o.value) });
        });
        const txHex = wally.tx_to_hex(tx, TX_FLAGS);
        desk.broadcasts.push(txid);
        return { txid, txHex };
      } finally {
        wally.tx_free(tx);
      }
    } finally {
      wally.psbt_free(psbt);
    }
  }

  const broadcastAsk = (txHex) => (txHex ? [{ Market: { tx_broadcast: { tx: txHex } } }] : []);

  function takerSign({ quote_id: id, pset }) {
    const t = taken.get(id);
    if (!t) return { err: { code: 'InvalidParams', message: 'unknown quote' } };
    let done;
    try {
      done = finish(t, pset);
    } catch (e) {
      return { err: { code: 'InvalidParams', message: e.message } };
    }
    desk.signedTxids.push(done.txid);
    quotes.delete(id);
    taken.delete(id);
    return { ok: { txid: done.txid }, after: broadcastAsk(done.txHex) };
  }

  /**
   * A fill of one of the client's online orders: `order` as the server reported it
   * (asset_pair, trade_dir, receive_address, change_address, order_id), `utxos` the
   * client's records from "add_utxos", `fill` {base_amount, quote_amount, price}.
   * cheat: 'maker_take_more' (100 more of the given asset leaves the client),
   * 'maker_pay_less' (1 less of the other asset arrives). Returns the "maker_sign"
   * notification, or throws when the client's outputs cannot pay the fill.
   */
  function makerFill({ order, utxos, fill, cheat = null }) {
    const sells = order.trade_dir === 'Sell';
    const giveAsset = sells ? order.asset_pair.base : order.asset_pair.quote;
    const getAsset = sells ? order.asset_pair.quote : order.asset_pair.base;
    const give = BigInt(sells ? fill.base_amount : fill.quote_amount);
    const get = BigInt(sells ? fill.quote_amount : fill.base_amount);
    const clientInputs = [];
    let total = 0n;
    for (const u of utxos.filter((x) => x.asset === giveAsset)) {
      if (total >= give) break;
      clientInputs.push(record(u));
      total += BigInt(u.value);
    }
    if (total < give) throw new Error('the client offered too little for the fill');
    const swap = buildSwap({ clientInputs, sendAsset: giveAsset, send: give, recvAsset: getAsset, recv: get,
      receive: order.receive_address, change: order.change_address, cheat });
    const quoteId = nextQuote++;
    taken.set(quoteId, { ...swap.signing, maker: true });
    return {
      Market: {
        maker_sign: {
          quote_id: quoteId,
          orders: [{ order_id: order.order_id, price: fill.price, base_amount: Number(fill.base_amount),
            quote_amount: Number(fill.quote_amount) }],
          pset: Buffer.from(bytes(swap.built.pset)).toString('base64'),
        },
      },
    };
  }

  function makerSign({ quote_id: id, pset }) {
    const t = taken.get(id);
    if (!t?.maker) return { err: { code: 'InvalidParams', message: 'unknown quote' } };
    let done;
    try {
      done = finish(t, pset);
    } catch (e) {
      return { err: { code: 'InvalidParams', message: e.message } };
    }
    desk.makerSigned.push(done.txid);
    taken.delete(id);
    return { ok: {}, after: broadcastAsk(done.txHex) };
  }
  return desk;
}

// The spent script as the client's witness shows it: p2wpkh, or p2sh-p2wpkh when the
// input carries a scriptSig, or p2sh-p2wsh of the 2-of-2 script an AMP input carries (both
// signatures are then checked). The double has no chain to look the prevout up in.
function clientScriptOf(psetHex, index) {
  const psbt = wally.psbt_from_bytes(bytes(psetHex), 0);
  try {
    const tx = wally.psbt_extract(psbt, wally.WALLY_PSBT_EXTRACT_OPT_FINAL);
    try {
      if (wally.tx_get_input_witness_num_items(tx, index) === 4) {
        return hex(p2shScript(p2wshScript(Buffer.from(wally.tx_get_input_witness(tx, index, 3)))));
      }
      const program = p2wpkhScript(Buffer.from(wally.tx_get_input_witness(tx, index, 1)));
      if (wally.tx_get_input_script(tx, index).length === 0) return hex(program);
      return hex(p2shScript(program));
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
