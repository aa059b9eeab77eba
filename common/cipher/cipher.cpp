/*
 * Derives purpose-bound keys with HKDF and wraps the GCM-SIV functions into self-contained blobs.
 * encrypt puts the nonce it drew in front of the sealed data, and decrypt splits it off again, so
 * a caller stores one byte string and no separate nonce.
 */
#include "common/cipher/cipher.h"

#include <openssl/kdf.h>
#include <openssl/rand.h>

#include <array>

#include "common/cipher/aes_gcm_siv.h"
#include "common/log/panic_handler.h"

namespace corvanta::common::cipher {

base::Secret<32> derive_key(base::ByteSpan input_key_material, std::string_view label)
{
    base::Secret<32> out;
    EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new_id(EVP_PKEY_HKDF, nullptr);
    const std::array<std::uint8_t, 32> salt{};
    // Derivation of a fixed-length key from fixed inputs has no failure path
    // short of a broken OpenSSL installation.
    const bool ok = ctx != nullptr && EVP_PKEY_derive_init(ctx) == 1 && EVP_PKEY_CTX_set_hkdf_md(ctx, EVP_sha256()) == 1 &&
                    EVP_PKEY_CTX_set1_hkdf_salt(ctx, salt.data(), static_cast<int>(salt.size())) == 1 &&
                    EVP_PKEY_CTX_set1_hkdf_key(ctx, input_key_material.data(),
                                               static_cast<int>(input_key_material.size())) == 1 &&
                    EVP_PKEY_CTX_add1_hkdf_info(ctx, reinterpret_cast<const unsigned char*>(label.data()),
                                                static_cast<int>(label.size())) == 1;
    // The length goes in as the buffer size and comes back as the bytes written, hence the second
    // comparison.
    std::size_t len = out.size();
    if (!ok || EVP_PKEY_derive(ctx, out.data(), &len) != 1 || len != out.size()) panic("HKDF key derivation failed");
    EVP_PKEY_CTX_free(ctx);
    return out;
}

base::Bytes Cipher::encrypt(base::ByteSpan plaintext) const
{
    std::array<std::uint8_t, GCM_SIV_NONCE_SIZE> nonce{};
    // Going on after a failed draw would use the zero-filled array, giving such blobs the same
    // nonce.
    if (RAND_bytes(nonce.data(), static_cast<int>(nonce.size())) != 1) panic("no nonce: the OS random source failed");
    const auto sealed = aes256_gcm_siv_seal(m_key, nonce, plaintext);
    base::Bytes blob(nonce.begin(), nonce.end());
    blob.insert(blob.end(), sealed.begin(), sealed.end());
    return blob;
}

std::optional<base::SecretBytes> Cipher::decrypt(base::ByteSpan blob) const
{
    // Blobs of 12 to 27 bytes pass here and are refused by the open call, as less than a tag
    // remains. 28 bytes is the smallest valid blob, holding an empty plaintext.
    if (blob.size() < GCM_SIV_NONCE_SIZE) return std::nullopt;
    return aes256_gcm_siv_open(m_key, blob.first<GCM_SIV_NONCE_SIZE>(), blob.subspan(GCM_SIV_NONCE_SIZE));
}

}  // namespace corvanta::common::cipher
