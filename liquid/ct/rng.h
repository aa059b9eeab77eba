#pragma once
// The deterministic stream that range proofs draw all their randomness from: HMAC-DRBG
// over HMAC-SHA256 (RFC 6979 section 3.2, steps b-h), one 32-byte block per draw.
// Anyone who knows the seed can replay the stream; rewinding a range proof relies on it.

#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "base/bytes.h"
#include "base/secret.h"

namespace corvanta::liquid::detail {
struct HmacSha256Key;
}

namespace corvanta::liquid::ct {

/// A seeded HMAC-DRBG stream. Single owner, not thread-safe. The state is secret and
/// wiped on destruction.
class HmacDrbg {
public:
    /// Initialises the stream with `seed` (any length).
    /// Constant time in: seed contents (depends on its length only).
    explicit HmacDrbg(base::ByteSpan seed);

    ~HmacDrbg();
    HmacDrbg(const HmacDrbg&) = delete;
    HmacDrbg& operator=(const HmacDrbg&) = delete;

    /// Writes the next 32-byte block. The first draw costs one HMAC, later ones three
    /// (and a new key).
    /// Constant time in: the state.
    void generate(std::span<std::uint8_t, 32> out);

private:
    std::unique_ptr<detail::HmacSha256Key> m_keyed;  // every HMAC is under the current key
    base::Secret<32> m_key;
    base::Secret<32> m_value;
    bool m_drawn = false;
};

}  // namespace corvanta::liquid::ct
