#pragma once
// HMAC-SHA256 (RFC 2104) under one key, for many messages: the SHA-256 states after the
// key's inner (0x36) and outer (0x5c) padded blocks are kept, so each message costs two
// compressions fewer. On OpenSSL's low-level SHA-256 interface (see hash.cpp for why);
// for the library's own hashing code, not for callers of liquid/crypto/hash.h.

#include <openssl/crypto.h>
#include <openssl/sha.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <span>

#include "base/bytes.h"

namespace corvanta::liquid::detail {

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

/// Secret: wiped when the key changes and on destruction. A plain value, single owner.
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
            check(SHA256_Init(&inner));
            update(inner, key);
            check(SHA256_Final(pad, &inner));
        } else if (!key.empty()) {
            std::memcpy(pad, key.data(), key.size());
        }
        for (auto& b : pad) b = static_cast<std::uint8_t>(b ^ 0x36);
        check(SHA256_Init(&inner));
        update(inner, pad);
        for (auto& b : pad) b = static_cast<std::uint8_t>(b ^ 0x36 ^ 0x5c);
        check(SHA256_Init(&outer));
        update(outer, pad);
        OPENSSL_cleanse(pad, sizeof pad);
    }

    /// Writes the MAC of the concatenation of `parts` to `out` (which may overlap a part).
    void mac(std::span<std::uint8_t, 32> out, std::initializer_list<base::ByteSpan> parts) const
    {
        SHA256_CTX ctx = inner;
        std::uint8_t digest[32];
        for (const auto part : parts) update(ctx, part);
        check(SHA256_Final(digest, &ctx));
        ctx = outer;
        update(ctx, digest);
        check(SHA256_Final(out.data(), &ctx));
        OPENSSL_cleanse(digest, sizeof digest);
        OPENSSL_cleanse(&ctx, sizeof ctx);
    }

private:
    // OpenSSL fails these only on a null argument.
    static void check(int ok)
    {
        if (ok != 1) std::abort();
    }
    static void update(SHA256_CTX& ctx, base::ByteSpan data)
    {
        if (!data.empty()) check(SHA256_Update(&ctx, data.data(), data.size()));
    }
};

#pragma GCC diagnostic pop

}  // namespace corvanta::liquid::detail
