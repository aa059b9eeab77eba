// The wallet state end to end, headless: the program's bridge and families over the tree's
// real libcorvanta_client, on the local network (code 4) against the Electrum double. After
// login the balances hold exactly what the double funded, the history shows the funding,
// and a send of the outputs list reaches the library, which proposes a transaction whose
// addressees are the recipients.
#include "app/core/corvanta_wallet.h"
#include "app/core/options.h"
#include "client/wallet/helpers.h"
#include "tests/app/outside_address.h"
#include "tests/app/quick_items.h"
#include "tests/app/recording_platform.h"
#include "tests/support/child_process.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <chrono>
#include <functional>
#include <map>
#include <thread>

namespace corvanta::test {
namespace {

using namespace corvanta::app;
using nlohmann::json;

constexpr const char* MNEMONIC = "legal winner thank year wave sausage worth useful legal winner thank yellow";
constexpr const char* ISSUED = "5ac9f65c0efcc4775e0baec4ec03abdde22473cd3cf33c0419ca290e0751b225";
constexpr int LOCAL_LIQUID = 4;

using app::test::externalAddress;

/// Runs the UI thread's event loop until `done` or the limit.
bool waitFor(const std::function<bool()>& done, int limitMs = 60'000)
{
    return app::test::runEventsUntil(done, std::chrono::milliseconds{limitMs}, std::chrono::milliseconds{5});
}

std::map<std::string, std::int64_t> regularBalances(const Balances& balances)
{
    std::map<std::string, std::int64_t> out;
    for (const auto& [key, amount] : balances.store().entries()) {
        if (key.account == proto::REG) out[key.assetId] = amount;
    }
    return out;
}

TEST(WalletStateEndToEnd, HoldersHoldWhatTheDoubleFundedAndASendReachesTheLibrary)
{
    LocalPeer electrum{"electrum.mjs", {"--network", "liquid"}};
    ::setenv("CORVANTA_LOCAL_HOST", "127.0.0.1", 1);
    ::setenv("CORVANTA_LOCAL_ELECTRUM_PORT", std::to_string(electrum.port()).c_str(), 1);
    const std::string policy = electrum.control({{"cmd", "policy_asset"}}).get<std::string>();
    const auto master = client::wallet::wallet_master_blinding_key(MNEMONIC);
    ASSERT_TRUE(master);
    electrum.control({{"cmd", "watch"}, {"slip77", master->to_hex()}});

    (void)FlavorConfig::set(FlavorValues{});
    // The worker stops only at exit: its directory stays until then.
    static QTemporaryDir dir;
    app::test::RecordingPlatform platform;
    AppState state;
    CorvantaWallet wallet{state, std::make_unique<ClientLibrary>(QStringList{QStringLiteral(CORVANTA_REAL_CLIENT)})};
    wallet.setPlatform(platform);
    wallet.setWorkDirectory(dir.path());
    state.configuration().setEnv(LOCAL_LIQUID);
    ASSERT_TRUE(wallet.startClient());
    ASSERT_TRUE(waitFor([&] { return state.assets().liquidAssetId() == QString::fromStdString(policy); }));

    proto::To login;
    login.mutable_login()->set_mnemonic(MNEMONIC);
    ASSERT_TRUE(wallet.sendMsg(login));
    ASSERT_TRUE(waitFor([&] { return state.login().serverLogin() == Login::ServerLogin::Login; }));

    wallet.requestReceiveAddress(Assets::Account::Reg);
    ASSERT_TRUE(waitFor([&] { return !state.payments().receiveAddress().isEmpty(); }));
    const std::string address = state.payments().receiveAddress().toStdString();
    electrum.control({{"cmd", "fund"},
                      {"outputs", {{{"address", address}, {"value", 150'000'000}, {"asset", policy}},
                                   {{"address", address}, {"value", 2'500}, {"asset", ISSUED}}}},
                      {"mine", true}});
    const std::map<std::string, std::int64_t> funded{{policy, 150'000'000}, {ISSUED, 2'500}};
    ASSERT_TRUE(waitFor([&] { return regularBalances(state.balances()) == funded; }))
        << "balances: " << state.balances().store().entries().size() << " entries";
    EXPECT_EQ(state.balances().availableBalance(QString::fromStdString(policy)).toStdString(), "150000000");

    // The history shows the funding once it is opened.
    state.transactions().historyShown();
    ASSERT_TRUE(waitFor([&] { return state.transactions().historyCount() == 1; }));
    TransactionList* history = state.transactions().history();
    EXPECT_EQ(history->data(history->index(0), TransactionList::KindRole).value<TransactionList::Kind>(),
              TransactionList::Kind::Received);

    // Two recipients through the outputs list.
    const std::string alice = externalAddress(0x21);
    const std::string bob = externalAddress(0x31);
    Payments& payments = state.payments();
    ASSERT_TRUE(payments.insertOutput(QString::fromStdString(alice), QString::fromStdString(policy),
                                      QStringLiteral("0.1")));
    ASSERT_TRUE(payments.insertOutput(QString::fromStdString(bob), QString::fromStdString(policy),
                                      QStringLiteral("0.25")));
    EXPECT_EQ(wallet.outputsPaymentSend(), QString{});
    ASSERT_TRUE(waitFor([&] { return payments.createTxState() != Payments::CreateTxState::Creating; }));
    ASSERT_EQ(payments.createTxState(), Payments::CreateTxState::Created) << payments.createTxError().toStdString();
    const proto::CreatedTx& created = *payments.createdTx();
    ASSERT_EQ(created.req().addressees_size(), 2);
    EXPECT_EQ(created.req().addressees(0).address(), alice);
    EXPECT_EQ(created.req().addressees(0).amount(), 10'000'000);
    EXPECT_EQ(created.req().addressees(0).asset_id(), policy);
    EXPECT_EQ(created.req().addressees(1).address(), bob);
    EXPECT_EQ(created.req().addressees(1).amount(), 25'000'000);
    EXPECT_GT(created.network_fee(), 0);
    EXPECT_FALSE(payments.createdTxTexts().networkFee.isEmpty());

    // The worker outlives the test: the double goes first.
    electrum.process().kill();
    std::this_thread::sleep_for(std::chrono::milliseconds{500});
}

}  // namespace
}  // namespace corvanta::test

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app{argc, argv};
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
