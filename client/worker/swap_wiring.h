#pragma once
// The swap side of the market session inside the worker: the taker's quote subscription,
// the stored quotes and their acceptance (the server's PSET checked against the quote before
// any input is signed), orders taken from the book, the maker's fills, and the server's
// requests to broadcast a swap.
//
// Owner: the worker thread; the state lives in the market session's wiring (which only holds
// it) and goes with it at logout. Above the market wiring: the routing hands the swaps their
// notifications and timers before the market session. Variable time.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "api/market_api.h"
#include "client/protocol/messages.h"
#include "client/worker/timer_queue.h"
#include "liquid/tx/types.h"

namespace corvanta::client::worker {

struct WorkerState;
struct MarketWiring;

/// The quote subscription, the stored quotes and the swaps signed, of one login: the swap
/// wiring's own (swap_wiring.cpp), kept by the market session's wiring.
struct SwapState;

/// `To.StartQuotes`: a new quote subscription in place of the running one. Without a market
/// session the answer is a Quote error "no wallet_data".
void process_start_quotes(WorkerState& state, protocol::To::StartQuotes&& request);
/// `To.StopQuotes`: the subscription ends; without a market session the start kept for a
/// retry is dropped.
void process_stop_quotes(WorkerState& state);
/// `To.AcceptQuote`: the stored quote is taken, its swap checked and signed. Without a
/// market session the answer is an error "no wallet_data".
void process_accept_quote(WorkerState& state, std::uint64_t quote_id);
/// `To.StartOrder`: the order of the book is fetched and quotes on it started. Without a
/// market session the answer is an error "no wallet_data".
void process_start_order(WorkerState& state, std::uint64_t order_id, std::optional<std::string> private_id);
/// "quote", "maker_sign" and "tx_broadcast"; false for any other notification.
bool process_swap_notification(WorkerState& state, MarketWiring& market,
                               const api::market_api::Notification& notification);
/// CleanQuotes and RetryStartQuote; false for another kind.
bool process_swap_timer(WorkerState& state, MarketWiring& market, TimerKind kind);

/// "Max: {}" amount text: `amount` base units as units of `precision` decimals, in plain
/// decimal without trailing zeros (2.5, 2, 0.0001), never with an exponent; worked out in
/// integers. The UI reads the text back as a double, so an amount past a double's 53
/// significant bits is first rounded to the nearest one a double holds. The text is the
/// shortest that reads back as that double: at precision 0 for every amount, and at any
/// precision for amounts below 2^52 (every Liquid amount). Variable time.
[[nodiscard]] std::string amount_text(liquid::Amount amount, int precision);

}  // namespace corvanta::client::worker
