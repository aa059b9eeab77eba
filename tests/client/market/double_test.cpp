// The market session through the worker's server session against the trading-server double
// (Node, keeping its own event log per account and checking every signature with wallycore):
// first run, later runs, an unknown token, the order book, online orders, charts and history.
#include <gtest/gtest.h>

#include "client/market/session_link.h"
#include "tests/client/market/fake_market.h"
#include "tests/client/session/session_fixture.h"

namespace corvanta::client::market::test {
namespace {

using namespace std::chrono_literals;
using From = protocol::From;
using WsEvent = common::ws::manual::WsEvent;

const char* const POLICY = "6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d";
const char* const USDT = "ce091c998b83c78bb71a632313ba3760f1763d9cfcffae02258ffa9865a37bd2";

/// The worker's session hooks wired to the market session.
class WiredHost : public session::testing::Host {
public:
    MarketSession* market = nullptr;
    void on_market_notification(const mapi::Notification& n) override
    {
        if (market) market->on_notification(n);
    }
    void on_login_requests_sent() override
    {
        if (market) market->start_session();
    }
    void on_disconnected() override
    {
        if (market) market->reset_session();
    }
};

class MarketDouble : public ::testing::Test {
protected:
    corvanta::test::IoThread io;
    corvanta::test::TradingDouble server;
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("market_double_" + std::to_string(::getpid()) + "_" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    WiredHost host;
    FakeHost market_host;
    std::mutex mutex;
    std::condition_variable ready;
    std::deque<WsEvent> events;
    std::optional<session::ServerSession> session;
    std::optional<SessionMarketLink> link;
    std::optional<MarketSession> market;

    void SetUp() override
    {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        session::SessionConfig config;
        config.host = "127.0.0.1";
        config.port = server.port();
        config.use_tls = false;
        config.api_key = api::SecretText{std::string(64, 'a')};
        config.version = "1.0.0-test";
        config.data_dir = dir;
        config.timings.backoff.initial = config.timings.backoff.current = 0.05;
        config.timings.backoff.max = 0.2;
        config.blocking_poll = 50ms;
        session.emplace(host, io.io().get_executor(), std::move(config), [this](WsEvent e) {
            const std::lock_guard lock{mutex};
            events.push_back(std::move(e));
            ready.notify_all();
        });
        link.emplace(*session);
        market.emplace(*link, market_host, MarketConfig{"prod", PREFIX, 10s});
        market->set_keys(software_keys());
        host.market = &*market;
    }
    void TearDown() override
    {
        market.reset();
        link.reset();
        session.reset();
        std::filesystem::remove_all(dir);
    }

    bool pump_until(const std::function<bool()>& done, std::chrono::milliseconds timeout = 10s)
    {
        const auto end = std::chrono::steady_clock::now() + timeout;
        while (!done()) {
            std::optional<WsEvent> event;
            {
                std::unique_lock lock{mutex};
                if (!ready.wait_until(lock, end, [&] { return !events.empty(); })) return done();
                event = std::move(events.front());
                events.pop_front();
            }
            session->process_event(std::move(*event));
        }
        return true;
    }
    template <class M>
    bool wait_ui(std::size_t n)
    {
        return pump_until([&] { return market_host.of<M>().size() >= n; });
    }
    std::size_t market_requests(const std::string& kind)
    {
        std::size_t n = 0;
        for (const auto& r : server.control({{"cmd", "requests"}}))
            if (r["method"] == "Market" && r["params"].contains(kind)) ++n;
        return n;
    }
    bool wait_ack()
    {
        return pump_until([&] { return market->keys()->ack_succeed; });
    }
    protocol::AssetPair ui_pair() { return protocol::AssetPair{POLICY, USDT}; }
};

TEST_F(MarketDouble, FirstRunRegistersLaterRunsLogInUnknownTokenReregisters)
{
    session->send_ws_connect();
    ASSERT_TRUE(wait_ui<From::Msg::OwnOrders>(1));
    EXPECT_EQ(market_host.token, "token-1");
    EXPECT_EQ(market_requests("challenge"), 1u);
    EXPECT_EQ(market_requests("register"), 1u);
    ASSERT_TRUE(wait_ack());  // the double's log accepted our ack signature and echoed it
    ASSERT_TRUE(wait_ui<From::Msg::MarketList>(1));
    EXPECT_EQ(market_host.of<From::Msg::MarketList>()[0].markets[0].asset_pair.base, POLICY);
    EXPECT_EQ(market_host.of<From::Msg::MinMarketAmounts>()[0].usdt, 20000u);
    EXPECT_EQ(server.control({{"cmd", "market_events"}, {"token", "token-1"}}), 1);

    // A dropped link and a new login: the stored token is used, no new registration.
    server.control({{"cmd", "drop"}});
    ASSERT_TRUE(wait_ui<From::Msg::OwnOrders>(3));  // the empty list of the reset, then the login's
    EXPECT_EQ(market_requests("challenge"), 1u);
    ASSERT_TRUE(pump_until([&] { return market_requests("login") >= 2; }));

    // The server forgot the account: the next login registers a new one.
    server.control({{"cmd", "market_forget"}});
    server.control({{"cmd", "drop"}});
    ASSERT_TRUE(pump_until([&] { return market_host.token == "token-2"; }));
    EXPECT_EQ(market_requests("challenge"), 2u);
}

// A logout drops the market session and its link while answers are still on their way: those
// answers must not reach the code that asked (it is gone).
TEST_F(MarketDouble, AnswersArrivingAfterTheLinkIsGoneAreDropped)
{
    session->send_ws_connect();
    ASSERT_TRUE(wait_ui<From::Msg::OwnOrders>(1));
    ASSERT_TRUE(wait_ack());

    bool kept_answered = false;
    bool dropped_answered = false;
    SessionMarketLink kept{*session};
    kept.send_with_callback(mapi::Request{mapi::ListMarketsRequest{}}, [&](MarketResult) { kept_answered = true; });
    link->send_with_callback(mapi::Request{mapi::ListMarketsRequest{}}, [&](MarketResult) { dropped_answered = true; });
    host.market = nullptr;
    market.reset();
    link.reset();
    // Both requests travel in order: once the first is answered the second is too.
    ASSERT_TRUE(pump_until([&] { return kept_answered; }));
    pump_until([] { return false; }, 300ms);
    EXPECT_FALSE(dropped_answered);
}

// Requests a user waits on: a slow answer ends in Timeout once the owner's timer expires it
// and is dropped when it comes; a lost link ends what still waits as Disconnected; a link that
// is down answers at once. The owner is asked for one timer per request.
TEST_F(MarketDouble, WaitedRequestsTimeOutOrFailWithTheLink)
{
    std::vector<std::chrono::seconds> armed;
    SessionMarketLink timed{*session, [&](std::chrono::seconds delay) { armed.push_back(delay); }};
    std::optional<MarketResult> early;
    timed.send_with_timeout(mapi::Request{mapi::ListMarketsRequest{}}, 5s, [&](MarketResult r) { early = std::move(r); });
    ASSERT_TRUE(early);
    ASSERT_FALSE(*early);
    EXPECT_EQ(early->error().display(), "Disconnected");
    EXPECT_TRUE(armed.empty());

    session->send_ws_connect();
    ASSERT_TRUE(wait_ui<From::Msg::OwnOrders>(1));
    server.control({{"cmd", "delay"}, {"method", "Market"}, {"ms", 1500}});
    std::vector<MarketResult> slow;
    timed.send_with_timeout(mapi::Request{mapi::ListMarketsRequest{}}, 5s, [&](MarketResult r) { slow.push_back(std::move(r)); });
    EXPECT_EQ(armed, std::vector<std::chrono::seconds>{5s});
    // Not yet due: nothing happens.
    timed.expire_requests(std::chrono::steady_clock::now());
    EXPECT_TRUE(slow.empty());
    EXPECT_EQ(timed.waiting(), 1u);
    timed.expire_requests(std::chrono::steady_clock::now() + 6s);
    ASSERT_EQ(slow.size(), 1u);
    ASSERT_FALSE(slow[0]);
    EXPECT_EQ(slow[0].error().display(), "Request timeout");
    // The late answer reaches nobody.
    ASSERT_TRUE(pump_until([&] { return session->pending_count() == 0; }));
    EXPECT_EQ(slow.size(), 1u);

    // An answer in time comes through; a dropped link fails the one still waiting.
    std::vector<MarketResult> answered;
    timed.send_with_timeout(mapi::Request{mapi::ListMarketsRequest{}}, 5s, [&](MarketResult r) { answered.push_back(std::move(r)); });
    ASSERT_TRUE(pump_until([&] { return !answered.empty(); }));
    ASSERT_TRUE(answered[0]);
    EXPECT_TRUE(std::holds_alternative<mapi::ListMarketsResponse>(answered[0]->value));
    std::vector<MarketResult> cut;
    timed.send_with_timeout(mapi::Request{mapi::ListMarketsRequest{}}, 5s, [&](MarketResult r) { cut.push_back(std::move(r)); });
    server.control({{"cmd", "drop"}});
    ASSERT_TRUE(pump_until([&] { return !cut.empty(); }));
    ASSERT_FALSE(cut[0]);
    EXPECT_EQ(cut[0].error().display(), "Disconnected");
    EXPECT_EQ(timed.waiting(), 0u);
}

TEST_F(MarketDouble, OrderBookChartsHistoryAndOnlineOrders)
{
    nlohmann::json book = nlohmann::json::array(
        {{{"order_id", 7}, {"asset_pair", {{"base", POLICY}, {"quote", USDT}}}, {"trade_dir", "Buy"}, {"amount", 5000},
          {"price", 30000.5}, {"online", true}}});
    server.control({{"cmd", "market_book"}, {"orders", book}});
    nlohmann::json history = nlohmann::json::array();
    for (int i = 0; i < 3; ++i)
        history.push_back({{"id", i}, {"order_id", 7}, {"client_order_id", nullptr}, {"asset_pair", {{"base", POLICY}, {"quote", USDT}}},
                           {"trade_dir", "Sell"}, {"base_amount", 10}, {"quote_amount", 20}, {"price", 2.0}, {"txid", nullptr},
                           {"status", "Confirmed"}});
    server.control({{"cmd", "market_history"}, {"list", history}});

    session->send_ws_connect();
    ASSERT_TRUE(wait_ack());

    protocol::To sub;
    sub.msg = protocol::To::Msg::MarketSubscribe{ui_pair()};
    ASSERT_TRUE(market->process_ui_message(sub));
    ASSERT_TRUE(wait_ui<From::Msg::PublicOrders>(1));
    ASSERT_EQ(market_host.of<From::Msg::PublicOrders>()[0].list.size(), 1u);
    EXPECT_EQ(market_host.of<From::Msg::PublicOrders>()[0].list[0].price, 30000.5);

    // Live order-book changes.
    server.control({{"cmd", "notify"}, {"notification", {{"Market", {{"public_order_created", {{"order", book[0]}}}}}}}});
    server.control({{"cmd", "notify"}, {"notification", {{"Market", {{"public_order_removed",
        {{"asset_pair", {{"base", POLICY}, {"quote", USDT}}}, {"order_id", 7}}}}}}}});
    ASSERT_TRUE(wait_ui<From::Msg::PublicOrderRemoved>(1));
    EXPECT_EQ(market_host.of<From::Msg::PublicOrderCreated>().size(), 1u);

    protocol::To charts;
    charts.msg = protocol::To::Msg::ChartsSubscribe{ui_pair()};
    ASSERT_TRUE(market->process_ui_message(charts));
    ASSERT_TRUE(wait_ui<From::Msg::ChartsSubscribe>(1));
    EXPECT_EQ(market_host.of<From::Msg::ChartsSubscribe>()[0].data.size(), 1u);

    protocol::To::LoadHistory page;
    page.skip = 1;
    page.count = 5;
    market->load_history(page);
    ASSERT_TRUE(wait_ui<From::Msg::LoadHistory>(1));
    EXPECT_EQ(market_host.of<From::Msg::LoadHistory>()[0].total, 3u);
    EXPECT_EQ(market_host.of<From::Msg::LoadHistory>()[0].list.size(), 2u);

    // Submit, edit and cancel an online order; the double checks each signature against its log.
    protocol::To::OrderSubmit submit;
    submit.asset_pair = ui_pair();
    submit.base_amount = 100000;
    submit.price = 1e-7;
    submit.price_tracking = 0.0001;
    submit.trade_dir = 1;
    submit.ttl_seconds = 60;
    market->submit_order(submit);
    ASSERT_TRUE(wait_ui<From::Msg::OrderSubmit>(1));
    const auto submitted = market_host.of<From::Msg::OrderSubmit>();
    ASSERT_EQ(submitted.size(), 1u);
    const auto* ok = std::get_if<From::OrderSubmit::Result::SubmitSucceed>(&submitted[0].result);
    ASSERT_NE(ok, nullptr) << std::get<From::OrderSubmit::Result::Error>(submitted[0].result).value;
    const auto id = ok->value.order_id.id;
    ASSERT_TRUE(pump_until([&] { return market->keys()->event_proofs.active_orders.contains(api::OrdId{id}); }));
    ASSERT_TRUE(wait_ui<From::Msg::OwnOrderCreated>(1));

    protocol::To::OrderEdit edit;
    edit.order_id.id = id;
    edit.base_amount = 50000;
    edit.price = 1e16;
    market->edit_order(edit);
    ASSERT_TRUE(wait_ui<From::Msg::OrderEdit>(1));
    ASSERT_EQ(market_host.of<From::Msg::OrderEdit>().size(), 1u);
    EXPECT_TRUE(market_host.of<From::Msg::OrderEdit>()[0].success) << *market_host.of<From::Msg::OrderEdit>()[0].error_msg;
    ASSERT_TRUE(pump_until([&] {
        return market->keys()->event_proofs.active_orders.at(api::OrdId{id}).base_amount == 50000;
    }));

    protocol::To::OrderCancel cancel;
    cancel.order_id.id = id;
    market->cancel_order(cancel);
    ASSERT_TRUE(wait_ui<From::Msg::OrderCancel>(1));
    EXPECT_TRUE(market_host.of<From::Msg::OrderCancel>()[0].success);
    ASSERT_TRUE(wait_ui<From::Msg::OwnOrderRemoved>(1));
    ASSERT_TRUE(pump_until([&] { return market->keys()->event_proofs.active_orders.empty(); }));
    // Our chain and the double's agree: the next ack is accepted.
    market->send_ack();
    const auto count = market->keys()->event_proofs.count;
    ASSERT_TRUE(pump_until([&] { return market->keys()->event_proofs.count == count + 1; }));
    EXPECT_TRUE(market->keys()->ack_succeed);
}

}  // namespace
}  // namespace corvanta::client::market::test
