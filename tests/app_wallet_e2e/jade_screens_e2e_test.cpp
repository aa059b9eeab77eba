// A Jade wallet end to end over the tree's real libcorvanta_client on the local network
// (code 4): the Jade double (on loopback TCP, unlocking through the PIN-server double and
// signing with anti-exfil) holds the keys, the Electrum double is the chain. Through the
// program's own window and views: the first launch's JADE opens the import page, which
// lists the device; REGISTER logs in with it (its working dialog shows while it works)
// and the main page opens; the receive dialog shows an address, the device confirms it
// ("Verified"), the double funds it and the home page shows the balance; the send pop-up
// pays an outside address, the device signs, and the double has the transaction.
#include "app/core/options.h"
#include "client/wallet/helpers.h"
#include "tests/app/outside_address.h"
#include "tests/app_wallet_e2e/wallet_e2e_rig.h"
#include "tests/support/child_process.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QQuickStyle>

#include <algorithm>
#include <chrono>
#include <thread>

namespace corvanta::test {
namespace {

using namespace corvanta::app;
using nlohmann::json;
using app::test::externalAddress;

constexpr const char* MNEMONIC = "legal winner thank year wave sausage worth useful legal winner thank yellow";

TEST(JadeScreensEndToEnd, ImportVerifyAnAddressAndSendSignedOnTheDevice)
{
    LocalPeer pinServer{"pin_server.mjs"};
    const std::string pinUrl = "http://127.0.0.1:" + std::to_string(pinServer.port());
    const std::string pinKey = pinServer.control({{"cmd", "pubkey"}}).get<std::string>();
    LocalPeer jade{"jade.mjs", {"--pin-server", pinUrl, "--pin-server-key", pinKey, "--mnemonic", MNEMONIC}};
    LocalPeer electrum{"electrum.mjs", {"--network", "liquid"}};
    LocalPeer trading{"trading_server.mjs", {}, {"CORVANTA_MARKET_ENV=local_liquid"}};
    ::setenv("CORVANTA_LOCAL_HOST", "127.0.0.1", 1);
    ::setenv("CORVANTA_LOCAL_ELECTRUM_PORT", std::to_string(electrum.port()).c_str(), 1);
    ::setenv("CORVANTA_LOCAL_LIQUID_PORT", std::to_string(trading.port()).c_str(), 1);
    ::setenv("CORVANTA_PIN_SERVER_URL", pinUrl.c_str(), 1);
    ::setenv("CORVANTA_PIN_SERVER_PUBKEY", pinKey.c_str(), 1);
    const std::string jadeId = "tcp:127.0.0.1:" + std::to_string(jade.port());
    ::setenv("CORVANTA_JADE_TCP", jadeId.substr(4).c_str(), 1);
    const std::string policy = electrum.control({{"cmd", "policy_asset"}}).get<std::string>();
    const auto master = client::wallet::wallet_master_blinding_key(MNEMONIC);
    ASSERT_TRUE(master);
    std::string outsideBlinding;
    for (int i = 0; i < 32; ++i) outsideBlinding += "41";
    electrum.control({{"cmd", "watch"}, {"slip77", master->to_hex()}, {"blinding_keys", {outsideBlinding}}});

    (void)FlavorConfig::set(FlavorValues{});
    // The library's worker runs until the process ends and posts to the program's port:
    // the program (and its work directory) is never torn down under it.
    Program& program = *new Program;
    program.state.configuration().setLicenseAccepted();
    Screen screen{program};
    ASSERT_NE(screen.window(), nullptr);
    ASSERT_TRUE(program.wallet.startClient());
    ASSERT_TRUE(screen.waitItem(QStringLiteral("jadeButton"), 30'000)) << "the first launch page does not show";
    screen.click(QStringLiteral("jadeButton"));

    // The import page lists the device the library finds.
    const QString card = QStringLiteral("jadeDevice_") + QString::fromStdString(jadeId);
    ASSERT_TRUE(screen.waitItem(card, 30'000)) << "the import page does not list the Jade";
    (void)waitFor([] { return false; }, 400);  // the page's opening settles
    screen.shot(QStringLiteral("jade_import"));
    QQuickItem* registerButton = findItem(screen.item(card), QStringLiteral("jadeRegister"));
    ASSERT_NE(registerButton, nullptr);
    screen.click(registerButton);
    // The device works (PIN through the PIN server, keys, the login signature) behind its
    // dialog, then the main page opens.
    ASSERT_TRUE(screen.waitItem(QStringLiteral("DHome"), 90'000)) << "the main page does not show";
    EXPECT_EQ(program.state.configuration().jadeId(), QString::fromStdString(jadeId));
    ASSERT_TRUE(waitFor([&] { return program.state.assets().liquidAssetId() == QString::fromStdString(policy); }));
    screen.shot(QStringLiteral("jade_home"));

    // Receive, and the device confirms the address on its screen.
    screen.click(QStringLiteral("toolbarReceive"));
    ASSERT_TRUE(screen.waitItem(QStringLiteral("generateButton")));
    screen.click(QStringLiteral("generateButton"));
    ASSERT_TRUE(waitFor([&] {
        QQuickItem* qr = screen.item(QStringLiteral("receiveQr"));
        return qr != nullptr && !qr->property("text").toString().isEmpty();
    })) << "no receive address";
    const std::string address = screen.item(QStringLiteral("receiveQr"))->property("text").toString().toStdString();
    // The panel grows to the address before the button settles.
    (void)waitFor([] { return false; }, 300);
    screen.click(QStringLiteral("verifyAddress"));
    ASSERT_TRUE(waitFor([&] { return program.state.jade().verifyAddress() != Jade::VerifyAddress::Empty; }, 60'000))
        << "the device did not answer the address check";
    EXPECT_EQ(program.state.jade().verifyAddress(), Jade::VerifyAddress::Success)
        << program.state.jade().verifyAddressError().toStdString();
    screen.shot(QStringLiteral("jade_verified"));
    screen.click(QStringLiteral("popupClose"));
    ASSERT_TRUE(waitFor([&] { return screen.item(QStringLiteral("DReceiveAddressDialog")) == nullptr; }));

    // The double funds it: the balance shows.
    electrum.control({{"cmd", "fund"},
                      {"outputs", {{{"address", address}, {"value", 150'000'000}, {"asset", policy}}}},
                      {"mine", true}});
    ASSERT_TRUE(waitFor([&] {
        return program.state.balances().availableBalance(QString::fromStdString(policy)) == QStringLiteral("150000000");
    })) << "the funding does not show";
    screen.shot(QStringLiteral("jade_funded"));

    // Send 0.1 L-BTC to an outside address: the device signs, the double has it.
    screen.click(QStringLiteral("toolbarSend"));
    ASSERT_TRUE(screen.waitItem(QStringLiteral("sendCreatePage")));
    const std::string outside = externalAddress(0x41);
    screen.item(QStringLiteral("addressField"))->setProperty("text", QString::fromStdString(outside));
    ASSERT_TRUE(screen.waitItem(QStringLiteral("parsedAddress"))) << "the address does not read";
    program.state.payments().chooseSendAsset(QString::fromStdString(policy));
    screen.type(screen.item(QStringLiteral("amountField")), QStringLiteral("0.1"));
    screen.click(QStringLiteral("reviewButton"));
    ASSERT_TRUE(waitFor([&] { return program.state.payments().createTxState() != Payments::CreateTxState::Creating; }));
    ASSERT_EQ(program.state.payments().createTxState(), Payments::CreateTxState::Created)
        << program.state.payments().createTxError().toStdString();
    const proto::CreatedTx created = *program.state.payments().createdTx();
    ASSERT_TRUE(screen.waitItem(QStringLiteral("sendReviewPage")));
    screen.click(QStringLiteral("broadcastButton"));
    // Without a PIN the user confirms the send; the device then asks for itself.
    int confirm = 0;
    ASSERT_TRUE(waitFor([&] { return (confirm = program.state.prompts().newest(Prompts::Kind::Confirm)) != 0; }))
        << "BROADCAST asked nothing";
    program.state.prompts().answer(confirm, true);
    ASSERT_TRUE(waitFor([&] { return program.state.payments().sendTxState() == Payments::SendTxState::Sending; }))
        << "BROADCAST sent nothing";
    ASSERT_TRUE(waitFor([&] { return program.state.payments().sendTxState() == Payments::SendTxState::Empty; }, 90'000))
        << "no answer to the broadcast";
    const auto& refused = program.state.dialogs().lastErrorDialog();
    ASSERT_FALSE(refused.has_value()) << "the broadcast was refused: " << refused->text.toStdString();
    const json onChain = electrum.control({{"cmd", "tx"}, {"txid", created.id()}});
    ASSERT_FALSE(onChain.value("hex", std::string{}).empty()) << "the double has not the transaction";
    const json requests = jade.control({{"cmd", "requests"}});
    EXPECT_TRUE(std::any_of(requests.begin(), requests.end(),
                            [](const json& r) { return r.value("method", std::string{}) == "sign_liquid_tx"; }))
        << "the device signed nothing";
    screen.shot(QStringLiteral("jade_sent"));

    // The worker outlives the test: the doubles go first.
    jade.process().kill();
    electrum.process().kill();
    trading.process().kill();
    pinServer.process().kill();
    std::this_thread::sleep_for(std::chrono::milliseconds{500});
}

}  // namespace
}  // namespace corvanta::test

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
