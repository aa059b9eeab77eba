// The main connection against the trading-server double: connect, requests, frames, drops,
// back-off, pings, SOCKS5 and switching targets while connecting. Timings are shrunk so the
// whole file runs in a few seconds.

#include "common/ws/manual.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

#include "api/json/codec.h"
#include "common/log/log.h"
#include "tests/support/self_signed_certificate.h"
#include "trading_double.h"

namespace corvanta::common::ws {
namespace {

using namespace std::chrono_literals;
using api::server_api::Request;
using manual::WsEvent;

/// Collects events from the callback; the test thread waits for them.
class Events {
public:
    // Called from the connection's callback on an io thread while the test thread may be inside
    // next(), so the queue is touched only under the mutex.
    void push(WsEvent event)
    {
        const std::lock_guard lock{m_mutex};
        m_events.push_back(std::move(event));
        m_ready.notify_all();
    }
    /// The next event, or nullopt after `timeout`.
    std::optional<WsEvent> next(std::chrono::milliseconds timeout = 10s)
    {
        std::unique_lock lock{m_mutex};
        // The predicate is tested before the first wait, so an event queued earlier comes back at
        // once and a spurious wake-up does not end the wait. Tests also use a short timeout as a
        // negative check: next(300ms) giving nullopt means that nothing was queued in that time.
        if (!m_ready.wait_for(lock, timeout, [&] { return !m_events.empty(); })) return std::nullopt;
        auto event = std::move(m_events.front());
        m_events.pop_front();
        return event;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_ready;
    std::deque<WsEvent> m_events;
};

/// Records log lines of the connection so tests can check what it wrote.
class LogCapture : public log::Sink {
public:
    void write_line(std::string_view line) override
    {
        const std::lock_guard lock{m_mutex};
        // The line is only a view, so its text is copied before the call returns.
        m_lines.emplace_back(line);
    }
    // Searches every line kept so far. Nothing is ever cleared, so a match says that the text was
    // written at some point in the test, not that the latest step wrote it.
    bool contains(std::string_view text)
    {
        const std::lock_guard lock{m_mutex};
        for (const auto& line : m_lines) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_lines;
};

// A ping is due after 100 ms and the time-out is four times that, so an answering server has
// several chances to reply before the link counts as dead. Tests that need another limit change
// their own copy before start().
manual::Timings fast_timings()
{
    manual::Timings t;
    t.attempt_timeout = 2s;
    t.ping_interval = 100ms;
    t.ping_after_idle = 100ms;
    t.ping_timeout = 400ms;
    // Both are set so that the first wait of a series and the value it goes back to are the same
    // 0.05 s. With the 0.2 s cap below, a wait of half a second spans several attempts.
    t.backoff.initial = t.backoff.current = 0.05;
    t.backoff.max = 0.2;
    return t;
}

// An empty optional, which is what next() gives on a timeout, counts as false. The assertion
// therefore fails both when nothing came and when a different event came first.
bool is_connected(const std::optional<WsEvent>& e) { return e && std::holds_alternative<manual::event::Connected>(*e); }
bool is_disconnected(const std::optional<WsEvent>& e)
{
    return e && std::holds_alternative<manual::event::Disconnected>(*e);
}
// Takes the event by value so that the message can be moved out of it. A timeout and an event of
// another kind both give nullopt, so a Disconnected in place of an answer fails the caller's
// check.
std::optional<api::server_api::ResponseMessage> message_of(std::optional<WsEvent> e)
{
    if (!e) return std::nullopt;
    auto* m = std::get_if<manual::event::Message>(&*e);
    if (!m) return std::nullopt;
    return std::move(m->message);
}

struct Connection : ::testing::Test {
    Events events;
    std::shared_ptr<LogCapture> logs = std::make_shared<LogCapture>();
    // Empty until start(). The first sender carries commands and the second the reconnect hints;
    // resetting the pair ends the connection task, after which start() can make a new one.
    std::optional<std::pair<manual::CommandSender, manual::HintSender>> channels;
    // Last, so its threads stop (and no callback runs) before the members they reach go away.
    test::IoThread io;

    void SetUp() override { log::install(logs, log::Filter{}); }
    void TearDown() override
    {
        // The senders go first, while the io threads still run and can finish the connection. The
        // log sink is removed last, once those threads have been joined and can no longer write to
        // it.
        channels.reset();
        io.stop();
        log::install(nullptr, log::Filter{});
    }
    void start(manual::Timings timings = fast_timings())
    {
        // The callback captures the fixture, so the fixture's queue has to outlive the connection.
        // The new pair is made before the old one is replaced: a test that starts twice resets
        // channels first, or both connections would be alive for a moment.
        channels = manual::start(io.io().get_executor(), [this](WsEvent e) { events.push(std::move(e)); },
                                 std::move(timings));
    }
    // Needs a start() before it, because channels is dereferenced without a check.
    void send(manual::WsCommand command) { channels->first.send(std::move(command)); }
    void connect(std::uint16_t port, std::optional<types::ProxyAddress> proxy = std::nullopt,
                 std::string host = "127.0.0.1")
    {
        // The false asks for a plain connection; the TLS test builds its own Connect with true.
        send(manual::Connect{std::move(host), port, false, std::move(proxy)});
    }
    // The fresh id is not kept. A test that compares the id in the answer builds its
    // manual::Request itself.
    void request(Request request) { send(manual::Request{manual::next_request_id(), std::move(request)}); }
};

TEST(RequestCounter, NumbersFollowEachOtherAcrossBothForms)
{
    // The counter is shared by the whole process and other tests may have moved it, so the checks
    // are relative. If first is 7, the id must be the integer 8 and the next number 9.
    const auto first = manual::next_request_number();
    const auto id = manual::next_request_id();
    EXPECT_EQ(id, api::server_api::RequestId::integer(first + 1));
    EXPECT_EQ(manual::next_request_number(), first + 2);
    // The TLS flag picks wss or ws, and the port is written even when it is the scheme's default,
    // as 443 and 80 are here.
    EXPECT_EQ(manual::connection_url({"example.org", 443, true, std::nullopt}), "wss://example.org:443/api");
    EXPECT_EQ(manual::connection_url({"::1", 80, false, std::nullopt}), "ws://::1:80/api");
}

TEST_F(Connection, ConnectsSendsRequestsAndDeliversAnswersAndNotifications)
{
    test::TradingDouble server;
    start();
    connect(server.port());
    ASSERT_TRUE(is_connected(events.next()));
    // Drawn here rather than through request(), so that the answer's id can be compared with it.
    const auto id = manual::next_request_id();
    send(manual::Request{id, Request{api::server_api::PingRequest{}}});
    const auto message = message_of(events.next());
    ASSERT_TRUE(message);
    const auto& frame = std::get<api::server_api::ResponseFrame>(message->value);
    EXPECT_EQ(frame.id, id);
    EXPECT_TRUE(frame.result.ok());

    // A malformed frame is dropped and logged with its text, the credential in it masked; the
    // link stays.
    server.control(
        {{"cmd", "send_raw"},
         {"text", R"({"Response":[{"Int":1},{"Ok":{"LoginClient":{"cookie":"cookie-secret-123"}}}],"extra":1})"}});
    // This request also serves as a marker. The double was told to send the malformed frame first,
    // so when the answer arrives that frame has been handled and its log lines exist.
    request(Request{api::server_api::ServerStatusRequest{}});
    const auto status = message_of(events.next());
    ASSERT_TRUE(status);
    EXPECT_TRUE(logs->contains("parsing response failed: "));
    EXPECT_TRUE(
        logs->contains(R"(: {"Response":[{"Int":1},{"Ok":{"LoginClient":{"cookie":"<redacted>"}}}],"extra":1})"));
    // The check above shows that the frame's text was logged at all; without it, this one would
    // also pass if nothing had been written.
    EXPECT_FALSE(logs->contains("cookie-secret-123"));

    // A Connect while connected changes nothing.
    connect(server.port());
    // The notification has to be the very next event, which shows that the repeated Connect
    // produced neither a Connected nor a Disconnected.
    server.control({{"cmd", "notify"}, {"notification", {{"ServerStatus", nlohmann::json::parse(R"({
        "min_peg_in_amount":1,"min_peg_out_amount":2,"server_fee_percent_peg_in":0.1,"server_fee_percent_peg_out":0.1,
        "min_submit_amount":1,"price_band":0.1,"elements_fee_rate":0.1,"bitcoin_fee_rates":[],"upload_url":"",
        "policy_asset":"6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d","peg_out_bitcoin_tx_vsize":201})")}}}});
    const auto notification = message_of(events.next());
    ASSERT_TRUE(notification);
    EXPECT_TRUE(std::holds_alternative<api::server_api::Notification>(notification->value))
        << api::json::diag_text(*notification);
    EXPECT_TRUE(logs->contains("ignore unexpected ws connect request"));

    send(manual::Disconnect{});
    EXPECT_TRUE(is_disconnected(events.next()));
    EXPECT_FALSE(events.next(300ms));
}

TEST_F(Connection, EveryEndOfTheLinkGivesOneDisconnectedAndTheOwnerCanConnectAgain)
{
    test::TradingDouble server;
    start();
    struct Case {
        const char* name;
        nlohmann::json command;
        const char* log;
    };
    // Each command goes to the double as it stands, and the last column is the text the log must
    // then hold. The first case cuts the link with no close frame; in the second, both the code
    // and the reason must reach the log.
    const Case cases[] = {
        {"drop", {{"cmd", "drop"}}, "closed with an error"},
        {"close frame", {{"cmd", "close"}, {"code", 4000}, {"reason", "bye"}}, "close message received: bye, code: 4000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The same senders are used again after a Disconnected. In the second round this also
        // checks that the first end gave one event only, as a second Disconnected would be taken
        // here in place of the Connected.
        connect(server.port());
        ASSERT_TRUE(is_connected(events.next()));
        server.control(c.command);
        EXPECT_TRUE(is_disconnected(events.next()));
        EXPECT_TRUE(logs->contains(c.log));
    }
    // drop_after: the link dies after the double sent two frames.
    server.control({{"cmd", "fault"}, {"mode", "drop_after"}, {"count", 2}});
    // The fault is set before connecting so that it covers the new link from its start. The two
    // pings below bring two answers, which use up the count of 2, and then the link ends.
    connect(server.port());
    ASSERT_TRUE(is_connected(events.next()));
    request(Request{api::server_api::PingRequest{}});
    request(Request{api::server_api::PingRequest{}});
    EXPECT_TRUE(message_of(events.next()));
    EXPECT_TRUE(message_of(events.next()));
    EXPECT_TRUE(is_disconnected(events.next()));
    // With waits of 0.05 to 0.2 s a connection that reopened by itself would show up here; after
    // an end the owner has to send a new Connect.
    EXPECT_FALSE(events.next(300ms));
}

TEST_F(Connection, RetriesARefusingServerUntilItAccepts)
{
    test::TradingDouble server;
    server.control({{"cmd", "fault"}, {"mode", "refuse"}});
    start();
    connect(server.port());
    // Failed attempts raise no event and are only logged, so the owner sees silence until one
    // succeeds.
    EXPECT_FALSE(events.next(500ms));
    EXPECT_TRUE(logs->contains("ws connection to the server failed: websocket handshake"));
    server.control({{"cmd", "fault"}, {"mode", "none"}});
    // No second Connect is sent: the series already running must succeed once the fault is lifted.
    EXPECT_TRUE(is_connected(events.next(3s)));
}

// The quiet stretch of 1200 ms covers twelve ping intervals and three ping time-outs. If pongs did
// not count as traffic, the link would be dropped well within it.
TEST_F(Connection, PingsKeepAnAnsweringServerAndASilentOneIsDropped)
{
    test::TradingDouble server;
    start();
    connect(server.port());
    ASSERT_TRUE(is_connected(events.next()));
    // Pongs count as traffic: many ping periods pass without a disconnect.
    EXPECT_FALSE(events.next(1200ms));
    server.control({{"cmd", "fault"}, {"mode", "silent"}});
    EXPECT_TRUE(is_disconnected(events.next(3s)));
    EXPECT_TRUE(logs->contains("ws ping timeout detected"));
}

TEST_F(Connection, AHandshakeThatNeverCompletesIsAbandonedAndRetried)
{
    // The socket listens but nobody accepts. The system completes the TCP connection, yet no
    // handshake answer ever comes, so only the attempt's own time limit can end it.
    boost::asio::ip::tcp::acceptor silent{io.io(), {boost::asio::ip::make_address("127.0.0.1"), 0}};
    silent.listen();
    auto timings = fast_timings();
    // The 2 s of fast_timings() would outlast the 700 ms wait below, and no time-out would have
    // been logged by then.
    timings.attempt_timeout = 200ms;
    start(timings);
    connect(silent.local_endpoint().port());
    EXPECT_FALSE(events.next(700ms));
    EXPECT_TRUE(logs->contains("ws connection to the server failed: connection timeout"));
}

TEST_F(Connection, ConnectsThroughSocks5ByAddressAndByName)
{
    test::TradingDouble server;
    test::Socks5Proxy proxy;
    start();
    for (const char* host : {"127.0.0.1", "localhost"}) {
        SCOPED_TRACE(host);
        connect(server.port(), types::parse_proxy_address(proxy.address()).value(), host);
        ASSERT_TRUE(is_connected(events.next()));
        request(Request{api::server_api::PingRequest{}});
        EXPECT_TRUE(message_of(events.next()));
        // Each round has to end disconnected, because a Connect on an open link is ignored and the
        // second host would never be tried.
        send(manual::Disconnect{});
        EXPECT_TRUE(is_disconnected(events.next()));
    }
}

TEST_F(Connection, ANewTargetOrADisconnectTakesEffectWhileConnecting)
{
    test::TradingDouble server;
    test::Socks5Proxy proxy;
    // A port that was just free, with nothing started on it, so connecting to this proxy fails.
    const auto dead_proxy = types::parse_proxy_address("127.0.0.1:" + std::to_string(test::free_port())).value();
    start();

    // Through a proxy nobody runs, the attempts fail; a request waits meanwhile.
    connect(server.port(), dead_proxy);
    request(Request{api::server_api::PingRequest{}});
    EXPECT_FALSE(events.next(400ms));
    // Switching the proxy applies at once, and the waiting request goes out on the new link.
    connect(server.port(), types::parse_proxy_address(proxy.address()).value());
    ASSERT_TRUE(is_connected(events.next(5s)));
    // No new request was sent after the switch, so this message answers the one queued during the
    // failed attempts.
    EXPECT_TRUE(message_of(events.next()));
    send(manual::Disconnect{});
    EXPECT_TRUE(is_disconnected(events.next()));

    // A disconnect while connecting stops the attempts without any event.
    connect(server.port(), dead_proxy);
    EXPECT_FALSE(events.next(200ms));
    send(manual::Disconnect{});
    // The same kind of request waited earlier in this test because a target was set. After a
    // Disconnect there is none, so it is dropped and logged instead of being kept for a later
    // link.
    request(Request{api::server_api::PingRequest{}});
    EXPECT_FALSE(events.next(400ms));
    EXPECT_TRUE(logs->contains("drop unexpected request: "));

    // A hint restarts the series at once.
    connect(server.port(), dead_proxy);
    channels->second.send();
    EXPECT_FALSE(events.next(200ms));
    EXPECT_TRUE(logs->contains("reconnect hint received"));
}

TEST_F(Connection, DroppingTheSendersEndsTheTaskSilently)
{
    test::TradingDouble server;
    start();
    connect(server.port());
    ASSERT_TRUE(is_connected(events.next()));
    channels.reset();
    // Unlike a Disconnect command, dropping the senders gives no Disconnected event.
    EXPECT_FALSE(events.next(300ms));
    EXPECT_TRUE(logs->contains("terminate ws connection loop"));
    // The double's own count shows that the socket was really closed and that the task did not
    // just fall silent.
    EXPECT_EQ(server.control({{"cmd", "clients"}}), 0);
}

TEST(ConnectionOwner, DroppingTheSendersWaitsForACallInProgressAndEndsEveryCall)
{
    test::TradingDouble server;
    test::IoThread io;
    std::promise<void> entered;
    std::atomic<bool> finished{false};
    std::atomic<bool> dropped{false};
    std::atomic<int> calls_after_drop{0};
    // Declared after everything the callback captures, so it is destroyed first. If an assertion
    // returns early, the calls end before the flags and the promise go away.
    std::optional<std::pair<manual::CommandSender, manual::HintSender>> channels = manual::start(
        io.io().get_executor(),
        [&](WsEvent event) {
            if (dropped) ++calls_after_drop;
            if (std::holds_alternative<manual::event::Connected>(event)) {
                // A promise accepts one value, so the test relies on Connected being reported
                // once.
                entered.set_value();
                // The owner drops its senders meanwhile, as when it shuts down.
                std::this_thread::sleep_for(300ms);
                finished = true;
            }
        },
        fast_timings());
    channels->first.send(manual::Connect{"127.0.0.1", server.port(), false, std::nullopt});
    // Makes sure that the callback is already inside its 300 ms sleep when the senders are
    // dropped.
    ASSERT_EQ(entered.get_future().wait_for(10s), std::future_status::ready);
    // Must block until the callback has returned. If it came back at once, finished would still be
    // false at the check below.
    channels.reset();
    // The owner's state may go now: the call in progress has ended and no other follows.
    EXPECT_TRUE(finished);
    // Set only after the reset has returned, so the counter catches calls that start later and not
    // the one that was in progress.
    dropped = true;
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(calls_after_drop, 0);
    EXPECT_EQ(server.control({{"cmd", "clients"}}), 0);
}

}  // namespace
}  // namespace corvanta::common::ws

namespace corvanta::common::ws {
namespace {

TEST_F(Connection, TlsVerifiesTheChainAndTheName)
{
    test::SelfSignedCertificate certificate;
    EXPECT_TRUE(certificate.made());
    test::TradingDouble server{{"--tls-cert", certificate.cert, "--tls-key", certificate.key}};

    // The system store does not trust a self-signed certificate.
    start();
    // The name used here is the one accepted at the end of the test, so this failure comes from
    // the missing trust alone.
    send(manual::Connect{"localhost", server.port(), true, std::nullopt});
    EXPECT_FALSE(events.next(500ms));
    EXPECT_TRUE(logs->contains("tls handshake: certificate verify failed"));
    channels.reset();

    // Trusted, but reached under a name the certificate does not carry.
    auto timings = fast_timings();
    // Set on the timings before start(), so the first connection has to be ended and a second one
    // started with the certificate as its trusted file.
    timings.ca_file = certificate.cert;
    start(timings);
    send(manual::Connect{"127.0.0.1", server.port(), true, std::nullopt});
    EXPECT_FALSE(events.next(500ms));
    send(manual::Disconnect{});

    // Trusted and the right name.
    send(manual::Connect{"localhost", server.port(), true, std::nullopt});
    // The Disconnect above stopped the failing attempts without an event, so the first event here
    // belongs to the new target.
    ASSERT_TRUE(is_connected(events.next(5s)));
    request(Request{api::server_api::PingRequest{}});
    EXPECT_TRUE(message_of(events.next()));
}

}  // namespace
}  // namespace corvanta::common::ws
