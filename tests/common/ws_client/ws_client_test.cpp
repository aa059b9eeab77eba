// The relay connection against the relay double, alone and with the wallet-connect state
// machine on top of it, as the worker runs them.

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <mutex>
#include <optional>
#include <thread>

#include "common/types/proxy_address.h"
#include "tests/common/ws_client/relay_double.h"

namespace corvanta::test {
namespace {

using nlohmann::json;
namespace ws = common::ws_client;
namespace wc = common::wallet_connect;

// Given to the state machine when an Owner is built and expected back unchanged in the accepted
// login.
constexpr std::string_view DESCRIPTOR = "ct(slip77(00),elwpkh(xpubTEST/<0;1>/*))";

// The ordinary ping limits are left at their defaults; only the tick and the check on return to
// the foreground are shortened.
ws::Options fast_options()
{
    ws::Options options;
    options.attempt_timeout = std::chrono::seconds(5);
    options.tick_interval = std::chrono::milliseconds(50);
    options.foreground_check_timeout = std::chrono::milliseconds(300);
    // No jitter, so the waits are exactly 0.2 s and then 0.4 s, where the cap holds them. The test
    // that counts connections depends on this.
    options.backoff = common::types::Backoff{.initial = 0.2, .current = 0.2, .max = 0.4, .factor = 2.0, .jitter = 0.0};
    return options;
}

// Fixed bytes, so every Owner in every run logs in with the same key.
liquid::PrivateKey test_key()
{
    std::array<std::uint8_t, 32> bytes{};
    bytes[0] = 0x42;
    bytes[31] = 9;
    return *liquid::PrivateKey::from_bytes(bytes);
}

/// The worker's part: feeds every relay event to the state machine and carries out the effects.
class Owner {
public:
    // The connection starts here, so a test sets the relay's faults before building an Owner. The
    // callback only queues events; the state machine is run from the test thread, inside feed(),
    // and so needs no lock.
    explicit Owner(RelayDouble& relay, ws::Options options = fast_options())
        : m_state{std::string{DESCRIPTOR}, api::InstallId{}, test_key()},
          m_client{ws::start(relay.url(), m_io.io().get_executor(), [this](ws::Event e) { m_events.push(std::move(e)); },
                             std::move(options))}
    {
    }

    void feed(wc::WalletConnectInput input)
    {
        // One input can give several effects, and they are carried out in the order returned.
        for (auto& effect : wc::handle_wallet_connect_request(m_state, std::move(input))) {
            // Transport effects, such as an acknowledgement or a text to send, go straight to the
            // connection. The others are kept in m_effects, where until() looks for them.
            if (auto* t = std::get_if<wc::effect::Transport>(&effect.value)) {
                ws::send(m_client, t->command);
            } else {
                m_effects.push_back(std::move(effect));
            }
        }
    }

    /// Runs relay events through the state until an effect satisfies `pred` (true) or 10 s pass.
    template <class Pred>
    bool until(Pred pred)
    {
        // One deadline for the whole call, so a stream of events that do not match cannot extend
        // it.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        for (;;) {
            // Effects already held are checked before waiting, so one produced by a direct feed()
            // is found without any relay event.
            for (std::size_t i = m_seen; i < m_effects.size(); ++i) {
                if (pred(m_effects[i])) {
                    // The search resumes after the match. With three new effects of which the
                    // second matches, the third is still there for the next call.
                    m_seen = i + 1;
                    return true;
                }
            }
            // Effects that did not match are passed over for good: a later call with another
            // predicate will not find them. Tests must therefore wait for effects in the order
            // they occur.
            m_seen = m_effects.size();
            // Only the time still left is given to pop(). Less than a millisecond rounds down to
            // zero and ends the search.
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) return false;
            auto event = m_events.pop(left);
            if (!event) return false;
            feed({wc::input::Transport{std::move(*event)}});
        }
    }

    /// Runs whatever events arrive within `wait`.
    void pump(std::chrono::milliseconds wait)
    {
        while (auto event = m_events.pop(wait)) feed({wc::input::Transport{std::move(*event)}});
    }

    /// Runs events until the relay login has been answered.
    bool logged_in()
    {
        // A session list follows each login. Because until() never returns the same effect twice,
        // a second call after a drop waits for the new login and is not satisfied by the first.
        return until([](const wc::WalletConnectEffect& e) { return std::holds_alternative<wc::effect::SessionList>(e.value); });
    }

    // Builds a predicate for until() that accepts effects of type T, whatever they contain.
    template <class T>
    static auto is() { return [](const wc::WalletConnectEffect& e) { return std::holds_alternative<T>(e.value); }; }

    wc::WalletConnectState& state() { return m_state; }
    ws::WsClient& client() { return m_client; }
    const std::vector<wc::WalletConnectEffect>& effects() const { return m_effects; }

private:
    IoThread m_io;
    EventQueue m_events;
    wc::WalletConnectState m_state;
    std::vector<wc::WalletConnectEffect> m_effects;
    // Index of the first effect that until() has not yet looked at.
    std::size_t m_seen = 0;
    // Must stay the last member. It is then started after the queue its callback fills and
    // destroyed before that queue and the io threads.
    ws::WsClient m_client;
};

TEST(RelayConnection, LogsInAndCarriesRequestsAndAnswers)
{
    RelayDouble relay;
    Owner owner{relay};
    ASSERT_TRUE(owner.logged_in());
    auto state = relay.state();
    EXPECT_EQ(state["logged_in"], 1) << "the double checked the login signature";
    EXPECT_EQ(state["paths"][0], "/wallet-connect");

    relay.control({{"cmd", "login_request"}, {"request_id", "L1"}, {"domain", "shop.example"}, {"ttl", 30000}});
    ASSERT_TRUE(owner.until(Owner::is<wc::effect::AddLoginRequest>()));
    EXPECT_NE(wc::find_login_request(owner.state(), "L1"), nullptr);
    // The test plays the user here: the state machine turns the acceptance into a request, which
    // feed() sends to the relay.
    owner.feed({wc::input::LoginAccepted{"L1"}});
    // actions() asks the relay for its state itself, so the predicate ignores the one it is given
    // and wait_state() serves only to repeat the question.
    ASSERT_TRUE(relay.wait_state([&](const json&) { return relay.actions("AcceptLoginRequest").size() == 1; }));
    EXPECT_EQ(relay.actions("AcceptLoginRequest")[0]["action"]["descriptor"], DESCRIPTOR);

    relay.control({{"cmd", "session"}, {"session", {{"session_id", "s1"}, {"domain", "shop.example"}, {"is_local", false}}}});
    ASSERT_TRUE(owner.until(Owner::is<wc::effect::SessionCreated>()));
    // A new connection gets the session list again.
    relay.control({{"cmd", "drop"}});
    // The content is checked as well as the type: the list must hold the session created above.
    ASSERT_TRUE(owner.until([](const wc::WalletConnectEffect& e) {
        auto* list = std::get_if<wc::effect::SessionList>(&e.value);
        return list && list->sessions.size() == 1 && list->sessions[0].session_id == "s1";
    }));
}

TEST(RelayConnection, PendingAnswersAreResentOnceAfterAReconnect)
{
    RelayDouble relay;
    Owner owner{relay};
    ASSERT_TRUE(owner.logged_in());
    // The relay still records the request but does not answer it, so the action stays pending
    // across the drop.
    relay.control({{"cmd", "ignore_actions"}, {"on", true}});
    owner.feed({wc::input::StopSession{"s9"}});
    ASSERT_TRUE(relay.wait_state([&](const json&) { return relay.actions("StopSession").size() == 1; }));
    // Answers are switched on again before the drop, so that the repeated request is acknowledged
    // and can leave the pending list.
    relay.control({{"cmd", "ignore_actions"}, {"on", false}});
    relay.control({{"cmd", "drop"}});
    ASSERT_TRUE(owner.logged_in());
    // Two in all: the first one and its repeat on the new connection.
    ASSERT_TRUE(relay.wait_state([&](const json&) { return relay.actions("StopSession").size() == 2; }));
    const auto sent = relay.actions("StopSession");
    EXPECT_EQ(sent[0]["id"], sent[1]["id"]) << "the same action keeps its id";
    // Let the acknowledgement arrive, then reconnect: nothing goes out again.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The acknowledgement takes effect only when its event is fed to the state machine, so the
    // loop has to pump and cannot just sleep.
    while (!owner.state().pending_action_ids().empty() && std::chrono::steady_clock::now() < deadline) {
        owner.pump(std::chrono::milliseconds(50));
    }
    ASSERT_TRUE(owner.state().pending_action_ids().empty());
    relay.control({{"cmd", "drop"}});
    ASSERT_TRUE(owner.logged_in());
    EXPECT_EQ(relay.actions("StopSession").size(), 2u);
}

TEST(RelayConnection, RefusedLoginIsReportedAndRetried)
{
    RelayDouble relay;
    relay.control({{"cmd", "refuse_login"}, {"count", 1}});
    // Built after the refusal is set, because the login starts as soon as the Owner exists. The
    // count of 1 lets the second attempt through.
    Owner owner{relay};
    ASSERT_TRUE(owner.until(Owner::is<wc::effect::LoginRefused>()));
    ASSERT_TRUE(owner.logged_in());
    EXPECT_EQ(relay.state()["logged_in"], 1);
}

TEST(RelayConnection, ActionRefusedByTheRelayIsReportedAndNotResent)
{
    RelayDouble relay;
    Owner owner{relay};
    ASSERT_TRUE(owner.logged_in());
    relay.control({{"cmd", "refuse_action"}, {"kind", "CancelLoginRequest"}});
    // Rejecting a login sends a CancelLoginRequest, the kind the relay was told to refuse.
    owner.feed({wc::input::LoginRejected{"L7"}});
    ASSERT_TRUE(owner.until(Owner::is<wc::effect::ActionFailed>()));
    relay.control({{"cmd", "drop"}});
    ASSERT_TRUE(owner.logged_in());
    // A refusal settles the action. It is not repeated after the reconnect, unlike the unanswered
    // StopSession in the test above.
    EXPECT_EQ(relay.actions("CancelLoginRequest").size(), 1u);
}

TEST(RelayConnection, ServerThatDropsEveryConnectionIsRetriedWithBackoff)
{
    RelayDouble relay;
    relay.control({{"cmd", "accept_and_drop"}, {"on", true}});
    IoThread io;
    std::atomic<int> connected{0};
    std::atomic<int> disconnected{0};
    {
        auto client = ws::start(relay.url(), io.io().get_executor(), [&](ws::Event e) {
            if (std::holds_alternative<ws::event::Connected>(e)) ++connected;
            if (std::holds_alternative<ws::event::Disconnected>(e)) ++disconnected;
        }, fast_options());
        // Acknowledge every connection so the task reads the stream and sees it end.
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
        int acked = 0;
        while (std::chrono::steady_clock::now() < until) {
            // Sends one acknowledgement for each Connected counted so far, catching up if several
            // came during a sleep.
            while (acked < connected.load()) {
                ws::send(client, ws::command::ConnectAck{});
                ++acked;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    // Read after the client has gone out of scope, so no further attempt can change the number.
    const int connections = relay.state()["connections"];
    // 0.2 s, then 0.4 s between attempts: about five in 1.5 s, never a tight loop.
    EXPECT_GE(connections, 2);
    // Attempts fall at about 0, 0.2, 0.6, 1.0 and 1.4 s. The bounds leave room for a slow machine,
    // while a loop without waits would go far beyond 8.
    EXPECT_LE(connections, 8);
}

TEST(RelayConnection, BinaryFrameEndsTheConnectionWhichIsReopened)
{
    RelayDouble relay;
    Owner owner{relay};
    ASSERT_TRUE(owner.logged_in());
    relay.control({{"cmd", "binary"}});
    // Needs a second session list, so it returns only after the connection has been reopened and
    // logged in again.
    ASSERT_TRUE(owner.logged_in());
    EXPECT_EQ(relay.state()["connections"], 2);
    EXPECT_TRUE(owner.state().logged_in());
}

TEST(RelayConnection, StaysOpenInTheBackgroundAndChecksTheLinkOnReturn)
{
    RelayDouble relay;
    IoThread io;
    EventQueue events;
    auto client = ws::start(relay.url(), io.io().get_executor(), [&](ws::Event e) { events.push(std::move(e)); },
                            fast_options());
    auto first = events.pop(std::chrono::seconds(5));
    ASSERT_TRUE(first.has_value());
    ASSERT_TRUE(std::holds_alternative<ws::event::Connected>(*first));
    ws::send(client, ws::command::ConnectAck{});
    // Set before the relay goes silent, so the whole quiet period falls in the background.
    ws::set_active(client, false);
    relay.control({{"cmd", "silent"}, {"on", true}});
    // Background: the connection stays although the server went quiet.
    EXPECT_FALSE(events.pop(std::chrono::milliseconds(400)).has_value());
    // Foreground: the check ping goes unanswered and the link is dropped.
    ws::set_active(client, true);
    // The check allows 300 ms for an answer. The usual limit of 90 s without traffic was not
    // shortened, so an end within 3 s comes from this check.
    auto lost = events.pop(std::chrono::seconds(3));
    ASSERT_TRUE(lost.has_value());
    EXPECT_TRUE(std::holds_alternative<ws::event::Disconnected>(*lost));
}

TEST(RelayConnection, DroppingTheClientClosesTheConnectionWithoutAWordToTheOwner)
{
    RelayDouble relay;
    IoThread io;
    EventQueue events;
    {
        auto client = ws::start(relay.url(), io.io().get_executor(), [&](ws::Event e) { events.push(std::move(e)); },
                                fast_options());
        auto first = events.pop(std::chrono::seconds(5));
        // Waits for the connection to be open, so that the drop below closes a live link and not
        // an attempt.
        ASSERT_TRUE(first.has_value());
        ws::send(client, ws::command::ConnectAck{});
    }
    // The callback may point into state that went with the handle: it hears nothing more.
    EXPECT_FALSE(events.pop(std::chrono::milliseconds(500)).has_value());
    EXPECT_TRUE(relay.wait_state([](const json& state) { return state["clients"] == 0; }));
    // Still the first connection: dropping the handle also ends the retries.
    EXPECT_EQ(relay.state()["connections"], 1);
}

TEST(RelayConnection, DroppingTheClientWaitsForACallInProgressAndEndsEveryCall)
{
    RelayDouble relay;
    IoThread io;
    std::promise<void> entered;
    std::atomic<bool> finished{false};
    std::atomic<bool> dropped{false};
    std::atomic<int> calls_after_drop{0};
    // Declared last so that it is destroyed before the flags and the promise its callback uses,
    // also when an assertion returns early.
    std::optional<ws::WsClient> client = ws::start(
        relay.url(), io.io().get_executor(),
        [&](ws::Event e) {
            if (dropped) ++calls_after_drop;
            if (std::holds_alternative<ws::event::Connected>(e)) {
                entered.set_value();
                // The owner drops its handle meanwhile, as when the user logs out.
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                finished = true;
            }
        },
        fast_options());
    // From here the callback is known to be running, with 300 ms of sleep ahead of it.
    ASSERT_EQ(entered.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
    client.reset();
    // True only if the reset waited for the callback to finish.
    EXPECT_TRUE(finished);
    // Raised after the reset, so the counter sees only calls that begin once the handle is gone.
    dropped = true;
    EXPECT_TRUE(relay.wait_state([](const json& state) { return state["clients"] == 0; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(calls_after_drop, 0);
    EXPECT_EQ(relay.state()["connections"], 1);
}

TEST(RelayConnection, TheOwnerMayDropTheClientFromInsideItsCallback)
{
    RelayDouble relay;
    IoThread io;
    // Guards client, which the test thread assigns and the callback resets on an io thread.
    std::mutex mutex;
    std::optional<ws::WsClient> client;
    std::atomic<int> calls{0};
    {
        // Held until the handle is stored. A callback that runs before that waits at its own lock,
        // and so cannot reset a client that is still empty and then have it filled afterwards.
        const std::lock_guard lock{mutex};
        client = ws::start(relay.url(), io.io().get_executor(),
                           [&](ws::Event) {
                               ++calls;
                               const std::lock_guard inner{mutex};
                               // Here the reset runs inside the very call it would otherwise wait
                               // for, so it has to return without waiting or the thread would
                               // block on itself.
                               client.reset();
                           },
                           fast_options());
    }
    EXPECT_TRUE(relay.wait_state([](const json& state) { return state["connections"] == 1 && state["clients"] == 0; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // The one call is the callback that dropped the handle; no Disconnected follows it.
    EXPECT_EQ(calls, 1);
    const std::lock_guard lock{mutex};
    EXPECT_FALSE(client.has_value());
}

TEST(RelayConnection, InactiveFromTheStartWaitsForTheForeground)
{
    RelayDouble relay;
    EventQueue events;
    // The io_context runs only after the flag was set, as when the owner sets it at once.
    boost::asio::io_context paused;
    auto client = ws::start(relay.url(), paused.get_executor(), [&](ws::Event e) { events.push(std::move(e)); },
                            fast_options());
    ws::set_active(client, false);
    // The context runs on the test thread for 300 ms, time enough for an attempt if the inactive
    // flag did not hold it back.
    paused.run_for(std::chrono::milliseconds(300));
    EXPECT_EQ(relay.state()["connections"], 0);
    ws::set_active(client, true);
    // Called again without a restart, which works only while the waiting connection keeps work
    // pending in the context.
    paused.run_for(std::chrono::milliseconds(500));
    EXPECT_GE(relay.state()["connections"].get<int>(), 1);
}

TEST(RelayConnection, GoesThroughTheUsersProxy)
{
    RelayDouble relay;
    Socks5Proxy proxy;
    // The proxy is a separate process and needs a moment before it listens.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    auto address = common::types::parse_proxy_address(proxy.address());
    ASSERT_TRUE(address.has_value());
    auto options = fast_options();
    // Set before the Owner is built, since its constructor already starts connecting.
    options.proxy = *address;
    Owner owner{relay, options};
    ASSERT_TRUE(owner.logged_in());
}

}  // namespace
}  // namespace corvanta::test
