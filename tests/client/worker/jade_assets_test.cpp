// What a Jade is told about the assets it signs for: the contract in the form whose hash
// names the asset, and only assets whose contract and issuance output are known.
#include <gtest/gtest.h>

#include "api/json/value.h"
#include "client/worker/jade_wiring.h"

namespace corvanta::client::worker {
namespace {

using cbor::Item;

// A parse error is recorded as a failure but does not end the test, because a fatal assertion
// cannot be used in a function that returns a value. The caller then goes on with whatever the
// parser left in the value.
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
    // CBOR stores a negative number n as -1 - n, so -3 is held as 2 and the lowest signed 64-bit
    // value as 9223372036854775807, with no overflow. A number written with a fraction or exponent
    // stays floating point even when it is whole, as 2e3 does: turning it into an integer would
    // change the encoded bytes and so the hash.
    const std::vector<Case> cases{
        {"1.5", Item{1.5}},
        {"-3", Item{cbor::Negative{2}}},
        {"0", Item{std::uint64_t{0}}},
        {"9223372036854775807", Item{std::uint64_t{9223372036854775807ULL}}},
        {"-9223372036854775808", Item{cbor::Negative{9223372036854775807ULL}}},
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
    // Upper case sorts before lower case in byte order, so "Name" comes first although the text
    // starts with "version". Length plays no part: "entity" precedes the shorter "list". A null
    // member is kept, not dropped.
    const cbor::Map expected{
        {Item{"Name"}, Item::null()},
        {Item{"entity"}, Item{cbor::Map{{Item{"domain"}, Item{"example.com"}}}}},
        {Item{"list"}, Item{cbor::Array{Item{true}, Item{"x"}, Item{std::uint64_t{2}}}}},
        {Item{"name"}, Item{"Test"}},
        {Item{"ticker"}, Item{"TST"}},
        {Item{"version"}, Item{std::uint64_t{0}}},
    };
    EXPECT_EQ(cbor, Item{expected});
}

TEST(AssetsForTheDevice, OnlyAssetsWithContractAndIssuanceInIdOrder)
{
    // An id made of one repeated digit reads the same in display and internal byte order, so the
    // order expected below holds whichever of the two is compared.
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
    // A contract that is JSON null counts as no contract, even with an issuance output present.
    add('f', true, true, "null");
    // The ids are asked for with b before a, and 9 is not in the map at all. Unusable or unknown
    // ids are left out without an error, which leaves a and b, in id order.
    const auto list = jade_asset_info_list(assets, {id('b'), id('a'), id('c'), id('d'), id('f'), id('9')});
    ASSERT_EQ(list.size(), 2U);
    EXPECT_EQ(list[0].asset_id, std::string(64, 'a'));
    EXPECT_EQ(list[1].asset_id, std::string(64, 'b'));
    EXPECT_EQ(list[0].prevout_txid, std::string(64, 'e'));
    EXPECT_EQ(list[0].prevout_vout, 3U);
    const Item contract{cbor::Map{{Item{"name"}, Item{"A"}}}};
    EXPECT_EQ(list[0].contract, contract);
}

// The bytes the device hashes: a registry contract as it goes out in "asset_info".
TEST(ContractForTheDevice, BytesAsTheDeviceHashesThem)
{
    const auto contract = contract_json_to_cbor(
        parsed(R"({"version":0,"ticker":"TST","precision":8,"name":"Test","issuer_pubkey":"02ab",)"
               R"("entity":{"domain":"example.com"},"n":[-1,-24,-25,-256,-257,1.5,100000.0,1.1,24,65536]})"));
    // The array under "n" starts at 8a, ten items, and covers the width limits. -24 still fits in
    // the single byte 37, -25 needs 38 18, -256 is 38 ff and -257 moves to 39 01 00. Floats take
    // the shortest width that holds them exactly: 1.5 is a half (f9), 100000.0 a single (fa), 1.1
    // a double (fb).
    EXPECT_EQ(base::to_hex(cbor::encode(contract)),
              "a766656e74697479a166646f6d61696e6b6578616d706c652e636f6d6d6973737565725f7075626b6579643032616261"
              "6e8a2037381838ff390100f93e00fa47c35000fb3ff199999999999a18181a00010000646e616d656454657374697072"
              "65636973696f6e08667469636b6572635453546776657273696f6e00");
    jade::SignLiquidTxParams params;
    const auto id = *api::AssetId::from_display_hex(std::string(64, 'a'));
    std::map<api::AssetId, api::server_api::Asset> assets;
    api::server_api::Asset asset;
    asset.asset_id = id;
    asset.contract = parsed(R"({"name":"A","precision":2})");
    asset.issuance_prevout = api::IssuancePrevout{*api::Txid::from_display_hex(std::string(64, 'e')), 3};
    assets.emplace(id, std::move(asset));
    params.asset_info = jade_asset_info_list(assets, {id});
    // Reads as an array of one map (81 a3) with asset_id, contract and issuance_prevout. Both ids
    // go out as text of 64 hex characters (78 40), not as 32 raw bytes, and the contract stays a
    // nested map.
    EXPECT_EQ(base::to_hex(cbor::encode(*jade::to_item(params).find("asset_info"))),
              "81a36861737365745f696478406161616161616161616161616161616161616161616161616161616161616161616161"
              "616161616161616161616161616161616161616161616161616161616168636f6e7472616374a2646e616d6561416970"
              "7265636973696f6e027069737375616e63655f707265766f7574a2647478696478406565656565656565656565656565"
              "656565656565656565656565656565656565656565656565656565656565656565656565656565656565656565656565"
              "656564766f757403");
}

}  // namespace
}  // namespace corvanta::client::worker
