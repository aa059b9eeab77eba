// The worker's trading-server side through the C interface, network code 4 against the
// trading-server double (with its market extension) and the Electrum double: a mnemonic login
// connects and logs in to the server, assets, server status and prices arrive, a dropped link
// is reconnected and logged in again, a peg-in is followed to its confirmation, and the market
// list, order book with live changes, own orders and an online order submit and cancel arrive
// as From events.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <set>
#include <thread>

#include "tests/client_ffi/library.h"
#include "tests/support/child_process.h"

namespace corvanta::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using nlohmann::json;
using protocol::From;
using protocol::To;

constexpr std::int32_t LOCAL_LIQUID = 4;
constexpr const char* MNEMONIC = "legal winner thank year wave sausage worth useful legal winner thank yellow";
constexpr const char* POLICY = "6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d";
constexpr const char* USDT = "ce091c998b83c78bb71a632313ba3760f1763d9cfcffae02258ffa9865a37bd2";

class ServerThroughFfi : public testing::Test {
protected:
    void SetUp() override
    {
        ::setenv("CORVANTA_LOCAL_HOST", "127.0.0.1", 1);
        ::setenv("CORVANTA_LOCAL_LIQUID_PORT", std::to_string(trading.port()).c_str(), 1);
        ::setenv("CORVANTA_LOCAL_ELECTRUM_PORT", std::to_string(electrum.port()).c_str(), 1);
        work_dir = fs::temp_directory_path() / ("server-ffi-" + std::to_string(::getpid()));
        fs::remove_all(work_dir);
        fs::create_directories(work_dir);
        recorder::drain();
    }
    void TearDown() override { fs::remove_all(work_dir); }

    /// Waits for an event of type M that satisfies `accept` and takes it; other events stay.
    template <typename M>
    std::optional<decltype(M::value)> wait_for(std::function<bool(const decltype(M::value)&)> accept = {},
                                               std::chrono::milliseconds limit = 60s)
    {
        const auto until = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < until) {
            for (auto& from : recorder::drain()) pending.push_back(std::move(from));
            for (auto it = pending.begin(); it != pending.end(); ++it) {
                if (auto* m = std::get_if<M>(&it->msg); m && (!accept || accept(m->value))) {
                    auto value = std::move(m->value);
                    pending.erase(it);
                    return value;
                }
            }
            for (const auto id : recorder::wait_ids(1, 200ms)) pending.push_back(recorder::decode_and_free(id));
        }
        ADD_FAILURE() << "waited in vain for " << M::VARIANT_NAME;
        return std::nullopt;
    }
    /// Waits for an event of type M, dropping the ones of that type already seen.
    template <typename M>
    bool arrives(std::chrono::milliseconds limit = 60s)
    {
        return wait_for<M>({}, limit).has_value();
    }

    std::size_t requests(const std::string& method)
    {
        std::size_t n = 0;
        for (const auto& r : trading.control({{"cmd", "requests"}}))
            if (r["method"] == method) ++n;
        return n;
    }

    void send(To::Msg::Variant msg) { ClientLibrary::get().send(client, std::move(msg)); }

    protocol::AssetPair pair() { return protocol::AssetPair{POLICY, USDT}; }

    LocalPeer trading{"trading_server.mjs", {}, {"CORVANTA_MARKET_ENV=local_liquid"}};
    LocalPeer electrum{"electrum.mjs", {"--network", "liquid"}};
    fs::path work_dir;
    std::uint64_t client = 0;
    std::vector<From> pending;
};

TEST_F(ServerThroughFfi, LoginServerPegAndMarket)
{
    json book = json::array({{{"order_id", 7}, {"asset_pair", {{"base", POLICY}, {"quote", USDT}}}, {"trade_dir", "Buy"},
                              {"amount", 5000}, {"price", 30000.5}, {"online", true}}});
    trading.control({{"cmd", "market_book"}, {"orders", book}});

    client = ClientLibrary::get().start(LOCAL_LIQUID, work_dir);
    // The cached or built-in assets come before any login.
    ASSERT_TRUE(arrives<From::Msg::NewAsset>());

    To::Login login;
    login.wallet = To::Login::Wallet::Mnemonic{.value = base::SecretBytes{std::string_view{MNEMONIC}}};
    send(To::Msg::Login{.value = std::move(login)});
    auto answer = wait_for<From::Msg::Login>();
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
