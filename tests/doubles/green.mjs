// Green backend double: WAMP v2 ("wamp.2.msgpack", realm "realm1") over WebSocket on
// 127.0.0.1, as the AMP client meets the real backend. It logs accounts in by their signed
// challenge, registers unknown ones, keeps watch-only credentials, creates subaccounts,
// hands out 2-of-2 addresses, follows the chain through the Electrum double (as an
// Electrum client) to list unspent outputs and paged history with their blinded data,
// publishes block and wallet-transaction events, co-signs as the service and broadcasts
// through the Electrum double. Faults come on demand. Built on wallycore; never shipped.
//
//   node green.mjs --electrum PORT [--network liquid|testnet|regtest] [--page-size N]
// Control commands (stdin, one JSON per line; replies on stdout):
//   {"cmd":"fault","procedure":"...",
//    "mode":"error|bare_error|silence|false|empty|drop|abort|wrong_script|no_proofs|raw",
//    "count"?:n, "uri"?:"...", "args"?:[...], "result"?:<value>}
//        the next `count` (default 1) calls of `procedure` ("hello" for HELLO) misbehave:
//        error: ERROR with `uri` and `args`; bare_error: ERROR with `uri` and no argument
//        list at all; silence: no answer; false: RESULT [false];
//        empty: RESULT without arguments; drop: the socket is cut; abort: ABORT instead;
//        wrong_script: a script of another pointer; no_proofs: outputs without their proofs;
//        raw: RESULT [result] as given
//   {"cmd":"clear_faults"}
//   {"cmd":"drop"}                       cut every connection
//   {"cmd":"close_frame"}                close every connection with a close frame
//   {"cmd":"page_size","size":n}         history page length
//   {"cmd":"created_at","micros":n|null} transactions seen from now on get this creation
//                                        time (null: the clock again), as a backend that
//                                        took in many at once reports them
//   {"cmd":"event","topic":"...","args":[...]}   publish on a topic to every subscriber
//   {"cmd":"sync"}                       -> height: waits until the chain view caught up
//   {"cmd":"state"} -> {connections, upgrades:[{url, headers}], calls:[{procedure, args}],
//                       users, uploads:[[address...]], broadcasts:[txid]}
//   {"cmd":"user","index"?:n}            -> {gait_path, receiving_id, subaccounts:[{pointer, receiving_id, handed}]}
//   {"cmd":"service_key"}                -> {pubkey, chain_code}
//   {"cmd":"listen_tls","cert","key"}    -> {port}: one more listener speaking wss
import { WebSocketServer } from 'ws';
import { encode, decode } from '@msgpack/msgpack';
import net from 'node:net';
import { createHash, randomBytes } from 'node:crypto';
import { readFileSync } from 'node:fs';
import { createServer as createHttpServer } from 'node:http';
import { createServer as createHttpsServer } from 'node:https';
import { parseArgs } from 'node:util';
import { announcePort, serveControl } from './lib/control.mjs';
import { NETWORKS, TX_FLAGS, bytes, hash160, hex, parseTransaction, reversed, scripthash, txFromHex, wally } from './lib/liquid.mjs';

const { values: options } = parseArgs({
  options: {
    electrum: { type: 'string' },
    network: { type: 'string', default: 'liquid' },
    'page-size': { type: 'string', default: '30' },
  },
});
const net_ = NETWORKS[options.network];
if (!net_) throw new Error(`unknown network ${options.network}`);
let pageSize = Number(options['page-size']);

// Fixed texts of the Green protocol.
const LOGIN_PREFIX = 'greenaddress.it      login ';
const GAIT_KEY = Buffer.from('GreenAddress.it HD wallet path');
const USER_NOT_FOUND = 'http://greenaddressit.com/error#usernotfound';
const LOGIN_PATH = 1195487518;
const HARDENED = 0x80000000;

// The service's key comes from a fixed seed: the client's local build names its public half.
const serviceSeed = createHash('sha256').update('corvanta green double service key').digest();
const serviceRoot = wally.bip32_key_from_seed(
  Buffer.concat([serviceSeed, createHash('sha256').update(serviceSeed).digest()]), wally.BIP32_VER_MAIN_PRIVATE, 0);

const derive = (key, path, priv) =>
  wally.bip32_key_from_parent_path(key, path, priv ? wally.BIP32_FLAG_KEY_PRIVATE : wally.BIP32_FLAG_KEY_PUBLIC);
const pubOf = (key) => Buffer.from(wally.bip32_key_get_pub_key(key));

// --- accounts ------------------------------------------------------------------------------

const users = [];          // { masterPub, masterKey, gaitPath, receivingId, subaccounts: Map, watchOnly }
const byScript = new Map();  // scriptPubKey hex -> { user, subaccount, pointer }
let nextGaid = 1;

function gaidText() {
  return `GA${createHash('sha256').update(`gaid ${nextGaid++}`).digest('hex').slice(0, 26)}`;
}

const P2PKH_PREFIX = { liquid: 57, testnet: 36, regtest: 235 };
function p2pkhAddress(pub) {
  const payload = Buffer.concat([Buffer.from([P2PKH_PREFIX[options.network]]), hash160(pub)]);
  return wally.base58_from_bytes(payload, wally.BASE58_FLAG_CHECKSUM);
}

function servicePath(user, subaccount) {
  const gait = bytes(user.gaitPath);
  const path = [3];
  for (let k = 0; k < gait.length; k += 2) path.push(gait.readUInt16BE(k));
  path.push(subaccount);
  return path;
}

function addressOf(user, sub, pointer) {
  const service = derive(serviceRoot, [...servicePath(user, sub.pointer), pointer], true);
  const userKey = derive(sub.xpub, [1, pointer], false);
  const witnessScript = Buffer.concat([Buffer.from([0x52, 0x21]), pubOf(service), Buffer.from([0x21]), pubOf(userKey),
    Buffer.from([0x52, 0xae])]);
  const program = Buffer.concat([Buffer.from([0x00, 0x20]), Buffer.from(wally.sha256(witnessScript))]);
  const scriptPubKey = Buffer.concat([Buffer.from([0xa9, 0x14]), hash160(program), Buffer.from([0x87])]);
  return { witnessScript, scriptPubKey, serviceKey: service, userPub: pubOf(userKey) };
}

function handOut(user, sub) {
  const pointer = sub.next++;
  const address = addressOf(user, sub, pointer);
  sub.handed.set(pointer, { branch: 1, ...address });
  byScript.set(hex(address.scriptPubKey), { user, sub, pointer });
  watchScript(address.scriptPubKey);
  return { pointer, ...address };
}

// --- chain view through the Electrum double --------------------------------------------------

const electrum = { socket: null, buffer: '', nextId: 1, pending: new Map() };
const txs = new Map();       // txid -> { parsed, hex, height, createdAt }
let tipHeight = 0;
let tipHash = '';
let lastCreated = 0n;
let fixedCreated = null;     // BigInt: the creation time every new transaction gets
let refreshing = Promise.resolve();

function rpc(method, params) {
  return new Promise((resolve, reject) => {
    const id = electrum.nextId++;
    electrum.pending.set(id, { resolve, reject });
    electrum.socket.write(JSON.stringify({ jsonrpc: '2.0', id, method, params }) + '\n');
  });
}

function onElectrumLine(line) {
  const msg = JSON.parse(line);
  if (msg.id !== undefined && electrum.pending.has(msg.id)) {
    const { resolve, reject } = electrum.pending.get(msg.id);
    electrum.pending.delete(msg.id);
    if (msg.error) reject(new Error(msg.error.message)); else resolve(msg.result);
    return;
  }
  if (msg.method === 'blockchain.headers.subscribe') {
    const [{ height }] = msg.params;
    schedule(() => onNewTip(height));
  } else if (msg.method === 'blockchain.scripthash.subscribe') {
    schedule(() => refreshScripthash(msg.params[0]));
  }
}

function schedule(job) {
  refreshing = refreshing.then(job).catch((e) => process.stderr.write(`green double: ${e.stack}\n`));
  return refreshing;
}

const watched = new Set();
function watchScript(script) {
  const sh = scripthash(script);
  if (watched.has(sh)) return;
  watched.add(sh);
  schedule(async () => {
    await rpc('blockchain.scripthash.subscribe', [sh]);
    await refreshScripthash(sh);
  });
}

function nowMicros() {
  if (fixedCreated !== null) return fixedCreated;
  let t = BigInt(Date.now()) * 1000n;
  if (t <= lastCreated) t = lastCreated + 1n;
  lastCreated = t;
  return t;
}

async function refreshScripthash(sh) {
  const history = await rpc('blockchain.scripthash.get_history', [sh]);
  for (const { tx_hash: txid, height } of history) {
    let entry = txs.get(txid);
    if (!entry) {
      const txHex = await rpc('blockchain.transaction.get', [txid]);
      entry = { hex: txHex, parsed: parseTransaction(txHex), height, createdAt: nowMicros() };
      txs.set(txid, entry);
      notifyWallets(entry, txid);
    }
    entry.height = height > 0 ? height : 0;
  }
}

async function onNewTip(height) {
  const header = await rpc('blockchain.block.header', [height]);
  const previous = height > 0 ? await rpc('blockchain.block.header', [height - 1]) : '';
  tipHeight = height;
  tipHash = hex(reversed(wally.sha256d(bytes(header).subarray(0, 80))));
  for (const sh of watched) await refreshScripthash(sh);
  const previousHash = previous ? hex(reversed(wally.sha256d(bytes(previous).subarray(0, 80)))) : '';
  publish('com.greenaddress.blocks', [{ count: height, diverged_count: 0, block_hash: tipHash, previous_hash: previousHash }]);
}

function ownerOfOutput(txid, vout) {
  const entry = txs.get(txid);
  if (!entry) return null;
  const output = entry.parsed.outputs[vout];
  if (!output) return null;
  const owner = byScript.get(hex(output.script));
  return owner ? { owner, output, entry } : null;
}

function notifyWallets(entry, txid) {
  const touched = new Map();  // user -> Set(subaccount pointers)
  const mark = (owner) => {
    if (!touched.has(owner.user)) touched.set(owner.user, new Set());
    touched.get(owner.user).add(owner.sub.pointer);
  };
  for (const output of entry.parsed.outputs) {
    const owner = byScript.get(hex(output.script));
    if (owner) mark(owner);
  }
  for (const input of entry.parsed.inputs) {
    const spent = ownerOfOutput(input.txid, input.vout);
    if (spent) mark(spent.owner);
  }
  for (const [user, subs] of touched) {
    publish(`com.greenaddress.txs.wallet_${user.receivingId}`, [{ subaccounts: [...subs], txhash: txid }]);
  }
}

function spentSet() {
  const spent = new Set();
  for (const entry of txs.values()) for (const input of entry.parsed.inputs) spent.add(`${input.txid}:${input.vout}`);
  return spent;
}

function confidentialFields(output) {
  return {
    asset_tag: hex(output.assetField),
    commitment: hex(output.valueField),
    nonce_commitment: output.nonce.length ? hex(output.nonce) : '0'.repeat(66),
    surj_proof: hex(output.surjectionproof),
    range_proof: hex(output.rangeproof),
    script: hex(output.script),
  };
}

function unspentOutputs(user, subaccount) {
  const spent = spentSet();
  const out = [];
  for (const [txid, entry] of txs) {
    entry.parsed.outputs.forEach((output, vout) => {
      const owner = byScript.get(hex(output.script));
      if (!owner || owner.user !== user || owner.sub.pointer !== subaccount || spent.has(`${txid}:${vout}`)) return;
      out.push({
        block_height: entry.height > 0 ? entry.height : null, txhash: txid, pt_idx: vout, subaccount,
        pointer: owner.pointer, script_type: 14, user_status: 0, subtype: 0, ...confidentialFields(output),
      });
    });
  }
  return out;
}

function relevantTxs(user, subaccount) {
  const list = [];
  for (const [txid, entry] of txs) {
    const eps = [];
    let relevant = false;
    entry.parsed.inputs.forEach((input, n) => {
      const spent = ownerOfOutput(input.txid, input.vout);
      const mine = spent && spent.owner.user === user && spent.owner.sub.pointer === subaccount;
      relevant ||= Boolean(mine);
      const ep = { is_output: false, is_relevant: Boolean(mine), pt_idx: n, is_spent: true, script_type: 14, subtype: 0,
        pointer: mine ? spent.owner.pointer : 0, subaccount: mine ? subaccount : 0, prevtxhash: input.txid, previdx: input.vout };
      if (spent) Object.assign(ep, confidentialFields(spent.output));
      eps.push(ep);
    });
    entry.parsed.outputs.forEach((output, vout) => {
      const owner = byScript.get(hex(output.script));
      const mine = owner && owner.user === user && owner.sub.pointer === subaccount;
      relevant ||= Boolean(mine);
      eps.push({ is_output: true, is_relevant: Boolean(mine), pt_idx: vout, is_spent: false, script_type: 14, subtype: 0,
        pointer: mine ? owner.pointer : 0, subaccount: mine ? subaccount : 0, ...confidentialFields(output) });
    });
    if (!relevant) continue;
    let fee = 0n;
    for (const output of entry.parsed.outputs) {
      if (output.script.length === 0 && output.valueField[0] === 0x01) {
        fee += BigInt(wally.tx_confidential_value_to_satoshi(output.valueField));
      }
    }
    list.push({ eps, block_height: entry.height, created_at_ts: entry.createdAt, txhash: txid,
      transaction_vsize: Math.ceil(entry.parsed.weight / 4), fee, rbf_optin: false });
  }
  list.sort((a, b) => (a.created_at_ts < b.created_at_ts ? -1 : 1));
  return list;
}

// --- service signing ------------------------------------------------------------------------

function serviceSign(user, txHex) {
  const tx = txFromHex(txHex);
  try {
    const count = wally.tx_get_num_inputs(tx);
    for (let n = 0; n < count; ++n) {
      const prev = ownerOfOutput(hex(reversed(wally.tx_get_input_txhash(tx, n))), wally.tx_get_input_index(tx, n));
      if (!prev || prev.owner.user !== user) continue;
      const { witnessScript, serviceKey, userPub } = prev.owner.sub.handed.get(prev.owner.pointer);
      if (wally.tx_get_input_witness_num_items(tx, n) !== 4) throw new RpcError('input without the user signature');
      const given = Buffer.from(wally.tx_get_input_witness(tx, n, 3));
      if (!given.equals(witnessScript)) throw new RpcError('input with a foreign witness script');
      const sighash = wally.tx_get_elements_signature_hash(tx, n, witnessScript, prev.output.valueField,
        wally.WALLY_SIGHASH_ALL, wally.WALLY_TX_FLAG_USE_WITNESS);
      const userSig = Buffer.from(wally.tx_get_input_witness(tx, n, 2));
      try {
        wally.ec_sig_verify(userPub, sighash, wally.EC_FLAG_ECDSA, wally.ec_sig_from_der(userSig.subarray(0, -1)));
      } catch {
        throw new RpcError('invalid user signature');
      }
      const sig = wally.ec_sig_from_bytes(wally.bip32_key_get_priv_key(serviceKey), sighash, wally.EC_FLAG_ECDSA);
      const der = Buffer.concat([Buffer.from(wally.ec_sig_to_der(sig)), Buffer.from([wally.WALLY_SIGHASH_ALL])]);
      const stack = wally.tx_witness_stack_init(4);
      wally.tx_witness_stack_add_dummy(stack, wally.WALLY_TX_DUMMY_NULL);
      wally.tx_witness_stack_add(stack, der);
      wally.tx_witness_stack_add(stack, userSig);
      wally.tx_witness_stack_add(stack, witnessScript);
      wally.tx_set_input_witness(tx, n, stack);
      wally.tx_witness_stack_free(stack);
    }
    return wally.tx_to_hex(tx, TX_FLAGS);
  } finally {
    wally.tx_free(tx);
  }
}

const broadcasts = [];
async function broadcast(txHex) {
  const txid = await rpc('blockchain.transaction.broadcast', [txHex]);
  broadcasts.push(txid);
  return txid;
}

// --- WAMP --------------------------------------------------------------------------------------

class RpcError extends Error {
  constructor(message, uri = 'http://greenaddressit.com/error#internal') { super(message); this.uri = uri; }
}

const faults = new Map();  // procedure -> [{mode, ...}]
function takeFault(procedure) {
  const list = faults.get(procedure);
  if (!list || list.length === 0) return null;
  const fault = list[0];
  if (--fault.remaining <= 0) list.shift();
  return fault;
}

const connections = new Set();
const upgrades = [];
const calls = [];
const uploads = [];
let nextSubscription = 1;
let nextPublication = 1;

function publish(topic, args) {
  for (const c of connections) {
    const id = c.topics.get(topic);
    if (id !== undefined) c.send([36, id, nextPublication++, {}, args]);
  }
}

function authResult(user) {
  return {
    gait_path: user.gaitPath, receiving_id: user.receivingId, block_height: tipHeight, block_hash: tipHash,
    subaccounts: [...user.subaccounts.values()].map((s) => ({ name: s.name, pointer: s.pointer, receiving_id: s.receivingId,
      type: s.type, required_ca: s.requiredCa ?? null })),
  };
}

function userForCall(c) {
  if (!c.user) throw new RpcError('not logged in', 'http://greenaddressit.com/error#notauthorized');
  return c.user;
}

function subaccountOf(user, pointer) {
  const sub = user.subaccounts.get(Number(pointer));
  if (!sub) throw new RpcError(`no subaccount ${pointer}`);
  return sub;
}

const procedures = {
  'com.greenaddress.login.get_trezor_challenge': (c, [address]) => {
    c.challengeAddress = address;
    c.challenge = randomBytes(16).toString('hex');
    return c.challenge;
  },
  'com.greenaddress.login.authenticate': (c, [sigHex]) => {
    const user = users.find((u) => p2pkhAddress(u.masterPub) === c.challengeAddress);
    if (!user) return false;
    const message = Buffer.from(LOGIN_PREFIX + c.challenge);
    const digest = wally.format_bitcoin_message(message, wally.BITCOIN_MESSAGE_FLAG_HASH);
    const loginKey = derive(user.masterKey, [LOGIN_PATH], false);
    try {
      wally.ec_sig_verify(pubOf(loginKey), digest, wally.EC_FLAG_ECDSA, wally.ec_sig_from_der(bytes(sigHex)));
    } catch {
      throw new RpcError('login signature does not verify', 'http://greenaddressit.com/error#auth');
    }
    c.user = user;
    return authResult(user);
  },
  'com.greenaddress.login.register': (c, [pubHex, chainCodeHex, , gaitHex]) => {
    if (users.some((u) => hex(u.masterPub) === pubHex)) return true;
    const version = options.network === 'liquid' ? wally.BIP32_VER_MAIN_PUBLIC : wally.BIP32_VER_TEST_PUBLIC;
    const masterKey = wally.bip32_key_init(version, 0, 0, bytes(chainCodeHex), bytes(pubHex), null, null, null);
    // The gait path comes from a hardened key, which the master public key cannot check: taken as sent.
    users.push({ masterPub: bytes(pubHex), masterKey, gaitPath: gaitHex, receivingId: gaidText(), subaccounts: new Map(),
      watchOnly: null });
    return true;
  },
  'com.greenaddress.login.watch_only_v2': (c, [kind, credentials]) => {
    if (kind !== 'custom' || credentials.minimal !== 'true') throw new RpcError('bad watch-only request');
    const user = users.find((u) => u.watchOnly && u.watchOnly.username === credentials.username &&
      u.watchOnly.password === credentials.password);
    if (!user) throw new RpcError('User not found or invalid password', USER_NOT_FOUND);
    c.user = user;
    c.watchOnly = true;
    return authResult(user);
  },
  'com.greenaddress.txs.create_subaccount_v2': (c, [pointer, name, type, [xpub]]) => {
    const user = userForCall(c);
    if (c.watchOnly) throw new RpcError('watch-only session');
    if (user.subaccounts.has(Number(pointer))) throw new RpcError('subaccount exists');
    const receivingId = gaidText();
    user.subaccounts.set(Number(pointer), { pointer: Number(pointer), name, type, receivingId, requiredCa: null,
      xpub: wally.bip32_key_from_base58(xpub), next: 1, handed: new Map() });
    return receivingId;
  },
  'com.greenaddress.vault.fund': (c, [subaccount], fault) => {
    const user = userForCall(c);
    const sub = subaccountOf(user, subaccount);
    const given = handOut(user, sub);
    const script = fault?.mode === 'wrong_script' ? addressOf(user, sub, given.pointer + 1000).witnessScript : given.witnessScript;
    return { branch: 1, subaccount: sub.pointer, pointer: given.pointer, script: hex(script), addr_type: 'p2wsh' };
  },
  'com.greenaddress.addressbook.get_my_addresses': (c, [subaccount]) => {
    const sub = subaccountOf(userForCall(c), subaccount);
    return [...sub.handed].map(([pointer, a]) => ({ branch: a.branch, pointer, script: hex(a.witnessScript) }));
  },
  'com.greenaddress.txs.get_all_unspent_outputs': (c, [, subaccount], fault) => {
    const list = unspentOutputs(userForCall(c), Number(subaccount));
    if (fault?.mode === 'wrong_script' && list.length > 0) {
      const user = userForCall(c);
      list[0].script = hex(addressOf(user, subaccountOf(user, subaccount), list[0].pointer + 1000).scriptPubKey);
    }
    if (fault?.mode === 'no_proofs') {
      for (const u of list) Object.assign(u, { range_proof: '', surj_proof: '' });
    }
    return list;
  },
  'com.greenaddress.txs.get_list_v3': (c, [subaccount, since]) => {
    const all = relevantTxs(userForCall(c), Number(subaccount)).filter((t) => t.created_at_ts >= BigInt(since));
    return { list: all.slice(0, pageSize), more: all.length > pageSize };
  },
  'com.greenaddress.vault.sign_raw_tx': (c, [txHex]) => ({ tx: serviceSign(userForCall(c), txHex) }),
  'com.greenaddress.vault.send_raw_tx': async (c, [txHex]) => {
    const signed = serviceSign(userForCall(c), txHex);
    await broadcast(signed);
    return { tx: signed };
  },
  'com.greenaddress.vault.broadcast_raw_tx': async (c, [txHex]) => {
    userForCall(c);
    try {
      return await broadcast(txHex);
    } catch (e) {
      throw new RpcError(e.message);
    }
  },
  'com.greenaddress.addressbook.sync_custom': (c, [username, password]) => {
    const user = userForCall(c);
    if (c.watchOnly) throw new RpcError('watch-only session');
    user.watchOnly = { username, password };
    return true;
  },
  'com.greenaddress.txs.upload_authorized_assets_confidential_address': (c, [, addresses]) => {
    userForCall(c);
    uploads.push(addresses);
    return true;
  },
};

// MessagePack from the client: bigints where a number would lose precision.
const decodeFrame = (data) => decode(data, { useBigInt64: true });
const plain = (v) => (typeof v === 'bigint' && v <= BigInt(Number.MAX_SAFE_INTEGER) ? Number(v) : v);

async function onCall(c, [, id, , procedure, args = []]) {
  const list = (args ?? []).map(plain);
  calls.push({ procedure, args: JSON.parse(JSON.stringify(list, (_k, v) => (typeof v === 'bigint' ? v.toString() : v))) });
  const fault = takeFault(procedure);
  const handler = procedures[procedure];
  if (fault && fault.mode !== 'wrong_script') {
    switch (fault.mode) {
      case 'silence': return;
      case 'drop': c.socket.terminate(); return;
      case 'abort': c.send([3, {}, 'wamp.error.system_shutdown']); return;
      case 'false': c.send([50, id, {}, [false]]); return;
      case 'empty': c.send([50, id, {}]); return;
      case 'raw': c.send([50, id, {}, [fault.result]]); return;
      case 'error': c.send([8, 48, id, {}, fault.uri ?? 'http://greenaddressit.com/error#internal', fault.args ?? []]); return;
      case 'bare_error': c.send([8, 48, id, {}, fault.uri ?? 'http://greenaddressit.com/error#internal']); return;
      default: break;
    }
  }
  if (!handler) {
    c.send([8, 48, id, {}, 'wamp.error.no_such_procedure', ['wamp.error.no_such_procedure', procedure]]);
    return;
  }
  try {
    const result = await handler(c, list, fault);
    c.send([50, id, {}, [result]]);
  } catch (e) {
    const uri = e.uri ?? 'http://greenaddressit.com/error#internal';
    c.send([8, 48, id, {}, uri, [uri, e.message]]);
    if (!(e instanceof RpcError)) process.stderr.write(`green double: ${e.stack}\n`);
  }
}

function serve(socket, request) {
  upgrades.push({ url: request.url, headers: request.rawHeaders });
  const c = {
    socket, user: null, watchOnly: false, topics: new Map(),
    send: (message) => { if (socket.readyState === socket.OPEN) socket.send(encode(message, { useBigInt64: true })); },
  };
  connections.add(c);
  socket.on('close', () => connections.delete(c));
  socket.on('message', (data, isBinary) => {
    if (!isBinary) return;
    const message = decodeFrame(data);
    const code = plain(message[0]);
    if (code === 1) {
      const fault = takeFault('hello');
      if (fault?.mode === 'silence') return;
      if (fault?.mode === 'abort') { c.send([3, {}, 'wamp.error.no_such_realm']); return; }
      if (fault?.mode === 'drop') { socket.terminate(); return; }
      c.send([2, Math.floor(Math.random() * 1e9), { roles: { broker: {}, dealer: {} } }]);
    } else if (code === 48) {
      onCall(c, message);
    } else if (code === 32) {
      const [, id, , topic] = message;
      const fault = takeFault('subscribe');
      if (fault?.mode === 'error') { c.send([8, 32, id, {}, 'wamp.error.not_authorized']); return; }
      const subscription = nextSubscription++;
      c.topics.set(topic, subscription);
      c.send([33, id, subscription]);
    }
  });
}

// The client sends the request target as the absolute URL ("ws://host:port/v2/ws"), so the
// path is matched here rather than by the WebSocket server's own (origin-form) check.
function attach(server) {
  const wss = new WebSocketServer({
    noServer: true,
    handleProtocols: (protocols) => (protocols.has('wamp.2.msgpack') ? 'wamp.2.msgpack' : false),
  });
  server.on('upgrade', (request, socket, head) => {
    let pathname = '';
    try {
      pathname = new URL(request.url, 'http://placeholder').pathname;
    } catch { /* not a URL */ }
    if (pathname !== '/v2/ws') {
      socket.destroy();
      return;
    }
    wss.handleUpgrade(request, socket, head, (ws) => serve(ws, request));
  });
}

// --- start ---------------------------------------------------------------------------------------

async function connectElectrum() {
  await new Promise((resolve, reject) => {
    electrum.socket = net.connect(Number(options.electrum), '127.0.0.1', resolve);
    electrum.socket.once('error', reject);
  });
  electrum.socket.on('data', (chunk) => {
    electrum.buffer += chunk.toString('utf8');
    let newline;
    while ((newline = electrum.buffer.indexOf('\n')) >= 0) {
      const line = electrum.buffer.slice(0, newline);
      electrum.buffer = electrum.buffer.slice(newline + 1);
      if (line.trim()) onElectrumLine(line);
    }
  });
  const tip = await rpc('blockchain.headers.subscribe', []);
  tipHeight = tip.height;
  tipHash = hex(reversed(wally.sha256d(bytes(tip.hex).subarray(0, 80))));
}

await connectElectrum();
const httpServer = createHttpServer();
attach(httpServer);
httpServer.listen(0, '127.0.0.1', () => {
  announcePort(httpServer.address().port);
  serveControl({
    fault: ({ procedure, mode, count = 1, ...rest }) => {
      if (!faults.has(procedure)) faults.set(procedure, []);
      faults.get(procedure).push({ mode, remaining: count, ...rest });
      return null;
    },
    clear_faults: () => { faults.clear(); return null; },
    drop: () => { for (const c of connections) c.socket.terminate(); return null; },
    close_frame: () => { for (const c of connections) c.socket.close(1000, 'bye'); return null; },
    page_size: ({ size }) => { pageSize = size; return null; },
    created_at: ({ micros }) => {
      fixedCreated = micros === null || micros === undefined ? null : BigInt(micros);
      if (fixedCreated !== null && fixedCreated > lastCreated) lastCreated = fixedCreated;
      return null;
    },
    event: ({ topic, args }) => { publish(topic, args); return null; },
    sync: async () => { await schedule(async () => {}); return tipHeight; },
    state: () => ({ connections: connections.size, upgrades, calls, users: users.length, uploads, broadcasts }),
    user: ({ index = 0 }) => {
      const u = users[index];
      if (!u) throw new Error('no such user');
      return { gait_path: u.gaitPath, receiving_id: u.receivingId, watch_only: u.watchOnly,
        subaccounts: [...u.subaccounts.values()].map((s) => ({ pointer: s.pointer, receiving_id: s.receivingId,
          handed: [...s.handed.keys()] })) };
    },
    service_key: () => ({ pubkey: hex(pubOf(serviceRoot)), chain_code: hex(wally.bip32_key_get_chain_code(serviceRoot)) }),
    listen_tls: ({ cert, key }) => new Promise((resolve, reject) => {
      const secure = createHttpsServer({ cert: readFileSync(cert), key: readFileSync(key) });
      secure.on('tlsClientError', () => {});
      attach(secure);
      secure.once('error', reject);
      secure.listen(0, '127.0.0.1', () => resolve({ port: secure.address().port }));
    }),
  });
});
