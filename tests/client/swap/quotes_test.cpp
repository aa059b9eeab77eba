// Quote arithmetic and the book of acceptable quotes.
#include <gtest/gtest.h>

#include "client/swap/quotes.h"

namespace corvanta::client::swap {
namespace {

// Pins the fee and price arithmetic on small literal amounts, then the single, timed use of stored
// quotes. The book gets the current time as an argument, so expiry is tested without waiting.
TEST(QuoteAmounts, FeesGoToTheSideTheTakerPaysOrReceivesInTheFeeAsset)
{
    struct Case {
        bool receive_base;
        FeeAsset fee;
        QuoteAmounts expected;
    };
    // Both fees together, 10 + 5, are added to what is sent or taken from what is received: 2000 +
    // 15 = 2015, 1000 - 15 = 985.
    const Case cases[] = {
        {true, FeeAsset::quote, {2015, 1000}},
        {true, FeeAsset::base, {2000, 985}},
        {false, FeeAsset::quote, {1000, 1985}},
        {false, FeeAsset::base, {1015, 2000}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(quote_amounts(1000, 2000, 10, 5, c.fee, c.receive_base), c.expected)
            << c.receive_base << " " << static_cast<int>(c.fee);
    }
    // Saturation, never wrap-around.
    EXPECT_EQ(quote_amounts(10, 20, 30, 5, FeeAsset::base, true).recv_amount, 0u);
    EXPECT_EQ(quote_amounts(10, UINT64_MAX, UINT64_MAX, 5, FeeAsset::quote, true).send_amount, UINT64_MAX);
}

TEST(QuotePrice, OnlyTheServerFeeEntersAndUndefinedPricesAreNone)
{
    // 2010 quote units (2 decimals) for 1000 base units (8 decimals).
    const auto price = quote_price(1000, 2000, 10, FeeAsset::quote, true, 8, 2);
    ASSERT_TRUE(price);
    EXPECT_DOUBLE_EQ(*price, (2010 / 100.0) / (1000 / 1e8));
    // Receiving 5 base units less a fee of 10 leaves no base amount to divide by.
    EXPECT_FALSE(quote_price(5, 2000, 10, FeeAsset::base, true, 8, 8));
    // Adding the fee of 10 leaves the 64-bit range, which gives no price rather than a saturated
    // one.
    EXPECT_FALSE(quote_price(1000, UINT64_MAX, 10, FeeAsset::quote, true, 8, 8));
    EXPECT_FALSE(quote_price(0, 2000, 0, FeeAsset::quote, false, 8, 8));
}

TEST(QuoteBook, AQuoteIsAcceptedOnceAndNotAfterItsTime)
{
    using namespace std::chrono_literals;
    QuoteBook book;
    const auto now = QuoteBook::Clock::now();
    auto terms = std::make_shared<TakerTerms>();
    book.store(7, StoredQuote{1, 2, 0, 0, terms, now + 10s});
    book.store(8, StoredQuote{1, 2, 0, 0, terms, now + 1s});

    EXPECT_TRUE(book.take(7, now).has_value());
    EXPECT_FALSE(book.take(7, now).has_value());  // a second accept finds nothing
    // The end time itself is already too late: at exactly now + 1s the quote is refused.
    EXPECT_FALSE(book.take(8, now + 1s).has_value());
    EXPECT_FALSE(book.clean(now + 2s));
}

}  // namespace
}  // namespace corvanta::client::swap
