// A small CBOR codec for the Jade double: the item kinds the Jade protocol uses.
// Decoding reads one item from the front of a buffer and says when the buffer holds
// only part of one (null) or bytes that are not CBOR at all (throws).
export class Simple { constructor(value) { this.value = value; } }
export const UNDEFINED = new Simple(23);

function head(major, value) {
  const n = BigInt(value);
  const m = major << 5;
  if (n < 24n) return Buffer.from([m | Number(n)]);
  if (n < 0x100n) return Buffer.from([m | 24, Number(n)]);
  if (n < 0x10000n) { const b = Buffer.alloc(3); b[0] = m | 25; b.writeUInt16BE(Number(n), 1); return b; }
  if (n < 0x100000000n) { const b = Buffer.alloc(5); b[0] = m | 26; b.writeUInt32BE(Number(n), 1); return b; }
  const b = Buffer.alloc(9); b[0] = m | 27; b.writeBigUInt64BE(n, 1); return b;
}

export function encode(v) {
  if (v === null) return Buffer.from([0xf6]);
  if (v === undefined || v === UNDEFINED) return Buffer.from([0xf7]);
  if (v === false) return Buffer.from([0xf4]);
  if (v === true) return Buffer.from([0xf5]);
  if (v instanceof Simple) return Buffer.from([0xe0 | v.value]);
  if (typeof v === 'bigint') return v >= 0n ? head(0, v) : head(1, -1n - v);
  if (typeof v === 'number') {
    if (Number.isInteger(v)) return v >= 0 ? head(0, v) : head(1, -1 - v);
    const b = Buffer.alloc(9); b[0] = 0xfb; b.writeDoubleBE(v, 1); return b;
  }
  if (typeof v === 'string') { const s = Buffer.from(v, 'utf8'); return Buffer.concat([head(3, s.length), s]); }
  if (Buffer.isBuffer(v) || v instanceof Uint8Array) return Buffer.concat([head(2, v.length), Buffer.from(v)]);
  if (Array.isArray(v)) return Buffer.concat([head(4, v.length), ...v.map(encode)]);
  if (v instanceof Map) {
    const parts = [head(5, v.size)];
    for (const [k, e] of v) parts.push(encode(k), encode(e));
    return Buffer.concat(parts);
  }
  const entries = Object.entries(v);
  return Buffer.concat([head(5, entries.length), ...entries.flatMap(([k, e]) => [encode(k), encode(e)])]);
}

class NeedMore extends Error {}

// Decodes maps into plain objects (text keys) and keeps the rest as JS values.
export function decodeFront(buf) {
  let pos = 0;
  const need = (n) => { if (pos + n > buf.length) throw new NeedMore(); };
  const arg = (info) => {
    if (info < 24) return info;
    const len = { 24: 1, 25: 2, 26: 4, 27: 8 }[info];
    if (!len) throw new Error(`reserved additional information ${info}`);
    need(len);
    let v = 0n;
    for (let i = 0; i < len; i++) v = (v << 8n) | BigInt(buf[pos + i]);
    pos += len;
    return v <= BigInt(Number.MAX_SAFE_INTEGER) ? Number(v) : v;
  };
  const item = (depth) => {
    if (depth > 64) throw new Error('too deep');
    need(1);
    const ib = buf[pos++];
    const major = ib >> 5; const info = ib & 31;
    if (major === 7) {
      if (info === 20) return false;
      if (info === 21) return true;
      if (info === 22) return null;
      if (info === 23) return UNDEFINED;
      if (info === 25) { need(2); const v = buf.readUInt16BE(pos); pos += 2; return halfToNumber(v); }
      if (info === 26) { need(4); const v = buf.readFloatBE(pos); pos += 4; return v; }
      if (info === 27) { need(8); const v = buf.readDoubleBE(pos); pos += 8; return v; }
      if (info < 20) return new Simple(info);
      throw new Error(`bad simple ${info}`);
    }
    if (info === 31) throw new Error('indefinite lengths are not used by the host');
    const n = arg(info);
    switch (major) {
      case 0: return n;
      case 1: return typeof n === 'bigint' ? -1n - n : -1 - n;
      case 2: { need(Number(n)); const b = Buffer.from(buf.subarray(pos, pos + Number(n))); pos += Number(n); return b; }
      case 3: { need(Number(n)); const s = buf.subarray(pos, pos + Number(n)).toString('utf8'); pos += Number(n); return s; }
      case 4: { const a = []; for (let i = 0; i < n; i++) a.push(item(depth + 1)); return a; }
      case 5: {
        const o = {};
        for (let i = 0; i < n; i++) {
          const k = item(depth + 1); const v = item(depth + 1);
          o[typeof k === 'string' ? k : String(k)] = v;
        }
        return o;
      }
      default: { const inner = item(depth + 1); return { tag: n, inner }; }
    }
  };
  try {
    const value = item(0);
    return { value, consumed: pos };
  } catch (e) {
    if (e instanceof NeedMore) return null;
    throw e;
  }
}

function halfToNumber(h) {
  const s = h & 0x8000 ? -1 : 1; const e = (h >> 10) & 31; const m = h & 0x3ff;
  if (e === 0) return s * m * 2 ** -24;
  if (e === 31) return m ? NaN : s * Infinity;
  return s * (m + 1024) * 2 ** (e - 25);
}

// A JSON-friendly form for the control channel: bytes as hex.
export function toJson(v) {
  if (Buffer.isBuffer(v)) return { hex: v.toString('hex') };
  if (v === UNDEFINED) return '<undefined>';
  if (typeof v === 'bigint') return v.toString();
  if (Array.isArray(v)) return v.map(toJson);
  if (v && typeof v === 'object') return Object.fromEntries(Object.entries(v).map(([k, e]) => [k, toJson(e)]));
  return v;
}
