// Orders through the C interface, network code 4, against the trading-server double (which keeps
// each market account's event log, checks every client signature and every two-step order's
// pre-signed spend with wallycore) and the Electrum double (which checks each broadcast as a
// node would and mines it): the market account's registration, later logins with the stored
// token and re-registration after the server forgot it; online and two-step orders submitted,
// edited and cancelled, with the funding transaction of a two-step order broadcast and mined;
// own orders, charts and history pages as From events.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "client/wallet/helpers.h"
#include "tests/e2e/ffi/ffi_events.h"
#include "tests/support/child_process.h"

namespace corvanta::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class OrdersThroughFfi : public testing::Test, public FfiEvents {
protected:
    void SetUp() override
    {
        use_local_doubles(trading.port(), electrum.port());
        work_dir = fresh_work_dir("orders-ffi");
        // The double opens the wallet's outputs with its master blinding key to check balances.
        show_wallet_to(electrum);
        if (HasFatalFailure()) return;
        recorder::drain();
    }
    void TearDown() override
    {
        // The client outlives the test in this process: logged out, it no longer reacts to the
        // doubles going away while the process exits.
        if (client != 0) {
            send(To::Msg::Logout{});
            wait_for<From::Msg::Logout>({}, 10s, false);
            wait_for<From::Msg::ServerDisconnected>({}, 2s, false);
        }
        remove_work_dir(work_dir);
    }

    /// The "Market" requests of kind `kind` the trading double received so far.
    std::vector<json> market_requests(const std::string& kind) { return FfiEvents::market_requests(trading, kind); }

    static bool wait_until(const std::function<bool()>& done, std::chrono::milliseconds limit = 30s)
    {
        for (const auto until = std::chrono::steady_clock::now() + limit; std::chrono::steady_clock::now() < until;
             std::this_thread::sleep_for(50ms)) {
            if (done()) return true;
        }
        return done();
    }

    /// The event count of the log the client saved in its settings file (0 when none yet).
    std::uint64_t stored_event_count()
    {
        for (const auto& entry : fs::recursive_directory_iterator(work_dir)) {
            if (entry.path().filename() != "settings.json") continue;
            std::ifstream in(entry.path());
            const auto settings = json::parse(in, nullptr, false);
            if (settings.is_object() && settings.contains("event_proofs") && settings["event_proofs"].is_object())
                return settings["event_proofs"].value("count", std::uint64_t{0});
        }
        return 0;
    }

    /// Starts a client in the work directory and logs in; returns once the market session
    /// reported the own orders of its login.
    std::optional<From::OwnOrders> start_and_login()
    {
        pending.clear();
        client = ClientLibrary::get().start(LOCAL_LIQUID, work_dir);
        auto answer = log_in();
        if (!answer || !std::holds_alternative<From::Login::Result::Success>(answer->result)) return std::nullopt;
        return wait_for<From::Msg::OwnOrders>();
    }

    static protocol::AssetPair pair() { return protocol::AssetPair{POLICY, USDT}; }

    static To::OrderSubmit order(std::uint64_t base_amount, double price, std::int32_t dir, bool two_step)
    {
        To::OrderSubmit submit;
        submit.asset_pair = pair();
        submit.base_amount = base_amount;
        submit.price = price;
        submit.trade_dir = dir;
        submit.ttl_seconds = 600;
        submit.two_step = two_step;
        return submit;
    }

    /// Submits and returns the own order the server confirmed (fails the test otherwise).
    std::optional<protocol::OwnOrder> submit(const To::OrderSubmit& request)
    {
        send(To::Msg::OrderSubmit{.value = request});
        auto answer = wait_for<From::Msg::OrderSubmit>();
        if (!answer) return std::nullopt;
        if (const auto* e = std::get_if<From::OrderSubmit::Result::Error>(&answer->result)) {
            ADD_FAILURE() << "order refused: " << e->value;
            return std::nullopt;
        }
        return std::get<From::OrderSubmit::Result::SubmitSucceed>(answer->result).value;
    }

    protocol::GenericResponse edit(std::uint64_t id, std::optional<std::uint64_t> amount, std::optional<double> price)
    {
        To::OrderEdit request;
        request.order_id.id = id;
        request.base_amount = amount;
        request.price = price;
        send(To::Msg::OrderEdit{.value = request});
        return wait_for<From::Msg::OrderEdit>().value_or(protocol::GenericResponse{false, "no answer"});
    }

    protocol::GenericResponse cancel(std::uint64_t id)
    {
        To::OrderCancel request;
        request.order_id.id = id;
        send(To::Msg::OrderCancel{.value = request});
        return wait_for<From::Msg::OrderCancel>().value_or(protocol::GenericResponse{false, "no answer"});
    }

    /// Mines the mempool and waits until the wallet has seen the block (its balances update).
    void mine_and_sync()
    {
        electrum.control({{"cmd", "mine"}});
        ASSERT_TRUE(wait_for<From::Msg::BalanceUpdate>());
        while (wait_for<From::Msg::BalanceUpdate>({}, 2s, false)) {
        }
    }

    LocalPeer trading{"trading_server.mjs", {}, {"CORVANTA_MARKET_ENV=local_liquid"}};
    LocalPeer electrum{"electrum.mjs", {"--network", "liquid"}};
    fs::path work_dir;
};

TEST_F(OrdersThroughFfi, MarketAccountRegistersOnceAndAgainWhenForgotten)
{
    // First run: no token yet, so the account is registered before the login.
    ASSERT_TRUE(start_and_login());
    EXPECT_EQ(market_requests("challenge").size(), 1u);
    EXPECT_EQ(market_requests("register").size(), 1u);
    const auto first = market_requests("login");
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0]["is_jade"], false);
    EXPECT_EQ(first[0]["event_count"], 0);
    const auto token = first[0]["token"].get<std::string>();

    // A later run logs in with the stored token and the events counted so far (the first
    // run's acknowledgement once it came back through the log and was saved).
    ASSERT_TRUE(wait_until([&] { return stored_event_count() >= 1; }));
    ASSERT_TRUE(start_and_login());
    EXPECT_EQ(market_requests("challenge").size(), 1u);
    const auto second = market_requests("login");
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second[1]["token"], token);
    EXPECT_GE(second[1]["event_count"].get<std::uint64_t>(), 1u);  // at least the first run's acknowledgement

    // The server forgot the account: the login fails with UnknownToken and a new one is made.
    trading.control({{"cmd", "market_forget"}});
    ASSERT_TRUE(start_and_login());
    EXPECT_EQ(market_requests("challenge").size(), 2u);
    EXPECT_EQ(market_requests("register").size(), 2u);
    const auto third = market_requests("login");
    ASSERT_EQ(third.size(), 4u);
    EXPECT_EQ(third[2]["token"], token);
    EXPECT_NE(third[3]["token"], token);
}

TEST_F(OrdersThroughFfi, OnlineAndTwoStepOrdersChartsAndHistory)
{
    ASSERT_TRUE(start_and_login());
    ASSERT_TRUE(wait_for<From::Msg::MarketList>([](const auto& list) { return !list.markets.empty(); }));

    send(To::Msg::GetRecvAddress{.value = 1});
    auto address = wait_for<From::Msg::RecvAddress>();
    ASSERT_TRUE(address);
    json outputs = json::array({{{"address", address->addr.addr}, {"value", 2000000}, {"asset", POLICY}},
                                {{"address", address->addr.addr}, {"value", 5000000000}, {"asset", USDT}}});
    electrum.control({{"cmd", "fund"}, {"outputs", outputs}, {"mine", true}});
    ASSERT_TRUE(wait_for<From::Msg::BalanceUpdate>([](const auto& b) { return b.balances.size() >= 2; }));

    // Online: submitted, edited and cancelled; the double checks each signed event.
    auto online = submit(order(100000, 30000, SELL, false));
    ASSERT_TRUE(online);
    EXPECT_FALSE(online->two_step);
    ASSERT_TRUE(wait_for<From::Msg::OwnOrderCreated>([&](const auto& o) { return o.order_id.id == online->order_id.id; }));
    const auto edited = edit(online->order_id.id, 50000, 31000.5);
    EXPECT_TRUE(edited.success) << edited.error_msg.value_or("");
    const auto cancelled = cancel(online->order_id.id);
    EXPECT_TRUE(cancelled.success) << cancelled.error_msg.value_or("");
    ASSERT_TRUE(wait_for<From::Msg::OwnOrderRemoved>([&](const auto& r) { return r.id == online->order_id.id; }));

    // Two-step sell of 0.001 L-BTC at 30000: the funding transaction moves exactly that into
    // one output of the wallet, the Electrum double accepts and mines it, and the trading double
    // accepts the pre-signed spend of that output for 30 USDt.
    auto sell = submit(order(100000, 30000, SELL, true));
    ASSERT_TRUE(sell);
    EXPECT_TRUE(sell->two_step);
    auto offline = market_requests("add_offline");
    ASSERT_EQ(offline.size(), 1u);
    EXPECT_EQ(offline[0]["output_amount"], 3000000000u);
    EXPECT_EQ(offline[0]["input_utxo"]["value"], 100000u);
    EXPECT_EQ(offline[0]["input_utxo"]["asset"], POLICY);
    ASSERT_EQ(offline[0]["input_witness"].size(), 2u);
    EXPECT_EQ(offline[0]["input_witness"][0].back(), 0x83);
    const auto funding_txid = offline[0]["input_utxo"]["txid"].get<std::string>();
    EXPECT_EQ(electrum.control({{"cmd", "tx"}, {"txid", funding_txid}})["height"], 0);
    ASSERT_NO_FATAL_FAILURE(mine_and_sync());
    EXPECT_GT(electrum.control({{"cmd", "tx"}, {"txid", funding_txid}})["height"].get<int>(), 0);
    auto created = wait_for<From::Msg::OwnOrderCreated>([&](const auto& o) { return o.order_id.id == sell->order_id.id; });
    ASSERT_TRUE(created);
    EXPECT_TRUE(created->two_step);
    // The order book shows it to others as a two-step order.
    auto listed = wait_for<From::Msg::PublicOrderCreated>([&](const auto& o) { return o.order_id.id == sell->order_id.id; });
    ASSERT_TRUE(listed);
    EXPECT_TRUE(listed->two_step);
    EXPECT_EQ(listed->amount, 100000u);
    EXPECT_DOUBLE_EQ(listed->price, 30000);

    // A two-step buy funds the quote asset: 0.0005 L-BTC at 30000 costs 15 USDt.
    auto buy = submit(order(50000, 30000, BUY, true));
    ASSERT_TRUE(buy);
    offline = market_requests("add_offline");
    ASSERT_EQ(offline.size(), 2u);
    EXPECT_EQ(offline[1]["input_utxo"]["asset"], USDT);
    EXPECT_EQ(offline[1]["input_utxo"]["value"], 1500000000u);
    EXPECT_EQ(offline[1]["output_amount"], 50000u);
    EXPECT_NE(offline[1]["output_address"], offline[0]["output_address"]);  // every order a fresh address
    ASSERT_NO_FATAL_FAILURE(mine_and_sync());
    json state = electrum.control({{"cmd", "state"}});
    for (const auto& b : state["broadcasts"]) EXPECT_FALSE(b.contains("error")) << b.dump();

    // The signed spend fixes a two-step order's amounts: the server refuses to change them.
    const auto refused = edit(sell->order_id.id, std::nullopt, 32000);
    EXPECT_FALSE(refused.success);
    EXPECT_NE(refused.error_msg.value_or("").find("fixed by its signed input"), std::string::npos);

    // After a reconnect the login lists both two-step orders as our own.
    trading.control({{"cmd", "drop"}});
    auto own = wait_for<From::Msg::OwnOrders>([](const auto& o) { return o.list.size() == 2; });
    ASSERT_TRUE(own);
    for (const auto& o : own->list) EXPECT_TRUE(o.two_step);

    EXPECT_TRUE(cancel(sell->order_id.id).success);
    ASSERT_TRUE(wait_for<From::Msg::OwnOrderRemoved>([&](const auto& r) { return r.id == sell->order_id.id; }));
    ASSERT_TRUE(wait_for<From::Msg::PublicOrderRemoved>([&](const auto& r) { return r.id == sell->order_id.id; }));
    EXPECT_TRUE(cancel(buy->order_id.id).success);
    ASSERT_TRUE(wait_for<From::Msg::OwnOrderRemoved>([&](const auto& r) { return r.id == buy->order_id.id; }));

    // Charts: the points of the subscription, then live updates of that pair only.
    send(To::Msg::ChartsSubscribe{.value = pair()});
    auto chart = wait_for<From::Msg::ChartsSubscribe>();
    ASSERT_TRUE(chart);
    ASSERT_EQ(chart->data.size(), 1u);
    EXPECT_EQ(chart->data[0].high, 3);
    json point = {{"time", "2026-01-02T00:00:00Z"}, {"open", 2}, {"close", 4}, {"high", 5}, {"low", 1}, {"volume", 7}};
    trading.control({{"cmd", "notify"}, {"notification", {{"Market", {{"chart_update",
        {{"asset_pair", {{"base", USDT}, {"quote", POLICY}}}, {"update", point}}}}}}}});
    trading.control({{"cmd", "notify"}, {"notification", {{"Market", {{"chart_update",
        {{"asset_pair", {{"base", POLICY}, {"quote", USDT}}}, {"update", point}}}}}}}});
    auto update = wait_for<From::Msg::ChartsUpdate>();
    ASSERT_TRUE(update);
    EXPECT_EQ(update->update.volume, 7);
    EXPECT_EQ(update->asset_pair.base, POLICY);

    // History: one page of three entries, then a live entry.
    json history = json::array();
    for (int i = 0; i < 3; ++i) {
        history.push_back({{"id", 10 + i}, {"order_id", 100 + i}, {"asset_pair", {{"base", POLICY}, {"quote", USDT}}},
                           {"trade_dir", "Sell"}, {"base_amount", 1000}, {"quote_amount", 30000000}, {"price", 30000.0},
                           {"txid", funding_txid}, {"status", "Confirmed"}});
    }
    trading.control({{"cmd", "market_history"}, {"list", history}});
    To::LoadHistory load;
    load.skip = 1;
    load.count = 1;
    send(To::Msg::LoadHistory{.value = load});
    auto page = wait_for<From::Msg::LoadHistory>();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->total, 3u);
    ASSERT_EQ(page->list.size(), 1u);
    EXPECT_EQ(page->list[0].id, 11u);
    EXPECT_EQ(page->list[0].txid, funding_txid);
    trading.control({{"cmd", "notify"}, {"notification", {{"Market", {{"history_updated",
        {{"order", history[0]}, {"is_new", true}}}}}}}});
    auto live = wait_for<From::Msg::HistoryUpdated>();
    ASSERT_TRUE(live);
    EXPECT_TRUE(live->is_new);
    EXPECT_EQ(live->order.id, 10u);
}

}  // namespace
}  // namespace corvanta::test
