/*
 * Builds selection fixtures from plain integers, so equal numbers give equal asset ids and txids
 * and a test can name either by number.
 */
#pragma once
#include <cstdlib>
#include <random>

#include "common/selection/utxo_select.h"
#include "liquid/tx/script.h"

namespace corvanta::common::utxo_select::test {

inline liquid::AssetId asset(std::uint8_t n)
{
    liquid::AssetId::Array a{};
    a[0] = n;
    return liquid::AssetId{a};
}

// Only the low three bytes of `n` are used, lowest first: 500 becomes f4 01 00. Values from 2^24
// upwards repeat earlier ids.
inline liquid::Txid txid(std::uint32_t n)
{
    liquid::Txid::Array a{};
    a[0] = static_cast<std::uint8_t>(n);
    a[1] = static_cast<std::uint8_t>(n >> 8);
    a[2] = static_cast<std::uint8_t>(n >> 16);
    return liquid::Txid{a};
}

inline Utxo utxo(std::uint8_t a, std::uint64_t value, std::uint32_t n, WalletType wallet = WalletType::Native)
{
    return Utxo{wallet, asset(a), value, txid(n), 0};
}

/// A P2WPKH recipient (22-byte script: weight 4*22+178 = 266).
inline Recipient to_known(std::uint8_t a, std::uint64_t amount)
{
    liquid::Address address;
    address.network = liquid::Network::liquid;
    base::Bytes script{0x00, 0x14};
    script.resize(22, 0x11);
    address.script_pubkey = liquid::Script{script};
    return Recipient{address, asset(a), amount};
}

// Setting the variable repeats a random run; text that is not a number yields 0.
inline std::uint64_t test_seed()
{
    if (const char* text = std::getenv("CORVANTA_TEST_SEED")) return std::strtoull(text, nullptr, 10);
    return std::random_device{}();
}

}  // namespace corvanta::common::utxo_select::test
