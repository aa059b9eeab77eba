// The decisions of a quote start: the side the user receives, the terms asked for (the
// price-only substitution of the smallest order) and the server request they make.
#include <gtest/gtest.h>

#include <string>

#include "client/swap/quote_start.h"

namespace corvanta::client::swap {
namespace {

using protocol::AssetType;
using protocol::To;
using protocol::TradeDir;

// Asset ids are one hex letter repeated 64 times. The first three have minimum amounts; TOKEN and
// OTHER have none and cover the pairs where the choice of asset matters.
const std::string POLICY(64, 'a');
const std::string USDT(64, 'b');
const std::string EURX(64, 'c');
const std::string TOKEN(64, 'd');
const std::string OTHER(64, 'e');
const MinAmountAssets ASSETS{POLICY, USDT, EURX};
// The three minimums differ, so the amount in the resulting terms shows which asset was picked.
const api::MinOrderAmounts MINIMUMS{.lbtc = 1000, .usdt = 2000, .eurx = 3000};

// Dereferences without a check, so it is meant for the well-formed constants above. The malformed
// ids in the tests go straight to quote_sides.
api::AssetId id(const std::string& hex) { return *api::AssetId::from_display_hex(hex); }

// Side and direction are plain integers, as in the protocol message, so a test can pass numbers
// that name no enumerator.
To::StartQuotes start(const std::string& base, const std::string& quote, std::int32_t asset_type,
                      std::int32_t trade_dir, std::uint64_t amount, bool instant_swap)
{
    To::StartQuotes request;
    request.asset_pair = {base, quote};
    request.asset_type = asset_type;
    request.trade_dir = trade_dir;
    request.amount = amount;
    request.instant_swap = instant_swap;
    return request;
}

constexpr auto BASE = static_cast<std::int32_t>(AssetType::BASE);
constexpr auto QUOTE = static_cast<std::int32_t>(AssetType::QUOTE);
constexpr auto SELL = static_cast<std::int32_t>(TradeDir::SELL);
constexpr auto BUY = static_cast<std::int32_t>(TradeDir::BUY);

TEST(QuoteStart, ReportReadsUnknownSidesAndDirectionsAsTheirDefaults)
{
    // Each field falls back on its own: in the last row the side -1 reads as BASE while the
    // direction BUY is kept.
    const struct {
        std::int32_t asset_type;
        std::int32_t trade_dir;
        std::int32_t reported_type;
        std::int32_t reported_dir;
    } cases[] = {
        {BASE, SELL, BASE, SELL},
        {QUOTE, BUY, QUOTE, BUY},
        {0, 7, BASE, SELL},
        {-1, BUY, BASE, BUY},
    };
    for (const auto& c : cases) {
        auto request = start(POLICY, USDT, c.asset_type, c.trade_dir, 500, false);
        request.client_sub_id = 42;
        // The order id is passed separately from the request, while the subscription id has to be
        // carried over from it.
        const auto report = quote_report(request, 9);
        EXPECT_EQ(report.asset_type, c.reported_type) << c.asset_type;
        EXPECT_EQ(report.trade_dir, c.reported_dir) << c.trade_dir;
        EXPECT_EQ(report.asset_pair, request.asset_pair);
        EXPECT_EQ(report.amount, 500u);
        EXPECT_EQ(report.order_id, std::optional<std::uint64_t>{9});
        EXPECT_EQ(report.client_sub_id, std::optional<std::int64_t>{42});
        // The report starts without a result; quote_report fills in only what the request already
        // tells.
        EXPECT_TRUE(std::holds_alternative<std::monostate>(report.result));
    }
}

TEST(QuoteStart, SidesFollowTheDirectionAndTheAssetTheAmountIsIn)
{
    // The base is received when it is bought or when the quote asset is sold. The direction
    // applies to the asset the amount is in, so changing either field alone flips the side
    // received.
    const struct {
        AssetType asset_type;
        TradeDir trade_dir;
        bool receive_base;
    } cases[] = {
        {AssetType::BASE, TradeDir::BUY, true},
        {AssetType::BASE, TradeDir::SELL, false},
        {AssetType::QUOTE, TradeDir::BUY, false},
        {AssetType::QUOTE, TradeDir::SELL, true},
    };
    for (const auto& c : cases) {
        const auto sides = quote_sides({POLICY, USDT}, c.asset_type, c.trade_dir);
        ASSERT_TRUE(sides.has_value());
        EXPECT_EQ(sides->receive_base, c.receive_base);
        // Receiving and sending must be opposite ends of the pair, so both are checked against the
        // same flag.
        EXPECT_EQ(sides->recv_asset(), id(c.receive_base ? POLICY : USDT));
        EXPECT_EQ(sides->send_asset(), id(c.receive_base ? USDT : POLICY));
    }
    // An id that does not read: the base asset's error comes first.
    const auto bad_both = quote_sides({"zz", "yy"}, AssetType::BASE, TradeDir::BUY);
    const auto bad_base = quote_sides({"zz", USDT}, AssetType::BASE, TradeDir::BUY);
    const auto bad_quote = quote_sides({POLICY, "yy"}, AssetType::BASE, TradeDir::BUY);
    ASSERT_FALSE(bad_both.has_value());
    ASSERT_FALSE(bad_base.has_value());
    ASSERT_FALSE(bad_quote.has_value());
    // With both ids malformed the text matches that of the bad base alone, which fixes the order
    // in which they are read.
    EXPECT_EQ(bad_both.error().text(), bad_base.error().text());
    EXPECT_FALSE(bad_quote.error().text().empty());
}

TEST(QuoteStart, PriceOnlyStartsAskForTheSmallestOrder)
{
    // The smallest order replaces the amount only for an instant swap with amount 0. The asset is
    // then the first of L-BTC, USDt and EURx found in the pair, and side and direction are
    // rewritten so that the same asset is still received. For TOKEN/L-BTC, buying the base
    // receives TOKEN, which becomes selling 1000 of the quote. The last field of the terms is true
    // in those rows.
    const struct {
        const char* name;
        To::StartQuotes request;
        std::optional<api::MinOrderAmounts> minimums;
        QuoteTerms terms;
    } cases[] = {
        // A plain start asks for what the UI entered, minimums or not.
        {"entered amount",
         start(POLICY, USDT, QUOTE, BUY, 500, false),
         std::nullopt,
         {AssetType::QUOTE, TradeDir::BUY, 500, false}},
        {"instant swap with an amount",
         start(POLICY, USDT, BASE, SELL, 500, true),
         std::nullopt,
         {AssetType::BASE, TradeDir::SELL, 500, false}},
        {"zero without instant swap",
         start(POLICY, USDT, BASE, SELL, 0, false),
         std::nullopt,
         {AssetType::BASE, TradeDir::SELL, 0, false}},
        // The policy asset's minimum first, on its side: buying L-BTC stays a buy of the base.
        {"policy asset as base",
         start(POLICY, USDT, BASE, BUY, 0, true),
         MINIMUMS,
         {AssetType::BASE, TradeDir::BUY, 1000, true}},
        // Entered in the quote asset, the same trade (receive L-BTC) is a sell of the quote.
        {"policy asset as base, amount in quote",
         start(POLICY, USDT, QUOTE, SELL, 0, true),
         MINIMUMS,
         {AssetType::BASE, TradeDir::BUY, 1000, true}},
        {"policy asset as quote",
         start(TOKEN, POLICY, BASE, BUY, 0, true),
         MINIMUMS,
         {AssetType::QUOTE, TradeDir::SELL, 1000, true}},
        {"policy asset as quote, selling the base",
         start(TOKEN, POLICY, BASE, SELL, 0, true),
         MINIMUMS,
         {AssetType::QUOTE, TradeDir::BUY, 1000, true}},
        {"USDt without the policy asset",
         start(TOKEN, USDT, BASE, SELL, 0, true),
         MINIMUMS,
         {AssetType::QUOTE, TradeDir::BUY, 2000, true}},
        {"EURx as base",
         start(EURX, TOKEN, QUOTE, BUY, 0, true),
         MINIMUMS,
         {AssetType::BASE, TradeDir::SELL, 3000, true}},
        // The order of preference, not the pair's order, picks the asset.
        {"USDt before EURx",
         start(EURX, USDT, BASE, BUY, 0, true),
         MINIMUMS,
         {AssetType::QUOTE, TradeDir::SELL, 2000, true}},
    };
    for (const auto& c : cases) {
        // Side and direction go through quote_report first, so the sides are worked out from
        // values already read with its defaults. The order id does not matter here and is left
        // empty.
        const auto sides =
            quote_sides(c.request.asset_pair, static_cast<AssetType>(quote_report(c.request, {}).asset_type),
                        static_cast<TradeDir>(quote_report(c.request, {}).trade_dir));
        ASSERT_TRUE(sides.has_value()) << c.name;
        const auto terms = quote_terms(c.request, *sides, c.minimums, ASSETS);
        ASSERT_TRUE(terms.has_value()) << c.name << ": " << terms.error().text();
        // Compares the whole terms, so a right amount on the wrong side or direction fails too.
        EXPECT_EQ(*terms, c.terms) << c.name;
    }

    // Both rows ask for the smallest order but cannot get one: first the minimums have not
    // arrived, then neither asset of the pair has one. Each must give an error and not fall back
    // to an amount of 0.
    const struct {
        const char* name;
        To::StartQuotes request;
        std::optional<api::MinOrderAmounts> minimums;
        const char* error;
    } failures[] = {
        {"minimums not known yet", start(POLICY, USDT, BASE, BUY, 0, true), std::nullopt,
         "min_order_amounts is not known"},
        {"no asset with a minimum", start(TOKEN, OTHER, BASE, BUY, 0, true), MINIMUMS,
         "can't find asset in min_order_amounts"},
    };
    for (const auto& c : failures) {
        // The fixed BASE and BUY repeat what both rows ask for, so the sides agree with their
        // requests.
        const auto sides = quote_sides(c.request.asset_pair, AssetType::BASE, TradeDir::BUY);
        ASSERT_TRUE(sides.has_value()) << c.name;
        const auto terms = quote_terms(c.request, *sides, c.minimums, ASSETS);
        ASSERT_FALSE(terms.has_value()) << c.name;
        EXPECT_EQ(terms.error().text(), c.error) << c.name;
    }
}

TEST(QuoteStart, ServerRequestCarriesTheTermsAndTheOffer)
{
    // These sides supply the asset pair for all the rows. The side and direction sent must come
    // from the terms, as the last row shows by selling the base although the sides were made for
    // buying it.
    const auto sides = quote_sides({TOKEN, USDT}, AssetType::BASE, TradeDir::BUY);
    ASSERT_TRUE(sides.has_value());
    // The instant swap flag is an argument of its own and is not derived from the terms. The last
    // row also sends the largest 64-bit amount, which must arrive unchanged, with both an order id
    // and a private id.
    const struct {
        QuoteTerms terms;
        std::optional<std::uint64_t> order_id;
        std::optional<std::string> private_id;
        bool instant_swap;
        api::AssetType asset_type;
        api::TradeDir trade_dir;
    } cases[] = {
        {{AssetType::BASE, TradeDir::BUY, 700, false},
         std::nullopt,
         std::nullopt,
         false,
         api::AssetType::Base,
         api::TradeDir::Buy},
        {{AssetType::QUOTE, TradeDir::SELL, 2000, true},
         std::nullopt,
         std::nullopt,
         true,
         api::AssetType::Quote,
         api::TradeDir::Sell},
        {{AssetType::BASE, TradeDir::SELL, UINT64_MAX, false},
         77,
         "secret order",
         false,
         api::AssetType::Base,
         api::TradeDir::Sell},
    };
    for (const auto& c : cases) {
        QuoteOffer offer;
        offer.order_id = c.order_id;
        offer.private_id = c.private_id;
        // Two empty entries are enough, because the test checks that the coins are passed on by
        // count, not by content.
        offer.utxos.resize(2);
        // The offer is moved away here, so the checks below compare with the case and not with the
        // offer.
        const auto request = start_quotes_request(*sides, c.terms, c.instant_swap, std::move(offer));
        EXPECT_EQ(request.asset_pair, (api::AssetPair{id(TOKEN), id(USDT)}));
        EXPECT_EQ(request.asset_type, c.asset_type);
        EXPECT_EQ(request.trade_dir, c.trade_dir);
        EXPECT_EQ(request.amount, c.terms.amount);
        EXPECT_EQ(request.instant_swap, c.instant_swap);
        EXPECT_EQ(request.utxos.size(), 2u);
        // Presence is compared first, so the value is read only when an id was expected; the
        // request wraps the id in a type of its own.
        EXPECT_EQ(request.order_id.has_value(), c.order_id.has_value());
        if (c.order_id) {
            EXPECT_EQ(request.order_id->value, *c.order_id);
        }
        EXPECT_EQ(request.private_id, c.private_id);
        // The offer sets no dealer filter, and the request must leave it unset too.
        EXPECT_FALSE(request.dealer_filter);
    }
}

}  // namespace
}  // namespace corvanta::client::swap
