// Range proofs, unblinding and the PSET explicit proofs through wallycore, for the
// two-way cross-checks of liquid/ct (and a timing op for the side-by-side benchmark).
import wally from 'wallycore';

const hex = (b) => Buffer.from(b).toString('hex');
const bytes = (h) => Buffer.from(h ?? '', 'hex');

// A blinded output the way wallycore builds it: generator, commitment and range proof.
// `generator_abf` (tests of the receiver's checks) blinds the generator with another abf
// than the one the proof's message carries.
function blindedOutput({ value, nonce, asset, abf, vbf, extra, min_value, exp, min_bits, generator_abf }) {
  const generator = wally.asset_generator_from_bytes(bytes(asset), bytes(generator_abf ?? abf));
  const commitment = wally.asset_value_commitment(BigInt(value), bytes(vbf), generator);
  const proof = wally.asset_rangeproof_with_nonce(BigInt(value), bytes(nonce), bytes(asset), bytes(abf), bytes(vbf),
    commitment, bytes(extra), generator, BigInt(min_value ?? 1), exp ?? 0, min_bits ?? 52);
  return { generator, commitment, proof };
}

function unblinded([asset, abf, vbf, value]) {
  return { asset: hex(asset), abf: hex(abf), vbf: hex(vbf), value: value.toString() };
}

export const ops = {
  rp_sign_with_nonce: (args) => {
    const { generator, commitment, proof } = blindedOutput(args);
    return { generator: hex(generator), commitment: hex(commitment), proof: hex(proof) };
  },
  // Sender side with ECDH: ephemeral private key and the receiver's blinding public key.
  rp_sign_ecdh: ({ value, blinding_pub, ephemeral_priv, asset, abf, vbf, extra }) => {
    const generator = wally.asset_generator_from_bytes(bytes(asset), bytes(abf));
    const commitment = wally.asset_value_commitment(BigInt(value), bytes(vbf), generator);
    const proof = wally.asset_rangeproof(BigInt(value), bytes(blinding_pub), bytes(ephemeral_priv), bytes(asset),
      bytes(abf), bytes(vbf), commitment, bytes(extra), generator, 1n, 0, 52);
    return { generator: hex(generator), commitment: hex(commitment), proof: hex(proof),
      ephemeral_pub: hex(wally.ec_public_key_from_private_key(bytes(ephemeral_priv))) };
  },
  rp_unblind_with_nonce: ({ nonce, proof, commitment, extra, generator }) =>
    unblinded(wally.asset_unblind_with_nonce(bytes(nonce), bytes(proof), bytes(commitment), bytes(extra), bytes(generator))),
  // Receiver side with ECDH: the output's ephemeral public key and the blinding private key.
  rp_unblind: ({ ephemeral_pub, blinding_priv, proof, commitment, extra, generator }) =>
    unblinded(wally.asset_unblind(bytes(ephemeral_pub), bytes(blinding_priv), bytes(proof), bytes(commitment),
      bytes(extra), bytes(generator))),
  rp_explicit_rangeproof: ({ value, nonce, vbf, commitment, generator }) =>
    hex(wally.explicit_rangeproof(BigInt(value), bytes(nonce), bytes(vbf), bytes(commitment), bytes(generator))),
  rp_explicit_rangeproof_verify: ({ proof, value, commitment, generator }) => {
    try {
      wally.explicit_rangeproof_verify(bytes(proof), BigInt(value), bytes(commitment), bytes(generator));
      return true;
    } catch {
      return false;
    }
  },
  rp_explicit_surjectionproof: ({ asset, abf, generator }) =>
    hex(wally.explicit_surjectionproof(bytes(asset), bytes(abf), bytes(generator))),
  rp_explicit_surjectionproof_verify: ({ proof, asset, generator }) => {
    try {
      wally.explicit_surjectionproof_verify(bytes(proof), bytes(asset), bytes(generator));
      return true;
    } catch {
      return false;
    }
  },
  // Milliseconds per operation for a 52-bit Liquid output proof (sign, and unblind,
  // which verifies and rewinds; wallycore has no separate range-proof verify). The
  // best of several batches, so that load from other processes counts least.
  rp_bench: ({ iterations, batches }) => {
    const n = iterations ?? 10;
    const args = {
      value: '123456789', nonce: '5325c4ccf40f99c7b5da21a8d53c82f9954d12d1a174a8cbffab4bf8f4afaf15',
      asset: '6d521c38ec1ea15734ae22b7c46064412829c0d0579f0a713d1c04ede979026f',
      abf: '431b36f2b16be7471a7cce44b22a6d9d4be6faf0a6f4e5f068a6124b951826a9',
      vbf: '7f608440814644a4c04db62cde78a43ad4e5015350e68d72012c8a0de98eba4f',
      extra: '00141111111111111111111111111111111111111111',
    };
    let out = blindedOutput(args);
    let sign_ms = Infinity;
    let unblind_ms = Infinity;
    for (let b = 0; b < (batches ?? 5); b++) {
      let start = performance.now();
      for (let i = 0; i < n; i++) out = blindedOutput(args);
      sign_ms = Math.min(sign_ms, (performance.now() - start) / n);
      start = performance.now();
      for (let i = 0; i < n; i++) {
        wally.asset_unblind_with_nonce(bytes(args.nonce), out.proof, out.commitment, bytes(args.extra), out.generator);
      }
      unblind_ms = Math.min(unblind_ms, (performance.now() - start) / n);
    }
    return { sign_ms, unblind_ms };
  },
};
