#pragma once
// Someone else's confidential address on Liquid, for the C-interface tests that pay out of
// the wallet. Header only; link liquid_tx and liquid_crypto.

#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "base/bytes.h"
#include "liquid/crypto/keys.h"
#include "liquid/tx/address.h"
#include "liquid/tx/script.h"

namespace corvanta::test {

/// P2WPKH of one fixed key, blinded to another; with that blinding key as hex, for the
/// Electrum double to open the payment.
inline std::pair<std::string, std::string> outside_address()
{
    std::array<std::uint8_t, 32> secret{};
    secret.fill(0x5a);
    const auto key = liquid::PrivateKey::from_bytes(secret)->public_key().compressed();
    std::array<std::uint8_t, 32> blinding{};
    blinding.fill(0x5b);
    const auto blinding_pub = liquid::PrivateKey::from_bytes(blinding)->public_key().compressed();
    return {*liquid::encode_address(liquid::Network::liquid, liquid::p2wpkh_of_pubkey(key), blinding_pub),
            base::to_hex(blinding)};
}

}  // namespace corvanta::test
