#pragma once
// Hash functions and KDFs on OpenSSL. All functions are constant time in their
// inputs' contents (they may depend on lengths).

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "base/bytes.h"
#include "base/secret.h"

namespace corvanta::liquid {

using Digest32 = std::array<std::uint8_t, 32>;
using Digest64 = std::array<std::uint8_t, 64>;
using Digest20 = std::array<std::uint8_t, 20>;

[[nodiscard]] Digest32 sha256(base::ByteSpan data);
/// SHA-256 of SHA-256 (txids, Base58Check).
[[nodiscard]] Digest32 sha256d(base::ByteSpan data);
[[nodiscard]] Digest64 sha512(base::ByteSpan data);
[[nodiscard]] Digest20 ripemd160(base::ByteSpan data);
/// RIPEMD-160 of SHA-256 (key and script hashes).
[[nodiscard]] Digest20 hash160(base::ByteSpan data);
[[nodiscard]] Digest32 hmac_sha256(base::ByteSpan key, base::ByteSpan data);
[[nodiscard]] Digest64 hmac_sha512(base::ByteSpan key, base::ByteSpan data);
/// BIP340 tagged hash: SHA-256(SHA-256(tag) || SHA-256(tag) || data).
[[nodiscard]] Digest32 tagged_hash(std::string_view tag, base::ByteSpan data);
/// PBKDF2-HMAC-SHA512 (BIP39 seeds). The result is secret.
[[nodiscard]] base::Secret<64> pbkdf2_hmac_sha512(base::ByteSpan password, base::ByteSpan salt, unsigned iterations);
/// The SHA-256 compression function applied once to a 64-byte block from the standard
/// initial state, without padding; the state is written big-endian. Elements builds
/// its "fast merkle root" (asset ids, issuance entropy) from this.
[[nodiscard]] Digest32 sha256_midstate(std::span<const std::uint8_t, 64> block);

/// Incremental SHA-256 for data that arrives in pieces (signature hashes).
/// Single owner; not thread-safe.
class Sha256 {
public:
    Sha256();
    ~Sha256();
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;
    Sha256(Sha256&&) noexcept;
    Sha256& operator=(Sha256&&) noexcept;

    Sha256& write(base::ByteSpan data);
    /// Finishes the hash; the object must not be written again.
    [[nodiscard]] Digest32 finalize();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

}  // namespace corvanta::liquid
