#pragma once
// Someone outside the wallet, for the end-to-end tests: a private key of 32 equal bytes,
// and a confidential P2WPKH address on the Liquid network whose blinding key is the key
// of `fill` and whose spending key is the key of `fill + 1`. Header only; link
// common_pset_blind, liquid_tx and liquid_crypto.

#include "common/pset_blind/pset_blind.h"
#include "liquid/crypto/keys.h"
#include "liquid/tx/address.h"

#include <array>
#include <cstdint>
#include <string>

namespace corvanta::app::test {

inline liquid::PrivateKey keyOf(std::uint8_t fill)
{
    std::array<std::uint8_t, 32> bytes{};
    bytes.fill(fill);
    return *liquid::PrivateKey::from_bytes(bytes);
}

inline std::string externalAddress(std::uint8_t fill)
{
    const auto blinding = keyOf(fill);
    const auto script = common::p2wpkh_script(keyOf(static_cast<std::uint8_t>(fill + 1)).public_key());
    const liquid::Address address{liquid::Network::liquid, script, blinding.public_key().compressed()};
    return *liquid::encode_address(address);
}

}  // namespace corvanta::app::test
