// What a Jade is told about the assets it signs for: the contract in the form whose hash
// names the asset, and only assets whose contract and issuance output are known.
#include <gtest/gtest.h>

#include "api/json/value.h"
#include "client/worker/jade_wiring.h"

namespace corvanta::client::worker {
namespace {

using jade::cbor::Item;

api::json::Value parsed(std::string_view text)
{
    api::json::Value value;
    std::string error;
    EXPECT_TRUE(api::json::parse_value(text, value, error)) << error;
    return value;
}

TEST(ContractForTheDevice, NumbersKeepTheirKind)
{
    struct Case {
        const char* json;
        Item cbor;
    };
    const std::vector<Case> cases{
        {"1.5", Item{1.5}},
        {"-3", Item{jade::cbor::Negative{2}}},
        {"0", Item{std::uint64_t{0}}},
        {"9223372036854775807", Item{std::uint64_t{9223372036854775807ULL}}},
        {"-9223372036854775808", Item{jade::cbor::Negative{9223372036854775807ULL}}},
        // Beyond a signed 64-bit integer: kept as its digits.
        {"18446744073709551615", Item{std::string{"18446744073709551615"}}},
        {"2e3", Item{2000.0}},
        {"1E-2", Item{0.01}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(contract_json_to_cbor(parsed(c.json)), c.cbor);
    }
}

TEST(ContractForTheDevice, MembersInByteOrderOfTheirNames)
{
    const auto cbor = contract_json_to_cbor(parsed(
        R"({"version":0,"ticker":"TST","entity":{"domain":"example.com"},"Name":null,"list":[true,"x",2],"name":"Test"})"));
    const jade::cbor::Map expected{
        {Item{"Name"}, Item::null()},
        {Item{"entity"}, Item{jade::cbor::Map{{Item{"domain"}, Item{"example.com"}}}}},
        {Item{"list"}, Item{jade::cbor::Array{Item{true}, Item{"x"}, Item{std::uint64_t{2}}}}},
        {Item{"name"}, Item{"Test"}},
        {Item{"ticker"}, Item{"TST"}},
        {Item{"version"}, Item{std::uint64_t{0}}},
    };
    EXPECT_EQ(cbor, Item{expected});
}

TEST(AssetsForTheDevice, OnlyAssetsWithContractAndIssuanceInIdOrder)
{
    const auto id = [](char c) { return *api::AssetId::from_display_hex(std::string(64, c)); };
    const auto txid = *api::Txid::from_display_hex(std::string(64, 'e'));
    std::map<api::AssetId, api::server_api::Asset> assets;
    const auto add = [&](char c, bool contract, bool prevout, std::string_view contract_text = R"({"name":"A"})") {
        api::server_api::Asset asset;
        asset.asset_id = id(c);
        if (contract) asset.contract = parsed(contract_text);
        if (prevout) asset.issuance_prevout = api::IssuancePrevout{txid, 3};
        assets.emplace(id(c), std::move(asset));
    };
    add('b', true, true);
    add('a', true, true);
    add('c', true, false);  // no issuance output
    add('d', false, true);  // no contract
    add('f', true, true, "null");
    const auto list = jade_asset_info_list(assets, {id('b'), id('a'), id('c'), id('d'), id('f'), id('9')});
    ASSERT_EQ(list.size(), 2U);
    EXPECT_EQ(list[0].asset_id, std::string(64, 'a'));
    EXPECT_EQ(list[1].asset_id, std::string(64, 'b'));
    EXPECT_EQ(list[0].prevout_txid, std::string(64, 'e'));
    EXPECT_EQ(list[0].prevout_vout, 3U);
    const Item contract{jade::cbor::Map{{Item{"name"}, Item{"A"}}}};
    EXPECT_EQ(list[0].contract, contract);
}

}  // namespace
}  // namespace corvanta::client::worker
