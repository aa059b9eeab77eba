/*
 * Merges received conversion rates into the known list, then derives the chosen rate, its
 * multiplier and its ticker. The merge works on a copy and hands a list back only when a rate was
 * added or altered, so an unchanged answer leaves merge.rates untouched.
 */
#include "app/wallet/rates.h"

#include <algorithm>
#include <map>

#include "app/money/fiat.h"

namespace corvanta::app::wallet {

RatesMerge mergeConversionRates(const ConversionRates& current, const proto::From_ConversionRates& answer)
{
    RatesMerge merge;
    ConversionRates copy = current;
    bool changed = false;
    // A protobuf map has no order of its own: take the names in order so the warnings do.
    const std::map<std::string, double> entries{answer.usd_conversion_rates().begin(),
                                                answer.usd_conversion_rates().end()};
    for (const auto& [name, value] : entries) {
        const money::Decimal rate = money::decimalOfDouble(value);
        // A zero rate is reported but not stored, so an earlier rate of that name survives.
        if (rate.isZero()) {
            merge.warnings.push_back(name + " conversion rate is zero!");
            continue;
        }
        // The search runs over the copy, and names missing from the answer are never removed from
        // it.
        const auto found = std::find_if(copy.begin(), copy.end(), [&](const ConversionRate& r) { return r.name == name; });
        if (found == copy.end()) {
            copy.push_back(ConversionRate{name, rate});
            changed = true;
        } else if (!(found->rate == rate)) {
            found->rate = rate;
            changed = true;
        }
    }
    if (changed) {
        // New names were appended at the end, so the order by name has to be restored.
        std::sort(copy.begin(), copy.end(), [](const ConversionRate& a, const ConversionRate& b) { return a.name < b.name; });
        merge.rates = std::move(copy);
    }
    return merge;
}

std::optional<ConversionRate> defaultConversionRate(const ConversionRates& rates,
                                                    const std::optional<std::string>& setting)
{
    const auto named = [&](std::string_view name) -> std::optional<ConversionRate> {
        const auto found = std::find_if(rates.begin(), rates.end(), [&](const ConversionRate& r) { return r.name == name; });
        if (found == rates.end()) return std::nullopt;
        return *found;
    };
    if (setting) {
        if (auto chosen = named(*setting)) return chosen;
    }
    // Reached without a setting and also when the set name has no rate; the result is still none
    // if USD is not listed.
    return named("USD");
}

money::Decimal defaultConversionRateMultiplier(const std::optional<ConversionRate>& rate)
{
    // Without a rate the multiplier is 1, which leaves a multiplied amount as it is.
    return rate ? rate->rate : money::Decimal{1};
}

std::string defaultCurrencyTicker(const std::optional<ConversionRate>& rate)
{
    return rate ? rate->name : std::string{};
}

}  // namespace corvanta::app::wallet
