#include "client/worker/timers.h"

#include "client/worker/market_wiring.h"
#include "client/worker/worker_state.h"
#include "common/log/log.h"

namespace corvanta::client::worker {

void process_timer(WorkerState& state, TimerKind kind)
{
    // Every timer is armed by the market session, which owns what it acts on; without one
    // (logged out, no server) a timer that is still due does nothing.
    (void)process_market_timer(state, kind);
}

}  // namespace corvanta::client::worker
