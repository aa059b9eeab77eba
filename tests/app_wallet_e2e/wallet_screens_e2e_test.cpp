// The desktop wallet screens end to end over the tree's real libcorvanta_client on the
// local network (code 4): the Electrum double is the chain, the payjoin double takes fees
// in USDt. Through the program's own window and views: the receive dialog shows an
// address, the double funds it, the home page shows the balances and the transactions
// page the funding; the send pop-up pays an outside address with the fee in USDt, the
// review lists the library's addressees, BROADCAST goes after the confirmation, the
// double mines it and the history follows. With CORVANTA_DEMO set the
// window opens on the display and the steps pause; with CORVANTA_DEMO_KEEP as well the
// window stays until it is closed.
#include "app/core/options.h"
#include "client/env/env.h"
#include "client/wallet/helpers.h"
#include "tests/app/outside_address.h"
#include "tests/app_wallet_e2e/wallet_e2e_rig.h"
#include "tests/support/child_process.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QQuickStyle>

#include <chrono>
#include <thread>

namespace corvanta::test {
namespace {

using namespace corvanta::app;
using nlohmann::json;

constexpr const char* MNEMONIC = "legal winner thank year wave sausage worth useful legal winner thank yellow";
using app::test::externalAddress;

TEST(WalletScreensEndToEnd, ReceiveFundSeeAndSendWithTheFeeInUsdt)
{
    LocalPeer electrum{"electrum.mjs", {"--network", "liquid"}};
    LocalPeer payjoin{"payjoin.mjs", {"--network", "liquid"}};
    ::setenv("CORVANTA_LOCAL_HOST", "127.0.0.1", 1);
    ::setenv("CORVANTA_LOCAL_ELECTRUM_PORT", std::to_string(electrum.port()).c_str(), 1);
    // The payjoin service answers where the trading server's HTTP side would.
    ::setenv("CORVANTA_LOCAL_LIQUID_PORT", std::to_string(payjoin.port()).c_str(), 1);
    const std::string policy = electrum.control({{"cmd", "policy_asset"}}).get<std::string>();
    const std::string usdt{client::env::network_data(client::env::Network::liquid).usdt_asset_id};
    ASSERT_FALSE(usdt.empty());
    const auto master = client::wallet::wallet_master_blinding_key(MNEMONIC);
    ASSERT_TRUE(master);
    const json service = payjoin.control({{"cmd", "address"}});
    // The double opens every output it checks: the wallet's, the service's and the
    // outside address's (whose blinding key is 32 bytes of 0x41, see externalAddress).
    std::string outsideBlinding;
    for (int i = 0; i < 32; ++i) outsideBlinding += "41";
    electrum.control({{"cmd", "watch"},
                      {"slip77", master->to_hex()},
                      {"blinding_keys", {service["blinding_key"].get<std::string>(), outsideBlinding}}});
    const std::string serviceFunding =
        electrum.control({{"cmd", "fund"},
                          {"outputs", {{{"address", service["address"]}, {"value", 40'000}, {"asset", policy}},
                                       {{"address", service["address"]}, {"value", 30'000}, {"asset", policy}}}},
                          {"mine", true}})["txid"].get<std::string>();
    const std::string serviceHex = electrum.control({{"cmd", "tx"}, {"txid", serviceFunding}})["hex"].get<std::string>();
    ASSERT_EQ(payjoin.control({{"cmd", "add_utxos"}, {"tx", serviceHex}})["count"], 2);

    (void)FlavorConfig::set(FlavorValues{});
    // The library's worker runs until the process ends and posts to the program's port:
    // the program (and its work directory) is never torn down under it.
    Program& program = *new Program;
    Screen screen{program};
    ASSERT_NE(screen.window(), nullptr);
    ASSERT_TRUE(program.wallet.startClient());
    ASSERT_TRUE(waitFor([&] { return program.state.assets().liquidAssetId() == QString::fromStdString(policy); }));
    proto::To login;
    login.mutable_login()->set_mnemonic(MNEMONIC);
    ASSERT_TRUE(program.wallet.sendMsg(login));
    ASSERT_TRUE(screen.waitItem(QStringLiteral("DHome"), 60'000)) << "the main page does not show";
    screen.shot(QStringLiteral("home_empty"));

    // Receive: the regular account's address, shown as text and QR code.
    screen.click(QStringLiteral("toolbarReceive"));
    ASSERT_TRUE(screen.waitItem(QStringLiteral("generateButton")));
    screen.click(QStringLiteral("generateButton"));
    const std::string address = screen.shownReceiveAddress();
    ASSERT_FALSE(address.empty()) << "no receive address";
    EXPECT_EQ(QString::fromStdString(address), program.state.payments().receiveAddress());
    screen.shot(QStringLiteral("receive"));
    screen.click(QStringLiteral("popupClose"));
    ASSERT_TRUE(waitFor([&] { return screen.item(QStringLiteral("DReceiveAddressDialog")) == nullptr; }));

    // The double funds the shown address: 1.5 L-BTC and 100 USDt.
    electrum.control({{"cmd", "fund"},
                      {"outputs", {{{"address", address}, {"value", 150'000'000}, {"asset", policy}},
                                   {{"address", address}, {"value", 10'000'000'000LL}, {"asset", usdt}}}},
                      {"mine", true}});
    const auto balanceShown = [&](const QString& ticker, const QString& text) {
        QQuickItem* tile = screen.item(QStringLiteral("assetTile:") + ticker);
        QQuickItem* balance = tile == nullptr ? nullptr : findItem(tile, QStringLiteral("assetBalance"));
        return balance != nullptr && balance->property("text").toString() == text;
    };
    ASSERT_TRUE(waitFor([&] { return balanceShown(QStringLiteral("L-BTC"), QStringLiteral("1.50000000")); }))
        << "the home page does not show the funded L-BTC";
    ASSERT_TRUE(waitFor([&] { return balanceShown(QStringLiteral("USDt"), QStringLiteral("100.00000000")); }))
        << "the home page does not show the funded USDt";
    screen.shot(QStringLiteral("home_funded"));

    // The history shows the funding.
    screen.click(QStringLiteral("navigationButton3"));
    ASSERT_TRUE(waitFor([&] {
        QQuickItem* list = screen.item(QStringLiteral("txList"));
        return list != nullptr && list->property("count").toInt() == 1;
    })) << "the transactions page does not show the funding";
    ASSERT_TRUE(waitFor([&] {
        QQuickItem* type = screen.item(QStringLiteral("typeName"));
        return type != nullptr && type->property("text").toString() == QStringLiteral("Received");
    }));
    screen.shot(QStringLiteral("transactions_funded"));

    // Send 10 USDt to an outside address, the fee paid in USDt through payjoin.
    screen.click(QStringLiteral("navigationButton0"));
    ASSERT_TRUE(screen.waitItem(QStringLiteral("DHome")));
    screen.click(QStringLiteral("toolbarSend"));
    ASSERT_TRUE(screen.waitItem(QStringLiteral("sendCreatePage")));
    const std::string outside = externalAddress(0x41);
    screen.item(QStringLiteral("addressField"))->setProperty("text", QString::fromStdString(outside));
    ASSERT_TRUE(screen.waitItem(QStringLiteral("parsedAddress"))) << "the address does not read";
    program.state.payments().chooseSendAsset(QString::fromStdString(usdt));
    screen.type(screen.item(QStringLiteral("amountField")), QStringLiteral("10"));
    ASSERT_TRUE(waitFor([&] { return program.state.payments().feeAssetIds().contains(QString::fromStdString(usdt)); }))
        << "USDt cannot pay the fee";
    ASSERT_TRUE(program.state.payments().setFeeAsset(QString::fromStdString(usdt)));
    screen.shot(QStringLiteral("send_create"));
    screen.click(QStringLiteral("reviewButton"));
    ASSERT_TRUE(waitFor([&] { return program.state.payments().createTxState() != Payments::CreateTxState::Creating; }));
    ASSERT_EQ(program.state.payments().createTxState(), Payments::CreateTxState::Created)
        << program.state.payments().createTxError().toStdString();
    const proto::CreatedTx created = *program.state.payments().createdTx();
    EXPECT_EQ(created.req().fee_asset_id(), usdt);
    ASSERT_TRUE(created.has_server_fee());
    EXPECT_GT(created.server_fee(), 0);
    ASSERT_TRUE(screen.waitItem(QStringLiteral("sendReviewPage")));
    ASSERT_TRUE(waitFor([&] {
        QList<QQuickItem*> rows;
        findAll(screen.window()->contentItem(), QStringLiteral("recipientAddress"), rows);
        return !rows.isEmpty() && rows.first()->property("text").toString() == QString::fromStdString(outside);
    })) << "the review does not list the outside address";
    screen.shot(QStringLiteral("send_review"));

    // BROADCAST asks for the PIN first; once it is entered, the transaction goes and
    // its pop-up shows.
    ASSERT_TRUE(program.state.configuration().activatePinProtection(
        {QStringLiteral("salt"), QStringLiteral("sealed"), QStringLiteral("pin-id"), QString{}}));
    screen.click(QStringLiteral("broadcastButton"));
    int pin = 0;
    ASSERT_TRUE(waitFor([&] { return (pin = program.state.prompts().newest(Prompts::Kind::PinBlockade)) != 0; }))
        << "BROADCAST asked for no PIN";
    program.state.prompts().answer(pin, true);
    ASSERT_TRUE(waitFor([&] { return program.state.payments().sendTxState() == Payments::SendTxState::Sending; }))
        << "BROADCAST sent nothing";
    ASSERT_TRUE(waitFor([&] { return program.state.payments().sendTxState() == Payments::SendTxState::Empty; }))
        << "no answer to the broadcast";
    const auto& refused = program.state.dialogs().lastErrorDialog();
    ASSERT_FALSE(refused.has_value()) << "the broadcast was refused: " << refused->text.toStdString();
    ASSERT_TRUE(screen.waitItem(QStringLiteral("DTxPopup"), 60'000)) << "no transaction pop-up after the broadcast";
    screen.shot(QStringLiteral("sent"));
    const json onChain = electrum.control({{"cmd", "tx"}, {"txid", created.id()}});
    ASSERT_FALSE(onChain.value("hex", std::string{}).empty()) << "the double has not the transaction";

    // The double mines it: L-BTC untouched (the fee went in USDt), the history follows.
    electrum.control({{"cmd", "mine"}, {"blocks", 2}});
    const std::int64_t usdtLeft = 10'000'000'000LL - 1'000'000'000LL - created.server_fee();
    ASSERT_TRUE(waitFor([&] {
        return program.state.balances().availableBalance(QString::fromStdString(usdt)) == QString::number(usdtLeft) &&
               program.state.balances().availableBalance(QString::fromStdString(policy)) == QStringLiteral("150000000");
    })) << "balances: " << program.state.balances().availableBalance(QString::fromStdString(usdt)).toStdString() << " USDt, "
        << program.state.balances().availableBalance(QString::fromStdString(policy)).toStdString() << " L-BTC";
    QMetaObject::invokeMethod(screen.item(QStringLiteral("popupClose")), "clicked");
    ASSERT_TRUE(waitFor([&] { return screen.item(QStringLiteral("DTxPopup")) == nullptr; }));
    screen.click(QStringLiteral("navigationButton3"));
    ASSERT_TRUE(waitFor([&] {
        QQuickItem* list = screen.item(QStringLiteral("txList"));
        if (list == nullptr || list->property("count").toInt() != 2) return false;
        QList<QQuickItem*> statuses;
        findAll(screen.window()->contentItem(), QStringLiteral("statusCell"), statuses);
        return statuses.size() == 2 && statuses[0]->property("text").toString().startsWith(QStringLiteral("Confirmed")) &&
               statuses[1]->property("text").toString().startsWith(QStringLiteral("Confirmed"));
    })) << "the history does not show the mined send";
    screen.shot(QStringLiteral("transactions_sent"));

    if (demo() && qEnvironmentVariableIsSet("CORVANTA_DEMO_KEEP")) {
        // The window stays for the person watching until they close it.
        (void)waitFor([&] { return !screen.window()->isVisible(); }, 24 * 3600 * 1000);
    }
    // The worker outlives the test: the doubles go first. The events it still posts are
    // taken (and their buffers freed) before the application goes: a queued one would
    // be dropped with Qt's event queue.
    electrum.process().kill();
    payjoin.process().kill();
    (void)waitFor([] { return false; }, 1500);
}

}  // namespace
}  // namespace corvanta::test

#ifdef CORVANTA_SANITIZE
// The Qt leak suppressions the other App tests get through their environment (the
// discovered GoogleTest cases do not take it): Qt Quick's pixmap cache is never
// released at exit, and its stacks are found only with the slow unwinder.
extern "C" const char* __asan_default_options() { return "fast_unwind_on_malloc=0"; }
extern "C" const char* __lsan_default_options() { return "suppressions=" CORVANTA_SOURCE_DIR "/tests/sanitizer/lsan.supp"; }
#endif

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("CORVANTA_DEMO")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
    }
    QGuiApplication app{argc, argv};
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
