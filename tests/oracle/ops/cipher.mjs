// Symmetric ciphers through Node's own crypto (independent of the C++ code's calls).
import { createCipheriv, createDecipheriv } from 'node:crypto';

const bytes = (h) => Buffer.from(h, 'hex');

export const ops = {
  // nonce || ciphertext || 16-byte tag, as hex.
  aes_256_gcm_seal: ({ key, nonce, plaintext }) => {
    const cipher = createCipheriv('aes-256-gcm', bytes(key), bytes(nonce));
    const body = Buffer.concat([cipher.update(bytes(plaintext)), cipher.final()]);
    return Buffer.concat([bytes(nonce), body, cipher.getAuthTag()]).toString('hex');
  },
  aes_256_gcm_open: ({ key, sealed }) => {
    const all = bytes(sealed);
    const decipher = createDecipheriv('aes-256-gcm', bytes(key), all.subarray(0, 12));
    decipher.setAuthTag(all.subarray(all.length - 16));
    return Buffer.concat([decipher.update(all.subarray(12, all.length - 16)), decipher.final()]).toString('hex');
  },
};
