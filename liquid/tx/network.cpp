/*
 * Holds the constant table of the known networks and answers lookups from it. The enum value of a
 * network is its row index, so rows must stay in the order of the Network enumerators. Hashes and
 * asset ids are stored as display hex and parsed on each call.
 */
#include "liquid/tx/network.h"

namespace corvanta::liquid {

namespace {

// The Bitcoin and Liquid main networks share the first pair and the other four rows share the
// second, so a key version alone does not identify one network.
constexpr std::uint32_t MAIN_XPUB = 0x0488b21e;
constexpr std::uint32_t MAIN_XPRV = 0x0488ade4;
constexpr std::uint32_t TEST_XPUB = 0x043587cf;
constexpr std::uint32_t TEST_XPRV = 0x04358394;

// Rows are filled by position in the field order of NetworkParams; swapping two neighbouring
// fields of the same type would still compile.
constexpr std::array<NetworkParams, 6> PARAMS{{
    {Network::bitcoin, "main", false, 0, 5, std::nullopt, 128, MAIN_XPUB, MAIN_XPRV, "bc", "",
     "000000000019d6689c085ae165831e934ff763ae46a2a6c172b3f1b60a8ce26f", "", std::nullopt},
    {Network::bitcoin_testnet, "test", false, 111, 196, std::nullopt, 239, TEST_XPUB, TEST_XPRV, "tb", "",
     "000000000933ea01ad0ee984209779baaec3ced90fa3f408719526f8d77f4943", "", std::nullopt},
    {Network::bitcoin_regtest, "regtest", false, 111, 196, std::nullopt, 239, TEST_XPUB, TEST_XPRV, "bcrt", "",
     "0f9188f13cb7b2c71f2a335e3a4fc328bf5beb436012afca590b1a11466e2206", "", std::nullopt},
    {Network::liquid, "liquidv1", true, 57, 39, 12, 128, MAIN_XPUB, MAIN_XPRV, "ex", "lq",
     "1466275836220db2944ca059a3a10ef6fd2ea684b0688d2c379296888a206003",
     "6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d", Network::bitcoin},
    {Network::liquid_testnet, "liquidtestnet", true, 36, 19, 23, 239, TEST_XPUB, TEST_XPRV, "tex", "tlq",
     "a771da8e52ee6ad581ed1e9a99825e5b3b7992225534eaa2ae23244fe26ab1c1",
     "144c654344aa716d6f3abcc1ca90e5641e4e2a7f633bc09fe3baf64585819a49", std::nullopt},
    // The regtest genesis depends on start-up options; this is the usual test set-up
    // (-initialfreecoins=2100000000000000).
    {Network::elements_regtest, "elementsregtest", true, 235, 75, 4, 239, TEST_XPUB, TEST_XPRV, "ert", "el",
     "209577bda6bf4b5804bd46f8621580dd6d4e8bfa2d190e1c50e932492baca07d",
     "b2e15d0d7a0c94e4e2ce0fe6e8691b9e451377f6e46e8045a86f7c4b5d4f0f23", Network::bitcoin_regtest},
}};

constexpr std::array<Network, 6> ALL{Network::bitcoin,        Network::bitcoin_testnet, Network::bitcoin_regtest,
                                     Network::liquid,         Network::liquid_testnet,  Network::elements_regtest};

}  // namespace

// The index is not range-checked, so the argument must be one of the declared enumerators.
const NetworkParams& network_params(Network network) { return PARAMS[static_cast<std::size_t>(network)]; }

// The span views static data and stays valid for the whole run.
std::span<const Network> all_networks() { return ALL; }

std::optional<AssetId> policy_asset(Network network)
{
    const auto& p = network_params(network);
    if (p.policy_asset_display.empty()) return std::nullopt;
    auto id = AssetId::from_display_hex(p.policy_asset_display);
    if (!id) return std::nullopt;
    return *id;
}

// If the stored text did not parse, the result would be a default BlockHash, not an error.
BlockHash genesis_hash(Network network)
{
    auto hash = BlockHash::from_display_hex(network_params(network).genesis_display);
    return hash ? *hash : BlockHash{};
}

// Differs from NetworkParams::parent, which is absent for Liquid Testnet, while this function
// still maps it to Bitcoin testnet.
Network paired_bitcoin_network(Network network)
{
    // With no default label, compilers can warn when a new enumerator lacks a case; the return
    // after the switch covers values outside the enum.
    switch (network) {
    case Network::bitcoin:
    case Network::liquid:
        return Network::bitcoin;
    case Network::bitcoin_testnet:
    case Network::liquid_testnet:
        return Network::bitcoin_testnet;
    case Network::bitcoin_regtest:
    case Network::elements_regtest:
        return Network::bitcoin_regtest;
    }
    return Network::bitcoin;
}

}  // namespace corvanta::liquid
