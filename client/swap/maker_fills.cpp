/*
 * Checks each fill against the user's own order and adds up the base and quote amounts, stopping
 * at the first mismatch. The first fill's order sets the asset pair and direction that the others
 * must share, which is why one pair of totals and one direction are enough to build the limits at
 * the end.
 */
#include "client/swap/maker_fills.h"

#include <cmath>
#include <set>
#include <string_view>

#include <fmt/format.h>

#include "common/log/log.h"

namespace corvanta::client::swap {
namespace {

constexpr std::string_view LOG_MODULE = "corvanta_client::swap";

std::unexpected<base::Error> refused(std::string text)
{
    return std::unexpected(base::Error{base::ErrorCode::invalid_input, std::move(text)});
}

/// Equal within a relative 1e-12; NaN never matches, infinities only themselves.
bool same_price(double a, double b)
{
    if (std::isnan(a) || std::isnan(b)) return false;
    // Infinities can't go through the formula below: the tolerance would be infinite too, so a
    // finite price would match an infinite one, and two equal infinities would differ by NaN.
    if (std::isinf(a) || std::isinf(b)) return a == b;
    return std::fabs(a - b) <= 1e-12 * std::max(std::fabs(a), std::fabs(b));
}

}  // namespace

base::Result<MakerLimits> check_maker_fills(std::span<const api::market_api::MakerSwapInfo> fills,
                                            const KnownOrder& known_order, const AssetPrecision& precision)
{
    if (fills.empty()) return refused("Condition failed: `!notif.orders.is_empty()`");
    // This pointer is read until the function returns, so known_order must hand out pointers that
    // stay valid across its later calls.
    const auto* first = known_order(fills.front().order_id.value);
    if (!first) return refused(fmt::format("can't find order {}", fills.front().order_id.value));
    const auto pb = precision(first->asset_pair.base);
    if (!pb) return refused(fmt::format("can't find asset {}", first->asset_pair.base.to_display_hex()));
    const auto pq = precision(first->asset_pair.quote);
    if (!pq) return refused(fmt::format("can't find asset {}", first->asset_pair.quote.to_display_hex()));

    std::set<std::uint64_t> seen;
    std::uint64_t total_base = 0;
    std::uint64_t total_quote = 0;
    for (const auto& swap : fills) {
        // The amount bound below is per fill, so a repeated id would get round it: two fills of
        // 100 on one order of 100 would each pass and total 200.
        if (!seen.insert(swap.order_id.value).second) return refused("Condition failed: `inserted`");
        const auto* known = known_order(swap.order_id.value);
        if (!known) return refused(fmt::format("can't find order {}", swap.order_id.value));
        if (!(known->asset_pair == first->asset_pair)) {
            return refused("Condition failed: `known_order.asset_pair == first_known_order.asset_pair`");
        }
        if (known->trade_dir != first->trade_dir) {
            return refused("Condition failed: `known_order.trade_dir == first_known_order.trade_dir`");
        }
        const double price = swap.price.value();
        if (known->price && !same_price(price, known->price->value())) {
            return refused(fmt::format("unexpected price: {}, expected: {}", price, known->price->value()));
        }
        // Written as negated comparisons so that a NaN price fails both bounds.
        if (known->min_price && !(price >= known->min_price->value())) {
            return refused("Condition failed: `swap.price >= min_price`");
        }
        if (known->max_price && !(price <= known->max_price->value())) {
            return refused("Condition failed: `swap.price <= max_price`");
        }
        // Must come before the quote check, where a zero base amount would make the divisor zero.
        if (swap.base_amount == 0) return refused("Condition failed: `swap.base_amount > 0`");
        if (swap.base_amount > known->base_amount) {
            return refused("Condition failed: `swap.base_amount <= known_order.base_amount`");
        }
        // Converts base units to quote units at the fill's price. With precisions 8 and 2, a base
        // amount of 50,000,000 at price 60,000 gives 3,000,000; a quote amount of 3,000,200 is
        // then close enough, 3,000,400 is not.
        const double expected = static_cast<double>(swap.base_amount) * std::pow(10.0, *pq) * price /
                                std::pow(10.0, *pb);
        const double deviation = std::fabs(1.0 - static_cast<double>(swap.quote_amount) / expected);
        // Negated so that a NaN deviation, as from a price of zero with a zero quote amount, is
        // refused too.
        if (!(deviation < 0.0001)) {
            return refused(fmt::format("actual_quote_amount: {}, expected_quote_amount: {}", swap.quote_amount, expected));
        }
        if (swap.base_amount > UINT64_MAX - total_base || swap.quote_amount > UINT64_MAX - total_quote) {
            return refused("maker fill totals overflow");
        }
        total_base += swap.base_amount;
        total_quote += swap.quote_amount;
    }
    CORVANTA_LOG(debug, LOG_MODULE, "sign swap, base: {}, quote: {}", total_base, total_quote);
    const auto& base = first->asset_pair.base;
    const auto& quote = first->asset_pair.quote;
    const liquid::Amount base_total{total_base};
    const liquid::Amount quote_total{total_quote};
    // The initialisers follow MakerLimits' member order, give before get. Sell fills of 30 and 20
    // base for 300 and 200 quote let 50 base leave and require 500 quote.
    if (first->trade_dir == api::TradeDir::Sell) return MakerLimits{base, base_total, quote, quote_total};
    return MakerLimits{quote, quote_total, base, base_total};
}

}  // namespace corvanta::client::swap
