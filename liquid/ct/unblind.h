#pragma once
// Blinding and unblinding a confidential Liquid output. Unblinding derives the rewind
// nonce, rewinds the range proof, reads asset id and asset blinding factor from its
// message, and checks that they and the recovered value and value blinding factor
// re-create the output's asset and value commitments. Any mismatch is an error; a value
// is never returned unchecked.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "base/bytes.h"
#include "base/error.h"
#include "base/secret.h"

namespace corvanta::liquid::ct {

/// The secrets of one output.
struct UnblindedOutput {
    std::array<std::uint8_t, 32> asset_id{};  ///< transaction byte order
    base::Secret<32> abf;                     ///< asset blinding factor
    base::Secret<32> vbf;                     ///< value blinding factor
    std::uint64_t value = 0;
};

/// The confidential fields of a blinded output.
struct BlindedOutput {
    std::array<std::uint8_t, 33> asset_commitment{};  ///< 0x0a/0x0b
    std::array<std::uint8_t, 33> value_commitment{};  ///< 0x08/0x09
    base::Bytes range_proof;                          ///< 4174 bytes for 1..2^52 (4166 unspendable)
};

/// The sender's side: asset commitment A + abf*G, value commitment vbf*G + value*(A +
/// abf*G) and the range proof Elements makes (liquid_output_params(script), message
/// asset id || abf, extra commit the script), with the rewind nonce from ecdh_nonce.
/// Errors: abf or vbf >= n, a zero value on a spendable script, and rangeproof_sign's.
/// Constant time in: abf, vbf, value, nonce (the asset id is treated as public).
[[nodiscard]] base::Result<BlindedOutput> blind_output(std::span<const std::uint8_t, 32> asset_id,
                                                       const base::Secret<32>& abf, const base::Secret<32>& vbf,
                                                       std::uint64_t value, const base::Secret<32>& nonce,
                                                       base::ByteSpan script);

/// Unblinds with the receiver's blinding private key. `nonce_field` is the output's
/// nonce (the sender's ephemeral public key, 0x02/0x03), `asset_field` the output's
/// asset (0x0a/0x0b commitment, or 0x01 || id for an explicit asset), `value_field` its
/// value commitment (0x08/0x09), `script` its scriptPubKey (the range proof's extra
/// commit). Errors (invalid_input), each naming the failing step: a field that does not
/// parse, an explicit value ("output value is not confidential"), a range proof that
/// does not verify or rewind with this key, a message shorter than 64 bytes, an asset
/// blinding factor >= n, "asset commitment does not match the unblinded asset", a zero
/// amount on a spendable script. Variable time in the output's public fields; constant
/// time in: blinding key and the recovered secrets, apart from accept/reject.
[[nodiscard]] base::Result<UnblindedOutput> unblind_output(std::span<const std::uint8_t, 33> nonce_field,
                                                           const base::Secret<32>& blinding_key,
                                                           std::span<const std::uint8_t, 33> asset_field,
                                                           std::span<const std::uint8_t, 33> value_field,
                                                           base::ByteSpan script, base::ByteSpan range_proof);

/// As unblind_output with the rewind nonce already derived (ecdh_nonce, or the raw
/// issuance blinding key for issuance proofs, whose extra commit is empty). Variable time
/// in the public fields; constant time in: nonce and the recovered secrets, apart from
/// accept/reject.
[[nodiscard]] base::Result<UnblindedOutput> unblind_output_with_nonce(const base::Secret<32>& nonce,
                                                                      std::span<const std::uint8_t, 33> asset_field,
                                                                      std::span<const std::uint8_t, 33> value_field,
                                                                      base::ByteSpan extra_commit,
                                                                      base::ByteSpan range_proof);

/// The fields unblind_output takes, for unblind_outputs.
struct OutputToUnblind {
    std::span<const std::uint8_t, 33> nonce_field;
    const base::Secret<32>& blinding_key;
    std::span<const std::uint8_t, 33> asset_field;
    std::span<const std::uint8_t, 33> value_field;
    base::ByteSpan script;
    base::ByteSpan range_proof;
};

/// unblind_output of every output, with the same results and errors, each its own; the
/// nonces are derived together (ecdh_nonces: eight at a time where the processor has
/// the vector lanes). Timing as unblind_output.
[[nodiscard]] std::vector<base::Result<UnblindedOutput>> unblind_outputs(std::span<const OutputToUnblind> outputs);

}  // namespace corvanta::liquid::ct
