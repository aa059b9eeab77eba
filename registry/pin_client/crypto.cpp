/*
 * Wraps OpenSSL's EVP cipher and HMAC calls so that the PIN exchange and the stored records share
 * one implementation. Both cipher directions take a fresh context from one helper, which frees it
 * on each return path, and keep no state between calls. An OpenSSL failure that the inputs do not
 * explain stops the process, while a bad ciphertext length or bad padding comes back as an error
 * for the caller to map.
 */
#include "registry/pin_client/crypto.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <memory>

#include "common/log/panic_handler.h"

namespace corvanta::registry::pin_client {
namespace {

using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

CipherCtx new_ctx()
{
    CipherCtx ctx{EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free};
    if (!ctx) common::panic("cipher context allocation failed");
    return ctx;
}

}  // namespace

base::Bytes aes256_cbc_encrypt(const base::Secret<32>& key, std::span<const std::uint8_t, 16> iv,
                               base::ByteSpan plaintext)
{
    auto ctx = new_ctx();
    // Padding adds 1 to 16 bytes, so 16 spare bytes are enough: 129 bytes become 144, and 16
    // become 32.
    base::Bytes out(plaintext.size() + 16);
    int len = 0;
    int total = 0;
    if (EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data()) != 1 ||
        EVP_EncryptUpdate(ctx.get(), out.data(), &len, plaintext.data(), static_cast<int>(plaintext.size())) != 1)
        common::panic("AES-256-CBC encryption failed");  // fixed key and vector sizes: only a broken OpenSSL gets here
    total = len;
    if (EVP_EncryptFinal_ex(ctx.get(), out.data() + total, &len) != 1) common::panic("AES-256-CBC encryption failed");
    total += len;
    out.resize(static_cast<std::size_t>(total));
    return out;
}

base::Result<base::SecretBytes> aes256_cbc_decrypt(const base::Secret<32>& key, std::span<const std::uint8_t, 16> iv,
                                                  base::ByteSpan ciphertext)
{
    if (ciphertext.empty() || ciphertext.size() % 16 != 0)
        return base::fail(base::ErrorCode::crypto, "invalid length");
    auto ctx = new_ctx();
    base::SecretBytes out(ciphertext.size() + 16);
    int len = 0;
    int total = 0;
    if (EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data()) != 1 ||
        EVP_DecryptUpdate(ctx.get(), out.data(), &len, ciphertext.data(), static_cast<int>(ciphertext.size())) != 1)
        common::panic("AES-256-CBC decryption failed");
    total = len;
    // Update holds back the last block while padding is on, and Final checks and strips it. A
    // wrong key or altered data usually shows here, hence an error and not a panic.
    if (EVP_DecryptFinal_ex(ctx.get(), out.data() + total, &len) != 1)
        return base::fail(base::ErrorCode::crypto, "unpad error");
    total += len;
    // The buffer is 17 to 32 bytes longer than the plaintext, so only the bytes actually written
    // are handed on.
    base::SecretBytes result{out.span().first(static_cast<std::size_t>(total))};
    return result;
}

base::Secret<32> hmac_secret(base::ByteSpan key, base::ByteSpan data)
{
    base::Secret<32> out;
    unsigned int len = 0;
    if (HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), data.data(), data.size(), out.data(), &len) ==
            nullptr ||
        len != 32)
        common::panic("HMAC-SHA256 failed");
    return out;
}

}  // namespace corvanta::registry::pin_client
