// Market extension of the trading-server double: the "Market" request of the main API.
// Keeps one order-book event log per market account as a hash chain over the exact event
// texts and checks every client signature against it with wallycore, so a client whose
// chain differs from the server's is refused here exactly where the real server refuses it.
// Offline (two-step) orders are listed (own orders, and the public book unless private) only
// after their pre-signed spend checks out; they stay out of the event log, and their amounts
// cannot be edited since the signed spend fixes them.
import { createHash } from 'node:crypto';
import { NETWORKS, decodeAddress, hash160, p2pkhScriptCode, p2wpkhScript, txFromHex, wally } from './liquid.mjs';

const sha = (b) => createHash('sha256').update(b).digest();
// The environment name the event logs start from; a local client names its own environment.
const ENV = process.env.CORVANTA_MARKET_ENV ?? 'prod';
export const LOGIN_PREFIX = 'Corvanta market login text';

// Prices: the shortest text that reads back, a whole number keeps ".0", an exponent outside
// 1e-5 <= |x| < 1e16 and never a "+" in it.
class F { constructor(v) { this.v = v; } }
function fmt(x) {
  if (x === 0) return Object.is(x, -0) ? '-0.0' : '0.0';
  const a = Math.abs(x);
  if (a >= 1e-5 && a < 1e16) {
    const s = String(x);
    return /[.e]/.test(s) ? s : `${s}.0`;
  }
  return x.toExponential().replace('e+', 'e');
}
function ser(v) {
  if (v instanceof F) return fmt(v.v);
  if (Array.isArray(v)) return `[${v.map(ser).join(',')}]`;
  if (v !== null && typeof v === 'object') return `{${Object.entries(v).map(([k, x]) => `${JSON.stringify(k)}:${ser(x)}`).join(',')}}`;
  return JSON.stringify(v);
}
const price = (x) => (x === null || x === undefined ? undefined : new F(x));
const compact = (o) => Object.fromEntries(Object.entries(o).filter(([, v]) => v !== undefined && v !== null));

// Blinding factors travel as display hex (reversed byte order), asset ids and txids too.
const internal = (displayHex) => Buffer.from(displayHex, 'hex').reverse();
const SINGLE_ANYONECANPAY = 0x83;

function addressScript(address) {
  for (const net of Object.values(NETWORKS)) {
    try {
      return decodeAddress(address, net).script;
    } catch { /* another network's address */ }
  }
  throw new Error(`unreadable address ${address}`);
}

/**
 * Checks the pre-signed spend of an offline order the way the server must before it lists
 * the order: the funding transaction holds the input with the claimed opening, and the
 * witness signs, with SINGLE|ANYONECANPAY, the one-input one-output spend rebuilt from the
 * request (the output from the receive asset and amount, both blinders and the ephemeral key).
 * Returns the receive asset; throws with the reason otherwise.
 */
function checkOfflineSpend(p) {
  const u = p.input_utxo;
  if (!p.funding_tx) throw new Error('funding_tx missing');
  const funding = txFromHex(p.funding_tx);
  let prevScript; let prevAsset; let prevValue;
  try {
    if (Buffer.from(wally.tx_get_txid(funding)).reverse().toString('hex') !== u.txid) throw new Error('funding_tx is not the input\'s transaction');
    if (u.vout >= wally.tx_get_num_outputs(funding)) throw new Error('no such funding output');
    prevScript = Buffer.from(wally.tx_get_output_script(funding, u.vout));
    prevAsset = Buffer.from(wally.tx_get_output_asset(funding, u.vout));
    prevValue = Buffer.from(wally.tx_get_output_value(funding, u.vout));
  } finally {
    wally.tx_free(funding);
  }
  const inGenerator = Buffer.from(wally.asset_generator_from_bytes(internal(u.asset), internal(u.asset_bf)));
  if (!inGenerator.equals(prevAsset)) throw new Error('input asset opening does not match');
  const inCommitment = Buffer.from(wally.asset_value_commitment(BigInt(u.value), internal(u.value_bf), inGenerator));
  if (!inCommitment.equals(prevValue)) throw new Error('input value opening does not match');
  const selling = u.asset === p.asset_pair.base;
  if (!selling && u.asset !== p.asset_pair.quote) throw new Error('input asset is not of the market');
  const receiveAsset = selling ? p.asset_pair.quote : p.asset_pair.base;

  if (p.input_witness.length !== 2) throw new Error('expected a p2wpkh witness');
  const sigWithType = Buffer.from(p.input_witness[0]);
  const pub = Buffer.from(p.input_witness[1]);
  if (sigWithType[sigWithType.length - 1] !== SINGLE_ANYONECANPAY) throw new Error('hash type must be SINGLE|ANYONECANPAY');
  const program = p2wpkhScript(pub);
  const expected = u.redeem_script
    ? Buffer.concat([Buffer.from([0xa9, 0x14]), hash160(Buffer.from(u.redeem_script, 'hex')), Buffer.from([0x87])])
    : program;
  if (u.redeem_script && !Buffer.from(u.redeem_script, 'hex').equals(program)) throw new Error('redeem script does not match the key');
  if (!expected.equals(prevScript)) throw new Error('key does not match the funding output');

  const outGenerator = Buffer.from(wally.asset_generator_from_bytes(internal(receiveAsset), internal(p.output_asset_bf)));
  const outCommitment = Buffer.from(wally.asset_value_commitment(BigInt(p.output_amount), internal(p.output_value_bf), outGenerator));
  const nonce = Buffer.from(wally.ec_public_key_from_private_key(Buffer.from(p.output_ephemeral_sk, 'hex')));
  const spend = wally.tx_init(2, 0, 1, 1);
  try {
    wally.tx_add_elements_raw_input(spend, internal(u.txid), u.vout, 0xffffffff, null, null, null, null, null, null,
      null, null, null, 0);
    wally.tx_add_elements_raw_output(spend, addressScript(p.output_address), outGenerator, outCommitment, nonce, null, null, 0);
    if (wally.tx_get_num_inputs(spend) !== 1 || wally.tx_get_num_outputs(spend) !== 1) throw new Error('one input and one output');
    const sighash = wally.tx_get_elements_signature_hash(spend, 0, p2pkhScriptCode(pub), prevValue, SINGLE_ANYONECANPAY,
      wally.WALLY_TX_FLAG_USE_WITNESS);
    try {
      wally.ec_sig_verify(pub, sighash, wally.EC_FLAG_ECDSA, wally.ec_sig_from_der(sigWithType.subarray(0, -1)));
    } catch {
      throw new Error('offline signature verification failed');
    }
  } finally {
    wally.tx_free(spend);
  }
  return receiveAsset;
}

export function createMarket() {
  const accounts = new Map();   // token -> { pub, last, count, events }
  const orders = new Map();     // order id -> OwnOrder (of the logged-in account)
  let tokens = 0;
  let nextOrder = 100;
  const challenge = 'c0ffee';
  const state = {
    markets: [{ asset_pair: null, fee_asset: 'Quote', type: 'Stablecoin' }],
    tokenQuotes: [],
    book: [],
    chart: [{ time: '2026-01-01T00:00:00Z', open: 1, close: 2, high: 3, low: 0.5, volume: 10 }],
    history: [],
    precision: {},              // asset id -> precision (8 when not listed)
    gaids: {},                  // AMP ID -> the address its AMP account receives on
  };

  function chain(account, side, event) {
    const text = ser({ [side]: { event } });
    return sha(Buffer.concat([account.last, sha(Buffer.from(text))]));
  }
  function clientEvent(socket, event, signature) {
    const account = accounts.get(socket.marketToken);
    if (!account) throw new Error('not logged in');
    const hash = chain(account, 'Client', event);
    try {
      const sig = wally.ec_sig_from_der(Buffer.from(signature ?? '', 'hex'));
      wally.ec_sig_verify(account.pub, hash, wally.EC_FLAG_ECDSA, sig);
    } catch {
      throw new Error('signature verification failed');
    }
    account.last = hash;
    account.count += 1;
    const logged = { Client: { event: JSON.parse(ser(event)), signature } };
    account.events.push(logged);
    return { Market: { new_event: { event: logged } } };
  }
  function serverEvent(socket, event) {
    const account = accounts.get(socket.marketToken);
    account.last = chain(account, 'Server', event);
    account.count += 1;
    const logged = { Server: { event: JSON.parse(ser(event)) } };
    account.events.push(logged);
    return { Market: { new_event: { event: logged } } };
  }

  function handle(socket, kind, p) {
    const after = [];
    const ok = (body) => ({ ok: { Market: { [kind]: body } }, after });
    const err = (code, message) => ({ err: { code, message }, after });
    switch (kind) {
      case 'list_markets': return ok({ markets: state.markets, token_quotes: state.tokenQuotes });
      case 'challenge': return ok({ challenge });
      case 'register': {
        const key = p.wallet_key;
        if (!key) return err('InvalidParams', 'wallet_key missing');
        try {
          const digest = wally.format_bitcoin_message(Buffer.from(LOGIN_PREFIX + challenge), wally.BITCOIN_MESSAGE_FLAG_HASH);
          wally.ec_sig_verify(Buffer.from(key.public_key, 'hex'), digest, wally.EC_FLAG_ECDSA,
            wally.ec_sig_from_der(Buffer.from(key.signature, 'hex')));
        } catch {
          return err('InvalidParams', 'bad registration signature');
        }
        // An account is known by its key: a wallet restored elsewhere gets its own account back.
        for (const [known, account] of accounts) {
          if (account.pub.toString('hex') === key.public_key.toLowerCase()) return ok({ token: known });
        }
        tokens += 1;
        const token = `token-${tokens}`;
        accounts.set(token, { pub: Buffer.from(key.public_key, 'hex'), last: sha(Buffer.from(ENV)), count: 0, events: [] });
        return ok({ token });
      }
      case 'login': {
        if (!accounts.has(p.token)) return err('UnknownToken', 'unknown token');
        socket.marketToken = p.token;
        // The events the client has not seen yet: all of them for a wallet restored elsewhere.
        const seen = Math.min(p.event_count ?? 0, accounts.get(p.token).events.length);
        return ok({ orders: [...orders.values()], utxos: [], new_events: accounts.get(p.token).events.slice(seen),
          min_order_amounts: { lbtc: 1000, usdt: 20000, eurx: 30000 } });
      }
      case 'ack':
        after.push(clientEvent(socket, { Ack: { nonce: p.nonce } }, p.signature));
        return ok({});
      case 'subscribe': return ok({ orders: state.book, timestamp: 5 });
      case 'unsubscribe': return ok({});
      case 'chart_sub': return ok({ data: state.chart });
      case 'chart_unsub': return ok({});
      case 'load_history': {
        const skip = p.skip ?? 0;
        const count = p.count ?? state.history.length;
        return ok({ list: state.history.slice(skip, skip + count), total: state.history.length });
      }
      case 'resolve_gaid': {
        // The server asks the AMP platform for an address of the account registered under the ID.
        if (typeof p.asset_id !== 'string' || typeof p.gaid !== 'string') return err('InvalidParams', 'asset_id and gaid required');
        const address = state.gaids[p.gaid];
        if (!address) return err('UnregisteredGaid', `GAID ${p.gaid} is not registered for asset ${p.asset_id}`);
        return ok({ address });
      }
      case 'add_utxos': return ok({ utxos: p.utxos.map((u) => `${u.txid}:${u.vout}`) });
      case 'add_order': {
        const event = { AddOrder: compact({
          asset_pair: { base: p.asset_pair.base, quote: p.asset_pair.quote }, base_amount: p.base_amount,
          price: price(p.price), price_tracking: price(p.price_tracking), min_price: price(p.min_price),
          max_price: price(p.max_price), trade_dir: p.trade_dir, ttl: p.ttl ?? undefined,
          receive_address: p.receive_address, change_address: p.change_address, private: p.private,
          client_order_id: p.client_order_id ?? undefined }) };
        after.push(clientEvent(socket, event, p.signature));
        const order = { order_id: nextOrder++, created_at: 1700000000000, client_order_id: null, asset_pair: p.asset_pair,
          price: p.price ?? 0, price_tracking: p.price_tracking ?? null, orig_amount: p.base_amount, active_amount: p.base_amount,
          trade_dir: p.trade_dir, ttl: p.ttl ?? null, private_id: null, online: true, receive_address: p.receive_address,
          change_address: p.change_address, offline_utxos: null };
        orders.set(order.order_id, order);
        after.push(serverEvent(socket, { OrderCreated: { order_id: order.order_id, created_at: order.created_at } }));
        after.push({ Market: { own_order_created: { order } } });
        return ok({ order });
      }
      case 'add_offline': {
        if (!accounts.has(socket.marketToken)) return err('InvalidParams', 'not logged in');
        checkOfflineSpend(p);
        const u = p.input_utxo;
        const selling = u.asset === p.asset_pair.base;
        const prec = (asset) => state.precision[asset] ?? 8;
        const [base, quote] = selling ? [u.value, p.output_amount] : [p.output_amount, u.value];
        const orderPrice = (quote / 10 ** prec(p.asset_pair.quote)) / (base / 10 ** prec(p.asset_pair.base));
        const order = { order_id: nextOrder++, created_at: 1700000000000, client_order_id: p.client_order_id ?? null,
          asset_pair: p.asset_pair, price: orderPrice, price_tracking: null, orig_amount: base, active_amount: base,
          trade_dir: selling ? 'Sell' : 'Buy', ttl: p.ttl ?? null, private_id: p.private ? 'private-id' : null, online: false,
          receive_address: p.output_address, change_address: null, offline_utxos: [`${u.txid}:${u.vout}`] };
        orders.set(order.order_id, order);
        // Offline orders carry a pre-signed spend, not a signed event: the event log does not see them.
        after.push({ Market: { own_order_created: { order } } });
        if (!p.private) {
          const listed = { order_id: order.order_id, asset_pair: order.asset_pair, trade_dir: order.trade_dir,
            amount: base, price: orderPrice, online: false };
          state.book.push(listed);
          after.push({ Market: { public_order_created: { order: listed } } });
        }
        return ok({ order });
      }
      case 'edit_order': {
        const order = orders.get(p.order_id);
        if (!order) return err('InvalidParams', 'unknown order');
        if (!order.online) {
          // The pre-signed spend fixes both amounts: only a new spend could change them.
          if (p.base_amount != null || p.price != null || p.price_tracking != null) {
            return err('InvalidParams', 'offline order amounts are fixed by its signed input');
          }
          return ok({ order });
        }
        const event = { EditOrder: compact({ order_id: p.order_id, base_amount: p.base_amount ?? undefined,
          price: price(p.price), price_tracking: price(p.price_tracking), min_price: price(p.min_price),
          max_price: price(p.max_price), receive_address: p.receive_address ?? undefined,
          change_address: p.change_address ?? undefined }) };
        after.push(clientEvent(socket, event, p.signature));
        if (p.base_amount) { order.orig_amount = p.base_amount; order.active_amount = p.base_amount; }
        if (p.price) order.price = p.price;
        after.push(serverEvent(socket, { OrderEdited: { order_id: p.order_id, updated_at: 1700000000001 } }));
        return ok({ order });
      }
      case 'cancel_order': {
        const order = orders.get(p.order_id);
        if (!order) return err('InvalidParams', 'unknown order');
        orders.delete(p.order_id);
        if (!order.online) {
          after.push({ Market: { own_order_removed: { order_id: p.order_id } } });
          const listed = state.book.findIndex((o) => o.order_id === p.order_id);
          if (listed >= 0) {
            state.book.splice(listed, 1);
            after.push({ Market: { public_order_removed: { asset_pair: order.asset_pair, order_id: p.order_id } } });
          }
          return ok({});
        }
        after.push(serverEvent(socket, { OrderRemoved: { order_id: p.order_id } }));
        after.push({ Market: { own_order_removed: { order_id: p.order_id } } });
        return ok({});
      }
      default: return null;
    }
  }

  return {
    state,
    /// {ok: body, after: [notifications]} or {err: {code, message}} or null (unknown kind).
    answer(socket, params) {
      const kind = Object.keys(params)[0];
      try {
        return handle(socket, kind, params[kind]);
      } catch (e) {
        return { err: { code: 'InvalidParams', message: e.message }, after: [] };
      }
    },
    forget: () => { accounts.clear(); return true; },
    count: (token) => accounts.get(token)?.count ?? null,
  };
}
