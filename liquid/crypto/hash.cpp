#include "liquid/crypto/hash.h"

#include "liquid/crypto/hmac_sha256_key.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/sha.h>

#include <cstdlib>
#include <cstring>

namespace corvanta::liquid {
namespace {

// OpenSSL reports failures of these digests only on allocation failure or a
// missing provider; neither is recoverable here.
[[noreturn]] void digest_failed() { std::abort(); }

template <std::size_t N>
std::array<std::uint8_t, N> evp_digest(const EVP_MD* md, base::ByteSpan data)
{
    std::array<std::uint8_t, N> out{};
    unsigned int len = 0;
    if (EVP_Digest(data.data(), data.size(), out.data(), &len, md, nullptr) != 1 || len != N) digest_failed();
    return out;
}

const EVP_MD* ripemd160_md()
{
    // OpenSSL 3 keeps RIPEMD-160 in the default provider since 3.0.7; fetch it once.
    static EVP_MD* md = EVP_MD_fetch(nullptr, "RIPEMD160", nullptr);
    if (md == nullptr) digest_failed();
    return md;
}

}  // namespace

// SHA-256 runs on OpenSSL's low-level interface (deprecated in OpenSSL 3, still there,
// the same compression code as EVP's): EVP, and with it the one-shot SHA256() and HMAC()
// of OpenSSL 3, looks the digest up in the provider store under a shared lock and counts
// references on a shared object at every call. A sync unblinding on every core hashes a
// few times an output and some 130 times a range proof: the threads' contention for that
// lock and count took 5% of their time.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
namespace {

void sha256_init(SHA256_CTX& ctx)
{
    if (SHA256_Init(&ctx) != 1) digest_failed();
}

void sha256_update(SHA256_CTX& ctx, base::ByteSpan data)
{
    if (!data.empty() && SHA256_Update(&ctx, data.data(), data.size()) != 1) digest_failed();
}

Digest32 sha256_final(SHA256_CTX& ctx)
{
    Digest32 out{};
    if (SHA256_Final(out.data(), &ctx) != 1) digest_failed();
    OPENSSL_cleanse(&ctx, sizeof ctx);
    return out;
}

}  // namespace

Digest32 sha256(base::ByteSpan data)
{
    SHA256_CTX ctx;
    sha256_init(ctx);
    sha256_update(ctx, data);
    return sha256_final(ctx);
}

Digest32 hmac_sha256(base::ByteSpan key, base::ByteSpan data)
{
    Digest32 out;
    detail::HmacSha256Key{key}.mac(out, {data});
    return out;
}
#pragma GCC diagnostic pop

Digest32 sha256d(base::ByteSpan data)
{
    const auto once = sha256(data);
    return sha256(once);
}

Digest64 sha512(base::ByteSpan data) { return evp_digest<64>(EVP_sha512(), data); }

Digest20 ripemd160(base::ByteSpan data) { return evp_digest<20>(ripemd160_md(), data); }

Digest20 hash160(base::ByteSpan data)
{
    const auto inner = sha256(data);
    return ripemd160(inner);
}

Digest64 hmac_sha512(base::ByteSpan key, base::ByteSpan data)
{
    Digest64 out{};
    unsigned int len = 0;
    if (HMAC(EVP_sha512(), key.data(), static_cast<int>(key.size()), data.data(), data.size(), out.data(), &len) ==
        nullptr)
        digest_failed();
    return out;
}

Digest32 tagged_hash(std::string_view tag, base::ByteSpan data)
{
    const auto tag_hash = sha256(base::as_bytes(tag));
    Sha256 h;
    h.write(tag_hash).write(tag_hash).write(data);
    return h.finalize();
}

base::Secret<64> pbkdf2_hmac_sha512(base::ByteSpan password, base::ByteSpan salt, unsigned iterations)
{
    base::Secret<64> out;
    if (PKCS5_PBKDF2_HMAC(reinterpret_cast<const char*>(password.data()), static_cast<int>(password.size()),
                          salt.data(), static_cast<int>(salt.size()), static_cast<int>(iterations), EVP_sha512(), 64,
                          out.data()) != 1)
        digest_failed();
    return out;
}

Digest32 sha256_midstate(std::span<const std::uint8_t, 64> block)
{
    // The low-level interface is the only way to get at the raw compression
    // function; it is deprecated in OpenSSL 3 but still provided.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    SHA256_CTX ctx;
    SHA256_Init(&ctx);
    SHA256_Transform(&ctx, block.data());
    Digest32 out{};
    for (int i = 0; i < 8; ++i) {
        const auto word = ctx.h[i];
        out[4 * i] = static_cast<std::uint8_t>(word >> 24);
        out[4 * i + 1] = static_cast<std::uint8_t>(word >> 16);
        out[4 * i + 2] = static_cast<std::uint8_t>(word >> 8);
        out[4 * i + 3] = static_cast<std::uint8_t>(word);
    }
    OPENSSL_cleanse(&ctx, sizeof ctx);
#pragma GCC diagnostic pop
    return out;
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
struct Sha256::State {
    SHA256_CTX ctx;
    State() { sha256_init(ctx); }
    ~State() { OPENSSL_cleanse(&ctx, sizeof ctx); }
};

Sha256::Sha256() : m_state{std::make_unique<State>()} {}
Sha256::~Sha256() = default;
Sha256::Sha256(Sha256&&) noexcept = default;
Sha256& Sha256::operator=(Sha256&&) noexcept = default;

Sha256& Sha256::write(base::ByteSpan data)
{
    sha256_update(m_state->ctx, data);
    return *this;
}

Digest32 Sha256::finalize() { return sha256_final(m_state->ctx); }
#pragma GCC diagnostic pop

}  // namespace corvanta::liquid
