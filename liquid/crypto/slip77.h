#pragma once
// SLIP-77 blinding keys: the master blinding key from a BIP39 seed (the SLIP-21 node
// for "SLIP-0077") and the per-output blinding key pair for a scriptPubKey.

#include <span>
#include <string>
#include <string_view>

#include "base/bytes.h"
#include "base/error.h"
#include "base/secret.h"
#include "liquid/crypto/keys.h"

namespace corvanta::liquid {

/// The 32-byte SLIP-77 master blinding key. Move-only; copy with clone().
/// Constant time in: the key (derivations); to_hex is variable time.
class MasterBlindingKey {
public:
    /// From a BIP39 seed (normally 64 bytes): the second half of the SLIP-21 node
    /// HMAC-SHA512(I[0..32], 0x00 || "SLIP-0077"), I = HMAC-SHA512("Symmetric key seed", seed).
    [[nodiscard]] static MasterBlindingKey from_seed(base::ByteSpan seed);
    /// A key as stored or written in a descriptor's slip77(...).
    [[nodiscard]] static MasterBlindingKey from_bytes(std::span<const std::uint8_t, 32> key);
    /// 64 hex characters. Errors: "invalid master blinding key".
    [[nodiscard]] static base::Result<MasterBlindingKey> from_hex(std::string_view text);

    MasterBlindingKey(MasterBlindingKey&&) noexcept = default;
    MasterBlindingKey& operator=(MasterBlindingKey&&) noexcept = default;
    [[nodiscard]] MasterBlindingKey clone() const { return MasterBlindingKey{m_key.clone()}; }

    /// HMAC-SHA256(master, script) as a private key (the raw script bytes, no length prefix).
    /// Errors: the hash is zero or >= n ("invalid blinding key for this script"; not expected in practice).
    [[nodiscard]] base::Result<PrivateKey> blinding_private_key(base::ByteSpan script_pubkey) const;
    [[nodiscard]] base::Result<PublicKey> blinding_public_key(base::ByteSpan script_pubkey) const;

    [[nodiscard]] const base::Secret<32>& secret() const { return m_key; }
    /// Lower-case hex, for descriptor text. The master blinding key reveals every amount
    /// of the wallet: show it only where the user exports a descriptor.
    [[nodiscard]] std::string to_hex() const;

    friend bool operator==(const MasterBlindingKey& a, const MasterBlindingKey& b) { return a.m_key == b.m_key; }

private:
    explicit MasterBlindingKey(base::Secret<32> key) : m_key{std::move(key)} {}
    base::Secret<32> m_key;
};

}  // namespace corvanta::liquid
