#pragma once
// Asset surjection proofs: an output's asset commitment is shown to be one of a set of
// input asset commitments re-blinded, without saying which. One Borromean ring over
// OUT - IN_k for the chosen inputs k.
//
// Wire form: LE16(n_inputs) || bitmap (ceil(n/8) bytes, bit k = input k in the ring) ||
// e0 (32) || one 32-byte s per ring member, in increasing input index.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "base/bytes.h"
#include "base/error.h"
#include "base/secret.h"
#include "liquid/ct/group.h"

namespace corvanta::liquid::ct {

inline constexpr std::size_t SURJECTION_MAX_INPUTS = 256;
/// Inputs per ring used by Elements (MAX_SURJECTION_TARGETS).
inline constexpr std::size_t SURJECTION_RING_SIZE = 3;
/// Selection attempts used by Elements.
inline constexpr std::size_t SURJECTION_MAX_ITERATIONS = 100;

using AssetTag = std::array<std::uint8_t, 32>;

/// A parsed proof. The s values are kept as their bytes so that parse -> serialise is
/// exact; range checks happen in verification.
struct SurjectionProof {
    std::size_t n_inputs = 0;
    std::array<std::uint8_t, 32> used{};  ///< bitmap, bit k of byte k/8
    std::array<std::uint8_t, 32> e0{};
    std::vector<std::array<std::uint8_t, 32>> s;  ///< one per used input
};

/// Number of set bits in the bitmap. Variable time.
[[nodiscard]] std::size_t surjection_proof_used_count(const SurjectionProof& proof);
/// Serialised size: 2 + ceil(n/8) + 32*(1 + used). Variable time.
[[nodiscard]] std::size_t surjection_proof_size(const SurjectionProof& proof);

/// Parses the wire form. Errors (invalid_input), each with its own text: shorter than
/// 2 bytes or than the bitmap, more than 256 inputs, bitmap padding bits set, a length
/// other than 2 + ceil(n/8) + 32*(1 + used). Variable time.
[[nodiscard]] base::Result<SurjectionProof> surjection_proof_parse(base::ByteSpan bytes);
/// The wire form of a parsed or generated proof. Variable time.
[[nodiscard]] base::Bytes surjection_proof_serialize(const SurjectionProof& proof);

/// The outcome of ring selection: the proof skeleton (n_inputs and bitmap set), the
/// chosen real input and how many attempts it took.
struct SurjectionSelection {
    SurjectionProof proof;
    std::size_t input_index = 0;
    std::size_t attempts = 0;
};

/// Chooses n_use of the inputs deterministically from `seed` so that the ring contains
/// an input whose fixed tag (asset id, or any placeholder for unknown inputs) equals
/// `output_tag`. Byte-compatible with the reference selection (raw seed first, then
/// chained SHA-256; the last matching input drawn wins).
/// Errors (invalid_input): no inputs, n_use == 0 or > n, n > 256; (not_found) no
/// matching input within max_iterations attempts ("no input matches the output asset").
/// Variable time in: seed, tags (which inputs match is not hidden here).
[[nodiscard]] base::Result<SurjectionSelection> surjection_proof_initialize(std::span<const AssetTag> input_tags,
                                                                           std::size_t n_use,
                                                                           const AssetTag& output_tag,
                                                                           std::size_t max_iterations,
                                                                           std::span<const std::uint8_t, 32> seed);

/// Signs the ring chosen by `selection`. input_generators are all n input asset
/// commitments (in the order the verifier will supply them), output_generator is
/// output_blind-blinded; input_blind is the real input's abf (zero for explicit inputs
/// and issuances). Errors: count mismatch, a generator at infinity, a blind >= n, any input generator equal to
/// the output generator ("output asset commitment equals an input asset commitment"),
/// a deterministic scalar >= n or a signing failure (crypto; negligible).
/// Constant time in: input_blind, output_blind and the real position within the ring
/// (the bitmap and generators are public).
[[nodiscard]] base::Result<SurjectionProof> surjection_proof_generate(const SurjectionSelection& selection,
                                                                      std::span<const Ge> input_generators,
                                                                      const Ge& output_generator,
                                                                      const base::Secret<32>& input_blind,
                                                                      const base::Secret<32>& output_blind);

/// Verifies. Errors (invalid_input), each with its own text: an empty ring, n_inputs
/// different from input_generators.size(), a generator at infinity, an s value >= n, a ring member at infinity,
/// or a signature that does not verify ("surjection proof does not verify").
/// Variable time.
[[nodiscard]] base::Result<void> surjection_proof_verify_var(const SurjectionProof& proof,
                                                             std::span<const Ge> input_generators,
                                                             const Ge& output_generator);

}  // namespace corvanta::liquid::ct
