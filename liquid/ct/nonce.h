#pragma once
// The rewind nonce of a blinded output: both sides derive it from an ECDH between the
// output's ephemeral key and the receiver's blinding key.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "base/error.h"
#include "base/secret.h"

namespace corvanta::liquid::ct {

/// SHA256(SHA256(SEC-compressed(private_key * public_key))): the range-proof nonce
/// Liquid wallets use. The sender passes the receiver's blinding public key and its
/// ephemeral private key; the receiver passes the output's nonce field (the ephemeral
/// public key) and its blinding private key. Runs on libsecp256k1's ECDH.
/// Errors (invalid_input): a public key that does not parse ("invalid ECDH public
/// key"), a private key of zero or >= n ("invalid ECDH private key").
/// Constant time in: private_key.
[[nodiscard]] base::Result<base::Secret<32>> ecdh_nonce(std::span<const std::uint8_t, 33> public_key,
                                                        const base::Secret<32>& private_key);

/// One ECDH of ecdh_nonces: a public key and the private key to multiply it by.
struct EcdhRequest {
    std::span<const std::uint8_t, 33> public_key;
    const base::Secret<32>& private_key;
};

/// ecdh_nonce of every request, with the same results and errors, each its own. Where the
/// processor has the vector lanes, eight multiplications run at once on this library's
/// arithmetic (a first sync has an output's nonce per transaction); elsewhere each runs
/// on libsecp256k1 as ecdh_nonce does. Constant time in: the private keys.
[[nodiscard]] std::vector<base::Result<base::Secret<32>>> ecdh_nonces(std::span<const EcdhRequest> requests);

}  // namespace corvanta::liquid::ct
