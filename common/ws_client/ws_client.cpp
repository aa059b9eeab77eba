// The relay task: one coroutine on a strand that takes items from its inbox one at a time.
// Everything asynchronous (attempts, reads, timers, commands and the foreground flag from
// other threads) ends by putting an item into the inbox, tagged with the generation of the
// attempt or connection it belongs to, so a late item of an abandoned one is ignored.

#include "common/ws_client/ws_client.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/websocket/error.hpp>
#include <fmt/format.h>

#include <deque>

#include "common/log/log.h"
#include "common/log/panic_handler.h"
#include "common/ws_client/relay_url.h"
#include "common/ws_stream/inbox.h"
#include "common/ws_stream/owner_callback.h"
#include "common/ws_stream/stream.h"

namespace corvanta::common::ws_client {
namespace detail {
namespace {

namespace asio = boost::asio;
using Clock = std::chrono::steady_clock;
using ws_stream::Control;

/// A close frame in the diagnostic form the relay logs.
std::string close_text(const ws_stream::CloseReason& close)
{
    if (!close.present) return "None";
    return fmt::format("Some(CloseFrame {{ code: {}, reason: {:?} }})", close.code, close.reason);
}

struct OwnerGone {};
struct Active {
    bool value = true;
};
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
    std::string close_text;
};
struct ReadEnded {
    std::uint64_t gen = 0;
    boost::system::error_code error;
};
struct Tick {
    std::uint64_t gen = 0;
};
struct WriteFailed {
    std::uint64_t gen = 0;
    std::string error;
};
using Item = std::variant<Command, OwnerGone, Active, AttemptDone, AttemptTimeout, RetryDue, Frame, ControlFrame,
                          ReadEnded, Tick, WriteFailed>;

enum class Phase { waiting, connecting, retry_wait, awaiting_ack, connected, ended };

}  // namespace

class RelayTask : public std::enable_shared_from_this<RelayTask> {
public:
    RelayTask(Target target, std::string url, const asio::any_io_executor& executor, EventCallback callback,
              Options options)
        : m_target{std::move(target)},
          m_url{std::move(url)},
          m_strand{asio::make_strand(executor)},
          m_callback{std::move(callback)},
          m_options{std::move(options)},
          m_backoff{m_options.backoff}
    {
        m_target.proxy = m_options.proxy;
    }

    /// Thread-safe: hands `item` to the strand.
    void post(Item item)
    {
        asio::post(m_strand, [self = shared_from_this(), item = std::move(item)]() mutable {
            self->m_inbox.push(std::move(item));
        });
    }

    void launch()
    {
        asio::co_spawn(m_strand, [self = shared_from_this()]() { return self->run(); }, asio::detached);
    }

    /// The owner's handle has gone: its callback is never called again, and the task winds down.
    void owner_gone()
    {
        m_callback.close();
        post(OwnerGone{});
    }

private:
    asio::awaitable<void> run()
    {
        // The owner sets the foreground flag right after start: let what it posted so far
        // arrive first, so an app that starts in the background makes no attempt at all.
        co_await asio::post(m_strand, asio::use_awaitable);
        while (m_phase != Phase::ended) {
            auto item = m_inbox.try_pop();
            if (!item) break;
            std::visit([this](auto& value) { handle(value); }, *item);
        }
        m_booting = false;
        if (m_phase == Phase::waiting) next_step();
        while (m_phase != Phase::ended) {
            Item item = co_await m_inbox.next();
            std::visit([this](auto& value) { handle(value); }, item);
        }
        m_inbox.close();
        m_retry_timer.cancel();
        m_attempt_timer.cancel();
        m_tick_timer.cancel();
    }

    /// The top of the outer loop: connect when in the foreground, else wait for it.
    void next_step()
    {
        if (!m_active) {
            m_phase = Phase::waiting;
            return;
        }
        start_attempt();
    }

    // ---------------------------------------------------------------- owner

    void handle(Command& command)
    {
        if (auto* send = std::get_if<command::Send>(&command)) {
            // Texts queued while down or before the owner saw Connected are never sent: the
            // owner resends what matters after its own login on the new connection.
            if (m_phase == Phase::connected) queue_write(std::move(send->data));
            return;
        }
        if (m_phase == Phase::awaiting_ack) {
            enter_connected();
            return;
        }
        CORVANTA_LOG(error, MODULE, "unexpected ConnectAck, fix the code!");
    }

    void handle(OwnerGone&)
    {
        const auto phase = m_phase;
        // Ended first, so closing the connection does not start the next attempt.
        m_phase = Phase::ended;
        switch (phase) {
        case Phase::awaiting_ack:
        case Phase::connected:
            close_connection("connection closed normally");
            break;
        case Phase::connecting:
        case Phase::retry_wait:
            abandon_attempt();
            break;
        case Phase::waiting:
        case Phase::ended:
            break;
        }
    }

    void handle(Active& active)
    {
        const bool was = m_active;
        m_active = active.value;
        if (m_phase == Phase::waiting && m_active && !m_booting) {
            start_attempt();
        } else if (m_phase == Phase::connected && m_active && !was) {
            // Back in the foreground: a link that died while the app slept is noticed at once.
            m_foreground_check = Clock::now();
            queue_ping();
        }
    }

    // ---------------------------------------------------------------- connecting

    void start_attempt()
    {
        m_phase = Phase::connecting;
        CORVANTA_LOG(debug, MODULE, "start connection to {}", m_url);
        const auto gen = ++m_gen;
        m_attempt = ws_stream::make_stream(m_strand, m_target.use_tls, m_tls);
        auto self = shared_from_this();
        asio::co_spawn(
            m_strand,
            [stream = m_attempt, target = m_target]() -> asio::awaitable<base::Result<void>> {
                co_return co_await stream->open(target);
            },
            [self, gen](std::exception_ptr failure, base::Result<void> result) {
                if (failure) result = base::fail(base::ErrorCode::network, "connection attempt failed");
                self->m_inbox.push(AttemptDone{gen, std::move(result)});
            });
        m_attempt_timer.expires_after(m_options.attempt_timeout);
        m_attempt_timer.async_wait([self, gen](const boost::system::error_code& ec) {
            if (!ec) self->m_inbox.push(AttemptTimeout{gen});
        });
    }

    void abandon_attempt()
    {
        ++m_gen;
        m_attempt_timer.cancel();
        m_retry_timer.cancel();
        if (m_attempt) m_attempt->abort();
        m_attempt.reset();
    }

    void wait_backoff()
    {
        m_phase = Phase::retry_wait;
        const auto delay = types::backoff_next_delay(m_backoff, m_options.uniform);
        const auto gen = ++m_gen;
        m_retry_timer.expires_after(std::chrono::duration_cast<Clock::duration>(delay));
        m_retry_timer.async_wait([self = shared_from_this(), gen](const boost::system::error_code& ec) {
            if (!ec) self->m_inbox.push(RetryDue{gen});
        });
    }

    void attempt_failed(std::string_view error)
    {
        abandon_attempt();
        CORVANTA_LOG(debug, MODULE, "connection failed: {}, url: {}", error, m_url);
        wait_backoff();
    }

    void handle(AttemptDone& done)
    {
        if (done.gen != m_gen || m_phase != Phase::connecting) return;
        m_attempt_timer.cancel();
        if (!done.result) {
            attempt_failed(done.result.error().text());
            return;
        }
        m_stream = std::move(m_attempt);
        m_opened = Clock::now();
        m_phase = Phase::awaiting_ack;
        CORVANTA_LOG(debug, MODULE, "connected to {}", m_url);
        m_callback(event::Connected{});
    }

    void handle(AttemptTimeout& timeout)
    {
        if (timeout.gen != m_gen || m_phase != Phase::connecting) return;
        attempt_failed("connection timeout");
    }

    void handle(RetryDue& due)
    {
        if (due.gen != m_gen || m_phase != Phase::retry_wait) return;
        next_step();
    }

    // ---------------------------------------------------------------- connected

    void enter_connected()
    {
        m_phase = Phase::connected;
        m_last_receive = Clock::now();
        m_foreground_check.reset();
        const auto gen = m_gen;
        auto self = shared_from_this();
        m_stream->on_control([this, gen](Control kind, const ws_stream::CloseReason& close) {
            m_inbox.push(ControlFrame{gen, kind, kind == Control::close ? close_text(close) : std::string{}});
        });
        asio::co_spawn(m_strand, read_loop(m_stream, gen), asio::detached);
        m_next_tick = Clock::now();
        schedule_tick(gen);
    }

    asio::awaitable<void> read_loop(std::shared_ptr<ws_stream::Stream> stream, std::uint64_t gen)
    {
        auto self = shared_from_this();
        boost::beast::flat_buffer buffer;
        for (;;) {
            bool is_text = false;
            const auto ec = co_await stream->read(buffer, is_text);
            if (ec) {
                m_inbox.push(ReadEnded{gen, ec});
                co_return;
            }
            m_inbox.push(Frame{gen, is_text, boost::beast::buffers_to_string(buffer.data())});
            buffer.consume(buffer.size());
        }
    }

    bool current(std::uint64_t gen) const { return gen == m_gen && m_phase == Phase::connected; }

    void handle(Frame& frame)
    {
        if (!current(frame.gen)) return;
        m_last_receive = Clock::now();
        if (!frame.is_text) {
            close_connection("connection closed with error: unexpected binary message received");
            return;
        }
        m_callback(event::Recv{std::move(frame.data)});
    }

    void handle(ControlFrame& control)
    {
        if (!current(control.gen)) return;
        m_last_receive = Clock::now();
        switch (control.kind) {
        case Control::ping:
            return;
        case Control::pong:
            m_foreground_check.reset();
            return;
        case Control::close:
            m_close_text = std::move(control.close_text);
            return;
        }
    }

    void handle(ReadEnded& ended)
    {
        if (!current(ended.gen)) return;
        if (m_close_text) {
            close_connection(fmt::format("connection closed with error: close frame received: {}", *m_close_text));
        } else if (ended.error == boost::beast::websocket::error::closed || ended.error == boost::asio::error::eof) {
            close_connection("connection closed normally");
        } else {
            close_connection(fmt::format("connection closed with error: connection failed: {}", ended.error.message()));
        }
    }

    void schedule_tick(std::uint64_t gen)
    {
        m_tick_timer.expires_at(m_next_tick);
        m_tick_timer.async_wait([self = shared_from_this(), gen](const boost::system::error_code& ec) {
            if (!ec) self->m_inbox.push(Tick{gen});
        });
    }

    void handle(Tick& tick)
    {
        if (!current(tick.gen)) return;
        const auto now = Clock::now();
        const auto idle = now - m_last_receive;
        if (idle > m_options.ping_after_idle) queue_ping();
        if (m_foreground_check && now - *m_foreground_check >= m_options.foreground_check_timeout) {
            close_connection("connection closed with error: reconnect ping timeout");
            return;
        }
        if (idle > m_options.ping_timeout) {
            close_connection("connection closed with error: ping timeout");
            return;
        }
        // A late tick shifts the following ones instead of bunching them.
        m_next_tick = std::max(m_next_tick + m_options.tick_interval, now);
        if (m_next_tick < now + m_options.tick_interval / 2) m_next_tick = now + m_options.tick_interval;
        schedule_tick(tick.gen);
    }

    void handle(WriteFailed& failed)
    {
        if (!current(failed.gen)) return;
        close_connection(fmt::format("connection closed with error: {}", failed.error));
    }

    /// One write at a time; nullopt is a ping.
    void queue_write(std::optional<std::string> text)
    {
        m_outgoing.push_back(std::move(text));
        if (m_writing) return;
        m_writing = true;
        asio::co_spawn(m_strand, write_loop(m_stream, m_gen), asio::detached);
    }

    void queue_ping() { queue_write(std::nullopt); }

    asio::awaitable<void> write_loop(std::shared_ptr<ws_stream::Stream> stream, std::uint64_t gen)
    {
        auto self = shared_from_this();
        while (gen == m_gen && !m_outgoing.empty()) {
            auto next = std::move(m_outgoing.front());
            m_outgoing.pop_front();
            const auto ec = next ? co_await stream->write_text(*next) : co_await stream->ping();
            if (ec) {
                m_inbox.push(WriteFailed{gen, ec.message()});
                break;
            }
        }
        if (gen == m_gen) m_writing = false;
    }

    /// Ends the open connection (awaiting acknowledgement or connected), reports it (unless the
    /// owner is gone, which hears nothing more) and goes back to the top of the outer loop.
    void close_connection(std::string_view why)
    {
        CORVANTA_LOG(debug, MODULE, "{}", why);
        ++m_gen;
        m_tick_timer.cancel();
        if (m_stream) m_stream->abort();
        m_stream.reset();
        m_outgoing.clear();
        m_writing = false;
        m_close_text.reset();
        m_foreground_check.reset();
        const bool long_lived = Clock::now() - m_opened > m_options.long_lived;
        m_callback(event::Disconnected{});
        if (m_phase == Phase::ended) return;
        if (long_lived) {
            m_backoff.reset();
            next_step();
        } else {
            wait_backoff();
        }
    }

    Target m_target;
    std::string m_url;
    asio::strand<asio::any_io_executor> m_strand;
    ws_stream::OwnerCallback<Event> m_callback;
    Options m_options;
    types::Backoff m_backoff;
    asio::ssl::context m_tls{ws_stream::make_tls_client_context(m_options.ca_file, MODULE)};
    asio::steady_timer m_retry_timer{m_strand};
    asio::steady_timer m_attempt_timer{m_strand};
    asio::steady_timer m_tick_timer{m_strand};
    ws_stream::Inbox<Item> m_inbox{m_strand};

    Phase m_phase = Phase::waiting;
    bool m_active = true;
    bool m_booting = true;
    std::uint64_t m_gen = 0;
    std::shared_ptr<ws_stream::Stream> m_attempt;
    std::shared_ptr<ws_stream::Stream> m_stream;
    std::deque<std::optional<std::string>> m_outgoing;
    bool m_writing = false;
    Clock::time_point m_opened{};
    Clock::time_point m_last_receive{};
    Clock::time_point m_next_tick{};
    std::optional<Clock::time_point> m_foreground_check;
    std::optional<std::string> m_close_text;
};

struct RelayLink {
    explicit RelayLink(std::shared_ptr<RelayTask> task_) : task{std::move(task_)} {}
    ~RelayLink() { task->owner_gone(); }
    RelayLink(const RelayLink&) = delete;
    RelayLink& operator=(const RelayLink&) = delete;
    std::shared_ptr<RelayTask> task;
};

}  // namespace detail

WsClient::~WsClient() = default;

WsClient start(std::string_view url, const boost::asio::any_io_executor& executor, EventCallback callback,
               Options options)
{
    auto target = detail::parse_target(url);
    if (!target) panic("invalid relay url: " + target.error().text());
    auto task = std::make_shared<detail::RelayTask>(std::move(*target), std::string{url}, executor,
                                                    std::move(callback), std::move(options));
    task->launch();
    return WsClient{std::make_shared<detail::RelayLink>(task)};
}

void send(const WsClient& client, Command command)
{
    if (!client.m_link) panic("must be open");
    client.m_link->task->post(std::move(command));
}

void set_active(const WsClient& client, bool active)
{
    if (!client.m_link) panic("must be open");
    client.m_link->task->post(detail::Active{active});
}

}  // namespace corvanta::common::ws_client
