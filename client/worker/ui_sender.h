#pragma once
// The one road of `From` events from the worker to the UI program.

#include <atomic>
#include <functional>
#include <memory>

#include "client/protocol/messages.h"

namespace corvanta::client::worker {

/// What became of one event handed to the C boundary.
enum class PostResult {
    posted,            ///< queued to the UI's receive port
    no_post_function,  ///< the UI never stored a post function: dropped, the worker goes on
    port_closed,       ///< the post function refused it: the UI is gone
};

/// The event sink the client start builds: encodes and posts one event. Callable
/// from any thread.
using EventSink = std::function<PostResult(protocol::From&&)>;

/// `UiSender`: shared by the worker and the few components that report on their own.
/// Copies share the sink and the `post_failed` flag.
class UiSender {
public:
    explicit UiSender(EventSink sink)
        : m_sink{std::make_shared<EventSink>(std::move(sink))}, m_post_failed{std::make_shared<std::atomic<bool>>(false)}
    {
    }

    /// `send_ui_message`: logs the event's masked debug form ("to ui: "), then hands the
    /// event itself to the sink. A refused post logs a warning and sets post_failed (the
    /// worker loop then ends); a missing post function only logs the warning.
    /// Never waits for the UI. Any thread.
    void send(protocol::From from) const;

    /// Convenience: wraps one choice into a `From` and sends it.
    template <typename Alt>
    void send_msg(Alt alt) const
    {
        protocol::From from;
        from.msg = std::move(alt);
        send(std::move(from));
    }

    /// Set once a post was refused; never cleared.
    [[nodiscard]] bool post_failed() const { return m_post_failed->load(std::memory_order_relaxed); }

private:
    std::shared_ptr<EventSink> m_sink;
    std::shared_ptr<std::atomic<bool>> m_post_failed;
};

}  // namespace corvanta::client::worker
