/*
 * Holds each network's asset list as JSON text and hands it out either as that text or parsed into
 * a map. The parsed forms go through the text functions, so both views come from the same
 * constants. Parsing uses the registry's ordinary JSON readers, so a change to what those accept
 * can make a text here unreadable, and that stops the process when the list is asked for.
 */
#include "registry/hard_coded.h"

#include "common/log/panic_handler.h"

namespace corvanta::registry::hard_coded {
namespace {

// Policy assets and the stable-coins the trading server lists, with no contract (so
// the contract check never applies to them). No icons are shipped.
constexpr std::string_view ASSETS_LIQUID = R"json({"6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d":{"asset_id":"6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d","contract":null,"entity":null,"issuance_prevout":{"txid":"0000000000000000000000000000000000000000000000000000000000000000","vout":0},"issuance_txin":{"txid":"0000000000000000000000000000000000000000000000000000000000000000","vin":0},"issuer_pubkey":"","name":"Liquid Bitcoin","precision":8,"ticker":"L-BTC","version":0},"ce091c998b83c78bb71a632313ba3760f1763d9cfcffae02258ffa9865a37bd2":{"asset_id":"ce091c998b83c78bb71a632313ba3760f1763d9cfcffae02258ffa9865a37bd2","contract":null,"entity":{"domain":"tether.to"},"issuance_prevout":{"txid":"0000000000000000000000000000000000000000000000000000000000000000","vout":0},"issuance_txin":{"txid":"0000000000000000000000000000000000000000000000000000000000000000","vin":0},"issuer_pubkey":"","name":"Tether USD","precision":8,"ticker":"USDt","version":0},"18729918ab4bca843656f08d4dd877bed6641fbd596a0a963abbf199cfeb3cec":{"asset_id":"18729918ab4bca843656f08d4dd877bed6641fbd596a0a963abbf199cfeb3cec","contract":null,"entity":{"domain":"pegx.io"},"issuance_prevout":{"txid":"0000000000000000000000000000000000000000000000000000000000000000","vout":0},"issuance_txin":{"txid":"0000000000000000000000000000000000000000000000000000000000000000","vin":0},"issuer_pubkey":"","name":"PEGx EURx","precision":8,"ticker":"EURx","version":0}})json";
// Same layout as the list above: an object keyed by asset id, each entry repeating its key as
// asset_id. An edit to an id has to change both places. Ids belong to one network, so an entry
// cannot be carried over from another list by copying it.
constexpr std::string_view ASSETS_LIQUID_TESTNET = R"json({"144c654344aa716d6f3abcc1ca90e5641e4e2a7f633bc09fe3baf64585819a49":{"asset_id":"144c654344aa716d6f3abcc1ca90e5641e4e2a7f633bc09fe3baf64585819a49","contract":null,"entity":null,"issuance_prevout":{"txid":"0000000000000000000000000000000000000000000000000000000000000000","vout":0},"issuance_txin":{"txid":"0000000000000000000000000000000000000000000000000000000000000000","vin":0},"issuer_pubkey":"","name":"Testnet Liquid Bitcoin","precision":8,"ticker":"tL-BTC","version":0},"b612eb46313a2cd6ebabd8b7a8eed5696e29898b87a43bff41c94f51acef9d73":{"asset_id":"b612eb46313a2cd6ebabd8b7a8eed5696e29898b87a43bff41c94f51acef9d73","contract":null,"entity":{"domain":"tether.to"},"issuance_prevout":{"txid":"0000000000000000000000000000000000000000000000000000000000000000","vout":0},"issuance_txin":{"txid":"0000000000000000000000000000000000000000000000000000000000000000","vin":0},"issuer_pubkey":"","name":"Tether USD","precision":8,"ticker":"USDt","version":0},"58af36e1b529b42f3e4ccce812924380058cae18b2ad26c89805813a9db25980":{"asset_id":"58af36e1b529b42f3e4ccce812924380058cae18b2ad26c89805813a9db25980","contract":null,"entity":{"domain":"pegx.io"},"issuance_prevout":{"txid":"0000000000000000000000000000000000000000000000000000000000000000","vout":0},"issuance_txin":{"txid":"0000000000000000000000000000000000000000000000000000000000000000","vin":0},"issuer_pubkey":"","name":"PEGx EURx","precision":8,"ticker":"EURx","version":0}})json";
constexpr std::string_view ASSETS_ELEMENTS_REGTEST = R"json({"b2e15d0d7a0c94e4e2ce0fe6e8691b9e451377f6e46e8045a86f7c4b5d4f0f23":{"asset_id":"b2e15d0d7a0c94e4e2ce0fe6e8691b9e451377f6e46e8045a86f7c4b5d4f0f23","contract":null,"entity":null,"issuance_prevout":{"txid":"0000000000000000000000000000000000000000000000000000000000000000","vout":0},"issuance_txin":{"txid":"0000000000000000000000000000000000000000000000000000000000000000","vin":0},"issuer_pubkey":"","name":"Regtest Liquid Bitcoin","precision":8,"ticker":"L-BTC","version":0}})json";
// Being noreturn, it lets the callers use the map right after their check: past `if (!map)` the
// result is known to hold a value.
[[noreturn]] void checked_at_test_time() { common::panic("checked at test time"); }

}  // namespace

// The view refers to a constant with static storage, so it stays valid for the whole run and needs
// no copy.
std::string_view assets_text(RegistryNetwork network)
{
    switch (network) {
    case RegistryNetwork::liquid: return ASSETS_LIQUID;
    case RegistryNetwork::liquid_testnet: return ASSETS_LIQUID_TESTNET;
    case RegistryNetwork::elements_regtest: return ASSETS_ELEMENTS_REGTEST;
    }
    // Reached only with a value that is none of the enumerators, such as one made by a cast; it
    // then gets the Liquid list. A newly added network without its own case would end here as
    // well.
    return ASSETS_LIQUID;
}

// The same empty JSON object serves every network, so the parameter is unnamed. It is still an
// object and not empty text, because icons() parses it as a list.
std::string_view icons_text(RegistryNetwork) { return "{}"; }

// Builds a new map at each call, which the caller owns and may change without touching the
// built-in list. A caller that needs it often should keep the result.
AssetsMap assets(RegistryNetwork network)
{
    auto map = assets_from_json(assets_text(network));
    if (!map) checked_at_test_time();
    return std::move(*map);
}

// Takes the same path as assets(), parse failure included, so giving a network icons later means
// changing icons_text alone.
IconsMap icons(RegistryNetwork network)
{
    auto map = icons_from_json(icons_text(network));
    if (!map) checked_at_test_time();
    return std::move(*map);
}

}  // namespace corvanta::registry::hard_coded
