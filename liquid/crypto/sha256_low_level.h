#pragma once
// SHA-256 and HMAC-SHA256 on OpenSSL's low-level SHA-256 interface (deprecated in OpenSSL 3,
// still there, the same compression code as EVP's), for the library's own hashing code,
// not for callers of liquid/crypto/hash.h. EVP, and with it the one-shot SHA256() and
// HMAC() of OpenSSL 3, looks the digest up in the provider store under a shared lock and
// counts references on a shared object at every call. A sync unblinding on every core
// hashes a few times an output and some 130 times a range proof: the threads' contention
// for that lock and count took 5% of their time.

#include <openssl/crypto.h>
#include <openssl/sha.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <span>

#include "base/bytes.h"

namespace corvanta::liquid::detail {

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

// OpenSSL fails these only on a null argument: nothing to recover from.
inline void sha256_init(SHA256_CTX& ctx)
{
    if (SHA256_Init(&ctx) != 1) std::abort();
}

inline void sha256_update(SHA256_CTX& ctx, base::ByteSpan data)
{
    if (!data.empty() && SHA256_Update(&ctx, data.data(), data.size()) != 1) std::abort();
}

/// Writes the digest and wipes the context.
inline void sha256_final(SHA256_CTX& ctx, std::span<std::uint8_t, 32> out)
{
    if (SHA256_Final(out.data(), &ctx) != 1) std::abort();
    OPENSSL_cleanse(&ctx, sizeof ctx);
}

/// HMAC-SHA256 (RFC 2104) under one key, for many messages: the SHA-256 states after the
/// key's inner (0x36) and outer (0x5c) padded blocks are kept, so each message costs two
/// compressions fewer. Secret: wiped when the key changes and on destruction. A plain
/// value, single owner.
/// Constant time in: the key's and the messages' contents (it depends on their lengths).
struct HmacSha256Key {
    SHA256_CTX inner;
    SHA256_CTX outer;

    explicit HmacSha256Key(base::ByteSpan key) { set_key(key); }
    ~HmacSha256Key() { OPENSSL_cleanse(this, sizeof *this); }
    HmacSha256Key(const HmacSha256Key&) = delete;
    HmacSha256Key& operator=(const HmacSha256Key&) = delete;

    void set_key(base::ByteSpan key)
    {
        // A key longer than the block is hashed first, a shorter one padded with zeros.
        constexpr std::size_t BLOCK = 64;
        std::uint8_t pad[BLOCK] = {};
        if (key.size() > BLOCK) {
            sha256_init(inner);
            sha256_update(inner, key);
            sha256_final(inner, std::span<std::uint8_t, 32>{pad, 32});
        } else if (!key.empty()) {
            std::memcpy(pad, key.data(), key.size());
        }
        for (auto& b : pad) b = static_cast<std::uint8_t>(b ^ 0x36);
        sha256_init(inner);
        sha256_update(inner, pad);
        for (auto& b : pad) b = static_cast<std::uint8_t>(b ^ 0x36 ^ 0x5c);
        sha256_init(outer);
        sha256_update(outer, pad);
        OPENSSL_cleanse(pad, sizeof pad);
    }

    /// Writes the MAC of the concatenation of `parts` to `out` (which may overlap a part).
    void mac(std::span<std::uint8_t, 32> out, std::initializer_list<base::ByteSpan> parts) const
    {
        SHA256_CTX ctx = inner;
        std::array<std::uint8_t, 32> digest;
        for (const auto part : parts) sha256_update(ctx, part);
        sha256_final(ctx, digest);
        ctx = outer;
        sha256_update(ctx, digest);
        sha256_final(ctx, out);
        OPENSSL_cleanse(digest.data(), digest.size());
    }
};

#pragma GCC diagnostic pop

}  // namespace corvanta::liquid::detail
