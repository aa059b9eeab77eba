// The desktop wallet screens end to end over the tree's real libcorvanta_client on the
// local network (code 4): the Electrum double is the chain, the payjoin double takes fees
// in USDt. Through the program's own window and views: the receive dialog shows an
// address, the double funds it, the home page shows the balances and the transactions
// page the funding; the send pop-up pays an outside address with the fee in USDt, the
// review lists the library's addressees, BROADCAST goes after the confirmation, the
// double mines it and the history follows. With CORVANTA_DEMO set the
// window opens on the display and the steps pause; with CORVANTA_DEMO_KEEP as well the
// window stays until it is closed.
#include "app/connect/endpoint_host.h"
#include "app/core/options.h"
#include "app/desktop/desktop_shell.h"
#include "app/desktop/shell_requests.h"
#include "client/env/env.h"
#include "tests/app/endpoint_node_client.h"
#include "tests/app/outside_address.h"
#include "tests/e2e/app/screens/wallet_e2e_rig.h"
#include "tests/support/child_process.h"

#include <gtest/gtest.h>

#include <QJsonObject>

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
    // Neither asset has a registry icon here: L-BTC shows the program's own icon, USDt the
    // library's default coin (a picture, not an empty box or the help icon).
    QColor lbtcIcon;
    ASSERT_TRUE(waitFor([&] {
        lbtcIcon = screen.assetIconColour(QStringLiteral("assetTile:L-BTC"), 0.5, 0.14);
        return ownPolicyIconColour(lbtcIcon);
    })) << "the L-BTC row's icon is not the program's own: "
        << lbtcIcon.name().toStdString();
    QColor usdtIcon;
    ASSERT_TRUE(waitFor([&] {
        usdtIcon = screen.assetIconColour(QStringLiteral("assetTile:USDt"), 0.5, 0.14);
        return defaultCoinColour(usdtIcon);
    })) << "the USDt row's icon is not the default coin: "
        << usdtIcon.name().toStdString();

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
    // The wallet holds L-BTC: L-BTC pays by default, and a fee menu closed without a pick
    // keeps it (the list's first entry, USDt, does not slip in).
    ASSERT_EQ(program.state.payments().feeAssetId(), QString::fromStdString(policy));
    ASSERT_NO_FATAL_FAILURE(screen.dismiss(QStringLiteral("feeAssetButton"), QStringLiteral("feeChoice:USDt"),
                                           QStringLiteral("amountField")));
    EXPECT_EQ(program.state.payments().feeAssetId(), QString::fromStdString(policy))
        << "the dismissed menu changed the fee asset";
    EXPECT_EQ(screen.item(QStringLiteral("feeAssetTicker"))->property("text").toString(), QStringLiteral("L-BTC"));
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
    // The next send starts from the default fee asset again.
    screen.click(QStringLiteral("toolbarSend"));
    ASSERT_TRUE(screen.waitItem(QStringLiteral("sendCreatePage")));
    screen.item(QStringLiteral("addressField"))->setProperty("text", QString::fromStdString(outside));
    screen.type(screen.item(QStringLiteral("amountField")), QStringLiteral("1"));
    ASSERT_TRUE(waitFor([&] {
        QQuickItem* ticker = screen.item(QStringLiteral("feeAssetTicker"));
        return ticker != nullptr && ticker->isVisible();
    }));
    EXPECT_EQ(program.state.payments().feeAssetId(), QString::fromStdString(policy)) << "the last send's choice stayed";
    EXPECT_EQ(screen.item(QStringLiteral("feeAssetTicker"))->property("text").toString(), QStringLiteral("L-BTC"));
    screen.click(QStringLiteral("popupClose"));
    ASSERT_TRUE(waitFor([&] { return screen.item(QStringLiteral("DSendPopup")) == nullptr; }));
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

    // A payment to one's own address: its pop-up is "Internal" and lists what it cost
    // (the L-BTC fee, its only balance).
    screen.click(QStringLiteral("navigationButton0"));
    ASSERT_TRUE(screen.waitItem(QStringLiteral("DHome")));
    screen.click(QStringLiteral("toolbarReceive"));
    ASSERT_TRUE(screen.waitItem(QStringLiteral("generateButton")));
    screen.click(QStringLiteral("generateButton"));
    const std::string own = screen.shownReceiveAddress();
    ASSERT_FALSE(own.empty());
    screen.click(QStringLiteral("popupClose"));
    ASSERT_TRUE(waitFor([&] { return screen.item(QStringLiteral("DReceiveAddressDialog")) == nullptr; }));
    screen.click(QStringLiteral("toolbarSend"));
    ASSERT_TRUE(screen.waitItem(QStringLiteral("sendCreatePage")));
    screen.item(QStringLiteral("addressField"))->setProperty("text", QString::fromStdString(own));
    ASSERT_TRUE(screen.waitItem(QStringLiteral("parsedAddress"))) << "the own address does not read";
    program.state.payments().chooseSendAsset(QString::fromStdString(policy));
    screen.type(screen.item(QStringLiteral("amountField")), QStringLiteral("0.1"));
    screen.click(QStringLiteral("reviewButton"));
    proto::CreatedTx toSelf;
    ASSERT_NO_FATAL_FAILURE(awaitCreatedTx(program, toSelf));
    ASSERT_TRUE(screen.waitItem(QStringLiteral("sendReviewPage")));
    ASSERT_NO_FATAL_FAILURE(
        sendAfterYes(program, screen, QStringLiteral("broadcastButton"), Prompts::Kind::PinBlockade));
    ASSERT_TRUE(screen.waitItem(QStringLiteral("DTxPopup"), 60'000)) << "no pop-up after the payment to oneself";
    QString shownType;
    QString shownFee;
    ASSERT_TRUE(waitFor(
        [&] {
        QQuickItem* popup = screen.item(QStringLiteral("DTxPopup"));
        QQuickItem* type = popup == nullptr ? nullptr : findItem(popup, QStringLiteral("typeName"));
        QQuickItem* box = popup == nullptr ? nullptr : findItem(popup, QStringLiteral("balancesBox"));
        QQuickItem* amount = box == nullptr ? nullptr : findItem(box, QStringLiteral("amount"));
        shownType = type == nullptr ? QString{} : type->property("text").toString();
        shownFee = amount == nullptr || !box->isVisible() ? QString{} : amount->property("text").toString();
        return shownType == QStringLiteral("Internal") && !shownFee.isEmpty();
        },
        30'000))
        << "type " << shownType.toStdString() << ", amount " << shownFee.toStdString();
    // What the library says the network fee was, as the wallet's balance of it.
    const std::int64_t fee = toSelf.network_fee();
    ASSERT_GT(fee, 0);
    EXPECT_EQ(shownFee, QStringLiteral("-0.%1").arg(fee, 8, 10, QLatin1Char('0')));
    screen.shot(QStringLiteral("sent_to_self"));
    QMetaObject::invokeMethod(screen.item(QStringLiteral("popupClose")), "clicked");
    ASSERT_TRUE(waitFor([&] { return screen.item(QStringLiteral("DTxPopup")) == nullptr; }));

    if (demo() && qEnvironmentVariableIsSet("CORVANTA_DEMO_KEEP")) {
        // The window stays for the person watching until they close it.
        (void)waitFor([&] { return !screen.window()->isVisible(); }, 24 * 3600 * 1000);
    }
    stopDoubles({&electrum, &payjoin});
}

// A local program's payment request, over the endpoint's wire protocol, after the user
// left a payment the library had created without sending it: a request the wallet cannot
// pay opens the send pop-up on its form (never on the earlier payment's BROADCAST), and
// one it can pay is created by the library and shown for review.
TEST(WalletScreensEndToEnd, ALocalProgramsPaymentNeverReopensAnUnsentOne)
{
    LocalPeer electrum{"electrum.mjs", {"--network", "liquid"}};
    LocalPeer trading{"trading_server.mjs", {}, {"CORVANTA_MARKET_ENV=local_liquid"}};
    useLocalChain(electrum, trading.port());
    const std::string policy = electrum.control({{"cmd", "policy_asset"}}).get<std::string>();
    ASSERT_NO_FATAL_FAILURE(watchTheWallet(electrum));
    (void)FlavorConfig::set(FlavorValues{.enableLocalEndpoint = true});
    Program& program = *new Program;
    Screen screen{program};
    ASSERT_NE(screen.window(), nullptr);
    ASSERT_NO_FATAL_FAILURE(logIn(program, screen, policy, QStringLiteral("DHome")));
    ASSERT_TRUE(waitFor([&] { return program.state.client().serverConnected(); })) << "no server connection";
    program.wallet.requestReceiveAddress(Assets::Account::Reg);
    ASSERT_TRUE(waitFor([&] { return !program.state.payments().receiveAddress().isEmpty(); }));
    ASSERT_FALSE(
        fund(electrum, program.state.payments().receiveAddress().toStdString(), {{1'000'000, policy}}).empty());
    const QString lbtc = QString::fromStdString(policy);
    ASSERT_TRUE(waitFor([&] { return program.state.balances().availableBalance(lbtc) == QStringLiteral("1000000"); }));

    // A payment created and left unsent: its pop-up goes without the close button.
    const std::string outside = externalAddress(0x41);
    screen.click(QStringLiteral("toolbarSend"));
    ASSERT_TRUE(screen.waitItem(QStringLiteral("sendCreatePage")));
    screen.item(QStringLiteral("addressField"))->setProperty("text", QString::fromStdString(outside));
    ASSERT_TRUE(screen.waitItem(QStringLiteral("parsedAddress")));
    screen.type(screen.item(QStringLiteral("amountField")), QStringLiteral("0.001"));
    screen.press(QStringLiteral("reviewButton"));
    proto::CreatedTx unsent;
    ASSERT_NO_FATAL_FAILURE(awaitCreatedTx(program, unsent));
    ASSERT_TRUE(screen.waitItem(QStringLiteral("sendReviewPage")));
    desktop::DesktopShell::mounted()->closePopups();
    ASSERT_TRUE(waitFor([&] { return screen.item(QStringLiteral("DSendPopup")) == nullptr; }));
    ASSERT_EQ(program.state.payments().createTxState(), Payments::CreateTxState::Created);

    // The local program: its key exchange, the user allowing its key. Its payments open
    // the send pop-up as start-up links them.
    desktop::ShellRequests shell{program.state};
    QObject::connect(&program.state.endpoint(), &Endpoint::sendPopupRequested, &shell,
                     &desktop::ShellRequests::showSendPopup);
    EndpointHost& host = program.connect.endpoint();
    host.setBinding({QHostAddress{QHostAddress::LocalHost}}, 0);
    host.serve();
    ASSERT_TRUE(waitFor([&] { return host.server() != nullptr && host.server()->isListening(); }));
    app::test::NodeClient client{QStringLiteral(CORVANTA_NODE),
                                 QStringLiteral(CORVANTA_SOURCE_DIR "/tests/app/endpoint_client.mjs")};
    client.call({{"cmd", "key"}, {"bits", 2048}, {"format", "spki"}});
    const QString url = QStringLiteral("ws://127.0.0.1:%1/").arg(host.server()->port());
    ASSERT_TRUE(client.call({{"cmd", "open"}, {"url", url}}).value("ok").toBool());
    client.call({{"cmd", "init"}, {"id", "i1"}});
    ASSERT_TRUE(waitFor([&] { return program.state.endpoint().keyConfirmations().count() > 0; }));
    host.confirmKey(program.state.endpoint().keyConfirmations().rows().front().second.ticket, true);
    const QJsonObject pk = client.reply(10'000);
    ASSERT_EQ(pk.value("type").toString(), QStringLiteral("pk"));
    client.call({{"cmd", "serverKey"}, {"pk", pk.value("data").toObject().value("pk")}});
    const auto pay = [&](const char* id, const char* amount) {
        const QJsonObject request{
            {"type", "create_transaction"},
            {"data",
             QJsonObject{{"address", QString::fromStdString(outside)}, {"asset_id", lbtc}, {"amount", amount}}}};
        client.call({{"cmd", "request"}, {"id", id}, {"request", request}});
        EXPECT_EQ(client.reply(10'000).value("type").toString(), QStringLiteral("success"));
    };

    // More than the wallet holds: nothing to create, the pop-up opens on its form with
    // the program's address and amount filled in.
    pay("c1", "5");
    ASSERT_TRUE(screen.waitItem(QStringLiteral("sendCreatePage"))) << "the send pop-up does not open";
    (void)waitFor([] { return false; }, 500);
    EXPECT_EQ(screen.item(QStringLiteral("sendReviewPage")), nullptr) << "the unsent payment is offered for BROADCAST";
    EXPECT_EQ(program.state.payments().createTxState(), Payments::CreateTxState::Empty);
    QQuickItem* form = screen.item(QStringLiteral("sendCreatePage"));
    ASSERT_NE(form, nullptr);
    const auto fieldText = [&](const char* name) {
        QQuickItem* field = findItem(form, QString::fromLatin1(name));
        return field != nullptr ? field->property("text").toString() : QStringLiteral("<none>");
    };
    EXPECT_TRUE(waitFor([&] { return fieldText("amountField") == QStringLiteral("5"); }, 5'000))
        << "amount field: " << fieldText("amountField").toStdString();
    EXPECT_EQ(program.state.payments().sendAddress().toStdString(), outside);
    EXPECT_EQ(program.state.payments().sendAssetId(), lbtc);
    settledShot(screen, QStringLiteral("endpoint_refused_amount"));
    screen.click(QStringLiteral("popupClose"));
    ASSERT_TRUE(waitFor([&] { return screen.item(QStringLiteral("DSendPopup")) == nullptr; }));

    // One the wallet can pay: the library creates it and the review shows it.
    pay("c2", "0.002");
    proto::CreatedTx created;
    ASSERT_NO_FATAL_FAILURE(awaitCreatedTx(program, created));
    EXPECT_NE(created.id(), unsent.id());
    ASSERT_EQ(created.req().addressees_size(), 1);
    EXPECT_EQ(created.req().addressees(0).amount(), 200'000);
    EXPECT_EQ(created.req().addressees(0).address(), outside);
    ASSERT_TRUE(screen.waitItem(QStringLiteral("sendReviewPage")));
    client.call({{"cmd", "close"}});
    stopDoubles({&electrum, &trading});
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
