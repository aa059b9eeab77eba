// The asset list fed by the double's Assets answer, the cache it writes and placeholders.

#include "client/assets/asset_list.h"

#include "client/settings/files.h"
#include "common/types/text_forms.h"
#include "session_fixture.h"

namespace corvanta::client::assets {
namespace {

using namespace session::testing;

const auto POLICY = api::AssetId::from_display_hex("6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d").value();
const auto USDT = api::AssetId::from_display_hex("ce091c998b83c78bb71a632313ba3760f1763d9cfcffae02258ffa9865a37bd2").value();

// The icon of an asset without one is a picture a person sees: a PNG of icon size with
// colour and transparency (read from its header: 128 x 128, 8-bit RGBA), not a blank.
TEST(DefaultIcon, IsAnIconSizedColourPicture)
{
    const auto bytes = common::types::base64_decode(default_icon());
    ASSERT_TRUE(bytes);
    ASSERT_GT(bytes->size(), 33u);
    const std::uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    EXPECT_TRUE(std::equal(std::begin(signature), std::end(signature), bytes->begin()));
    const auto big_endian = [&](std::size_t at) {
        return (std::uint32_t{(*bytes)[at]} << 24) | (std::uint32_t{(*bytes)[at + 1]} << 16) |
            (std::uint32_t{(*bytes)[at + 2]} << 8) | std::uint32_t{(*bytes)[at + 3]};
    };
    EXPECT_EQ(std::string(bytes->begin() + 12, bytes->begin() + 16), "IHDR");
    EXPECT_EQ(big_endian(16), 128u);
    EXPECT_EQ(big_endian(20), 128u);
    EXPECT_EQ((*bytes)[24], 8);  // bits per sample
    EXPECT_EQ((*bytes)[25], 6);  // RGB with alpha
    // One text for every asset, made once and never freed: that is the point, since a worker
    // outliving the exit handlers may still report assets, so no handler may free it.
    EXPECT_EQ(default_icon().data(), default_icon().data());
}

TEST_F(Session, TheServerListIsReportedCachedAndPricedAndUnknownIdsGetPlaceholders)
{
    test::TradingDouble server;
    start(server.port());
    int lookups = 0;
    AssetList list{host, POLICY, dir, [&](const std::vector<api::AssetId>&) -> base::Result<std::vector<api::server_api::Asset>> {
                       ++lookups;
                       return base::fail(base::ErrorCode::network, "registry unreachable");
                   }};
    host.assets_hook = [&](session::ResponseResult outcome) { list.process_assets(*session, outcome); };
    host.known_asset = [&](const api::AssetId& id) { return list.contains(id); };
    session->send_ws_connect();
    ASSERT_TRUE(connected_times(1));

    const auto assets = host.all<From::Msg::NewAsset>();
    ASSERT_EQ(assets.size(), 3u);
    EXPECT_EQ(assets[0].value.ticker, "L-BTC");
    EXPECT_FALSE(assets[0].value.unregistered);  // the policy asset needs no domain
    EXPECT_EQ(assets[0].value.icon, default_icon());
    EXPECT_TRUE(assets[1].value.swap_market);
    EXPECT_TRUE(assets[2].value.amp_market);
    const auto amp = host.all<From::Msg::AmpAssets>();
    ASSERT_EQ(amp.size(), 1u);
    EXPECT_EQ(amp[0].value.assets.size(), 1u);
    EXPECT_EQ(lookups, 1);

    // Only the Stablecoin asset's prices were subscribed, and its updates reach the UI.
    ASSERT_TRUE(pump_until([&] { return host.all<From::Msg::PriceUpdate>().size() == 1; }));
    EXPECT_EQ(host.all<From::Msg::PriceUpdate>()[0].value.asset, USDT.to_display_hex());
    auto methods = server.methods();
    EXPECT_EQ(std::count(methods.begin(), methods.end(), "PriceUpdateSubscribe"), 1);

    // The cache holds the two always-shown assets, in the answer's order.
    auto cached = settings::load_assets_cache(dir);
    ASSERT_TRUE(cached) << cached.error().text();
    ASSERT_EQ(cached->size(), 2u);
    EXPECT_EQ((*cached)[0].asset_id, POLICY);
    EXPECT_EQ((*cached)[1].asset_id, USDT);

    // An id nobody knows: a placeholder from its text.
    const auto unknown = api::AssetId::from_display_hex(std::string(64, 'c')).value();
    list.load_unknown_assets({USDT, unknown}, true);
    const auto after = host.all<From::Msg::NewAsset>();
    ASSERT_EQ(after.size(), 4u);
    EXPECT_EQ(after[3].value.name, std::string(12, 'c'));
    EXPECT_EQ(after[3].value.ticker, std::string(6, 'c'));
    EXPECT_EQ(after[3].value.precision, 8u);
    EXPECT_TRUE(after[3].value.unregistered);
    list.load_unknown_assets({unknown}, true);
    EXPECT_EQ(host.all<From::Msg::NewAsset>().size(), 4u);
}

}  // namespace
}  // namespace corvanta::client::assets
