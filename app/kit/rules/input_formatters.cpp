/*
 * Turns an edit of an amount, address or port field into the text and cursor to show next. No
 * state is kept: a step passes the new value on, rewrites it, or answers with the old value to
 * refuse the edit. The port and amount chains hand each step's result to the next, and their order
 * matters because the filters remove characters that later steps would refuse or count. Selection
 * offsets travel with the text.
 */
#include "app/kit/rules/input_formatters.h"

#include <algorithm>
#include <optional>
#include <string>

#include "app/money/number_text.h"

namespace corvanta::app::kit::rules {

namespace {

bool isAsciiDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

bool isAsciiLetter(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

/// White space as the field's trim knows it: Unicode White_Space and the byte-order mark.
bool isWhiteSpace(char16_t c)
{
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000 || c == 0xFEFF;
}

// Signed to match the selection offsets, which can be -1; an unsigned comparison would turn that
// into a huge number.
int length(const std::u16string& text)
{
    return static_cast<int>(text.size());
}

/// The text as ASCII, or none when any character is not ASCII (then it is no number).
std::optional<std::string> ascii(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char16_t c : text) {
        if (c > 0x7F) return std::nullopt;
        out.push_back(static_cast<char>(c));
    }
    return out;
}

std::u16string withoutBlanks(std::u16string text)
{
    std::erase(text, u' ');
    return text;
}

// Counts the dropped characters in front of each offset, by their place in the incoming text, and
// subtracts them at the end. "1 234" with the cursor at 5 loses one blank and becomes "1234" with
// the cursor at 4. A negative offset passes through.
TextValue filtered(const TextValue& value, const std::function<bool(char16_t)>& keep)
{
    TextValue out;
    out.text.reserve(value.text.size());
    int removedBeforeBase = 0;
    int removedBeforeExtent = 0;
    for (int i = 0; i < length(value.text); ++i) {
        const char16_t c = value.text[static_cast<std::size_t>(i)];
        if (keep(c)) {
            out.text.push_back(c);
            continue;
        }
        if (i < value.selectionBase) ++removedBeforeBase;
        if (i < value.selectionExtent) ++removedBeforeExtent;
    }
    out.selectionBase = value.selectionBase < 0 ? value.selectionBase : value.selectionBase - removedBeforeBase;
    out.selectionExtent =
        value.selectionExtent < 0 ? value.selectionExtent : value.selectionExtent - removedBeforeExtent;
    return out;
}

}  // namespace

TextValue commaFormat(const TextValue& /*oldValue*/, const TextValue& newValue)
{
    const std::u16string& incoming = newValue.text;
    if (incoming.size() >= 2 && incoming[0] == u'0' && isAsciiDigit(incoming[1])) {
        // Works on the text as it came in: a comma further on stays a comma.
        return TextValue::cursorAtEnd(u"0." + incoming.substr(1));
    }
    TextValue out = newValue;
    // One character replaces another, so the offsets stay valid. In the amount chain the next
    // filter deletes the commas left over: "1,5,6" becomes "1.5,6", then "1.56".
    if (const auto comma = out.text.find(u','); comma != std::u16string::npos) out.text[comma] = u'.';
    return out;
}

TextValue decimalFormat(const TextValue& oldValue, const TextValue& newValue, int decimals, int integerLimit)
{
    if (decimals == 0) return newValue;
    const std::u16string& text = newValue.text;
    if (text.empty()) return newValue;
    // In the amount chain commaFormat has already turned "00" into "0.0"; this catches zeros that
    // meet only after filtering, as in "0-0".
    if (text.starts_with(u"00")) return oldValue;
    if (text.front() == u'.') {
        TextValue out = newValue;
        out.text.insert(0, 1, u'0');
        out.selectionBase = 2;
        out.selectionExtent = 2;
        return out;
    }
    if (text.size() >= 2 && text[0] == u'0' && text[1] >= u'1' && text[1] <= u'9') {
        return TextValue::collapsed(text.substr(1), length(text) - 1);
    }
    const auto compact = ascii(withoutBlanks(text));
    if (!compact || !money::scanDecimalText(*compact)) return oldValue;

    const auto point = text.find(u'.');
    if (point != std::u16string::npos) {
        if (static_cast<int>(text.size() - point - 1) > decimals) return oldValue;
        if (static_cast<int>(point) > integerLimit) return oldValue;
    } else if (length(withoutBlanks(text)) > integerLimit) {
        return oldValue;
    }
    return newValue;
}

TextValue numberSpacedFormat(const TextValue& oldValue, const TextValue& newValue)
{
    if (newValue.text.empty()) return newValue;
    std::u16string result = money::replaceCharacterOnPosition(std::u16string_view{newValue.text});
    int cursor = length(result);
    // In the amount chain a refused edit arrives here as the old text itself, which sends the
    // cursor to the end. Otherwise "12345" with the cursor at 2 is 3 from the end, so in "12 345"
    // the cursor goes to 6 - 3 = 3.
    if (newValue.text != oldValue.text) {
        const int fromEnd = length(newValue.text) - newValue.selectionEnd();
        // Without a selection the end is -1, so "12" gives 2 - 3 = -1, raised to 0.
        cursor = std::clamp(length(result) - fromEnd, 0, length(result));
    }
    return TextValue::collapsed(std::move(result), cursor);
}

TextValue numericalRangeFormat(const TextValue& oldValue, const TextValue& newValue, int lower, int upper)
{
    if (newValue.text.empty()) return newValue;
    // Wider than the bounds, because the last step can reach about ten times `upper`, more than an
    // int may hold.
    long long value = 0;
    for (const char16_t c : newValue.text) {
        if (!isAsciiDigit(c)) return oldValue;
        // Saturates well above any bound: the value only needs comparing.
        if (value <= upper) value = value * 10 + (c - u'0');
    }
    // Leading zeros are not stripped: with the port bounds "00080" counts as 80 and passes
    // unchanged, while "00000" is 0 and becomes "1".
    if (value < lower) {
        const std::string digits = std::to_string(lower);
        return TextValue{std::u16string(digits.begin(), digits.end()), -1, -1};
    }
    if (value > upper) return oldValue;
    return newValue;
}

TextValue trimmingFormat(const TextValue& /*oldValue*/, const TextValue& newValue)
{
    const std::u16string& text = newValue.text;
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && isWhiteSpace(text[begin])) ++begin;
    while (end > begin && isWhiteSpace(text[end - 1])) --end;
    return TextValue::cursorAtEnd(text.substr(begin, end - begin));
}

TextValue allowFilter(const TextValue& newValue, const std::function<bool(char16_t)>& keep)
{
    return filtered(newValue, keep);
}

TextValue denyFilter(const TextValue& newValue, const std::function<bool(char16_t)>& drop)
{
    return filtered(newValue, [&drop](char16_t c) { return !drop(c); });
}

TextValue lengthLimit(const TextValue& oldValue, const TextValue& newValue, int maxLength)
{
    if (length(newValue.text) <= maxLength) return newValue;
    if (length(oldValue.text) == maxLength) return oldValue;
    TextValue out = newValue;
    // A negative limit counts as 0; cast directly it would be a huge size. The min calls below
    // leave an offset of -1 alone.
    out.text.resize(static_cast<std::size_t>(std::max(maxLength, 0)));
    out.selectionBase = std::min(out.selectionBase, length(out.text));
    out.selectionExtent = std::min(out.selectionExtent, length(out.text));
    return out;
}

TextValue alphaNumFormat(const TextValue& /*oldValue*/, const TextValue& newValue)
{
    return allowFilter(newValue, [](char16_t c) { return isAsciiDigit(c) || isAsciiLetter(c); });
}

TextValue portFormat(const TextValue& oldValue, const TextValue& newValue)
{
    // Filtering precedes the length limit so that stray characters take up no room: "8-0-8-0"
    // leaves "8080", which fits. The range check comes last, on at most five digits: "123456"
    // pasted over "12" is cut to "12345" and passes.
    TextValue value = allowFilter(newValue, isAsciiDigit);
    value = lengthLimit(oldValue, value, PORT_LENGTH_LIMIT);
    return numericalRangeFormat(oldValue, value, PORT_LOWER, PORT_UPPER);
}

TextValue amountFieldFormat(const TextValue& oldValue, const TextValue& newValue, const AmountFieldRules& rules)
{
    // Must run before the filter, which would delete a typed comma instead of letting it become
    // the point. Through the whole chain, 5 typed after "1 234" arrives as "1 2345" with the
    // cursor at 6, is filtered to "12345" with the cursor at 5, passes decimalFormat and is
    // grouped to "12 345" with the cursor at 6.
    TextValue value = commaFormat(oldValue, newValue);
    value = denyFilter(value, [&rules](char16_t c) {
        return c == u'-' || c == u'|' || c == u',' || c == u' ' || (rules.denyLetters && isAsciiLetter(c)) ||
               (rules.precision == 0 && c == u'.');
    });
    value = decimalFormat(oldValue, value, rules.precision, AMOUNT_INTEGER_LIMIT);
    if (rules.grouped) value = numberSpacedFormat(oldValue, value);
    return value;
}

}  // namespace corvanta::app::kit::rules
