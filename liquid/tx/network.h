#pragma once
// The six networks we know and their constants, exactly as the nodes define them.
// Constant data: every lookup is a table read, safe from any thread.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "base/error.h"
#include "liquid/tx/types.h"

namespace corvanta::liquid {

enum class Network {
    bitcoin,
    bitcoin_testnet,
    bitcoin_regtest,
    liquid,
    liquid_testnet,
    elements_regtest,
};

/// Constants of one network. Elements-only fields are empty/absent for Bitcoin.
struct NetworkParams {
    Network network;
    std::string_view name;  ///< node chain name: "main", "test", "regtest", "liquidv1", ...
    bool is_elements;
    std::uint8_t p2pkh_prefix;
    std::uint8_t p2sh_prefix;
    std::optional<std::uint8_t> blinded_prefix;  ///< confidential base58 addresses
    std::uint8_t wif_prefix;
    std::uint32_t xpub_version;
    std::uint32_t xprv_version;
    std::string_view bech32_hrp;
    std::string_view blech32_hrp;  ///< empty for Bitcoin
    std::string_view genesis_display;
    std::string_view policy_asset_display;  ///< L-BTC; empty for Bitcoin
    std::optional<Network> parent;          ///< the chain peg-ins come from
};

/// The constants of `network`. Never fails.
[[nodiscard]] const NetworkParams& network_params(Network network);
/// All six networks, Bitcoin first.
[[nodiscard]] std::span<const Network> all_networks();
/// The policy asset (L-BTC) of an Elements network; none for Bitcoin.
[[nodiscard]] std::optional<AssetId> policy_asset(Network network);
/// The genesis block hash.
[[nodiscard]] BlockHash genesis_hash(Network network);
/// The Bitcoin network that goes with a Liquid network for Bitcoin address checks
/// and master key versions: Liquid → mainnet, Liquid Testnet → testnet, Elements
/// regtest → regtest. A Bitcoin network maps to itself.
[[nodiscard]] Network paired_bitcoin_network(Network network);

}  // namespace corvanta::liquid
