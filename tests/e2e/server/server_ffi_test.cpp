// The worker's trading-server side through the C interface, network code 4 against the
// trading-server double (with its market extension) and the Electrum double: a mnemonic login
// connects and logs in to the server, assets, server status and prices arrive, a dropped link
// is reconnected and logged in again, a peg-in is followed to its confirmation, and the market
// list, order book with live changes, own orders and an online order submit and cancel arrive
// as From events.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <set>
#include <thread>

#include "tests/e2e/ffi/ffi_events.h"
#include "tests/support/child_process.h"

namespace corvanta::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class ServerThroughFfi : public testing::Test, public FfiEvents {
protected:
    void SetUp() override
    {
        use_local_doubles(trading.port(), electrum.port());
        work_dir = fresh_work_dir("server-ffi");
        recorder::drain();
    }
    void TearDown() override { remove_work_dir(work_dir); }

    std::size_t requests(const std::string& method)
    {
        std::size_t n = 0;
        for (const auto& r : trading.control({{"cmd", "requests"}}))
            if (r["method"] == method) ++n;
        return n;
    }

    protocol::AssetPair pair() { return protocol::AssetPair{POLICY, USDT}; }

    LocalPeer trading{"trading_server.mjs", {}, {"CORVANTA_MARKET_ENV=local_liquid"}};
    LocalPeer electrum{"electrum.mjs", {"--network", "liquid"}};
    fs::path work_dir;
};

TEST_F(ServerThroughFfi, LoginServerPegAndMarket)
{
    json book = json::array({{{"order_id", 7}, {"asset_pair", {{"base", POLICY}, {"quote", USDT}}}, {"trade_dir", "Buy"},
                              {"amount", 5000}, {"price", 30000.5}, {"online", true}}});
    trading.control({{"cmd", "market_book"}, {"orders", book}});

    client = ClientLibrary::get().start(LOCAL_LIQUID, work_dir);
    // The cached or built-in assets come before any login.
    ASSERT_TRUE(arrives<From::Msg::NewAsset>());

    auto answer = log_in();
    ASSERT_TRUE(answer);
    ASSERT_TRUE(std::holds_alternative<From::Login::Result::Success>(answer->result));

    // The login sequence: connected, the server's assets, status and the stablecoin prices.
    ASSERT_TRUE(arrives<From::Msg::ServerConnected>());
    ASSERT_TRUE(wait_for<From::Msg::NewAsset>([](const auto& a) { return a.asset_id == USDT; }));
    ASSERT_TRUE(arrives<From::Msg::ServerStatus>());
    auto price = wait_for<From::Msg::PriceUpdate>();
    ASSERT_TRUE(price);
    EXPECT_EQ(price->bid, 0.99);
    EXPECT_EQ(requests("LoginClient"), 1u);

    // The market session logs in once the wallet has synced: list and own orders.
    auto markets = wait_for<From::Msg::MarketList>([](const auto& list) { return !list.markets.empty(); });
    ASSERT_TRUE(markets);
    EXPECT_EQ(markets->markets[0].asset_pair.base, POLICY);
    ASSERT_TRUE(arrives<From::Msg::OwnOrders>());

    // The wallet's addresses are registered batch by batch: both chains of both kinds.
    const auto until = std::chrono::steady_clock::now() + 30s;
    while (requests("RegisterAddresses") < 4 && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(50ms);
    std::set<std::string> registered;
    for (const auto& r : trading.control({{"cmd", "requests"}}))
        if (r["method"] == "RegisterAddresses")
            for (const auto& a : r["params"]["addresses"]) registered.insert(a.get<std::string>());
    EXPECT_EQ(registered.size(), 400u);

    // The double cuts the link: the client notices, connects and logs in again.
    trading.control({{"cmd", "drop"}});
    ASSERT_TRUE(arrives<From::Msg::ServerDisconnected>());
    ASSERT_TRUE(arrives<From::Msg::ServerConnected>());
    ASSERT_TRUE(arrives<From::Msg::ServerStatus>());
    EXPECT_GE(requests("LoginClient"), 2u);

    // A peg-in: the wait screen, then its confirmation.
    send(To::Msg::PegInRequest{});
    auto wait = wait_for<From::Msg::PeginWaitTx>();
    ASSERT_TRUE(wait);
    EXPECT_EQ(wait->peg_addr, "bc1qpegaddress");
    EXPECT_FALSE(wait->recv_addr.empty());
    trading.control({{"cmd", "peg_confirm"}, {"order_id", wait->order_id}, {"confs", 2}, {"total", 2}});
    auto pegs = wait_for<From::Msg::UpdatedPegs>([&](const auto& p) { return p.order_id == wait->order_id && !p.items.empty(); });
    ASSERT_TRUE(pegs);
    ASSERT_TRUE(arrives<From::Msg::SwapSucceed>());

    // The order book of one market, with live changes.
    send(To::Msg::MarketSubscribe{.value = pair()});
    auto orders = wait_for<From::Msg::PublicOrders>();
    ASSERT_TRUE(orders);
    ASSERT_EQ(orders->list.size(), 1u);
    EXPECT_EQ(orders->list[0].price, 30000.5);
    json created = book[0];
    created["order_id"] = 8;
    trading.control({{"cmd", "notify"}, {"notification", {{"Market", {{"public_order_created", {{"order", created}}}}}}}});
    trading.control({{"cmd", "notify"}, {"notification", {{"Market", {{"public_order_removed",
        {{"asset_pair", {{"base", POLICY}, {"quote", USDT}}}, {"order_id", 7}}}}}}}});
    ASSERT_TRUE(arrives<From::Msg::PublicOrderCreated>());
    ASSERT_TRUE(arrives<From::Msg::PublicOrderRemoved>());

    // Funds for the online order: the server is handed the wallet's blinded outputs.
    send(To::Msg::GetRecvAddress{.value = 1});
    auto address = wait_for<From::Msg::RecvAddress>();
    ASSERT_TRUE(address);
    json outputs = json::array({{{"address", address->addr.addr}, {"value", 500000}, {"asset", POLICY}},
                                {{"address", address->addr.addr}, {"value", 70000000}, {"asset", USDT}}});
    electrum.control({{"cmd", "fund"}, {"outputs", outputs}, {"mine", true}});
    ASSERT_TRUE(wait_for<From::Msg::BalanceUpdate>([](const auto& b) { return b.balances.size() >= 2; }));

    // An online order: submitted, reported as our own, then cancelled.
    To::OrderSubmit submit;
    submit.asset_pair = pair();
    submit.base_amount = 100000;
    submit.price = 1e-7;
    submit.price_tracking = 0.0001;
    submit.trade_dir = 1;
    submit.ttl_seconds = 60;
    send(To::Msg::OrderSubmit{.value = submit});
    auto submitted = wait_for<From::Msg::OrderSubmit>();
    ASSERT_TRUE(submitted);
    const auto* ok = std::get_if<From::OrderSubmit::Result::SubmitSucceed>(&submitted->result);
    ASSERT_NE(ok, nullptr) << std::get<From::OrderSubmit::Result::Error>(submitted->result).value;
    ASSERT_TRUE(arrives<From::Msg::OwnOrderCreated>());
    std::size_t handed = 0;
    for (auto limit = std::chrono::steady_clock::now() + 20s; handed == 0 && std::chrono::steady_clock::now() < limit;
         std::this_thread::sleep_for(100ms)) {
        for (const auto& r : trading.control({{"cmd", "requests"}}))
            if (r["method"] == "Market" && r["params"].contains("add_utxos")) handed += r["params"]["add_utxos"]["utxos"].size();
    }
    EXPECT_EQ(handed, 1u);
    To::OrderCancel cancel;
    cancel.order_id.id = ok->value.order_id.id;
    send(To::Msg::OrderCancel{.value = cancel});
    auto cancelled = wait_for<From::Msg::OrderCancel>();
    ASSERT_TRUE(cancelled);
    EXPECT_TRUE(cancelled->success) << cancelled->error_msg.value_or("");
    ASSERT_TRUE(arrives<From::Msg::OwnOrderRemoved>());
}

}  // namespace
}  // namespace corvanta::test
