// Wallet-connect relay double: plays the trading server's relay and a web application behind
// it. It answers Challenge and Login (checking the BIP340 login signature with wallycore),
// announces login and sign requests, records every request and the client's answers, and
// injects faults on request.
//
//   node relay.mjs
// Control commands (stdin, one JSON per line; replies on stdout):
//   {"cmd":"state"}                      -> {clients, connections, logged_in, paths, pings,
//                                           requests:[{id, req}], texts:[every text frame received]}
//   {"cmd":"clear"}                      forget the recorded requests
//   {"cmd":"login_request","request_id":"r","domain":"d","ttl":n}   announce a login request
//   {"cmd":"expect_link","request_id":"r","domain":"d","ttl":n}     a login link the site handed out: a
//        LinkLoginRequest for it announces the login request; accepting it opens a session "s-<r>"
//        (LoginRequestRemoved, then SessionCreated); a LinkLoginRequest for another id is an error
//   {"cmd":"sign_request","request":{request_id, domain, pset, ttl}} announce a sign request (kept for the login answer)
//   {"cmd":"remove_sign_request","request_id":"r"}
//   {"cmd":"session","session":{session_id, domain, is_local}}        add a session (SessionCreated)
//   {"cmd":"refuse_login","count":n}     answer the next n Login requests with an error
//   {"cmd":"refuse_action","kind":"AcceptSignRequest"|null}           answer that action kind with an error
//   {"cmd":"ignore_actions","on":bool}   leave UserAction requests unanswered (they stay pending)
//   {"cmd":"drop"}                       cut every connection without a close frame
//   {"cmd":"accept_and_drop","on":bool}  cut every new connection at once
//   {"cmd":"send_raw","text":"..."}      send a text frame as given
//   {"cmd":"binary"}                     send a binary frame
//   {"cmd":"silent","on":bool}           stop answering pings
//   {"cmd":"build_sign_request","request_id":"r","domain":"d","ttl":n,
//    "inputs":[{txid (display hex), vout, value, asset (display hex), script (hex), sighash?, pubkey? (hex),
//               prev_tx? (hex: the spent transaction, whose output then is the witness UTXO as on chain)}],
//               utxo_script? (hex: the witness UTXO copied from prev_tx but claiming this script),
//               no_utxo? (no witness UTXO at all)}],
//    "outputs":[{script (hex, "" for the fee), value, asset,
//                commitments_from? {tx (hex), vout}: the output also carries that output's commitments,
//                nonce and range proof, as a blinded output would,
//                blinding_pub? (hex): the output blinded to that key as a PSET v2 blinder leaves it
//                (commitments, nonce, range and surjection proofs, the key, the explicit value and
//                asset, the blinding proofs), omit? [field names of omitOutputFields],
//                redeem_script? (hex)}]}
//        builds the PSET v2 with wallycore, announces it as a sign request and returns {pset}; when the
//        client accepts it, every input with a `pubkey` must carry that key's valid SIGHASH_ALL signature
//   {"cmd":"verified"}                   -> [{request_id, ok, detail}] one per accepted built request
import { WebSocketServer } from 'ws';
import { randomBytes } from 'node:crypto';
import { announcePort, serveControl } from './lib/control.mjs';
import {
  wally, reversed, p2pkhScriptCode, txFromHex, psbtFromBase64, newKey, setBlinderFields, omitOutputFields,
} from './lib/liquid.mjs';

const LOGIN_PREFIX = 'Corvanta wallet login: ';

const clients = new Set();
const requests = [];
const paths = [];
const sessions = [];
const links = new Map();          // request id -> login request a link named
const loginRequests = new Map();  // announced login requests
const signRequests = new Map();
let connections = 0;
let pings = 0;
const texts = [];   // every text frame received, as sent
let refuseLogins = 0;
let refuseActionKind = null;
let ignoreActions = false;
let acceptAndDrop = false;
let silent = false;
const built = new Map();   // request id -> inputs with the keys that must have signed
const verified = [];

function buildPset({ inputs, outputs }) {
  const psbt = wally.psbt_init(2, 0, 0, 0, wally.WALLY_PSBT_INIT_PSET);
  const explicitAsset = (hexId) => Buffer.concat([Buffer.from([1]), reversed(Buffer.from(hexId, 'hex'))]);
  const explicitValue = (value) => Buffer.from(wally.tx_confidential_value_from_satoshi(BigInt(value)));
  inputs.forEach((input, i) => {
    const txin = wally.tx_input_init(reversed(Buffer.from(input.txid, 'hex')), input.vout, 0xffffffff, null, null);
    wally.psbt_add_tx_input_at(psbt, i, 0, txin);
    if (input.no_utxo) {
      // nothing: the site left the spent output out
    } else if (input.prev_tx && input.utxo_script) {
      const prev = txFromHex(input.prev_tx);
      const utxo = wally.tx_elements_output_init(Buffer.from(input.utxo_script, 'hex'),
        wally.tx_get_output_asset(prev, input.vout), wally.tx_get_output_value(prev, input.vout),
        wally.tx_get_output_nonce(prev, input.vout), null, null);
      wally.psbt_set_input_witness_utxo(psbt, i, utxo);
    } else if (input.prev_tx) {
      wally.psbt_set_input_witness_utxo_from_tx(psbt, i, txFromHex(input.prev_tx), input.vout);
    } else {
      const utxo = wally.tx_elements_output_init(Buffer.from(input.script, 'hex'), explicitAsset(input.asset),
        explicitValue(input.value), null, null, null);
      wally.psbt_set_input_witness_utxo(psbt, i, utxo);
    }
    if (input.sighash !== undefined) wally.psbt_set_input_sighash(psbt, i, input.sighash);
  });
  outputs.forEach((output, i) => {
    const script = output.script ? Buffer.from(output.script, 'hex') : null;
    if (output.blinding_pub) {
      blindOutput(psbt, i, script, output);
      omitOutputFields(psbt, i, output.omit);
      if (output.redeem_script) wally.psbt_set_output_redeem_script(psbt, i, Buffer.from(output.redeem_script, 'hex'));
      return;
    }
    const txout = wally.tx_elements_output_init(script, explicitAsset(output.asset),
      explicitValue(output.value), null, null, null);
    wally.psbt_add_tx_output_at(psbt, i, 0, txout);
    omitOutputFields(psbt, i, output.omit);
    if (output.redeem_script) wally.psbt_set_output_redeem_script(psbt, i, Buffer.from(output.redeem_script, 'hex'));
    if (output.commitments_from) {
      const from = txFromHex(output.commitments_from.tx);
      const vout = output.commitments_from.vout;
      wally.psbt_set_output_value_commitment(psbt, i, wally.tx_get_output_value(from, vout));
      wally.psbt_set_output_asset_commitment(psbt, i, wally.tx_get_output_asset(from, vout));
      wally.psbt_set_output_ecdh_public_key(psbt, i, wally.tx_get_output_nonce(from, vout));
      wally.psbt_set_output_value_rangeproof(psbt, i, wally.tx_get_output_rangeproof(from, vout));
    }
  });
  return wally.psbt_to_base64(psbt, 0);
}

// An output blinded by the site to `blinding_pub` with blinders of its own: the value
// commitments need not balance, as nothing built here is broadcast.
function blindOutput(psbt, index, script, output) {
  const value = BigInt(output.value);
  const assetInternal = reversed(Buffer.from(output.asset, 'hex'));
  const abf = randomBytes(32);
  const vbf = randomBytes(32);
  const blindingPub = Buffer.from(output.blinding_pub, 'hex');
  const ephemeral = newKey();
  const generator = Buffer.from(wally.asset_generator_from_bytes(assetInternal, abf));
  const commitment = Buffer.from(wally.asset_value_commitment(value, vbf, generator));
  const rangeproof = wally.asset_rangeproof(value, blindingPub, ephemeral.priv, assetInternal, abf, vbf, commitment,
    script ?? Buffer.alloc(0), generator, 1n, 0, 52);
  // One made-up input of the same asset: no one here checks the surjection's domain.
  const inputAbf = randomBytes(32);
  const inputGenerator = Buffer.from(wally.asset_generator_from_bytes(assetInternal, inputAbf));
  const surjection = wally.asset_surjectionproof(assetInternal, abf, generator, randomBytes(32), assetInternal, inputAbf,
    inputGenerator);
  const txout = wally.tx_elements_output_init(script, generator, commitment, ephemeral.pub, surjection, rangeproof);
  wally.psbt_add_tx_output_at(psbt, index, 0, txout);
  setBlinderFields(psbt, index, { value, assetInternal, abf, vbf, generator, commitment, blindingPub });
}

function verifySigned(requestId, pset) {
  const inputs = built.get(requestId);
  const psbt = psbtFromBase64(pset);
  const tx = wally.psbt_extract(psbt, wally.WALLY_PSBT_EXTRACT_NON_FINAL);
  for (let i = 0; i < inputs.length; i += 1) {
    const want = inputs[i].pubkey;
    const count = wally.psbt_get_input_signatures_size(psbt, i);
    if (!want) {
      if (count !== 0) return { ok: false, detail: `input ${i} is not the wallet's but was signed` };
      continue;
    }
    const pub = Buffer.from(want, 'hex');
    const found = wally.psbt_find_input_signature(psbt, i, pub);
    if (found === 0) return { ok: false, detail: `input ${i} has no signature` };
    const der = Buffer.from(wally.psbt_get_input_signature(psbt, i, found - 1));
    if (der[der.length - 1] !== wally.WALLY_SIGHASH_ALL) return { ok: false, detail: `input ${i} is not SIGHASH_ALL` };
    const hash = wally.psbt_get_input_signature_hash(psbt, i, tx, p2pkhScriptCode(pub), 0);
    const compact = wally.ec_sig_from_der(der.subarray(0, der.length - 1));
    try {
      wally.ec_sig_verify(pub, hash, wally.EC_FLAG_ECDSA, compact);
    } catch {
      return { ok: false, detail: `input ${i} signature does not verify` };
    }
  }
  return { ok: true, detail: '' };
}

const wss = new WebSocketServer({ host: '127.0.0.1', port: 0, autoPong: false });

function send(socket, object) {
  socket.send(JSON.stringify(object));
}
function broadcast(object) {
  for (const socket of clients) if (socket.loggedIn) send(socket, object);
}

function verifyLogin(challenge, login) {
  const digest = wally.sha256(Buffer.from(LOGIN_PREFIX + challenge, 'utf8'));
  const sig = Buffer.from(login.signature, 'hex');
  const xonly = Buffer.from(login.public_key, 'hex');
  for (const key of [xonly, Buffer.concat([Buffer.from([2]), xonly])]) {
    try {
      wally.ec_sig_verify(key, digest, wally.EC_FLAG_SCHNORR, sig);
      return true;
    } catch {
      // try the other key form
    }
  }
  return false;
}

function handle(socket, text) {
  const message = JSON.parse(text);
  const { id, req } = message.Req;
  const kind = Object.keys(req)[0];
  requests.push({ id, req });
  if (kind === 'Challenge') {
    socket.challenge = randomBytes(16).toString('hex');
    send(socket, { Resp: { id, resp: { Challenge: { challenge: socket.challenge } } } });
  } else if (kind === 'Login') {
    if (refuseLogins > 0) {
      refuseLogins -= 1;
      send(socket, { Error: { id, err: { code: 'InvalidRequest', message: 'login refused' } } });
      return;
    }
    if (!socket.challenge || !verifyLogin(socket.challenge, req.Login)) {
      send(socket, { Error: { id, err: { code: 'InvalidRequest', message: 'invalid signature' } } });
      return;
    }
    socket.loggedIn = true;
    send(socket, { Resp: { id, resp: { Login: { sessions, sign_requests: [...signRequests.values()] } } } });
  } else if (kind === 'UserAction') {
    if (!socket.loggedIn) {
      send(socket, { Error: { id, err: { code: 'InvalidRequest', message: 'not logged in' } } });
      return;
    }
    const actionKind = Object.keys(req.UserAction.action)[0];
    if (ignoreActions) return;
    if (actionKind === refuseActionKind) {
      send(socket, { Error: { id, err: { code: 'Server', message: `${actionKind} refused` } } });
      return;
    }
    const action = req.UserAction.action[actionKind];
    if (actionKind === 'LinkLoginRequest' && !links.has(action.request_id)) {
      send(socket, { Error: { id, err: { code: 'InvalidRequest', message: 'unknown login link' } } });
      return;
    }
    send(socket, { Resp: { id, resp: { UserAction: {} } } });
    if (actionKind === 'AcceptSignRequest' && built.has(action.request_id)) {
      let result;
      try {
        result = verifySigned(action.request_id, action.pset);
      } catch (e) {
        result = { ok: false, detail: String(e?.message ?? e) };
      }
      verified.push({ request_id: action.request_id, ...result });
    }
    if (actionKind === 'LinkLoginRequest') {
      const request = links.get(action.request_id);
      loginRequests.set(request.request_id, request);
      send(socket, { Notif: { notif: { LoginRequestCreated: { request } } } });
      return;
    }
    if (actionKind === 'AcceptLoginRequest' || actionKind === 'CancelLoginRequest') {
      const request = loginRequests.get(action.request_id);
      loginRequests.delete(action.request_id);
      broadcast({ Notif: { notif: { LoginRequestRemoved: { request_id: action.request_id } } } });
      if (actionKind === 'AcceptLoginRequest' && request) {
        const session = { session_id: `s-${action.request_id}`, domain: request.domain, is_local: false };
        sessions.push(session);
        broadcast({ Notif: { notif: { SessionCreated: { session } } } });
      }
    }
    if (actionKind === 'StopSession') {
      const at = sessions.findIndex((s) => s.session_id === action.session_id);
      if (at >= 0) sessions.splice(at, 1);
      broadcast({ Notif: { notif: { SessionRemoved: { session_id: action.session_id } } } });
    }
    if (actionKind === 'AcceptSignRequest' || actionKind === 'CancelSignRequest') {
      signRequests.delete(action.request_id);
      broadcast({ Notif: { notif: { SignRequestRemoved: { request_id: action.request_id } } } });
    }
  } else if (kind === 'RegisterFcm') {
    send(socket, { Resp: { id, resp: { RegisterFcm: {} } } });
  }
}

wss.on('connection', (socket, request) => {
  connections += 1;
  paths.push(request.url);
  if (acceptAndDrop) {
    socket.terminate();
    return;
  }
  clients.add(socket);
  socket.on('ping', (data) => {
    pings += 1;
    if (!silent) socket.pong(data);
  });
  socket.on('message', (data, isBinary) => {
    if (isBinary) return;
    texts.push(data.toString('utf8'));
    if (silent) return;
    try {
      handle(socket, data.toString('utf8'));
    } catch {
      // Not a relay request: recorded in texts, otherwise ignored.
    }
  });
  socket.on('close', () => clients.delete(socket));
});

wss.on('listening', () => announcePort(wss.address().port));

serveControl({
  state: () => ({
    clients: clients.size,
    connections,
    logged_in: [...clients].filter((s) => s.loggedIn).length,
    paths,
    pings,
    requests,
    texts,
  }),
  clear: () => {
    requests.length = 0;
  },
  expect_link: ({ request_id, domain, ttl }) => {
    links.set(request_id, { request_id, domain, ttl });
  },
  login_request: ({ request_id, domain, ttl }) => {
    broadcast({ Notif: { notif: { LoginRequestCreated: { request: { request_id, domain, ttl } } } } });
  },
  sign_request: ({ request }) => {
    signRequests.set(request.request_id, request);
    broadcast({ Notif: { notif: { SignRequestCreated: { request } } } });
  },
  remove_sign_request: ({ request_id }) => {
    signRequests.delete(request_id);
    broadcast({ Notif: { notif: { SignRequestRemoved: { request_id } } } });
  },
  session: ({ session }) => {
    sessions.push(session);
    broadcast({ Notif: { notif: { SessionCreated: { session } } } });
  },
  refuse_login: ({ count }) => {
    refuseLogins = count;
  },
  refuse_action: ({ kind }) => {
    refuseActionKind = kind;
  },
  ignore_actions: ({ on }) => {
    ignoreActions = on;
  },
  drop: () => {
    for (const socket of clients) socket.terminate();
    clients.clear();
  },
  accept_and_drop: ({ on }) => {
    acceptAndDrop = on;
  },
  send_raw: ({ text }) => {
    for (const socket of clients) socket.send(text);
  },
  binary: () => {
    for (const socket of clients) socket.send(Buffer.from([1, 2, 3]), { binary: true });
  },
  silent: ({ on }) => {
    silent = on;
  },
  build_sign_request: ({ request_id, domain, ttl, inputs, outputs }) => {
    const pset = buildPset({ inputs, outputs });
    built.set(request_id, inputs);
    const request = { request_id, domain, pset, ttl };
    signRequests.set(request_id, request);
    broadcast({ Notif: { notif: { SignRequestCreated: { request } } } });
    return { pset };
  },
  verified: () => verified,
});
