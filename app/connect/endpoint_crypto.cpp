/*
 * Wraps OpenSSL's EVP interface for RSA keys and for OAEP over messages of more than one block.
 * Client keys enter through PublicKey::fromDer(), which accepts two encodings and gives both the
 * same fingerprint; the server's pair comes from KeyPair::generate(). encrypt() and decrypt()
 * share setOaep(), so both directions use the same padding and hashes. Messages are handled block
 * by block, and a failing block fails the whole call.
 */
#include "app/connect/endpoint_crypto.h"

#include <QCryptographicHash>

#include <openssl/evp.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

namespace corvanta::app::endpoint {

namespace {

struct CtxFree {
    void operator()(EVP_PKEY_CTX* ctx) const { EVP_PKEY_CTX_free(ctx); }
};
using Ctx = std::unique_ptr<EVP_PKEY_CTX, CtxFree>;

base::Error cryptoError(const char* what)
{
    return base::Error{base::ErrorCode::crypto, what};
}

QByteArray spkiDer(EVP_PKEY* key)
{
    // With a null pointer, i2d_PUBKEY allocates the buffer itself. The QByteArray copies the
    // bytes, so the buffer is released here with OpenSSL's own function.
    unsigned char* out = nullptr;
    const int length = i2d_PUBKEY(key, &out);
    if (length <= 0) {
        return {};
    }
    QByteArray der{reinterpret_cast<const char*>(out), length};
    OPENSSL_free(out);
    return der;
}

bool setOaep(EVP_PKEY_CTX* ctx)
{
    // The padding mode comes first because OpenSSL accepts the OAEP digest only in OAEP mode. The
    // context must already be initialised for encryption or decryption.
    return EVP_PKEY_CTX_set_rsa_padding(ctx, RSA_PKCS1_OAEP_PADDING) > 0 &&
           EVP_PKEY_CTX_set_rsa_oaep_md(ctx, EVP_sha256()) > 0 && EVP_PKEY_CTX_set_rsa_mgf1_md(ctx, EVP_sha256()) > 0;
}

}  // namespace

void PkeyFree::operator()(evp_pkey_st* key) const
{
    EVP_PKEY_free(key);
}

base::Result<PublicKey> PublicKey::fromDer(const QByteArray& der)
{
    const auto* begin = reinterpret_cast<const unsigned char*>(der.constData());
    const auto* end = begin + der.size();
    const unsigned char* p = begin;
    EVP_PKEY* key = d2i_PUBKEY(nullptr, &p, der.size());
    // d2i moves p past what it read, so p != end means bytes are left over and the input is
    // refused in this form. The second try starts again from begin.
    if (key == nullptr || p != end) {
        EVP_PKEY_free(key);
        p = begin;
        key = d2i_PublicKey(EVP_PKEY_RSA, nullptr, &p, der.size());
        if (key != nullptr && p != end) {
            EVP_PKEY_free(key);
            key = nullptr;
        }
    }
    // A SubjectPublicKeyInfo can also hold other kinds of key, such as an elliptic curve key,
    // which parse without error but cannot be used here.
    if (key == nullptr || EVP_PKEY_get_base_id(key) != EVP_PKEY_RSA) {
        EVP_PKEY_free(key);
        return base::fail(base::ErrorCode::invalid_input, "not an RSA public key");
    }
    PublicKey out;
    // From here the shared pointer owns the key, so the return for a short key releases it too.
    out.m_key = std::shared_ptr<EVP_PKEY>{key, EVP_PKEY_free};
    if (out.bits() < MIN_CLIENT_KEY_BITS) {
        return base::fail(base::ErrorCode::invalid_input,
                          "RSA key of " + std::to_string(out.bits()) + " bits is too small");
    }
    // Hashes the key encoded anew, not the input bytes, so a client that sends the same key once
    // as SubjectPublicKeyInfo and once as RSAPublicKey is recognised as the same.
    out.m_fingerprint = QString::fromLatin1(
        QCryptographicHash::hash(spkiDer(key), QCryptographicHash::Sha256).toHex());
    return out;
}

int PublicKey::bits() const
{
    return m_key ? EVP_PKEY_get_bits(m_key.get()) : 0;
}

base::Result<QByteArray> PublicKey::encrypt(const QByteArray& plaintext) const
{
    const int k = EVP_PKEY_get_size(m_key.get());
    // OAEP with SHA-256 takes 2 * 32 + 2 = 66 bytes of each block. A 2048-bit key has k = 256 and
    // leaves 190, so 500 bytes are split into 190, 190 and 120 and become 3 blocks, 768 bytes.
    const int chunk = k - 66;
    if (chunk <= 0) {
        return base::fail(base::ErrorCode::invalid_input, "key too small for OAEP");
    }
    QByteArray out;
    for (qsizetype at = 0; at < plaintext.size(); at += chunk) {
        const qsizetype size = std::min<qsizetype>(chunk, plaintext.size() - at);
        Ctx ctx{EVP_PKEY_CTX_new_from_pkey(nullptr, m_key.get(), nullptr)};
        if (!ctx || EVP_PKEY_encrypt_init(ctx.get()) <= 0 || !setOaep(ctx.get())) {
            return std::unexpected(cryptoError("cannot set up RSA-OAEP"));
        }
        std::size_t length = static_cast<std::size_t>(k);
        QByteArray block(k, '\0');
        // A block of any other length than k is refused, because decrypt() finds the block borders
        // only by counting k bytes.
        if (EVP_PKEY_encrypt(ctx.get(), reinterpret_cast<unsigned char*>(block.data()), &length,
                             reinterpret_cast<const unsigned char*>(plaintext.constData() + at),
                             static_cast<std::size_t>(size)) <= 0 ||
            length != static_cast<std::size_t>(k)) {
            return std::unexpected(cryptoError("RSA-OAEP encryption failed"));
        }
        out.append(block);
    }
    return out;
}

base::Result<KeyPair> KeyPair::generate()
{
    Ctx ctx{EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr)};
    EVP_PKEY* key = nullptr;
    if (!ctx || EVP_PKEY_keygen_init(ctx.get()) <= 0 || EVP_PKEY_CTX_set_rsa_keygen_bits(ctx.get(), 2048) <= 0 ||
        EVP_PKEY_generate(ctx.get(), &key) <= 0) {
        return std::unexpected(cryptoError("RSA key generation failed"));
    }
    KeyPair pair;
    pair.m_key = std::shared_ptr<EVP_PKEY>{key, EVP_PKEY_free};
    return pair;
}

QString KeyPair::publicKeyBase64() const
{
    return QString::fromLatin1(spkiDer(m_key.get()).toBase64());
}

PublicKey KeyPair::publicKey() const
{
    // The own key always reads back.
    return *PublicKey::fromDer(spkiDer(m_key.get()));
}

base::Result<QByteArray> KeyPair::decrypt(const QByteArray& ciphertext) const
{
    const int k = EVP_PKEY_get_size(m_key.get());
    // An empty ciphertext passes and gives an empty text, matching encrypt().
    if (ciphertext.size() % k != 0) {
        return base::fail(base::ErrorCode::invalid_input, "ciphertext is not whole blocks");
    }
    QByteArray out;
    for (qsizetype at = 0; at < ciphertext.size(); at += k) {
        Ctx ctx{EVP_PKEY_CTX_new_from_pkey(nullptr, m_key.get(), nullptr)};
        if (!ctx || EVP_PKEY_decrypt_init(ctx.get()) <= 0 || !setOaep(ctx.get())) {
            return std::unexpected(cryptoError("cannot set up RSA-OAEP"));
        }
        std::size_t length = static_cast<std::size_t>(k);
        QByteArray chunk(k, '\0');
        if (EVP_PKEY_decrypt(ctx.get(), reinterpret_cast<unsigned char*>(chunk.data()), &length,
                             reinterpret_cast<const unsigned char*>(ciphertext.constData() + at),
                             static_cast<std::size_t>(k)) <= 0) {
            return base::fail(base::ErrorCode::invalid_input, "RSA-OAEP decryption failed");
        }
        // The buffer has the full block size, while OpenSSL sets length to the bytes recovered,
        // for example 120 of 256 for a short last block.
        chunk.truncate(static_cast<qsizetype>(length));
        out.append(chunk);
    }
    return out;
}

}  // namespace corvanta::app::endpoint
