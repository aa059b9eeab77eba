// The phone layout's back navigation table.
#include "app/security/go_back.h"

#include <gtest/gtest.h>

namespace corvanta::app::security {
namespace {

using S = PageStatus;
using E = GoBack::Effect;

// Checks goBack, which takes the status of the page on display and returns plain data: the status
// to show next, an effect for the caller to carry out, a root flag and an optional warning. The
// first test walks the statuses that have an answer of their own, the second those that fall
// through to the warning. The last covers the status names, which the warning text is built from.
TEST(GoBack, Table)
{
    struct Row {
        S from;
        S to;
        E effect;
        bool atRoot;
    };
    // An unchanged status does not mean the root: registered and ampRegister stay put with atRoot
    // false, walletLoading, noWallet and lockedWalet with atRoot true. Rows chain, so four steps
    // lead from paymentSend over paymentAmountPage, paymentPage and assetDetails to registered,
    // and only the last of them resets the main arguments.
    const std::vector<Row> rows{
        {S::newWalletBackupCheck, S::newWalletBackupView, E::none, false},
        {S::newWalletBackupCheckFailed, S::newWalletBackupView, E::none, false},
        {S::newWalletBackupCheckSucceed, S::newWalletBackupView, E::none, false},
        {S::newWalletBackupView, S::newWalletBackupPrompt, E::none, false},
        {S::importWalletError, S::importWallet, E::none, false},
        {S::importWallet, S::noWallet, E::none, false},
        {S::jadeBluetoothPermission, S::noWallet, E::none, false},
        {S::importWalletBiometricPrompt, S::noWallet, E::none, false},
        {S::transactions, S::registered, E::none, false},
        {S::registered, S::registered, E::none, false},
        {S::stokrNeedRegister, S::registered, E::none, false},
        {S::paymentSend, S::paymentAmountPage, E::none, false},
        {S::paymentAmountPage, S::paymentPage, E::none, false},
        {S::paymentPage, S::assetDetails, E::none, false},
        {S::assetDetails, S::registered, E::resetMainArguments, false},
        {S::swapTxDetails, S::registered, E::resetMainArguments, false},
        {S::txEditMemo, S::txDetails, E::none, false},
        {S::txDetails, S::transactions, E::none, false},
        {S::assetReceive, S::assetDetails, E::mainArgumentsAssetDetails, false},
        {S::swapWaitPegTx, S::registered, E::mainArgumentsPegsStopPeg, false},
        {S::settingsDescriptors, S::settingsPage, E::none, false},
        {S::settingsLogs, S::settingsPage, E::none, false},
        {S::walletLoading, S::walletLoading, E::none, true},
        {S::noWallet, S::noWallet, E::none, true},
        {S::lockedWalet, S::lockedWalet, E::none, true},
        {S::roziSubmitFinish, S::ampRegister, E::none, false},
        {S::stokrLogin, S::ampRegister, E::none, false},
        {S::ampRegister, S::ampRegister, E::none, false},
        {S::walletAddressDetail, S::generateWalletAddress, E::none, false},
        {S::jadeDevices, S::jadeBluetoothPermission, E::resetJadeDevices, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(pageStatusName(row.from).toStdString());
        const GoBack back = goBack(row.from);
        EXPECT_EQ(back.status, row.to);
        EXPECT_EQ(back.effect, row.effect);
        EXPECT_EQ(back.atRoot, row.atRoot);
        // The missing warning tells a real row from the fallback: registered to registered gives
        // the same status, and the same atRoot, as an unhandled status would.
        EXPECT_FALSE(back.warning);
    }
}

TEST(GoBack, StatusesWithoutARowWarnAndStay)
{
    for (S status : {S::newWalletBackupPrompt, S::newWalletPinWelcome, S::pinWelcome, S::pinSetup, S::pinSuccess,
                     S::jadeConnecting, S::jadeLogin, S::marketLimit, S::marketSwap}) {
        const GoBack back = goBack(status);
        EXPECT_EQ(back.status, status);
        EXPECT_FALSE(back.atRoot);
        // Must be an ASSERT, since the next line dereferences the optional.
        ASSERT_TRUE(back.warning);
        EXPECT_EQ(*back.warning, QStringLiteral("Unhandled goBack status Status.") + pageStatusName(status));
    }
    // The loop builds its expected text with pageStatusName itself; this literal also pins the
    // name.
    EXPECT_EQ(goBack(S::marketSwap).warning, QStringLiteral("Unhandled goBack status Status.marketSwap"));
}

TEST(GoBack, EveryStatusHasANameThatReadsBack)
{
    // The cast needs enumerators that run from 0 to kPageStatusCount - 1 without a gap.
    for (int i = 0; i < kPageStatusCount; ++i) {
        const auto status = static_cast<S>(i);
        const QString name = pageStatusName(status);
        EXPECT_EQ(pageStatusFromName(name), status) << name.toStdString();
        QString upper = name;
        // Only the first letter may differ in case, so NoWallet reads as noWallet.
        upper[0] = upper[0].toUpper();
        EXPECT_EQ(pageStatusFromName(upper), status) << upper.toStdString();
    }
    EXPECT_EQ(pageStatusFromName(u"lockedWallet"), std::nullopt);
    EXPECT_EQ(pageStatusFromName(u""), std::nullopt);
    EXPECT_EQ(kPageStatusCount, 57);
}

}  // namespace
}  // namespace corvanta::app::security
