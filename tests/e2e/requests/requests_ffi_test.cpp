// The worker's peg-out, asset and device requests through the C interface, network code 4
// against the trading-server, Electrum and registry doubles: a peg-out pays its Liquid fee out
// of the entered amount and never leaves a server order behind that the wallet cannot pay; the
// assets the wallet holds or held get their names and precisions without any market list;
// registered assets the wallet holds get token markets; asset details reach the UI; and the
// device requests of a software wallet answer as such.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <set>
#include <thread>

#include "client/wallet/helpers.h"
#include "common/pset_blind/pset_blind.h"
#include "liquid/crypto/keys.h"
#include "liquid/tx/address.h"
#include "tests/e2e/ffi/ffi_events.h"
#include "tests/support/child_process.h"

namespace corvanta::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// An asset neither the server nor the registry knows.
constexpr const char* STRAY = "c0ffee00c0ffee00c0ffee00c0ffee00c0ffee00c0ffee00c0ffee00c0ffee00";
constexpr std::int32_t TOKEN_MARKET = 3;
constexpr std::int32_t QUOTE_FEE = 2;

liquid::PrivateKey key_of(std::uint8_t fill)
{
    std::array<std::uint8_t, 32> bytes{};
    bytes.fill(fill);
    return *liquid::PrivateKey::from_bytes(bytes);
}

/// A confidential P2WPKH address of someone else, and its blinding private key as hex.
std::pair<std::string, std::string> external_address(std::uint8_t fill)
{
    const auto blinding = key_of(fill);
    const auto script = common::p2wpkh_script(key_of(static_cast<std::uint8_t>(fill + 1)).public_key());
    const liquid::Address address{liquid::Network::liquid, script, blinding.public_key().compressed()};
    std::array<std::uint8_t, 32> secret{};
    secret.fill(fill);
    return {*liquid::encode_address(address), base::to_hex(secret)};
}

class RequestsThroughFfi : public testing::Test, public FfiEvents {
protected:
    void SetUp() override
    {
        use_local_doubles(trading.port(), electrum.port());
        ::setenv("CORVANTA_LOCAL_REGISTRY_PORT", std::to_string(registry.port()).c_str(), 1);
        // Under the process's own directory: the registry stays where the first start opened it.
        work_dir = new_dir("first");
        std::tie(peg_address, peg_key) = external_address(0x41);
        std::tie(outside, outside_key) = external_address(0x51);
        // The Electrum double opens the outputs it checks with these keys.
        const auto master = client::wallet::wallet_master_blinding_key(MNEMONIC);
        ASSERT_TRUE(master);
        electrum.control({{"cmd", "watch"}, {"slip77", master->to_hex()}, {"blinding_keys", {peg_key, outside_key}}});
        recorder::drain();
    }
    void TearDown() override
    {
        // The worker outlives the test: the doubles go first and the worker is given time to
        // take in the lost links.
        trading.process().kill();
        electrum.process().kill();
        std::this_thread::sleep_for(1500ms);
    }

    static fs::path new_dir(const std::string& name)
    {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        auto dir = ClientLibrary::log_dir() / (std::string{test->name()} + "-" + name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        return dir;
    }

    /// Starts a client and logs in; the server's status is known afterwards.
    void start_and_log_in(const fs::path& dir)
    {
        client = ClientLibrary::get().start(LOCAL_LIQUID, dir);
        auto answer = log_in();
        ASSERT_TRUE(answer);
        ASSERT_TRUE(std::holds_alternative<From::Login::Result::Success>(answer->result));
        ASSERT_TRUE(arrives<From::Msg::ServerStatus>());
    }

    /// Has the registry download its lists (network settings, even unchanged ones, start a
    /// refresh) and waits until both were served and stored.
    void refresh_registry()
    {
        // Each test's double serves lists of its own: an earlier test's lists in this process
        // must not count as unchanged.
        const std::string stamp = testing::UnitTest::GetInstance()->current_test_info()->name();
        for (const auto* kind : {"assets", "icons"}) registry.control({{"cmd", "last_modified"}, {"kind", kind}, {"value", stamp}});
        To::NetworkSettings settings;
        settings.selected = To::NetworkSettings::Selected::Corvanta{};
        send(To::Msg::NetworkSettings{.value = std::move(settings)});
        std::set<std::string> served;
        for (auto until = std::chrono::steady_clock::now() + 20s; served.size() < 2 && std::chrono::steady_clock::now() < until;
             std::this_thread::sleep_for(100ms)) {
            for (const auto& r : registry.control({{"cmd", "requests"}})) served.insert(r["path"].get<std::string>());
        }
        ASSERT_EQ(served, (std::set<std::string>{"/index.json", "/icons.json"}));
        // The asset list is stored on a thread of its own after its download.
        std::this_thread::sleep_for(1500ms);
    }

    std::string receive_address()
    {
        send(To::Msg::GetRecvAddress{.value = REG});
        auto address = wait_for<From::Msg::RecvAddress>();
        return address ? address->addr.addr : std::string{};
    }

    /// Pays `outputs` ({asset, value}) to the wallet in one mined transaction.
    void fund(const json& outputs)
    {
        const auto address = receive_address();
        ASSERT_FALSE(address.empty());
        json paid = json::array();
        for (const auto& o : outputs) paid.push_back({{"address", address}, {"value", o["value"]}, {"asset", o["asset"]}});
        electrum.control({{"cmd", "fund"}, {"outputs", paid}, {"mine", true}});
    }

    /// Creates and sends a payment; the sent transaction's id.
    std::string pay(const std::string& address, std::int64_t amount, const std::string& asset)
    {
        To::Msg::CreateTx request;
        request.value.addressees.push_back(protocol::AddressAmount{address, amount, asset});
        send(std::move(request));
        auto created = wait_for<From::Msg::CreateTxResult>();
        if (!created) return {};
        const auto* tx = std::get_if<From::CreateTxResult::Result::CreatedTx>(&created->result);
        if (!tx) {
            ADD_FAILURE() << "create failed: " << std::get<From::CreateTxResult::Result::ErrorMsg>(created->result).value;
            return {};
        }
        send(To::Msg::SendTx{.value = {.id = tx->value.id}});
        auto sent = wait_for<From::Msg::SendResult>();
        EXPECT_TRUE(sent && std::holds_alternative<From::SendResult::Result::TxItem>(sent->result));
        electrum.control({{"cmd", "mine"}});
        return tx->value.id;
    }

    /// The peg-out orders the trading double received.
    std::vector<json> peg_out_orders()
    {
        std::vector<json> out;
        for (const auto& r : trading.control({{"cmd", "requests"}}))
            if (r["method"] == "Peg" && r["params"]["peg_in"] == false) out.push_back(r["params"]);
        return out;
    }

    From::PegOutAmount peg_out_amount(std::int64_t amount)
    {
        send(To::Msg::PegOutAmount{.value = {.amount = amount, .is_send_entered = true, .fee_rate = 2.0}});
        auto answer = wait_for<From::Msg::PegOutAmount>();
        return answer ? *answer : From::PegOutAmount{};
    }

    LocalPeer trading{"trading_server.mjs", {}, {"CORVANTA_MARKET_ENV=local_liquid"}};
    LocalPeer electrum{"electrum.mjs", {"--network", "liquid"}};
    LocalPeer registry{"registry.mjs"};
    fs::path work_dir;
    std::string peg_address, peg_key, outside, outside_key;
};

TEST_F(RequestsThroughFfi, DeviceRequestsOfASoftwareWallet)
{
    client = ClientLibrary::get().start(LOCAL_LIQUID, work_dir);
    const auto unlock = [&] {
        send(To::Msg::JadeUnlock{});
        auto answer = wait_for<From::Msg::JadeUnlock>();
        return answer ? *answer : protocol::GenericResponse{false, "no answer"};
    };
    const auto verify = [&](const std::string& addr) {
        send(To::Msg::JadeVerifyAddress{.value = {.addr = addr}});
        auto answer = wait_for<From::Msg::JadeVerifyAddress>();
        return answer ? *answer : protocol::GenericResponse{false, "no answer"};
    };
    EXPECT_EQ(unlock(), (protocol::GenericResponse{false, "no wallet_data"}));
    EXPECT_EQ(verify("lq1any"), (protocol::GenericResponse{false, "no wallet_data"}));

    auto answer = log_in();
    ASSERT_TRUE(answer);
    // A software wallet has no device to unlock: ready at once.
    EXPECT_EQ(unlock(), (protocol::GenericResponse{true, std::nullopt}));
    // Showing an address needs one handed out, the same one, and a device wallet.
    EXPECT_EQ(verify("lq1any"), (protocol::GenericResponse{false, "no last_recv_address"}));
    const auto address = receive_address();
    ASSERT_FALSE(address.empty());
    EXPECT_EQ(verify("lq1other"),
              (protocol::GenericResponse{false, "Condition failed: `latest_address.address.to_string() == msg.addr`"}));
    EXPECT_EQ(verify(address), (protocol::GenericResponse{false, "jade only request"}));
}

TEST_F(RequestsThroughFfi, PegOutPaysItsFeeFromTheEnteredAmountAndNeverLeavesAnUnpaidOrder)
{
    start_and_log_in(work_dir);
    if (HasFatalFailure()) return;
    trading.control({{"cmd", "peg_out_address"}, {"address", peg_address}});
    fund(json::array({{{"asset", POLICY}, {"value", 1'000'000}}}));
    ASSERT_TRUE(balances_become({{POLICY, 1'000'000}}));

    // Everything the wallet holds: the Liquid fee comes out of it before the server's figures
    // (0.1 percent, 201 vbytes at 2 sat/vbyte) apply.
    auto all = peg_out_amount(1'000'000);
    const auto* quote = std::get_if<From::PegOutAmount::Result::Amounts>(&all.result);
    ASSERT_NE(quote, nullptr) << std::get<From::PegOutAmount::Result::ErrorMsg>(all.result).value;
    const auto send_amount = quote->value.send_amount;
    EXPECT_LT(send_amount, 1'000'000);
    EXPECT_GT(send_amount, 1'000'000 - 1'000);
    EXPECT_EQ(quote->value.recv_amount,
              static_cast<std::int64_t>(std::llround(static_cast<double>(send_amount) * 0.999)) - 402);

    // More than the wallet holds: no quote at all.
    auto over = peg_out_amount(1'000'001);
    ASSERT_TRUE(std::holds_alternative<From::PegOutAmount::Result::ErrorMsg>(over.result));
    EXPECT_EQ(std::get<From::PegOutAmount::Result::ErrorMsg>(over.result).value, "insufficient funds");

    // The funds shrink after the quote: the request fails before the server makes an order.
    ASSERT_FALSE(pay(outside, 100'000, POLICY).empty());
    auto spent = wait_for<From::Msg::BalanceUpdate>([](const auto& u) {
        const auto balances = as_map(u.balances);
        return u.account == REG && balances.contains(POLICY) && balances.at(POLICY) < 900'000;
    });
    ASSERT_TRUE(spent);
    const auto left = as_map(spent->balances);
    To::PegOutRequest stale{.send_amount = send_amount, .recv_amount = quote->value.recv_amount, .is_send_entered = true,
                            .fee_rate = 2.0, .recv_addr = "bc1qpayout"};
    send(To::Msg::PegOutRequest{.value = stale});
    auto failed = wait_for<From::Msg::SwapFailed>();
    ASSERT_TRUE(failed);
    EXPECT_EQ(*failed, "insufficient funds");
    EXPECT_TRUE(peg_out_orders().empty());
    EXPECT_FALSE(take<From::Msg::UpdatedPegs>());

    // All that is left, sent: the order is made and the payment takes the wallet to zero.
    auto rest = peg_out_amount(left.at(POLICY));
    const auto* fresh = std::get_if<From::PegOutAmount::Result::Amounts>(&rest.result);
    ASSERT_NE(fresh, nullptr) << std::get<From::PegOutAmount::Result::ErrorMsg>(rest.result).value;
    const auto broadcasts = electrum.control({{"cmd", "state"}})["broadcasts"].size();
    pending.clear();
    send(To::Msg::PegOutRequest{.value = {.send_amount = fresh->value.send_amount, .recv_amount = fresh->value.recv_amount,
                                          .is_send_entered = true, .fee_rate = 2.0, .recv_addr = "bc1qpayout"}});
    auto followed = wait_for<From::Msg::UpdatedPegs>();
    ASSERT_TRUE(followed);
    EXPECT_FALSE(take<From::Msg::SwapFailed>());
    const auto orders = peg_out_orders();
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(orders[0]["send_amount"], fresh->value.send_amount);
    EXPECT_EQ(orders[0]["recv_addr"], "bc1qpayout");
    const json state = electrum.control({{"cmd", "state"}});
    ASSERT_EQ(state["broadcasts"].size(), broadcasts + 1);
    EXPECT_FALSE(state["broadcasts"].back().contains("error")) << state.dump();
    electrum.control({{"cmd", "mine"}});
    ASSERT_TRUE(balances_become({}));
}

TEST_F(RequestsThroughFfi, HeldAndSpentAssetsAreNamedWithoutAnyMarketList)
{
    const auto registered = registry.control({{"cmd", "issue"}, {"name", "Test Dollar"}, {"ticker", "TUSD"}, {"precision", 2}});
    const auto registered_id = registered["asset_id"].get<std::string>();
    // No market session at all: the server refuses every market request.
    trading.control({{"cmd", "error"}, {"method", "Market"}, {"code", "ServerError"}, {"message", "no market"}});
    client = ClientLibrary::get().start(LOCAL_LIQUID, work_dir);
    refresh_registry();
    if (HasFatalFailure()) return;
    auto answer = log_in();
    ASSERT_TRUE(answer);
    ASSERT_TRUE(arrives<From::Msg::ServerStatus>());

    fund(json::array({{{"asset", POLICY}, {"value", 1'000'000}},
                      {{"asset", registered_id}, {"value", 12'345}},
                      {{"asset", STRAY}, {"value", 5'000}}}));
    // The registry's record for the registered asset, a placeholder named after its id for
    // the other.
    auto known = wait_for<From::Msg::NewAsset>([&](const auto& a) { return a.asset_id == registered_id; });
    ASSERT_TRUE(known);
    EXPECT_EQ(known->name, "Test Dollar");
    EXPECT_EQ(known->ticker, "TUSD");
    EXPECT_EQ(known->precision, 2u);
    auto stray = wait_for<From::Msg::NewAsset>([](const auto& a) { return a.asset_id == STRAY; });
    ASSERT_TRUE(stray);
    EXPECT_EQ(stray->name, std::string{STRAY}.substr(0, 12));
    EXPECT_EQ(stray->ticker, std::string{STRAY}.substr(0, 6));
    EXPECT_EQ(stray->precision, 8u);
    EXPECT_TRUE(stray->unregistered);
    ASSERT_TRUE(balances_become({{POLICY, 1'000'000}, {registered_id, 12'345}, {STRAY, 5'000}}));

    // The stray asset is spent entirely: afterwards only the wallet's history holds it, and
    // two more blocks put that history out of the recent transactions a sync loads.
    ASSERT_FALSE(pay(outside, 5'000, STRAY).empty());
    EXPECT_FALSE(take<From::Msg::MarketList>());
    electrum.control({{"cmd", "mine"}, {"blocks", 2}});

    // A new start on a fresh directory: the wallet is found again from the chain, and the
    // asset it no longer holds is still named for its older history, once.
    const auto second = new_dir("again");
    pending.clear();
    start_and_log_in(second);
    if (HasFatalFailure()) return;
    auto again = wait_for<From::Msg::NewAsset>([](const auto& a) { return a.asset_id == STRAY; });
    ASSERT_TRUE(again);
    EXPECT_EQ(again->name, std::string{STRAY}.substr(0, 12));
    // Later syncs know it already: a payment to the wallet reloads it without a new record.
    ASSERT_TRUE(arrives<From::Msg::UpdatedTxs>());
    pending.clear();
    fund(json::array({{{"asset", POLICY}, {"value", 1'000}}}));
    ASSERT_TRUE(wait_for<From::Msg::UpdatedTxs>([](const auto& txs) { return !txs.items.empty(); }));
    EXPECT_FALSE(take<From::Msg::NewAsset>([](const auto& a) { return a.asset_id == STRAY; }));
}

TEST_F(RequestsThroughFfi, RegisteredAssetsHeldGetTokenMarketsAndDetailsArrive)
{
    const auto registered = registry.control({{"cmd", "issue"}, {"name", "Gold Token"}, {"ticker", "GOLD"}, {"precision", 0}});
    const auto gold = registered["asset_id"].get<std::string>();
    client = ClientLibrary::get().start(LOCAL_LIQUID, work_dir);
    refresh_registry();
    if (HasFatalFailure()) return;
    auto answer = log_in();
    ASSERT_TRUE(answer);
    ASSERT_TRUE(wait_for<From::Msg::MarketList>([](const auto& list) { return !list.markets.empty(); }));

    // Held: a market against every quote asset the server offers for tokens (USDt), besides
    // the server's own markets.
    fund(json::array({{{"asset", POLICY}, {"value", 100'000}}, {{"asset", gold}, {"value", 7}}}));
    auto markets = wait_for<From::Msg::MarketList>([&](const auto& list) {
        return std::any_of(list.markets.begin(), list.markets.end(), [&](const auto& m) { return m.asset_pair.base == gold; });
    });
    ASSERT_TRUE(markets);
    ASSERT_EQ(markets->markets.size(), 2u);
    EXPECT_EQ(markets->markets[0].asset_pair.base, POLICY);
    EXPECT_EQ(markets->markets[1].asset_pair, (protocol::AssetPair{gold, USDT}));
    EXPECT_EQ(markets->markets[1].type, TOKEN_MARKET);
    EXPECT_EQ(markets->markets[1].fee_asset, QUOTE_FEE);

    // Asset details: the issuance figures (an unknown offline amount as 0) and the chart.
    const json details = {{"AssetDetails",
                           {{"asset_id", gold}, {"name", "Gold Token"}, {"ticker", "GOLD"}, {"precision", 0},
                            {"icon_url", "https://example.invalid/gold.png"}, {"domain", "example.com"},
                            {"chain_stats", {{"issued_amount", 1000}, {"burned_amount", 10}, {"has_blinded_issuances", false}}},
                            {"chart_url", "https://example.invalid/chart"}}}};
    trading.control({{"cmd", "answer"}, {"method", "AssetDetails"}, {"response", details}});
    send(To::Msg::AssetDetails{.value = {.asset_id = gold}});
    auto shown = wait_for<From::Msg::AssetDetails>();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->asset_id, gold);
    ASSERT_TRUE(shown->stats);
    EXPECT_EQ(*shown->stats, (From::AssetDetails::Stats{1000, 10, 0, false}));
    EXPECT_EQ(shown->chart_url, "https://example.invalid/chart");
}

}  // namespace
}  // namespace corvanta::test
