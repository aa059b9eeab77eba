// The phone layout end to end over the tree's real libcorvanta_client on the local
// network (code 4), the Electrum double as the chain, in the 400 x 800 window: the wallet
// logs in, Home's Receive shows an address, the double funds it, the Assets tab shows the
// balance and the history the funding; Pay sends to an outside address, the
// confirmation lists the library's addressees, SEND goes after the PIN, the double mines
// it and the history follows.
#include "app/core/options.h"
#include "app/mobile/mobile_types.h"
#include "tests/app/outside_address.h"
#include "tests/app_wallet_e2e/wallet_e2e_rig.h"
#include "tests/support/child_process.h"

#include <gtest/gtest.h>

namespace corvanta::test {
namespace {

using namespace corvanta::app;

using app::test::externalAddress;

int historyCount(const Screen& screen)
{
    QQuickItem* list = screen.item(QStringLiteral("txList"));
    return list == nullptr ? -1 : list->property("count").toInt();
}

TEST(PhoneWalletEndToEnd, ReceiveFundSeeSendAndTheHistoryFollows)
{
    LocalPeer electrum{"electrum.mjs", {"--network", "liquid"}};
    useLocalChain(electrum, free_port());
    const std::string policy = electrum.control({{"cmd", "policy_asset"}}).get<std::string>();
    ASSERT_NO_FATAL_FAILURE(watchTheWallet(electrum));

    (void)FlavorConfig::set(flavorFor(*parseStartOptions({QStringLiteral("App"), QStringLiteral("--mobileMode")})));
    // The library's worker runs until the process ends and posts to the program's port:
    // the program (and its work directory) is never torn down under it.
    Program& program = *new Program;
    mobile::registerMobileTypes();
    Screen screen{program};
    ASSERT_NE(screen.window(), nullptr);
    screen.window()->resize(400, 800);
    ASSERT_NO_FATAL_FAILURE(logIn(program, screen, policy, QStringLiteral("home")));
    screen.shot(QStringLiteral("phone_home"));

    // Receive from Home: the regular account's address as text and QR code.
    screen.click(QStringLiteral("homeReceiveRound"));
    ASSERT_TRUE(screen.waitItem(QStringLiteral("generateButton")));
    screen.click(QStringLiteral("generateButton"));
    const std::string address = screen.shownReceiveAddress();
    ASSERT_FALSE(address.empty()) << "no receive address";
    EXPECT_EQ(QString::fromStdString(address), program.state.payments().receiveAddress());
    screen.shot(QStringLiteral("phone_receive"));
    program.wallet.goBack();
    program.wallet.goBack();
    ASSERT_TRUE(screen.waitItem(QStringLiteral("home")));

    // The double funds the shown address with 1.5 L-BTC; the Assets tab shows it.
    (void)fund(electrum, address, {{150'000'000, policy}});
    screen.click(QStringLiteral("tab1"));
    const QString row = QStringLiteral("assetRow_") + QString::fromStdString(policy);
    ASSERT_TRUE(waitFor([&] {
        QQuickItem* asset = screen.item(row);
        QQuickItem* balance = asset == nullptr ? nullptr : findItem(asset, QStringLiteral("assetBalance"));
        return balance != nullptr && balance->property("text").toString() == QStringLiteral("1.50000000");
    })) << "the Assets tab does not show the funded L-BTC";
    screen.shot(QStringLiteral("phone_assets_funded"));

    // The history shows the funding.
    screen.click(QStringLiteral("walletTransactions"));
    ASSERT_TRUE(waitFor([&] { return historyCount(screen) == 1; })) << "the history does not show the funding";
    ASSERT_TRUE(waitFor([&] {
        QQuickItem* type = screen.item(QStringLiteral("typeName"));
        return type != nullptr && type->property("text").toString() == QStringLiteral("Received");
    }));
    screen.shot(QStringLiteral("phone_history_funded"));
    program.wallet.goBack();
    program.state.uiStateArgs().selectIndex(0);
    ASSERT_TRUE(screen.waitItem(QStringLiteral("home")));

    // Pay 0.1 L-BTC to an outside address.
    screen.click(QStringLiteral("homePayRound"));
    ASSERT_TRUE(screen.waitItem(QStringLiteral("recipientField")));
    const std::string outside = externalAddress(0x41);
    screen.item(QStringLiteral("recipientField"))->setProperty("text", QString::fromStdString(outside));
    ASSERT_TRUE(screen.waitItem(QStringLiteral("amountReview"))) << "the address does not move on";
    QQuickItem* amountBox = screen.item(QStringLiteral("sendAmountField"));
    ASSERT_NE(amountBox, nullptr);
    screen.type(findItem(amountBox, QStringLiteral("amountField")), QStringLiteral("0.1"));
    ASSERT_EQ(program.state.payments().sendAmount(), QStringLiteral("0.1"));
    screen.shot(QStringLiteral("phone_send_amount"));
    ASSERT_NO_FATAL_FAILURE(screen.press(QStringLiteral("amountReview")));
    proto::CreatedTx created;
    ASSERT_NO_FATAL_FAILURE(awaitCreatedTx(program, created));
    ASSERT_TRUE(waitFor([&] {
        QQuickItem* first = screen.item(QStringLiteral("addresseeRow0"));
        QQuickItem* text = first == nullptr ? nullptr : findItem(first, QStringLiteral("addresseeAddress"));
        return text != nullptr && text->property("text").toString() == QString::fromStdString(outside);
    })) << "the confirmation does not list the outside address";
    screen.shot(QStringLiteral("phone_send_confirm"));

    // SEND asks for the PIN first; once it is entered, the transaction goes.
    ASSERT_TRUE(program.state.configuration().activatePinProtection(
        {QStringLiteral("salt"), QStringLiteral("sealed"), QStringLiteral("pin-id"), QString{}}));
    ASSERT_NO_FATAL_FAILURE(sendAfterYes(program, screen, QStringLiteral("sendButton"), Prompts::Kind::PinBlockade));
    ASSERT_NO_FATAL_FAILURE(expectOnChain(electrum, created.id()));

    // The double mines it: the balance and the history follow.
    electrum.control({{"cmd", "mine"}, {"blocks", 2}});
    const std::int64_t left = 150'000'000 - 10'000'000 - created.network_fee();
    ASSERT_TRUE(waitFor([&] {
        return program.state.balances().availableBalance(QString::fromStdString(policy)) == QString::number(left);
    })) << "balance: " << program.state.balances().availableBalance(QString::fromStdString(policy)).toStdString();
    program.state.pageStatus().set(Status::Transactions);
    ASSERT_TRUE(waitFor([&] { return historyCount(screen) == 2; })) << "the history does not show the send";
    ASSERT_TRUE(waitFor([&] {
        QList<QQuickItem*> types;
        findAll(screen.window()->contentItem(), QStringLiteral("typeName"), types);
        QStringList texts;
        for (QQuickItem* type : types) texts << type->property("text").toString();
        texts.sort();
        return texts == QStringList{QStringLiteral("Received"), QStringLiteral("Sent")};
    })) << "the history does not list the send beside the funding";
    screen.shot(QStringLiteral("phone_history_sent"));

    stopDoubles({&electrum});
}

}  // namespace
}  // namespace corvanta::test
