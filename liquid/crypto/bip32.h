#pragma once
// BIP32 hierarchical deterministic keys: master from seed, private (hardened and
// normal) and public derivation, the 78-byte serialisation and its xprv/xpub/tprv/tpub
// Base58Check text, fingerprints and derivation path text.
//
// Liquid uses Bitcoin's version bytes: xpub/xprv on Liquid, tpub/tprv on Liquid Testnet
// and regtest.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "base/error.h"
#include "base/secret.h"
#include "liquid/crypto/keys.h"

namespace corvanta::liquid {

inline constexpr std::uint32_t BIP32_HARDENED = 0x80000000u;

using Fingerprint = std::array<std::uint8_t, 4>;
using Bip32Path = std::vector<std::uint32_t>;

enum class Bip32Network : std::uint8_t { mainnet, testnet };

/// Parses a derivation path: components separated by '/', each a decimal below 2^31
/// with an optional hardened mark ', h or H; an optional leading "m" or "m/".
/// "m/84'/1776'/0'", "84h/1776h/0h", "m" and "" (the empty path) are accepted.
/// Errors: "invalid derivation path: <text>" (empty component, non-digit, a value of
/// 2^31 or more, more than 255 steps). Variable time.
[[nodiscard]] base::Result<Bip32Path> parse_bip32_path(std::string_view text);

/// "84h/1776h/0h" (no "m/" prefix; hardened steps marked with `hardened_mark`).
/// The empty path gives "". Variable time.
[[nodiscard]] std::string format_bip32_path(std::span<const std::uint32_t> path, char hardened_mark = 'h');

/// First 4 bytes of HASH160 of the compressed public key.
[[nodiscard]] Fingerprint key_fingerprint(const PublicKey& key);

/// An extended public key. Variable time (public data).
class ExtendedPublicKey {
public:
    /// Parses xpub/tpub text. Errors: "invalid extended key: <reason>" (bad base58 or
    /// checksum, wrong length, unknown version, a private key's version, invalid point,
    /// depth 0 with a parent fingerprint or child number).
    [[nodiscard]] static base::Result<ExtendedPublicKey> from_base58(std::string_view text);
    /// As from_base58, from the 78-byte serialisation.
    [[nodiscard]] static base::Result<ExtendedPublicKey> parse(base::ByteSpan bytes);

    /// Normal (unhardened) child. Errors: a hardened index ("cannot derive a hardened
    /// child from a public key"), depth 255 ("derivation too deep"), or the
    /// 2^-127-likely invalid child ("invalid child key at this index").
    [[nodiscard]] base::Result<ExtendedPublicKey> derive(std::uint32_t index) const;
    [[nodiscard]] base::Result<ExtendedPublicKey> derive_path(std::span<const std::uint32_t> path) const;

    [[nodiscard]] std::array<std::uint8_t, 78> serialize() const;
    [[nodiscard]] std::string to_base58() const;

    [[nodiscard]] const PublicKey& public_key() const { return m_key; }
    [[nodiscard]] const Bytes32& chain_code() const { return m_chain_code; }
    [[nodiscard]] std::uint8_t depth() const { return m_depth; }
    [[nodiscard]] const Fingerprint& parent_fingerprint() const { return m_parent; }
    [[nodiscard]] std::uint32_t child_number() const { return m_child; }
    [[nodiscard]] Bip32Network network() const { return m_network; }
    /// This key's own fingerprint (what its children carry as parent fingerprint).
    [[nodiscard]] Fingerprint fingerprint() const { return key_fingerprint(m_key); }

    friend bool operator==(const ExtendedPublicKey&, const ExtendedPublicKey&) = default;

private:
    friend class ExtendedPrivateKey;
    ExtendedPublicKey(PublicKey key, const Bytes32& chain_code, std::uint8_t depth, const Fingerprint& parent,
                      std::uint32_t child, Bip32Network network)
        : m_key{key}, m_chain_code{chain_code}, m_depth{depth}, m_parent{parent}, m_child{child}, m_network{network}
    {
    }
    PublicKey m_key;
    Bytes32 m_chain_code{};
    std::uint8_t m_depth = 0;
    Fingerprint m_parent{};
    std::uint32_t m_child = 0;
    Bip32Network m_network = Bip32Network::mainnet;
};

/// An extended private key. Move-only; copy with clone(). Constant time in: key and
/// chain code (all derivations; serialisation to text excepted).
class ExtendedPrivateKey {
public:
    /// Master key from a 16..64-byte seed (HMAC-SHA512 with key "Bitcoin seed").
    /// Errors: another seed length ("invalid seed length"), or a master key out of range
    /// ("invalid master key from this seed", probability 2^-127).
    [[nodiscard]] static base::Result<ExtendedPrivateKey> from_seed(base::ByteSpan seed, Bip32Network network);
    /// Parses xprv/tprv text. Errors as ExtendedPublicKey::from_base58 (a public key's
    /// version included), or an invalid private key.
    [[nodiscard]] static base::Result<ExtendedPrivateKey> from_base58(std::string_view text);

    ExtendedPrivateKey(ExtendedPrivateKey&&) noexcept = default;
    ExtendedPrivateKey& operator=(ExtendedPrivateKey&&) noexcept = default;
    [[nodiscard]] ExtendedPrivateKey clone() const;

    /// Child `index` (hardened when index >= BIP32_HARDENED). Errors: depth 255
    /// ("derivation too deep"), or the 2^-127-likely invalid child ("invalid child key at this index").
    [[nodiscard]] base::Result<ExtendedPrivateKey> derive(std::uint32_t index) const;
    [[nodiscard]] base::Result<ExtendedPrivateKey> derive_path(std::span<const std::uint32_t> path) const;

    /// The public half with the same depth, parent and child number.
    [[nodiscard]] ExtendedPublicKey neuter() const;
    /// xprv/tprv text; secret.
    [[nodiscard]] base::SecretBytes to_base58() const;

    [[nodiscard]] const PrivateKey& private_key() const { return m_key; }
    [[nodiscard]] PublicKey public_key() const { return m_key.public_key(); }
    [[nodiscard]] const base::Secret<32>& chain_code() const { return m_chain_code; }
    [[nodiscard]] std::uint8_t depth() const { return m_depth; }
    [[nodiscard]] const Fingerprint& parent_fingerprint() const { return m_parent; }
    [[nodiscard]] std::uint32_t child_number() const { return m_child; }
    [[nodiscard]] Bip32Network network() const { return m_network; }
    [[nodiscard]] Fingerprint fingerprint() const { return key_fingerprint(public_key()); }

private:
    ExtendedPrivateKey(PrivateKey key, base::Secret<32> chain_code, std::uint8_t depth, const Fingerprint& parent,
                       std::uint32_t child, Bip32Network network)
        : m_key{std::move(key)}, m_chain_code{std::move(chain_code)}, m_depth{depth}, m_parent{parent}, m_child{child},
          m_network{network}
    {
    }
    PrivateKey m_key;
    base::Secret<32> m_chain_code;
    std::uint8_t m_depth = 0;
    Fingerprint m_parent{};
    std::uint32_t m_child = 0;
    Bip32Network m_network = Bip32Network::mainnet;
};

}  // namespace corvanta::liquid
