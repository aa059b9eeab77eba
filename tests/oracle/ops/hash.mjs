import wally from 'wallycore';

const hex = (b) => Buffer.from(b).toString('hex');
const bytes = (h) => Buffer.from(h, 'hex');

export const ops = {
  sha256: ({ data }) => hex(wally.sha256(bytes(data))),
  sha256d: ({ data }) => hex(wally.sha256d(bytes(data))),
  hmac_sha256: ({ key, data }) => hex(wally.hmac_sha256(bytes(key), bytes(data))),
  bip39_seed: ({ mnemonic, passphrase }) => hex(wally.bip39_mnemonic_to_seed512(mnemonic, passphrase ?? null)),
};
