#pragma once
// Fiat values of holdings: the decimal rules behind the balance figures. Prices and
// rates arrive as doubles and enter as the decimal of their shortest round-trip text;
// products and sums are exact and rounded once, half away from zero, when written.
// Pure functions, any thread. Variable time.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/money/decimal.h"

namespace corvanta::app::money {

/// Decimals of every fiat figure the screens show.
inline constexpr int FIAT_DECIMALS = 2;

/// The decimal of a price or rate. A value that is not a number counts as zero, and so
/// does one no decimal can hold (beyond 10^38 or below 10^-38): no real price is either.
[[nodiscard]] Decimal decimalOfDouble(double value);

/// An amount text of whole units (a field's text, grouping blanks allowed: "1 234.5") as
/// a decimal; zero when it is not a decimal number.
[[nodiscard]] Decimal decimalOfAmountText(std::string_view text);

/// price * amount, exact. Zero without a price or when the price's decimal is zero. A
/// product beyond the decimal range (no real holding comes near) counts as zero.
[[nodiscard]] Decimal amountUsd(std::optional<double> priceUsd, const Decimal& amount);

/// amount * price * rate, exact while it fits; a product of three 17-digit factors may
/// not, and is then rounded half away from zero at the 20th decimal, far below the cents
/// shown. Zero without a price; beyond the decimal range, zero.
[[nodiscard]] Decimal valueInDefaultCurrency(const Decimal& amount, std::optional<double> priceUsd,
                                             const Decimal& rateMultiplier);

/// usd * rate rounded to 2 decimals (a USD value of 0.125 at rate 1 is 0.13).
[[nodiscard]] Decimal amountUsdInDefaultCurrency(const Decimal& usd, const Decimal& rateMultiplier);

/// The sum of the values, exact (zero for none; a sum beyond the decimal range counts as
/// zero).
[[nodiscard]] Decimal sumOf(std::span<const Decimal> values);

/// A fiat figure: exactly 2 decimals, rounded once half away from zero, "-" before a
/// negative value. Rows of 0.004 each read "0.00"; their total written with this, 0.008,
/// reads "0.01".
[[nodiscard]] std::string fiatText(const Decimal& value);

/// The text beside an asset value: "0.0" when the (already rounded) value is zero;
/// otherwise the value with 2 decimals when the value belongs to an asset id; otherwise
/// the empty text.
[[nodiscard]] std::string defaultCurrencyConversionText(const Decimal& roundedValue, bool hasAssetId);

/// defaultCurrencyConversionText with its integer digits grouped and the currency code
/// after a blank ("1 234.50 EUR", "0.0 EUR"); without a code the grouped number alone;
/// an empty text stays empty.
[[nodiscard]] std::string withCurrencyCode(std::string_view conversionText, std::string_view currencyCode);

/// The listed holdings in L-BTC: totalUsd / L-BTC price, kept exactly when the quotient
/// ends and otherwise cut after `precision` decimals, then written with exactly
/// `precision` decimals, rounded half away from zero (200 / 3 at 8: "66.66666666"; 1 / 64:
/// "0.01562500"). "0.0" without a price, or with one that is not a finite number above
/// zero (or whose quotient no decimal holds).
[[nodiscard]] std::string lbtcTotalText(const Decimal& totalUsd, std::optional<double> lbtcPriceUsd, int precision);

}  // namespace corvanta::app::money
