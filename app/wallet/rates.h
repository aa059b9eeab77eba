#pragma once
// Currency conversion rates (units of a currency per US dollar) as the program keeps them
// over a run, and the choice of the default currency. Rates arrive as doubles and are
// kept as the exact decimal of their shortest text.
//
// UI thread only. Variable time.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/messages/message_glue.h"
#include "app/money/decimal.h"

namespace corvanta::app::wallet {

struct ConversionRate {
    std::string name;
    money::Decimal rate;
    friend bool operator==(const ConversionRate& a, const ConversionRate& b)
    {
        return a.name == b.name && a.rate == b.rate && a.rate.scale() == b.rate.scale();
    }
};

/// Sorted by name (ascending character codes), each name once, no zero rate.
using ConversionRates = std::vector<ConversionRate>;

/// What an answer did to the list.
struct RatesMerge {
    std::optional<ConversionRates> rates;  ///< the new list; none when nothing changed
    std::vector<std::string> warnings;     ///< "<name> conversion rate is zero!" per zero rate
};

/// Merges an answer in its order: a zero (or unreadable) rate is skipped with a warning and
/// keeps any earlier rate; a new name is added; a changed rate replaced. Names the answer
/// omits keep their rates: the list only grows.
[[nodiscard]] RatesMerge mergeConversionRates(const ConversionRates& current,
                                              const proto::From_ConversionRates& answer);

/// The default rate: the entry named by the setting when set and listed, else "USD", else none.
[[nodiscard]] std::optional<ConversionRate> defaultConversionRate(const ConversionRates& rates,
                                                                  const std::optional<std::string>& setting);

/// The default rate's multiplier (exactly 1 without one) and currency code (empty without one).
[[nodiscard]] money::Decimal defaultConversionRateMultiplier(const std::optional<ConversionRate>& rate);
[[nodiscard]] std::string defaultCurrencyTicker(const std::optional<ConversionRate>& rate);

}  // namespace corvanta::app::wallet
