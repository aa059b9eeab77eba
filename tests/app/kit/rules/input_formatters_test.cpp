/*
 * Feeds pairs of old and new field values through the edit formatters and compares both the text
 * and the selection that come back. A formatter can pass the edit on, rewrite it and move the
 * cursor, or refuse it by returning the old value. The single formatters come first, then
 * amountFieldFormat, which shows their combined effect under one set of rules. The helpers typed
 * and at build the values, and PrintTo makes a failed comparison readable.
 */
#include "app/kit/rules/input_formatters.h"

#include <gtest/gtest.h>

#include <string>

namespace corvanta::app::kit::rules {

// Found by GoogleTest's printer through the argument's namespace.
void PrintTo(const TextValue& v, std::ostream* os);

namespace {

std::string narrow(const std::u16string& text)
{
    std::string out;
    // Any UTF-16 unit outside ASCII becomes a question mark, so the result is fit for messages but
    // not for comparing texts.
    for (const char16_t c : text) out += c < 0x80 ? static_cast<char>(c) : '?';
    return out;
}

}  // namespace

// The definition has to stay outside the unnamed namespace, like its declaration. Inside, it would
// be a different function, and the declared one would have no body.
void PrintTo(const TextValue& v, std::ostream* os)
{
    *os << "«" << narrow(v.text) << "» [" << v.selectionBase << ", " << v.selectionExtent << "]";
}

namespace {

/// A typed text with the cursor after its last character.
TextValue typed(const std::u16string& text)
{
    return TextValue::cursorAtEnd(text);
}

/// A text with the cursor at `cursor`.
TextValue at(const std::u16string& text, int cursor)
{
    return TextValue::collapsed(text, cursor);
}

// A refused edit is written by repeating the old value as the expected one.
struct Edit {
    const char* what;
    TextValue oldValue;
    TextValue newValue;
    TextValue expected;
};

TEST(InputFormatters, CommaBecomesAPointAndALeadingZeroADecimal)
{
    // A digit typed after a lone zero is taken as a decimal: 05 becomes 0.5 and the cursor moves
    // from 2 to 3. A comma further on then stays, so 05,3 gives 0.5,3. Otherwise just the first
    // comma turns into a point.
    const Edit edits[] = {
        {"comma", typed(u"1"), typed(u"1,5"), typed(u"1.5")},
        {"only the first comma", typed(u"1.5,"), typed(u"1,5,6"), typed(u"1.5,6")},
        {"zero and digit", typed(u"0"), typed(u"05"), at(u"0.5", 3)},
        {"zero and digit, comma stays", typed(u"0"), typed(u"05,3"), at(u"0.5,3", 5)},
        {"two zeros", typed(u"0"), typed(u"00"), at(u"0.0", 3)},
        {"zero and comma", typed(u"0"), typed(u"0,5"), typed(u"0.5")},
        {"selection kept", typed(u""), at(u"12,3", 1), at(u"12.3", 1)},
        {"nothing to do", typed(u"1"), typed(u"12"), typed(u"12")},
    };
    for (const auto& e : edits) {
        EXPECT_EQ(commaFormat(e.oldValue, e.newValue), e.expected) << e.what;
    }
}

TEST(InputFormatters, DecimalRulesRefuseByReturningTheOldValue)
{
    // The cursor sits at 2 and not at the end, so a refusal must bring back the old selection as
    // well as the old text.
    const TextValue old = at(u"1.2", 2);
    const std::u16string digits20(20, u'9');
    // Without a point the limit is 20 digits and blanks are free. Before a point it is 20
    // characters with blanks counted: 9 999 999 999 999 999.5 has 16 digits and 5 blanks there, 21
    // in all, and is refused.
    const Edit edits[] = {
        {"empty passes", old, typed(u""), typed(u"")},
        {"leading point", typed(u""), typed(u"."), at(u"0.", 2)},
        {"leading point, pasted", typed(u""), typed(u".55"), at(u"0.55", 2)},
        {"two zeros refused", old, typed(u"00"), old},
        {"leading zero dropped", typed(u"0"), typed(u"05"), at(u"5", 1)},
        {"too many decimals refused", old, typed(u"1.234"), old},
        {"enough decimals pass", old, typed(u"1.23"), typed(u"1.23")},
        {"letters refused", old, typed(u"abc"), old},
        {"second point refused", old, typed(u"1.2."), old},
        {"comma refused", old, typed(u"1,2"), old},
        {"grouping blanks pass", old, typed(u"1 234.5"), typed(u"1 234.5")},
        {"20 digits pass", old, typed(digits20), typed(digits20)},
        {"a 21st digit is refused", typed(digits20), typed(digits20 + u"9"), typed(digits20)},
        {"20 digits in groups pass", old, typed(u"99 999 999 999 999 999 999"), typed(u"99 999 999 999 999 999 999")},
        {"before a point blanks count", old, typed(u"9 999 999 999 999 999.5"), old},
        {"20 before a point pass", old, typed(digits20 + u".5"), typed(digits20 + u".5")},
        {"21 before a point refused", old, typed(digits20 + u"9.5"), old},
    };
    for (const auto& e : edits) {
        EXPECT_EQ(decimalFormat(e.oldValue, e.newValue, 2), e.expected) << e.what;
    }
    // Without decimals every edit passes, even text that is no number.
    EXPECT_EQ(decimalFormat(old, typed(u"abc"), 0), typed(u"abc"));
    EXPECT_EQ(decimalFormat(old, typed(u"00"), 0), typed(u"00"));
}

TEST(InputFormatters, SpacedNumbersKeepTheCursorDistanceFromTheEnd)
{
    // The cursor is placed by its distance from the end, because blanks come and go before it. In
    // the middle case 1 2934 567 has 10 characters with the cursor at 4, so 6 lie behind it; 12
    // 934 567 also has 10, and 10 - 6 gives 4 again.
    const Edit edits[] = {
        {"typing at the end", typed(u"123"), typed(u"1234"), typed(u"1 234")},
        {"typing in the middle", typed(u"1 234 567"), at(u"1 2934 567", 4), at(u"12 934 567", 4)},
        {"unchanged text: cursor to the end", typed(u"1 234"), at(u"1 234", 1), typed(u"1 234")},
        {"fraction not grouped", typed(u"1234.567"), typed(u"1234.5678"), typed(u"1 234.5678")},
        {"empty passes", typed(u"1"), at(u"", 0), at(u"", 0)},
    };
    for (const auto& e : edits) {
        EXPECT_EQ(numberSpacedFormat(e.oldValue, e.newValue), e.expected) << e.what;
    }
}

TEST(InputFormatters, PortsStayWithinOneTo65535)
{
    const TextValue old = typed(u"8080");
    // The raised lower bound comes back with -1, -1, which is no cursor position, so that row
    // cannot use typed. 65536 gives back the old 6553, but six digits pasted into an empty field
    // are first cut to 12345 and then pass.
    const Edit edits[] = {
        {"zero becomes the lower bound", typed(u""), typed(u"0"), TextValue{u"1", -1, -1}},
        {"upper bound passes", typed(u"6553"), typed(u"65535"), typed(u"65535")},
        {"above refused", typed(u"6553"), typed(u"65536"), typed(u"6553")},
        {"empty passes", old, typed(u""), typed(u"")},
        {"letters filtered out", typed(u"8"), at(u"8a0", 3), at(u"80", 2)},
        {"a paste is cut to five digits", typed(u""), typed(u"123456"), typed(u"12345")},
        {"a sixth digit on a full field is refused", typed(u"12345"), typed(u"123456"), typed(u"12345")},
    };
    for (const auto& e : edits) {
        EXPECT_EQ(portFormat(e.oldValue, e.newValue), e.expected) << e.what;
    }
    // Called directly, the range rule meets text that portFormat would have cut or filtered: a
    // number too long for a 64-bit integer, and a letter. Both must give back the old value.
    EXPECT_EQ(numericalRangeFormat(old, typed(u"99999999999999999999999")), old);
    EXPECT_EQ(numericalRangeFormat(old, typed(u"12a")), old);
}

TEST(InputFormatters, AddressFieldsKeepLettersAndDigitsTrimmed)
{
    EXPECT_EQ(alphaNumFormat(typed(u""), at(u"ab-c_1é", 7)), at(u"abc1", 4));
    // The removed hyphen lies before the cursor, which therefore moves back from 1 to 0.
    EXPECT_EQ(alphaNumFormat(typed(u""), at(u"-ab", 1)), at(u"ab", 0));
    // Trimming puts the cursor at the end wherever it was, here from 1 to 4. The blank inside the
    // text stays.
    EXPECT_EQ(trimmingFormat(typed(u""), at(u" \tab c\n", 1)), at(u"ab c", 4));
    // The no-break space and the ideographic space are trimmed as well, not just ASCII blanks.
    EXPECT_EQ(trimmingFormat(typed(u""), typed(u"\u00a0ab\u3000")), typed(u"ab"));
}

TEST(InputFormatters, AmountFieldChainGroupsFiltersAndRefuses)
{
    const AmountFieldRules grouped{.precision = 8, .denyLetters = false, .grouped = true};
    const AmountFieldRules letters{.precision = 2, .denyLetters = true, .grouped = false};
    // decimalFormat lets any text pass at precision 0, so the point in "1." has to be stopped by
    // another part of the chain.
    const AmountFieldRules whole{.precision = 0, .denyLetters = true, .grouped = true};
    struct ChainEdit {
        const char* what;
        AmountFieldRules rules;
        TextValue oldValue;
        TextValue newValue;
        TextValue expected;
    };
    const std::u16string twenty = u"99 999 999 999 999 999 999";
    // The order of the steps shows in these results. On its own decimalFormat refuses 1,5 and
    // turns 05 into 5, whereas the chain gives 1.5 and 0.5, just as commaFormat does.
    const ChainEdit edits[] = {
        {"a digit regroups", grouped, typed(u"1 234"), typed(u"1 2345"), typed(u"12 345")},
        {"comma as point", grouped, typed(u"12"), typed(u"12,"), typed(u"12.")},
        {"comma with decimals", grouped, typed(u"1"), typed(u"1,5"), typed(u"1.5")},
        {"leading zero", grouped, typed(u"0"), typed(u"05"), typed(u"0.5")},
        {"leading point", grouped, typed(u""), typed(u"."), at(u"0.", 2)},
        {"minus dropped", grouped, typed(u"1"), typed(u"-1"), typed(u"1")},
        {"letter without the letter filter refused", grouped, typed(u"12"), typed(u"12a"), typed(u"12")},
        {"letter filtered", letters, typed(u"12"), typed(u"12a"), typed(u"12")},
        {"third decimal refused", letters, typed(u"1.23"), typed(u"1.234"), typed(u"1.23")},
        {"a 21st digit refused", grouped, typed(twenty), typed(twenty + u"9"), typed(twenty)},
        {"no point without decimals", whole, typed(u"1"), typed(u"1."), typed(u"1")},
        {"grouped without decimals", whole, typed(u"123"), typed(u"1234"), typed(u"1 234")},
    };
    for (const auto& e : edits) {
        EXPECT_EQ(amountFieldFormat(e.oldValue, e.newValue, e.rules), e.expected) << e.what;
    }
}

}  // namespace
}  // namespace corvanta::app::kit::rules
