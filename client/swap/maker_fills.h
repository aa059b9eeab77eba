#pragma once
// The fills of a "maker_sign" notification checked against the orders the user signed
// into the order-book event log: same market and side, the order's price and bounds, no
// more than the order's amount, and quote amounts that match the price. The result is
// what the fill PSET may take from and must pay to the wallet.

#include <functional>
#include <optional>
#include <span>

#include "api/market_api_records.h"
#include "base/error.h"
#include "client/swap/maker.h"
#include "common/event_proofs/event_proofs.h"

namespace corvanta::client::swap {

/// The user's signed order of an order id (the event proofs' active orders), or none.
using KnownOrder = std::function<const common::event_proofs::Order*(std::uint64_t order_id)>;
/// The precision (decimal places) of an asset the worker knows, or none.
using AssetPrecision = std::function<std::optional<int>(const api::AssetId&)>;

/// Checks every fill in order and returns the limits for check_maker_pset: for Sell
/// orders the base total may leave and the quote total must arrive, for Buy orders the
/// reverse. Errors (invalid_input), the first failing check:
/// "Condition failed: `!notif.orders.is_empty()`", "can't find order {id}", "can't find
/// asset {id}", "Condition failed: `inserted`" (an order id repeated),
/// "Condition failed: `known_order.asset_pair == first_known_order.asset_pair`",
/// "Condition failed: `known_order.trade_dir == first_known_order.trade_dir`",
/// "unexpected price: {fill}, expected: {order}" (relative 1e-12),
/// "Condition failed: `swap.price >= min_price`", "Condition failed: `swap.price <= max_price`",
/// "Condition failed: `swap.base_amount > 0`",
/// "Condition failed: `swap.base_amount <= known_order.base_amount`",
/// "actual_quote_amount: {}, expected_quote_amount: {}" (relative 0.0001),
/// "maker fill totals overflow".
/// Timing: linear in the fills; no secrets.
[[nodiscard]] base::Result<MakerLimits> check_maker_fills(std::span<const api::market_api::MakerSwapInfo> fills,
                                                          const KnownOrder& known_order,
                                                          const AssetPrecision& precision);

}  // namespace corvanta::client::swap
