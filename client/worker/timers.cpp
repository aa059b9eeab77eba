#include "client/worker/timers.h"

#include "client/worker/market_wiring.h"
#include "client/worker/swap_wiring.h"
#include "client/worker/worker_state.h"
#include "common/log/log.h"

namespace corvanta::client::worker {

void process_timer(WorkerState& state, TimerKind kind)
{
    // Every timer is armed by the market session or its swaps, which own what they act on;
    // without a market session (logged out, no server) a timer that is still due does nothing.
    if (const auto market = server_market(state); market && process_swap_timer(state, *market, kind)) return;
    (void)process_market_timer(state, kind);
}

}  // namespace corvanta::client::worker
