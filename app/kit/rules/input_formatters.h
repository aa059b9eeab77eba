#pragma once
// The rules of the amount, address and port fields, as pure functions of the field's
// value before and after an edit: each returns what the field shows. A refused edit
// returns the old value. The view calls them on every edit (a validator could only
// accept or refuse, but several rules rewrite the text and move the cursor).
// Pure functions, any thread. Variable time.

#include <functional>

#include "app/kit/rules/text_value.h"

namespace corvanta::app::kit::rules {

/// Longest integer part of an amount field.
inline constexpr int AMOUNT_INTEGER_LIMIT = 20;
inline constexpr int PORT_LOWER = 1;
inline constexpr int PORT_UPPER = 65535;
inline constexpr int PORT_LENGTH_LIMIT = 5;

/// The first comma becomes a point ("1,5,6" -> "1.5,6"). When the incoming text starts
/// with "0" and a digit, its first character becomes "0." instead and the cursor goes to
/// the end ("05" -> "0.5" with the cursor at 3, "05,3" -> "0.5,3").
[[nodiscard]] TextValue commaFormat(const TextValue& oldValue, const TextValue& newValue);

/// Decimal places and integer length of an amount (`decimals` 0 lets every edit pass):
/// an empty text passes; "00..." is refused; a leading point becomes "0." with the
/// cursor at 2; a leading "0" before 1-9 is dropped ("05" -> "5"); a text that is no
/// decimal number once blanks are removed, that has more than `decimals` characters after
/// its first point, or more than `integerLimit` characters before it (blanks counted) or
/// in all without a point (blanks not counted), is refused.
[[nodiscard]] TextValue decimalFormat(const TextValue& oldValue, const TextValue& newValue, int decimals,
                                      int integerLimit = AMOUNT_INTEGER_LIMIT);

/// Integer digits grouped in threes with blanks; the cursor keeps its distance from the
/// end of the text (to the end when the text did not change). "1234" after "123" gives
/// "1 234" with the cursor at the end.
[[nodiscard]] TextValue numberSpacedFormat(const TextValue& oldValue, const TextValue& newValue);

/// An integer in [lower, upper]: below it becomes the text of `lower` with no selection
/// ("0" -> "1"); above it is refused ("65536"); empty passes. A text that is not made of
/// ASCII digits alone is refused (a digits filter always runs first).
[[nodiscard]] TextValue numericalRangeFormat(const TextValue& oldValue, const TextValue& newValue,
                                             int lower = PORT_LOWER, int upper = PORT_UPPER);

/// White space trimmed at both ends, cursor at the end.
[[nodiscard]] TextValue trimmingFormat(const TextValue& oldValue, const TextValue& newValue);

/// Keeps only the characters `keep` accepts; offsets move back by the characters removed
/// before them.
[[nodiscard]] TextValue allowFilter(const TextValue& newValue, const std::function<bool(char16_t)>& keep);
/// Removes the characters `drop` accepts, like allowFilter.
[[nodiscard]] TextValue denyFilter(const TextValue& newValue, const std::function<bool(char16_t)>& drop);

/// Longer than `maxLength`: the old value when it was already full, else the new text cut
/// to `maxLength` (offsets clamped).
[[nodiscard]] TextValue lengthLimit(const TextValue& oldValue, const TextValue& newValue, int maxLength);

/// [a-zA-Z0-9] only (address fields, before trimmingFormat).
[[nodiscard]] TextValue alphaNumFormat(const TextValue& oldValue, const TextValue& newValue);

/// The port field: ASCII digits only, at most 5 of them, a number in 1..65535.
[[nodiscard]] TextValue portFormat(const TextValue& oldValue, const TextValue& newValue);

/// How an amount field is set up.
struct AmountFieldRules {
    int precision = 8;         ///< the asset's decimal places
    bool denyLetters = false;  ///< the field also deletes ASCII letters
    bool grouped = true;       ///< digits grouped with blanks (all but the market order panel)
};

/// The amount field chain: commaFormat; a filter deleting "-", "|", ",", blanks (and
/// letters when asked; and the point at precision 0); decimalFormat with the precision and
/// the limit of 20; numberSpacedFormat when grouped. Each step gets the old value and the
/// previous step's result.
[[nodiscard]] TextValue amountFieldFormat(const TextValue& oldValue, const TextValue& newValue,
                                          const AmountFieldRules& rules);

}  // namespace corvanta::app::kit::rules
