// Asset generators, value commitments, blinders, ECDH nonces and surjection proofs
// through wallycore, for the two-way cross-checks of liquid/ct, plus a timing op for
// the side-by-side benchmark (bench/ct_bench.cpp).
import wally from 'wallycore';

const hex = (b) => Buffer.from(b).toString('hex');
const bytes = (h) => Buffer.from(h ?? '', 'hex');
const concat = (list) => Buffer.concat((list ?? []).map(bytes));

function surjectionProof({ output_asset, output_abf, output_generator, seed, assets, abfs, generators }) {
  return wally.asset_surjectionproof(bytes(output_asset), bytes(output_abf), bytes(output_generator), bytes(seed),
    concat(assets), concat(abfs), concat(generators));
}

function timeMs(iterations, fn) {
  fn();
  const start = performance.now();
  for (let i = 0; i < iterations; i++) fn();
  return (performance.now() - start) / iterations;
}

export const ops = {
  ct_generator: ({ asset, abf }) => hex(wally.asset_generator_from_bytes(bytes(asset), bytes(abf))),
  ct_value_commitment: ({ value, vbf, generator }) =>
    hex(wally.asset_value_commitment(BigInt(value), bytes(vbf), bytes(generator))),
  // values/abfs cover inputs then outputs; vbfs all but the last output.
  ct_final_vbf: ({ values, num_inputs, abfs, vbfs }) =>
    hex(wally.asset_final_vbf(values.map(BigInt), num_inputs, concat(abfs), concat(vbfs))),
  ct_scalar_offset: ({ value, abf, vbf }) => hex(wally.asset_scalar_offset(BigInt(value), bytes(abf), bytes(vbf))),
  ct_ecdh_nonce: ({ pub, priv }) => hex(wally.ecdh_nonce_hash(bytes(pub), bytes(priv))),
  ct_public_key: ({ priv }) => hex(wally.ec_public_key_from_private_key(bytes(priv))),
  ct_point_valid: ({ pub }) => {
    try {
      wally.ec_public_key_verify(bytes(pub));
      return true;
    } catch {
      return false;
    }
  },
  // wallycore chooses rings of min(3, n) inputs from the seed.
  ct_surjection_proof: (args) => hex(surjectionProof(args)),
  // wallycore's only surjection verifier: a 1-input proof whose input is the unblinded
  // generator of `asset`.
  ct_explicit_surjection_verify: ({ proof, asset, generator }) => {
    try {
      wally.explicit_surjectionproof_verify(bytes(proof), bytes(asset), bytes(generator));
      return true;
    } catch {
      return false;
    }
  },
  // Microseconds per operation, for the benchmark.
  ct_bench: ({ iterations }) => {
    const n = iterations ?? 200;
    const asset = bytes('6d521c38ec1ea15734ae22b7c46064412829c0d0579f0a713d1c04ede979026f');
    const abf = bytes('431b36f2b16be7471a7cce44b22a6d9d4be6faf0a6f4e5f068a6124b951826a9');
    const vbf = bytes('7f608440814644a4c04db62cde78a43ad4e5015350e68d72012c8a0de98eba4f');
    const zero = Buffer.alloc(32);
    const generator = wally.asset_generator_from_bytes(asset, abf);
    const pub = wally.ec_public_key_from_private_key(vbf);
    const assets = [asset, bytes('a84293955a8d9ac4be813ad0c29cc395868afed36e635323ba258c055c31533b'),
      bytes('8e3dd2ea9ff3da70862a52621f7c1dc81c2b184cb886a324a3f430ec11efd3f2')];
    const abfs = [vbf, abf, vbf];
    const gens = assets.map((a, i) => wally.asset_generator_from_bytes(a, abfs[i]));
    const seed = bytes('accf43ef3b5c2d16662c3b361a60932c9451bdc1c34c804195be2f00382a626d');
    const explicit = wally.explicit_surjectionproof(asset, abf, generator);
    const us = (fn) => timeMs(n, fn) * 1000;
    return {
      generator: us(() => wally.asset_generator_from_bytes(asset, zero)),
      generator_blinded: us(() => wally.asset_generator_from_bytes(asset, abf)),
      commitment: us(() => wally.asset_value_commitment(123456789n, vbf, generator)),
      multiply_g: us(() => wally.ec_public_key_from_private_key(abf)),
      multiply_point: us(() => wally.ecdh(pub, abf)),
      ecdh_nonce: us(() => wally.ecdh_nonce_hash(pub, abf)),
      surjection_generate3: us(() => wally.asset_surjectionproof(asset, abf, generator, seed, Buffer.concat(assets),
        Buffer.concat(abfs), Buffer.concat(gens))),
      surjection_verify1: us(() => wally.explicit_surjectionproof_verify(explicit, asset, generator)),
    };
  },
};
