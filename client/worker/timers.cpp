#include "client/worker/market_wiring.h"
#include "client/worker/worker.h"
#include "client/worker/worker_state.h"
#include "common/log/log.h"

namespace corvanta::client::worker {

void process_timer(WorkerState& state, TimerKind kind)
{
    switch (kind) {
    case TimerKind::sync_utxos:
    case TimerKind::send_ack:
        (void)process_market_timer(state, kind);
        return;
    case TimerKind::clean_quotes:
    case TimerKind::market_request_timeout:
        // Armed by the market session, which owns what these timers act on.
        (void)process_market_timer(state, kind);
        return;
    case TimerKind::retry_start_quote:
        if (process_market_timer(state, kind)) return;
        if (auto request = std::move(state.start_quote_request)) {
            state.start_quote_request.reset();
            process_ui_message(state, protocol::To::Msg::StartQuotes{.value = std::move(*request)});
        }
        return;
    }
}

}  // namespace corvanta::client::worker
