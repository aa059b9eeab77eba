// A client of the wallet's local endpoint for the tests: it speaks the endpoint's wire
// protocol with Node's own RSA-OAEP and the `ws` WebSocket client, driven line by line.
//
//   node endpoint_client.mjs
// Commands (stdin, one JSON per line; one JSON reply line each on stdout):
//   {"cmd":"open","url":"ws://..","origin"?:".."}  -> {ok} | {error, status?}
//   {"cmd":"http","url":"http://.."}               -> {status, body}
//   {"cmd":"tcp","url":"ws://..","text":".."}      send `text` as is on a plain TCP
//        connection, read until the server closes it -> {status, body} | {error}
//   {"cmd":"raw","text":".."} | {"cmd":"binary"}   send a text or binary frame
//   {"cmd":"key","bits":n,"format":"spki"|"pkcs1"} make the client's key pair
//   {"cmd":"init","id":".."}                       send the key exchange
//   {"cmd":"request","id":"..","request":{..},"length"?:n}
//        encrypt {"request":..} (padded with blanks to `length` characters) to the
//        server's key and send it -> {chunks: [plaintext bytes per block], blocks}
//   {"cmd":"envelope","envelope":{..}}             send an envelope as given
//   {"cmd":"next","timeout":ms}                    -> {frame, reply?, blockSize?} | {timeout} | {closed, code}
//   {"cmd":"close"}
import WebSocket from 'ws';
import http from 'node:http';
import net from 'node:net';
import crypto from 'node:crypto';
import readline from 'node:readline';

let socket = null;
let frames = [];
let waiter = null;
let closed = null;
let keys = null;
let serverKey = null;

const out = (obj) => process.stdout.write(JSON.stringify(obj) + '\n');
const oaep = { padding: crypto.constants.RSA_PKCS1_OAEP_PADDING, oaepHash: 'sha256' };

function deliver(item) {
  if (waiter) {
    const w = waiter;
    waiter = null;
    clearTimeout(w.timer);
    w.resolve(item);
  } else {
    frames.push(item);
  }
}

function decrypt(text) {
  if (!keys) return null;
  const bytes = Buffer.from(text, 'base64');
  const size = keys.bits / 8;
  if (bytes.length === 0 || bytes.length % size !== 0) return null;
  const parts = [];
  try {
    for (let at = 0; at < bytes.length; at += size) {
      parts.push(crypto.privateDecrypt({ key: keys.privateKey, ...oaep }, bytes.subarray(at, at + size)));
    }
  } catch {
    return null;
  }
  return { reply: JSON.parse(Buffer.concat(parts).toString('latin1')), blockSize: size };
}

function encrypt(plaintext) {
  const size = serverKey.asymmetricKeyDetails.modulusLength / 8;
  const chunk = size - 66;
  const chunks = [];
  const blocks = [];
  for (let at = 0; at < plaintext.length; at += chunk) {
    const part = plaintext.subarray(at, at + chunk);
    chunks.push(part.length);
    blocks.push(crypto.publicEncrypt({ key: serverKey, ...oaep }, part));
  }
  return { chunks, data: Buffer.concat(blocks).toString('base64') };
}

async function handle(cmd) {
  switch (cmd.cmd) {
    case 'open':
      return new Promise((resolve) => {
        frames = [];
        closed = null;
        const options = cmd.origin ? { origin: cmd.origin } : {};
        // A socket closed by an earlier "close" may still report its close: only the
        // current one feeds the frames.
        const ws = new WebSocket(cmd.url, options);
        socket = ws;
        const current = () => ws === socket;
        ws.on('open', () => resolve({ ok: true }));
        ws.on('unexpected-response', (req, res) => {
          let body = '';
          res.on('data', (d) => (body += d));
          res.on('end', () => resolve({ error: 'refused', status: res.statusCode, body }));
        });
        ws.on('error', (e) => resolve({ error: String(e.message) }));
        ws.on('message', (data, isBinary) => {
          if (!current()) return;
          const text = data.toString('latin1');
          const item = { frame: isBinary ? '<binary>' : text };
          if (!isBinary && text !== 'ping') Object.assign(item, decrypt(text) ?? {});
          deliver(item);
        });
        ws.on('close', (code) => {
          if (!current()) return;
          closed = code;
          deliver({ closed: true, code });
        });
      });
    case 'http':
      return new Promise((resolve) => {
        http.get(cmd.url, (res) => {
          let body = '';
          res.on('data', (d) => (body += d));
          res.on('end', () => resolve({ status: res.statusCode, body }));
        }).on('error', (e) => resolve({ error: String(e.message) }));
      });
    case 'tcp':
      return new Promise((resolve) => {
        const { hostname, port } = new URL(cmd.url);
        let answer = '';
        const done = (result) => {
          clearTimeout(timer);
          resolve(result);
        };
        const timer = setTimeout(() => {
          tcp.destroy();
          done({ error: 'no close from the server' });
        }, 5000);
        const tcp = net.connect({ host: hostname, port: Number(port) }, () => tcp.write(cmd.text));
        tcp.on('data', (d) => (answer += d.toString('latin1')));
        tcp.on('error', (e) => done({ error: String(e.message) }));
        tcp.on('close', () => {
          const split = answer.indexOf('\r\n\r\n');
          const status = /^HTTP\/1\.1 (\d{3}) /.exec(answer);
          done(status && split >= 0 ? { status: Number(status[1]), body: answer.slice(split + 4) }
                                    : { error: 'not an HTTP answer', answer });
        });
      });
    case 'raw':
      socket.send(cmd.text);
      return { ok: true };
    case 'binary':
      socket.send(Buffer.from([1, 2, 3]), { binary: true });
      return { ok: true };
    case 'key': {
      const pair = crypto.generateKeyPairSync('rsa', {
        modulusLength: cmd.bits,
        publicKeyEncoding: { type: cmd.format, format: 'der' },
        privateKeyEncoding: { type: 'pkcs8', format: 'pem' },
      });
      keys = { bits: cmd.bits, publicDer: pair.publicKey, privateKey: pair.privateKey };
      return { ok: true };
    }
    case 'init':
      socket.send(JSON.stringify({ id: cmd.id, type: 'init', pk: keys.publicDer.toString('base64'), clientId: 'tests' }));
      return { ok: true };
    case 'serverKey':
      serverKey = crypto.createPublicKey({ key: Buffer.from(cmd.pk, 'base64'), format: 'der', type: 'spki' });
      return { bits: serverKey.asymmetricKeyDetails.modulusLength };
    case 'request': {
      let text = JSON.stringify({ request: cmd.request });
      if (cmd.length) text = text + ' '.repeat(cmd.length - text.length);
      const { chunks, data } = encrypt(Buffer.from(text, 'latin1'));
      socket.send(JSON.stringify({ id: cmd.id, type: 'data', data }));
      return { chunks, length: text.length };
    }
    case 'envelope':
      socket.send(JSON.stringify(cmd.envelope));
      return { ok: true };
    case 'next':
      if (frames.length > 0) return frames.shift();
      if (closed !== null) return { closed: true, code: closed };
      return new Promise((resolve) => {
        waiter = { resolve, timer: setTimeout(() => { waiter = null; resolve({ timeout: true }); }, cmd.timeout ?? 2000) };
      });
    case 'close':
      socket?.close();
      return { ok: true };
    default:
      return { error: `unknown command ${cmd.cmd}` };
  }
}

// One command at a time, in order.
let chain = Promise.resolve();
readline.createInterface({ input: process.stdin }).on('line', (line) => {
  chain = chain.then(async () => out(await handle(JSON.parse(line))));
}).on('close', () => chain.then(() => process.exit(0)));
