#pragma once
// The trading state families: markets (with prices, charts and token details), orders
// (the book, own orders, history, started orders), the order form, quotes (the quote
// stream and the order preview), the instant swap, and pegs (with the swap and peg
// page). They share one TradingContext for requests, time and the user's consent.

#include "app/state/instant_swap_state.h"
#include "app/state/market_state.h"
#include "app/state/order_entry_state.h"
#include "app/state/order_state.h"
#include "app/state/peg_state.h"
#include "app/state/quote_state.h"
#include "app/state/trading_context.h"
#include "app/state/trading_views.h"
