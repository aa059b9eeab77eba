// The assets cache file and the built-in asset lists.
#include <gtest/gtest.h>

#include "client/records/assets_cache.h"

namespace corvanta::client::records {
namespace {

// Writes asset lists to the cache text and reads them back, checking that the list survives, that
// a cache made under another build identifier is refused and which JSON shapes are accepted. The
// built-in lists serve as sample data for the round trip and have their own entries checked at the
// end.
const std::string ASSET = "6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d";

TEST(AssetsCacheTest, BuildIdentifierMustMatch)
{
    const auto assets = builtin_assets(BuiltinAssets::liquid);
    const auto text = write_assets_cache(assets, "abc1234");
    auto back = read_assets_cache(text, "abc1234");
    ASSERT_TRUE(back) << back.error().text();
    EXPECT_EQ(*back, assets);
    EXPECT_EQ(write_assets_cache(*back, "abc1234"), text);
    // One identifier differs in its last character, one is longer, one is a prefix and one is
    // empty, so only an exact comparison refuses them all.
    for (const char* other : {"abc1235", "abc12345", "abc123", ""}) {
        auto r = read_assets_cache(text, other);
        ASSERT_FALSE(r);
        EXPECT_EQ(r.error().text(), "Condition failed: `cache.git_commit_hash == GIT_COMMIT_HASH`");
    }
    // With no identifier given, writer and reader must fall back to the same one.
    EXPECT_EQ(read_assets_cache(write_assets_cache(assets)).value(), assets);
}

TEST(AssetsCacheTest, Shape)
{
    // Both members are required, while an unknown one such as "extra" is ignored. The array form
    // gives the same two by position, the identifier first.
    EXPECT_FALSE(read_assets_cache(R"({"git_commit_hash":"a"})", "a"));
    EXPECT_FALSE(read_assets_cache(R"({"assets":[]})", "a"));
    auto empty = read_assets_cache(R"({"git_commit_hash":"a","assets":[],"extra":1})", "a");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
    EXPECT_TRUE(read_assets_cache(R"(["a",[]])", "a"));
    // An asset read without server_fee is written without it; an absent icon is written as null.
    const auto one = R"({"git_commit_hash":"a","assets":[{"asset_id":")" + ASSET + R"(","name":"n","ticker":"T","precision":2}]})";
    const auto written = write_assets_cache(*read_assets_cache(one, "a"), "a");
    EXPECT_EQ(written.find("server_fee"), std::string::npos);
    EXPECT_NE(written.find(R"("icon":null)"), std::string::npos);
}

TEST(AssetsCacheTest, BuiltinLists)
{
    const auto liquid = builtin_assets(BuiltinAssets::liquid);
    const auto testnet = builtin_assets(BuiltinAssets::liquid_testnet);
    ASSERT_EQ(liquid.size(), 4u);
    ASSERT_EQ(testnet.size(), 4u);
    EXPECT_EQ(liquid[0].ticker.value, "L-BTC");
    EXPECT_EQ(liquid[0].asset_id.to_display_hex(), ASSET);
    EXPECT_FALSE(liquid[0].contract.has_value());
    EXPECT_EQ(testnet[1].name, "ROZi USDt Testnet");
    EXPECT_EQ(testnet[1].issuance_prevout->vout, 3u);
    for (const auto* list : {&liquid, &testnet}) {
        for (const auto& a : *list) {
            EXPECT_EQ(a.precision.value(), 8);
            EXPECT_EQ(a.always_show, true);
            EXPECT_FALSE(a.icon.has_value());
            EXPECT_FALSE(a.server_fee.has_value());
            EXPECT_FALSE(a.amp_asset_restrictions.has_value());
            // The entries after this point must have a contract, domain and issuer_pubkey, as they
            // are dereferenced below; the L-BTC entry checked above has no contract.
            if (a.ticker.value == "L-BTC") continue;
            EXPECT_EQ(a.market_type, api::MarketType::Stablecoin);
            EXPECT_EQ(a.payjoin, true);
            // The contract repeats the domain and issuer key that the asset also holds as members,
            // so editing one without the other fails here.
            const auto contract = api::json::to_text(*a.contract);
            EXPECT_NE(contract.find("\"entity\":{\"domain\":\"" + *a.domain + "\"}"), std::string::npos);
            EXPECT_NE(contract.find("\"issuer_pubkey\":\"" + *a.issuer_pubkey + "\""), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace corvanta::client::records
