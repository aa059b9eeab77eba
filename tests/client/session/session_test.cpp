// The server session against the trading-server double, driven the way the worker drives it:
// connection events are queued by the forwarding function and handled on the test thread.

#include "client/session/session.h"

#include <sys/stat.h>

#include "client/settings/files.h"
#include "session_fixture.h"

namespace corvanta::client::session {
namespace {

using namespace testing;

// The first login registers the device, and the second reuses the cookie, session id and device
// key that the first one stored. Both are seen through the requests the double recorded.
TEST_F(Session, LogsInRegistersTheDeviceAndLogsInAgainWithTheStoredState)
{
    test::TradingDouble server;
    start(server.port());
    session->send_ws_connect();
    ASSERT_TRUE(connected_times(1));
    // The list is compared whole, so both the order and the absence of further requests are pinned
    // at the moment the UI hears of the connection.
    EXPECT_EQ(server.methods(), (std::vector<std::string>{"LoginClient", "Assets", "ServerStatus", "Login", "RegisterDevice"}));
    EXPECT_EQ(host.count<From::Msg::ServerStatus>(), 1u);
    EXPECT_EQ(host.asset_lists, 1);
    ASSERT_TRUE(host.stored.device_key);
    EXPECT_EQ(host.stored.device_key->view(), "device-key-1");
    EXPECT_TRUE(host.stored.session_id);
    ASSERT_TRUE(session->server_status());
    // The session keeps the server status from the login. The peg tests calculate the network fee
    // with the same 201 vB.
    EXPECT_EQ(session->server_status()->peg_out_bitcoin_tx_vsize, 201u);

    // The cookie is a credential: private file.
    auto cookie = settings::read_cookie(dir);
    ASSERT_TRUE(cookie);
    EXPECT_EQ(cookie->view(), "cookie-1");
    struct stat info{};
    ASSERT_EQ(::stat((dir / settings::COOKIE_FILE).c_str(), &info), 0);
    // The mask drops the file type bits and leaves the permissions: read and write for the owner,
    // nothing for others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // The double drops the link: the session reconnects by itself and logs in with what it kept.
    server.control({{"cmd", "clear"}});
    server.control({{"cmd", "drop"}});
    // No second send_ws_connect is made here; the retry comes from the session itself while events
    // are pumped.
    ASSERT_TRUE(connected_times(2));
    EXPECT_EQ(host.count<From::Msg::ServerDisconnected>(), 1u);
    const auto requests = server.control({{"cmd", "requests"}});
    // Guards the indexing below. The positions follow the login order: 0 is LoginClient, 3 is
    // Login, and 4 is the device step, now VerifyDevice because a key is stored.
    ASSERT_GE(requests.size(), 5u);
    EXPECT_EQ(requests[0]["params"]["cookie"], "cookie-1");
    EXPECT_EQ(requests[0]["params"]["user_agent"], "CorvantaApp");
    EXPECT_EQ(requests[3]["params"]["session_id"], nlohmann::json(host.stored.session_id->to_display_hex()));
    EXPECT_EQ(requests[4]["method"], "VerifyDevice");
}

TEST_F(Session, AnUnknownDeviceKeyIsReplacedInTheSameLogin)
{
    test::TradingDouble server;
    // Set before connecting, as the device is verified during the login.
    server.control({{"cmd", "device"}, {"registered", false}});
    host.stored.device_key = api::SecretText{"old-key"};
    host.stored.multi_sig_registered = 7;
    start(server.port());
    session->send_ws_connect();
    ASSERT_TRUE(connected_times(1));
    const auto methods = server.methods();
    // Skips the four requests that come before the device step. The refused verification is
    // followed by a registration on the same connection, without a second login.
    EXPECT_EQ(std::vector<std::string>(methods.begin() + 4, methods.end()),
              (std::vector<std::string>{"VerifyDevice", "RegisterDevice"}));
    EXPECT_EQ(host.stored.device_key->view(), "device-key-1");
    // The count of 7 belonged to the old key, so it starts again from 0 with the new one.
    EXPECT_EQ(host.stored.multi_sig_registered, 0u);
    // The device key is a credential and must not show up in the log.
    EXPECT_FALSE(logs->contains("device-key-1"));
}

TEST_F(Session, WaitingCallbacksGetServerDisconnectedInOrder)
{
    test::TradingDouble server;
    start(server.port());

    // Not connected: the callback hears it at once, nothing is sent.
    std::vector<std::string> outcomes;
    // The callback runs before the call returns, which is why the outcome can be compared without
    // pumping. Inside it, std::get throws if anything but an error arrives.
    session->send_request_with_callback(sa::Request{sa::PingRequest{}}, [&](ResponseResult r) {
        outcomes.push_back(std::get<sa::Error>(r.value).message);
    });
    EXPECT_EQ(outcomes, std::vector<std::string>{"Not connected"});
    outcomes.clear();

    session->send_ws_connect();
    ASSERT_TRUE(connected_times(1));
    // Five seconds is far longer than the test needs to drop the link, so the three pings are
    // still unanswered when that happens.
    server.control({{"cmd", "delay"}, {"method", "Ping"}, {"ms", 5000}});
    for (int i = 0; i < 3; ++i) {
        // The index is captured by value because the callbacks run after the loop has ended; a
        // reference would dangle.
        session->send_request_with_callback(sa::Request{sa::PingRequest{}}, [&, i](ResponseResult r) {
            outcomes.push_back(std::to_string(i) + " " + std::get<sa::Error>(r.value).message);
        });
    }
    // Exactly the three pings are waiting, so the requests of the login have all been settled by
    // now.
    EXPECT_EQ(session->pending_count(), 3u);
    server.control({{"cmd", "drop"}});
    ASSERT_TRUE(pump_until([&] { return host.count<From::Msg::ServerDisconnected>() == 1; }));
    // Each callback is called once, in the order of sending, and has been by the time the UI hears
    // of the disconnection.
    EXPECT_EQ(outcomes, (std::vector<std::string>{"0 Server disconnected", "1 Server disconnected",
                                                  "2 Server disconnected"}));
    EXPECT_EQ(session->pending_count(), 0u);
    EXPECT_FALSE(session->connected());
    ASSERT_TRUE(connected_times(2));
}

TEST_F(Session, BlockingRequestsAnswerTimeOutAndDiscardLateAnswers)
{
    test::TradingDouble server;
    start(server.port());
    // Fails with its own kind, Disconnected, so a caller can tell it from a timeout.
    EXPECT_EQ(session->send_request_blocking(sa::Request{sa::PingRequest{}}, 1s).error().kind(),
              common::types::RequestError::Kind::Disconnected);
    session->send_ws_connect();
    ASSERT_TRUE(connected_times(1));

    // No pump is needed: the call waits for the answer on the test thread by itself.
    auto status = session->send_request_blocking(sa::Request{sa::ServerStatusRequest{}}, 5s);
    ASSERT_TRUE(status);
    EXPECT_EQ(status->method(), sa::Method::ServerStatus);

    // The answer comes after 1.5 seconds and the request gives up after 1, so it arrives about
    // half a second too late.
    server.control({{"cmd", "delay"}, {"method", "Ping"}, {"ms", 1500}});
    const auto start_time = std::chrono::steady_clock::now();
    auto late = session->send_request_blocking(sa::Request{sa::PingRequest{}}, 1s);
    const auto waited = std::chrono::steady_clock::now() - start_time;
    ASSERT_FALSE(late);
    EXPECT_EQ(late.error().kind(), common::types::RequestError::Kind::Timeout);
    EXPECT_GT(waited, 1s);
    EXPECT_TRUE(logs->contains("request timeout"));

    // The late Ping answer arrives while the next request waits, and is dropped.
    server.control({{"cmd", "delay"}, {"method", "ServerStatus"}, {"ms", 800}});
    // The delay of 800 ms keeps this request waiting past the moment the late Ping answer arrives.
    // The success shows that the stray answer was not taken for this one's.
    ASSERT_TRUE(session->send_request_blocking(sa::Request{sa::ServerStatusRequest{}}, 5s));
    EXPECT_TRUE(logs->contains("discard old response: "));

    server.control({{"cmd", "error"}, {"method", "PegEdit"}, {"code", "ServerError"}, {"message", "no such peg"}});
    auto failed = session->send_request_blocking(sa::Request{sa::PegEditRequest{}}, 5s);
    ASSERT_FALSE(failed);
    // The displayed text has a fixed prefix and the server's message; the error code is not part
    // of it.
    EXPECT_EQ(failed.error().display(), "Server error: no such peg");
}

TEST_F(Session, NotificationsReachTheUi)
{
    test::TradingDouble server;
    // Set before connecting, since the subscriptions made at connect depend on the page that is
    // open.
    host.page = protocol::ActivePage::PEG_IN;
    start(server.port());
    session->send_ws_connect();
    ASSERT_TRUE(connected_times(1));
    // The peg-in page's figures were subscribed at connect.
    ASSERT_TRUE(pump_until([&] { return host.count<From::Msg::SubscribedValue>() == 2; }));

    // Sent without a callback; the result is seen as a PriceUpdate message to the UI.
    session->send_request(sa::Request{sa::PriceUpdateSubscribe{
        api::AssetId::from_display_hex("ce091c998b83c78bb71a632313ba3760f1763d9cfcffae02258ffa9865a37bd2").value()}});
    ASSERT_TRUE(pump_until([&] { return host.count<From::Msg::PriceUpdate>() == 1; }));
    // The wait above found exactly one such message, so the expectation inside the loop runs once.
    for (const auto& f : host.ui) {
        if (const auto* p = std::get_if<From::Msg::PriceUpdate>(&f.msg)) {
            EXPECT_EQ(p->value.bid, 0.99);
        }
    }

    server.control({{"cmd", "notify"},
                    {"notification", {{"LocalMessage", {{"title", "t"}, {"body", "b"}, {"details", "Other"}}}}}});
    ASSERT_TRUE(pump_until([&] { return host.count<From::Msg::LocalMessage>() == 1; }));
    EXPECT_EQ(host.local_messages, 1);

    // No peg with this order id was requested here. The session passes the status to the host all
    // the same and leaves it to the host to decide what it concerns.
    server.control({{"cmd", "peg_confirm"}, {"order_id", std::string(64, '1')}, {"confs", 1}, {"total", 2}});
    ASSERT_TRUE(pump_until([&] { return host.peg_statuses.size() == 1; }));
    EXPECT_EQ(host.peg_statuses[0].list.size(), 1u);
}

TEST_F(Session, ACheckThatFailsReconnectsAndAProxyChangeAppliesWhileTheServerIsUnreachable)
{
    test::TradingDouble server;
    test::Socks5Proxy proxy;
    start(server.port());

    // Invalid and IPv6 proxies are shown to the user and change nothing.
    session->restart_ws_connection(protocol::To::ProxySettings::Proxy{"not a host", 1});
    session->restart_ws_connection(protocol::To::ProxySettings::Proxy{"::1", 9050});
    ASSERT_EQ(host.count<From::Msg::ShowMessage>(), 2u);
    // Index 1 is the second refusal, as nothing else has been sent to the UI before connecting.
    // The text repeats the address with its port and then gives the reason.
    EXPECT_EQ(std::get<From::Msg::ShowMessage>(host.ui[1].msg).value.text,
              "invalid proxy address: ::1:9050: IPv6 proxy addresses are not supported");
    EXPECT_EQ(host.proxy_changes, 0);

    // A proxy that is not running: the server is unreachable and the attempts go on.
    const auto dead = test::free_port();
    session->restart_ws_connection(protocol::To::ProxySettings::Proxy{"127.0.0.1", dead});
    session->send_ws_connect();
    // With waits of 50 to 200 ms between attempts, this is long enough for more than one to fail.
    pump_for(400ms);
    EXPECT_EQ(host.count<From::Msg::ServerConnected>(), 0u);
    // Switching to a working proxy applies at once, not after an attempt with the old one.
    session->restart_ws_connection(protocol::To::ProxySettings::Proxy{"127.0.0.1", proxy.port()});
    // The dead proxy was the first change and this is the second. The two invalid ones were not
    // counted.
    EXPECT_EQ(host.proxy_changes, 2);
    ASSERT_TRUE(connected_times(1));
    // The same proxy again changes nothing.
    session->restart_ws_connection(protocol::To::ProxySettings::Proxy{"127.0.0.1", proxy.port()});
    EXPECT_EQ(host.proxy_changes, 2);

    // A check whose Ping is not answered in time forces a reconnect.
    session->check_ws_connection();
    // The Ping was answered within the check's limit of one second, so the link stays up.
    EXPECT_TRUE(session->connected());
    // Three seconds is beyond that limit, so the next check fails although the connection itself
    // is intact.
    server.control({{"cmd", "delay"}, {"method", "Ping"}, {"ms", 3000}});
    session->check_ws_connection();
    EXPECT_TRUE(logs->contains("WS connection check failed, reconnecting..."));
    // Lets a Ping be answered promptly again once the session is back.
    server.control({{"cmd", "delay"}, {"method", "Ping"}, {"ms", 0}});
    // The second connection proves that the failed check really replaced the link, not just logged
    // the message.
    ASSERT_TRUE(connected_times(2));
}

}  // namespace
}  // namespace corvanta::client::session

namespace corvanta::client::session {
namespace {

using namespace testing;

TEST_F(Session, TheSocksServerVariableNamesTheProxyWhenTheUiGivesNone)
{
    test::TradingDouble server;
    start(server.port());
    ::setenv("SOCKS_SERVER", "socks5://bad value", 1);
    // No proxy from the UI makes the session look at the environment variable. An unusable value
    // is shown to the user, like an invalid proxy from the UI.
    session->restart_ws_connection(std::nullopt);
    ASSERT_EQ(host.count<From::Msg::ShowMessage>(), 1u);
    // rfind with position 0 is a test for a prefix: the wording up to the colon is pinned, the
    // reason after it is left open.
    EXPECT_EQ(std::get<From::Msg::ShowMessage>(host.ui[0].msg).value.text.rfind("invalid SOCKS_SERVER env value: socks5://bad value: ", 0), 0u);
    ::setenv("SOCKS_SERVER", "127.0.0.1:1080", 1);
    session->restart_ws_connection(std::nullopt);
    ::unsetenv("SOCKS_SERVER");
    // The variable is already unset at this point, so the proxy was taken over during the call and
    // not looked up later.
    ASSERT_TRUE(session->proxy());
    // The value had no scheme; it is treated as a SOCKS5 proxy.
    EXPECT_EQ(session->proxy()->to_string(), "socks5://127.0.0.1:1080");
    // With neither a UI proxy nor the variable, the earlier proxy is cleared and connections are
    // direct again.
    session->restart_ws_connection(std::nullopt);
    EXPECT_FALSE(session->proxy());
    // Setting the proxy and clearing it are the two changes; the bad value made none.
    EXPECT_EQ(host.proxy_changes, 2);
}

}  // namespace
}  // namespace corvanta::client::session
