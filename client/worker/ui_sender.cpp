/*
 * Hands each worker event to the shared sink and turns the outcome into a log line or a lasting
 * flag.
 */
#include "client/worker/ui_sender.h"

#include "client/debug_json/debug_json.h"
#include "common/log/log.h"

namespace corvanta::client::worker {

void UiSender::send(protocol::From from) const
{
    // Logged first, since the sink takes the event by rvalue and may leave it emptied.
    debug_json::log_to_ui(from);
    switch ((*m_sink)(std::move(from))) {
    case PostResult::posted: return;
    case PostResult::no_post_function:
        CORVANTA_LOG(warn, debug_json::MODULE, "posting event to ui failed: no post function stored");
        return;
    case PostResult::port_closed:
        CORVANTA_LOG(warn, debug_json::MODULE, "posting event to ui failed");
        m_post_failed->store(true, std::memory_order_relaxed);
        return;
    }
}

}  // namespace corvanta::client::worker
