#pragma once
// secp256k1 keys and signatures: private keys, public keys (full and x-only), ECDSA
// (RFC 6979, low-S, strict DER), BIP340 Schnorr and ECDH. Every operation that touches
// a private key runs in libsecp256k1 on one process-wide, randomized context.
//
// Thread safety: all types are values; const member functions may be called from any
// thread at once.

#include <secp256k1.h>
#include <secp256k1_extrakeys.h>
#include <secp256k1_recovery.h>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "base/bytes.h"
#include "base/error.h"
#include "base/secret.h"
#include "liquid/crypto/hash.h"

namespace corvanta::liquid {

using Bytes32 = std::array<std::uint8_t, 32>;
using CompressedKeyBytes = std::array<std::uint8_t, 33>;
using UncompressedKeyBytes = std::array<std::uint8_t, 65>;
using SchnorrSignature = std::array<std::uint8_t, 64>;

/// The process-wide libsecp256k1 context, created and randomized from the OS random
/// source on first use (thread-safe). Never destroyed. For modules that call
/// libsecp256k1 directly (public-key arithmetic in ct/).
[[nodiscard]] const secp256k1_context* secp_context();

/// Fills `out` from the OS random source (OpenSSL RAND_bytes).
/// Errors: the random source fails ("random source failed"); `out` is then wiped.
[[nodiscard]] base::Result<void> random_fill(std::span<std::uint8_t> out);

class PublicKey;
class XOnlyPublicKey;

/// A valid secp256k1 secret scalar (1 <= k < n). Move-only; copy with clone().
/// Constant time in: the key (all operations).
class PrivateKey {
public:
    /// Errors: zero or >= the group order ("invalid private key").
    [[nodiscard]] static base::Result<PrivateKey> from_secret(base::Secret<32> bytes);
    /// As from_secret; the caller wipes its own copy of `bytes`.
    [[nodiscard]] static base::Result<PrivateKey> from_bytes(std::span<const std::uint8_t, 32> bytes);
    /// A fresh key from the OS random source. Errors: the random source fails.
    [[nodiscard]] static base::Result<PrivateKey> generate();

    PrivateKey(PrivateKey&&) noexcept = default;
    PrivateKey& operator=(PrivateKey&&) noexcept = default;
    [[nodiscard]] PrivateKey clone() const { return PrivateKey{m_key.clone()}; }

    /// The 32 big-endian bytes; secret.
    [[nodiscard]] const base::Secret<32>& secret() const { return m_key; }
    [[nodiscard]] PublicKey public_key() const;
    [[nodiscard]] XOnlyPublicKey x_only_public_key() const;

    /// k + t mod n. Errors: t >= n or a zero result ("invalid key tweak").
    [[nodiscard]] base::Result<PrivateKey> tweak_add(std::span<const std::uint8_t, 32> tweak) const;
    /// BIP341-style tweak of the x-only key: negate k when k·G has odd y, then add t.
    /// Errors as tweak_add.
    [[nodiscard]] base::Result<PrivateKey> x_only_tweak_add(std::span<const std::uint8_t, 32> tweak) const;

    friend bool operator==(const PrivateKey& a, const PrivateKey& b) { return a.m_key == b.m_key; }

private:
    explicit PrivateKey(base::Secret<32> key) : m_key{std::move(key)} {}
    base::Secret<32> m_key;
};

/// A point on secp256k1 (never infinity). Variable time (public data).
class PublicKey {
public:
    /// Parses SEC1 compressed (33 bytes) or uncompressed (65 bytes) encodings.
    /// Errors: any other length or a point not on the curve ("invalid public key").
    [[nodiscard]] static base::Result<PublicKey> parse(base::ByteSpan bytes);
    /// Hex of either encoding. Errors: bad hex or as parse.
    [[nodiscard]] static base::Result<PublicKey> from_hex(std::string_view text);
    /// Sum of points. Errors: empty list or the sum is infinity ("invalid public key sum").
    [[nodiscard]] static base::Result<PublicKey> combine(std::span<const PublicKey> keys);

    [[nodiscard]] CompressedKeyBytes compressed() const;
    [[nodiscard]] UncompressedKeyBytes uncompressed() const;
    /// Lower-case hex of the compressed encoding.
    [[nodiscard]] std::string to_hex() const;

    /// P + t·G. Errors: t >= n or the result is infinity ("invalid key tweak").
    [[nodiscard]] base::Result<PublicKey> tweak_add(std::span<const std::uint8_t, 32> tweak) const;
    /// t·P. Errors: t zero or >= n ("invalid key tweak"). Constant time in: t.
    [[nodiscard]] base::Result<PublicKey> tweak_mul(std::span<const std::uint8_t, 32> tweak) const;
    [[nodiscard]] PublicKey negate() const;
    /// The x-only key and whether y is odd.
    [[nodiscard]] std::pair<XOnlyPublicKey, bool> x_only() const;

    [[nodiscard]] const secp256k1_pubkey& native() const { return m_key; }
    [[nodiscard]] static PublicKey from_native(const secp256k1_pubkey& key) { return PublicKey{key}; }

    friend bool operator==(const PublicKey& a, const PublicKey& b);

private:
    explicit PublicKey(const secp256k1_pubkey& key) : m_key{key} {}
    secp256k1_pubkey m_key;
};

/// BIP340 x-only public key (even y implied). Variable time.
class XOnlyPublicKey {
public:
    /// Errors: not 32 bytes or x not on the curve ("invalid x-only public key").
    [[nodiscard]] static base::Result<XOnlyPublicKey> parse(base::ByteSpan bytes);
    [[nodiscard]] Bytes32 bytes() const;
    /// Q = P + t·G (BIP341 output key) and whether Q has odd y.
    /// Errors: t >= n or the result is infinity ("invalid key tweak").
    [[nodiscard]] base::Result<std::pair<XOnlyPublicKey, bool>> tweak_add(std::span<const std::uint8_t, 32> tweak) const;

    [[nodiscard]] const secp256k1_xonly_pubkey& native() const { return m_key; }
    [[nodiscard]] static XOnlyPublicKey from_native(const secp256k1_xonly_pubkey& key) { return XOnlyPublicKey{key}; }

    friend bool operator==(const XOnlyPublicKey& a, const XOnlyPublicKey& b) { return a.bytes() == b.bytes(); }

private:
    explicit XOnlyPublicKey(const secp256k1_xonly_pubkey& key) : m_key{key} {}
    secp256k1_xonly_pubkey m_key;
};

/// ECDSA signature (r, s), each below the group order. Variable time (public data).
class EcdsaSignature {
public:
    /// 64 bytes r || s, big-endian. Errors: r or s zero or >= n ("invalid compact signature").
    [[nodiscard]] static base::Result<EcdsaSignature> from_compact(base::ByteSpan bytes);
    /// Strict DER (the BIP66 rules, without a sighash byte): minimal lengths, positive
    /// minimal integers, no trailing bytes, at most 72 bytes; r and s in 1..n-1.
    /// Errors: "invalid DER signature".
    [[nodiscard]] static base::Result<EcdsaSignature> from_der(base::ByteSpan bytes);

    [[nodiscard]] std::array<std::uint8_t, 64> compact() const;
    /// Strict DER, 8 to 72 bytes.
    [[nodiscard]] base::Bytes der() const;
    [[nodiscard]] bool is_low_s() const;
    /// The same signature with s replaced by n - s when s > n/2.
    [[nodiscard]] EcdsaSignature normalized() const;

    [[nodiscard]] const secp256k1_ecdsa_signature& native() const { return m_sig; }
    [[nodiscard]] static EcdsaSignature from_native(const secp256k1_ecdsa_signature& sig) { return EcdsaSignature{sig}; }

    friend bool operator==(const EcdsaSignature& a, const EcdsaSignature& b) { return a.compact() == b.compact(); }

private:
    explicit EcdsaSignature(const secp256k1_ecdsa_signature& sig) : m_sig{sig} {}
    secp256k1_ecdsa_signature m_sig;
};

/// Deterministic ECDSA (RFC 6979) over a 32-byte digest; the result always has low S.
/// Constant time in: key, digest.
[[nodiscard]] EcdsaSignature ecdsa_sign(const PrivateKey& key, const Digest32& digest);
/// True when `sig` is valid for `digest` under `key`. A high-S signature is rejected
/// (normalize it first to check a non-standard one). Variable time.
[[nodiscard]] bool ecdsa_verify(const PublicKey& key, const Digest32& digest, const EcdsaSignature& sig);

/// An ECDSA signature with the id that recovers the signer's public key from it.
struct RecoverableSignature {
    std::array<std::uint8_t, 64> compact{};  ///< r || s, low S
    std::uint8_t recovery_id = 0;            ///< 0..3

    /// 65 bytes: 31 + recovery_id, then r || s (the signed-message form for a compressed key).
    [[nodiscard]] std::array<std::uint8_t, 65> to_bytes() const;
    /// Parses the 65-byte form; a header of 27..30 (uncompressed key) or 31..34 (compressed).
    /// Errors: "invalid recoverable signature". Variable time.
    [[nodiscard]] static base::Result<RecoverableSignature> from_bytes(base::ByteSpan bytes);
    friend bool operator==(const RecoverableSignature&, const RecoverableSignature&) = default;
};

/// Deterministic (RFC 6979) recoverable ECDSA over a 32-byte digest, low S.
/// Constant time in: key, digest.
[[nodiscard]] RecoverableSignature ecdsa_sign_recoverable(const PrivateKey& key, const Digest32& digest);
/// The public key that made `sig` over `digest`. Errors: "cannot recover a public key from this signature".
/// Variable time.
[[nodiscard]] base::Result<PublicKey> ecdsa_recover(const Digest32& digest, const RecoverableSignature& sig);

/// The Bitcoin signed-message digest: SHA256d(0x18 "Bitcoin Signed Message:\n" ||
/// CompactSize(len) || message). Constant time in: message contents.
[[nodiscard]] Digest32 signed_message_digest(std::string_view message);

/// BIP340 Schnorr signature of a 32-byte message. `aux_rand` defaults to 32 bytes from
/// the OS random source (BIP340's recommendation); pass it for a reproducible signature.
/// Errors: the random source fails. Constant time in: key, aux_rand.
[[nodiscard]] base::Result<SchnorrSignature> schnorr_sign(const PrivateKey& key, const Digest32& message,
                                                          const std::optional<Bytes32>& aux_rand = std::nullopt);
/// True when `sig` is a valid BIP340 signature of `message` under `key`. Variable time.
[[nodiscard]] bool schnorr_verify(const XOnlyPublicKey& key, const Digest32& message, const SchnorrSignature& sig);

/// ECDH in libsecp256k1's default form: SHA256((0x02 | y parity) || x) of the shared
/// point own·peer, i.e. the SHA-256 of the compressed shared point. This is the "ecdh"
/// of the Elements range-proof nonce (which is SHA256 of this value once more).
/// Constant time in: own.
[[nodiscard]] base::Secret<32> ecdh_sha256(const PublicKey& peer, const PrivateKey& own);
/// The shared point own·peer itself, SEC compressed (33 bytes). Constant time in: own.
[[nodiscard]] base::Secret<33> ecdh_point(const PublicKey& peer, const PrivateKey& own);

}  // namespace corvanta::liquid
