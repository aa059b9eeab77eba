#include "common/wallet_key/wallet_key.h"

#include <string>

#include "common/log/panic_handler.h"
#include "liquid/crypto/hash.h"

namespace corvanta::common::wallet_key {
namespace {

constexpr std::string_view DERIVE_TAG = "Corvanta/wallet-key";

// One fixed value per network keeps the keys of different networks unrelated;
// they are hashes of fixed texts so that they can never change by accident.
liquid::Digest32 network_tag(liquid::Network network)
{
    switch (network) {
    case liquid::Network::liquid:
        return liquid::sha256(base::as_bytes("Corvanta wallet key: Liquid"));
    case liquid::Network::liquid_testnet:
        return liquid::sha256(base::as_bytes("Corvanta wallet key: Liquid Testnet"));
    case liquid::Network::elements_regtest:
        return liquid::sha256(base::as_bytes("Corvanta wallet key: Liquid Regtest"));
    case liquid::Network::bitcoin:
    case liquid::Network::bitcoin_testnet:
    case liquid::Network::bitcoin_regtest:
        break;
    }
    panic("wallet key asked for a Bitcoin network");
}

}  // namespace

liquid::PrivateKey derive(std::span<const std::uint8_t, 32> material, liquid::Network network)
{
    const auto tag = network_tag(network);
    base::SecretBytes preimage{64};
    std::copy(tag.begin(), tag.end(), preimage.data());
    std::copy(material.begin(), material.end(), preimage.data() + 32);
    auto digest = liquid::tagged_hash(DERIVE_TAG, preimage.span());
    base::Secret<32> secret{std::span<const std::uint8_t, 32>{digest}};
    OPENSSL_cleanse(digest.data(), digest.size());
    auto key = liquid::PrivateKey::from_secret(std::move(secret));
    if (!key) panic("wallet key derivation must not fail");
    return std::move(*key);
}

liquid::Digest32 login_digest(std::string_view nonce)
{
    // Plain SHA-256 of the login text: the relay server checks the signature over that digest.
    std::string text{LOGIN_PREFIX};
    text += nonce;
    return liquid::sha256(base::as_bytes(text));
}

base::Result<liquid::SchnorrSignature> login_signature(const liquid::PrivateKey& key, std::string_view nonce)
{
    return liquid::schnorr_sign(key, login_digest(nonce));
}

}  // namespace corvanta::common::wallet_key
