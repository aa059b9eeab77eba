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
#include "tests/app/outside_address.h"
#include "tests/e2e/app/screens/wallet_e2e_rig.h"
#include "tests/support/child_process.h"

#include <gtest/gtest.h>

namespace corvanta::test {
namespace {

using namespace corvanta::app;
using nlohmann::json;

using app::test::externalAddress;

TEST(WalletScreensEndToEnd, ReceiveFundSeeAndSendWithTheFeeInUsdt)
{
    LocalPeer electrum{"electrum.mjs", {"--network", "liquid"}};
    LocalPeer payjoin{"payjoin.mjs", {"--network", "liquid"}};
    // The payjoin service answers where the trading server's HTTP side would.
    useLocalChain(electrum, payjoin.port());
    const std::string policy = electrum.control({{"cmd", "policy_asset"}}).get<std::string>();
    const std::string usdt{client::env::network_data(client::env::Network::liquid).usdt_asset_id};
    ASSERT_FALSE(usdt.empty());
    const json service = payjoin.control({{"cmd", "address"}});
    // The double opens every output it checks: the wallet's, the service's and the
    // outside address's.
    ASSERT_NO_FATAL_FAILURE(watchTheWallet(electrum, {service["blinding_key"].get<std::string>()}));
    const std::string serviceFunding =
        fund(electrum, service["address"].get<std::string>(), {{40'000, policy}, {30'000, policy}});
    const std::string serviceHex = electrum.control({{"cmd", "tx"}, {"txid", serviceFunding}})["hex"].get<std::string>();
    ASSERT_EQ(payjoin.control({{"cmd", "add_utxos"}, {"tx", serviceHex}})["count"], 2);

    (void)FlavorConfig::set(FlavorValues{});
    // The library's worker runs until the process ends and posts to the program's port:
    // the program (and its work directory) is never torn down under it.
    Program& program = *new Program;
    Screen screen{program};
    ASSERT_NE(screen.window(), nullptr);
    ASSERT_NO_FATAL_FAILURE(logIn(program, screen, policy, QStringLiteral("DHome")));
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
    (void)fund(electrum, address, {{150'000'000, policy}, {10'000'000'000LL, usdt}});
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
    // The asset from "Select currency", the fee asset from the fee menu.
    ASSERT_TRUE(screen.settled(QStringLiteral("tickerDropdown")));
    screen.click(QStringLiteral("tickerDropdown"));
    ASSERT_TRUE(screen.waitItem(QStringLiteral("assetChoice:USDt"))) << "no USDt to choose";
    ASSERT_TRUE(screen.settled(QStringLiteral("assetChoice:USDt")));
    screen.click(QStringLiteral("assetChoice:USDt"));
    ASSERT_TRUE(waitFor([&] { return program.state.payments().sendAssetId() == QString::fromStdString(usdt); }))
        << "the picker did not choose USDt";
    screen.type(screen.item(QStringLiteral("amountField")), QStringLiteral("10"));
    ASSERT_TRUE(waitFor([&] { return program.state.payments().feeAssetIds().contains(QString::fromStdString(usdt)); }))
        << "USDt cannot pay the fee";
    ASSERT_NO_FATAL_FAILURE(screen.pick(QStringLiteral("feeAssetButton"), QStringLiteral("feeChoice:USDt")));
    ASSERT_TRUE(waitFor([&] {
        QQuickItem* ticker = screen.item(QStringLiteral("feeAssetTicker"));
        return program.state.payments().feeAssetId() == QString::fromStdString(usdt) && ticker != nullptr &&
            ticker->property("text").toString() == QStringLiteral("USDt");
    })) << "the fee menu did not choose USDt";
    screen.shot(QStringLiteral("send_create"));
    screen.click(QStringLiteral("reviewButton"));
    proto::CreatedTx created;
    ASSERT_NO_FATAL_FAILURE(awaitCreatedTx(program, created));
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
    ASSERT_NO_FATAL_FAILURE(
        sendAfterYes(program, screen, QStringLiteral("broadcastButton"), Prompts::Kind::PinBlockade));
    ASSERT_TRUE(screen.waitItem(QStringLiteral("DTxPopup"), 60'000)) << "no transaction pop-up after the broadcast";
    screen.shot(QStringLiteral("sent"));
    ASSERT_NO_FATAL_FAILURE(expectOnChain(electrum, created.id()));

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
    stopDoubles({&electrum, &payjoin});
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
