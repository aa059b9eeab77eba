// Electrum server double for Liquid: a simulated chain whose transactions are
// built and blinded by wallycore, served over newline-delimited JSON-RPC on
// 127.0.0.1. A broadcast is checked as a node would before it enters the
// mempool: known unspent inputs, every signature, every output opened (range
// proof rewound, commitments recomputed) and the amounts balancing per asset.
// wallycore cannot verify a surjection proof on its own, so those are only
// checked for presence; our own surjection code is cross-checked elsewhere.
//
//   node electrum.mjs [--network liquid|testnet|regtest] [--dynafed-from N]
// Control commands (stdin, one JSON per line; replies on stdout):
//   {"cmd":"fund","outputs":[{"address","value","asset"?}],"mine"?:bool}   -> {"txid"}
//   {"cmd":"mine","blocks"?:n}                                              -> {"height"}
//   {"cmd":"watch","blinding_keys"?:[hex],"slip77"?:hex}  keys to open outputs when verifying
//   {"cmd":"fault","mode":"none|refuse|drop|stall|refuse_broadcast|drop_after|tamper_tx","count"?:n}
//     (tamper_tx: every transaction served with another version, so it no longer hashes to its id)
//   {"cmd":"tx","txid"} -> {"hex","height"}      {"cmd":"state"} -> summary (sessions open, connections accepted)
//   {"cmd":"wallet_view"} -> {"txids", "unspent":[{txid,vout,asset,value}]}   what the chain and
//       mempool hold of the wallet "watch" named by its slip77 key: the transactions that pay
//       it or spend from it, and its unspent outputs (the truth a wallet's own view is held to)
//   {"cmd":"policy_asset"} -> display hex
//   {"cmd":"save","path"} -> {"height"}   every block's and the mempool's transactions to a file
//   {"cmd":"load","path"} -> {"height"}   replays such a file onto a fresh chain (benchmarks
//       keep a funded chain between runs: funding blinds every transaction with wallycore);
//       the faucet keeps its own coins, so funding goes on after a load
//   {"cmd":"listen_tls","cert":pem path,"key":pem path} -> {"port"}
//       one more listener on 127.0.0.1 that speaks the same protocol inside TLS with
//       that certificate chain (the test makes its CA and certificates); each call
//       opens a listener of its own, so one chain can be served under several names
import net from 'node:net';
import tls from 'node:tls';
import { readFileSync, writeFileSync } from 'node:fs';
import { randomBytes } from 'node:crypto';
import { parseArgs } from 'node:util';
import { announcePort, serveControl } from './lib/control.mjs';
import { Chain } from './lib/chain.mjs';
import {
  NETWORKS, ZERO32, buildTransaction, bytes, decodeAddress, hex, newKey, openOutput, p2wpkhScript,
  parseTransaction, scripthash, verifyInputSignature, wally,
} from './lib/liquid.mjs';

const { values: options } = parseArgs({
  options: { network: { type: 'string', default: 'liquid' }, 'dynafed-from': { type: 'string', default: '3' } },
});
const netParams = NETWORKS[options.network];
if (!netParams) throw new Error(`unknown network ${options.network}`);

const chain = new Chain({ dynafedFrom: Number(options['dynafed-from']) });
const faucetKey = newKey();
const faucetScript = p2wpkhScript(faucetKey.pub);
const faucetUtxos = [];  // { txid, vout, asset, value, abf, vbf, assetField, valueField }
const openingKeys = [];  // blinding private keys of outputs the tests let us open
let slip77Key = null;
let fault = { mode: 'none', count: 0 };
const broadcasts = [];   // { txid | error }
const sessions = new Set();

// Every output the double made keeps its secrets, so spends of them can be balanced.
const knownOpenings = new Map();  // "txid:vout" -> { asset, value, abf, vbf }

// The chain's first transaction grants the faucet its coins: explicit outputs of
// the policy asset and of any other asset a test asks for.
function grant(asset, value) {
  const tx = wally.tx_init(2, 0, 1, 1);
  try {
    wally.tx_add_elements_raw_input(tx, randomBytes(32), 0, 0xffffffff, null, null, null, null, null, null,
      null, null, null, 0);
    const assetField = Buffer.concat([Buffer.from([0x01]), Buffer.from(asset, 'hex').reverse()]);
    const valueField = Buffer.from(wally.tx_confidential_value_from_satoshi(BigInt(value)));
    wally.tx_add_elements_raw_output(tx, faucetScript, assetField, valueField, null, null, null, 0);
    const txHex = wally.tx_to_hex(tx, wally.WALLY_TX_FLAG_USE_WITNESS | wally.WALLY_TX_FLAG_USE_ELEMENTS);
    const { txid } = chain.addTransaction(txHex);
    faucetUtxos.push({ txid, vout: 0, asset, value: BigInt(value), abf: ZERO32, vbf: ZERO32, assetField, valueField });
    knownOpenings.set(`${txid}:0`, { asset, value: BigInt(value), abf: ZERO32, vbf: ZERO32 });
  } finally {
    wally.tx_free(tx);
  }
}
grant(netParams.policyAsset, 2_100_000_000_000_000n);
notify(chain.mineBlock());

function takeFaucetUtxo(asset, atLeast) {
  const index = faucetUtxos.findIndex((u) => u.asset === asset && u.value >= atLeast);
  if (index >= 0) return faucetUtxos.splice(index, 1)[0];
  grant(asset, 2_100_000_000_000_000n);
  return faucetUtxos.pop();
}

function fund({ outputs, mine }) {
  const fee = 500n;
  const wanted = new Map();
  const txOutputs = outputs.map((o) => {
    const asset = o.asset ?? netParams.policyAsset;
    const { script, blindingPub } = decodeAddress(o.address, netParams);
    wanted.set(asset, (wanted.get(asset) ?? 0n) + BigInt(o.value));
    return { script, asset, value: BigInt(o.value), blindingPub };
  });
  wanted.set(netParams.policyAsset, (wanted.get(netParams.policyAsset) ?? 0n) + fee);
  const inputs = [...wanted.entries()].map(([asset, amount]) => ({ ...takeFaucetUtxo(asset, amount), key: faucetKey }));
  for (const input of inputs) {
    txOutputs.push({ script: faucetScript, asset: input.asset, value: input.value - wanted.get(input.asset),
      blindingPub: faucetKey.pub });
  }
  txOutputs.push({ script: Buffer.alloc(0), asset: netParams.policyAsset, value: fee, blindingPub: null });
  const built = buildTransaction(inputs, txOutputs);
  built.outputs.forEach((o, vout) => {
    knownOpenings.set(`${built.txid}:${vout}`, { asset: o.asset, value: BigInt(o.value), abf: o.abf, vbf: o.vbf });
    if (o.script.equals(faucetScript)) {
      faucetUtxos.push({ txid: built.txid, vout, asset: o.asset, value: BigInt(o.value), abf: o.abf, vbf: o.vbf,
        assetField: o.assetField, valueField: o.valueField });
    }
  });
  const { touched } = chain.addTransaction(built.hex);
  notify(touched);
  if (mine) notify(chain.mineBlock(), true);
  return { txid: built.txid };
}

function openingKeyFor(script) {
  const keys = [...openingKeys];
  // A fee output has no script and no blinding key.
  if (slip77Key && script.length > 0) keys.unshift(Buffer.from(wally.asset_blinding_key_to_ec_private_key(slip77Key, script)));
  if (script.equals(faucetScript)) keys.unshift(faucetKey.priv);
  return keys;
}

function tryOpen(output) {
  for (const key of [null, ...openingKeyFor(output.script)]) {
    try {
      const opened = openOutput(output, key);
      if (opened) return opened;
    } catch { /* not this key */ }
  }
  return null;
}

/** The checks a node makes before relaying; throws with the node-style reason. */
function verifyBroadcast(txHex) {
  let parsed;
  try {
    parsed = parseTransaction(txHex);
  } catch {
    throw new Error('TX decode failed');
  }
  if (chain.txs.has(parsed.txid)) throw new Error('txn-already-known');
  const sums = new Map();
  const add = (asset, value) => sums.set(asset, (sums.get(asset) ?? 0n) + value);
  const spent = new Set();
  parsed.inputs.forEach((input, n) => {
    const key = `${input.txid}:${input.vout}`;
    const prev = chain.outputs.get(key);
    if (!prev || prev.spentBy || spent.has(key)) throw new Error('bad-txns-inputs-missingorspent');
    spent.add(key);
    try {
      verifyInputSignature(txHex, n, prev);
    } catch (e) {
      throw new Error(`mandatory-script-verify-flag-failed (input ${n}: ${e.message})`);
    }
    const opened = knownOpenings.get(key) ?? tryOpen(prev);
    if (!opened) throw new Error(`double cannot open input ${n}: register its blinding key with "watch"`);
    add(opened.asset, opened.value);
  });
  let fee = 0n;
  parsed.outputs.forEach((output, n) => {
    const blinded = output.valueField[0] !== 0x01 || output.assetField[0] !== 0x01;
    if (output.script.length === 0) {
      if (blinded) throw new Error('bad-txns-fee-not-explicit');
    } else if (blinded && (output.rangeproof.length === 0 || output.surjectionproof.length === 0 ||
      output.nonce.length === 0)) {
      throw new Error(`bad-txns-output-proof-missing (output ${n})`);
    }
    const opened = tryOpen(output);
    if (!opened) throw new Error(`double cannot open output ${n}: register its blinding key with "watch"`);
    if (output.script.length === 0) {
      if (opened.asset !== netParams.policyAsset) throw new Error('bad-txns-fee-not-policy-asset');
      fee += opened.value;
    }
    add(opened.asset, -opened.value);
  });
  for (const [asset, balance] of sums) {
    if (balance !== 0n) throw new Error(`bad-txns-in-ne-out (asset ${asset}: ${balance})`);
  }
  const vsize = BigInt(Math.ceil(parsed.discountWeight / 4));
  if (fee * 10n < vsize) throw new Error(`min relay fee not met, ${fee} < ${(vsize + 9n) / 10n}`);
}

// Whether an output pays the watched wallet: only the wallet's own blinding key opens it.
// Outputs never change, so each is opened once.
const ownedCache = new Map();  // "txid:vout" -> { asset, value } | null
function ownedOpening(key, output) {
  if (ownedCache.has(key)) return ownedCache.get(key);
  let owned = null;
  if (slip77Key && output.script.length > 0) {
    const priv = Buffer.from(wally.asset_blinding_key_to_ec_private_key(slip77Key, output.script));
    const blinded = output.valueField[0] !== 0x01 || output.assetField[0] !== 0x01;
    try {
      const opened = blinded ? openOutput(output, priv) : null;
      if (opened) owned = { asset: opened.asset, value: opened.value };
    } catch { /* another wallet's output */ }
  }
  ownedCache.set(key, owned);
  return owned;
}

function walletView() {
  const txids = [];
  const unspent = [];
  for (const [txid, entry] of chain.txs) {
    let touches = entry.parsed.inputs.some((input) => {
      const key = `${input.txid}:${input.vout}`;
      const prev = chain.outputs.get(key);
      return prev && ownedOpening(key, prev);
    });
    entry.parsed.outputs.forEach((_output, vout) => {
      const key = `${txid}:${vout}`;
      const output = chain.outputs.get(key);
      const owned = ownedOpening(key, output);
      if (!owned) return;
      touches = true;
      if (!output.spentBy) unspent.push({ txid, vout, asset: owned.asset, value: owned.value });
    });
    if (touches) txids.push(txid);
  }
  return { txids, unspent };
}

// --- Electrum JSON-RPC ----------------------------------------------------------

function notify(touchedScripthashes, newBlock = false) {
  for (const session of sessions) {
    if (newBlock && session.headers) {
      session.send({ jsonrpc: '2.0', method: 'blockchain.headers.subscribe',
        params: [{ height: chain.height, hex: chain.headerHex(chain.height) }] });
    }
    for (const sh of touchedScripthashes) {
      if (session.scripthashes.has(sh)) {
        session.send({ jsonrpc: '2.0', method: 'blockchain.scripthash.subscribe', params: [sh, chain.statusOf(sh)] });
      }
    }
  }
}

class RpcError extends Error {
  constructor(code, message) { super(message); this.code = code; }
}

function handle(session, method, params) {
  switch (method) {
    case 'server.version': return ['ElectrumDouble 1.0', '1.4'];
    case 'server.ping': return null;
    case 'server.banner': return 'electrum double';
    case 'server.features': return { genesis_hash: chain.blockHash(0), hash_function: 'sha256',
      protocol_max: '1.4', protocol_min: '1.4', server_version: 'ElectrumDouble 1.0' };
    case 'blockchain.headers.subscribe':
      session.headers = true;
      return { height: chain.height, hex: chain.headerHex(chain.height) };
    case 'blockchain.block.header': {
      const h = Number(params[0]);
      if (!(h >= 0 && h <= chain.height)) throw new RpcError(1, `height ${params[0]} out of range`);
      return chain.headerHex(h);
    }
    case 'blockchain.block.headers': {
      const start = Number(params[0]);
      const count = Math.min(Number(params[1]), 2016, Math.max(0, chain.height - start + 1));
      const hexes = [];
      for (let h = start; h < start + count; ++h) hexes.push(chain.headerHex(h));
      return { count: hexes.length, hex: hexes.join(''), max: 2016 };
    }
    case 'blockchain.scripthash.subscribe':
      session.scripthashes.add(params[0]);
      return chain.statusOf(params[0]);
    case 'blockchain.scripthash.unsubscribe':
      return session.scripthashes.delete(params[0]);
    case 'blockchain.scripthash.get_history':
      return chain.historyOf(params[0]);
    case 'blockchain.transaction.get': {
      const entry = chain.txs.get(params[0]);
      if (!entry) throw new RpcError(2, 'No such mempool or blockchain transaction');
      if (fault.mode === 'tamper_tx') return (entry.hex.startsWith('03') ? '04' : '03') + entry.hex.slice(2);
      return entry.hex;
    }
    case 'blockchain.transaction.broadcast': {
      if (fault.mode === 'refuse_broadcast') throw new RpcError(1, 'broadcast refused by the double');
      try {
        verifyBroadcast(params[0]);
      } catch (e) {
        broadcasts.push({ error: e.message });
        throw new RpcError(1, `sendrawtransaction RPC error: {"code":-26,"message":"${e.message}"}`);
      }
      const { txid, touched } = chain.addTransaction(params[0]);
      broadcasts.push({ txid });
      setImmediate(() => notify(touched));
      return txid;
    }
    case 'blockchain.estimatefee': return 0.000001;
    case 'blockchain.relayfee': return 0.000001;
    case 'mempool.get_fee_histogram': return [];
    default: throw new RpcError(-32601, `unknown method "${method}"`);
  }
}

function answer(session, request) {
  const { id, method, params } = request ?? {};
  try {
    return { jsonrpc: '2.0', id, result: handle(session, method, params ?? []) };
  } catch (e) {
    return { jsonrpc: '2.0', id, error: { code: e.code ?? -32603, message: e.message } };
  }
}

// Transaction answers are nearly all of what a wallet's first sync downloads: megabytes
// of hex a line. As a server answers from its cache, each is assembled from the stored
// hex, kept as bytes beside its text (hex digits need no escaping), instead of
// serialising the text again per request; the bytes are those JSON.stringify would give.
const hexBytes = new Map();  // txid -> Buffer of the stored hex, or null when not plain hex
function storedHexBytes(txid, entry) {
  let cached = hexBytes.get(txid);
  if (cached === undefined) {
    cached = /^[0-9a-fA-F]*$/.test(entry.hex) ? Buffer.from(entry.hex, 'latin1') : null;
    hexBytes.set(txid, cached);
  }
  return cached;
}

// The serialised answer of one request, as pieces to join.
function answerPieces(session, request, pieces) {
  if (fault.mode !== 'tamper_tx' && request !== null && typeof request === 'object' && !Array.isArray(request) &&
    request.method === 'blockchain.transaction.get' && request.id !== undefined && Array.isArray(request.params) &&
    typeof request.params[0] === 'string') {
    const entry = chain.txs.get(request.params[0]);
    const stored = entry && storedHexBytes(request.params[0], entry);
    if (stored) {
      pieces.push(Buffer.from(`{"jsonrpc":"2.0","id":${JSON.stringify(request.id)},"result":"`, 'latin1'), stored,
        Buffer.from('"}', 'latin1'));
      return;
    }
  }
  pieces.push(Buffer.from(JSON.stringify(answer(session, request)), 'utf8'));
}

// One reply line for a request or a batch: a single buffer, written at once.
function answerLine(session, request) {
  const pieces = [];
  if (Array.isArray(request)) {
    pieces.push(Buffer.from('['));
    request.forEach((r, n) => {
      if (n > 0) pieces.push(Buffer.from(','));
      answerPieces(session, r, pieces);
    });
    pieces.push(Buffer.from(']'));
  } else {
    answerPieces(session, request, pieces);
  }
  pieces.push(Buffer.from('\n'));
  return Buffer.concat(pieces);
}

// Connections accepted so far, refused ones included.
let accepted = 0;

// One client connection, plain or inside TLS alike.
function serve(socket) {
  socket.setNoDelay(true);
  accepted += 1;
  if (fault.mode === 'refuse') { socket.destroy(); return; }
  const session = {
    socket, headers: false, scripthashes: new Set(), requests: 0,
    send: (message) => { if (!socket.destroyed) socket.write(JSON.stringify(message) + '\n'); },
  };
  sessions.add(session);
  let buffer = '';
  socket.on('data', (chunk) => {
    buffer += chunk.toString('utf8');
    let newline;
    while ((newline = buffer.indexOf('\n')) >= 0) {
      const line = buffer.slice(0, newline);
      buffer = buffer.slice(newline + 1);
      if (!line.trim()) continue;
      if (fault.mode === 'stall') continue;
      session.requests += 1;
      if (fault.mode === 'drop_after' && session.requests > fault.count) { socket.destroy(); return; }
      let request;
      try {
        request = JSON.parse(line);
      } catch {
        session.send({ jsonrpc: '2.0', id: null, error: { code: -32700, message: 'parse error' } });
        continue;
      }
      if (!socket.destroyed) socket.write(answerLine(session, request));
    }
  });
  socket.on('close', () => sessions.delete(session));
  socket.on('error', () => sessions.delete(session));
}

const server = net.createServer(serve);

function listenTls({ cert, key }) {
  if (!cert || !key) throw new Error('listen_tls needs "cert" and "key"');
  const secure = tls.createServer({ cert: readFileSync(cert), key: readFileSync(key) }, serve);
  // A client that refuses our certificate aborts the handshake; that is its answer, not ours.
  secure.on('tlsClientError', () => {});
  return new Promise((resolve, reject) => {
    secure.once('error', reject);
    secure.listen(0, '127.0.0.1', () => resolve({ port: secure.address().port }));
  });
}

server.listen(0, '127.0.0.1', () => {
  announcePort(server.address().port);
  serveControl({
    fund,
    mine: ({ blocks = 1 }) => {
      for (let i = 0; i < blocks; ++i) notify(chain.mineBlock(), true);
      return { height: chain.height };
    },
    watch: ({ blinding_keys = [], slip77 = null }) => {
      for (const k of blinding_keys) openingKeys.push(bytes(k));
      if (slip77) slip77Key = bytes(slip77);
      return null;
    },
    fault: ({ mode, count = 0 }) => {
      fault = { mode, count };
      if (mode === 'drop' || mode === 'refuse') for (const s of sessions) s.socket.destroy();
      return null;
    },
    tx: ({ txid }) => {
      const entry = chain.txs.get(txid);
      if (!entry) throw new Error(`unknown transaction ${txid}`);
      return { hex: entry.hex, height: entry.height };
    },
    state: () => ({ height: chain.height, tip: chain.blockHash(chain.height), mempool: [...chain.mempool], broadcasts,
      sessions: sessions.size, accepted }),
    wallet_view: walletView,
    policy_asset: () => netParams.policyAsset,
    scripthash: ({ script }) => scripthash(bytes(script)),
    header: ({ height }) => ({ hex: chain.headerHex(height), hash: chain.blockHash(height) }),
    // Blocks from height 2 on: 0 and 1 (the faucet's grant) every double makes itself.
    save: ({ path }) => {
      const txHex = (txid) => chain.txs.get(txid).hex;
      writeFileSync(path, JSON.stringify({
        blocks: chain.headers.slice(2).map((h) => h.txids.map(txHex)),
        mempool: chain.mempool.map(txHex),
      }));
      return { height: chain.height };
    },
    load: ({ path }) => {
      if (chain.height !== 1 || chain.mempool.length) throw new Error('load needs a fresh chain');
      const saved = JSON.parse(readFileSync(path, 'utf8'));
      for (const block of saved.blocks) {
        for (const txHex of block) chain.addTransaction(txHex);
        chain.mineBlock();
      }
      for (const txHex of saved.mempool) chain.addTransaction(txHex);
      return { height: chain.height };
    },
    listen_tls: listenTls,
  });
});
