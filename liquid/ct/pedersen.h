#pragma once
// Pedersen value commitments C = blind*G + value*Gen (0x08/0x09 encoding) and the
// blinding-factor sums that make a transaction balance.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "base/error.h"
#include "base/secret.h"
#include "liquid/ct/group.h"

namespace corvanta::liquid::ct {

/// blind*G + value*generator. A zero blind is allowed. Errors: a generator at infinity
/// ("invalid asset generator"); blind >= n ("value blinding factor out of range"); the result at infinity ("commitment is the
/// point at infinity", e.g. zero blind and zero value). Constant time in: blind, value
/// (generator is public).
[[nodiscard]] base::Result<Ge> pedersen_commit(const base::Secret<32>& blind, std::uint64_t value,
                                               const Ge& generator);

/// Parses 0x08/0x09 || x. Errors (invalid_input, "invalid value commitment"): another
/// prefix, x >= p, x not on the curve. Variable time.
[[nodiscard]] base::Result<Ge> commitment_parse(std::span<const std::uint8_t, 33> bytes);

/// 0x08 || x when y is a square, else 0x09 || x. c must be finite. Variable time.
[[nodiscard]] std::array<std::uint8_t, 33> commitment_serialize(const Ge& c);

/// sum(blinds[0..n_positive)) - sum(blinds[n_positive..]) mod n (possibly zero).
/// Errors: n_positive > blinds.size(), or any blind >= n ("blinding factor out of
/// range"). Constant time in: blinds.
[[nodiscard]] base::Result<base::Secret<32>> blind_sum(std::span<const base::Secret<32>> blinds,
                                                       std::size_t n_positive);

/// The value blinding factor of the last blinded output, so that
/// sum_inputs(v*abf + vbf) == sum_outputs(v*abf + vbf) mod n.
/// values and abfs cover all N entries (the first n_inputs are inputs, the rest
/// outputs, the last output last); vbfs covers all but the last output (N - 1 entries).
/// Errors (invalid_input): size mismatches, n_inputs >= N, a blinder >= n.
/// The result may be zero; callers that need a non-trivial blinder check for that.
/// Constant time in: values, abfs, vbfs (the counts are public).
[[nodiscard]] base::Result<base::Secret<32>> blind_generator_blind_sum(std::span<const std::uint64_t> values,
                                                                       std::span<const base::Secret<32>> abfs,
                                                                       std::span<const base::Secret<32>> vbfs,
                                                                       std::size_t n_inputs);

/// v*abf + vbf mod n: one blinder's contribution to the balance (PSET scalar offsets).
/// Errors: abf or vbf >= n. Constant time in: value, abf, vbf.
[[nodiscard]] base::Result<base::Secret<32>> blind_scalar_offset(std::uint64_t value, const base::Secret<32>& abf,
                                                                 const base::Secret<32>& vbf);

/// True iff sum(positive) - sum(negative) is the point at infinity. Two empty lists
/// balance. Variable time.
[[nodiscard]] bool verify_tally_var(std::span<const Ge> positive, std::span<const Ge> negative);

}  // namespace corvanta::liquid::ct
