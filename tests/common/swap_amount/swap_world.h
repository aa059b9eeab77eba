/*
 * Provides deterministic test data for swap checks and turns JSON descriptions of inputs and
 * outputs into a parsed PSET. Keys, txids and blinding values are hashes of the process-wide seed
 * and a label, so they don't depend on call order and the same label yields the same value again.
 * World's constructor fills in the wallet; its JSON helpers then describe what a swap spends and
 * pays. build() passes those descriptions to the oracle, writes the resulting value commitments
 * back into World's coins and returns the PSET.
 */
#pragma once
// A client wallet and a trading server's swap PSET for it: the client's keys, coins and
// addresses live here, the PSET is built by wallycore (tests/doubles/lib/swap.mjs)
// through the oracle. Keys derive from a seed printed by the test (SWAP_TEST_SEED to
// replay).

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/bytes.h"
#include "common/swap_amount/swap_amount.h"
#include "liquid/crypto/hash.h"
#include "liquid/crypto/keys.h"
#include "liquid/pset/pset.h"
#include "liquid/tx/address.h"
#include "liquid/tx/script.h"
#include "tests/support/oracle.h"

namespace corvanta::test::swap {

using nlohmann::json;

// The static is initialised on first use, so the seed is chosen and printed once per process, and
// later calls return the same number. A variable that doesn't start with a number parses as 0.
inline std::uint64_t world_seed()
{
    static const std::uint64_t seed = [] {
        const char* env = std::getenv("SWAP_TEST_SEED");
        const std::uint64_t s = env ? std::strtoull(env, nullptr, 10) : std::random_device{}();
        std::cout << "SWAP_TEST_SEED=" << s << '\n';
        return s;
    }();
    return seed;
}

// Uses the SHA-256 digest of "seed/label" directly as the secret key. Nearly every 32-byte string
// is a valid key, so value() is not expected to fail. Two uses that must have different keys need
// different labels.
inline liquid::PrivateKey derive_key(const std::string& label)
{
    const std::string text = std::to_string(world_seed()) + "/" + label;
    const auto digest = liquid::sha256(base::as_bytes(text));
    return liquid::PrivateKey::from_bytes(digest).value();
}

inline std::string hex32(const std::string& label)
{
    // The "/bf/" part separates these hashes from the keys: the label "x" hashes "seed/bf/x" here
    // and "seed/x" in derive_key.
    const std::string text = std::to_string(world_seed()) + "/bf/" + label;
    const auto digest = liquid::sha256(base::as_bytes(text));
    return base::to_hex(digest);
}

// Takes a hex digit. All bytes of the id are equal, so it reads the same in display and internal
// byte order.
inline liquid::AssetId asset_of(char digit) { return liquid::AssetId::from_display_hex(std::string(64, digit)).value(); }

/// One output of the client's wallet.
struct Coin {
    liquid::OutPoint outpoint;
    // True for a P2WPKH script wrapped in P2SH, false for plain P2WPKH.
    bool nested = false;
    liquid::Script script;
    liquid::AssetId asset;
    std::uint64_t value = 0;
    std::string abf;
    std::string vbf;
    liquid::ConfidentialValue value_field;  ///< filled from the built swap
};

// The assets are initialised by their member initialisers before the constructor body runs, which
// relies on that when it gives every coin the asset lbtc.
struct World {
    liquid::Network network = liquid::Network::elements_regtest;
    liquid::AssetId lbtc = asset_of('6');
    liquid::AssetId usdt = asset_of('7');
    liquid::AssetId eurx = asset_of('8');
    std::vector<Coin> coins;  ///< the wallet's outputs
    liquid::Address receive;
    liquid::Address change;
    liquid::Script server_script;
    std::string server_blinding_pub;
    std::string receive_eph;
    std::string change_eph;

    // Derived again on each call instead of being stored; the label must match for the key to fit
    // the script the constructor gave coin i.
    [[nodiscard]] liquid::PrivateKey coin_key(std::size_t i) const { return derive_key("coin" + std::to_string(i)); }

    explicit World(std::size_t coin_count, std::uint64_t coin_value = 60000)
    {
        for (std::size_t i = 0; i < coin_count; ++i) {
            Coin c;
            const auto pub = coin_key(i).public_key().compressed();
            // Every third coin is nested: of three coins, index 2 is. A World of three therefore
            // covers both script kinds.
            c.nested = i % 3 == 2;
            c.script = c.nested ? liquid::p2sh_p2wpkh_of_pubkey(pub) : liquid::p2wpkh_of_pubkey(pub);
            // The output index cycles through 0 to 3 to vary it; uniqueness comes from the txid,
            // which is derived from i.
            c.outpoint = {liquid::Txid::from_internal_hex(hex32("txid" + std::to_string(i))).value(),
                          static_cast<std::uint32_t>(i % 4)};
            c.asset = lbtc;
            c.value = coin_value;
            c.abf = hex32("abf" + std::to_string(i));
            c.vbf = hex32("vbf" + std::to_string(i));
            coins.push_back(std::move(c));
        }
        receive = address("receive");
        change = address("change");
        server_script = liquid::p2wpkh_of_pubkey(derive_key("server").public_key().compressed());
        server_blinding_pub = base::to_hex(derive_key("server-blind").public_key().compressed());
        // Kept as hex because the builder takes the key in JSON; secret_of() turns the same text
        // back into the key handed to the check.
        receive_eph = base::to_hex(derive_key("receive-eph").secret().span());
        change_eph = base::to_hex(derive_key("change-eph").secret().span());
    }

    // The blinding key has its own label, so "receive" is blinded with the key of "receive-blind".
    // Setting it is what makes the address confidential.
    [[nodiscard]] liquid::Address address(const std::string& label) const
    {
        const auto pub = derive_key(label).public_key().compressed();
        liquid::Address a;
        a.network = network;
        a.script_pubkey = liquid::p2wpkh_of_pubkey(pub);
        a.blinding_pubkey = derive_key(label + "-blind").public_key().compressed();
        return a;
    }

    // The index is not checked and must be below the coin count. The txid is written in display
    // order, the form build() compares when it looks for the coin again.
    [[nodiscard]] json coin_input(std::size_t i) const
    {
        const Coin& c = coins[i];
        return {{"txid", c.outpoint.txid.to_display_hex()}, {"vout", c.outpoint.index},
                {"asset", c.asset.to_display_hex()},          {"value", c.value},
                {"abf", c.abf},                               {"vbf", c.vbf}};
    }
    // The address must have a blinding key, as it is dereferenced unchecked. The ephemeral key is
    // named explicitly so that the test can give the same one to the check.
    [[nodiscard]] json to_client(const liquid::Address& a, const liquid::AssetId& asset, std::uint64_t value,
                                 const std::string& eph) const
    {
        return {{"script", a.script_pubkey.to_hex()}, {"asset", asset.to_display_hex()}, {"value", value},
                {"blinding_pub", base::to_hex(*a.blinding_pubkey)}, {"ephemeral_sk", eph}};
    }
    // No ephemeral key is given, unlike for the client's outputs, because the tests never need to
    // know it.
    [[nodiscard]] json to_server(const liquid::AssetId& asset, std::uint64_t value) const
    {
        return {{"script", server_script.to_hex()}, {"asset", asset.to_display_hex()}, {"value", value},
                {"blinding_pub", server_blinding_pub}};
    }
    // In Elements an output with an empty script is the fee. It has no blinding key, so its amount
    // stays explicit.
    [[nodiscard]] json fee(std::uint64_t value) const
    {
        return {{"script", ""}, {"asset", lbtc.to_display_hex()}, {"value", value}, {"blinding_pub", nullptr}};
    }

    // Lists the first count coins with the same outpoints that coin_input() puts into the PSET;
    // count must not exceed the number of coins.
    [[nodiscard]] std::vector<common::swap_amount::OfferedUtxo> offered(std::size_t count) const
    {
        std::vector<common::swap_amount::OfferedUtxo> out;
        for (std::size_t i = 0; i < count; ++i) out.push_back({coins[i].outpoint, coins[i].asset, coins[i].value});
        return out;
    }
};

/// The PSET wallycore built, with the client coins' value fields recorded.
struct Built {
    liquid::Pset pset;
    json raw;
};

// Changes world as a side effect: the coins spent by this PSET get their value_field. Coins that
// are not among the inputs keep the value they had.
inline Built build(World& world, const json& inputs, const json& outputs)
{
    json raw = Oracle::shared().call("swap_build_pset", {{"inputs", inputs}, {"outputs", outputs}});
    for (const auto& in : raw["inputs"]) {
        for (auto& c : world.coins) {
            // Matches on txid and output index together. The server's inputs match no coin and are
            // passed over.
            if (c.outpoint.txid.to_display_hex() != in["txid"].get<std::string>() || c.outpoint.index != in["vout"]) continue;
            const auto bytes = base::from_hex(in["value_commitment"].get<std::string>()).value();
            c.value_field = liquid::ConfidentialValue::from_bytes(bytes).value();
        }
    }
    auto bytes = base::from_hex(raw["pset"].get<std::string>()).value();
    auto pset = liquid::Pset::parse(bytes);
    // Thrown rather than returned, because a PSET that can't be parsed means the test setup
    // failed, not the check under test; GoogleTest reports the exception as a failure.
    if (!pset) throw std::runtime_error("swap PSET does not parse: " + pset.error().text());
    return {std::move(*pset), std::move(raw)};
}

// Expects exactly 64 hex characters, the form in which World keeps its ephemeral keys.
inline base::Secret<32> secret_of(const std::string& hex)
{
    return base::Secret<32>{std::span<const std::uint8_t, 32>{base::from_hex_fixed<32>(hex).value()}};
}

}  // namespace corvanta::test::swap
