// The AMP account end to end through the C interface: the login registers it with the
// Green double, then its addresses, balances and history reach the UI, and a payment
// from it is co-signed by the double and mined by the Electrum double; the same through
// a SOCKS5 proxy (microsocks), a backend that stays silent past a short call deadline, and
// login refusals: the permanent ones shown once, the passing ones retried unseen.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string_view>
#include <thread>
#include <variant>

#include "liquid/crypto/keys.h"
#include "liquid/tx/address.h"
#include "liquid/tx/script.h"
#include "liquid/tx/transaction.h"
#include "tests/e2e/ffi/ffi_events.h"
#include "tests/e2e/ffi/outside_address.h"
#include "tests/support/child_process.h"

namespace corvanta::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class AmpThroughFfi : public testing::Test, public FfiEvents {
protected:
    AmpThroughFfi() : FfiEvents{EventWaits{.limit = 60s, .name_pending = true}} {}

    void SetUp() override
    {
        ::setenv("CORVANTA_LOCAL_HOST", "127.0.0.1", 1);
        ::setenv("CORVANTA_LOCAL_ELECTRUM_PORT", std::to_string(electrum.port()).c_str(), 1);
        ::setenv("CORVANTA_LOCAL_GREEN_PORT", std::to_string(green.port()).c_str(), 1);
        work_dir = fresh_work_dir("amp-ffi");
        show_wallet_to(electrum);
        recorder::drain();
    }
    void TearDown() override
    {
        // A logged-in wallet goes on writing into its work directory (the AMP account saves
        // its cache after each load a new block starts): it is logged out, its sessions
        // ended, before the directory is removed.
        if (client != 0) {
            send(To::Msg::Logout{});
            EXPECT_TRUE(wait_for<From::Msg::Logout>({}, 20s, false));
        }
        ::unsetenv("CORVANTA_LOCAL_GREEN_PORT");
        ::unsetenv("CORVANTA_LOCAL_AMP_REQUEST_MS");
        remove_work_dir(work_dir);
    }

    std::size_t green_calls(std::string_view procedure)
    {
        const json state = green.control({{"cmd", "state"}});
        std::size_t n = 0;
        for (const auto& call : state["calls"]) n += call["procedure"] == procedure ? 1 : 0;
        return n;
    }

    void use_proxy(std::uint16_t port)
    {
        To::ProxySettings settings;
        settings.proxy = To::ProxySettings::Proxy{.host = "127.0.0.1", .port = port};
        send(To::Msg::ProxySettings{.value = std::move(settings)});
    }

    /// Funds the account's next address with `value` of the policy asset and waits for
    /// the balance; false when it does not come.
    bool fund_amp(std::int64_t value)
    {
        const auto address = amp_address();
        if (address.empty()) return false;
        electrum.control({{"cmd", "fund"}, {"outputs", {{{"address", address}, {"value", value}}}}, {"mine", true}});
        return amp_balance_becomes(value) == value;
    }

    /// A payment of `amount` to an outside address: the create answer's id, or the text
    /// of the refusal of either the create or the send.
    std::variant<std::string, std::string> try_pay(std::int64_t amount)
    {
        using Answer = std::variant<std::string, std::string>;
        const auto [outside, outside_blinding] = outside_address();
        electrum.control({{"cmd", "watch"}, {"blinding_keys", {outside_blinding}}});
        To::Msg::CreateTx request;
        request.value.addressees = {{outside, amount, POLICY}};
        send(To::Msg::Variant{std::move(request)});
        auto created = wait_for<From::Msg::CreateTxResult>();
        if (!created) return Answer{std::in_place_index<1>, "no create answer"};
        if (const auto* e = std::get_if<From::CreateTxResult::Result::ErrorMsg>(&created->result)) {
            return Answer{std::in_place_index<1>, e->value};
        }
        send(To::Msg::SendTx{
            .value = {.id = std::get<From::CreateTxResult::Result::CreatedTx>(created->result).value.id}});
        auto sent = wait_for<From::Msg::SendResult>();
        if (!sent) return Answer{std::in_place_index<1>, "no send answer"};
        if (const auto* e = std::get_if<From::SendResult::Result::ErrorMsg>(&sent->result)) {
            return Answer{std::in_place_index<1>, e->value};
        }
        return Answer{std::in_place_index<0>, std::get<From::SendResult::Result::TxItem>(sent->result).value.id};
    }

    /// `try_pay` after a reconnection: a refusal for a link that is still coming back (the
    /// AMP session or the wallet's Electrum connection) is tried again for up to 10 s.
    std::variant<std::string, std::string> pay_once_reconnected(std::int64_t amount)
    {
        auto paid = try_pay(amount);
        for (int attempt = 0; attempt < 20 && paid.index() == 1; ++attempt) {
            const auto& error = std::get<1>(paid);
            if (error.find("disconnected") == std::string::npos && error.find("not connected") == std::string::npos) {
                break;
            }
            std::this_thread::sleep_for(500ms);
            paid = try_pay(amount);
        }
        return paid;
    }

    void start_and_login()
    {
        client = ClientLibrary::get().start(LOCAL_LIQUID, work_dir);
        auto answer = log_in();
        ASSERT_TRUE(answer);
        ASSERT_TRUE(std::holds_alternative<From::Login::Result::Success>(answer->result));
    }

    std::string amp_id()
    {
        auto registered = wait_for<From::Msg::RegisterAmp>();
        if (!registered) return {};
        const auto* id = std::get_if<From::RegisterAmp::Result::AmpId>(&registered->result);
        return id ? id->value : std::string{};
    }

    std::string amp_address()
    {
        send(To::Msg::GetRecvAddress{.value = AMP});
        auto answer = wait_for<From::Msg::RecvAddress>();
        EXPECT_TRUE(answer);
        if (!answer) return {};
        EXPECT_EQ(answer->account, AMP);
        return answer->addr.addr;
    }

    std::int64_t amp_balance_becomes(std::int64_t expected, const std::string& asset = POLICY)
    {
        auto update = wait_for<From::Msg::BalanceUpdate>([&](const From::BalanceUpdate& u) {
            return u.account == AMP && as_map(u.balances)[asset] == expected;
        });
        return update ? as_map(update->balances)[asset] : -1;
    }

    /// Sends the request and the transaction it creates; the txid broadcast, or empty.
    std::string create_and_send(To::Msg::CreateTx request)
    {
        send(To::Msg::Variant{std::move(request)});
        auto created = wait_for<From::Msg::CreateTxResult>();
        if (!created) return {};
        const auto* ok = std::get_if<From::CreateTxResult::Result::CreatedTx>(&created->result);
        if (!ok) {
            ADD_FAILURE() << std::get<From::CreateTxResult::Result::ErrorMsg>(created->result).value;
            return {};
        }
        send(To::Msg::SendTx{.value = {.id = ok->value.id}});
        auto sent = wait_for<From::Msg::SendResult>();
        if (!sent) return {};
        if (auto* error = std::get_if<From::SendResult::Result::ErrorMsg>(&sent->result)) {
            ADD_FAILURE() << error->value;
            return {};
        }
        return std::get<From::SendResult::Result::TxItem>(sent->result).value.id;
    }

    LocalPeer electrum{"electrum.mjs", {"--network", "liquid"}};
    LocalPeer green{"green.mjs", {"--electrum", std::to_string(electrum.port())}};
    fs::path work_dir;
};

TEST_F(AmpThroughFfi, LoginRegistersTheAccountAndItsAddressesBalanceAndHistoryArrive)
{
    start_and_login();
    const auto gaid = amp_id();
    ASSERT_FALSE(gaid.empty());
    EXPECT_EQ(gaid, green.control({{"cmd", "user"}})["subaccounts"][0]["receiving_id"].get<std::string>());

    const auto address = amp_address();
    ASSERT_FALSE(address.empty());
    electrum.control({{"cmd", "fund"}, {"outputs", {{{"address", address}, {"value", 250000}}}}, {"mine", true}});
    EXPECT_EQ(amp_balance_becomes(250000), 250000);

    send(To::Msg::LoadAddresses{.value = AMP});
    auto addresses = wait_for<From::Msg::LoadAddresses>();
    ASSERT_TRUE(addresses);
    ASSERT_FALSE(addresses->error_msg) << *addresses->error_msg;
    ASSERT_FALSE(addresses->addresses.empty());
    EXPECT_EQ(addresses->addresses.front().address, address);  // the newest pointer first

    // A history whose pages lie inside one block: three payments mined together, pages of two.
    green.control({{"cmd", "page_size"}, {"size", 2}});
    for (int k = 0; k < 3; ++k) {
        electrum.control({{"cmd", "fund"}, {"outputs", {{{"address", amp_address()}, {"value", 1000 + k}}}}});
    }
    electrum.control({{"cmd", "mine"}});
    EXPECT_EQ(amp_balance_becomes(253003), 253003);
    send(To::Msg::LoadTransactions{});
    auto history = wait_for<From::Msg::LoadTransactions>();
    ASSERT_TRUE(history);
    ASSERT_FALSE(history->error_msg) << *history->error_msg;
    EXPECT_EQ(history->txs.size(), 4U);
}

TEST_F(AmpThroughFfi, AnAddressWhoseScriptTheBackendDoesNotShareIsRefused)
{
    start_and_login();
    ASSERT_FALSE(amp_id().empty());
    // Every address from here on, so an address the session fetches on its own after the
    // login cannot take the one fault meant for the request below.
    green.control({{"cmd", "fault"}, {"procedure", "com.greenaddress.vault.fund"}, {"mode", "wrong_script"}, {"count", 1000}});
    send(To::Msg::GetRecvAddress{.value = AMP});
    auto shown = wait_for<From::Msg::ShowMessage>();
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->text.find("the backend's script differs") != std::string::npos) << shown->text;
    EXPECT_TRUE(stays_away<From::Msg::RecvAddress>(500ms));
}

TEST_F(AmpThroughFfi, PaymentFromTheAmpAccountIsCoSignedAndMined)
{
    start_and_login();
    ASSERT_FALSE(amp_id().empty());
    const auto address = amp_address();
    electrum.control({{"cmd", "fund"}, {"outputs", {{{"address", address}, {"value", 300000}}}}, {"mine", true}});
    ASSERT_EQ(amp_balance_becomes(300000), 300000);

    To::Msg::CreateTx request;
    const auto [outside, outside_blinding] = outside_address();
    electrum.control({{"cmd", "watch"}, {"blinding_keys", {outside_blinding}}});
    request.value.addressees = {{outside, 100000, POLICY}};
    send(To::Msg::Variant{std::move(request)});
    auto created = wait_for<From::Msg::CreateTxResult>();
    ASSERT_TRUE(created);
    const auto* ok = std::get_if<From::CreateTxResult::Result::CreatedTx>(&created->result);
    ASSERT_TRUE(ok) << std::get<From::CreateTxResult::Result::ErrorMsg>(created->result).value;
    const auto id = ok->value.id;

    send(To::Msg::SendTx{.value = {.id = id}});
    auto sent = wait_for<From::Msg::SendResult>();
    ASSERT_TRUE(sent);
    if (auto* error = std::get_if<From::SendResult::Result::ErrorMsg>(&sent->result)) {
        FAIL() << error->value << " / " << electrum.control({{"cmd", "state"}}).dump();
    }
    // The scriptSig of a P2SH-wrapped input is part of the txid: the id of the created
    // (unsigned) transaction is not the one broadcast.
    const auto txid = std::get<From::SendResult::Result::TxItem>(sent->result).value.id;

    // The Electrum double checked both signatures of the 2-of-2 input before taking it.
    const auto state = green.control({{"cmd", "state"}});
    std::size_t signs = 0;
    for (const auto& call : state["calls"]) signs += call["procedure"] == "com.greenaddress.vault.sign_raw_tx" ? 1 : 0;
    EXPECT_EQ(signs, 1U);
    auto tx = liquid::Transaction::from_hex(electrum.control({{"cmd", "tx"}, {"txid", txid}})["hex"].get<std::string>());
    ASSERT_TRUE(tx);
    ASSERT_EQ(tx->inputs.size(), 1U);
    EXPECT_EQ(tx->inputs[0].witness.size(), 4U);
    // The estimate counted the 2-of-2 witness of the final shape.
    EXPECT_LE(std::abs(ok->value.vsize - static_cast<std::int64_t>(tx->vsize())), 2);
    electrum.control({{"cmd", "mine"}});
    EXPECT_EQ(amp_balance_becomes(0), 0);  // the change of the policy asset goes to the regular account
}

TEST_F(AmpThroughFfi, BlindedValuesOfAPaymentToTheAccountHoldItsOutput)
{
    start_and_login();
    ASSERT_FALSE(amp_id().empty());
    const auto funded = electrum.control(
        {{"cmd", "fund"}, {"outputs", {{{"address", amp_address()}, {"value", 250000}}}}, {"mine", true}});
    const auto txid = funded["txid"].get<std::string>();
    ASSERT_EQ(amp_balance_becomes(250000), 250000);
    ASSERT_TRUE(wait_for<From::Msg::UpdatedTxs>([&](const From::UpdatedTxs& txs) {
        return std::any_of(txs.items.begin(), txs.items.end(), [&](const auto& item) { return item.id == txid; });
    }));
    send(To::Msg::BlindedValues{.value = {.txid = txid}});
    auto answer = wait_for<From::Msg::BlindedValues>();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->txid, txid);
    const auto* values = std::get_if<From::BlindedValues::Result::BlindedValues>(&answer->result);
    ASSERT_TRUE(values);
    // value, asset, value blinding factor, asset blinding factor of the account's output.
    EXPECT_TRUE(values->value.starts_with("250000," + std::string{POLICY} + ",")) << values->value;
    EXPECT_EQ(std::count(values->value.begin(), values->value.end(), ','), 3) << values->value;
}

TEST_F(AmpThroughFfi, OutputsAskedForDuringAReloadAreAnsweredFromWhatTheAccountHolds)
{
    // No call of the session is cut short by its deadline while the test runs.
    ::setenv("CORVANTA_LOCAL_AMP_REQUEST_MS", "600000", 1);
    start_and_login();
    ASSERT_FALSE(amp_id().empty());
    ASSERT_TRUE(fund_amp(300'000));

    // The backend leaves the reload that the next payment starts unanswered.
    const auto reloads = green_calls("com.greenaddress.txs.get_all_unspent_outputs");
    green.control(
        {{"cmd", "fault"}, {"procedure", "com.greenaddress.txs.get_all_unspent_outputs"}, {"mode", "silence"}});
    electrum.control({{"cmd", "fund"}, {"outputs", {{{"address", amp_address()}, {"value", 5000}}}}, {"mine", true}});
    const auto limit = std::chrono::steady_clock::now() + 30s;
    while (green_calls("com.greenaddress.txs.get_all_unspent_outputs") == reloads &&
           std::chrono::steady_clock::now() < limit) {
        std::this_thread::sleep_for(100ms);
    }
    ASSERT_GT(green_calls("com.greenaddress.txs.get_all_unspent_outputs"), reloads) << "no reload started";

    // The UI is answered with the outputs the account holds, the reload still running.
    send(To::Msg::LoadUtxos{.value = AMP});
    auto answer = wait_for<From::Msg::LoadUtxos>([](const From::LoadUtxos& u) { return u.account == AMP; }, 30s);
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->error_msg) << *answer->error_msg;
    ASSERT_EQ(answer->utxos.size(), 1U);
    EXPECT_EQ(answer->utxos[0].amount, 300'000U);
    EXPECT_EQ(answer->utxos[0].asset_id, POLICY);
}

TEST_F(AmpThroughFfi, APaymentGoesOutWhileTheBackendHoldsAReloadOpen)
{
    ::setenv("CORVANTA_LOCAL_AMP_REQUEST_MS", "600000", 1);
    start_and_login();
    ASSERT_FALSE(amp_id().empty());
    ASSERT_TRUE(fund_amp(300'000));

    const std::string reload = "com.greenaddress.txs.get_all_unspent_outputs";
    const auto reloads = green_calls(reload);
    green.control({{"cmd", "fault"}, {"procedure", reload}, {"mode", "silence"}});
    electrum.control({{"cmd", "fund"}, {"outputs", {{{"address", amp_address()}, {"value", 5000}}}}, {"mine", true}});
    const auto limit = std::chrono::steady_clock::now() + 30s;
    while (green_calls(reload) == reloads && std::chrono::steady_clock::now() < limit)
        std::this_thread::sleep_for(100ms);
    ASSERT_GT(green_calls(reload), reloads) << "no reload started";

    // Signing takes the account's outputs from the last reload: the payment is co-signed and
    // broadcast, the reload still unanswered, and the worker answers the UI meanwhile.
    const auto [outside, outside_blinding] = outside_address();
    electrum.control({{"cmd", "watch"}, {"blinding_keys", {outside_blinding}}});
    To::Msg::CreateTx request;
    request.value.addressees = {{outside, 100'000, POLICY}};
    send(To::Msg::Variant{std::move(request)});
    auto created = wait_for<From::Msg::CreateTxResult>();
    ASSERT_TRUE(created);
    const auto* ok = std::get_if<From::CreateTxResult::Result::CreatedTx>(&created->result);
    ASSERT_TRUE(ok) << std::get<From::CreateTxResult::Result::ErrorMsg>(created->result).value;
    send(To::Msg::SendTx{.value = {.id = ok->value.id}});
    send(To::Msg::LoadUtxos{.value = AMP});
    auto sent = wait_for<From::Msg::SendResult>({}, 20s);
    ASSERT_TRUE(sent) << "the payment waited for the reload";
    ASSERT_TRUE(std::holds_alternative<From::SendResult::Result::TxItem>(sent->result))
        << std::get<From::SendResult::Result::ErrorMsg>(sent->result).value;
    EXPECT_TRUE(wait_for<From::Msg::LoadUtxos>([](const From::LoadUtxos& u) { return u.account == AMP; }, 20s));
    EXPECT_EQ(green_calls("com.greenaddress.vault.sign_raw_tx"), 1U);
}

TEST_F(AmpThroughFfi, AHistoryWithMoreThanAPageCreatedAtOneInstantIsFetchedPastIt)
{
    start_and_login();
    ASSERT_FALSE(amp_id().empty());
    // Three payments the backend took in at one instant, more than its page of two holds,
    // then one more later.
    green.control({{"cmd", "page_size"}, {"size", 2}});
    const auto instant =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    green.control({{"cmd", "created_at"}, {"micros", instant}});
    for (int k = 0; k < 3; ++k) {
        electrum.control({{"cmd", "fund"}, {"outputs", {{{"address", amp_address()}, {"value", 1000 + k}}}}});
    }
    electrum.control({{"cmd", "mine"}});
    ASSERT_EQ(amp_balance_becomes(3003), 3003);
    green.control({{"cmd", "created_at"}, {"micros", nullptr}});
    const auto funded = electrum.control(
        {{"cmd", "fund"}, {"outputs", {{{"address", amp_address()}, {"value", 7000}}}}, {"mine", true}});
    const auto later = funded["txid"].get<std::string>();
    ASSERT_EQ(amp_balance_becomes(10003), 10003);

    send(To::Msg::LoadTransactions{});
    auto history = wait_for<From::Msg::LoadTransactions>();
    ASSERT_TRUE(history);
    ASSERT_FALSE(history->error_msg) << *history->error_msg;
    EXPECT_TRUE(std::any_of(history->txs.begin(), history->txs.end(), [&](const auto& tx) { return tx.id == later; }))
        << "the payment after the full page is missing from " << history->txs.size() << " transactions";
    // The backend's paging by creation time reaches only one page of those made at one
    // instant: the two of the first page and the later one.
    EXPECT_GE(history->txs.size(), 3U);
}

TEST_F(AmpThroughFfi, PaymentOfASecurityKeepsItsChangeInTheAmpAccount)
{
    // An asset of no market: its change stays with the account its coins came from.
    const std::string security(64, 'a');
    start_and_login();
    ASSERT_FALSE(amp_id().empty());
    send(To::Msg::GetRecvAddress{.value = REG});
    auto regular = wait_for<From::Msg::RecvAddress>();
    ASSERT_TRUE(regular);
    electrum.control({{"cmd", "fund"}, {"outputs", {{{"address", regular->addr.addr}, {"value", 50000}}}}, {"mine", true}});
    ASSERT_TRUE(balances_become({{POLICY, 50000}}));
    electrum.control({{"cmd", "fund"}, {"outputs", {{{"address", amp_address()}, {"value", 1000}, {"asset", security}}}},
                      {"mine", true}});
    ASSERT_EQ(amp_balance_becomes(1000, security), 1000);

    const auto [outside, outside_blinding] = outside_address();
    electrum.control({{"cmd", "watch"}, {"blinding_keys", {outside_blinding}}});
    To::Msg::CreateTx request;
    request.value.addressees = {{outside, 400, security}};
    const auto txid = create_and_send(std::move(request));
    ASSERT_FALSE(txid.empty());
    electrum.control({{"cmd", "mine"}});
    EXPECT_EQ(amp_balance_becomes(600, security), 600);
    // The network fee came from the regular account's L-BTC; the backend co-signed once.
    const auto state = green.control({{"cmd", "state"}});
    std::size_t signs = 0;
    for (const auto& call : state["calls"]) signs += call["procedure"] == "com.greenaddress.vault.sign_raw_tx" ? 1 : 0;
    EXPECT_EQ(signs, 1U);
}

TEST_F(AmpThroughFfi, LoggingInAgainFindsTheRegisteredAccountThroughTheProxyAfterAnAbort)
{
    client = ClientLibrary::get().start(LOCAL_LIQUID, work_dir);
    send(To::Msg::AppState{.value = {.active = true}});  // only a session in the foreground reconnects
    auto first = log_in();
    ASSERT_TRUE(first && std::holds_alternative<From::Login::Result::Success>(first->result));
    const auto gaid = amp_id();
    ASSERT_FALSE(gaid.empty());
    send(To::Msg::Logout{});
    ASSERT_TRUE(arrives<From::Msg::Logout>());

    // The backend turns the next session away at once; the wallet comes back through the
    // proxy the user set meanwhile, and logs in to the account it registered before.
    green.control({{"cmd", "fault"}, {"procedure", "hello"}, {"mode", "abort"}});
    LocalPeer socks{"socks5.mjs"};
    To::ProxySettings settings;
    settings.proxy = To::ProxySettings::Proxy{.host = "127.0.0.1", .port = socks.port()};
    send(To::Msg::ProxySettings{.value = std::move(settings)});
    auto answer = log_in();
    ASSERT_TRUE(answer && std::holds_alternative<From::Login::Result::Success>(answer->result));
    EXPECT_EQ(amp_id(), gaid);

    const auto state = green.control({{"cmd", "state"}});
    std::size_t registers = 0;
    for (const auto& call : state["calls"]) registers += call["procedure"] == "com.greenaddress.login.register" ? 1 : 0;
    EXPECT_EQ(registers, 1U);
    EXPECT_EQ(state["users"].get<std::size_t>(), 1U);
    // The aborted session and the one that followed both went through the proxy.
    std::size_t through = 0;
    for (const auto& c : socks.control({{"cmd", "connections"}})) {
        if (c["port"] == green.port() && c["first"].is_string() && c["first"].get<std::string>().starts_with("GET ")) ++through;
    }
    EXPECT_GE(through, 2U);
    EXPECT_EQ(state["upgrades"].size(), through + 1);  // the first login's came directly
}

TEST_F(AmpThroughFfi, TheAccountWorksThroughASocksProxy)
{
    client = ClientLibrary::get().start(LOCAL_LIQUID, work_dir);
    send(To::Msg::AppState{.value = {.active = true}});  // only a session in the foreground reconnects
    // The proxy named before the login is not running yet: the backend hears nothing.
    const auto proxy_port = free_port();
    use_proxy(proxy_port);
    auto answer = log_in();
    ASSERT_TRUE(answer && std::holds_alternative<From::Login::Result::Success>(answer->result));
    EXPECT_TRUE(stays_away<From::Msg::RegisterAmp>(2s));
    EXPECT_EQ(green.control({{"cmd", "state"}})["upgrades"].size(), 0U);

    // microsocks on that port, named again: the session reaches the backend through it,
    // registers, and the account's address, balance and payment follow.
    ChildProcess proxy{{"microsocks", "-i", "127.0.0.1", "-p", std::to_string(proxy_port)}};
    std::this_thread::sleep_for(300ms);
    use_proxy(proxy_port);
    ASSERT_FALSE(amp_id().empty());
    ASSERT_TRUE(fund_amp(250'000));
    // The proxy change also reconnects the regular wallet's Electrum link: a payment tried
    // before it is back is co-signed but not broadcast, so count what reached the chain.
    const auto broadcasts = electrum.control({{"cmd", "state"}})["broadcasts"].size();
    auto paid = pay_once_reconnected(100'000);
    ASSERT_EQ(paid.index(), 0U) << std::get<1>(paid);
    EXPECT_GE(green_calls("com.greenaddress.vault.sign_raw_tx"), 1U);
    EXPECT_EQ(electrum.control({{"cmd", "state"}})["broadcasts"].size(), broadcasts + 1);
}

TEST_F(AmpThroughFfi, ASilentBackendMeetsTheInjectedDeadlineAndTheSessionComesBack)
{
    // Every call of the session waits 2 s at most instead of a minute.
    ::setenv("CORVANTA_LOCAL_AMP_REQUEST_MS", "2000", 1);
    client = ClientLibrary::get().start(LOCAL_LIQUID, work_dir);
    send(To::Msg::AppState{.value = {.active = true}});
    auto answer = log_in();
    ASSERT_TRUE(answer && std::holds_alternative<From::Login::Result::Success>(answer->result));
    ASSERT_FALSE(amp_id().empty());
    ASSERT_TRUE(fund_amp(300'000));

    // The backend never answers the co-signing: the send fails with the deadline's error
    // long before the default minute, and nothing is broadcast.
    const auto logins = green_calls("com.greenaddress.login.authenticate");
    const auto broadcasts = electrum.control({{"cmd", "state"}})["broadcasts"].size();
    green.control({{"cmd", "fault"}, {"procedure", "com.greenaddress.vault.sign_raw_tx"}, {"mode", "silence"}});
    const auto started = std::chrono::steady_clock::now();
    auto silent = try_pay(100'000);
    ASSERT_EQ(silent.index(), 1U) << "sent: " << std::get<0>(silent);
    EXPECT_NE(std::get<1>(silent).find("request timeout"), std::string::npos) << std::get<1>(silent);
    EXPECT_LT(std::chrono::steady_clock::now() - started, 30s);
    EXPECT_EQ(electrum.control({{"cmd", "state"}})["broadcasts"].size(), broadcasts);

    // A time-out ends the connection; the session logs in again on its own and the next
    // payment is co-signed.
    const auto limit = std::chrono::steady_clock::now() + 30s;
    while (green_calls("com.greenaddress.login.authenticate") == logins && std::chrono::steady_clock::now() < limit) {
        std::this_thread::sleep_for(100ms);
    }
    ASSERT_GT(green_calls("com.greenaddress.login.authenticate"), logins) << "the session did not come back";
    auto paid = pay_once_reconnected(100'000);
    ASSERT_EQ(paid.index(), 0U) << std::get<1>(paid);
    EXPECT_GE(green_calls("com.greenaddress.vault.sign_raw_tx"), 2U);
    EXPECT_EQ(electrum.control({{"cmd", "state"}})["broadcasts"].size(), broadcasts + 1);
}

TEST_F(AmpThroughFfi, PermanentLoginFailureIsReportedOnceAsAmpFailed)
{
    green.control({{"cmd", "fault"}, {"procedure", "com.greenaddress.login.register"}, {"mode", "false"}});
    start_and_login();
    auto shown = wait_for<From::Msg::ShowMessage>();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->text, "AMP connection failed: protocol error: registration failed");
    // No retry follows on its own.
    std::this_thread::sleep_for(3s);
    std::size_t registers = 0;
    const auto state = green.control({{"cmd", "state"}});
    for (const auto& call : state["calls"]) registers += call["procedure"] == "com.greenaddress.login.register" ? 1 : 0;
    EXPECT_EQ(registers, 1U);
}

TEST_F(AmpThroughFfi, ALoginRefusedForAWhileIsRetriedUnseenUntilItPasses)
{
    // The backend refuses the login twice without saying more than its URI: a refusal that
    // may pass, so the session in the foreground tries again and the account arrives
    // without any failure shown.
    green.control({{"cmd", "fault"},
                   {"procedure", "com.greenaddress.login.authenticate"},
                   {"mode", "bare_error"},
                   {"uri", "http://greenaddressit.com/error#internal"},
                   {"count", 2}});
    client = ClientLibrary::get().start(LOCAL_LIQUID, work_dir);
    send(To::Msg::AppState{.value = {.active = true}});
    auto answer = log_in();
    ASSERT_TRUE(answer && std::holds_alternative<From::Login::Result::Success>(answer->result));
    ASSERT_FALSE(amp_id().empty());
    EXPECT_FALSE(
        take<From::Msg::ShowMessage>([](const auto& m) { return m.text.starts_with("AMP connection failed"); }));
    // Two refusals, then the new account's login, its registration and the login again.
    EXPECT_EQ(green_calls("com.greenaddress.login.authenticate"), 4U);
    EXPECT_EQ(green_calls("com.greenaddress.login.register"), 1U);
}

}  // namespace
}  // namespace corvanta::test
