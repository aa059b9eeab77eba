#pragma once
// Range proofs (Back-Maxwell, Borromean ring signatures over base-4 digits) as used by
// Elements and Liquid: a proof that a Pedersen commitment C = blind*G + value*Gen holds
// value = min + 10^exp * w with 0 <= w < 2^mantissa, plus the exact-value form (exp -1)
// that proves value = min. The prover's randomness comes from a stream seeded by a
// 32-byte nonce; whoever knows the nonce can rewind the proof to recover the value, the
// blinding factor and an embedded message (Liquid puts asset id || asset blinder there).
//
// Every parser bound is checked before use: a proof of any length and content is
// either rejected with an error or accepted, never read out of bounds, and no buffer
// grows with the proof (at most 32 rings of 4 members exist).
//
// Signing, verifying and rewinding a proof of six or more rings share the rings' point
// multiplications between the calling thread and up to five helper threads that ct
// starts on first use and keeps; every piece has finished when the call returns, and
// the functions are safe to call from several threads at once.

#include <cstddef>
#include <cstdint>

#include "base/bytes.h"
#include "base/error.h"
#include "base/secret.h"
#include "liquid/ct/group.h"

namespace corvanta::liquid::ct {

/// What a prover asks for. The signer may lower min_bits and exp, and in range mode it
/// folds the hidden low decimal digits into the public minimum (see rangeproof_sign).
struct RangeProofParams {
    std::uint64_t min_value = 0;  ///< requested public minimum (<= value)
    int exp = 0;                  ///< decimal exponent in [-1, 18]; -1 = exact-value proof
    int min_bits = 0;             ///< least mantissa in [0, 64]
};

/// What Elements and Liquid use on outputs: minimum 1, exponent 0, 52 bits (4174 bytes
/// for every value from 1 to 2^52). Outputs whose script is unspendable use minimum 0.
inline constexpr RangeProofParams LIQUID_OUTPUT_PARAMS{.min_value = 1, .exp = 0, .min_bits = 52};

/// True for scripts Elements treats as unspendable: empty, starting with OP_RETURN, or
/// longer than 10000 bytes. Their outputs may carry zero. Variable time.
[[nodiscard]] bool script_is_unspendable(base::ByteSpan script);

/// The parameters Elements uses for an output with this scriptPubKey: LIQUID_OUTPUT_PARAMS,
/// with minimum 0 when the script is unspendable. Variable time.
[[nodiscard]] RangeProofParams liquid_output_params(base::ByteSpan script);

/// The public header of a proof.
struct RangeProofInfo {
    int exp = 0;             ///< -1 for an exact-value proof
    int mantissa = 0;        ///< bits of w; 0 for an exact-value proof
    std::uint64_t min_value = 0;
    std::uint64_t max_value = 0;  ///< min + (2^mantissa - 1) * 10^exp; min for exact proofs
};

/// The proven range of a verified proof.
struct RangeProofRange {
    std::uint64_t min_value = 0;
    std::uint64_t max_value = 0;
};

/// What rewinding recovers.
struct RewoundRangeProof {
    std::uint64_t value = 0;
    base::Secret<32> blind;    ///< the value blinding factor, big-endian
    base::SecretBytes message; ///< min(capacity, 32*(members-2)) bytes; zero beyond the signer's message
    std::uint64_t min_value = 0;
    std::uint64_t max_value = 0;
};

/// Reads only the header. Errors (invalid_input): shorter than 65 bytes, reserved flag
/// bit set, exponent above 18, mantissa above 64, maximum overflowing 64 bits.
/// Variable time (public data).
[[nodiscard]] base::Result<RangeProofInfo> rangeproof_info(base::ByteSpan proof);

/// Largest proof the signer can produce for this value and min_bits (the size callers
/// reserve; a Liquid output proof is 4174 bytes). Constant time.
[[nodiscard]] std::size_t rangeproof_max_size(std::uint64_t max_value, int min_bits);

/// Proves that `commitment` (which must equal blind*G + value*generator; it is not
/// re-checked, a wrong one just gives a proof that fails to verify) holds `value` within
/// the parameters. `message` (at most 128*(rings-1) bytes, none in exact mode) is
/// embedded for whoever holds `nonce`; `extra_commit` (raw bytes, Liquid: the output
/// script) is bound into the signature. Deterministic in its inputs.
/// Errors (invalid_input): min_value > value, exp or min_bits out of range, value and
/// minimum too large for a ranged proof, message too long, blind >= n. (crypto): a
/// negligible-probability degenerate draw; retry with another nonce or blind.
/// Constant time in: value (beyond what the proof's size and header show), blind, nonce,
/// message contents.
[[nodiscard]] base::Result<base::Bytes> rangeproof_sign(const RangeProofParams& params, std::uint64_t value,
                                                        const Ge& commitment, const Ge& generator,
                                                        const base::Secret<32>& blind, const base::Secret<32>& nonce,
                                                        base::ByteSpan message, base::ByteSpan extra_commit);

/// Verifies `proof` for `commitment` over `generator` with `extra_commit`. Returns the
/// proven range. Errors (invalid_input) name the failing check: a malformed or
/// truncated proof, trailing bytes, a digit commitment off the curve, a scalar >= n,
/// or a signature that does not verify (wrong commitment, generator or extra commit).
/// Variable time (public data).
[[nodiscard]] base::Result<RangeProofRange> rangeproof_verify_var(base::ByteSpan proof, const Ge& commitment,
                                                                  const Ge& generator, base::ByteSpan extra_commit);

/// Verifies the proof and recovers value, blinding factor and message with `nonce`,
/// then checks blind*G + value*generator == commitment. `message_capacity` caps the
/// recovered message (0: none; Liquid asks for 64). Errors (invalid_input): everything
/// verification refuses, "range proof: nothing to rewind with this nonce" when the
/// nonce is wrong, and "range proof: rewound value and blinding factor do not open the
/// commitment". Never returns a value that does not open the commitment.
/// Variable time in the proof (public); constant time in: nonce, recovered value,
/// blinding factor and message, apart from the final accept/reject.
[[nodiscard]] base::Result<RewoundRangeProof> rangeproof_rewind(base::ByteSpan proof, const Ge& commitment,
                                                                const Ge& generator, base::ByteSpan extra_commit,
                                                                const base::Secret<32>& nonce,
                                                                std::size_t message_capacity);

}  // namespace corvanta::liquid::ct
