// The symmetric half of the PIN protocol, shared by the PIN-server double and the device
// double that talks to it: SHA-256, HMAC-SHA256 and AES-256-CBC with the IV in front.
import { createCipheriv, createDecipheriv, createHmac, randomBytes } from 'node:crypto';
import wally from 'wallycore';

export const sha256 = (b) => Buffer.from(wally.sha256(b));
export const hmac = (key, data) => createHmac('sha256', key).update(data).digest();

export function aesEncrypt(key, plain) {
  const iv = randomBytes(16);
  const c = createCipheriv('aes-256-cbc', key, iv);
  return Buffer.concat([iv, c.update(plain), c.final()]);
}

export function aesDecrypt(key, data) {
  const d = createDecipheriv('aes-256-cbc', key, data.subarray(0, 16));
  return Buffer.concat([d.update(data.subarray(16)), d.final()]);
}
