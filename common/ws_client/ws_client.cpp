// The wallet-connect relay connection: the rules it adds to the shared connection core
// (common/ws_stream/connection.h), which runs the attempts, reads, writes and timers.

#include "common/ws_client/ws_client.h"

#include <boost/asio/error.hpp>
#include <boost/beast/websocket/error.hpp>
#include <fmt/format.h>

#include <algorithm>

#include "common/log/log.h"
#include "common/log/panic_handler.h"
#include "common/ws_client/relay_url.h"
#include "common/ws_stream/connection.h"
#include "common/ws_stream/owner_callback.h"

namespace corvanta::common::ws_client {
namespace detail {
namespace {

namespace asio = boost::asio;
using ws_stream::Control;

/// A close frame in the diagnostic form the relay logs.
std::string close_text(const ws_stream::CloseReason& close)
{
    if (!close.present) return "None";
    return fmt::format("Some(CloseFrame {{ code: {}, reason: {:?} }})", close.code, close.reason);
}

ws_stream::ConnectionSettings settings_of(const Options& options)
{
    return {options.attempt_timeout, options.backoff, options.uniform, options.ca_file, MODULE, options.clock};
}

enum class Phase { waiting, connecting, retry_wait, awaiting_ack, connected, ended };

}  // namespace

/// The relay's rules: connect only in the foreground and reconnect after every loss, frames
/// flow once the owner has acknowledged the connection, a check tick that pings a quiet link,
/// and a ping on the return to the foreground.
class RelayTask final : public ws_stream::Connection {
public:
    RelayTask(Target target, std::string url, const asio::any_io_executor& executor, EventCallback callback,
              Options options)
        : Connection{executor, settings_of(options)}, m_target{std::move(target)}, m_url{std::move(url)},
          m_callback{std::move(callback)}, m_options{std::move(options)}
    {
        m_target.proxy = m_options.proxy;
    }

    /// Thread-safe, like the two below: hands the input to the strand.
    void command(Command command)
    {
        post_input([this, command = std::move(command)]() mutable { handle(command); });
    }

    void set_active(bool active)
    {
        post_input([this, active] { handle_active(active); });
    }

    /// The owner's handle has gone: its callback is never called again, and the task winds down.
    void owner_gone()
    {
        m_callback.close();
        post_input([this] { handle_owner_gone(); });
    }

private:
    void on_started() override
    {
        m_booting = false;
        if (m_phase == Phase::waiting) next_step();
    }

    /// The top of the outer loop: connect when in the foreground, else wait for it.
    void next_step()
    {
        if (!m_active) {
            m_phase = Phase::waiting;
            return;
        }
        try_connect();
    }

    // ---------------------------------------------------------------- owner

    void handle(Command& command)
    {
        if (auto* send = std::get_if<command::Send>(&command)) {
            // Texts queued while down or before the owner saw Connected are never sent: the
            // owner resends what matters after its own login on the new connection.
            if (m_phase == Phase::connected) send_text(std::move(send->data));
            return;
        }
        if (m_phase == Phase::awaiting_ack) {
            enter_connected();
            return;
        }
        CORVANTA_LOG(error, MODULE, "unexpected ConnectAck, fix the code!");
    }

    void handle_owner_gone()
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
        finish();
    }

    void handle_active(bool active)
    {
        const bool was = m_active;
        m_active = active;
        if (m_phase == Phase::waiting && m_active && !m_booting) {
            try_connect();
        } else if (m_phase == Phase::connected && m_active && !was) {
            // Back in the foreground: a link that died while the app slept is noticed at once.
            m_foreground_check = now();
            send_ping();
        }
    }

    // ---------------------------------------------------------------- connecting

    void try_connect()
    {
        m_phase = Phase::connecting;
        CORVANTA_LOG(debug, MODULE, "start connection to {}", m_url);
        start_attempt(m_target);
    }

    void wait_backoff()
    {
        m_phase = Phase::retry_wait;
        retry_after(next_retry_delay());
    }

    void on_attempt_failed(ws_stream::AttemptFailure failure) override
    {
        CORVANTA_LOG(debug, MODULE, "connection failed: {}, url: {}", failure.text, m_url);
        wait_backoff();
    }

    void on_retry_due() override { next_step(); }

    void on_opened() override
    {
        m_opened = now();
        m_phase = Phase::awaiting_ack;
        CORVANTA_LOG(debug, MODULE, "connected to {}", m_url);
        m_callback(event::Connected{});
    }

    // ---------------------------------------------------------------- connected

    void enter_connected()
    {
        m_phase = Phase::connected;
        m_foreground_check.reset();
        start_reading();
        m_next_tick = now();
        keep_alive_at(m_next_tick);
    }

    void on_frame(bool is_text, std::string data) override
    {
        if (!is_text) {
            close_connection("connection closed with error: unexpected binary message received");
            return;
        }
        m_callback(event::Recv{std::move(data)});
    }

    void on_control(Control kind, const ws_stream::CloseReason& close) override
    {
        switch (kind) {
        case Control::ping:
            return;
        case Control::pong:
            m_foreground_check.reset();
            return;
        case Control::close:
            m_close_text = close_text(close);
            return;
        }
    }

    void on_read_ended(boost::system::error_code error) override
    {
        if (m_close_text) {
            close_connection(fmt::format("connection closed with error: close frame received: {}", *m_close_text));
        } else if (error == boost::beast::websocket::error::closed || error == boost::asio::error::eof) {
            close_connection("connection closed normally");
        } else {
            close_connection(fmt::format("connection closed with error: connection failed: {}", error.message()));
        }
    }

    void on_write_failed(boost::system::error_code error) override
    {
        close_connection(fmt::format("connection closed with error: {}", error.message()));
    }

    void on_keep_alive() override
    {
        const auto now = this->now();
        const auto idle = quiet_for();
        if (idle > m_options.ping_after_idle) send_ping();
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
        keep_alive_at(m_next_tick);
    }

    /// Ends the open connection (awaiting acknowledgement or connected), reports it (unless the
    /// owner is gone, which hears nothing more) and goes back to the top of the outer loop.
    void close_connection(std::string_view why)
    {
        CORVANTA_LOG(debug, MODULE, "{}", why);
        drop_link();
        m_close_text.reset();
        m_foreground_check.reset();
        const bool long_lived = now() - m_opened > m_options.long_lived;
        m_callback(event::Disconnected{});
        if (m_phase == Phase::ended) return;
        if (long_lived) {
            reset_backoff();
            next_step();
        } else {
            wait_backoff();
        }
    }

    Target m_target;
    std::string m_url;
    ws_stream::OwnerCallback<Event> m_callback;
    Options m_options;

    Phase m_phase = Phase::waiting;
    bool m_active = true;
    /// Set until the inputs posted right after the start have been handled.
    bool m_booting = true;
    Clock::time_point m_opened{};
    Clock::time_point m_next_tick{};
    std::optional<Clock::time_point> m_foreground_check;
    std::optional<std::string> m_close_text;
};

struct RelayLink : ws_stream::OwnerLink<RelayTask, &RelayTask::owner_gone> {
    using OwnerLink::OwnerLink;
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
    client.m_link->task->command(std::move(command));
}

void set_active(const WsClient& client, bool active)
{
    if (!client.m_link) panic("must be open");
    client.m_link->task->set_active(active);
}

}  // namespace corvanta::common::ws_client
