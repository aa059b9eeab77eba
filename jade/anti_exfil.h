#pragma once
// The host's side of the anti-exfil signing protocol (sign-to-contract): the host sends
// a commitment to fresh random entropy before the device commits to its nonce, then
// reveals the entropy; the device must fold it into its nonce, so a device cannot hide
// data in its signatures' nonces. Each signature is checked against the device's
// commitment, the entropy and the expected key before it is used.
// Any thread; variable time (public values only).

#include <array>
#include <cstdint>

#include "base/bytes.h"
#include "base/error.h"
#include "liquid/crypto/hash.h"
#include "liquid/crypto/keys.h"

namespace corvanta::jade::anti_exfil {

using Bytes32 = std::array<std::uint8_t, 32>;

struct HostEntropy {
    Bytes32 entropy{};
    Bytes32 commitment{};
};

/// The commitment to `entropy`: the tagged hash "s2c/ecdsa/data" of it.
[[nodiscard]] Bytes32 host_commitment(const Bytes32& entropy);

/// Fresh random entropy from the OS and its commitment. Errors: no randomness.
[[nodiscard]] base::Result<HostEntropy> fresh_entropy();

/// Checks a 64-byte compact signature from the device: a valid ECDSA signature by `key`
/// over `digest`, whose nonce point is the device's committed point (33 bytes)
/// tweaked by the host's entropy. Returns the signature with low S.
/// Errors (crypto): "invalid signer commitment", "invalid signature", "signature does
/// not match its commitment", "signature does not verify".
[[nodiscard]] base::Result<liquid::EcdsaSignature> verify(const liquid::PublicKey& key, const liquid::Digest32& digest,
                                                          const Bytes32& entropy, base::ByteSpan signer_commitment,
                                                          base::ByteSpan compact_signature);

}  // namespace corvanta::jade::anti_exfil
