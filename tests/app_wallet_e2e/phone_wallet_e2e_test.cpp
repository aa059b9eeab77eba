// The phone layout end to end over the tree's real libcorvanta_client on the local
// network (code 4), the Electrum double as the chain, in the 400 x 800 window: the wallet
// logs in, Home's Receive shows an address, the double funds it, the Assets tab shows the
// balance and the history the funding; Pay sends to an outside address, the
// confirmation lists the library's addressees, SEND goes after the PIN, the double mines
// it and the history follows.
#include "app/core/options.h"
#include "app/mobile/mobile_types.h"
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

int historyCount(const Screen& screen)
{
    QQuickItem* list = screen.item(QStringLiteral("txList"));
    return list == nullptr ? -1 : list->property("count").toInt();
}

TEST(PhoneWalletEndToEnd, ReceiveFundSeeSendAndTheHistoryFollows)
{
    LocalPeer electrum{"electrum.mjs", {"--network", "liquid"}};
    ::setenv("CORVANTA_LOCAL_HOST", "127.0.0.1", 1);
    ::setenv("CORVANTA_LOCAL_ELECTRUM_PORT", std::to_string(electrum.port()).c_str(), 1);
    ::setenv("CORVANTA_LOCAL_LIQUID_PORT", std::to_string(free_port()).c_str(), 1);
    const std::string policy = electrum.control({{"cmd", "policy_asset"}}).get<std::string>();
    const auto master = client::wallet::wallet_master_blinding_key(MNEMONIC);
    ASSERT_TRUE(master);
    // The double opens the wallet's outputs and the outside address's (blinding key 32
    // bytes of 0x41, see externalAddress).
    std::string outsideBlinding;
    for (int i = 0; i < 32; ++i) outsideBlinding += "41";
    electrum.control({{"cmd", "watch"}, {"slip77", master->to_hex()}, {"blinding_keys", {outsideBlinding}}});

    (void)FlavorConfig::set(flavorFor(*parseStartOptions({QStringLiteral("App"), QStringLiteral("--mobileMode")})));
    // The library's worker runs until the process ends and posts to the program's port:
    // the program (and its work directory) is never torn down under it.
    Program& program = *new Program;
    mobile::registerMobileTypes();
    Screen screen{program};
    ASSERT_NE(screen.window(), nullptr);
    screen.window()->resize(400, 800);
    ASSERT_TRUE(program.wallet.startClient());
    ASSERT_TRUE(waitFor([&] { return program.state.assets().liquidAssetId() == QString::fromStdString(policy); }));
    proto::To login;
    login.mutable_login()->set_mnemonic(MNEMONIC);
    ASSERT_TRUE(program.wallet.sendMsg(login));
    ASSERT_TRUE(screen.waitItem(QStringLiteral("home"), 60'000)) << "the wallet shell does not show";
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
    electrum.control({{"cmd", "fund"},
                      {"outputs", {{{"address", address}, {"value", 150'000'000}, {"asset", policy}}}},
                      {"mine", true}});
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
    ASSERT_TRUE(screen.waitItem(QStringLiteral("amountContinue"))) << "the address does not move on";
    QQuickItem* amountBox = screen.item(QStringLiteral("sendAmountField"));
    ASSERT_NE(amountBox, nullptr);
    screen.type(findItem(amountBox, QStringLiteral("amountField")), QStringLiteral("0.1"));
    ASSERT_EQ(program.state.payments().sendAmount(), QStringLiteral("0.1"));
    screen.shot(QStringLiteral("phone_send_amount"));
    screen.click(QStringLiteral("amountContinue"));
    ASSERT_TRUE(waitFor([&] { return program.state.payments().createTxState() != Payments::CreateTxState::Creating; }));
    ASSERT_EQ(program.state.payments().createTxState(), Payments::CreateTxState::Created)
        << program.state.payments().createTxError().toStdString();
    const proto::CreatedTx created = *program.state.payments().createdTx();
    ASSERT_TRUE(waitFor([&] {
        QQuickItem* first = screen.item(QStringLiteral("addresseeRow0"));
        QQuickItem* text = first == nullptr ? nullptr : findItem(first, QStringLiteral("addresseeAddress"));
        return text != nullptr && text->property("text").toString() == QString::fromStdString(outside);
    })) << "the confirmation does not list the outside address";
    screen.shot(QStringLiteral("phone_send_confirm"));

    // SEND asks for the PIN first; once it is entered, the transaction goes.
    ASSERT_TRUE(program.state.configuration().activatePinProtection(
        {QStringLiteral("salt"), QStringLiteral("sealed"), QStringLiteral("pin-id"), QString{}}));
    screen.click(QStringLiteral("sendButton"));
    int pin = 0;
    ASSERT_TRUE(waitFor([&] { return (pin = program.state.prompts().newest(Prompts::Kind::PinBlockade)) != 0; }))
        << "SEND asked for no PIN";
    program.state.prompts().answer(pin, true);
    ASSERT_TRUE(waitFor([&] { return program.state.payments().sendTxState() == Payments::SendTxState::Sending; }))
        << "SEND sent nothing";
    ASSERT_TRUE(waitFor([&] { return program.state.payments().sendTxState() == Payments::SendTxState::Empty; }))
        << "no answer to the send";
    const auto& refused = program.state.dialogs().lastErrorDialog();
    ASSERT_FALSE(refused.has_value()) << "the send was refused: " << refused->text.toStdString();
    const json onChain = electrum.control({{"cmd", "tx"}, {"txid", created.id()}});
    ASSERT_FALSE(onChain.value("hex", std::string{}).empty()) << "the double has not the transaction";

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

    // The worker outlives the test: the double goes first.
    electrum.process().kill();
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
