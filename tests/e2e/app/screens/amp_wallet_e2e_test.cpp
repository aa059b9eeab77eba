// The AMP account's coins end to end on the desktop over the tree's real
// libcorvanta_client on the local network (code 4): the Green double registers the
// account at the login and co-signs its spends, the Electrum double is the chain, the
// trading double lists an AMP security. Through the program's own window: the receive
// pop-up's AMP card gives an address of the AMP account, the double pays the security
// there and the home page shows it with the AMP flag; the send pop-up pays part of it to
// an outside address, the backend co-signs, the double has the transaction, and the
// history shows the send once mined. A co-signature the backend refuses shows its reason
// and sends nothing.
#include "app/core/options.h"
#include "tests/app/outside_address.h"
#include "tests/e2e/app/screens/wallet_e2e_rig.h"
#include "tests/support/child_process.h"

#include <gtest/gtest.h>

namespace corvanta::test {
namespace {

using namespace corvanta::app;
using app::test::externalAddress;

using AmpWalletEndToEnd = AmpEndToEnd;

/// The address the receive pop-up gives for the account whose card is `card`.
std::string receiveOn(const Screen& screen, const QString& card)
{
    screen.click(QStringLiteral("toolbarReceive"));
    if (!screen.waitItem(QStringLiteral("generateButton"))) return {};
    // A press on the selected card generates at once; on the other, it selects it.
    QQuickItem* option = screen.item(card);
    if (option == nullptr) return {};
    if (!option->property("selected").toBool()) screen.click(option);
    if (!option->property("selected").toBool()) return {};
    screen.click(QStringLiteral("generateButton"));
    const std::string address = screen.shownReceiveAddress();
    settledShot(screen, QStringLiteral("amp_receive_") + card);
    screen.click(QStringLiteral("popupClose"));
    (void)waitFor([&] { return screen.item(QStringLiteral("DReceiveAddressDialog")) == nullptr; });
    return address;
}

/// Fills the send pop-up (opened from the home page) with one addressee and waits for
/// the review of the transaction the library made.
void reviewSend(Program& program, const Screen& screen, const std::string& address, const QString& asset,
                const QString& amount, proto::CreatedTx& created)
{
    screen.click(QStringLiteral("toolbarSend"));
    ASSERT_TRUE(screen.waitItem(QStringLiteral("sendCreatePage")));
    screen.item(QStringLiteral("addressField"))->setProperty("text", QString::fromStdString(address));
    ASSERT_TRUE(screen.waitItem(QStringLiteral("parsedAddress"))) << "the address does not read";
    program.state.payments().chooseSendAsset(asset);
    screen.type(screen.item(QStringLiteral("amountField")), amount);
    screen.click(QStringLiteral("reviewButton"));
    ASSERT_NO_FATAL_FAILURE(awaitCreatedTx(program, created));
    ASSERT_TRUE(screen.waitItem(QStringLiteral("sendReviewPage")));
}

TEST_F(AmpWalletEndToEnd, AnAmpAddressReceivesTheSecurityWhichIsSentCoSignedByTheBackend)
{
    ASSERT_NO_FATAL_FAILURE(watchTheWallet(electrum));

    (void)FlavorConfig::set(FlavorValues{});
    // The library's worker runs until the process ends and posts to the program's port:
    // the program (and its work directory) is never torn down under it.
    Program& program = *new Program;
    Screen screen{program};
    ASSERT_NE(screen.window(), nullptr);
    ASSERT_NO_FATAL_FAILURE(logIn(program, screen, policy, QStringLiteral("DHome")));
    // The AMP account is there once its AMP ID shows.
    ASSERT_TRUE(waitFor([&] {
        QQuickItem* text = screen.item(QStringLiteral("ampIdText"));
        return text != nullptr && !text->property("text").toString().isEmpty();
    })) << "the AMP account was not registered";

    // The regular card gives the regular account's address, the AMP card one of the AMP
    // account: a 2-of-2 address the backend knows.
    const std::string regular = receiveOn(screen, QStringLiteral("regularCard"));
    ASSERT_FALSE(regular.empty()) << "no regular address";
    const std::string amp = receiveOn(screen, QStringLiteral("ampCard"));
    ASSERT_FALSE(amp.empty()) << "no AMP address";
    EXPECT_NE(amp, regular);
    EXPECT_EQ(program.state.payments().receiveAccount(), Assets::Account::Amp);

    // L-BTC for the fee on the regular address, 1000 CRVT on the AMP address: the
    // security shows on the home page as the AMP account's, with the AMP flag.
    (void)fund(electrum, regular, {{10'000'000, policy}});
    (void)fund(electrum, amp, {{1000, SECURITY}});
    const QString security = QString::fromStdString(SECURITY);
    ASSERT_TRUE(waitFor([&] {
        QQuickItem* tile = screen.item(QStringLiteral("assetTile:CRVT"));
        QQuickItem* balance = tile == nullptr ? nullptr : findItem(tile, QStringLiteral("assetBalance"));
        return balance != nullptr && balance->property("text").toString() == QStringLiteral("1000");
    })) << "the home page does not show the CRVT received: "
        << program.state.balances().availableBalance(security).toStdString();
    EXPECT_EQ(program.state.balances().balanceText(Assets::Account::Amp, security), QStringLiteral("1000"));
    EXPECT_EQ(program.state.balances().balanceText(Assets::Account::Reg, security), QStringLiteral("0"));
    QQuickItem* flag = findItem(screen.item(QStringLiteral("assetTile:CRVT")), QStringLiteral("ampFlag"));
    EXPECT_TRUE(flag != nullptr && flag->isVisible()) << "the CRVT tile has no AMP flag";
    ASSERT_TRUE(waitFor([&] {
        return program.state.balances().availableBalance(QString::fromStdString(policy)) == QStringLiteral("10000000");
    }));
    settledShot(screen, QStringLiteral("amp_funded"));

    // Send 400 CRVT to an outside address: the backend co-signs the AMP input.
    const std::string outside = externalAddress(0x41);
    proto::CreatedTx created;
    ASSERT_NO_FATAL_FAILURE(reviewSend(program, screen, outside, security, QStringLiteral("400"), created));
    settledShot(screen, QStringLiteral("amp_send_review"));
    // BROADCAST asks for the PIN first.
    ASSERT_TRUE(program.state.configuration().activatePinProtection(
        {QStringLiteral("salt"), QStringLiteral("sealed"), QStringLiteral("pin-id"), QString{}}));
    ASSERT_NO_FATAL_FAILURE(
        sendAfterYes(program, screen, QStringLiteral("broadcastButton"), Prompts::Kind::PinBlockade));
    EXPECT_EQ(coSignatures(), 1U);

    // The pop-up shows the transaction the network has (the signed one: the AMP input's
    // script is part of its id).
    ASSERT_TRUE(screen.waitItem(QStringLiteral("DTxPopup"), 60'000)) << "no transaction pop-up after the broadcast";
    QString shownTxid;
    ASSERT_TRUE(waitFor([&] {
        QQuickItem* txid = screen.item(QStringLiteral("txid"));
        shownTxid = txid == nullptr ? QString{} : txid->property("text").toString();
        return !shownTxid.isEmpty();
    })) << "the pop-up shows no transaction";
    ASSERT_NO_FATAL_FAILURE(expectOnChain(electrum, shownTxid.toStdString()));
    settledShot(screen, QStringLiteral("amp_sent"));

    // Mined: 600 CRVT left in the AMP account, the history lists the send.
    electrum.control({{"cmd", "mine"}, {"blocks", 2}});
    ASSERT_TRUE(waitFor([&] {
        return program.state.balances().balanceText(Assets::Account::Amp, security) == QStringLiteral("600");
    })) << "the AMP account holds "
        << program.state.balances().balanceText(Assets::Account::Amp, security).toStdString();
    QMetaObject::invokeMethod(screen.item(QStringLiteral("popupClose")), "clicked");
    ASSERT_TRUE(waitFor([&] { return screen.item(QStringLiteral("DTxPopup")) == nullptr; }));
    screen.click(QStringLiteral("navigationButton3"));
    // The rows go by their times, which the two backends take differently (the AMP
    // account's from when the backend first saw the transaction): the send is found by
    // its type.
    const auto cell = [&](const QString& name) -> QString {
        QList<QQuickItem*> rows;
        findAll(screen.window()->contentItem(), QStringLiteral("txRow"), rows);
        for (QQuickItem* row : rows) {
            QQuickItem* type = findItem(row, QStringLiteral("typeName"));
            QQuickItem* found = findItem(row, name);
            if (type != nullptr && type->property("text").toString() == QStringLiteral("Sent") && found != nullptr) {
                return found->property("text").toString();
            }
        }
        return {};
    };
    ASSERT_TRUE(waitFor([&] {
        QQuickItem* list = screen.item(QStringLiteral("txList"));
        return list != nullptr && list->property("count").toInt() == 3 &&
            cell(QStringLiteral("statusCell")).startsWith(QStringLiteral("Confirmed"));
    })) << "the history does not show the mined send";
    EXPECT_EQ(cell(QStringLiteral("amountText")), QStringLiteral("400 CRVT"));  // the first amount: the sent one
    settledShot(screen, QStringLiteral("amp_history"));

    // The backend refuses to co-sign the next one (the issuer restricts transfers): its
    // reason shows, the review stays for the user to go back, nothing leaves.
    green.control({{"cmd", "fault"},
                   {"procedure", "com.greenaddress.vault.sign_raw_tx"},
                   {"mode", "error"},
                   {"uri", "http://greenaddressit.com/error#invalid"},
                   {"args", {"http://greenaddressit.com/error#invalid", "transfer not allowed by the issuer"}}});
    screen.click(QStringLiteral("navigationButton0"));
    ASSERT_TRUE(screen.waitItem(QStringLiteral("DHome")));
    proto::CreatedTx refused;
    ASSERT_NO_FATAL_FAILURE(reviewSend(program, screen, outside, security, QStringLiteral("100"), refused));
    screen.click(QStringLiteral("broadcastButton"));
    int asked = 0;
    ASSERT_TRUE(waitFor([&] { return (asked = program.state.prompts().newest(Prompts::Kind::PinBlockade)) != 0; }));
    program.state.prompts().answer(asked, true);
    ASSERT_TRUE(waitFor([&] { return program.state.dialogs().lastErrorDialog().has_value(); }))
        << "the refusal shows nothing";
    EXPECT_TRUE(
        program.state.dialogs().lastErrorDialog()->text.contains(QStringLiteral("transfer not allowed by the issuer")))
        << program.state.dialogs().lastErrorDialog()->text.toStdString();
    EXPECT_EQ(coSignatures(), 2U);
    EXPECT_TRUE(waitFor([&] { return program.state.payments().sendTxState() == Payments::SendTxState::Empty; }));
    EXPECT_NE(screen.item(QStringLiteral("sendReviewPage")), nullptr);
    settledShot(screen, QStringLiteral("amp_cosign_refused"));
    (void)waitFor([] { return false; }, 1000);
    EXPECT_EQ(program.state.balances().balanceText(Assets::Account::Amp, security), QStringLiteral("600"));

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
