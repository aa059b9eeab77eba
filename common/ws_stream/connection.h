#pragma once
// The one skeleton of a WebSocket connection task, shared by the trading-server connection and
// the wallet-connect relay: a coroutine on a strand that takes items from its inbox one at a
// time. Everything asynchronous (attempts and their time-outs, retry waits, reads, writes, the
// keep-alive timer, the owner's inputs from other threads) ends by putting an item into the
// inbox, tagged with the generation of the attempt or link it belongs to, so a late item of an
// abandoned one is recognised and dropped here, before any rule sees it.
//
// What differs between the connections is their rules: when to connect (on command, or while
// the app is in the foreground), when frames may flow (at once, or after the owner's
// acknowledgement), how the keep-alive timer ticks, what a failure leads to. A connection
// derives from Connection and supplies those rules by overriding the hooks; the core's
// operations carry them out.
//
// Owner: the strand made in the constructor; every hook runs there and every protected
// operation is called there, except post_input() and launch(). Variable time throughout.

#include <boost/asio/any_io_executor.hpp>
#include <boost/asio/awaitable.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/strand.hpp>
#include <boost/system/error_code.hpp>

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "base/error.h"
#include "common/types/backoff.h"
#include "common/ws_stream/clock.h"
#include "common/ws_stream/inbox.h"
#include "common/ws_stream/stream.h"

namespace corvanta::common::ws_stream {

/// What every connection shares: the bound of an attempt, the back-off series and the trust anchors.
struct ConnectionSettings {
    /// Bound for one whole attempt: TCP or SOCKS5, TLS and the WebSocket handshake.
    std::chrono::milliseconds attempt_timeout{std::chrono::seconds{30}};
    types::Backoff backoff = types::backoff::new_default();
    types::UniformSource uniform = types::thread_uniform;
    /// PEM file of trust anchors for TLS instead of the system store (tests only).
    std::optional<std::string> ca_file;
    /// Logger target of the connection (trust anchors that do not load are logged there).
    std::string_view log_module;
    /// The time of the connection's rules and timers.
    std::shared_ptr<const ConnectionClock> clock = ConnectionClock::steady();
};

/// Why an attempt failed. The attempt is already abandoned when a rule hears of it.
struct AttemptFailure {
    /// The attempt ran out of its time-out (its text is then "connection timeout").
    bool timed_out = false;
    /// The failed step's "<step>: <reason>" text.
    std::string text;
};

class Connection : public std::enable_shared_from_this<Connection> {
public:
    /// Every time of the rules is on the connection's clock (ConnectionSettings::clock).
    using Clock = ConnectionClock;

    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    virtual ~Connection() = default;

    /// Starts the task's coroutine. Call once, right after construction (the object must be
    /// owned by a shared_ptr). Thread-safe.
    void launch();

protected:
    Connection(const boost::asio::any_io_executor& executor, ConnectionSettings settings);

    /// Thread-safe: runs `input` on the strand in its turn among the other items. The inputs
    /// posted before the coroutine first runs are handled before on_started().
    void post_input(std::move_only_function<void()> input);

    // ---------------------------------------------------------------- attempts

    /// Starts an attempt to open `target`, bounded by the attempt time-out; it ends in
    /// on_opened() or on_attempt_failed(). Called with no attempt in progress and no link open.
    void start_attempt(Target target);
    /// Stops the attempt in progress and a pending retry wait; their items are dropped.
    void abandon_attempt();
    /// on_retry_due() after `delay`, unless an attempt starts, one is abandoned or a link
    /// ends meanwhile.
    void retry_after(Clock::duration delay);
    /// The next delay of the back-off series.
    [[nodiscard]] Clock::duration next_retry_delay();
    /// Starts the back-off series again from its first delay.
    void reset_backoff();

    // ---------------------------------------------------------------- the open link

    /// Starts reading the opened link: frames, control frames and its end reach the hooks,
    /// and the link counts as quiet from now on.
    void start_reading();
    /// Queues a text frame. Writes go out one at a time in queue order.
    void send_text(std::string text);
    /// Queues a ping among the text frames.
    void send_ping();
    /// on_keep_alive() at `when` (one pending tick at a time), unless the link ends first.
    void keep_alive_at(Clock::time_point when);
    /// The time on the connection's clock.
    [[nodiscard]] Clock::time_point now() const { return m_settings.clock->now(); }
    /// Time since the last frame or control frame arrived (or reading started).
    [[nodiscard]] Clock::duration quiet_for() const;
    /// Closes the open link at once; its pending writes and items are dropped. Idempotent.
    void drop_link();

    /// Ends the coroutine after the item in hand; the timers are stopped. The rules abandon an
    /// attempt or drop a link themselves first, so they can say what they did.
    void finish();

private:
    struct AttemptDone {
        std::uint64_t gen = 0;
        base::Result<void> result;
    };
    struct AttemptTimeout {
        std::uint64_t gen = 0;
    };
    struct RetryDue {
        std::uint64_t gen = 0;
    };
    struct Frame {
        std::uint64_t gen = 0;
        bool is_text = false;
        std::string data;
    };
    struct ControlFrame {
        std::uint64_t gen = 0;
        Control kind = Control::ping;
        CloseReason close;
    };
    struct ReadEnded {
        std::uint64_t gen = 0;
        boost::system::error_code error;
    };
    struct WriteFailed {
        std::uint64_t gen = 0;
        boost::system::error_code error;
    };
    struct KeepAliveDue {
        std::uint64_t gen = 0;
    };
    using Input = std::move_only_function<void()>;
    using Item = std::variant<Input, AttemptDone, AttemptTimeout, RetryDue, Frame, ControlFrame, ReadEnded, WriteFailed,
                              KeepAliveDue>;

    // ---------------------------------------------------------------- the rules

    /// Once, after the inputs posted before the coroutine first ran have been handled.
    virtual void on_started() {}
    /// The attempt succeeded; the link is open but not yet read.
    virtual void on_opened() = 0;
    virtual void on_attempt_failed(AttemptFailure failure) = 0;
    virtual void on_retry_due() = 0;
    virtual void on_frame(bool is_text, std::string data) = 0;
    virtual void on_control(Control kind, const CloseReason& close) = 0;
    /// The read side ended; the link is still held until the rules drop it.
    virtual void on_read_ended(boost::system::error_code error) = 0;
    /// A write failed; the queue is held, the next queued frame waits for the next send.
    virtual void on_write_failed(boost::system::error_code error) = 0;
    virtual void on_keep_alive() = 0;

    boost::asio::awaitable<void> run();
    void handle(Input& input);
    void handle(AttemptDone& done);
    void handle(AttemptTimeout& timeout);
    void handle(RetryDue& due);
    void handle(Frame& frame);
    void handle(ControlFrame& control);
    void handle(ReadEnded& ended);
    void handle(WriteFailed& failed);
    void handle(KeepAliveDue& due);
    /// Whether an item of generation `gen` belongs to the open link.
    [[nodiscard]] bool for_link(std::uint64_t gen) const { return gen == m_gen && m_link; }
    boost::asio::awaitable<void> read_loop(std::shared_ptr<Stream> stream, std::uint64_t gen);
    void queue_write(std::optional<std::string> text);
    boost::asio::awaitable<void> write_loop(std::shared_ptr<Stream> stream, std::uint64_t gen);

    boost::asio::strand<boost::asio::any_io_executor> m_strand;
    ConnectionSettings m_settings;
    types::Backoff m_backoff;
    boost::asio::ssl::context m_tls;
    ConnectionTimer m_attempt_timer{m_strand, m_settings.clock};
    ConnectionTimer m_retry_timer{m_strand, m_settings.clock};
    ConnectionTimer m_keep_alive_timer{m_strand, m_settings.clock};
    Inbox<Item> m_inbox{m_strand};

    bool m_finished = false;
    /// Bumped by every start, abandonment and end of an attempt or link.
    std::uint64_t m_gen = 0;
    std::shared_ptr<Stream> m_attempt;
    std::shared_ptr<Stream> m_link;
    /// nullopt is a ping.
    std::deque<std::optional<std::string>> m_outgoing;
    bool m_writing = false;
    Clock::time_point m_last_receive{};
};

}  // namespace corvanta::common::ws_stream
