/*
 * Splits number texts into their parts and groups the integer digits of texts for display. The
 * scanner moves one position from left to right and accepts a text only when that position reaches
 * its end; it copies nothing and does no arithmetic on the digits before the exponent. The
 * grouping works on its own copy and doesn't call the scanner, so it accepts text that is not a
 * number.
 */
#include "app/money/number_text.h"

namespace corvanta::app::money {

namespace {

bool isDigit(char c)
{
    // The range test gives the same answer in every locale and is well defined for negative char
    // values, as bytes of non-ASCII text can be.
    return c >= '0' && c <= '9';
}

// Returns the index just past the digits, or `from` itself when no digit stands there; the
// exponent check relies on that.
std::size_t digitRun(std::string_view text, std::size_t from)
{
    std::size_t end = from;
    while (end < text.size() && isDigit(text[end])) ++end;
    return end;
}

}  // namespace

std::optional<DecimalTextParts> scanDecimalText(std::string_view text)
{
    DecimalTextParts parts;
    std::size_t pos = 0;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        parts.negative = text[pos] == '-';
        ++pos;
    }
    std::size_t end = digitRun(text, pos);
    parts.integerDigits = text.substr(pos, end - pos);
    pos = end;
    if (pos < text.size() && text[pos] == '.') {
        end = digitRun(text, pos + 1);
        // For "5." this is an empty view at the end of the text, which substr allows.
        parts.fractionDigits = text.substr(pos + 1, end - pos - 1);
        pos = end;
    }
    // Rejects "", "-", "." and "e5" before an exponent is read.
    if (parts.integerDigits.empty() && parts.fractionDigits.empty()) return std::nullopt;
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        ++pos;
        bool negativeExponent = false;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
            negativeExponent = text[pos] == '-';
            ++pos;
        }
        end = digitRun(text, pos);
        if (end == pos) return std::nullopt;
        std::int64_t exponent = 0;
        // Digits past the limit are still stepped over, so a very long exponent passes the end
        // check below.
        for (; pos < end; ++pos) {
            // Saturate: beyond the limit every reader gives up or reads zero anyway.
            if (exponent < DecimalTextParts::EXPONENT_LIMIT) exponent = exponent * 10 + (text[pos] - '0');
        }
        // The last digit taken can overshoot: 999999999999 is still under the limit and may grow
        // to 9999999999999, which fits in 64 bits and is cut back here.
        if (exponent > DecimalTextParts::EXPONENT_LIMIT) exponent = DecimalTextParts::EXPONENT_LIMIT;
        parts.exponent = negativeExponent ? -exponent : exponent;
    }
    if (pos != text.size()) return std::nullopt;
    return parts;
}

std::string_view toText(CurrencyCharAlignment alignment)
{
    switch (alignment) {
    case CurrencyCharAlignment::begin:
        return "CurrencyCharAlignment.begin";
    case CurrencyCharAlignment::end:
        return "CurrencyCharAlignment.end";
    }
    return {};
}

// Old blanks and currency text are removed before grouping, so text that is already formatted can
// be passed again: "1 234 USD" with "USD" at the end comes back the same.
template <typename Char>
std::basic_string<Char> replaceCharacterOnPosition(std::basic_string_view<Char> input,
                                                   std::basic_string_view<Char> currencyChar,
                                                   CurrencyCharAlignment alignment)
{
    constexpr Char blank = Char(' ');
    constexpr Char point = Char('.');

    std::basic_string<Char> text{input};
    std::erase(text, blank);
    // An empty search text is found at every position and erases nothing, so the loop would never
    // end without this test.
    if (!currencyChar.empty()) {
        for (auto at = text.find(currencyChar); at != std::basic_string<Char>::npos; at = text.find(currencyChar, at)) {
            text.erase(at, currencyChar.size());
        }
    }

    const auto firstPoint = text.find(point);
    const bool split = firstPoint != std::basic_string<Char>::npos && firstPoint > 0;
    // This view points into `text`, which must not change until the grouping loop is done; points
    // are erased from the fraction's copy only.
    std::basic_string_view<Char> integerPart{text};
    std::basic_string<Char> fraction;
    if (split) {
        integerPart = integerPart.substr(0, firstPoint);
        fraction = text.substr(firstPoint + 1);
        std::erase(fraction, point);
    }

    std::basic_string<Char> result;
    result.reserve(text.size() + text.size() / 3 + currencyChar.size() + 2);
    for (std::size_t i = 0; i < integerPart.size(); ++i) {
        const std::size_t fromRight = integerPart.size() - i;
        // For "1234567" blanks go in at i = 1 and i = 4, giving "1 234 567"; the test i > 0 keeps
        // "123" from starting with a blank.
        if (i > 0 && fromRight % 3 == 0) result.push_back(blank);
        result.push_back(integerPart[i]);
    }
    if (split) {
        result.push_back(point);
        result += fraction;
    }

    // Input of only blanks or currency text ends here as empty, not as a lone currency code.
    if (result.empty() || currencyChar.empty()) return result;
    std::basic_string<Char> withCurrency;
    if (alignment == CurrencyCharAlignment::begin) {
        withCurrency.append(currencyChar).push_back(blank);
        withCurrency += result;
    } else {
        withCurrency = std::move(result);
        withCurrency.push_back(blank);
        withCurrency.append(currencyChar);
    }
    return withCurrency;
}

// The template body is visible only in this source, so another character type needs its own
// instantiation here to link.
template std::string replaceCharacterOnPosition<char>(std::string_view, std::string_view, CurrencyCharAlignment);
template std::u16string replaceCharacterOnPosition<char16_t>(std::u16string_view, std::u16string_view,
                                                             CurrencyCharAlignment);

}  // namespace corvanta::app::money
