// A Jade wallet through the C interface against the Jade double (which unlocks through
// the PIN-server double and signs with anti-exfil) and the Electrum double (which checks
// every broadcast as a node would) and the trading-server double: the port list, login
// with a jade_id, unlock, sync, the address check on the device, payments, the market
// registration, an instant swap and a two-step order signed on the device, and the
// refusals.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <thread>

#include "amp/keys/scripts.h"
#include "amp/keys/signer.h"
#include "client/amp_session/amp_session.h"
#include "liquid/crypto/bip39.h"
#include "liquid/crypto/keys.h"
#include "liquid/crypto/slip77.h"
#include "liquid/tx/address.h"
#include "liquid/tx/script.h"
#include "liquid/tx/transaction.h"
#include "tests/e2e/ffi/ffi_events.h"
#include "tests/e2e/ffi/outside_address.h"
#include "tests/support/child_process.h"
#include "wallet_kit/signer.h"

namespace corvanta::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Status = From::JadeStatus::Status;

class JadeThroughFfi : public testing::Test, public FfiEvents {
protected:
    void SetUp() override
    {
        use_local_doubles(trading.port(), electrum.port());
        ::setenv("CORVANTA_LOCAL_RELAY_PORT", std::to_string(relay.port()).c_str(), 1);
        ::setenv("CORVANTA_PIN_SERVER_URL", pin_url.c_str(), 1);
        ::setenv("CORVANTA_PIN_SERVER_PUBKEY", pin_key.c_str(), 1);
        ::setenv("CORVANTA_JADE_TCP", ("127.0.0.1:" + std::to_string(jade.port())).c_str(), 1);
        work_dir = fresh_work_dir("jade-ffi");
        policy = electrum.control({{"cmd", "policy_asset"}}).get<std::string>();
        show_wallet_to(electrum);
        recorder::drain();
        client = ClientLibrary::get().start(LOCAL_LIQUID, work_dir);
    }
    void TearDown() override
    {
        send(To::Msg::Logout{});
        (void)wait_for<From::Msg::Logout>({}, 10s, false);
        (void)wait_for<From::Msg::ServerDisconnected>({}, 2s, false);
        ::unsetenv("CORVANTA_JADE_TCP");
        if (!::getenv("KEEP_WORK_DIR")) remove_work_dir(work_dir);
    }

    std::optional<Value<From::Msg::Login>> log_in_with(const std::string& id)
    {
        To::Login login;
        login.wallet = To::Login::Wallet::JadeId{.value = id};
        send(To::Msg::Login{.value = std::move(login)});
        return wait_for<From::Msg::Login>();
    }
    std::string login_error(const std::string& id)
    {
        auto answer = log_in_with(id);
        if (!answer) return "no answer";
        const auto* error = std::get_if<From::Login::Result::ErrorMsg>(&answer->result);
        return error ? error->value : "logged in";
    }
    void log_in_jade()
    {
        auto answer = log_in_with(jade_id);
        ASSERT_TRUE(answer);
        const auto* ok = std::get_if<From::Login::Result::Success>(&answer->result);
        ASSERT_TRUE(ok) << std::get<From::Login::Result::ErrorMsg>(answer->result).value;
        // The device's keys make the same wallet as its mnemonic would.
        const auto signer = wallet_kit::SoftwareSigner::from_mnemonic(MNEMONIC, liquid::Network::liquid);
        EXPECT_EQ(std::string{ok->value.native_segwit_descriptor.view()}, *signer->descriptor(liquid::DescriptorScript::elwpkh));
        EXPECT_EQ(std::string{ok->value.nested_segwit_descriptor.view()},
                  *signer->descriptor(liquid::DescriptorScript::elsh_wpkh));
        ASSERT_TRUE(wait_for<From::Msg::WalletLoaded>(nullptr, 10s));
    }
    /// The Jade wallet logged in, and the relay logged in for it (the program is active).
    void log_in_jade_and_the_relay()
    {
        ASSERT_NO_FATAL_FAILURE(log_in_jade());
        send(To::Msg::AppState{.value = {.active = true}});
        bool logged_in = false;
        for (auto limit = std::chrono::steady_clock::now() + 30s;
             !logged_in && std::chrono::steady_clock::now() < limit; std::this_thread::sleep_for(100ms)) {
            logged_in = relay.control({{"cmd", "state"}})["logged_in"] == 1;
        }
        ASSERT_TRUE(logged_in);
    }
    std::vector<Status> statuses()
    {
        collect(300ms);
        std::vector<Status> out;
        while (auto s = take<From::Msg::JadeStatus>()) out.push_back(static_cast<Status>(s->status));
        return out;
    }
    std::optional<std::string> verify(const std::string& address)
    {
        send(To::Msg::JadeVerifyAddress{.value = {.addr = address}});
        auto answer = wait_for<From::Msg::JadeVerifyAddress>();
        if (!answer) return "no answer";
        if (answer->success) return std::nullopt;
        return answer->error_msg.value_or("no text");
    }
    std::optional<std::string> unlock()
    {
        send(To::Msg::JadeUnlock{});
        auto answer = wait_for<From::Msg::JadeUnlock>();
        if (!answer) return "no answer";
        if (answer->success) return std::nullopt;
        return answer->error_msg.value_or("no text");
    }
    /// Creates and sends a payment; the txid or the error.
    std::variant<std::string, std::string> pay(const std::string& address, std::int64_t amount)
    {
        To::Msg::CreateTx request;
        request.value.addressees = {protocol::AddressAmount{.address = address, .amount = amount, .asset_id = policy}};
        send(std::move(request));
        auto created = wait_for<From::Msg::CreateTxResult>();
        if (!created) return std::variant<std::string, std::string>{std::in_place_index<1>, "no answer"};
        if (auto* e = std::get_if<From::CreateTxResult::Result::ErrorMsg>(&created->result)) {
            return std::variant<std::string, std::string>{std::in_place_index<1>, e->value};
        }
        const auto id = std::get<From::CreateTxResult::Result::CreatedTx>(created->result).value.id;
        send(To::Msg::SendTx{.value = {.id = id}});
        auto sent = wait_for<From::Msg::SendResult>();
        if (!sent) return std::variant<std::string, std::string>{std::in_place_index<1>, "no answer"};
        if (auto* e = std::get_if<From::SendResult::Result::ErrorMsg>(&sent->result)) {
            return std::variant<std::string, std::string>{std::in_place_index<1>, e->value};
        }
        return std::variant<std::string, std::string>{std::in_place_index<0>, id};
    }
    /// Asks for instant-swap quotes selling 100,000 of the policy asset for USDT under
    /// `sub_id` and accepts the first one; the answer to the acceptance.
    std::optional<Value<From::Msg::AcceptQuote>> swap_100k_policy(std::int64_t sub_id)
    {
        start_quotes(BASE, 100'000, SELL, sub_id);
        auto quote = wait_for<From::Msg::Quote>([&](const auto& q) {
            return q.client_sub_id == sub_id && std::holds_alternative<From::Quote::Result::Success>(q.result);
        });
        if (!quote) return std::nullopt;
        return accept_quote(std::get<From::Quote::Result::Success>(quote->result).value.quote_id);
    }
    std::size_t broadcast_count()
    {
        const json state = electrum.control({{"cmd", "state"}});
        return state["broadcasts"].size();
    }
    /// Funds the wallet's first receive address with 1,000,000 of the policy asset and
    /// answers that output as a site's PSET input, its key derived here from the mnemonic;
    /// null when the wallet never saw the funds.
    json funded_first_receive_input()
    {
        const auto master = client::wallet::wallet_master_key(MNEMONIC, liquid::Bip32Network::mainnet);
        const std::array<std::uint32_t, 5> path{84 | 0x8000'0000U, 1776 | 0x8000'0000U, 0x8000'0000U, 0, 0};
        const auto key = master->derive_path(path)->private_key().public_key();
        const auto address = recv_address();
        const auto parsed = liquid::parse_address(address, liquid::Network::liquid);
        if (!parsed) return nullptr;
        const auto txid = electrum
                              .control({{"cmd", "fund"},
                                        {"outputs", {{{"address", address}, {"value", 1'000'000}, {"asset", policy}}}},
                                        {"mine", true}})["txid"]
                              .get<std::string>();
        const auto tx_hex = electrum.control({{"cmd", "tx"}, {"txid", txid}})["hex"].get<std::string>();
        if (!balances_become({{policy, 1'000'000}})) return nullptr;
        return {{"txid", txid},
                {"vout", 0},
                {"value", 0},
                {"asset", policy},
                {"script", base::to_hex(parsed->script_pubkey.bytes())},
                {"pubkey", base::to_hex(key.compressed())},
                {"prev_tx", tx_hex}};
    }

    LocalPeer pin{"pin_server.mjs"};
    std::string pin_url = "http://127.0.0.1:" + std::to_string(pin.port());
    std::string pin_key = pin.control({{"cmd", "pubkey"}}).get<std::string>();
    LocalPeer jade{"jade.mjs", {"--pin-server", pin_url, "--pin-server-key", pin_key, "--mnemonic", MNEMONIC}};
    std::string jade_id = "tcp:127.0.0.1:" + std::to_string(jade.port());
    LocalPeer electrum{"electrum.mjs", {"--network", "liquid"}};
    LocalPeer trading{"trading_server.mjs", {}, {"CORVANTA_MARKET_ENV=local_liquid"}};
    LocalPeer relay{"relay.mjs"};
    fs::path work_dir;
    std::string policy;
};

TEST_F(JadeThroughFfi, RescanListsTheTcpJade)
{
    send(To::Msg::JadeRescan{});
    auto ports = wait_for<From::Msg::JadePorts>();
    ASSERT_TRUE(ports);
    const auto found = std::find_if(ports->ports.begin(), ports->ports.end(), [&](const auto& p) { return p.jade_id == jade_id; });
    EXPECT_NE(found, ports->ports.end());
}

TEST_F(JadeThroughFfi, LoginUnlockSyncAddressCheckAndPaymentSignedOnTheDevice)
{
    log_in_jade();
    const auto login_statuses = statuses();  // then the market registration signs (its own test)
    ASSERT_GE(login_statuses.size(), 2u);
    EXPECT_EQ(login_statuses[0], Status::AUTH_USER);
    EXPECT_EQ(login_statuses[1], Status::IDLE);
    EXPECT_EQ(unlock(), std::nullopt);

    const auto address = recv_address();
    // A fresh address is shown on the device before anything reaches it.
    EXPECT_EQ(verify(address), std::nullopt);
    electrum.control({{"cmd", "fund"}, {"outputs", {{{"address", address}, {"value", 1'000'000}, {"asset", policy}}}}, {"mine", true}});
    ASSERT_TRUE(balances_become({{policy, 1'000'000}}));

    EXPECT_EQ(verify(address), std::nullopt);
    (void)jade.control({{"cmd", "requests"}, {"clear", true}});
    const auto other = recv_address();
    EXPECT_EQ(verify(address), "Condition failed: `latest_address.address.to_string() == msg.addr`");
    EXPECT_TRUE(jade.control({{"cmd", "requests"}, {"clear", true}}).empty());  // refused before the device
    jade.control({{"cmd", "fault"}, {"mode", "other_address"}, {"method", "get_receive_address"}});
    EXPECT_EQ(verify(other), "unexpected jade address");
    // The device was asked: it showed another address.
    const json asked = jade.control({{"cmd", "requests"}, {"clear", true}});
    EXPECT_TRUE(std::any_of(asked.begin(), asked.end(),
                            [](const json& r) { return r.value("method", std::string{}) == "get_receive_address"; }));
    (void)statuses();

    // A payment to another address of the wallet, signed on the device and checked by the
    // Electrum double. The device is told which outputs are the wallet's: the payment (an
    // external address) and the change.
    const auto to = recv_address();
    (void)jade.control({{"cmd", "requests"}, {"clear", true}});
    auto paid = pay(to, 100'000);
    ASSERT_EQ(paid.index(), 0u) << std::get<1>(paid);
    EXPECT_EQ(statuses(), (std::vector<Status>{Status::SIGN_TX, Status::IDLE}));
    EXPECT_EQ(broadcast_count(), 1u);
    std::vector<bool> own_outputs;
    for (const auto& r : jade.control({{"cmd", "requests"}, {"clear", true}})) {
        if (r["method"] != "sign_liquid_tx") continue;
        for (const auto& c : r["params"]["change"]) {
            if (!c.is_null()) own_outputs.push_back(c["is_change"].get<bool>());
        }
    }
    std::sort(own_outputs.begin(), own_outputs.end());
    EXPECT_EQ(own_outputs, (std::vector<bool>{false, true}));
    // Each blinded output reached the device opened: the payment's with the nonce kept when
    // it was blinded, the change with the wallet's key; the device checked both.
    const json shown = jade.control({{"cmd", "shown"}});
    ASSERT_EQ(shown.size(), 3u);
    for (const auto& row : shown) EXPECT_TRUE(row["verified"].get<bool>()) << shown.dump();

    // A device whose signature does not match its nonce commitment gets nothing broadcast.
    electrum.control({{"cmd", "mine"}});
    jade.control({{"cmd", "fault"}, {"mode", "bad_ae"}, {"method", "tx_input"}, {"count", 10}});
    auto refused = pay(to, 50'000);
    ASSERT_EQ(refused.index(), 1u);
    EXPECT_EQ(std::get<1>(refused), "input 0: signature does not match its commitment");
    EXPECT_EQ(broadcast_count(), 1u);
}

TEST_F(JadeThroughFfi, MarketRegistrationSwapAndTwoStepOrderSignedOnTheDevice)
{
    log_in_jade();
    ASSERT_TRUE(wait_for<From::Msg::MarketList>([](const auto& list) { return !list.markets.empty(); }));
    ASSERT_TRUE(wait_for<From::Msg::OwnOrders>());
    // Registered with the device's market key: the key a software wallet of the same seed has.
    const auto registered = FfiEvents::market_requests(trading, "register");
    ASSERT_EQ(registered.size(), 1u);
    const auto master = client::wallet::wallet_master_key(MNEMONIC, liquid::Bip32Network::mainnet);
    EXPECT_EQ(registered[0]["wallet_key"]["public_key"], master->derive(82604462)->public_key().to_hex());
    const auto logins = FfiEvents::market_requests(trading, "login");
    ASSERT_FALSE(logins.empty());
    EXPECT_EQ(logins.back()["is_jade"], true);
    EXPECT_EQ(statuses(), (std::vector<Status>{Status::AUTH_USER, Status::IDLE, Status::SIGN_MESSAGE, Status::IDLE}));

    const auto address = recv_address();
    const json outputs = json::array({{{"address", address}, {"value", 2'000'000}, {"asset", POLICY}},
                                      {{"address", address}, {"value", 5'000'000'000}, {"asset", USDT}}});
    electrum.control({{"cmd", "fund"}, {"outputs", outputs}, {"mine", true}});
    ASSERT_TRUE(balances_become({{POLICY, 2'000'000}, {USDT, 5'000'000'000}}));

    // An instant swap: the desk's PSET, the wallet's inputs signed on the device.
    fund_swap_desk(trading, electrum, USDT, 5'000'000'000);
    (void)statuses();
    auto accepted = swap_100k_policy(5);
    ASSERT_TRUE(accepted);
    ASSERT_TRUE(std::holds_alternative<From::AcceptQuote::Result::Success>(accepted->result))
        << std::get<From::AcceptQuote::Result::Error>(accepted->result).value;
    EXPECT_EQ(FfiEvents::market_requests(trading, "taker_sign").size(), 1u);
    const auto swap_statuses = statuses();
    EXPECT_NE(std::find(swap_statuses.begin(), swap_statuses.end(), Status::SIGN_SWAP), swap_statuses.end());
    // The server has the client broadcast the swap; the Electrum double checks every signature.
    const auto swap_txid = std::get<From::AcceptQuote::Result::Success>(accepted->result).value.txid;
    ASSERT_TRUE(broadcast_reaches(electrum, swap_txid)) << "swap not broadcast: " << swap_txid;
    electrum.control({{"cmd", "mine"}});
    ASSERT_TRUE(balances_become({{POLICY, 1'900'000}, {USDT, 5'049'850'000}}));

    // A device whose swap signature does not match its nonce commitment: the host refuses
    // the swap before the signed PSET reaches the server.
    const auto broadcasts_before = broadcast_count();
    jade.control({{"cmd", "fault"}, {"mode", "bad_ae"}, {"method", "tx_input"}});
    auto cheated = swap_100k_policy(6);
    ASSERT_TRUE(cheated);
    ASSERT_TRUE(std::holds_alternative<From::AcceptQuote::Result::Error>(cheated->result));
    EXPECT_NE(std::get<From::AcceptQuote::Result::Error>(cheated->result).value.find("signature does not match its commitment"),
              std::string::npos)
        << std::get<From::AcceptQuote::Result::Error>(cheated->result).value;
    EXPECT_EQ(FfiEvents::market_requests(trading, "taker_sign").size(), 1u);
    EXPECT_EQ(broadcast_count(), broadcasts_before);

    // An online order needs software keys to sign its event; a two-step order is signed on the device.
    To::OrderSubmit order;
    order.asset_pair = protocol::AssetPair{POLICY, USDT};
    order.base_amount = 100'000;
    order.price = 30000;
    order.trade_dir = 1;
    order.ttl_seconds = 600;
    order.two_step = false;
    send(To::Msg::OrderSubmit{.value = order});
    auto online = wait_for<From::Msg::OrderSubmit>();
    ASSERT_TRUE(online);
    ASSERT_TRUE(std::holds_alternative<From::OrderSubmit::Result::Error>(online->result));
    EXPECT_EQ(std::get<From::OrderSubmit::Result::Error>(online->result).value, "Jade can't submit online orders");

    order.two_step = true;
    send(To::Msg::OrderSubmit{.value = order});
    auto two_step = wait_for<From::Msg::OrderSubmit>();
    ASSERT_TRUE(two_step);
    ASSERT_TRUE(std::holds_alternative<From::OrderSubmit::Result::SubmitSucceed>(two_step->result))
        << std::get<From::OrderSubmit::Result::Error>(two_step->result).value;
    const auto offline = FfiEvents::market_requests(trading, "add_offline");
    ASSERT_EQ(offline.size(), 1u);
    ASSERT_EQ(offline[0]["input_witness"].size(), 2u);
    EXPECT_EQ(offline[0]["input_witness"][0].back(), 0x83);
    const auto order_statuses = statuses();
    EXPECT_NE(std::find(order_statuses.begin(), order_statuses.end(), Status::SIGN_OFFLINE_SWAP), order_statuses.end());
}

TEST_F(JadeThroughFfi, TheDeviceIsToldTheNamesOfTheAssetsItSigns)
{
    // An issued asset the trading server lists with its contract and issuance output.
    const json contract = {{"entity", {{"domain", "example.com"}}},
                           {"issuer_pubkey", "02" + std::string(64, '1')},
                           {"name", "Test token"},
                           {"precision", 2},
                           {"ticker", "TST"},
                           {"version", 0}};
    const std::string issuance_txid(64, 'a');
    const auto token = jade.control({{"cmd", "issue"}, {"contract", contract}, {"txid", issuance_txid}, {"vout", 1}})
                           .get<std::string>();
    trading.control({{"cmd", "add_asset"},
                     {"asset",
                      {{"asset_id", token},
                       {"name", "Test token"},
                       {"ticker", "TST"},
                       {"icon", nullptr},
                       {"precision", 2},
                       {"domain", "example.com"},
                       {"market_type", nullptr},
                       {"contract", contract},
                       {"issuance_prevout", {{"txid", issuance_txid}, {"vout", 1}}}}}});
    log_in_jade();
    const auto address = recv_address();
    const json outputs = json::array({{{"address", address}, {"value", 1'000'000}, {"asset", policy}},
                                      {{"address", address}, {"value", 5'000}, {"asset", token}}});
    electrum.control({{"cmd", "fund"}, {"outputs", outputs}, {"mine", true}});
    ASSERT_TRUE(balances_become({{policy, 1'000'000}, {token, 5'000}}));

    // Paying the token: the device is given its contract and can name it.
    const auto [outside, outside_blinding] = outside_address();
    electrum.control({{"cmd", "watch"}, {"blinding_keys", {outside_blinding}}});
    (void)jade.control({{"cmd", "requests"}, {"clear", true}});
    To::Msg::CreateTx request;
    request.value.addressees = {protocol::AddressAmount{.address = outside, .amount = 1'000, .asset_id = token}};
    send(std::move(request));
    auto created = wait_for<From::Msg::CreateTxResult>();
    ASSERT_TRUE(created);
    const auto* ok = std::get_if<From::CreateTxResult::Result::CreatedTx>(&created->result);
    ASSERT_TRUE(ok) << std::get<From::CreateTxResult::Result::ErrorMsg>(created->result).value;
    send(To::Msg::SendTx{.value = {.id = ok->value.id}});
    auto sent = wait_for<From::Msg::SendResult>();
    ASSERT_TRUE(sent);
    ASSERT_TRUE(std::holds_alternative<From::SendResult::Result::TxItem>(sent->result))
        << std::get<From::SendResult::Result::ErrorMsg>(sent->result).value;
    const json named = jade.control({{"cmd", "named"}});
    ASSERT_EQ(named.size(), 1U) << named.dump();
    EXPECT_EQ(named[0]["asset_id"], token);
    EXPECT_EQ(named[0]["ticker"], "TST");
    // Only assets it can check are described: L-BTC has no contract.
    for (const auto& r : jade.control({{"cmd", "requests"}, {"clear", true}})) {
        if (r["method"] == "sign_liquid_tx") {
            EXPECT_EQ(r["params"]["asset_info"].size(), 1U);
        }
    }
}

TEST_F(JadeThroughFfi, ConnectedApplicationsPsetSignedOnTheDevice)
{
    ASSERT_NO_FATAL_FAILURE(log_in_jade_and_the_relay());

    // The wallet's first receive output, and the PSET a site asks to sign spending it.
    const json funded = funded_first_receive_input();
    ASSERT_FALSE(funded.is_null());
    const std::string script = funded["script"];
    const auto input = [&](std::optional<int> sighash) {
        json in = funded;
        if (sighash) in["sighash"] = *sighash;
        return in;
    };
    const std::string outside = "0014" + std::string(40, '4');
    const json outputs = {{{"script", outside}, {"value", 300'000}, {"asset", policy}},
                          {{"script", script}, {"value", 699'000}, {"asset", policy}},
                          {{"script", ""}, {"value", 1'000}, {"asset", policy}}};

    // Any hash type but ALL would let the site change what was signed: refused before the device.
    relay.control({{"cmd", "build_sign_request"}, {"request_id", "acp"}, {"domain", "dex.example"}, {"ttl", 120'000},
                   {"inputs", {input(0x83)}}, {"outputs", outputs}});
    auto refused = wait_for<From::Msg::ShowMessage>([](const auto& m) { return m.text.find("unsupported sighash type 131") != std::string::npos; });
    ASSERT_TRUE(refused);

    relay.control({{"cmd", "build_sign_request"}, {"request_id", "sign-1"}, {"domain", "dex.example"}, {"ttl", 120'000},
                   {"inputs", {input(std::nullopt)}}, {"outputs", outputs}});
    ASSERT_TRUE(wait_for<From::Msg::SignerRequest>([](const auto& r) { return r.req_id == "sign-1"; }));
    (void)statuses();
    send(To::Msg::SignerResponse{.value = {.req_id = "sign-1", .accept = true}});
    ASSERT_TRUE(wait_for<From::Msg::SignerCancel>([](const auto& c) { return c.req_id == "sign-1"; }));
    const json verified = relay.control({{"cmd", "verified"}});
    ASSERT_EQ(verified.size(), 1u);
    EXPECT_TRUE(verified[0]["ok"].get<bool>()) << verified[0]["detail"];
    EXPECT_EQ(statuses(), (std::vector<Status>{Status::SIGN_TX, Status::IDLE}));

    // A device whose signature does not match its nonce commitment: nothing reaches the site.
    jade.control({{"cmd", "fault"}, {"mode", "bad_ae"}, {"method", "tx_input"}});
    relay.control({{"cmd", "build_sign_request"}, {"request_id", "sign-2"}, {"domain", "dex.example"}, {"ttl", 120'000},
                   {"inputs", {input(std::nullopt)}}, {"outputs", outputs}});
    ASSERT_TRUE(wait_for<From::Msg::SignerRequest>([](const auto& r) { return r.req_id == "sign-2"; }));
    send(To::Msg::SignerResponse{.value = {.req_id = "sign-2", .accept = true}});
    EXPECT_TRUE(wait_for<From::Msg::ShowMessage>(
        [](const auto& m) { return m.text.find("signature does not match its commitment") != std::string::npos; }));
    EXPECT_EQ(relay.control({{"cmd", "verified"}}).size(), 1u);
}

/// A wallet address's script and blinding public key, derived here from the mnemonic on its own.
struct OwnScript {
    liquid::Script script;
    std::string blinding_pub;
};
OwnScript own_script(bool nested, std::uint32_t chain, std::uint32_t index)
{
    const auto master = client::wallet::wallet_master_key(MNEMONIC, liquid::Bip32Network::mainnet);
    const std::array<std::uint32_t, 5> path{(nested ? 49U : 84U) | 0x8000'0000U, 1776 | 0x8000'0000U, 0x8000'0000U,
                                            chain, index};
    const auto key = master->derive_path(path)->private_key().public_key();
    auto script = liquid::p2wpkh_of_pubkey(key.compressed());
    if (nested) script = liquid::p2sh_of(script);
    auto seed = liquid::mnemonic_to_seed(MNEMONIC, "");
    const auto blinding = liquid::MasterBlindingKey::from_seed(seed->span()).blinding_private_key(script.span());
    return {script, base::to_hex(blinding->public_key().compressed())};
}

TEST_F(JadeThroughFfi, ASitesPsetTheDeviceCouldNotCheckIsRefusedBeforeTheDevice)
{
    ASSERT_NO_FATAL_FAILURE(log_in_jade_and_the_relay());
    const json input = funded_first_receive_input();
    ASSERT_FALSE(input.is_null());
    const std::string script = input["script"];
    // Paid to someone else and back to the wallet's change, both blinded as a PSET v2 blinder
    // leaves them; the fee explicit.
    const auto change = own_script(false, 1, 0);
    std::array<std::uint8_t, 32> outside_secret{};
    outside_secret.fill(0x55);
    const std::string outside_blinding =
        base::to_hex(liquid::PrivateKey::from_bytes(outside_secret)->public_key().compressed());
    const json outputs = {{{"script", "0014" + std::string(40, '4')},
                           {"value", 300'000},
                           {"asset", policy},
                           {"blinding_pub", outside_blinding}},
                          {{"script", base::to_hex(change.script.bytes())},
                           {"value", 699'000},
                           {"asset", policy},
                           {"blinding_pub", change.blinding_pub}},
                          {{"script", ""}, {"value", 1'000}, {"asset", policy}}};
    const auto nested = own_script(true, 1, 0);
    const json nested_change = {{"script", base::to_hex(nested.script.bytes())},
                                {"value", 699'000},
                                {"asset", policy},
                                {"blinding_pub", nested.blinding_pub}};

    struct Case {
        std::string id;
        json input;
        json outputs;
        std::string text;
    };
    const auto with_input = [&](json changes) {
        json in = input;
        in.update(changes);
        return in;
    };
    const auto omitting = [&](json fields) {
        json out = outputs;
        out[0]["omit"] = std::move(fields);
        return out;
    };
    const auto nested_with = [&](json changes) {
        json out = outputs;
        out[1] = nested_change;
        out[1].update(changes);
        return out;
    };
    const std::vector<Case> cases = {
        {"no-utxo", with_input({{"no_utxo", true}}), outputs, "missing witness_utxo for input 0"},
        {"explicit-utxo", with_input({{"prev_tx", nullptr}}), outputs, "the input 0 must be blinded"},
        {"wsh-utxo", with_input({{"utxo_script", "0020" + std::string(64, '7')}}), outputs,
         "previous script pubkey is wsh but witness script is missing in input 0"},
        {"p2pkh-utxo", with_input({{"utxo_script", "76a914" + std::string(40, '7') + "88ac"}}), outputs,
         "unsupported spending script pubkey: 76a914" + std::string(40, '7') + "88ac"},
        {"nested-no-redeem", input, nested_with(json::object()), "no output redeem_script"},
        {"nested-wsh-redeem", input, nested_with({{"redeem_script", "0020" + std::string(64, '8')}}),
         "unsupported output redeem_script: 0020" + std::string(64, '8')},
        {"no-value", input, omitting({"value"}), "no value in output 0"},
        {"no-asset", input, omitting({"asset"}), "no asset_id in output 0"},
        {"no-amount-comm", input, omitting({"blinding_results"}), "no amount_comm in output 0"},
        {"no-asset-comm", input, omitting({"blinding_key", "asset_commitment"}), "no asset_comm in output 0"},
        {"no-blinding-key", input, omitting({"blinding_key"}), "no blinding_key in output 0"},
        {"no-value-proof", input, omitting({"blind_value_proof"}), "no blind_value_proof in output 0"},
        {"no-asset-proof", input, omitting({"blind_asset_proof"}), "no blind_asset_proof in output 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        relay.control({{"cmd", "build_sign_request"},
                       {"request_id", c.id},
                       {"domain", "dex.example"},
                       {"ttl", 120'000},
                       {"inputs", {c.input}},
                       {"outputs", c.outputs}});
        ASSERT_TRUE(wait_for<From::Msg::SignerRequest>([&](const auto& r) { return r.req_id == c.id; }));
        (void)jade.control({{"cmd", "requests"}, {"clear", true}});
        send(To::Msg::SignerResponse{.value = {.req_id = c.id, .accept = true}});
        auto failed =
            wait_for<From::Msg::ShowMessage>([](const auto& m) { return m.text.starts_with("PSET sign failed"); });
        ASSERT_TRUE(failed);
        EXPECT_EQ(failed->text, "PSET sign failed: " + c.text);
        // Nothing reached the device: not even its state was read.
        EXPECT_EQ(jade.control({{"cmd", "requests"}, {"clear", true}}), json::array());
    }
    EXPECT_TRUE(relay.control({{"cmd", "verified"}}).empty());

    // The honest PSET is signed; the device opened both blinded outputs from what it was told.
    relay.control({{"cmd", "build_sign_request"},
                   {"request_id", "honest"},
                   {"domain", "dex.example"},
                   {"ttl", 120'000},
                   {"inputs", {input}},
                   {"outputs", outputs}});
    ASSERT_TRUE(wait_for<From::Msg::SignerRequest>([](const auto& r) { return r.req_id == "honest"; }));
    send(To::Msg::SignerResponse{.value = {.req_id = "honest", .accept = true}});
    ASSERT_TRUE(wait_for<From::Msg::SignerCancel>([](const auto& c) { return c.req_id == "honest"; }));
    const json verified = relay.control({{"cmd", "verified"}});
    ASSERT_EQ(verified.size(), 1u);
    EXPECT_TRUE(verified[0]["ok"].get<bool>()) << verified[0]["detail"];
    const json shown = jade.control({{"cmd", "shown"}});
    ASSERT_EQ(shown.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(shown[i]["verified"].get<bool>()) << shown.dump();
    EXPECT_EQ(shown[0]["value"], 300'000);
    EXPECT_EQ(shown[1]["value"], 699'000);
    EXPECT_TRUE(shown[1]["change"].get<bool>());
}

TEST_F(JadeThroughFfi, ASwapTheDeviceCouldNotCheckIsRefusedBeforeTheDevice)
{
    log_in_jade();
    ASSERT_TRUE(wait_for<From::Msg::MarketList>([](const auto& list) { return !list.markets.empty(); }));
    ASSERT_TRUE(wait_for<From::Msg::OwnOrders>());
    const auto address = recv_address();
    electrum.control({{"cmd", "fund"},
                      {"outputs", {{{"address", address}, {"value", 2'000'000}, {"asset", POLICY}}}},
                      {"mine", true}});
    ASSERT_TRUE(balances_become({{POLICY, 2'000'000}}));

    // The server's own outputs are blinded; its PSET leaves one of them without what the
    // device needs to check it (the first server output is the third: after the wallet's
    // receive and change).
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"omit_value", "no value in output 2"},
        {"omit_asset", "no asset_id in output 2"},
        {"omit_blinding_key", "no blinding_key in PSET"},
        {"omit_commitments", "can't find asset_generator"},
        {"omit_blind_value_proof", "no blind_value_proof in output 2"},
        {"omit_blind_asset_proof", "no blind_asset_proof in output 2"},
    };
    std::int64_t sub_id = 10;
    for (const auto& [cheat, text] : cases) {
        SCOPED_TRACE(cheat);
        trading.control({{"cmd", "swap_cheat"}, {"cheat", cheat}});
        (void)jade.control({{"cmd", "requests"}, {"clear", true}});
        auto refused = swap_100k_policy(++sub_id);
        ASSERT_TRUE(refused);
        ASSERT_TRUE(std::holds_alternative<From::AcceptQuote::Result::Error>(refused->result));
        EXPECT_EQ(std::get<From::AcceptQuote::Result::Error>(refused->result).value, text);
        EXPECT_EQ(jade.control({{"cmd", "requests"}, {"clear", true}}), json::array());
    }
    EXPECT_TRUE(FfiEvents::market_requests(trading, "taker_sign").empty());

    // Honest, with the server's outputs blinded: every blinded output reaches the device with
    // commitments it opens or proofs it verifies, and the swap is signed.
    trading.control({{"cmd", "swap_cheat"}, {"cheat", "blinded_server"}});
    auto accepted = swap_100k_policy(++sub_id);
    ASSERT_TRUE(accepted);
    ASSERT_TRUE(std::holds_alternative<From::AcceptQuote::Result::Success>(accepted->result))
        << std::get<From::AcceptQuote::Result::Error>(accepted->result).value;
    EXPECT_EQ(FfiEvents::market_requests(trading, "taker_sign").size(), 1u);
    const json shown = jade.control({{"cmd", "shown"}});
    ASSERT_GE(shown.size(), 5u);
    for (const auto& row : shown) EXPECT_TRUE(row["verified"].get<bool>()) << shown.dump();
}

TEST_F(JadeThroughFfi, UnlockFailures)
{
    jade.control({{"cmd", "state"}, {"state", "UNINIT"}});
    EXPECT_EQ(login_error(jade_id), "please initialize Jade first");
    // The device's own state names ("TEMP") are not what the user reads.
    jade.control({{"cmd", "state"}, {"state", "TEMP"}});
    EXPECT_EQ(login_error(jade_id), "unexpected jade state: Temp");
    jade.control({{"cmd", "state"}, {"state", "UNSAVED"}});
    EXPECT_EQ(login_error(jade_id), "unexpected jade state: Unsaved");
    jade.control({{"cmd", "state"}, {"state", "LOCKED"}});
    log_in_jade();
    jade.control({{"cmd", "lock"}});
    jade.control({{"cmd", "pin"}, {"pin", "999999"}});
    EXPECT_EQ(unlock(), "unlock failed");
    jade.control({{"cmd", "pin"}, {"pin", "123456"}});
    EXPECT_EQ(unlock(), std::nullopt);
}

TEST_F(JadeThroughFfi, DevicesThatCannotBeReached)
{
    EXPECT_EQ(login_error("0x10c4-0xea60-NOSUCHJADE"), "jade device not found");
    EXPECT_EQ(login_error("ble:Jade 1"), "can't find transport for ble:Jade 1");
    EXPECT_EQ(login_error("tcp:example.com:80"), "invalid IPv4 socket address syntax");
}

/// A Jade wallet with its AMP account on the Green double, which follows the Electrum double.
class JadeAmpThroughFfi : public JadeThroughFfi {
protected:
    void SetUp() override
    {
        ::setenv("CORVANTA_LOCAL_GREEN_PORT", std::to_string(green.port()).c_str(), 1);
        // A real device carries the Green service's key of its network.
        const json service = green.control({{"cmd", "service_key"}});
        jade.control({{"cmd", "green_service"}, {"pubkey", service["pubkey"]}, {"chain_code", service["chain_code"]}});
        JadeThroughFfi::SetUp();
    }
    void TearDown() override
    {
        JadeThroughFfi::TearDown();
        ::unsetenv("CORVANTA_LOCAL_GREEN_PORT");
    }

    std::size_t green_calls(std::string_view procedure)
    {
        const json state = green.control({{"cmd", "state"}});
        return static_cast<std::size_t>(std::count_if(state["calls"].begin(), state["calls"].end(),
                                                       [&](const json& c) { return c["procedure"] == procedure; }));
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
    bool amp_balance_becomes(std::int64_t expected)
    {
        return wait_for<From::Msg::BalanceUpdate>(
                   [&](const From::BalanceUpdate& u) { return u.account == AMP && as_map(u.balances)[policy] == expected; })
            .has_value();
    }
    std::vector<json> device_requests(std::string_view method)
    {
        std::vector<json> out;
        for (const auto& r : jade.control({{"cmd", "requests"}, {"clear", true}})) {
            if (r.value("method", std::string{}) == method) out.push_back(r);
        }
        return out;
    }

    bool amp_balance_becomes(const std::string& asset, std::int64_t expected)
    {
        return wait_for<From::Msg::BalanceUpdate>(
                   [&](const From::BalanceUpdate& u) {
            return u.account == AMP && as_map(u.balances)[asset] == expected;
        }).has_value();
    }
    /// An instant swap of `amount` of the security against L-BTC, accepted and mined: the
    /// swap's txid, or the error text prefixed with "error: ".
    std::string swap_security(std::int32_t trade_dir, std::uint64_t amount, std::int64_t sub_id)
    {
        start_quotes(BASE, amount, trade_dir, sub_id, {SECURITY, POLICY});
        auto quote = quote_of_subscription(sub_id);
        if (!quote) return "error: no quote";
        if (const auto* e = std::get_if<From::Quote::Result::Error>(&quote->result)) return "error: " + e->value;
        const auto* firm = std::get_if<From::Quote::Result::Success>(&quote->result);
        if (!firm) return "error: not a firm quote";
        auto answer = accept_quote(firm->value.quote_id);
        if (!answer) return "error: no accept answer";
        if (const auto* e = std::get_if<From::AcceptQuote::Result::Error>(&answer->result)) return "error: " + e->value;
        const auto txid = std::get<From::AcceptQuote::Result::Success>(answer->result).value.txid;
        // The server has the client broadcast the swap; the Electrum double checks every signature.
        if (!broadcast_reaches(electrum, txid)) return "error: not broadcast " + txid;
        electrum.control({{"cmd", "mine"}});
        return txid;
    }

    // The security the trading double lists as an AMP asset (precision 0).
    static constexpr const char* SECURITY = "b72847a63af6026409c5a7c197e72a04c12f039a83851d985e99c2794d6e55cf";
    LocalPeer green{"green.mjs", {"--electrum", std::to_string(electrum.port())}};
};

TEST_F(JadeAmpThroughFfi, AccountRegisteredWithTheDeviceThenWatchOnlyAndItsPaymentSignedOnTheDevice)
{
    log_in_jade();
    auto registered = wait_for<From::Msg::RegisterAmp>();
    ASSERT_TRUE(registered);
    const auto* gaid = std::get_if<From::RegisterAmp::Result::AmpId>(&registered->result);
    ASSERT_TRUE(gaid);
    // The first login logged in once with the device, then the session went watch-only with
    // the credentials set then: the account a software wallet of the same seed has.
    const json user = green.control({{"cmd", "user"}});
    EXPECT_EQ(gaid->value, user["subaccounts"][0]["receiving_id"].get<std::string>());
    EXPECT_EQ(green_calls("com.greenaddress.login.register"), 1u);
    const auto authenticated = green_calls("com.greenaddress.login.authenticate");
    EXPECT_EQ(green_calls("com.greenaddress.addressbook.sync_custom"), 1u);
    EXPECT_EQ(green_calls("com.greenaddress.login.watch_only_v2"), 1u);
    const auto software = amp::SwSigner::create(amp::AmpNetwork::liquid, MNEMONIC);
    ASSERT_TRUE(software);
    EXPECT_EQ(user["gait_path"].get<std::string>(), base::to_hex(*amp::gait_path_for_signer(**software)));
    const auto credentials = client::amp_session::derive_amp_credentials((*software)->get_master_blinding_key().value());
    EXPECT_EQ(user["watch_only"]["username"].get<std::string>(), credentials.username);

    // Received and funded: the watch-only session opens the output with the device's key.
    const auto address = amp_address();
    ASSERT_FALSE(address.empty());
    electrum.control({{"cmd", "fund"}, {"outputs", {{{"address", address}, {"value", 300'000}, {"asset", policy}}}}, {"mine", true}});
    ASSERT_TRUE(amp_balance_becomes(300'000));

    // A payment from the AMP account: the user's signature from the device (anti-exfil
    // checked), the service's from the backend after its own login with the device; the
    // Green double checks the user's signature, the Electrum double both before it takes the
    // transaction.
    (void)statuses();
    (void)jade.control({{"cmd", "requests"}, {"clear", true}});
    const auto [outside, outside_blinding] = outside_address();
    electrum.control({{"cmd", "watch"}, {"blinding_keys", {outside_blinding}}});
    auto paid = pay(outside, 100'000);
    ASSERT_EQ(paid.index(), 0u) << std::get<1>(paid);
    EXPECT_EQ(green_calls("com.greenaddress.vault.sign_raw_tx"), 1u);
    EXPECT_EQ(green_calls("com.greenaddress.login.authenticate"), authenticated + 1);
    const auto signed_inputs = device_requests("tx_input");
    ASSERT_FALSE(signed_inputs.empty());
    // The one wallet input was the AMP output: signed at the user's key of its pointer.
    const auto path = signed_inputs.front()["params"]["path"];
    ASSERT_EQ(path.size(), 4u);
    EXPECT_EQ(path[0].get<std::uint32_t>(), 0x8000'0003u);
    EXPECT_EQ(path[2].get<std::uint32_t>(), 1u);
    const auto pay_statuses = statuses();
    EXPECT_NE(std::find(pay_statuses.begin(), pay_statuses.end(), Status::SIGN_TX), pay_statuses.end());
    const json state = electrum.control({{"cmd", "state"}});
    ASSERT_EQ(state["broadcasts"].size(), 1u);
    const auto txid = state["broadcasts"][0].value("txid", std::string{});
    auto tx = liquid::Transaction::from_hex(electrum.control({{"cmd", "tx"}, {"txid", txid}})["hex"].get<std::string>());
    ASSERT_TRUE(tx);
    ASSERT_EQ(tx->inputs.size(), 1u);
    EXPECT_EQ(tx->inputs[0].witness.size(), 4u);
    electrum.control({{"cmd", "mine"}});
    EXPECT_TRUE(amp_balance_becomes(0));

    // A device whose AMP signature does not match its commitment: nothing reaches the
    // backend, nothing is broadcast.
    electrum.control({{"cmd", "fund"}, {"outputs", {{{"address", amp_address()}, {"value", 200'000}, {"asset", policy}}}},
                      {"mine", true}});
    ASSERT_TRUE(amp_balance_becomes(200'000));
    jade.control({{"cmd", "fault"}, {"mode", "bad_ae"}, {"method", "tx_input"}, {"count", 10}});
    auto refused = pay(outside, 150'000);
    ASSERT_EQ(refused.index(), 1u);
    EXPECT_NE(std::get<1>(refused).find("signature does not match its commitment"), std::string::npos) << std::get<1>(refused);
    EXPECT_EQ(green_calls("com.greenaddress.vault.sign_raw_tx"), 1u);
    EXPECT_EQ(broadcast_count(), 1u);

    // Logging in again uses the stored registration: watch-only at once, no device login.
    const auto watch_only_logins = green_calls("com.greenaddress.login.watch_only_v2");
    log_in_jade();
    for (auto limit = std::chrono::steady_clock::now() + 20s;
         green_calls("com.greenaddress.login.watch_only_v2") == watch_only_logins && std::chrono::steady_clock::now() < limit;
         std::this_thread::sleep_for(100ms)) {
    }
    EXPECT_GT(green_calls("com.greenaddress.login.watch_only_v2"), watch_only_logins);
    EXPECT_EQ(green_calls("com.greenaddress.addressbook.sync_custom"), 1u);
    EXPECT_EQ(green_calls("com.greenaddress.login.authenticate"), authenticated + 1);
    EXPECT_EQ(green_calls("com.greenaddress.login.register"), 1u);
}

TEST_F(JadeAmpThroughFfi, AmpAssetBoughtShownOnTheDeviceAndSoldBack)
{
    log_in_jade();
    auto registered = wait_for<From::Msg::RegisterAmp>();
    ASSERT_TRUE(registered);
    const auto* gaid = std::get_if<From::RegisterAmp::Result::AmpId>(&registered->result);
    ASSERT_TRUE(gaid);
    ASSERT_TRUE(wait_for<From::Msg::MarketList>([](const auto& list) { return !list.markets.empty(); }));
    electrum.control({{"cmd", "fund"},
                      {"outputs", {{{"address", recv_address()}, {"value", 1'000'000}, {"asset", policy}}}},
                      {"mine", true}});
    ASSERT_TRUE(balances_become({{policy, 1'000'000}}));
    fund_swap_desk(trading, electrum, SECURITY, 10'000);

    // The AMP account's address, shown on the device: it builds the 2-of-2 from its own key
    // and the service's, named by subaccount, branch and pointer.
    const auto address = amp_address();
    ASSERT_FALSE(address.empty());
    (void)jade.control({{"cmd", "requests"}, {"clear", true}});
    EXPECT_EQ(verify(address), std::nullopt);
    const auto shown = device_requests("get_receive_address");
    ASSERT_EQ(shown.size(), 1u);
    const auto& params = shown[0]["params"];
    EXPECT_FALSE(params.contains("variant"));
    EXPECT_FALSE(params.contains("path"));
    EXPECT_EQ(params["subaccount"], green.control({{"cmd", "user"}})["subaccounts"][0]["pointer"]);
    EXPECT_EQ(params["branch"], 1);
    jade.control({{"cmd", "fault"}, {"mode", "other_address"}, {"method", "get_receive_address"}});
    EXPECT_EQ(verify(address), "unexpected jade address");

    // Bought: received on the address the server resolved for the AMP ID, which the wallet
    // knows as its own from the keys the device gave; the L-BTC inputs signed on the device.
    trading.control({{"cmd", "gaid_address"}, {"gaid", gaid->value}, {"address", address}});
    const auto bought = swap_security(BUY, 1000, 1);
    ASSERT_FALSE(bought.starts_with("error: ")) << bought;
    EXPECT_TRUE(amp_balance_becomes(SECURITY, 1000));
    EXPECT_TRUE(balances_become({{policy, 350'000}}));

    // Sold back: the AMP input signed on the device at the user's key of its pointer
    // (anti-exfil checked), then co-signed by the backend.
    (void)statuses();
    (void)jade.control({{"cmd", "requests"}, {"clear", true}});
    const auto sold = swap_security(SELL, 1000, 2);
    ASSERT_FALSE(sold.starts_with("error: ")) << sold;
    EXPECT_EQ(green_calls("com.greenaddress.vault.sign_raw_tx"), 1u);
    std::vector<json> amp_inputs;
    for (const auto& r : device_requests("tx_input")) {
        if (r["params"].contains("path") && r["params"]["path"].size() == 4) amp_inputs.push_back(r);
    }
    ASSERT_EQ(amp_inputs.size(), 1u);
    EXPECT_EQ(amp_inputs[0]["params"]["path"][0].get<std::uint32_t>(), 0x8000'0003u);
    const auto sell_statuses = statuses();
    EXPECT_NE(std::find(sell_statuses.begin(), sell_statuses.end(), Status::SIGN_SWAP), sell_statuses.end());
    auto tx =
        liquid::Transaction::from_hex(electrum.control({{"cmd", "tx"}, {"txid", sold}})["hex"].get<std::string>());
    ASSERT_TRUE(tx);
    EXPECT_EQ(
        std::count_if(tx->inputs.begin(), tx->inputs.end(), [](const auto& in) { return in.witness.size() == 4; }), 1);
    EXPECT_TRUE(amp_balance_becomes(SECURITY, 0));
    EXPECT_TRUE(balances_become({{policy, 700'000}}));

    // A two-step order buying the security receives it on the resolved address too.
    const auto order_address = amp_address();
    trading.control({{"cmd", "gaid_address"}, {"gaid", gaid->value}, {"address", order_address}});
    To::OrderSubmit order;
    order.asset_pair = protocol::AssetPair{SECURITY, POLICY};
    order.base_amount = 10;
    order.price = 0.000005;
    order.trade_dir = BUY;
    order.ttl_seconds = 600;
    order.two_step = true;
    send(To::Msg::OrderSubmit{.value = order});
    auto submitted = wait_for<From::Msg::OrderSubmit>();
    ASSERT_TRUE(submitted);
    ASSERT_TRUE(std::holds_alternative<From::OrderSubmit::Result::SubmitSucceed>(submitted->result))
        << std::get<From::OrderSubmit::Result::Error>(submitted->result).value;
    const auto offline = FfiEvents::market_requests(trading, "add_offline");
    ASSERT_EQ(offline.size(), 1u);
    EXPECT_EQ(offline[0]["output_address"], order_address);
    EXPECT_EQ(offline[0]["output_amount"], 10);

    // A device whose AMP signature does not match its commitment: the swap is refused before
    // anything reaches the backend or the server.
    trading.control({{"cmd", "gaid_address"}, {"gaid", gaid->value}, {"address", amp_address()}});
    ASSERT_FALSE(swap_security(BUY, 500, 3).starts_with("error: "));
    ASSERT_TRUE(amp_balance_becomes(SECURITY, 500));
    const auto signed_before = FfiEvents::market_requests(trading, "taker_sign").size();
    jade.control({{"cmd", "fault"}, {"mode", "bad_ae"}, {"method", "tx_input"}, {"count", 10}});
    const auto cheated = swap_security(SELL, 500, 4);
    EXPECT_NE(cheated.find("signature does not match its commitment"), std::string::npos) << cheated;
    EXPECT_EQ(green_calls("com.greenaddress.vault.sign_raw_tx"), 1u);
    EXPECT_EQ(FfiEvents::market_requests(trading, "taker_sign").size(), signed_before);
}

TEST_F(JadeAmpThroughFfi, TheAmpLoginShowsOnlyTheUnlock)
{
    // The AMP account's login reads the blinding key and signs its challenge without
    // asking the user: the UI sees the unlock, and the market registration's signature.
    log_in_jade();
    ASSERT_TRUE(wait_for<From::Msg::RegisterAmp>());
    ASSERT_TRUE(wait_for<From::Msg::OwnOrders>());
    const auto login = statuses();
    EXPECT_EQ(std::count(login.begin(), login.end(), Status::MASTER_BLINDING_KEY), 0);
    EXPECT_EQ(std::count(login.begin(), login.end(), Status::SIGN_MESSAGE), 1);
    EXPECT_EQ(std::count(login.begin(), login.end(), Status::AUTH_USER), 1);
}

TEST_F(JadeAmpThroughFfi, AnEmptyAmpLoginSignatureFailsTheFirstLoginAndIsNamed)
{
    // A device that answers the AMP account's registration signature with nothing: the device
    // could not give its part, so the login fails, with the reason; nothing is stored.
    jade.control({{"cmd", "fault"}, {"mode", "empty_sig"}, {"method", "get_signature"}, {"count", 10}});
    EXPECT_EQ(login_error(jade_id), "signer error: empty signature response");
    EXPECT_TRUE(stays_away<From::Msg::WalletLoaded>(500ms));
    EXPECT_EQ(green_calls("com.greenaddress.addressbook.sync_custom"), 0u);
}

TEST_F(JadeAmpThroughFfi, FailedRegistrationLeavesTheRegularWalletAndIsTriedAgainAtTheNextLogin)
{
    green.control({{"cmd", "fault"}, {"procedure", "com.greenaddress.login.register"}, {"mode", "false"}});
    log_in_jade();
    auto shown = wait_for<From::Msg::ShowMessage>();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->text, "AMP connection failed: protocol error: registration failed");
    EXPECT_FALSE(recv_address().empty());
    EXPECT_TRUE(stays_away<From::Msg::RegisterAmp>(1s));
    EXPECT_EQ(green_calls("com.greenaddress.addressbook.sync_custom"), 0u);

    send(To::Msg::Logout{});
    ASSERT_TRUE(wait_for<From::Msg::Logout>());
    log_in_jade();
    auto registered = wait_for<From::Msg::RegisterAmp>();
    ASSERT_TRUE(registered);
    EXPECT_TRUE(std::holds_alternative<From::RegisterAmp::Result::AmpId>(registered->result));
    EXPECT_EQ(green_calls("com.greenaddress.addressbook.sync_custom"), 1u);
}

TEST_F(JadeAmpThroughFfi, AWatchOnlyLoginTheBackendRefusesIsReportedOnceAndNotRetried)
{
    // In the foreground, where the session would retry a failure it may outlive.
    send(To::Msg::AppState{.value = {.active = true}});
    log_in_jade();
    ASSERT_TRUE(wait_for<From::Msg::RegisterAmp>());
    send(To::Msg::Logout{});
    ASSERT_TRUE(wait_for<From::Msg::Logout>());

    // The backend turns the stored watch-only login away on every attempt from here on:
    // with its user-not-found answer, or with an error that says nothing at all.
    const std::string not_found = "http://greenaddressit.com/error#usernotfound";
    struct Case {
        const char* name;
        json fault;
        std::string shown;
    };
    const std::vector<Case> cases{
        {"user not found",
         {{"mode", "error"}, {"uri", not_found}, {"args", {not_found, "User not found or invalid password"}}},
         "AMP connection failed: user not found or invalid password"},
        {"error without arguments",
         {{"mode", "bare_error"}},
         "AMP connection failed: protocol error: empty error response"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto before = green_calls("com.greenaddress.login.watch_only_v2");
        json fault = c.fault;
        fault.update({{"cmd", "fault"}, {"procedure", "com.greenaddress.login.watch_only_v2"}, {"count", 100}});
        green.control(fault);
        log_in_jade();
        auto shown =
            wait_for<From::Msg::ShowMessage>([](const auto& m) { return m.text.starts_with("AMP connection failed"); });
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->text, c.shown);
        std::this_thread::sleep_for(3s);  // several back-off delays
        EXPECT_EQ(green_calls("com.greenaddress.login.watch_only_v2"), before + 1);
        EXPECT_TRUE(stays_away<From::Msg::RegisterAmp>(200ms));
        // The regular wallet stays.
        EXPECT_FALSE(recv_address().empty());
        send(To::Msg::Logout{});
        ASSERT_TRUE(wait_for<From::Msg::Logout>());
        green.control({{"cmd", "clear_faults"}});
    }
}

}  // namespace
}  // namespace corvanta::test
