// The AMP account on the phone layout end to end over the tree's real libcorvanta_client
// on the local network (code 4), in the 400 x 800 window: the Green double registers the
// account at the login and co-signs its spends, the Electrum double is the chain, the
// trading double lists an AMP security. The settings show the AMP ID; Receive's AMP
// option gives an address of the AMP account, the double pays the security there and the
// Assets tab shows it; Pay sends part of it, co-signed by the backend, and the AMP
// account keeps the rest.
#include "app/core/options.h"
#include "app/mobile/mobile_types.h"
#include "tests/app/outside_address.h"
#include "tests/e2e/app/screens/wallet_e2e_rig.h"
#include "tests/support/child_process.h"

#include <gtest/gtest.h>

namespace corvanta::test {
namespace {

using namespace corvanta::app;
using app::test::externalAddress;

using PhoneAmpEndToEnd = AmpEndToEnd;

/// The address Home's Receive gives for the account of option `index` (0 regular, 1 AMP).
std::string receiveOn(Program& program, const Screen& screen, int index)
{
    screen.click(QStringLiteral("homeReceiveRound"));
    if (!screen.waitItem(QStringLiteral("generateButton"))) return {};
    // A press on the selected option generates at once; on the other, it selects it.
    QQuickItem* option = screen.item(QStringLiteral("accountOption") + QString::number(index));
    if (option == nullptr) return {};
    if (!option->property("selected").toBool()) screen.click(option);
    if (!option->property("selected").toBool()) return {};
    screen.click(QStringLiteral("generateButton"));
    const std::string address = screen.shownReceiveAddress();
    screen.shot(QStringLiteral("phone_amp_receive_") + QString::number(index));
    program.wallet.goBack();
    program.wallet.goBack();
    (void)screen.waitItem(QStringLiteral("home"));
    return address;
}

/// The visible rows of the history list.
void historyRows(QQuickItem* root, QList<QQuickItem*>& out)
{
    if (root == nullptr) return;
    if (root->objectName().startsWith(QStringLiteral("txRow_")) && root->isVisible()) out.append(root);
    for (QQuickItem* child : root->childItems()) historyRows(child, out);
}

TEST_F(PhoneAmpEndToEnd, TheAmpIdShowsAndTheSecurityIsReceivedAndPaidCoSigned)
{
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

    // The settings show the AMP ID the backend gave at the login.
    ASSERT_TRUE(waitFor([&] { return program.state.walletFlows().registerAmpResult().has_value(); }))
        << "the AMP account was not registered";
    const QString ampId =
        QString::fromStdString(green.control({{"cmd", "user"}})["subaccounts"][0]["receiving_id"].get<std::string>());
    program.state.pageStatus().set(PageStatus::Status::SettingsPage);
    ASSERT_TRUE(screen.waitItem(QStringLiteral("settings")));
    ASSERT_TRUE(waitFor([&] {
        QQuickItem* text = screen.item(QStringLiteral("ampIdText"));
        return text != nullptr && text->property("text").toString() == ampId;
    })) << "the settings do not show the AMP ID "
        << ampId.toStdString();
    screen.shot(QStringLiteral("phone_amp_settings"));
    program.wallet.goBack();
    program.state.uiStateArgs().selectIndex(0);
    ASSERT_TRUE(screen.waitItem(QStringLiteral("home")));

    // L-BTC for the fee on a regular address, 1000 CRVT on an AMP address.
    const std::string regular = receiveOn(program, screen, 0);
    ASSERT_FALSE(regular.empty()) << "no regular address";
    const std::string amp = receiveOn(program, screen, 1);
    ASSERT_FALSE(amp.empty()) << "no AMP address";
    EXPECT_NE(amp, regular);
    (void)fund(electrum, regular, {{10'000'000, policy}});
    (void)fund(electrum, amp, {{1000, SECURITY}});
    const QString security = QString::fromStdString(SECURITY);
    screen.click(QStringLiteral("tab1"));
    ASSERT_TRUE(waitFor([&] {
        QQuickItem* asset = screen.item(QStringLiteral("assetRow_") + security);
        QQuickItem* balance = asset == nullptr ? nullptr : findItem(asset, QStringLiteral("assetBalance"));
        return balance != nullptr && balance->property("text").toString() == QStringLiteral("1000");
    })) << "the Assets tab does not show the CRVT received";
    EXPECT_EQ(program.state.balances().balanceText(Assets::Account::Amp, security), QStringLiteral("1000"));
    ASSERT_TRUE(waitFor([&] {
        return program.state.balances().availableBalance(QString::fromStdString(policy)) == QStringLiteral("10000000");
    }));
    screen.shot(QStringLiteral("phone_amp_assets"));
    program.state.uiStateArgs().selectIndex(0);
    ASSERT_TRUE(screen.waitItem(QStringLiteral("home")));

    // Pay 400 CRVT to an outside address: the backend co-signs the AMP input.
    screen.click(QStringLiteral("homePayRound"));
    ASSERT_TRUE(screen.waitItem(QStringLiteral("recipientField")));
    const std::string outside = externalAddress(0x41);
    // As a paste puts it: the whole address in one edit of the user's.
    QQuickItem* recipient = screen.item(QStringLiteral("recipientField"));
    recipient->setProperty("text", QString::fromStdString(outside));
    QMetaObject::invokeMethod(recipient, "textEdited");
    ASSERT_TRUE(screen.waitItem(QStringLiteral("amountReview"))) << "the address does not move on";
    // The security from "Select currency", which the ticker opens.
    ASSERT_NO_FATAL_FAILURE(screen.press(QStringLiteral("tickerDropdown")));
    ASSERT_NO_FATAL_FAILURE(screen.press(QStringLiteral("assetChoice:CRVT")));
    ASSERT_TRUE(waitFor([&] { return program.state.payments().sendAssetId() == security; }));
    QQuickItem* amountBox = screen.item(QStringLiteral("sendAmountField"));
    ASSERT_NE(amountBox, nullptr);
    screen.type(findItem(amountBox, QStringLiteral("amountField")), QStringLiteral("400"));
    screen.shot(QStringLiteral("phone_amp_pay"));
    ASSERT_NO_FATAL_FAILURE(screen.press(QStringLiteral("amountReview")));
    proto::CreatedTx created;
    ASSERT_NO_FATAL_FAILURE(awaitCreatedTx(program, created));
    ASSERT_TRUE(screen.waitItem(QStringLiteral("sendButton")));
    screen.shot(QStringLiteral("phone_amp_confirm"));
    ASSERT_TRUE(program.state.configuration().activatePinProtection(
        {QStringLiteral("salt"), QStringLiteral("sealed"), QStringLiteral("pin-id"), QString{}}));
    ASSERT_NO_FATAL_FAILURE(sendAfterYes(program, screen, QStringLiteral("sendButton"), Prompts::Kind::PinBlockade));
    EXPECT_EQ(coSignatures(), 1U);

    // Mined: the AMP account keeps 600 CRVT, the history lists the send.
    electrum.control({{"cmd", "mine"}, {"blocks", 2}});
    ASSERT_TRUE(waitFor([&] {
        return program.state.balances().balanceText(Assets::Account::Amp, security) == QStringLiteral("600");
    })) << "the AMP account holds "
        << program.state.balances().balanceText(Assets::Account::Amp, security).toStdString();
    program.state.pageStatus().set(PageStatus::Status::Transactions);
    ASSERT_TRUE(waitFor([&] {
        QList<QQuickItem*> rows;
        historyRows(screen.window()->contentItem(), rows);
        QStringList types;
        bool sentShown = false;
        for (QQuickItem* row : rows) {
            types << row->property("typeName").toString();
            sentShown = sentShown ||
                (row->property("typeName").toString() == QStringLiteral("Sent") &&
                 row->property("sent").toString() == QStringLiteral("-400 CRVT") &&
                 row->property("statusText").toString().startsWith(QStringLiteral("Confirmed")));
        }
        types.sort();
        return sentShown &&
            types == QStringList{QStringLiteral("Received"), QStringLiteral("Received"), QStringLiteral("Sent")};
    })) << "the history does not list the mined send beside the fundings";
    screen.shot(QStringLiteral("phone_amp_history"));

    stopDoubles();
}

}  // namespace
}  // namespace corvanta::test

#ifdef CORVANTA_SANITIZE
extern "C" const char* __asan_default_options() { return "fast_unwind_on_malloc=0"; }
extern "C" const char* __lsan_default_options()
{
    return "suppressions=" CORVANTA_SOURCE_DIR "/tests/sanitizer/lsan.supp";
}
#endif
