// PIN server double: the Jade PIN-server protocol over plain HTTP on 127.0.0.1, with
// its own signing key. start_handshake answers a fresh ephemeral key signed by the
// server key; set_pin/get_pin check the request body byte for byte (member order,
// lengths, lower-case hex), its HMAC, the payload signature, and answer the entry's
// key encrypted and authenticated for the session. A wrong PIN gets a random key
// (the client sees it fail the record's hmac); three wrong PINs in a row delete the
// entry. ECDH, signatures and key recovery are wallycore's; AES-CBC and HMAC Node's.
//
//   node pin_server.mjs      first line: "<port> <server public key hex>"
// Control commands (stdin, one JSON per line; replies on stdout):
//   {"cmd":"fault","mode":"none|handshake_500|handshake_not_json|handshake_other_key|
//          handshake_uncompressed|call_404|reply_huge|reply_short_hmac|reply_bad_hmac|
//          reply_short_key|reply_bad_padding|hang","count"?:n}   (count: how many exchanges; default all)
//   {"cmd":"pubkey"} -> server public key hex
//   {"cmd":"stats"} -> {"handshakes","calls","entries","attempts":{id:n},"rejected":[reasons]}
import http from 'node:http';
import { randomBytes, timingSafeEqual } from 'node:crypto';
import wally from 'wallycore';
import { announcePort, serveControl } from './lib/control.mjs';
import { aesDecrypt, aesEncrypt, hmac, sha256 } from './lib/pin_crypto.mjs';

const MAX_ATTEMPTS = 3;
const hex = (b) => Buffer.from(b).toString('hex');

function newPrivateKey() {
  for (;;) {
    const k = randomBytes(32);
    try { wally.ec_private_key_verify(k); return k; } catch { /* out of range: draw again */ }
  }
}

const serverKey = newPrivateKey();
const serverPub = Buffer.from(wally.ec_public_key_from_private_key(serverKey));
const otherKey = newPrivateKey();

const sessions = new Map();   // compressed ske hex -> ephemeral private key (one use)
const entries = new Map();    // pin identifier public key hex -> { pinSecret, key, attempts }
const stats = { handshakes: 0, calls: 0, rejected: [] };
let fault = { mode: 'none', count: Infinity };

function takeFault(modes) {
  if (!modes.includes(fault.mode) || fault.count <= 0) return null;
  fault.count -= 1;
  return fault.mode;
}

function handshake(res) {
  stats.handshakes += 1;
  const mode = takeFault(['handshake_500', 'handshake_not_json', 'handshake_other_key', 'handshake_uncompressed', 'hang']);
  if (mode === 'hang') return;  // never answers: the client's time-out must end the call
  if (mode === 'handshake_500') return reply(res, 500, 'internal error');
  if (mode === 'handshake_not_json') return reply(res, 200, 'this is not json');
  const eph = newPrivateKey();
  const compressed = Buffer.from(wally.ec_public_key_from_private_key(eph));
  sessions.set(hex(compressed), eph);
  const ske = mode === 'handshake_uncompressed' ? Buffer.from(wally.ec_public_key_decompress(compressed)) : compressed;
  const signer = mode === 'handshake_other_key' ? otherKey : serverKey;
  const sig = Buffer.from(wally.ec_sig_from_bytes(signer, sha256(ske), wally.EC_FLAG_ECDSA));
  reply(res, 200, JSON.stringify({ ske: hex(ske), sig: hex(sig) }));
}

function reject(res, reason) {
  stats.rejected.push(reason);
  reply(res, 400, reason);
}

function call(res, op, body) {
  stats.calls += 1;
  const mode = takeFault(['call_404', 'reply_huge', 'reply_short_hmac', 'reply_bad_hmac', 'reply_short_key', 'reply_bad_padding', 'hang']);
  if (mode === 'hang') return;
  if (mode === 'call_404') return reply(res, 404, 'not found');
  if (mode === 'reply_huge') return reply(res, 200, JSON.stringify({ encrypted_key: '00'.repeat(100000), hmac: '00' }));
  let req;
  try { req = JSON.parse(body); } catch { return reject(res, 'body is not JSON'); }
  const keys = Object.keys(req);
  if (keys.join(',') !== 'cke,encrypted_data,hmac_encrypted_data,ske') return reject(res, `members ${keys.join(',')}`);
  const lengths = { cke: 66, encrypted_data: 320, hmac_encrypted_data: 64, ske: 66 };
  for (const [k, n] of Object.entries(lengths)) {
    if (typeof req[k] !== 'string' || req[k].length !== n || !/^[0-9a-f]*$/.test(req[k])) return reject(res, `member ${k}`);
  }
  if (body !== JSON.stringify(req)) return reject(res, 'body is not compact JSON');
  const eph = sessions.get(req.ske);
  if (!eph) return reject(res, 'unknown session');
  sessions.delete(req.ske);
  const cke = Buffer.from(req.cke, 'hex');
  const encrypted = Buffer.from(req.encrypted_data, 'hex');
  let shared;
  try { shared = Buffer.from(wally.ecdh(cke, eph)); } catch { return reject(res, 'bad cke'); }
  const k = [0, 1, 2, 3].map((i) => hmac(shared, Buffer.from([i])));
  if (!timingSafeEqual(hmac(k[1], Buffer.concat([cke, encrypted])), Buffer.from(req.hmac_encrypted_data, 'hex'))) {
    return reject(res, 'request hmac');
  }
  let payload;
  try { payload = aesDecrypt(k[0], encrypted); } catch { return reject(res, 'request decryption'); }
  if (payload.length !== 129) return reject(res, `payload length ${payload.length}`);
  const pinSecret = payload.subarray(0, 32);
  const entropy = payload.subarray(32, 64);
  const sig = payload.subarray(64);
  if (sig[0] < 31 || sig[0] > 34) return reject(res, 'recovery byte');
  let idPub;
  try {
    idPub = hex(wally.ec_sig_to_public_key(sha256(Buffer.concat([cke, pinSecret, entropy])), sig));
  } catch { return reject(res, 'signature'); }

  let key;
  if (op === 'set_pin') {
    key = randomBytes(32);
    entries.set(idPub, { pinSecret: Buffer.from(pinSecret), key, attempts: 0 });
  } else {
    const entry = entries.get(idPub);
    if (entry && timingSafeEqual(entry.pinSecret, pinSecret)) {
      entry.attempts = 0;
      key = entry.key;
    } else {
      if (entry) {
        entry.attempts += 1;
        if (entry.attempts >= MAX_ATTEMPTS) entries.delete(idPub);
      }
      key = randomBytes(32);
    }
  }
  let encryptedKey = aesEncrypt(k[2], mode === 'reply_short_key' ? Buffer.alloc(0) : key);
  if (mode === 'reply_short_key') encryptedKey = encryptedKey.subarray(0, 15);
  if (mode === 'reply_bad_padding') encryptedKey = encryptedKey.subarray(0, encryptedKey.length - 3);
  let mac = hmac(k[3], encryptedKey);
  if (mode === 'reply_bad_hmac') mac = Buffer.from(mac.map((b) => b ^ 1));
  const macHex = mode === 'reply_short_hmac' ? hex(mac).slice(0, 62) : hex(mac);
  reply(res, 200, JSON.stringify({ encrypted_key: hex(encryptedKey), hmac: macHex }));
}

function reply(res, status, text) {
  res.writeHead(status, { 'Content-Type': 'application/json' });
  res.end(text);
}

const server = http.createServer((req, res) => {
  const chunks = [];
  req.on('data', (c) => chunks.push(c));
  req.on('end', () => {
    const body = Buffer.concat(chunks).toString('utf8');
    if (req.method !== 'POST') return reply(res, 405, 'method');
    if (req.url === '/start_handshake') {
      // The PIN client posts nothing; a Jade's relayed handshake carries an empty JSON object.
      if (body.length !== 0 && body !== '{}') return reject(res, 'handshake with a body');
      return handshake(res);
    }
    if (req.url === '/set_pin' || req.url === '/get_pin') {
      if (!/^application\/json/.test(req.headers['content-type'] ?? '')) return reject(res, 'content type');
      return call(res, req.url.slice(1), body);
    }
    reply(res, 404, 'not found');
  });
});

server.listen(0, '127.0.0.1', () => {
  announcePort(server.address().port, hex(serverPub));
  serveControl({
    pubkey: () => hex(serverPub),
    fault: ({ mode, count }) => { fault = { mode, count: count ?? Infinity }; return true; },
    stats: () => ({
      handshakes: stats.handshakes,
      calls: stats.calls,
      entries: entries.size,
      attempts: Object.fromEntries([...entries].map(([id, e]) => [id, e.attempts])),
      rejected: stats.rejected,
    }),
  });
});
