#pragma once
// The written form of numbers: the one grammar every amount reader accepts, and the
// grouping of integer digits in threes with blanks. Pure functions. Variable time.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace corvanta::app::money {

/// The pieces of a number text: sign, the digits before and after the point, and the
/// power of ten. value = (integerDigits.fractionDigits) * 10^exponent.
struct DecimalTextParts {
    bool negative = false;
    std::string_view integerDigits;   ///< possibly empty, leading zeros included
    std::string_view fractionDigits;  ///< possibly empty, trailing zeros included
    /// Saturated at +-EXPONENT_LIMIT, far beyond any value that fits anywhere, so that
    /// callers can add text lengths to it without overflow.
    std::int64_t exponent = 0;

    static constexpr std::int64_t EXPONENT_LIMIT = 1'000'000'000'000;
};

/// Splits `text` of the form: optional "+" or "-"; ASCII digits, possibly none;
/// optionally "." and ASCII digits, possibly none; optionally "e" or "E", an optional
/// sign and at least one ASCII digit. At least one digit must stand before the exponent
/// part. None for anything else: empty text, a lone point or sign, blanks, commas, a
/// second point, letters, non-ASCII digits. The views point into `text`.
[[nodiscard]] std::optional<DecimalTextParts> scanDecimalText(std::string_view text);

/// Where the currency text goes beside a grouped number.
enum class CurrencyCharAlignment { begin, end };

/// "CurrencyCharAlignment.begin" / "CurrencyCharAlignment.end".
[[nodiscard]] std::string_view toText(CurrencyCharAlignment alignment);

/// Groups the integer digits in threes: every blank and every occurrence of
/// `currencyChar` are removed; the integer part (the text before the first point, when
/// that point is not the first character; else the whole text) gets a blank before every
/// third character from the right; the fraction (points removed) follows after a point
/// when the text had one ("1234.5678" -> "1 234.5678", "1234." -> "1 234."). An empty
/// result stays empty; otherwise a non-empty `currencyChar` is put before the number
/// ("USD 1 000") or after it ("1 000 USD"), with a blank between. Counts code units,
/// which are characters for the digits, points and blanks this is given.
/// Instantiated for std::string (UTF-8) and std::u16string (text field contents).
template <typename Char>
[[nodiscard]] std::basic_string<Char> replaceCharacterOnPosition(
    std::basic_string_view<Char> input, std::basic_string_view<Char> currencyChar = {},
    CurrencyCharAlignment alignment = CurrencyCharAlignment::begin);

/// UTF-8 convenience overload.
[[nodiscard]] inline std::string replaceCharacterOnPosition(std::string_view input, std::string_view currencyChar = {},
                                                            CurrencyCharAlignment alignment = CurrencyCharAlignment::begin)
{
    return replaceCharacterOnPosition<char>(input, currencyChar, alignment);
}

/// UTF-16 convenience overload.
[[nodiscard]] inline std::u16string replaceCharacterOnPosition(std::u16string_view input,
                                                               std::u16string_view currencyChar = {},
                                                               CurrencyCharAlignment alignment = CurrencyCharAlignment::begin)
{
    return replaceCharacterOnPosition<char16_t>(input, currencyChar, alignment);
}

}  // namespace corvanta::app::money
