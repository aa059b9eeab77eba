// Keys, signatures, BIP32, BIP39 and SLIP-77 through wallycore.
import wally from 'wallycore';

const hex = (b) => Buffer.from(b).toString('hex');
const bytes = (h) => Buffer.from(h, 'hex');
const english = () => wally.bip39_get_wordlist(null);

// Runs fn on a BIP32 key parsed from base58 text and frees it afterwards.
function withKey(text, fn) {
  const key = wally.bip32_key_from_base58(text);
  try {
    return fn(key);
  } finally {
    wally.bip32_key_free(key);
  }
}

function describeKey(key) {
  const isPrivate = [wally.BIP32_VER_MAIN_PRIVATE, wally.BIP32_VER_TEST_PRIVATE].includes(
    wally.bip32_key_get_version(key));
  return {
    xprv: isPrivate ? wally.bip32_key_to_base58(key, wally.BIP32_FLAG_KEY_PRIVATE) : null,
    xpub: wally.bip32_key_to_base58(key, wally.BIP32_FLAG_KEY_PUBLIC),
    pub: hex(wally.bip32_key_get_pub_key(key)),
    fingerprint: hex(wally.bip32_key_get_fingerprint(key)),
  };
}

// Microseconds per call of fn, after one warm-up call.
function timeUs(iterations, fn) {
  fn(0);
  const start = performance.now();
  for (let i = 0; i < iterations; i++) fn(i);
  return ((performance.now() - start) * 1000) / iterations;
}

export const ops = {
  // wallycore's timings for the side-by-side benchmark (bench/crypto_bench.cpp).
  crypto_bench: ({ iterations }) => {
    const n = iterations ?? 300;
    const mnemonic = 'abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about';
    const seed = wally.bip39_mnemonic_to_seed512(mnemonic, null);
    const master = wally.bip32_key_from_seed(seed, wally.BIP32_VER_MAIN_PRIVATE, 0);
    const free = (k) => wally.bip32_key_free(k);
    const publicMaster = wally.bip32_key_from_base58(wally.bip32_key_to_base58(master, wally.BIP32_FLAG_KEY_PUBLIC));
    const priv = wally.bip32_key_get_priv_key(master);
    const pub = wally.ec_public_key_from_private_key(priv);
    const digest = Buffer.alloc(32, 7);
    const out = {
      bip32_private_hardened: timeUs(n, (i) => free(wally.bip32_key_from_parent(master, 0x80000000 + i, 0))),
      bip32_private_normal: timeUs(n, (i) => free(wally.bip32_key_from_parent(master, i, 0))),
      bip32_public_normal: timeUs(n, (i) => free(wally.bip32_key_from_parent(publicMaster, i, wally.BIP32_FLAG_KEY_PUBLIC))),
      ecdsa_sign_and_verify: timeUs(n, (i) => {
        digest[0] = i & 0xff;
        wally.ec_sig_verify(pub, digest, wally.EC_FLAG_ECDSA, wally.ec_sig_from_bytes(priv, digest, wally.EC_FLAG_ECDSA));
      }),
      bip39_seed: timeUs(Math.max(1, n / 30), () => wally.bip39_mnemonic_to_seed512(mnemonic, null)),
    };
    free(master);
    free(publicMaster);
    return out;
  },

  ec_public_key: ({ priv }) => hex(wally.ec_public_key_from_private_key(bytes(priv))),
  ec_public_key_decompress: ({ pub }) => hex(wally.ec_public_key_decompress(bytes(pub))),
  ecdsa_sign: ({ priv, digest }) => hex(wally.ec_sig_from_bytes(bytes(priv), bytes(digest), wally.EC_FLAG_ECDSA)),
  // Verifies a compact (r || s) signature; true or false.
  ecdsa_verify: ({ pub, digest, sig }) => {
    try {
      wally.ec_sig_verify(bytes(pub), bytes(digest), wally.EC_FLAG_ECDSA, bytes(sig));
      return true;
    } catch {
      return false;
    }
  },
  ecdsa_sign_recoverable: ({ priv, digest }) =>
    hex(wally.ec_sig_from_bytes(bytes(priv), bytes(digest), wally.EC_FLAG_ECDSA | wally.EC_FLAG_RECOVERABLE)),
  ecdsa_recover: ({ digest, sig }) => hex(wally.ec_sig_to_public_key(bytes(digest), bytes(sig))),
  message_digest: ({ message }) =>
    hex(wally.format_bitcoin_message(Buffer.from(message, 'utf8'), wally.BITCOIN_MESSAGE_FLAG_HASH)),
  sig_to_der: ({ sig }) => hex(wally.ec_sig_to_der(bytes(sig))),
  sig_from_der: ({ der }) => hex(wally.ec_sig_from_der(bytes(der))),
  schnorr_sign: ({ priv, digest, aux }) =>
    hex(wally.ec_sig_from_bytes_aux(bytes(priv), bytes(digest), bytes(aux), wally.EC_FLAG_SCHNORR)),
  schnorr_verify: ({ pub, digest, sig }) => {
    try {
      wally.ec_sig_verify(bytes(pub), bytes(digest), wally.EC_FLAG_SCHNORR, bytes(sig));
      return true;
    } catch {
      return false;
    }
  },
  ecdh: ({ pub, priv }) => hex(wally.ecdh(bytes(pub), bytes(priv))),
  ec_public_key_tweak: ({ pub, tweak }) => hex(wally.ec_public_key_tweak(bytes(pub), bytes(tweak))),

  bip32_from_seed: ({ seed, testnet }) => {
    const version = testnet ? wally.BIP32_VER_TEST_PRIVATE : wally.BIP32_VER_MAIN_PRIVATE;
    const key = wally.bip32_key_from_seed(bytes(seed), version, 0);
    try {
      return describeKey(key);
    } finally {
      wally.bip32_key_free(key);
    }
  },
  // Derives `path` (text such as "m/0'/1") from a base58 key; public derivation for xpubs.
  bip32_derive: ({ key, path }) =>
    withKey(key, (parent) => {
      const isPrivate = [wally.BIP32_VER_MAIN_PRIVATE, wally.BIP32_VER_TEST_PRIVATE].includes(
        wally.bip32_key_get_version(parent));
      const flags = isPrivate ? wally.BIP32_FLAG_KEY_PRIVATE : wally.BIP32_FLAG_KEY_PUBLIC;
      const child = wally.bip32_key_from_parent_path_str(parent, path, 0, flags);
      try {
        return describeKey(child);
      } finally {
        wally.bip32_key_free(child);
      }
    }),
  bip32_parse: ({ key }) => withKey(key, describeKey),
  bip32_path: ({ path }) => Array.from(wally.bip32_path_from_str(path, 0, 0, wally.BIP32_FLAG_ALLOW_UPPER)),

  bip39_from_entropy: ({ entropy }) => wally.bip39_mnemonic_from_bytes(english(), bytes(entropy)),
  bip39_to_entropy: ({ mnemonic }) => hex(wally.bip39_mnemonic_to_bytes(english(), mnemonic)),
  bip39_valid: ({ mnemonic }) => {
    try {
      wally.bip39_mnemonic_validate(english(), mnemonic);
      return true;
    } catch {
      return false;
    }
  },
  bip39_word: ({ index }) => wally.bip39_get_word(english(), index),

  // The 64-byte SLIP-21 node; its second half is the master blinding key.
  slip77_node: ({ seed }) => hex(wally.asset_blinding_key_from_seed(bytes(seed))),
  slip77_private: ({ node, script }) => hex(wally.asset_blinding_key_to_ec_private_key(bytes(node), bytes(script))),
};
