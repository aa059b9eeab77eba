/*
 * Checks both directions of number text: splitting text into sign, digits and exponent, and
 * writing digits in groups of three with a currency before or after them. The scanner either
 * yields its parts or refuses the whole text. The grouping function refuses nothing and tidies
 * whatever it is given.
 */
#include "app/money/number_text.h"

#include <gtest/gtest.h>

#include <string>

namespace corvanta::app::money {
namespace {

TEST(NumberText, ScansTheOneNumberGrammar)
{
    struct Case {
        std::string text;
        bool ok;
        bool negative = false;
        std::string integerDigits;
        std::string fractionDigits;
        std::int64_t exponent = 0;
    };
    // Digits on one side of the point are enough, so "-.5e-3" and "+5." pass while "." fails. An
    // exponent too long for int64 is held at the limit with its sign kept, rather than refused or
    // wrapped around.
    const Case cases[] = {
        {"12.50", true, false, "12", "50", 0},
        {"-.5e-3", true, true, "", "5", -3},
        {"+5.", true, false, "5", "", 0},
        {"7E+12", true, false, "7", "", 12},
        {"1e99999999999999999999", true, false, "1", "", DecimalTextParts::EXPONENT_LIMIT},
        {"1e-99999999999999999999", true, false, "1", "", -DecimalTextParts::EXPONENT_LIMIT},
        {"", false, false, "", "", 0},
        {".", false, false, "", "", 0},
        {"-", false, false, "", "", 0},
        {"e1", false, false, "", "", 0},
        {"1e", false, false, "", "", 0},
        {"1e-", false, false, "", "", 0},
        {"1..2", false, false, "", "", 0},
        {"1.2.", false, false, "", "", 0},
        {"1_000", false, false, "", "", 0},
        {"--1", false, false, "", "", 0},
        {"1e1.5", false, false, "", "", 0},
    };
    for (const auto& c : cases) {
        const auto parts = scanDecimalText(c.text);
        // ASSERT ends the test at the first row that is wrongly accepted or refused.
        ASSERT_EQ(parts.has_value(), c.ok) << c.text;
        // Refused text has no parts, so the remaining columns of those rows are never compared.
        if (!parts) continue;
        EXPECT_EQ(parts->negative, c.negative) << c.text;
        EXPECT_EQ(parts->integerDigits, c.integerDigits) << c.text;
        EXPECT_EQ(parts->fractionDigits, c.fractionDigits) << c.text;
        EXPECT_EQ(parts->exponent, c.exponent) << c.text;
    }
}

TEST(NumberText, GroupsIntegerDigitsInThrees)
{
    struct Case {
        std::string input;
        std::string currency;
        CurrencyCharAlignment alignment;
        std::string expected;
    };
    const auto begin = CurrencyCharAlignment::begin;
    const auto end = CurrencyCharAlignment::end;
    // Blanks in the input are dropped before grouping, so "12 34" becomes "1 234". Digits after
    // the point are not grouped, a second point is dropped ("1.2.3" gives "1.23"), and a currency
    // already in the text is not written twice. Empty input stays empty even when a currency is
    // given.
    const Case cases[] = {
        {"", "", begin, ""},
        {"", "USD", end, ""},
        {"12 34", "", begin, "1 234"},
        {"1234567", "", begin, "1 234 567"},
        {"123", "", begin, "123"},
        {"1234.50", "", begin, "1 234.50"},
        {"1234.5678", "", begin, "1 234.5678"},
        {"1234.", "", begin, "1 234."},
        {"1.2.3", "", begin, "1.23"},
        {"1000", "USD", end, "1 000 USD"},
        {"1000", "USD", begin, "USD 1 000"},
        {"USD 1000", "USD", begin, "USD 1 000"},
        {"38500.00", "USDt", end, "38 500.00 USDt"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(replaceCharacterOnPosition(c.input, c.currency, c.alignment), c.expected) << c.input;
    }
    // The UTF-16 overload groups the same way when called with the text alone.
    EXPECT_EQ(replaceCharacterOnPosition(std::u16string_view{u"1234567.5"}), u"1 234 567.5");
    EXPECT_EQ(toText(CurrencyCharAlignment::end), "CurrencyCharAlignment.end");
}

}  // namespace
}  // namespace corvanta::app::money
