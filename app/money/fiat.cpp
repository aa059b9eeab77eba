/*
 * Turns prices, rates and amounts into fiat values and their texts. Doubles and typed text become
 * Decimals first, and every failed conversion, product or sum ends as zero or "0.0", so callers
 * get no error to handle. The arithmetic keeps its decimals until a rounding step or a text
 * function cuts them. No state is kept between calls.
 */
#include "app/money/fiat.h"

#include <cmath>
#include <string>

#include "app/money/number_text.h"

namespace corvanta::app::money {

namespace {

// The rounding point of a product that does not fit exactly: 18 digits below a cent.
constexpr int FALLBACK_DECIMALS = 20;

// After this a failure can't be told from a real zero, so a caller that needs the difference must
// test the Result first.
Decimal orZero(const base::Result<Decimal>& value)
{
    return value.value_or(Decimal{});
}

}  // namespace

Decimal decimalOfDouble(double value)
{
    return orZero(Decimal::fromDouble(value));
}

Decimal decimalOfAmountText(std::string_view text)
{
    std::string compact{text};
    // Only the space character goes, wherever it stands; a comma or tab stays and makes the parse
    // fail, giving zero.
    std::erase(compact, ' ');
    return orZero(Decimal::parse(compact));
}

Decimal amountUsd(std::optional<double> priceUsd, const Decimal& amount)
{
    if (!priceUsd) return Decimal{};
    const Decimal price = decimalOfDouble(*priceUsd);
    if (price.isZero()) return Decimal{};
    return orZero(price.multiply(amount));
}

Decimal valueInDefaultCurrency(const Decimal& amount, std::optional<double> priceUsd, const Decimal& rateMultiplier)
{
    const Decimal usd = amountUsd(priceUsd, amount);
    auto value = usd.multiply(rateMultiplier);
    // The retry starts again from the same two factors, so the product is still rounded only once.
    if (!value) value = usd.multiply(rateMultiplier, FALLBACK_DECIMALS, Rounding::halfAwayFromZero);
    return orZero(value);
}

Decimal amountUsdInDefaultCurrency(const Decimal& usd, const Decimal& rateMultiplier)
{
    return orZero(usd.multiply(rateMultiplier, FIAT_DECIMALS, Rounding::halfAwayFromZero));
}

Decimal sumOf(std::span<const Decimal> values)
{
    Decimal sum;
    for (const auto& v : values) {
        auto next = sum.add(v);
        // A partial sum is never returned.
        if (!next) return Decimal{};
        sum = *next;
    }
    return sum;
}

std::string fiatText(const Decimal& value)
{
    return value.toFixed(FIAT_DECIMALS, Rounding::halfAwayFromZero);
}

std::string defaultCurrencyConversionText(const Decimal& roundedValue, bool hasAssetId)
{
    // Relies on the caller's rounding: an unrounded 0.004 is not zero and would read "0.00" with
    // an asset id.
    if (roundedValue.isZero()) return "0.0";
    return hasAssetId ? fiatText(roundedValue) : std::string{};
}

std::string withCurrencyCode(std::string_view conversionText, std::string_view currencyCode)
{
    return replaceCharacterOnPosition(conversionText, currencyCode, CurrencyCharAlignment::end);
}

std::string lbtcTotalText(const Decimal& totalUsd, std::optional<double> lbtcPriceUsd, int precision)
{
    if (!lbtcPriceUsd || !std::isfinite(*lbtcPriceUsd) || !(*lbtcPriceUsd > 0)) return "0.0";
    const Decimal price = decimalOfDouble(*lbtcPriceUsd);
    // A finite positive double can still arrive here as zero, such as 1e300, which no Decimal
    // holds.
    if (price.isZero()) return "0.0";
    // An ending quotient rounds half away at the last shown decimal; an endless one is
    // cut there, so 2/3 never shows as ...67.
    const Rounding rounding =
        totalUsd.quotientTerminates(price) ? Rounding::halfAwayFromZero : Rounding::towardZero;
    // The quotient already has `precision` decimals, so toFixed below doesn't round again. At 2
    // decimals, 1/8 gives 0.13 and 2/3 gives 0.66.
    const auto quotient = totalUsd.divide(price, precision, rounding);
    if (!quotient) return "0.0";
    return quotient->toFixed(precision);
}

}  // namespace corvanta::app::money
