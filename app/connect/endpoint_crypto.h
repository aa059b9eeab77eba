#pragma once
// RSA for the local endpoint: the server's key pair (2048 bits, exponent 65537, made
// off the UI thread), the clients' public keys (X.509 SubjectPublicKeyInfo or PKCS #1
// RSAPublicKey, DER) and RSAES-OAEP with SHA-256 (MGF1 SHA-256, empty label) over
// messages longer than one block: chunks of k - 66 bytes, each to one block of k bytes.

#include "base/error.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

struct evp_pkey_st;

namespace corvanta::app::endpoint {

/// The smallest client key served: smaller ones are too weak (and below 528 bits
/// leave no room for any data in an OAEP block).
inline constexpr int MIN_CLIENT_KEY_BITS = 2048;

struct PkeyFree {
    void operator()(evp_pkey_st* key) const;
};
using Pkey = std::unique_ptr<evp_pkey_st, PkeyFree>;

/// A client's public key.
class PublicKey {
public:
    /// Reads DER: SubjectPublicKeyInfo of rsaEncryption, or a bare RSAPublicKey.
    /// Errors (invalid_input): not an RSA public key; fewer than MIN_CLIENT_KEY_BITS.
    [[nodiscard]] static base::Result<PublicKey> fromDer(const QByteArray& der);

    [[nodiscard]] int bits() const;
    /// SHA-256 of the key's SubjectPublicKeyInfo DER, lower-case hex.
    [[nodiscard]] const QString& fingerprint() const { return m_fingerprint; }
    /// The ciphertext of `plaintext` (empty for an empty text).
    [[nodiscard]] base::Result<QByteArray> encrypt(const QByteArray& plaintext) const;

private:
    std::shared_ptr<evp_pkey_st> m_key;
    QString m_fingerprint;
};

/// The server's key pair; the private key never leaves it.
class KeyPair {
public:
    /// Makes a 2048-bit pair (seconds of work: run it off the UI thread).
    [[nodiscard]] static base::Result<KeyPair> generate();

    /// Base64 of the public key's SubjectPublicKeyInfo DER, one line with padding.
    [[nodiscard]] QString publicKeyBase64() const;
    /// Decrypts whole blocks of the key's size; fails when the length is not a whole
    /// number of blocks or a block fails the OAEP check.
    [[nodiscard]] base::Result<QByteArray> decrypt(const QByteArray& ciphertext) const;
    [[nodiscard]] PublicKey publicKey() const;

private:
    std::shared_ptr<evp_pkey_st> m_key;
};

}  // namespace corvanta::app::endpoint
