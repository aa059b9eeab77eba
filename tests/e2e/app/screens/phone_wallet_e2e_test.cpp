// The phone layout end to end over the tree's real libcorvanta_client on the local
// network (code 4), the Electrum double as the chain and the PIN-server double, in the
// 400 x 800 window: a new wallet is created on the first-launch page, a PIN set on the
// key pad, the twelve words read off the backup page and the quiz answered with them,
// and the library logs the wallet in; Home's Receive shows an address, the double funds
// it, the Assets tab shows the balance and the history the funding; Pay sends to an
// outside address, the confirmation lists the library's addressees, SEND goes after the
// PIN on the key pad, the double mines it and the history follows.
#include "app/core/options.h"
#include "app/core/root_listeners.h"
#include "app/mobile/mobile_types.h"
#include "tests/e2e/app/screens/kept.h"
#include "tests/app/outside_address.h"
#include "tests/e2e/app/screens/wallet_e2e_rig.h"
#include "tests/support/child_process.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace corvanta::test {
namespace {

using namespace corvanta::app;

using app::test::externalAddress;

int historyCount(const Screen& screen)
{
    QQuickItem* list = screen.item(QStringLiteral("txList"));
    return list == nullptr ? -1 : list->property("count").toInt();
}

/// The twelve words the backup page shows, copied down as a person would: the page
/// overwrites its own texts once it goes.
std::vector<std::string> shownWords(const Screen& screen)
{
    std::vector<std::string> words;
    for (int i = 0; i < 12; ++i) {
        QQuickItem* cell = screen.item(QStringLiteral("wordCell") + QString::number(i));
        QQuickItem* text = cell == nullptr ? nullptr : findItem(cell, QStringLiteral("wordText"));
        words.push_back(text == nullptr ? std::string{} : text->property("text").toString().toStdString());
    }
    return words;
}

/// On each line of the quiz, the choice that is the written-down word of its position.
void answerQuiz(Program& program, const Screen& screen, const std::vector<std::string>& words)
{
    const QVariantList positions = program.state.walletFlows().quizPositions();
    ASSERT_EQ(positions.size(), 4);
    const auto shownChoice = [&](int line, int choice) {
        QQuickItem* button = screen.item(QStringLiteral("quizChoice%1_%2").arg(line).arg(choice));
        return button == nullptr ? QString{} : button->property("word").toString();
    };
    // The choices show their words once the page is drawn.
    ASSERT_TRUE(waitFor([&] {
        for (int line = 0; line < positions.size(); ++line) {
            for (int choice = 0; choice < 3; ++choice) {
                if (shownChoice(line, choice).isEmpty()) return false;
            }
        }
        return true;
    })) << "the quiz shows no words";
    for (int line = 0; line < positions.size(); ++line) {
        const QString expected = QString::fromStdString(words.at(positions[line].toUInt()));
        bool chosen = false;
        for (int choice = 0; choice < 3 && !chosen; ++choice) {
            if (shownChoice(line, choice).compare(expected, Qt::CaseInsensitive) == 0) {
                screen.click(QStringLiteral("quizChoice%1_%2").arg(line).arg(choice));
                chosen = true;
            }
        }
        ASSERT_TRUE(chosen) << "no choice of line " << line << " is the shown word";
    }
}

TEST(PhoneWalletEndToEnd, CreateBackUpFundSendAndTheHistoryFollows)
{
    LocalPeer pinServer{"pin_server.mjs"};
    ASSERT_GT(pinServer.port(), 0);
    const std::string pinKey = pinServer.control({{"cmd", "pubkey"}}).get<std::string>();
    ::setenv("CORVANTA_PIN_SERVER_URL", ("http://127.0.0.1:" + std::to_string(pinServer.port())).c_str(), 1);
    ::setenv("CORVANTA_PIN_SERVER_PUBKEY", pinKey.c_str(), 1);
    LocalPeer electrum{"electrum.mjs", {"--network", "liquid"}};
    useLocalChain(electrum, free_port());
    const std::string policy = electrum.control({{"cmd", "policy_asset"}}).get<std::string>();

    (void)FlavorConfig::set(flavorFor(*parseStartOptions({QStringLiteral("App"), QStringLiteral("--mobileMode")})));
    // The library's worker runs until the process ends and posts to the program's port:
    // the program (and its work directory) is never torn down under it.
    Program& program = *new Program;
    mobile::registerMobileTypes();
    Screen screen{program};
    ASSERT_NE(screen.window(), nullptr);
    screen.window()->resize(400, 800);
    // Start-up's listeners of the phone: the warm-up starts the client, the flows take
    // their next steps.
    auto& listeners = keptForTheProcess(new RootListeners{program.wallet, false, [](int, const QString&) {}});
    listeners.warmup().activate();

    // The first launch: create, the terms, a PIN twice on the key pad.
    ASSERT_TRUE(screen.waitPage(QStringLiteral("page:FirstLaunchPage"))) << screen.topPage().toStdString();
    ASSERT_NO_FATAL_FAILURE(screen.press(QStringLiteral("createWalletButton")));
    if (screen.waitPage(QStringLiteral("page:LicenseTerms"), 5'000)) {
        ASSERT_NO_FATAL_FAILURE(screen.press(QStringLiteral("agreeButton")));
    }
    ASSERT_TRUE(screen.waitPage(QStringLiteral("page:NewWalletPinWelcome"))) << screen.topPage().toStdString();
    ASSERT_NO_FATAL_FAILURE(screen.press(QStringLiteral("pinWelcomeYes")));
    ASSERT_TRUE(screen.waitPage(QStringLiteral("page:PinSetup")));
    const QString pin = QStringLiteral("135790");
    ASSERT_NO_FATAL_FAILURE(screen.pad(pin));
    ASSERT_NO_FATAL_FAILURE(screen.pad(pin));
    ASSERT_TRUE(screen.waitPage(QStringLiteral("page:PinSuccess"))) << screen.topPage().toStdString();
    EXPECT_TRUE(program.state.configuration().pinProtection());
    ASSERT_NO_FATAL_FAILURE(screen.press(QStringLiteral("pinSuccessContinue")));

    // The backup: the words as shown, then the quiz answered from them.
    ASSERT_TRUE(screen.waitPage(QStringLiteral("page:WalletBackupNewPrompt"))) << screen.topPage().toStdString();
    ASSERT_NO_FATAL_FAILURE(screen.press(QStringLiteral("backupYes")));
    ASSERT_TRUE(screen.waitPage(QStringLiteral("page:WalletBackup")));
    std::vector<std::string> words;
    ASSERT_TRUE(waitFor([&] {
        words = shownWords(screen);
        return std::ranges::none_of(words, [](const std::string& word) { return word.empty(); });
    })) << "the backup page does not show twelve words";
    screen.shot(QStringLiteral("phone_backup_words"));
    ASSERT_NO_FATAL_FAILURE(screen.press(QStringLiteral("confirmWords")));
    ASSERT_TRUE(screen.waitPage(QStringLiteral("page:WalletBackupCheck")));
    ASSERT_NO_FATAL_FAILURE(answerQuiz(program, screen, words));
    ASSERT_NO_FATAL_FAILURE(screen.press(QStringLiteral("quizConfirm")));
    ASSERT_TRUE(screen.waitPage(QStringLiteral("page:WalletBackupCheckSucceed"))) << screen.topPage().toStdString();
    ASSERT_NO_FATAL_FAILURE(screen.press(QStringLiteral("backupContinue")));

    // The library logs the new wallet in; the double opens its outputs by the words read.
    ASSERT_TRUE(screen.waitItem(QStringLiteral("home"), 60'000)) << screen.topPage().toStdString();
    ASSERT_TRUE(waitFor([&] { return program.state.assets().liquidAssetId() == QString::fromStdString(policy); }));
    std::string phrase;
    for (const auto& word : words)
        phrase += (phrase.empty() ? "" : " ") + QString::fromStdString(word).toLower().toStdString();
    ASSERT_NO_FATAL_FAILURE(watchTheWallet(electrum, nlohmann::json::array(), phrase));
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
    // No registry icon for L-BTC here: its row shows the program's own icon.
    QColor lbtcIcon;
    ASSERT_TRUE(waitFor([&] {
        lbtcIcon = screen.assetIconColour(row, 0.5, 0.14);
        return ownPolicyIconColour(lbtcIcon);
    })) << "the L-BTC row's icon is not the program's own: "
        << lbtcIcon.name().toStdString();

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
    // As a paste puts it: the whole address in one edit of the user's.
    QQuickItem* recipient = screen.item(QStringLiteral("recipientField"));
    recipient->setProperty("text", QString::fromStdString(outside));
    QMetaObject::invokeMethod(recipient, "textEdited");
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

    // SEND asks for the PIN first; once it is entered on the key pad, the transaction goes.
    Payments& payments = program.state.payments();
    ASSERT_NO_FATAL_FAILURE(screen.press(QStringLiteral("sendButton")));
    ASSERT_TRUE(screen.waitItem(QStringLiteral("pinProtection"))) << "SEND asks for no PIN";
    EXPECT_EQ(payments.sendTxState(), Payments::SendTxState::Empty) << "sent before the PIN";
    ASSERT_NO_FATAL_FAILURE(screen.pad(pin));
    ASSERT_TRUE(waitFor([&] { return payments.sendTxState() == Payments::SendTxState::Sending; }))
        << "SEND sent nothing";
    ASSERT_TRUE(waitFor([&] { return payments.sendTxState() == Payments::SendTxState::Empty; })) << "no answer to SEND";
    const auto& refused = program.state.dialogs().lastErrorDialog();
    ASSERT_FALSE(refused.has_value()) << "the send was refused: " << refused->text.toStdString();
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
