// A Jade wallet end to end over the tree's real libcorvanta_client on the local network
// (code 4): the Jade double (on loopback TCP, unlocking through the PIN-server double and
// signing with anti-exfil) holds the keys, the Electrum double is the chain. Through the
// program's own window and views: the first launch's JADE opens the import page, which
// lists the device; REGISTER logs in with it (its working dialog shows while it works)
// and the main page opens; the receive dialog shows an address, the device confirms it
// ("Verified"), the double funds it and the home page shows the balance; the send pop-up
// pays an outside address, the device signs, and the double has the transaction.
#include "app/core/options.h"
#include "tests/app/outside_address.h"
#include "tests/e2e/app/screens/wallet_e2e_rig.h"
#include "tests/support/child_process.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace corvanta::test {
namespace {

using namespace corvanta::app;
using nlohmann::json;
using app::test::externalAddress;

TEST(JadeScreensEndToEnd, ImportVerifyAnAddressAndSendSignedOnTheDevice)
{
    LocalPeer pinServer{"pin_server.mjs"};
    const std::string pinUrl = "http://127.0.0.1:" + std::to_string(pinServer.port());
    const std::string pinKey = pinServer.control({{"cmd", "pubkey"}}).get<std::string>();
    LocalPeer jade{"jade.mjs", {"--pin-server", pinUrl, "--pin-server-key", pinKey, "--mnemonic", MNEMONIC}};
    LocalPeer electrum{"electrum.mjs", {"--network", "liquid"}};
    LocalPeer trading{"trading_server.mjs", {}, {"CORVANTA_MARKET_ENV=local_liquid"}};
    useLocalChain(electrum, trading.port());
    ::setenv("CORVANTA_PIN_SERVER_URL", pinUrl.c_str(), 1);
    ::setenv("CORVANTA_PIN_SERVER_PUBKEY", pinKey.c_str(), 1);
    const std::string jadeId = "tcp:127.0.0.1:" + std::to_string(jade.port());
    ::setenv("CORVANTA_JADE_TCP", jadeId.substr(4).c_str(), 1);
    const std::string policy = electrum.control({{"cmd", "policy_asset"}}).get<std::string>();
    ASSERT_NO_FATAL_FAILURE(watchTheWallet(electrum));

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
    // The library reports the wallet loaded (and the main page opens) just before its
    // login answer, and only that answer makes the wallet a Jade wallet of this program.
    ASSERT_TRUE(waitFor([&] { return program.state.login().serverLogin() != Login::ServerLogin::LoginProcessing; }))
        << "the login does not finish";
    ASSERT_EQ(program.state.login().serverLogin(), Login::ServerLogin::Login) << "the login failed";
    EXPECT_EQ(program.state.configuration().jadeId(), QString::fromStdString(jadeId));
    ASSERT_TRUE(waitFor([&] { return program.state.assets().liquidAssetId() == QString::fromStdString(policy); }));
    screen.shot(QStringLiteral("jade_home"));

    // Receive, and the device confirms the address on its screen.
    screen.click(QStringLiteral("toolbarReceive"));
    ASSERT_TRUE(screen.waitItem(QStringLiteral("generateButton")));
    screen.click(QStringLiteral("generateButton"));
    const std::string address = screen.shownReceiveAddress();
    ASSERT_FALSE(address.empty()) << "no receive address";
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
    (void)fund(electrum, address, {{150'000'000, policy}});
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
    proto::CreatedTx created;
    ASSERT_NO_FATAL_FAILURE(awaitCreatedTx(program, created));
    ASSERT_TRUE(screen.waitItem(QStringLiteral("sendReviewPage")));
    // Without a PIN the user confirms the send; the device then asks for itself.
    ASSERT_NO_FATAL_FAILURE(
        sendAfterYes(program, screen, QStringLiteral("broadcastButton"), Prompts::Kind::Confirm, 90'000));
    ASSERT_NO_FATAL_FAILURE(expectOnChain(electrum, created.id()));
    const json requests = jade.control({{"cmd", "requests"}});
    EXPECT_TRUE(std::any_of(requests.begin(), requests.end(),
                            [](const json& r) { return r.value("method", std::string{}) == "sign_liquid_tx"; }))
        << "the device signed nothing";
    screen.shot(QStringLiteral("jade_sent"));

    // The settings' Jade page: the device is listed, and the page keeps asking the library
    // for the ports, so unplugging it (the library finds no port) shows within seconds,
    // and so does plugging it in again.
    const auto title = [&] {
        QQuickItem* text = screen.item(QStringLiteral("jadeTitle"));
        return text == nullptr ? QString{} : text->property("text").toString();
    };
    if (QQuickItem* popup = screen.item(QStringLiteral("popupClose"))) {
        QMetaObject::invokeMethod(popup, "clicked");
    }
    ASSERT_TRUE(waitFor([&] { return screen.item(QStringLiteral("DTxPopup")) == nullptr; }));
    screen.click(QStringLiteral("toolbarSettings"));
    ASSERT_TRUE(screen.waitItem(QStringLiteral("settingsJade"), 20'000)) << "no Jade entry in the settings";
    screen.click(QStringLiteral("settingsJade"));
    ASSERT_TRUE(screen.waitItem(card, 20'000)) << "the settings' Jade page does not list the device";
    EXPECT_EQ(title(), QStringLiteral("Jade is ready to start"));
    screen.shot(QStringLiteral("jade_settings_device"));
    ::unsetenv("CORVANTA_JADE_TCP");
    ASSERT_TRUE(waitFor([&] { return title() == QStringLiteral("Please connect your Jade device"); }, 20'000))
        << "an unplugged Jade still shows as ready";
    EXPECT_EQ(screen.item(card), nullptr);
    screen.shot(QStringLiteral("jade_settings_unplugged"));
    ::setenv("CORVANTA_JADE_TCP", jadeId.substr(4).c_str(), 1);
    ASSERT_TRUE(waitFor([&] { return screen.item(card) != nullptr; }, 20'000))
        << "the Jade plugged in again is not listed";
    EXPECT_EQ(title(), QStringLiteral("Jade is ready to start"));

    stopDoubles({&jade, &electrum, &trading, &pinServer});
}

}  // namespace
}  // namespace corvanta::test
