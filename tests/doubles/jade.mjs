// Jade double: a hardware wallet with its own seed, speaking the Jade's CBOR request
// protocol on a loopback TCP port and on a pseudo-terminal (the serial transport's
// view of a USB Jade). It unlocks through the PIN-server double (the host relays its
// HTTP requests), derives keys and addresses with wallycore and signs with anti-exfil:
// it commits to its nonce before it learns the host's entropy, and the signature's
// nonce is the committed one tweaked by that entropy.
//
//   node jade.mjs --pin-server URL --pin-server-key HEX [--mnemonic "..."] [--state LOCKED|READY|UNINIT]
//   first line: "<tcp port> <pty path>"
// Control commands (stdin, one JSON per line; replies on stdout):
//   {"cmd":"fault","mode":M,"method"?:name,"count"?:n,"delay_ms"?:ms}
//      modes: split stray garbage error empty null_result drop delay close int_id refuse
//             bad_ae wrong_key sig65 empty_sig (a message signature of no bytes) other_address short_key
//   {"cmd":"latency","ms":n}         every reply waits n ms
//   {"cmd":"state","state":S}        READY LOCKED UNINIT TEMP UNSAVED
//   {"cmd":"pty"}                    the pseudo-terminal's path
//   {"cmd":"lock"}                   back to LOCKED (the PIN stays set)
//   {"cmd":"pin","pin":"..."}        the PIN typed on the device at the next unlock
//   {"cmd":"requests","clear"?:bool} the requests received: [{method, params}]
//   {"cmd":"xpub","path":[..],"network"?:N} an extended public key of the device
//   {"cmd":"master_blinding_key"}    hex
//   {"cmd":"address","variant":"wpkh(k)","path":[..],"network"?:N}
//   {"cmd":"green_service","pubkey":hex,"chain_code":hex}  the Green service's root key, which a
//        real device carries for each network: it builds the 2-of-2 addresses of its Green
//        (AMP) subaccounts from it and its own keys
//   {"cmd":"multisig_address","subaccount":n,"branch":n,"pointer":n,"network"?:N}
//   {"cmd":"issue","contract":{...},"txid":hex,"vout":n}  -> the id of the asset that contract
//        issues at that output (display hex)
//   {"cmd":"named"}                  -> the assets the last "sign_liquid_tx" let the device name:
//        [{asset_id, name, ticker}], each checked against its contract and issuance output
//   {"cmd":"shown"}                  -> the outputs of the last "sign_liquid_tx" as the device showed
//        them: [{index, script (hex), asset (display hex), value, verified, change}]; a blinded
//        output's asset and value come from its trusted commitment, which the device checks
//        against the transaction's commitments and opens with the blinders or verifies with
//        the blinding proofs (a commitment that does not check out refuses the transaction);
//        a blinded output without one shows asset and value null, verified false
import net from 'node:net';
import { spawn } from 'node:child_process';
import { createHmac, randomBytes, timingSafeEqual } from 'node:crypto';
import wally from 'wallycore';
import { announcePort, serveControl } from './lib/control.mjs';
import { aesDecrypt, aesEncrypt, hmac, sha256 } from './lib/pin_crypto.mjs';
import { encode, decodeFront, toJson } from './lib/cbor.mjs';
import { NETWORKS, TX_FLAGS, hash160, p2wpkhScript, p2pkhScriptCode } from './lib/liquid.mjs';

const args = process.argv.slice(2);
const arg = (name, fallback) => { const i = args.indexOf(name); return i >= 0 ? args[i + 1] : fallback; };
const pinServer = arg('--pin-server', 'http://127.0.0.1:1');
const pinServerKey = Buffer.from(arg('--pin-server-key', '02'.padEnd(66, '0')), 'hex');
const mnemonic = arg('--mnemonic', null);

const seed = mnemonic ? Buffer.from(wally.bip39_mnemonic_to_seed512(mnemonic, '')) : randomBytes(64);
const masterBlindingKey64 = Buffer.from(wally.asset_blinding_key_from_seed(seed));
const otherSeed = randomBytes(64);
const NET_OF = { liquid: NETWORKS.liquid, 'testnet-liquid': NETWORKS.testnet, 'localtest-liquid': NETWORKS.regtest };
const P2SH = { liquid: 39, 'testnet-liquid': 19, 'localtest-liquid': 75 };

const HARDENED = 0x80000000;
let state = arg('--state', 'LOCKED');
let pin = '123456';
let pinKey = null;          // the key the PIN server gave at set_pin
const identity = randomBytes(32);   // the device's PIN identity key
let pinSession = null;
let latencyMs = 0;
let faults = [];
const requests = [];

// ---- keys
function rootKey(network, useSeed = seed) {
  const version = network === 'liquid' ? wally.BIP32_VER_MAIN_PRIVATE : wally.BIP32_VER_TEST_PRIVATE;
  return wally.bip32_key_from_seed(useSeed.subarray(0, 64), version, 0);
}
function keyAt(network, path, useSeed = seed) {
  const root = rootKey(network, useSeed);
  return path.length ? wally.bip32_key_from_parent_path(root, Uint32Array.from(path), wally.BIP32_FLAG_KEY_PRIVATE) : root;
}
const privAt = (network, path, useSeed) => Buffer.from(wally.bip32_key_get_priv_key(keyAt(network, path, useSeed)));
const pubAt = (network, path) => Buffer.from(wally.bip32_key_get_pub_key(keyAt(network, path)));
const xpubAt = (network, path) => wally.bip32_key_to_base58(keyAt(network, path), wally.BIP32_FLAG_KEY_PUBLIC);

function addressFor(network, variant, path) {
  const net = NET_OF[network];
  if (!net) throw new Error(`unknown network ${network}`);
  const program = p2wpkhScript(pubAt(network, path));
  const script = variant === 'wpkh(k)' ? program
    : Buffer.concat([Buffer.from([0xa9, 0x14]), hash160(program), Buffer.from([0x87])]);
  const blindingPub = Buffer.from(wally.ec_public_key_from_private_key(
    Buffer.from(wally.asset_blinding_key_to_ec_private_key(masterBlindingKey64, script))));
  if (variant === 'wpkh(k)') {
    const plain = wally.addr_segwit_from_bytes(program, net.hrp, 0);
    return wally.confidential_addr_from_addr_segwit(plain, net.hrp, net.blechHrp, blindingPub);
  }
  const plain = wally.base58_from_bytes(Buffer.concat([Buffer.from([P2SH[network]]), hash160(program)]), wally.BASE58_FLAG_CHECKSUM);
  return wally.confidential_addr_from_addr(plain, net.blindedPrefix, blindingPub);
}

// A Green subaccount's 2-of-2 address: the service's key under the wallet's gait path (made
// from the device's own key at 18241'), then the device's key at 3'/subaccount'/branch/pointer.
let greenService = null;
const GAIT_KEY = Buffer.from('GreenAddress.it HD wallet path');
function multisigAddressFor(network, { subaccount, branch, pointer }) {
  const net = NET_OF[network];
  if (!net) throw new Error(`unknown network ${network}`);
  if (!greenService) throw new Error('no Green service key for this network');
  for (const n of [subaccount, branch, pointer]) {
    if (!Number.isInteger(n) || n < 0 || n >= HARDENED) throw new Error('invalid multisig address parameters');
  }
  const reg = keyAt(network, [18241 + HARDENED]);
  const gait = createHmac('sha512', GAIT_KEY)
    .update(Buffer.concat([Buffer.from(wally.bip32_key_get_chain_code(reg)), Buffer.from(wally.bip32_key_get_pub_key(reg))]))
    .digest();
  const servicePath = [subaccount === 0 ? 1 : 3];
  for (let k = 0; k < gait.length; k += 2) servicePath.push(gait.readUInt16BE(k));
  if (subaccount !== 0) servicePath.push(subaccount);
  servicePath.push(pointer);
  const service = wally.bip32_key_from_parent_path(greenService, Uint32Array.from(servicePath), wally.BIP32_FLAG_KEY_PUBLIC);
  const user = pubAt(network, [3 + HARDENED, subaccount + HARDENED, branch, pointer]);
  const witnessScript = Buffer.concat([Buffer.from([0x52, 0x21]), Buffer.from(wally.bip32_key_get_pub_key(service)),
    Buffer.from([0x21]), user, Buffer.from([0x52, 0xae])]);
  const program = Buffer.concat([Buffer.from([0x00, 0x20]), Buffer.from(wally.sha256(witnessScript))]);
  const script = Buffer.concat([Buffer.from([0xa9, 0x14]), hash160(program), Buffer.from([0x87])]);
  const blindingPub = Buffer.from(wally.ec_public_key_from_private_key(
    Buffer.from(wally.asset_blinding_key_to_ec_private_key(masterBlindingKey64, script))));
  const plain = wally.base58_from_bytes(Buffer.concat([Buffer.from([P2SH[network]]), hash160(program)]), wally.BASE58_FLAG_CHECKSUM);
  return wally.confidential_addr_from_addr(plain, net.blindedPrefix, blindingPub);
}

// An asset's id from its contract and issuance output, as the device checks what the host
// tells it: the contract's hash is taken over its JSON text in the order given.
function contractText(v) {
  if (typeof v === 'bigint') return v.toString();
  if (Array.isArray(v)) return `[${v.map(contractText).join(',')}]`;
  if (v && typeof v === 'object') return `{${Object.entries(v).map(([k, e]) => `${JSON.stringify(k)}:${contractText(e)}`).join(',')}}`;
  return JSON.stringify(v);
}
function issuedAssetId(contract, txid, vout) {
  const hash = sha256(Buffer.from(contractText(contract)));
  const entropy = wally.tx_elements_issuance_generate_entropy(Buffer.from(txid, 'hex').reverse(), vout, hash);
  return Buffer.from(wally.tx_elements_issuance_calculate_asset(entropy)).reverse().toString('hex');
}
let named = [];
let shown = [];

// What the device shows of each output while the user approves. The host's word on a
// blinded output counts only when it opens the output's own commitments.
function showOutputs(txn, commitments, change) {
  const tx = wally.tx_from_bytes(txn, TX_FLAGS);
  try {
    const out = [];
    for (let i = 0; i < wally.tx_get_num_outputs(tx); i += 1) {
      const assetField = Buffer.from(wally.tx_get_output_asset(tx, i));
      const valueField = Buffer.from(wally.tx_get_output_value(tx, i));
      const row = { index: i, script: Buffer.from(wally.tx_get_output_script(tx, i)).toString('hex'),
        asset: null, value: null, verified: false, change: Boolean(change?.[i]) };
      const c = commitments?.[i];
      if (assetField[0] === 1 && valueField[0] === 1) {
        row.asset = Buffer.from(assetField.subarray(1)).reverse().toString('hex');
        row.value = Number(wally.tx_confidential_value_to_satoshi(valueField));
        row.verified = true;
      } else if (c) {
        const generator = Buffer.from(c.asset_generator);
        const commitment = Buffer.from(c.value_commitment);
        if (!generator.equals(assetField) || !commitment.equals(valueField)) {
          throw new Error(`output ${i}: trusted commitments are not the transaction's`);
        }
        const asset = Buffer.from(c.asset_id).reverse();
        const value = BigInt(c.value);
        if (c.abf && c.vbf) {
          const own = Buffer.from(wally.asset_generator_from_bytes(asset, Buffer.from(c.abf)));
          if (!own.equals(generator)) throw new Error(`output ${i}: asset blinder does not open the asset`);
          const ownValue = Buffer.from(wally.asset_value_commitment(value, Buffer.from(c.vbf), generator));
          if (!ownValue.equals(commitment)) throw new Error(`output ${i}: value blinder does not open the value`);
        } else {
          if (!c.value_blind_proof || !c.asset_blind_proof) throw new Error(`output ${i}: no blinding proofs`);
          try {
            wally.explicit_rangeproof_verify(Buffer.from(c.value_blind_proof), value, commitment, generator);
            wally.explicit_surjectionproof_verify(Buffer.from(c.asset_blind_proof), asset, generator);
          } catch {
            throw new Error(`output ${i}: blinding proofs do not verify`);
          }
        }
        row.asset = Buffer.from(asset).reverse().toString('hex');
        row.value = Number(value);
        row.verified = true;
      }
      out.push(row);
    }
    return out;
  } finally {
    wally.tx_free(tx);
  }
}

// ---- PIN server client side (the device's half of the PIN protocol)
function newPrivateKey() {
  for (;;) { const k = randomBytes(32); try { wally.ec_private_key_verify(k); return k; } catch { /* again */ } }
}
const httpRequest = (path, data, onReply) => ({
  http_request: {
    params: { urls: [`${pinServer}/${path}`, `http://pinserver.onion.invalid/${path}`], method: 'POST', accept: 'json', data },
    'on-reply': onReply,
  },
});

function handshakeInit(params) {
  const ske = Buffer.from(params.ske, 'hex');
  const sig = Buffer.from(params.sig, 'hex');
  wally.ec_sig_verify(pinServerKey, sha256(ske), wally.EC_FLAG_ECDSA, sig);
  const ckePriv = newPrivateKey();
  const cke = Buffer.from(wally.ec_public_key_from_private_key(ckePriv));
  const shared = Buffer.from(wally.ecdh(ske, ckePriv));
  const k = [0, 1, 2, 3].map((i) => hmac(shared, Buffer.from([i])));
  const pinSecret = sha256(Buffer.from(pin));
  const entropy = randomBytes(32);
  const sigId = Buffer.from(wally.ec_sig_from_bytes(identity, sha256(Buffer.concat([cke, pinSecret, entropy])),
    wally.EC_FLAG_ECDSA | wally.EC_FLAG_RECOVERABLE));
  const encrypted = aesEncrypt(k[0], Buffer.concat([pinSecret, entropy, sigId]));
  const mac = hmac(k[1], Buffer.concat([cke, encrypted]));
  const op = pinKey ? 'get_pin' : 'set_pin';
  pinSession = { k, op };
  return httpRequest(op, {
    cke: cke.toString('hex'), encrypted_data: encrypted.toString('hex'),
    hmac_encrypted_data: mac.toString('hex'), ske: ske.toString('hex'),
  }, 'pin');
}

function pinReply(params) {
  if (!pinSession) throw new Error('no pin session');
  const { k, op } = pinSession;
  pinSession = null;
  const encryptedKey = Buffer.from(params.encrypted_key, 'hex');
  if (!timingSafeEqual(hmac(k[3], encryptedKey), Buffer.from(params.hmac, 'hex'))) return false;
  const key = aesDecrypt(k[2], encryptedKey);
  if (op === 'set_pin') {
    pinKey = key;
  } else if (!key.equals(pinKey)) {
    return false;
  }
  state = 'READY';
  return true;
}

// ---- signing
const pending = { tx: null, inputs: [], sigIndex: 0, message: null };

function takeFault(method) {
  const i = faults.findIndex((f) => (!f.method || f.method === method) && f.count > 0);
  if (i < 0) return null;
  const f = faults[i];
  f.count -= 1;
  if (f.count <= 0) faults.splice(i, 1);
  return f;
}

function hostCommitOk(entropy, commitment) {
  return Buffer.from(wally.ae_host_commit_from_bytes(entropy, wally.EC_FLAG_ECDSA)).equals(commitment);
}

function signMessage(params, fault) {
  const network = 'liquid';
  const seedUsed = fault?.mode === 'wrong_key' ? otherSeed : seed;
  const priv = privAt(network, params.path, seedUsed);
  const digest = Buffer.from(wally.format_bitcoin_message(Buffer.from(params.message), wally.BITCOIN_MESSAGE_FLAG_HASH));
  const commitment = Buffer.from(params.ae_host_commitment);
  pending.message = { priv, digest, commitment, fault };
  return Buffer.from(wally.ae_signer_commit_from_bytes(priv, digest, commitment, wally.EC_FLAG_ECDSA));
}

function aeSign(priv, digest, commitment, entropy, fault) {
  if (!hostCommitOk(entropy, commitment)) throw new Error('host entropy does not match its commitment');
  const used = fault?.mode === 'bad_ae' ? randomBytes(32) : entropy;
  return Buffer.from(wally.ae_sig_from_bytes(priv, digest, used, wally.EC_FLAG_ECDSA));
}

function txInput(params, fault) {
  const index = pending.inputs.length;
  if (!pending.tx) throw new Error('no transaction');
  if (!params || Object.keys(params).length === 0) { pending.inputs.push(null); return Buffer.alloc(0); }
  const network = pending.tx.network;
  const seedUsed = fault?.mode === 'wrong_key' ? otherSeed : seed;
  const priv = privAt(network, params.path, seedUsed);
  const pub = pubAt(network, params.path);
  const script = Buffer.from(params.script);
  let scriptCode = script;
  if (script.length === 22 && script[0] === 0 && script[1] === 20) {
    if (!p2wpkhScript(pub).equals(script)) throw new Error(`input ${index}: path does not match the script`);
    scriptCode = p2pkhScriptCode(pub);
  }
  const sighash = params.sighash ?? 1;
  const tx = wally.tx_from_bytes(pending.tx.txn, TX_FLAGS);
  let digest;
  try {
    digest = Buffer.from(wally.tx_get_elements_signature_hash(tx, index, scriptCode, Buffer.from(params.value_commitment),
      sighash, wally.WALLY_TX_FLAG_USE_WITNESS));
  } finally { wally.tx_free(tx); }
  const commitment = Buffer.from(params.ae_host_commitment);
  pending.inputs.push({ priv, digest, commitment, sighash, fault });
  return Buffer.from(wally.ae_signer_commit_from_bytes(priv, digest, commitment, wally.EC_FLAG_ECDSA));
}

function getSignature(params, fault) {
  const entropy = params.ae_host_entropy;
  if (pending.message) {
    const m = pending.message;
    pending.message = null;
    const compact = aeSign(m.priv, m.digest, m.commitment, Buffer.from(entropy), fault ?? m.fault);
    if ((fault ?? m.fault)?.mode === 'empty_sig') return '';
    const sig = (fault ?? m.fault)?.mode === 'sig65' ? Buffer.concat([Buffer.from([31]), compact]) : compact;
    return sig.toString('base64');
  }
  const input = pending.inputs[pending.sigIndex++];
  if (pending.sigIndex >= pending.inputs.length) pending.tx = null;
  if (!input) {
    if (entropy) throw new Error('entropy for an input that is not signed');
    return Buffer.alloc(0);
  }
  if (!entropy) throw new Error('no host entropy for a signed input');
  const compact = aeSign(input.priv, input.digest, input.commitment, Buffer.from(entropy), fault ?? input.fault);
  return Buffer.concat([Buffer.from(wally.ec_sig_to_der(compact)), Buffer.from([input.sighash])]);
}

// ---- requests
function handle(method, params, fault) {
  const needReady = ['get_xpub', 'get_receive_address', 'get_master_blinding_key', 'sign_message', 'sign_liquid_tx'];
  if (needReady.includes(method) && state !== 'READY') throw new Error('device is locked');
  switch (method) {
    case 'get_version_info':
      return { JADE_VERSION: '1.0.29', JADE_STATE: state, JADE_NETWORKS: 'ALL', JADE_HAS_PIN: pinKey !== null,
        EFUSEMAC: 'A1B2C3D4E5F6', JADE_CONFIG: 'BLE', IDF_VERSION: 'v5.1' };
    case 'auth_user':
      if (state === 'READY') return true;
      if (state !== 'LOCKED') throw new Error(`cannot unlock in state ${state}`);
      return httpRequest('start_handshake', {}, 'handshake_init');
    case 'handshake_init': return handshakeInit(params);
    case 'pin': return fault?.mode === 'refuse' ? false : pinReply(params);
    case 'get_xpub': return xpubAt(params.network, params.path);
    case 'get_receive_address': {
      if (!params.variant) {
        const at = fault?.mode === 'other_address' ? { ...params, pointer: params.pointer + 1 } : params;
        return multisigAddressFor(params.network, at);
      }
      const path = fault?.mode === 'other_address' ? [...params.path.slice(0, -1), params.path.at(-1) + 1] : params.path;
      return addressFor(params.network, params.variant, path);
    }
    case 'get_master_blinding_key':
      return fault?.mode === 'short_key' ? masterBlindingKey64.subarray(32, 63) : masterBlindingKey64.subarray(32, 64);
    case 'sign_message': return signMessage(params, fault);
    case 'get_signature': return getSignature(params, fault);
    case 'sign_liquid_tx':
      if (fault?.mode === 'refuse') return false;
      shown = showOutputs(Buffer.from(params.txn), params.trusted_commitments, params.change);
      pending.tx = { network: params.network, txn: Buffer.from(params.txn), numInputs: params.num_inputs };
      // Names the host gives are shown only when the asset's id follows from them.
      named = [];
      for (const info of params.asset_info ?? []) {
        const prevout = info.issuance_prevout ?? {};
        let id = null;
        try { id = issuedAssetId(info.contract, prevout.txid, Number(prevout.vout)); } catch { id = null; }
        if (id !== null && id === info.asset_id) {
          named.push({ asset_id: id, name: info.contract?.name ?? null, ticker: info.contract?.ticker ?? null });
        }
      }
      pending.inputs = []; pending.sigIndex = 0;
      return true;
    case 'tx_input': return txInput(params, fault);
    default: throw new Error(`unknown method ${method}`);
  }
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function serveMessage(msg, send, close) {
  const { id, method, params } = msg;
  requests.push({ method, params: toJson(params) });
  const fault = takeFault(method);
  let reply;
  try {
    const result = handle(method, params, fault);
    reply = { id, result };
  } catch (e) {
    reply = { id, error: { code: -32000, message: String(e?.message ?? e) } };
  }
  if (latencyMs) await sleep(latencyMs);
  switch (fault?.mode) {
    case 'drop': return;
    case 'close': return close();
    case 'delay': await sleep(fault.delay_ms ?? 1000); break;
    case 'error': reply = { id, error: { code: -32000, message: 'user declined' } }; break;
    case 'empty': reply = { id }; break;
    case 'null_result': reply = { id, result: null }; break;
    case 'int_id': reply = { ...reply, id: Number(id) }; break;
    case 'stray':
      send(encode({ id: String(BigInt(id) - 1n), result: true }));
      send(encode({ log: 'unsolicited' }));
      break;
    case 'garbage': send(Buffer.from([0xff, 0x1c, 0xfe, 0xfc, 0x1f])); break;
    default: break;
  }
  const bytes = encode(reply);
  if (fault?.mode === 'split') {
    const a = Math.floor(bytes.length / 3); const b = Math.floor((2 * bytes.length) / 3);
    send(bytes.subarray(0, a)); await sleep(30);
    send(bytes.subarray(a, b)); await sleep(30);
    send(bytes.subarray(b));
  } else if (fault?.mode === 'stray' || fault?.mode === 'garbage') {
    send(bytes);
  } else {
    send(bytes);
  }
}

// One link: a byte stream in, replies out; requests are served in order.
function serveStream(onData, send, close) {
  let buf = Buffer.alloc(0);
  let chain = Promise.resolve();
  onData((chunk) => {
    buf = Buffer.concat([buf, chunk]);
    for (;;) {
      let decoded;
      try { decoded = decodeFront(buf); } catch { buf = buf.subarray(1); continue; }
      if (!decoded) break;
      buf = buf.subarray(decoded.consumed);
      const msg = decoded.value;
      if (msg && typeof msg === 'object' && typeof msg.method === 'string') {
        chain = chain.then(() => serveMessage(msg, send, close)).catch((e) => process.stderr.write(`jade double: ${e.stack}\n`));
      }
    }
  });
}

const server = net.createServer((socket) => {
  socket.on('error', () => {});
  serveStream((f) => socket.on('data', f), (b) => { if (!socket.destroyed) socket.write(b); }, () => socket.destroy());
});

// The pty: a small Python helper owns the pseudo-terminal and relays its master side
// over its standard streams; its first output line is the terminal's path.
const PTY_HELPER = `
import os, pty, sys, tty, select
m, s = pty.openpty()
tty.setraw(s)
sys.stdout.write(os.ttyname(s) + "\\n"); sys.stdout.flush()
out = sys.stdout.buffer
while True:
    r, _, _ = select.select([m, 0], [], [])
    if m in r:
        try:
            data = os.read(m, 4096)
        except OSError:
            data = b""
        if data:
            out.write(data); out.flush()
    if 0 in r:
        data = os.read(0, 4096)
        if not data:
            break
        os.write(m, data)
`;

function startPty() {
  return new Promise((resolve) => {
    const child = spawn('python3', ['-c', PTY_HELPER], { stdio: ['pipe', 'pipe', 'inherit'] });
    process.on('exit', () => child.kill());
    let header = Buffer.alloc(0);
    let path = null;
    const listeners = [];
    child.stdout.on('data', (chunk) => {
      if (path === null) {
        header = Buffer.concat([header, chunk]);
        const nl = header.indexOf(0x0a);
        if (nl < 0) return;
        path = header.subarray(0, nl).toString();
        resolve(path);
        const rest = header.subarray(nl + 1);
        if (rest.length) listeners.forEach((f) => f(rest));
        return;
      }
      listeners.forEach((f) => f(chunk));
    });
    serveStream((f) => listeners.push(f), (b) => child.stdin.write(b), () => {});
  });
}

server.listen(0, '127.0.0.1', async () => {
  const ptyPath = await startPty();
  announcePort(server.address().port, ptyPath);
  serveControl({
    fault: (c) => { faults.push({ mode: c.mode, method: c.method, count: c.count ?? 1, delay_ms: c.delay_ms }); return true; },
    latency: (c) => { latencyMs = c.ms; return true; },
    state: (c) => { state = c.state; return true; },
    lock: () => { state = 'LOCKED'; return true; },
    pty: () => ptyPath,
    pin: (c) => { pin = c.pin; return true; },
    requests: (c) => { const out = requests.slice(); if (c.clear) requests.length = 0; return out; },
    xpub: (c) => xpubAt(c.network ?? 'liquid', c.path ?? []),
    master_blinding_key: () => masterBlindingKey64.subarray(32, 64).toString('hex'),
    address: (c) => addressFor(c.network ?? 'liquid', c.variant ?? 'wpkh(k)', c.path),
    green_service: (c) => {
      greenService = wally.bip32_key_init(wally.BIP32_VER_MAIN_PUBLIC, 0, 0, Buffer.from(c.chain_code, 'hex'),
        Buffer.from(c.pubkey, 'hex'), null, null, null);
      return true;
    },
    multisig_address: (c) => multisigAddressFor(c.network ?? 'liquid', c),
    issue: (c) => issuedAssetId(c.contract, c.txid, c.vout),
    named: () => named,
    shown: () => shown,
  });
});
