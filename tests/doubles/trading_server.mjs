// Trading-server double: the main API's JSON envelopes over WebSocket on 127.0.0.1.
// Answers the login sequence, assets, server status, prices, value subscriptions and pegs,
// and injects faults on request.
//
//   node trading_server.mjs [--tls-cert cert.pem --tls-key key.pem]
// Control commands (stdin, one JSON per line; replies on stdout):
//   {"cmd":"requests"}                          -> [{method, id, params}] received so far (all connections)
//   {"cmd":"clear"}                             forget the received requests
//   {"cmd":"clients"}                           -> number of open connections
//   {"cmd":"notify","notification":{...}}       send {"Notification": ...} to every client
//   {"cmd":"send_raw","text":"..."}             send a text frame as given (malformed frames)
//   {"cmd":"drop"}                              cut every connection without a close frame
//   {"cmd":"close","code":n,"reason":"..."}     close every connection with a close frame
//   {"cmd":"fault","mode":"none|refuse|drop_after|silent","count"?:n}
//        refuse: refuse the WebSocket handshake; drop_after: cut a connection after it was
//        sent `count` frames; silent: stop answering anything, pings included
//   {"cmd":"delay","method":"Ping","ms":n}       answer this method late (0 removes)
//   {"cmd":"hold","method":"Market"}             keep the answers to this method back until released
//   {"cmd":"release","method":"Market"}          -> the number of held answers, now sent in order
//   {"cmd":"error","method":"Login","code":"ServerError","message":"x"}   answer with an error (no code removes)
//   {"cmd":"answer","method":"PegEdit","response":{...}}                   answer with this Ok body instead
//   {"cmd":"device","registered":bool}          what VerifyDevice says
//   {"cmd":"peg_confirm","order_id":hex,"confs":n,"total":n,"amount"?:n,"payout"?:n,"payout_txid"?:hex}
//        a PegStatus notification with one tx of `amount` (1000000 unless given) paid in;
//        a payout names a made-up payout transaction unless
//        the test paid the peg's receive address itself ("recv_addr" of the "Peg" request) and
//        names that transaction
//   {"cmd":"peg_out_address","address":"..."}   the Liquid address new peg-out orders are paid to
//   {"cmd":"market_forget"}                     forget every market account (tokens become unknown)
//   {"cmd":"market_book","orders":[...]}        the public orders a "subscribe" returns
//   {"cmd":"market_history","list":[...]}       the history "load_history" pages through
//   {"cmd":"market_list","markets":[...],"token_quotes"?:[...]}   what "list_markets" answers
//   {"cmd":"market_chart","data":[...]}         the candles a "chart_sub" answers with
//   {"cmd":"market_events","token":"..."}       -> the number of events in that account's log
//   {"cmd":"gaid_address","gaid":"...","address":"..."|null}   what "resolve_gaid" answers for that AMP ID
//        (no address: the ID is unregistered)
//   {"cmd":"gaid_registered","gaid":"...","asset_id":"...","registered":bool}   what "GaidStatus" answers
//        for that AMP ID and security (unregistered until said otherwise)
//   {"cmd":"add_asset","asset":{...}}            one more entry (or a replaced one, same asset_id) in "Assets"
//   {"cmd":"swap_cheat","cheat":"...","other_asset"?:id,"extra_input"?:{utxo}}   bend the next swaps (null: honest)
//   {"cmd":"swap_signed"}                        -> txids of the swaps whose taker signatures were accepted
//   {"cmd":"swap_fund_address"}                  -> the address that funds the desk (explicit outputs)
//   {"cmd":"swap_fund","utxos":[{txid,vout,asset,value}],"reset"?:bool}   the desk's own outputs: real swaps,
//       broadcast by the client; "reset" first forgets the outputs it had (a swap the client
//       never broadcast leaves the desk counting change that is not on the chain)
//   {"cmd":"maker_fill","order_id":n,"base_amount":n,"quote_amount":n,"price":x,"cheat"?:"..."}
//        a "maker_sign" for one of the client's online orders over the outputs it handed over last
//   {"cmd":"swap_done"}                          -> {broadcasts: txids sent for broadcast, maker_signed: txids}
// The "Market" request is answered by lib/market.mjs; quotes and swaps by lib/swap.mjs.
import { WebSocketServer } from 'ws';
import { createHash } from 'node:crypto';
import { readFileSync } from 'node:fs';
import { createServer } from 'node:https';
import { parseArgs } from 'node:util';
import { announcePort, serveControl } from './lib/control.mjs';
import { createMarket } from './lib/market.mjs';
import { createSwapDesk } from './lib/swap.mjs';

const hex64 = (seed) => createHash('sha256').update(String(seed)).digest('hex');
const POLICY = '6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d';
const USDT = 'ce091c998b83c78bb71a632313ba3760f1763d9cfcffae02258ffa9865a37bd2';
const AMP = hex64('amp-asset');

const ASSETS = [
  { asset_id: POLICY, name: 'Liquid Bitcoin', ticker: 'L-BTC', icon: null, precision: 8, market_type: null, always_show: true },
  { asset_id: USDT, name: 'Tether USD', ticker: 'USDt', icon: null, precision: 8, domain: 'tether.to', market_type: 'Stablecoin', always_show: true },
  { asset_id: AMP, name: 'Security token', ticker: 'SEC', icon: null, precision: 0, domain: 'example.com', domain_agent: 'agent.example', market_type: 'Amp' },
];
const STATUS = {
  min_peg_in_amount: 100000, min_peg_out_amount: 100000, server_fee_percent_peg_in: 0.1, server_fee_percent_peg_out: 0.1,
  min_submit_amount: 1000, price_band: 0.1, elements_fee_rate: 0.1, bitcoin_fee_rates: [{ blocks: 2, value: 5.5 }],
  upload_url: 'https://example.invalid/upload', policy_asset: POLICY, peg_out_bitcoin_tx_vsize: 201,
};

const market = createMarket();
const swapDesk = createSwapDesk();
swapDesk.book = () => market.state.book;
// Quote and swap kinds of the "Market" request, in the market extension's answer form.
const swapAnswer = (params) => {
  const kind = Object.keys(params)[0];
  let result;
  try {
    result = swapDesk.answer(kind, params[kind]);
  } catch (e) {
    return { err: { code: 'InvalidParams', message: e.message }, after: [] };
  }
  if (!result) return null;
  if (result.err) return { err: result.err, after: [] };
  return { ok: { Market: { [kind]: result.ok } }, after: result.after };
};
market.state.markets = [{ asset_pair: { base: POLICY, quote: USDT }, fee_asset: 'Quote', type: 'Stablecoin' }];
market.state.tokenQuotes = [USDT];

const ownOrders = new Map();  // order id -> the order as "add_order" answered it (maker fills)
let fault = { mode: 'none', count: 0 };
const delays = new Map();
const held = new Map();   // method -> replies kept back, in arrival order
const errors = new Map();
const answers = new Map();
let deviceRegistered = true;
let cookieCounter = 0;
let deviceCounter = 0;
const requests = [];
const clients = new Set();
const pegs = new Map();   // order id -> status
let pegOutAddress = 'lq1pegaddress';
const registeredGaids = new Set();  // "gaid/asset_id" the issuers of those securities accepted

const { values: options } = parseArgs({ options: { 'tls-cert': { type: 'string' }, 'tls-key': { type: 'string' } } });
const verifyClient = (_info, done) => (fault.mode === 'refuse' ? done(false, 503, 'refused') : done(true));
let wss;
let listening;
if (options['tls-cert']) {
  const https = createServer({ cert: readFileSync(options['tls-cert']), key: readFileSync(options['tls-key']) });
  wss = new WebSocketServer({ server: https, autoPong: false, verifyClient });
  listening = https;
  https.listen(0, '127.0.0.1');
} else {
  wss = new WebSocketServer({ host: '127.0.0.1', port: 0, autoPong: false, verifyClient });
  listening = wss;
}

function send(socket, object) {
  if (fault.mode === 'silent') return;
  socket.send(JSON.stringify(object));
  socket.sent = (socket.sent ?? 0) + 1;
  if (fault.mode === 'drop_after' && socket.sent >= fault.count) socket.terminate();
}

function pegStatus(orderId) {
  return pegs.get(orderId) ?? { order_id: orderId, peg_in: true, addr: 'bc1qpegaddress', addr_recv: 'recv', list: [],
    created_at: 1700000000000, expires_at: 1700086400000, return_address: null, fee_rate: null };
}

function answer(method, params) {
  if (answers.has(method)) return answers.get(method);
  switch (method) {
    case 'Ping': case 'PegEdit': case 'Cancel': case 'PriceUpdateSubscribe': case 'UpdatePushToken':
    case 'RegisterAddresses':
      return { [method]: null };
    case 'LoginClient':
      cookieCounter += 1;
      return { LoginClient: { cookie: `cookie-${cookieCounter}` } };
    case 'Assets': return { Assets: { assets: ASSETS } };
    case 'ServerStatus': return { ServerStatus: STATUS };
    case 'Login': return { Login: { session_id: hex64('session'), orders: [] } };
    case 'VerifyDevice': return { VerifyDevice: { device_state: deviceRegistered ? 'Registered' : 'Unregistered' } };
    case 'RegisterDevice':
      deviceCounter += 1;
      deviceRegistered = true;
      return { RegisterDevice: { device_key: `device-key-${deviceCounter}` } };
    case 'SubscribeValue': return { SubscribeValue: {} };
    case 'UnsubscribeValue': return { UnsubscribeValue: {} };
    case 'PortfolioPrices': return { PortfolioPrices: { prices_usd: { [USDT]: 1.0 } } };
    case 'ConversionRates': return { ConversionRates: { usd_conversion_rates: { EUR: 0.9 } } };
    case 'Peg': {
      const orderId = hex64(`peg-${pegs.size}`);
      pegs.set(orderId, { ...pegStatus(orderId), peg_in: params.peg_in, addr_recv: params.recv_addr });
      return { Peg: { order_id: orderId, peg_addr: params.peg_in ? 'bc1qpegaddress' : pegOutAddress,
        created_at: 1700000000000, expires_at: 1700086400000, recv_amount: null } };
    }
    case 'PegStatus': return { PegStatus: pegStatus(params.order_id) };
    case 'GaidStatus': {
      const registered = registeredGaids.has(`${params.gaid}/${params.asset_id}`);
      return { GaidStatus: { gaid: params.gaid, asset_id: params.asset_id,
        error: registered ? null : `GAID ${params.gaid} is not registered for asset ${params.asset_id}` } };
    }
    default: return null;
  }
}

function afterAnswer(socket, method, params) {
  if (method === 'PriceUpdateSubscribe') {
    send(socket, { Notification: { PriceUpdate: { asset: params.asset, price: { bid: 0.99, ask: 1.01 } } } });
  } else if (method === 'SubscribeValue') {
    const value = params.value;
    const body = value.endsWith('FeeRate') ? { fee_rate: 3.5 } : value.endsWith('Balance') ? { available: 5000000 } : { min_amount: 100000 };
    send(socket, { Notification: { SubscribedValue: { value: { [value]: body } } } });
  }
}

wss.on('connection', (socket) => {
  clients.add(socket);
  socket.on('close', () => clients.delete(socket));
  socket.on('ping', (data) => { if (fault.mode !== 'silent') socket.pong(data); });
  socket.on('message', (data, isBinary) => {
    if (isBinary) return;
    let id; let method; let params;
    try {
      const message = JSON.parse(data.toString());
      [id, params] = message.Request;
      method = Object.keys(params)[0];
      params = params[method];
    } catch {
      return;
    }
    requests.push({ method, id, params });
    const reply = () => {
      if (socket.readyState !== socket.OPEN) return;
      if (errors.has(method)) {
        send(socket, { Response: [id, { Err: errors.get(method) }] });
        return;
      }
      if (method === 'Market') {
        const result = market.answer(socket, params) ?? swapAnswer(params);
        const added = result?.ok?.Market?.add_order?.order;
        if (added) ownOrders.set(added.order_id, added);
        if (result?.err) { send(socket, { Response: [id, { Err: result.err }] }); return; }
        if (result) {
          send(socket, { Response: [id, { Ok: result.ok }] });
          for (const n of result.after) send(socket, { Notification: n });
          return;
        }
      }
      const body = answer(method, params);
      if (body === null) {
        send(socket, { Response: [id, { Err: { code: 'MethodNotFound', message: `unknown method ${method}` } }] });
        return;
      }
      send(socket, { Response: [id, { Ok: body }] });
      afterAnswer(socket, method, params);
    };
    if (held.has(method)) { held.get(method).push(reply); return; }
    const delay = delays.get(method) ?? 0;
    if (delay > 0) setTimeout(reply, delay); else reply();
  });
});

listening.on('listening', () => {
  announcePort(listening.address().port);
  serveControl({
    requests: () => requests,
    clear: () => { requests.length = 0; },
    clients: () => clients.size,
    notify: ({ notification }) => { for (const c of clients) send(c, { Notification: notification }); return clients.size; },
    send_raw: ({ text }) => { for (const c of clients) c.send(text); return clients.size; },
    drop: () => { for (const c of clients) c.terminate(); return true; },
    close: ({ code, reason }) => { for (const c of clients) c.close(code ?? 1000, reason ?? ''); return true; },
    fault: ({ mode, count }) => { fault = { mode: mode ?? 'none', count: count ?? 0 }; return fault; },
    delay: ({ method, ms }) => { if (ms) delays.set(method, ms); else delays.delete(method); return true; },
    hold: ({ method }) => { if (!held.has(method)) held.set(method, []); return true; },
    release: ({ method }) => {
      const replies = held.get(method) ?? [];
      held.delete(method);
      for (const reply of replies) reply();
      return replies.length;
    },
    error: ({ method, code, message }) => {
      if (code) errors.set(method, { code, message: message ?? '' }); else errors.delete(method);
      return true;
    },
    answer: ({ method, response }) => { if (response) answers.set(method, response); else answers.delete(method); return true; },
    market_forget: () => market.forget(),
    market_book: ({ orders }) => { market.state.book = orders; return true; },
    market_history: ({ list }) => { market.state.history = list; return true; },
    market_list: ({ markets, token_quotes: tokenQuotes }) => {
      market.state.markets = markets;
      if (tokenQuotes) market.state.tokenQuotes = tokenQuotes;
      return markets.length;
    },
    market_chart: ({ data }) => { market.state.chart = data; return data.length; },
    market_events: ({ token }) => market.count(token),
    gaid_address: ({ gaid, address }) => {
      if (address) market.state.gaids[gaid] = address; else delete market.state.gaids[gaid];
      return true;
    },
    gaid_registered: ({ gaid, asset_id: assetId, registered }) => {
      const key = `${gaid}/${assetId}`;
      if (registered) registeredGaids.add(key); else registeredGaids.delete(key);
      return true;
    },
    add_asset: ({ asset }) => {
      const at = ASSETS.findIndex((a) => a.asset_id === asset.asset_id);
      if (at >= 0) ASSETS[at] = asset; else ASSETS.push(asset);
      return ASSETS.length;
    },
    swap_cheat: ({ cheat, other_asset: otherAsset, extra_input: extraInput }) => {
      swapDesk.cheat = cheat ?? null;
      if (otherAsset !== undefined) swapDesk.otherAsset = otherAsset;
      if (extraInput !== undefined) swapDesk.extraInput = extraInput;
      return true;
    },
    swap_signed: () => swapDesk.signedTxids,
    swap_fund_address: () => swapDesk.fundAddress(),
    swap_fund: ({ utxos, reset = false }) => swapDesk.fund(utxos, reset),
    maker_fill: ({ order_id: orderId, base_amount: base, quote_amount: quote, price, cheat }) => {
      const order = ownOrders.get(orderId);
      if (!order) throw new Error(`unknown order ${orderId}`);
      // The client hands over every output it holds for its orders each time: the last list is current.
      const handed = requests.filter((r) => r.method === 'Market' && r.params.add_utxos);
      const utxos = handed.length ? handed[handed.length - 1].params.add_utxos.utxos : [];
      const notification = swapDesk.makerFill({ order, utxos, fill: { base_amount: base, quote_amount: quote, price }, cheat });
      for (const c of clients) send(c, { Notification: notification });
      return notification.Market.maker_sign.quote_id;
    },
    swap_done: () => ({ broadcasts: swapDesk.broadcasts, maker_signed: swapDesk.makerSigned }),
    device: ({ registered }) => { deviceRegistered = Boolean(registered); return true; },
    peg_out_address: ({ address }) => { pegOutAddress = address; return true; },
    peg_confirm: ({ order_id: orderId, confs, total, amount, payout, payout_txid: payoutTxid }) => {
      const status = pegStatus(orderId);
      status.list = [{ tx_hash: hex64(`tx-${orderId}`), vout: 0, status: 'Processing', amount: amount ?? 1000000,
        payout: payout ?? null, tx_state: confs >= total ? 'Done' : 'Processing', tx_state_code: 2,
        detected_confs: confs, total_confs: total, created_at: 1700000001000,
        payout_txid: payout ? (payoutTxid ?? hex64(`payout-${orderId}`)) : null }];
      status.fee_rate = 2.5;
      pegs.set(orderId, status);
      for (const c of clients) send(c, { Notification: { PegStatus: status } });
      return true;
    },
  });
});
