// Asset registry double: serves "/index.json" (asset list) and "/icons.json" (icon
// list) over plain HTTP on 127.0.0.1 with a "Last-Modified" header, answering 304 when
// "If-Modified-Since" equals the list's current value. Entries are issued here: the
// asset id follows from a random issuance outpoint and the contract's canonical hash
// through wallycore's issuance functions, so the client's check is tested against ids
// it did not compute. A forged entry carries an id made from another contract.
//
//   node registry.mjs        first line: the port
// Control commands (stdin, one JSON per line; replies on stdout):
//   {"cmd":"issue","name","ticker"?,"precision"?,"domain"?,"forge"?:bool,"extra"?:{...}}
//        -> the entry (also added to the asset list)
//   {"cmd":"set_assets","assets":{id: entry}}     replaces the asset list
//   {"cmd":"set_icons","icons":{id: base64}}      replaces the icon list
//   {"cmd":"last_modified","kind":"assets|icons","value":text|null}  null: no header
//   {"cmd":"fault","kind":"assets|icons","mode":"none|404|500|malformed|not_records|slow"}
//   {"cmd":"requests"} -> [{path, if_modified_since: text|null}] since the last call
import http from 'node:http';
import { createHash, randomBytes } from 'node:crypto';
import wally from 'wallycore';
import { announcePort, serveControl } from './lib/control.mjs';

const lists = {
  assets: { body: {}, lastModified: 'Wed, 21 Oct 2026 07:28:00 GMT', fault: 'none' },
  icons: { body: {}, lastModified: 'Wed, 21 Oct 2026 07:28:00 GMT', fault: 'none' },
};
let requests = [];

const reversedHex = (b) => Buffer.from(b).reverse().toString('hex');

// Keys sorted at every level, numbers and texts as JSON.stringify writes them.
function canonical(value) {
  if (Array.isArray(value)) return `[${value.map(canonical).join(',')}]`;
  if (value !== null && typeof value === 'object') {
    return `{${Object.keys(value).sort().map((k) => `${JSON.stringify(k)}:${canonical(value[k])}`).join(',')}}`;
  }
  return JSON.stringify(value);
}

function issue({ name, ticker = null, precision = 8, domain = 'example.com', forge = false, extra = {} }) {
  const issuer = randomBytes(32);
  const issuerPubkey = Buffer.from(wally.ec_public_key_from_private_key(issuer)).toString('hex');
  const contract = { entity: { domain }, issuer_pubkey: issuerPubkey, name, precision, version: 0, ...extra };
  if (ticker !== null) contract.ticker = ticker;
  const hashed = forge ? { ...contract, name: `${name} (original)` } : contract;
  const contractHash = createHash('sha256').update(canonical(hashed)).digest();
  const prevTxid = randomBytes(32);  // internal order
  const vout = Math.floor(Math.random() * 4);
  const entropy = wally.tx_elements_issuance_generate_entropy(prevTxid, vout, contractHash);
  const assetId = reversedHex(wally.tx_elements_issuance_calculate_asset(entropy));
  const entry = {
    asset_id: assetId,
    contract,
    entity: { domain },
    issuance_prevout: { txid: reversedHex(prevTxid), vout },
    issuance_txin: { txid: randomBytes(32).toString('hex'), vin: 0 },
    issuer_pubkey: issuerPubkey,
    name,
    precision,
    ticker,
    version: 0,
  };
  lists.assets.body[assetId] = entry;
  return entry;
}

const server = http.createServer((req, res) => {
  const kind = req.url === '/index.json' ? 'assets' : req.url === '/icons.json' ? 'icons' : null;
  const since = req.headers['if-modified-since'];
  requests.push({ path: req.url, if_modified_since: since === undefined ? null : since });
  if (!kind) { res.writeHead(404); return res.end('not found'); }
  const list = lists[kind];
  const send = () => {
    if (list.fault === '404' || list.fault === '500') { res.writeHead(Number(list.fault)); return res.end('failure'); }
    if (list.lastModified !== null && since === list.lastModified) { res.writeHead(304); return res.end(); }
    const headers = { 'Content-Type': 'application/json' };
    if (list.lastModified !== null) headers['Last-Modified'] = list.lastModified;
    res.writeHead(200, headers);
    if (list.fault === 'malformed') return res.end('{"truncated":');
    if (list.fault === 'not_records') return res.end(JSON.stringify({ nope: [1, 2, 3] }));
    res.end(JSON.stringify(list.body));
  };
  if (list.fault === 'slow') setTimeout(send, 1500); else send();
});

server.listen(0, '127.0.0.1', () => {
  announcePort(server.address().port);
  serveControl({
    issue: (c) => issue(c),
    set_assets: ({ assets }) => { lists.assets.body = assets; return true; },
    set_icons: ({ icons }) => { lists.icons.body = icons; return true; },
    last_modified: ({ kind, value }) => { lists[kind].lastModified = value; return true; },
    fault: ({ kind, mode }) => { lists[kind].fault = mode; return true; },
    requests: () => { const r = requests; requests = []; return r; },
  });
});
