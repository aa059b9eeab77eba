// Fills of a maker_sign notification against the user's signed orders.
#include <gtest/gtest.h>

#include <map>

#include "client/swap/maker_fills.h"

namespace corvanta::client::swap {
namespace {

using api::market_api::MakerSwapInfo;
using common::event_proofs::Order;

// Repeats one hex digit 64 times to make a full asset id, so different digits give different
// assets.
api::AssetId id(char digit) { return api::AssetId::from_display_hex(std::string(64, digit)).value(); }
api::NormalFloat nf(double v) { return api::NormalFloat::make(v).value(); }

// The user's orders by id. Orders 1 and 2 are equal sells, 3 has price bounds in place of a price,
// 4 is a buy on the same pair and 5 is on another pair. Id 9 is left out so that tests can ask for
// an unknown order.
struct Book {
    std::map<std::uint64_t, Order> orders;
    Book()
    {
        Order sell;
        sell.asset_pair = {id('6'), id('7')};
        sell.base_amount = 1'000'000;
        sell.price = nf(20000);
        sell.trade_dir = api::TradeDir::Sell;
        orders[1] = sell;
        orders[2] = sell;
        Order bounded = sell;
        // With the price cleared, fills of this order are held to the range 19000 to 21000 instead
        // of to one price.
        bounded.price.reset();
        bounded.min_price = nf(19000);
        bounded.max_price = nf(21000);
        orders[3] = bounded;
        Order buy = sell;
        buy.trade_dir = api::TradeDir::Buy;
        orders[4] = buy;
        Order other = sell;
        // Asset 8 is also unknown to precisions(), so a fill of this order alone fails on the
        // precision lookup.
        other.asset_pair = {id('6'), id('8')};
        orders[5] = other;
    }
    KnownOrder known() const
    {
        // The pointer leads into the map and the lambda holds `this`, so the Book must outlive the
        // check and keep its orders unchanged meanwhile. An unknown id gives null.
        return [this](std::uint64_t order_id) -> const Order* {
            auto found = orders.find(order_id);
            return found == orders.end() ? nullptr : &found->second;
        };
    }
};

AssetPrecision precisions()
{
    return [](const api::AssetId& a) -> std::optional<int> {
        // Equal precisions on both sides let amounts be multiplied directly by the price: 100000
        // base at 20000 is 2000000000 quote.
        if (a == id('6') || a == id('7')) return 8;
        return std::nullopt;
    };
}

MakerSwapInfo fill(std::uint64_t order, double price, std::uint64_t base, std::uint64_t quote)
{
    return {api::OrdId{order}, nf(price), base, quote};
}

TEST(MakerFills, WithinTheOrdersGiveTheLimits)
{
    Book book;
    // Both fills are slightly off and must still pass. The first price differs by one part in
    // 10^13. The second pays 999950000 where 50000 x 20000 = 1000000000, which is 0.005% short.
    const std::vector<MakerSwapInfo> fills{fill(1, 20000 * 1.0000000000001, 100'000, 2'000'000'000),
                                           fill(2, 20000, 50'000, 999'950'000)};
    auto limits = check_maker_fills(fills, book.known(), precisions());
    ASSERT_TRUE(limits) << limits.error().text();
    EXPECT_EQ(limits->give_asset, id('6'));
    // Fills of different orders add up: 100000 + 50000 given, and 2000000000 + 999950000 received.
    // The sums use the amounts in the fills, not recomputed ones.
    EXPECT_EQ(limits->give_total.sat(), 150'000u);
    EXPECT_EQ(limits->get_asset, id('7'));
    EXPECT_EQ(limits->get_total.sat(), 2'999'950'000u);

    // For a buy the roles swap: the quote asset is given and the base is received.
    const std::vector<MakerSwapInfo> buy{fill(4, 20000, 100'000, 2'000'000'000)};
    limits = check_maker_fills(buy, book.known(), precisions());
    ASSERT_TRUE(limits);
    EXPECT_EQ(limits->give_asset, id('7'));
    EXPECT_EQ(limits->give_total.sat(), 2'000'000'000u);
}

TEST(MakerFills, RefusalsNameTheFailingCheck)
{
    struct Case {
        std::vector<MakerSwapInfo> fills;
        std::string error;
    };
    // Rows sit close to what passes elsewhere. A price off by 1e-9 is refused where 1e-13 passed,
    // 1000001 is one above the order's amount, and 1999600000 is 0.02% short of 2000000000. Fills
    // at 18000 and 22000 have quote amounts matching their own price, so the bound is what fails.
    // Order 5 fails on its asset when alone, but on the pair when it follows order 1.
    const std::vector<Case> cases = {
        {{}, "Condition failed: `!notif.orders.is_empty()`"},
        {{fill(9, 20000, 1, 20000)}, "can't find order 9"},
        {{fill(5, 20000, 1, 20000)}, "can't find asset " + id('8').to_display_hex()},
        {{fill(1, 20000, 1, 20000), fill(1, 20000, 1, 20000)}, "Condition failed: `inserted`"},
        {{fill(1, 20000, 1, 20000), fill(9, 20000, 1, 20000)}, "can't find order 9"},
        {{fill(1, 20000, 1, 20000), fill(5, 20000, 1, 20000)},
         "Condition failed: `known_order.asset_pair == first_known_order.asset_pair`"},
        {{fill(1, 20000, 1, 20000), fill(4, 20000, 1, 20000)},
         "Condition failed: `known_order.trade_dir == first_known_order.trade_dir`"},
        {{fill(1, 20000 * (1 + 1e-9), 100'000, 2'000'000'000)}, "unexpected price: "},
        {{fill(3, 18000, 100'000, 1'800'000'000)}, "Condition failed: `swap.price >= min_price`"},
        {{fill(3, 22000, 100'000, 2'200'000'000)}, "Condition failed: `swap.price <= max_price`"},
        {{fill(1, 20000, 0, 0)}, "Condition failed: `swap.base_amount > 0`"},
        {{fill(1, 20000, 1'000'001, 20'000'020'000)}, "Condition failed: `swap.base_amount <= known_order.base_amount`"},
        {{fill(1, 20000, 100'000, 1'999'600'000)}, "actual_quote_amount: 1999600000, expected_quote_amount: "},
    };
    Book book;
    for (const auto& c : cases) {
        auto result = check_maker_fills(c.fills, book.known(), precisions());
        ASSERT_FALSE(result) << c.error;
        // Only the start is compared, since the price and amount messages continue with computed
        // numbers.
        EXPECT_TRUE(result.error().text().starts_with(c.error)) << result.error().text();
    }
}

}  // namespace
}  // namespace corvanta::client::swap
