// The trading-server connection: the rules it adds to the shared connection core
// (common/ws_stream/connection.h), which runs the attempts, reads, writes and timers.

#include "common/ws/manual.h"

#include <boost/beast/websocket/error.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <deque>

#include "api/frame_log.h"
#include "api/json/codec.h"
#include "base/secret.h"
#include "common/log/log.h"
#include "common/ws_stream/connection.h"
#include "common/ws_stream/owner_callback.h"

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

ws_stream::ConnectionSettings settings_of(const manual::Timings& timings)
{
    return {timings.attempt_timeout, timings.backoff, timings.uniform, timings.ca_file, manual::MODULE};
}

}  // namespace

/// The trading server's rules: connect on command and retry until told otherwise, frames flow
/// at once, a periodic ping timer, and an ended link stays down until the owner connects again.
class Task final : public ws_stream::Connection {
public:
    Task(const asio::any_io_executor& executor, manual::EventCallback callback, manual::Timings timings)
        : Connection{executor, settings_of(timings)}, m_callback{std::move(callback)}, m_timings{std::move(timings)}
    {
    }

    /// Thread-safe, like the three below: hands the input to the strand.
    void command(manual::WsCommand command)
    {
        post_input([this, command = std::move(command)]() mutable { handle(command); });
    }

    void hint()
    {
        post_input([this] { handle_hint(); });
    }

    void hints_closed()
    {
        post_input([this] { handle_hints_closed(); });
    }

    /// The last command sender has gone: the owner hears nothing more, and the task ends.
    void commands_closed()
    {
        m_callback.close();
        post_input([this] { handle_commands_closed(); });
    }

private:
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
                send_text(api::server_api::serialize_request_message(request->id, request->request));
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

    void handle_commands_closed()
    {
        if (m_phase == Phase::connected) {
            CORVANTA_LOG(info, manual::MODULE, "terminate ws connection loop");
            drop_link();
        } else {
            if (m_phase == Phase::connecting) abandon_attempt();
            CORVANTA_LOG(debug, manual::MODULE, "quit from ws connection loop");
        }
        m_phase = Phase::ended;
        finish();
    }

    void handle_hint()
    {
        if (m_phase != Phase::connecting) return;
        CORVANTA_LOG(debug, manual::MODULE, "reconnect hint received");
        abandon_attempt();
        reset_backoff();
        try_connect();
    }

    void handle_hints_closed()
    {
        if (m_phase == Phase::connecting) {
            abandon_attempt();
            m_phase = Phase::ended;
            finish();
        }
    }

    // ---------------------------------------------------------------- connecting

    void begin_connecting(manual::Connect target)
    {
        m_url = manual::connection_url(target);
        m_target = std::move(target);
        reset_backoff();
        m_phase = Phase::connecting;
        try_connect();
    }

    void try_connect()
    {
        CORVANTA_LOG(debug, manual::MODULE, "try ws connection to {}...", m_url);
        // The delay after this attempt, drawn now: an attempt that times out is followed by the
        // next one at once, and still moves the series on.
        m_delay = next_retry_delay();
        start_attempt(
            {m_target->use_tls, m_target->host, m_target->port, fmt::format("/{}", manual::API_PATH), m_target->proxy});
    }

    void on_attempt_failed(ws_stream::AttemptFailure failure) override
    {
        if (failure.timed_out) {
            CORVANTA_LOG(error, manual::MODULE, "ws connection to the server failed: connection timeout");
            try_connect();
            return;
        }
        m_last_error = std::move(failure.text);
        retry_after(m_delay);
    }

    void on_retry_due() override
    {
        CORVANTA_LOG(error, manual::MODULE, "ws connection to the server failed: {}", m_last_error);
        try_connect();
    }

    // ---------------------------------------------------------------- connected

    void on_opened() override
    {
        m_phase = Phase::connected;
        CORVANTA_LOG(debug, manual::MODULE, "ws connected");
        m_callback(manual::event::Connected{});
        start_reading();
        keep_alive_at(now() + m_timings.ping_interval);
        for (auto& command : m_waiting_requests) handle(command);
        m_waiting_requests.clear();
    }

    void on_frame(bool is_text, std::string data) override
    {
        if (!is_text) return;
        auto parsed =
            api::server_api::parse_response_message(data, m_target ? m_target->address_network : std::nullopt);
        if (!parsed) {
            // The frame's text is what tells a server fault from ours, but it can hold a cookie,
            // a token or a quote's keys, and it can be megabytes long: masked and bounded.
            CORVANTA_LOG(error, manual::MODULE, "parsing response failed: {}: {}", mask_quoted(parsed.error().text()),
                         api::server_api::frame_for_log(data));
            return;
        }
        m_callback(manual::event::Message{std::move(*parsed)});
    }

    void on_control(ws_stream::Control kind, const ws_stream::CloseReason& close) override
    {
        if (kind != ws_stream::Control::close) return;
        if (!close.present) {
            CORVANTA_LOG(info, manual::MODULE, "close message received (without payload)");
        } else {
            CORVANTA_LOG(info, manual::MODULE, "close message received: {}, code: {}", close.reason, close.code);
        }
    }

    void on_read_ended(boost::system::error_code error) override
    {
        if (error == boost::beast::websocket::error::closed) {
            CORVANTA_LOG(error, manual::MODULE, "ws connection to the server closed normally");
        } else {
            CORVANTA_LOG(error, manual::MODULE, "ws connection to the server closed with an error: {}",
                         error.message());
        }
        leave_connection();
    }

    // A failed write is not reported: the read side or the ping time-out sees the broken link.
    void on_write_failed(boost::system::error_code) override {}

    void on_keep_alive() override
    {
        const auto idle = quiet_for();
        if (idle > m_timings.ping_timeout) {
            CORVANTA_LOG(error, manual::MODULE, "ws ping timeout detected");
            leave_connection();
            return;
        }
        if (idle > m_timings.ping_after_idle) send_ping();
        keep_alive_at(now() + m_timings.ping_interval);
    }

    void leave_connection()
    {
        CORVANTA_LOG(debug, manual::MODULE, "ws disconnected");
        drop_link();
        m_target.reset();
        m_phase = Phase::idle;
        m_callback(manual::event::Disconnected{});
    }

    ws_stream::OwnerCallback<manual::WsEvent> m_callback;
    manual::Timings m_timings;

    Phase m_phase = Phase::idle;
    std::optional<manual::Connect> m_target;
    std::string m_url;
    Clock::duration m_delay{0};
    std::string m_last_error;
    std::deque<manual::WsCommand> m_waiting_requests;
};

struct CommandLink : ws_stream::OwnerLink<Task, &Task::commands_closed> {
    using OwnerLink::OwnerLink;
};

struct HintLink : ws_stream::OwnerLink<Task, &Task::hints_closed> {
    using OwnerLink::OwnerLink;
};

}  // namespace detail

namespace manual {

void CommandSender::send(WsCommand command) const { m_link->task->command(std::move(command)); }

void HintSender::send() const { m_link->task->hint(); }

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
