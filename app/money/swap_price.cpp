#include "app/money/swap_price.h"

#include <algorithm>

#include "app/money/amount_text.h"
#include "app/money/decimal.h"
#include "app/money/number_text.h"

namespace corvanta::app::money {

namespace {

constexpr int PRICE_PRECISION = 8;

Decimal unitsOf(Int128 units, int precision)
{
    // Magnitudes of int64 amounts and precisions 0..8 always fit.
    return Decimal::fromParts(units, std::clamp(precision, 0, PRICE_PRECISION)).value_or(Decimal{});
}

Int128 magnitude(std::int64_t v)
{
    const Int128 wide = v;
    return wide < 0 ? -wide : wide;
}

/// Whether numerator / denominator > bound, without dividing (denominator != 0).
bool quotientGreaterThan(const Decimal& numerator, const Decimal& denominator, std::int64_t bound)
{
    const Decimal scaled = denominator.multiply(Decimal{bound}).value_or(Decimal{});
    return denominator.isNegative() ? numerator < scaled : numerator > scaled;
}

/// The decimals scaleForAmount would give for the exact quotient, decided on the
/// quotient itself so that it is rounded only once.
int shownDecimals(const Decimal& numerator, const Decimal& denominator)
{
    if (quotientGreaterThan(numerator, denominator, 1000)) return 2;
    if (quotientGreaterThan(numerator, denominator, 100)) return 3;
    if (quotientGreaterThan(numerator, denominator, 10)) return 4;
    if (quotientGreaterThan(numerator, denominator, 1)) return 5;
    return PRICE_PRECISION;
}

}  // namespace

std::string swapPriceText(const SwapPriceInput& input)
{
    Int128 givenUnits = magnitude(input.given.amount);
    if (input.givenIsLbtc) givenUnits -= magnitude(input.networkFee);
    const Decimal given = unitsOf(givenUnits, input.given.precision);
    const Decimal received = unitsOf(magnitude(input.received.amount), input.received.precision);

    const Decimal& numerator = input.givenIsLbtc ? received : given;
    const Decimal& denominator = input.givenIsLbtc ? given : received;
    Decimal price;
    if (!denominator.isZero()) {
        // Int64 amounts at precisions 0..8 keep every quotient below 10^28: it fits.
        price = numerator.divide(denominator, shownDecimals(numerator, denominator), Rounding::halfAwayFromZero)
                    .value_or(Decimal{});
    }

    const std::string& baseTicker = input.givenIsLbtc ? input.given.ticker : input.received.ticker;
    const std::string& quotedTicker = input.givenIsLbtc ? input.received.ticker : input.given.ticker;
    const std::string sign = price.isNegative() ? "-" : "";
    const std::string number = sign + numberPatternText(price.abs(), PRICE_PRECISION);
    return "1 " + baseTicker + " = " + replaceCharacterOnPosition(number, quotedTicker, CurrencyCharAlignment::end);
}

}  // namespace corvanta::app::money
