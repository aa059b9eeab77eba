// A newcomer's first road end to end over the tree's real libcorvanta_client on the local
// network (code 4), the Electrum double being the chain: on the first launch the wallet is
// imported through the onboarding screens (the words pasted, the PIN offer declined), the
// phrase is stored and the library logs in; the receive dialog shows an address, the
// double funds it, and the home page shows the balance and the transactions page the
// funding.
#include "app/core/options.h"
#include "app/core/root_listeners.h"
#include "client/env/env.h"
#include "tests/e2e/app/screens/kept.h"
#include "tests/e2e/app/screens/wallet_e2e_rig.h"
#include "tests/support/child_process.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

namespace corvanta::test {
namespace {

using namespace corvanta::app;

QString topRoute(const Screen& screen)
{
    QQuickItem* navigator = screen.item(QStringLiteral("desktopNavigator"));
    auto* current = navigator == nullptr ? nullptr : navigator->property("currentItem").value<QQuickItem*>();
    return current == nullptr ? QString{} : current->objectName();
}

TEST(WalletOnboardingEndToEnd, ImportThroughTheFirstLaunchThenReceiveFundAndSeeTheHistory)
{
    LocalPeer electrum{"electrum.mjs", {"--network", "liquid"}};
    // No trading server: the wallet's road needs none.
    useLocalChain(electrum, free_port());
    const std::string policy = electrum.control({{"cmd", "policy_asset"}}).get<std::string>();

    (void)FlavorConfig::set(FlavorValues{});
    // The library's worker runs until the process ends and posts to the program's port:
    // the program and its listeners are never torn down under it.
    Program& program = *new Program;
    program.state.configuration().setLicenseAccepted();
    Screen screen{program};
    ASSERT_NE(screen.window(), nullptr);
    // Start-up's listeners: the warm-up starts the client, the flows take their next steps.
    auto& listeners = keptForTheProcess(new RootListeners{program.wallet, true, [](int, const QString&) {}});
    listeners.warmup().activate();

    // The first launch: no wallet yet.
    ASSERT_TRUE(waitFor([&] { return topRoute(screen) == QStringLiteral("route:noWallet"); }))
        << "the first-launch page does not show: " << topRoute(screen).toStdString();
    screen.shot(QStringLiteral("onboarding_first_launch"));
    screen.press(QStringLiteral("importWalletButton"));
    ASSERT_TRUE(waitFor([&] { return topRoute(screen) == QStringLiteral("route:importWallet"); }));
    // The words come from the clipboard, which the paste empties again.
    QGuiApplication::clipboard()->setText(QString::fromLatin1(MNEMONIC));
    screen.press(QStringLiteral("pasteButton"));
    ASSERT_TRUE(waitFor([&] { return topRoute(screen) == QStringLiteral("route:newWalletPinWelcome"); }))
        << "the pasted words lead nowhere: " << topRoute(screen).toStdString();
    EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty()) << "the phrase stays on the clipboard";
    screen.shot(QStringLiteral("onboarding_pin_offer"));
    screen.press(QStringLiteral("pinWelcomeNotNow"));

    // The phrase is stored and the library logs the wallet in.
    ASSERT_TRUE(screen.waitItem(QStringLiteral("DHome"), 60'000))
        << "the home page does not show: " << topRoute(screen).toStdString();
    EXPECT_TRUE(program.state.configuration().hasMnemonicEncrypted()) << "the phrase was not stored";
    ASSERT_TRUE(waitFor([&] { return program.state.assets().liquidAssetId() == QString::fromStdString(policy); }));

    // Receive: the regular account's address.
    screen.click(QStringLiteral("toolbarReceive"));
    screen.press(QStringLiteral("generateButton"));
    const std::string address = screen.shownReceiveAddress();
    ASSERT_FALSE(address.empty()) << "no receive address";
    screen.shot(QStringLiteral("onboarding_receive"));
    screen.click(QStringLiteral("popupClose"));
    ASSERT_TRUE(waitFor([&] { return screen.item(QStringLiteral("DReceiveAddressDialog")) == nullptr; }));

    // The double funds the shown address; the home page and the history follow.
    const std::string funding = fund(electrum, address, {{250'000'000, policy}});
    ASSERT_TRUE(waitFor([&] {
        QQuickItem* tile = screen.item(QStringLiteral("assetTile:L-BTC"));
        QQuickItem* balance = tile == nullptr ? nullptr : findItem(tile, QStringLiteral("assetBalance"));
        return balance != nullptr && balance->property("text").toString() == QStringLiteral("2.50000000");
    })) << "the home page does not show the funded L-BTC";
    screen.shot(QStringLiteral("onboarding_home_funded"));
    screen.click(QStringLiteral("navigationButton3"));
    ASSERT_TRUE(waitFor([&] {
        QQuickItem* list = screen.item(QStringLiteral("txList"));
        QQuickItem* type = screen.item(QStringLiteral("typeName"));
        return list != nullptr && list->property("count").toInt() == 1 && type != nullptr &&
               type->property("text").toString() == QStringLiteral("Received");
    })) << "the transactions page does not show the funding";
    const proto::TransItem* entry = program.state.transactions().history()->itemAt(0);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->tx().txid(), funding);
    screen.shot(QStringLiteral("onboarding_history"));

    stopDoubles({&electrum});
}

}  // namespace
}  // namespace corvanta::test
