// Connect and sign requests end to end: the UI program's state and answers over the
// real client library, the relay double and the Electrum double, on loopback.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/connect/connect_hub.h"
#include "app/core/options.h"
#include "common/pset_blind/pset_blind.h"
#include "liquid/crypto/bip32.h"
#include "liquid/crypto/bip39.h"
#include "liquid/crypto/keys.h"
#include "liquid/crypto/slip77.h"
#include "liquid/tx/address.h"
#include "liquid/tx/transaction.h"
#include "tests/support/child_process.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

namespace corvanta::test {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using app::AppState;
using app::ClientLibrary;
using app::ConnectHub;
using app::CorvantaWallet;

constexpr const char* MNEMONIC = "legal winner thank year wave sausage worth useful legal winner thank yellow";
constexpr std::uint32_t HARDENED = 0x80000000;

liquid::PrivateKey key_of(std::uint8_t fill)
{
    std::array<std::uint8_t, 32> bytes{};
    bytes.fill(fill);
    return *liquid::PrivateKey::from_bytes(bytes);
}

/// The wallet's first receive key (84'/1776'/0'/0/0), derived here on its own.
liquid::PublicKey first_receive_key()
{
    auto seed = liquid::mnemonic_to_seed(MNEMONIC, "");
    auto master = liquid::ExtendedPrivateKey::from_seed(seed->span(), liquid::Bip32Network::mainnet);
    const std::array<std::uint32_t, 5> path{84 | HARDENED, 1776 | HARDENED, HARDENED, 0, 0};
    return master->derive_path(path)->private_key().public_key();
}

/// Runs the UI thread's loop until `done` or `limit`.
bool wait_for(const std::function<bool()>& done, std::chrono::milliseconds limit = 30s)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > limit.count()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

class ConnectEndToEnd : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "app_connect_e2e_test";
        static char* argv[] = {name, nullptr};
        if (QCoreApplication::instance() == nullptr) {
            new QCoreApplication{argc, argv};
        }
        if (!app::FlavorConfig::isSet()) {
            (void)app::FlavorConfig::set(app::FlavorValues{});
        }
    }

    void SetUp() override
    {
        ::setenv("CORVANTA_LOCAL_HOST", "127.0.0.1", 1);
        ::setenv("CORVANTA_LOCAL_ELECTRUM_PORT", std::to_string(electrum.port()).c_str(), 1);
        ::setenv("CORVANTA_LOCAL_RELAY_PORT", std::to_string(relay.port()).c_str(), 1);
        policy = electrum.control({{"cmd", "policy_asset"}}).get<std::string>();
        wallet_script = common::p2wpkh_script(first_receive_key());
        outside_script = common::p2wpkh_script(key_of(0x42).public_key());
    }

    /// Starts the client through the bridge, logs in and waits for the relay login.
    void start_and_login()
    {
        wallet.setWorkDirectory(dir.path());
        state.configuration().setEnv(4);
        ASSERT_TRUE(wallet.startClient());
        corvanta::proto::To login;
        login.mutable_login()->set_mnemonic(MNEMONIC);
        ASSERT_TRUE(wallet.sendMsg(login));
        ASSERT_TRUE(wait_for([&] { return state.login().serverLogin() == app::Login::ServerLogin::Login; }));
        ASSERT_TRUE(wallet.handleAppStateChange(true));
        ASSERT_TRUE(wait_for([&] { return relay.control({{"cmd", "state"}})["logged_in"] == 1; }));
    }

    /// The UserAction requests of `kind` the relay received.
    std::vector<json> actions(const std::string& kind)
    {
        std::vector<json> out;
        const json relay_state = relay.control({{"cmd", "state"}});
        for (const auto& r : relay_state["requests"]) {
            if (!r["req"].contains("UserAction")) continue;
            const auto& action = r["req"]["UserAction"]["action"];
            if (action.contains(kind)) out.push_back(action[kind]);
        }
        return out;
    }

    /// The entry id of the waiting request `reqId`, 0 while none.
    int entry_of(const char* reqId)
    {
        for (const auto& [key, row] : state.notifications().requests().rows()) {
            if (row.reqId == QLatin1String(reqId) && !row.canceled) return row.id;
        }
        return 0;
    }

    /// Accepts `reqId` as the user does: the accept, then the authentication.
    void accept(const char* reqId)
    {
        const int id = entry_of(reqId);
        ASSERT_NE(id, 0);
        hub.accept(id, QString::fromLatin1(reqId));
        ASSERT_TRUE(wait_for([&] { return !hub.gate().pending().isEmpty(); }, 5s));
        hub.answerAuthentication(hub.gate().pending().first().ticket, true);
    }

    struct Funding {
        std::string tx_hex;
        std::string txid;
        std::uint32_t vout = 0;
    };
    Funding fund_wallet(std::uint64_t value)
    {
        auto seed = liquid::mnemonic_to_seed(MNEMONIC, "");
        auto master = liquid::MasterBlindingKey::from_seed(seed->span());
        const auto blinding = master.blinding_private_key(wallet_script.span())->public_key().compressed();
        const auto address = liquid::encode_address(liquid::Address{liquid::Network::liquid, wallet_script, blinding});
        Funding funding;
        funding.txid = electrum.control({{"cmd", "fund"},
                                         {"outputs", {{{"address", *address}, {"value", value}, {"asset", policy}}}},
                                         {"mine", true}})["txid"];
        funding.tx_hex = electrum.control({{"cmd", "tx"}, {"txid", funding.txid}})["hex"];
        auto tx = liquid::Transaction::from_hex(funding.tx_hex);
        EXPECT_TRUE(tx);
        for (std::uint32_t i = 0; tx && i < tx->outputs.size(); ++i) {
            if (tx->outputs[i].script_pubkey.bytes() == wallet_script.bytes()) funding.vout = i;
        }
        return funding;
    }

    void sign_request(const std::string& id, const Funding& funding)
    {
        const json input = {{"txid", funding.txid},
                            {"vout", funding.vout},
                            {"value", 0},
                            {"asset", policy},
                            {"script", base::to_hex(wallet_script.bytes())},
                            {"pubkey", base::to_hex(first_receive_key().compressed())},
                            {"prev_tx", funding.tx_hex}};
        const json outputs = {{{"script", base::to_hex(outside_script.bytes())}, {"value", 300'000}, {"asset", policy}},
                              {{"script", base::to_hex(wallet_script.bytes())}, {"value", 699'000}, {"asset", policy}},
                              {{"script", ""}, {"value", 1'000}, {"asset", policy}}};
        relay.control({{"cmd", "build_sign_request"},
                       {"request_id", id},
                       {"domain", "dex.example"},
                       {"ttl", 120'000},
                       {"inputs", {input}},
                       {"outputs", outputs}});
    }

    LocalPeer electrum{"electrum.mjs", {"--network", "liquid"}};
    LocalPeer relay{"relay.mjs"};
    QTemporaryDir dir;
    AppState state;
    CorvantaWallet wallet{state, std::make_unique<ClientLibrary>(QStringList{QStringLiteral(CORVANTA_REAL_CLIENT)})};
    ConnectHub hub{state, wallet};
    std::string policy;
    liquid::Script wallet_script;
    liquid::Script outside_script;
};

TEST_F(ConnectEndToEnd, LoginAndSignRequestsReachTheStateAndTheirAnswersTheSite)
{
    start_and_login();

    // A login link: the site's request reaches the state, the user accepts, the site
    // sees the login and the session is listed.
    relay.control({{"cmd", "expect_link"}, {"request_id", "r-login"}, {"domain", "dex.example"}, {"ttl", 60'000}});
    hub.incomingLinks().handleIncomingLink(QStringLiteral("pendrel://login/?request_id=r-login"));
    ASSERT_TRUE(wait_for([&] { return entry_of("r-login") != 0; }));
    const auto* login = state.notifications().notification(entry_of("r-login"));
    EXPECT_EQ(login->kind, app::NotificationData::Kind::Connect);
    EXPECT_EQ(login->origin, QStringLiteral("dex.example"));
    EXPECT_TRUE(login->ttlMs.has_value());
    accept("r-login");
    ASSERT_TRUE(wait_for([&] { return actions("AcceptLoginRequest").size() == 1; }));
    ASSERT_TRUE(wait_for([&] { return state.sessions().sessions().contains(QStringLiteral("s-r-login")); }));
    EXPECT_EQ(entry_of("r-login"), 0);

    // A sign request of that session: accepted and signed; the relay checks the
    // signature with wallycore.
    const auto funding = fund_wallet(1'000'000);
    ASSERT_TRUE(wait_for([&] {
        return state.balances().balance(app::Assets::Account::Reg, QString::fromStdString(policy)) == 1'000'000;
    }, 60s));
    sign_request("sign-1", funding);
    ASSERT_TRUE(wait_for([&] { return entry_of("sign-1") != 0; }));
    const auto* sign = state.notifications().notification(entry_of("sign-1"));
    ASSERT_EQ(sign->kind, app::NotificationData::Kind::Sign);
    ASSERT_EQ(sign->sign.balances_size(), 1);
    EXPECT_EQ(sign->sign.balances(0).amount(), -301'000);
    accept("sign-1");
    ASSERT_TRUE(wait_for([&] { return relay.control({{"cmd", "verified"}}).size() == 1; }));
    const auto verified = relay.control({{"cmd", "verified"}});
    EXPECT_EQ(verified[0]["request_id"], "sign-1");
    EXPECT_TRUE(verified[0]["ok"].get<bool>()) << verified[0]["detail"];

    // Rejected: the site hears the refusal and no signature goes out.
    sign_request("sign-2", funding);
    ASSERT_TRUE(wait_for([&] { return entry_of("sign-2") != 0; }));
    hub.reject(entry_of("sign-2"), QStringLiteral("sign-2"));
    ASSERT_TRUE(wait_for([&] { return actions("CancelSignRequest").size() == 1; }));
    EXPECT_EQ(actions("CancelSignRequest")[0]["request_id"], "sign-2");
    EXPECT_EQ(actions("AcceptSignRequest").size(), 1u);
    EXPECT_EQ(relay.control({{"cmd", "verified"}}).size(), 1u);
}

}  // namespace
}  // namespace corvanta::test
