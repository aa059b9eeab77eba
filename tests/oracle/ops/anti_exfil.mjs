// Anti-exfil (sign-to-contract) with wallycore: the host commitment, the signer's
// nonce commitment, the signature that folds the host's entropy in, and the check.
import wally from 'wallycore';

const b = (h) => Buffer.from(h, 'hex');
const hex = (x) => Buffer.from(x).toString('hex');

export const ops = {
  ae_host_commit({ entropy }) {
    return hex(wally.ae_host_commit_from_bytes(b(entropy), wally.EC_FLAG_ECDSA));
  },
  ae_sign({ priv, digest, entropy }) {
    const commitment = wally.ae_host_commit_from_bytes(b(entropy), wally.EC_FLAG_ECDSA);
    const signer = wally.ae_signer_commit_from_bytes(b(priv), b(digest), commitment, wally.EC_FLAG_ECDSA);
    const sig = wally.ae_sig_from_bytes(b(priv), b(digest), b(entropy), wally.EC_FLAG_ECDSA);
    return { signer_commitment: hex(signer), signature: hex(sig), pub: hex(wally.ec_public_key_from_private_key(b(priv))) };
  },
  ae_verify({ pub, digest, entropy, signer_commitment, signature }) {
    try {
      wally.ae_verify(b(pub), b(digest), b(entropy), b(signer_commitment), wally.EC_FLAG_ECDSA, b(signature));
      return true;
    } catch {
      return false;
    }
  },
};
