// A simulated Liquid chain: blocks with real header encodings (the legacy
// signed-block form and the dynamic-federation form), an output set, a mempool
// and per-script history, as an Electrum server presents them.
import { createHash } from 'node:crypto';
import { bytes, hex, reversed, parseTransaction, scripthash } from './liquid.mjs';

const sha256 = (b) => createHash('sha256').update(b).digest();
const sha256d = (b) => sha256(sha256(b));
const le32 = (n) => { const b = Buffer.alloc(4); b.writeUInt32LE(n >>> 0); return b; };
const varint = (n) => {
  if (n < 0xfd) return Buffer.from([n]);
  const b = Buffer.alloc(3); b[0] = 0xfd; b.writeUInt16LE(n, 1); return b;
};
const varbytes = (b) => Buffer.concat([varint(b.length), b]);

function merkleRoot(txidsInternal) {
  if (txidsInternal.length === 0) return Buffer.alloc(32);
  let level = txidsInternal;
  while (level.length > 1) {
    const next = [];
    for (let i = 0; i < level.length; i += 2) {
      const right = level[i + 1] ?? level[i];
      next.push(sha256d(Buffer.concat([level[i], right])));
    }
    level = next;
  }
  return level[0];
}

const SIGNBLOCK_SCRIPT = Buffer.from([0x51]);  // OP_TRUE: the double signs nothing

/** Builds a header; returns { full, hash (display hex) }. */
export function makeHeader({ dynafed, prevHashInternal, merkle, time, height }) {
  const common = Buffer.concat([prevHashInternal, merkle, le32(time), le32(height)]);
  if (!dynafed) {
    const hashed = Buffer.concat([le32(0x20000000), common, varbytes(SIGNBLOCK_SCRIPT)]);
    const full = Buffer.concat([hashed, varbytes(Buffer.alloc(0))]);
    return { full, hashInternal: sha256d(hashed) };
  }
  const current = Buffer.concat([Buffer.from([0x01]), varbytes(SIGNBLOCK_SCRIPT), le32(1), Buffer.alloc(32)]);
  const proposed = Buffer.from([0x00]);
  const hashed = Buffer.concat([le32(0xa0000000), common, current, proposed]);
  const witness = Buffer.from([0x01, 0x00]);  // one empty stack item
  const full = Buffer.concat([hashed, witness]);
  return { full, hashInternal: sha256d(hashed) };
}

export class Chain {
  constructor({ dynafedFrom = 3, startTime = 1700000000 } = {}) {
    this.dynafedFrom = dynafedFrom;
    this.startTime = startTime;
    this.headers = [];        // by height: { full, hashInternal, txids }
    this.txs = new Map();     // txid -> { hex, height (0 = mempool), parsed, firstSeen }
    this.outputs = new Map(); // "txid:vout" -> { script, assetField, valueField, nonce, rangeproof, spentBy }
    this.history = new Map(); // scripthash -> Set(txid)
    this.mempool = [];        // txids in arrival order
    this.mineBlock();         // genesis
  }

  get height() { return this.headers.length - 1; }
  tipHeader() { return this.headers[this.height]; }

  /** Adds a transaction to the mempool; the caller has checked it. Returns the scripthashes touched. */
  addTransaction(txHex) {
    const parsed = parseTransaction(txHex);
    if (this.txs.has(parsed.txid)) return { txid: parsed.txid, touched: [] };
    const touched = new Set();
    parsed.inputs.forEach((input) => {
      const prev = this.outputs.get(`${input.txid}:${input.vout}`);
      if (prev) {
        prev.spentBy = parsed.txid;
        const sh = scripthash(prev.script);
        this.#addHistory(sh, parsed.txid);
        touched.add(sh);
      }
    });
    parsed.outputs.forEach((output, vout) => {
      this.outputs.set(`${parsed.txid}:${vout}`, { ...output, spentBy: null });
      if (output.script.length === 0) return;
      const sh = scripthash(output.script);
      this.#addHistory(sh, parsed.txid);
      touched.add(sh);
    });
    this.txs.set(parsed.txid, { hex: txHex, height: 0, parsed });
    this.mempool.push(parsed.txid);
    return { txid: parsed.txid, touched: [...touched] };
  }

  #addHistory(sh, txid) {
    if (!this.history.has(sh)) this.history.set(sh, new Set());
    this.history.get(sh).add(txid);
  }

  /** Mines the mempool into a new block. Returns the scripthashes whose history changed. */
  mineBlock() {
    const height = this.headers.length;
    const txids = this.mempool.splice(0);
    const touched = new Set();
    for (const txid of txids) {
      const entry = this.txs.get(txid);
      entry.height = height;
      for (const input of entry.parsed.inputs) {
        const prev = this.outputs.get(`${input.txid}:${input.vout}`);
        if (prev) touched.add(scripthash(prev.script));
      }
      for (const output of entry.parsed.outputs) {
        if (output.script.length) touched.add(scripthash(output.script));
      }
    }
    const prev = height === 0 ? Buffer.alloc(32) : this.headers[height - 1].hashInternal;
    const header = makeHeader({
      dynafed: height >= this.dynafedFrom,
      prevHashInternal: prev,
      merkle: merkleRoot(txids.map((t) => reversed(bytes(t)))),
      time: this.startTime + 60 * height,
      height,
    });
    this.headers.push({ ...header, txids });
    return [...touched];
  }

  historyOf(sh) {
    const set = this.history.get(sh);
    if (!set) return [];
    const items = [...set].map((txid) => ({ tx_hash: txid, height: this.txs.get(txid).height }));
    const confirmed = items.filter((i) => i.height > 0).sort((a, b) => a.height - b.height);
    const unconfirmed = items.filter((i) => i.height === 0);
    return [...confirmed, ...unconfirmed];
  }

  statusOf(sh) {
    const items = this.historyOf(sh);
    if (items.length === 0) return null;
    return hex(sha256(Buffer.from(items.map((i) => `${i.tx_hash}:${i.height}:`).join(''))));
  }

  headerHex(height) { return hex(this.headers[height].full); }
  blockHash(height) { return hex(reversed(this.headers[height].hashInternal)); }
}
