// The connection task: one coroutine on a strand that takes items from its inbox one at a time.
// Everything asynchronous (attempts, reads, timers, commands from other threads) ends by
// putting an item into the inbox, tagged with the generation of the attempt or connection it
// belongs to, so a late item from an abandoned attempt is recognised and ignored.

#include "common/ws/manual.h"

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

#include <atomic>
#include <deque>

#include "api/json/codec.h"
#include "base/secret.h"
#include "common/log/log.h"
#include "common/ws_stream/inbox.h"
#include "common/ws_stream/owner_callback.h"
#include "common/ws_stream/stream.h"

namespace corvanta::common::ws {
namespace manual {

std::int64_t next_request_number()
{
    static std::atomic<std::int64_t> counter{1};
    return counter.fetch_add(1, std::memory_order_seq_cst);
}

api::server_api::RequestId next_request_id() { return api::server_api::RequestId::integer(next_request_number()); }

std::string connection_url(const Connect& target)
{
    return fmt::format("{}://{}:{}/{}", target.use_tls ? "wss" : "ws", target.host, target.port, API_PATH);
}

}  // namespace manual

namespace detail {
namespace {

namespace asio = boost::asio;
using Clock = std::chrono::steady_clock;
using Strand = asio::strand<asio::any_io_executor>;
using ws_stream::Stream;

struct CommandsClosed {};
struct Hint {};
struct HintsClosed {};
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
struct ReadEnded {
    std::uint64_t gen = 0;
    boost::system::error_code error;
};
struct PingTick {
    std::uint64_t gen = 0;
};
using Item = std::variant<manual::WsCommand, CommandsClosed, Hint, HintsClosed, AttemptDone, AttemptTimeout, RetryDue,
                          Frame, ReadEnded, PingTick>;

enum class Phase { idle, connecting, connected, ended };

std::string describe(const manual::WsCommand& command)
{
    struct Visitor {
        std::string operator()(const manual::Connect& c) const { return fmt::format("Connect({})", manual::connection_url(c)); }
        std::string operator()(const manual::Disconnect&) const { return "Disconnect"; }
        std::string operator()(const manual::Request& r) const
        {
            return fmt::format("Request({}, {})", api::json::diag_text(r.id), api::json::diag_text(r.request));
        }
    };
    return std::visit(Visitor{}, command);
}

/// The reader quotes offending values in its errors ("invalid type: string \"...\""); those can
/// be a cookie or a token, so every quoted part is replaced by its length.
std::string mask_quoted(std::string_view text)
{
    std::string out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const auto open = text.find('"', pos);
        if (open == std::string_view::npos) break;
        auto close = open + 1;
        while (close < text.size() && text[close] != '"') close += text[close] == '\\' ? 2 : 1;
        if (close >= text.size()) break;
        out.append(text.substr(pos, open - pos));
        out += base::mask_length(close - open - 1);
        pos = close + 1;
    }
    out.append(text.substr(std::min(pos, text.size())));
    return out;
}

}  // namespace

class Task : public std::enable_shared_from_this<Task> {
public:
    Task(const asio::any_io_executor& executor, manual::EventCallback callback, manual::Timings timings)
        : m_strand{asio::make_strand(executor)},
          m_callback{std::move(callback)},
          m_timings{std::move(timings)},
          m_backoff{m_timings.backoff}
    {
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

    /// The last command sender has gone: the owner hears nothing more, and the task ends.
    void commands_closed()
    {
        m_callback.close();
        post(CommandsClosed{});
    }

private:
    asio::awaitable<void> run()
    {
        while (m_phase != Phase::ended) {
            Item item = co_await m_inbox.next();
            std::visit([this](auto& value) { handle(value); }, item);
        }
        m_inbox.close();
        m_retry_timer.cancel();
        m_attempt_timer.cancel();
        m_ping_timer.cancel();
    }

    // ---------------------------------------------------------------- commands

    void handle(manual::WsCommand& command)
    {
        switch (m_phase) {
        case Phase::idle:
            if (auto* connect = std::get_if<manual::Connect>(&command)) {
                CORVANTA_LOG(info, manual::MODULE, "ws connect requested...");
                begin_connecting(std::move(*connect));
            } else {
                CORVANTA_LOG(debug, manual::MODULE, "drop unexpected request: {}", describe(command));
            }
            return;
        case Phase::connecting:
            // Commands are read while connecting, so a new target (another proxy) or a
            // disconnect takes effect at once instead of after an attempt with the old one.
            if (auto* connect = std::get_if<manual::Connect>(&command)) {
                if (m_target && *connect == *m_target) {
                    CORVANTA_LOG(debug, manual::MODULE, "connect to the same target already in progress");
                    return;
                }
                CORVANTA_LOG(info, manual::MODULE, "ws connect requested...");
                abandon_attempt();
                begin_connecting(std::move(*connect));
            } else if (std::holds_alternative<manual::Disconnect>(command)) {
                CORVANTA_LOG(info, manual::MODULE, "ws disconnect requested");
                abandon_attempt();
                for (const auto& request : m_waiting_requests) {
                    CORVANTA_LOG(debug, manual::MODULE, "drop unexpected request: {}", describe(request));
                }
                m_waiting_requests.clear();
                m_target.reset();
                m_phase = Phase::idle;
            } else {
                m_waiting_requests.push_back(std::move(command));
            }
            return;
        case Phase::connected:
            if (auto* request = std::get_if<manual::Request>(&command)) {
                queue_write(api::server_api::serialize_request_message(request->id, request->request));
            } else if (std::holds_alternative<manual::Disconnect>(command)) {
                CORVANTA_LOG(info, manual::MODULE, "ws disconnect requested");
                leave_connection();
            } else {
                CORVANTA_LOG(warn, manual::MODULE, "ignore unexpected ws connect request");
            }
            return;
        case Phase::ended:
            return;
        }
    }

    void handle(CommandsClosed&)
    {
        if (m_phase == Phase::connected) {
            CORVANTA_LOG(info, manual::MODULE, "terminate ws connection loop");
            if (m_stream) m_stream->abort();
        } else {
            if (m_phase == Phase::connecting) abandon_attempt();
            CORVANTA_LOG(debug, manual::MODULE, "quit from ws connection loop");
        }
        m_stream.reset();
        m_phase = Phase::ended;
    }

    void handle(Hint&)
    {
        if (m_phase != Phase::connecting) return;
        CORVANTA_LOG(debug, manual::MODULE, "reconnect hint received");
        abandon_attempt();
        m_backoff.reset();
        start_attempt();
    }

    void handle(HintsClosed&)
    {
        if (m_phase == Phase::connecting) {
            abandon_attempt();
            m_phase = Phase::ended;
        }
    }

    // ---------------------------------------------------------------- connecting

    void begin_connecting(manual::Connect target)
    {
        m_url = manual::connection_url(target);
        m_target = std::move(target);
        m_backoff.reset();
        m_phase = Phase::connecting;
        start_attempt();
    }

    void start_attempt()
    {
        CORVANTA_LOG(debug, manual::MODULE, "try ws connection to {}...", m_url);
        m_delay = types::backoff_next_delay(m_backoff, m_timings.uniform);
        const auto gen = ++m_gen;
        m_attempt = ws_stream::make_stream(m_strand, m_target->use_tls, m_tls);
        auto self = shared_from_this();
        ws_stream::Target target{m_target->use_tls, m_target->host, m_target->port,
                                 fmt::format("/{}", manual::API_PATH), m_target->proxy};
        asio::co_spawn(
            m_strand,
            [stream = m_attempt, target = std::move(target)]() -> asio::awaitable<base::Result<void>> {
                co_return co_await stream->open(target);
            },
            [self, gen](std::exception_ptr failure, base::Result<void> result) {
                if (failure) result = base::fail(base::ErrorCode::network, "connection attempt failed");
                self->m_inbox.push(AttemptDone{gen, std::move(result)});
            });
        m_attempt_timer.expires_after(m_timings.attempt_timeout);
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

    void handle(AttemptDone& done)
    {
        if (done.gen != m_gen || m_phase != Phase::connecting || !m_attempt) return;
        m_attempt_timer.cancel();
        if (done.result) {
            enter_connected();
            return;
        }
        m_attempt.reset();
        m_last_error = done.result.error().text();
        auto self = shared_from_this();
        m_retry_timer.expires_after(std::chrono::duration_cast<Clock::duration>(m_delay));
        m_retry_timer.async_wait([self, gen = m_gen](const boost::system::error_code& ec) {
            if (!ec) self->m_inbox.push(RetryDue{gen});
        });
    }

    void handle(RetryDue& due)
    {
        if (due.gen != m_gen || m_phase != Phase::connecting) return;
        CORVANTA_LOG(error, manual::MODULE, "ws connection to the server failed: {}", m_last_error);
        start_attempt();
    }

    void handle(AttemptTimeout& timeout)
    {
        if (timeout.gen != m_gen || m_phase != Phase::connecting || !m_attempt) return;
        abandon_attempt();
        CORVANTA_LOG(error, manual::MODULE, "ws connection to the server failed: connection timeout");
        start_attempt();
    }

    // ---------------------------------------------------------------- connected

    void enter_connected()
    {
        m_stream = std::move(m_attempt);
        m_phase = Phase::connected;
        const auto gen = m_gen;
        CORVANTA_LOG(debug, manual::MODULE, "ws connected");
        m_callback(manual::event::Connected{});
        m_last_receive = Clock::now();
        auto self = shared_from_this();
        m_stream->on_control([this](ws_stream::Control kind, const ws_stream::CloseReason& close) {
            m_last_receive = Clock::now();
            if (kind != ws_stream::Control::close) return;
            if (!close.present) {
                CORVANTA_LOG(info, manual::MODULE, "close message received (without payload)");
            } else {
                CORVANTA_LOG(info, manual::MODULE, "close message received: {}, code: {}", close.reason, close.code);
            }
        });
        asio::co_spawn(m_strand, read_loop(m_stream, gen), asio::detached);
        schedule_ping(gen);
        for (auto& command : m_waiting_requests) handle(command);
        m_waiting_requests.clear();
    }

    asio::awaitable<void> read_loop(std::shared_ptr<Stream> stream, std::uint64_t gen)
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

    void handle(Frame& frame)
    {
        if (frame.gen != m_gen || m_phase != Phase::connected) return;
        m_last_receive = Clock::now();
        if (!frame.is_text) return;
        auto parsed = api::server_api::parse_response_message(frame.data, m_target ? m_target->address_network : std::nullopt);
        if (!parsed) {
            // The frame itself stays out of the log: it can hold a cookie or a token.
            CORVANTA_LOG(error, manual::MODULE, "parsing response failed: {} (frame of {} bytes)",
                         mask_quoted(parsed.error().text()), frame.data.size());
            return;
        }
        m_callback(manual::event::Message{std::move(*parsed)});
    }

    void handle(ReadEnded& ended)
    {
        if (ended.gen != m_gen || m_phase != Phase::connected) return;
        if (ended.error == boost::beast::websocket::error::closed) {
            CORVANTA_LOG(error, manual::MODULE, "ws connection to the server closed normally");
        } else {
            CORVANTA_LOG(error, manual::MODULE, "ws connection to the server closed with an error: {}",
                         ended.error.message());
        }
        leave_connection();
    }

    void schedule_ping(std::uint64_t gen)
    {
        m_ping_timer.expires_after(m_timings.ping_interval);
        m_ping_timer.async_wait([self = shared_from_this(), gen](const boost::system::error_code& ec) {
            if (!ec) self->m_inbox.push(PingTick{gen});
        });
    }

    void handle(PingTick& tick)
    {
        if (tick.gen != m_gen || m_phase != Phase::connected) return;
        const auto idle = Clock::now() - m_last_receive;
        if (idle > m_timings.ping_timeout) {
            CORVANTA_LOG(error, manual::MODULE, "ws ping timeout detected");
            leave_connection();
            return;
        }
        if (idle > m_timings.ping_after_idle) queue_write(std::nullopt);
        schedule_ping(tick.gen);
    }

    /// One write at a time: requests and pings wait their turn. nullopt is a ping.
    void queue_write(std::optional<std::string> text)
    {
        m_outgoing.push_back(std::move(text));
        if (m_writing) return;
        m_writing = true;
        asio::co_spawn(m_strand, write_loop(m_stream, m_gen), asio::detached);
    }

    asio::awaitable<void> write_loop(std::shared_ptr<Stream> stream, std::uint64_t gen)
    {
        auto self = shared_from_this();
        while (gen == m_gen && !m_outgoing.empty()) {
            auto next = std::move(m_outgoing.front());
            m_outgoing.pop_front();
            // A failed write is not reported: the read side or the ping time-out sees the broken link.
            if (next) {
                (void)co_await stream->write_text(*next);
            } else {
                (void)co_await stream->ping();
            }
        }
        if (gen == m_gen) m_writing = false;
    }

    void leave_connection()
    {
        CORVANTA_LOG(debug, manual::MODULE, "ws disconnected");
        ++m_gen;
        m_ping_timer.cancel();
        if (m_stream) m_stream->abort();
        m_stream.reset();
        m_outgoing.clear();
        m_writing = false;
        m_target.reset();
        m_phase = Phase::idle;
        m_callback(manual::event::Disconnected{});
    }

    Strand m_strand;
    ws_stream::OwnerCallback<manual::WsEvent> m_callback;
    manual::Timings m_timings;
    types::Backoff m_backoff;
    asio::ssl::context m_tls{ws_stream::make_tls_client_context(m_timings.ca_file, manual::MODULE)};
    asio::steady_timer m_retry_timer{m_strand};
    asio::steady_timer m_attempt_timer{m_strand};
    asio::steady_timer m_ping_timer{m_strand};
    ws_stream::Inbox<Item> m_inbox{m_strand};

    Phase m_phase = Phase::idle;
    std::uint64_t m_gen = 0;
    std::optional<manual::Connect> m_target;
    std::string m_url;
    std::chrono::nanoseconds m_delay{0};
    std::string m_last_error;
    std::shared_ptr<Stream> m_attempt;
    std::shared_ptr<Stream> m_stream;
    std::deque<manual::WsCommand> m_waiting_requests;
    std::deque<std::optional<std::string>> m_outgoing;
    bool m_writing = false;
    Clock::time_point m_last_receive{};
};

struct CommandLink {
    explicit CommandLink(std::shared_ptr<Task> task_) : task{std::move(task_)} {}
    ~CommandLink() { task->commands_closed(); }
    CommandLink(const CommandLink&) = delete;
    CommandLink& operator=(const CommandLink&) = delete;
    std::shared_ptr<Task> task;
};

struct HintLink {
    explicit HintLink(std::shared_ptr<Task> task_) : task{std::move(task_)} {}
    ~HintLink() { task->post(HintsClosed{}); }
    HintLink(const HintLink&) = delete;
    HintLink& operator=(const HintLink&) = delete;
    std::shared_ptr<Task> task;
};

}  // namespace detail

namespace manual {

void CommandSender::send(WsCommand command) const { m_link->task->post(std::move(command)); }

void HintSender::send() const { m_link->task->post(::corvanta::common::ws::detail::Hint{}); }

std::pair<CommandSender, HintSender> start(const boost::asio::any_io_executor& executor, EventCallback callback,
                                           Timings timings)
{
    auto task = std::make_shared<detail::Task>(executor, std::move(callback), std::move(timings));
    task->launch();
    CommandSender commands;
    commands.m_link = std::make_shared<detail::CommandLink>(task);
    HintSender hints;
    hints.m_link = std::make_shared<detail::HintLink>(task);
    return {std::move(commands), std::move(hints)};
}

}  // namespace manual
}  // namespace corvanta::common::ws
