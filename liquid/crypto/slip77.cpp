/*
 * Derives blinding keys in two keyed-hash stages: a seed gives one master key, and that key with a
 * scriptPubKey gives the key pair for that script. Nothing per script is stored, so equal scripts
 * give equal keys.
 */
#include "liquid/crypto/slip77.h"

#include <openssl/crypto.h>

#include "liquid/crypto/hash.h"

namespace corvanta::liquid {

MasterBlindingKey MasterBlindingKey::from_seed(base::ByteSpan seed)
{
    Digest64 root = hmac_sha512(base::as_bytes("Symmetric key seed"), seed);
    // The explicit length 10 (one zero byte plus nine characters) keeps the leading zero;
    // construction from a plain C string would stop there and give an empty label.
    static constexpr std::string_view LABEL{"\0SLIP-0077", 10};
    Digest64 node = hmac_sha512(base::ByteSpan{root.data(), 32}, base::as_bytes(LABEL));
    MasterBlindingKey key{base::Secret<32>{std::span<const std::uint8_t, 32>{node.data() + 32, 32}}};
    OPENSSL_cleanse(root.data(), root.size());
    OPENSSL_cleanse(node.data(), node.size());
    return key;
}

MasterBlindingKey MasterBlindingKey::from_bytes(std::span<const std::uint8_t, 32> key)
{
    return MasterBlindingKey{base::Secret<32>{key}};
}

base::Result<MasterBlindingKey> MasterBlindingKey::from_hex(std::string_view text)
{
    auto bytes = base::from_hex_fixed<32>(text);
    if (!bytes) return base::fail(base::ErrorCode::invalid_input, "invalid master blinding key");
    MasterBlindingKey key = from_bytes(*bytes);
    OPENSSL_cleanse(bytes->data(), bytes->size());
    return key;
}

base::Result<PrivateKey> MasterBlindingKey::blinding_private_key(base::ByteSpan script_pubkey) const
{
    Digest32 raw = hmac_sha256(m_key.span(), script_pubkey);
    auto key = PrivateKey::from_bytes(raw);
    // Wiped before the result is checked, so the failure return leaves no raw hash behind either.
    OPENSSL_cleanse(raw.data(), raw.size());
    if (!key) return base::fail(base::ErrorCode::crypto, "invalid blinding key for this script");
    return key;
}

base::Result<PublicKey> MasterBlindingKey::blinding_public_key(base::ByteSpan script_pubkey) const
{
    // Fails for exactly the scripts the private derivation rejects.
    auto key = blinding_private_key(script_pubkey);
    if (!key) return std::unexpected(key.error());
    return key->public_key();
}

std::string MasterBlindingKey::to_hex() const { return base::to_hex(m_key.span()); }

}  // namespace corvanta::liquid
