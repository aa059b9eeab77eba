#pragma once
// Proofs that let a PSET show an amount or asset in the clear next to its commitments:
// the explicit value proof (an exact-value range proof, 73 bytes, 65 for zero) and the
// blind asset proof (a one-input surjection proof from the asset's unblinded generator,
// 67 bytes).

#include <array>
#include <cstdint>
#include <span>

#include "base/bytes.h"
#include "base/error.h"
#include "base/secret.h"
#include "liquid/ct/group.h"

namespace corvanta::liquid::ct {

/// Proves that `commitment` = vbf*G + value*generator holds exactly `value`. `nonce`
/// should be 32 fresh random bytes (the proof is never rewound). Errors as
/// rangeproof_sign (vbf >= n; a degenerate draw).
/// Constant time in: vbf, nonce.
[[nodiscard]] base::Result<base::Bytes> explicit_value_proof_create(std::uint64_t value, const Ge& commitment,
                                                                    const Ge& generator, const base::Secret<32>& vbf,
                                                                    const base::Secret<32>& nonce);

/// Accepts only a proof that verifies for the commitment and generator and proves
/// min = max = value. (Elements checks only the minimum; requiring the maximum too
/// refuses ranged proofs no producer makes, and matches wallycore.)
/// Errors (invalid_input): what rangeproof_verify_var refuses, and
/// "explicit value proof is for another amount". Variable time.
[[nodiscard]] base::Result<void> explicit_value_proof_verify_var(base::ByteSpan proof, std::uint64_t value,
                                                                 const Ge& commitment, const Ge& generator);

/// Proves that `asset_commitment` = generator_generate(asset_id) + abf*G.
/// Errors: abf >= n, abf zero (the commitment is then the unblinded generator itself),
/// a signing failure (negligible). Constant time in: abf.
[[nodiscard]] base::Result<base::Bytes> blind_asset_proof_create(std::span<const std::uint8_t, 32> asset_id,
                                                                 const base::Secret<32>& abf,
                                                                 const Ge& asset_commitment);

/// Verifies a blind asset proof for the explicit asset id against the commitment.
/// Errors (invalid_input): a proof that does not parse, does not have exactly one
/// input, or does not verify. Variable time.
[[nodiscard]] base::Result<void> blind_asset_proof_verify_var(base::ByteSpan proof,
                                                              std::span<const std::uint8_t, 32> asset_id,
                                                              const Ge& asset_commitment);

}  // namespace corvanta::liquid::ct
