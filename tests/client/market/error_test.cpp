/*
 * Pins the wording of market errors: a table compares display texts, and a second test shows that
 * wrapping a failed amount check puts a fixed text in front while the original one stays readable
 * as the cause.
 */
#include "client/market/error.h"

#include <gtest/gtest.h>

namespace corvanta::client::market {
namespace {

TEST(MarketError, DisplayTexts)
{
    std::array<std::uint8_t, 32> id{};
    id[0] = 0xab;
    const auto asset = api::AssetId{id};
    struct Case {
        Error error;
        std::string text;
    };
    const Case cases[] = {
        {Error::server_request(common::types::RequestError::timeout()), "Request timeout"},
        {Error::server_request(common::types::RequestError::disconnected()), "Disconnected"},
        {Error::asset_not_registered(asset), "asset is not registered, asset_id: " + asset.to_display_hex()},
        {Error::min_order_amounts_unknown(), "min_order_amounts is not known"},
        {Error::asset_not_in_min_order_amounts(), "can't find asset in min_order_amounts"},
        {Error::no_wallet_data(), "no wallet_data"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.error.display(), c.text);
    // Two hex digits per byte: the 32-byte id gives 64, so the table's expected text holds the
    // full id.
    EXPECT_EQ(asset.to_display_hex().size(), 64u);
}

TEST(MarketError, SwapAmountContextKeepsTheCause)
{
    // A success stays a success; only a failure gets the context text.
    EXPECT_TRUE(swap_amount_context(base::Result<void>{}));
    const auto r = swap_amount_context(base::fail(base::ErrorCode::invalid_input, "wrong quote amount"));
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().display(), "swap amount error");
    EXPECT_EQ(r.error().cause(), "wrong quote amount");
    EXPECT_EQ(r.error().kind(), Error::Kind::Other);
}

}  // namespace
}  // namespace corvanta::client::market
