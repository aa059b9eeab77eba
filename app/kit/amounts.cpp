/*
 * Bridges QML calls to the pure amount and text-field rules. An amount arrives as decimal text, is
 * read into an int64, passed to a rule, and the answer goes back as text, so 64-bit values avoid
 * QML's doubles. Input that can't be read yields an empty string, or 0.0 where a double is
 * returned. The formatters wrap the old and the new field state as rule values, run the rule and
 * unwrap its text and cursor. No state is kept between calls.
 */
#include "app/kit/amounts.h"

#include "app/kit/rules/input_formatters.h"
#include "app/kit/rules/numbers.h"
#include "app/money/amount_text.h"
#include "app/money/number_text.h"
#include "app/money/satoshi.h"

#include <charconv>

namespace corvanta::app::kit {

namespace {

namespace rules = corvanta::app::kit::rules;

// Strict: the whole text must be one int64 in base 10. "-25" is read, while "+25", " 25", "1.5"
// and "" give nullopt, as does a number beyond the int64 range.
std::optional<std::int64_t> readAmount(const QString& text)
{
    const QByteArray bytes = text.toLatin1();
    std::int64_t value = 0;
    const auto* end = bytes.constData() + bytes.size();
    const auto [at, error] = std::from_chars(bytes.constData(), end, value);
    // from_chars stops at the first character it can't use and still reports success, so "12a"
    // would pass as 12 without the check of the end position.
    if (bytes.isEmpty() || error != std::errc{} || at != end) {
        return std::nullopt;
    }
    return value;
}

// The cursor is given twice, as a selection of zero length. QString and u16string both count
// UTF-16 units, so the position carries over unchanged.
rules::TextValue value(const QString& text, int cursor)
{
    return rules::TextValue{text.toStdU16String(), cursor, cursor};
}

EditResult result(const rules::TextValue& v)
{
    EditResult r;
    r.text = QString::fromStdU16String(v.text);
    r.cursor = v.selectionEnd();
    return r;
}

}  // namespace

QString Amounts::toIntAmount(int precision, double value) const
{
    const auto amount = rules::toIntAmount(precision, value);
    // Tests whether a result exists, not its value: a zero amount gives "0", and only a failed
    // conversion gives "".
    return amount ? QString::number(*amount) : QString{};
}

// Unreadable text and a real zero both return 0.0, so a caller can't tell them apart. Above 2^53
// units a double can no longer hold every integer, so use the result for display or estimates, not
// as an exact amount.
double Amounts::toFloat(const QString& amount, int precision) const
{
    const auto parsed = readAmount(amount);
    return parsed ? rules::toFloat(*parsed, precision) : 0.0;
}

QString Amounts::formatThousandsSep(double value) const
{
    return QString::fromStdString(rules::formatThousandsSep(value));
}

QString Amounts::replaceCharacterOnPosition(const QString& input, const QString& currencyChar, int alignment) const
{
    // The rule takes views, so both strings are held in locals that outlive the call.
    const std::u16string in = input.toStdU16String();
    const std::u16string currency = currencyChar.toStdU16String();
    return QString::fromStdU16String(money::replaceCharacterOnPosition(
        std::u16string_view{in}, std::u16string_view{currency},
        alignment == End ? money::CurrencyCharAlignment::end : money::CurrencyCharAlignment::begin));
}

QString Amounts::amountToString(const QString& amount, int precision, bool forceSign, bool trailingZeroes,
                                bool useNumberFormatter) const
{
    const auto parsed = readAmount(amount);
    if (!parsed) {
        return {};
    }
    money::AmountToStringParameters p;
    p.amount = *parsed;
    p.precision = precision;
    p.forceSign = forceSign;
    p.trailingZeroes = trailingZeroes;
    p.useNumberFormatter = useNumberFormatter;
    return QString::fromStdString(money::amountToString(p));
}

// For example "150" with ticker "TICK" and precision 2 gives "1.50 TICK".
QString Amounts::amountToStringNamed(const QString& amount, const QString& ticker, int precision) const
{
    const auto parsed = readAmount(amount);
    if (!parsed) {
        return {};
    }
    money::AmountToStringNamedParameters p;
    p.amount = *parsed;
    p.ticker = ticker.toStdString();
    p.precision = precision;
    p.trailingZeroes = true;
    return QString::fromStdString(money::amountToStringNamed(p));
}

QString Amounts::parseAmount(const QString& text, int precision) const
{
    QString compact = text;
    // Takes out the blanks that grouping puts in: "1 234.5" at precision 2 becomes "1234.5", then
    // "123450". Only the plain space is removed, not tabs or no-break spaces.
    compact.remove(QLatin1Char(' '));
    const auto amount = money::parseAssetAmount(compact.toStdString(), precision);
    return amount ? QString::number(*amount) : QString{};
}

EditResult Formatters::amount(const QString& oldText, int oldCursor, const QString& newText, int newCursor,
                              int precision, bool grouped, bool denyLetters) const
{
    rules::AmountFieldRules r;
    r.precision = precision;
    r.grouped = grouped;
    r.denyLetters = denyLetters;
    // The old state goes first and the new one second, here and in the other formatters; both have
    // the same type, so the compiler won't notice a swap.
    return result(rules::amountFieldFormat(value(oldText, oldCursor), value(newText, newCursor), r));
}

EditResult Formatters::port(const QString& oldText, int oldCursor, const QString& newText, int newCursor) const
{
    return result(rules::portFormat(value(oldText, oldCursor), value(newText, newCursor)));
}

EditResult Formatters::address(const QString& oldText, int oldCursor, const QString& newText, int newCursor) const
{
    const rules::TextValue old = value(oldText, oldCursor);
    // The character filter runs first and trimming works on its output; both steps compare against
    // the same old state.
    return result(rules::trimmingFormat(old, rules::alphaNumFormat(old, value(newText, newCursor))));
}

EditResult Formatters::trimming(const QString& oldText, int oldCursor, const QString& newText, int newCursor) const
{
    return result(rules::trimmingFormat(value(oldText, oldCursor), value(newText, newCursor)));
}

EditResult Formatters::comma(const QString& oldText, int oldCursor, const QString& newText, int newCursor) const
{
    return result(rules::commaFormat(value(oldText, oldCursor), value(newText, newCursor)));
}

EditResult Formatters::decimal(const QString& oldText, int oldCursor, const QString& newText, int newCursor,
                               int decimals) const
{
    return result(rules::decimalFormat(value(oldText, oldCursor), value(newText, newCursor), decimals));
}

EditResult Formatters::numberSpaced(const QString& oldText, int oldCursor, const QString& newText, int newCursor) const
{
    return result(rules::numberSpacedFormat(value(oldText, oldCursor), value(newText, newCursor)));
}

EditResult Formatters::numericalRange(const QString& oldText, int oldCursor, const QString& newText, int newCursor,
                                      int lower, int upper) const
{
    return result(rules::numericalRangeFormat(value(oldText, oldCursor), value(newText, newCursor), lower, upper));
}

}  // namespace corvanta::app::kit
