/*
 * Works out where "back" leads from each page status and converts statuses to and from their
 * names. The navigation is a fixed mapping that looks only at the current status and keeps no
 * history. It changes nothing itself: the result names the new status and any side effect, which
 * is left to the caller to carry out. A status without a rule stays where it is and carries a
 * warning text built from its name.
 */
#include "app/security/go_back.h"

#include <array>

namespace corvanta::app::security {

namespace {

// Indexed by the enum's value, so the order must match PageStatus exactly, and a new status needs
// its name at the same place. The array size catches a surplus name at compile time, but a
// forgotten one would leave a null pointer at the end.
constexpr std::array<const char*, kPageStatusCount> kNames{
    "walletLoading", "noWallet", "lockedWalet", "registered", "ampRegister", "reviewLicense", "importWallet",
    "importWalletSuccess", "importWalletError", "importWalletBiometricPrompt", "newWalletPinWelcome",
    "newWalletBiometricPrompt", "newWalletBackupPrompt", "newWalletBackupView", "newWalletBackupCheck",
    "newWalletBackupCheckFailed", "newWalletBackupCheckSucceed", "pinWelcome", "pinSetup", "pinSuccess", "txDetails",
    "txEditMemo", "transactions", "swapTxDetails", "swapWaitPegTx", "assetDetails", "assetReceive",
    "assetReceiveFromWalletMain", "assetsSelect", "paymentPage", "paymentAmountPage", "paymentSend", "settingsPage",
    "settingsBackup", "settingsSecurity", "settingsAboutUs", "settingsNetwork", "settingsLogs", "settingsCurrency",
    "settingsDescriptors", "selectEnv", "jadeImport", "jadeBluetoothPermission", "jadeDevices", "jadeConnecting",
    "jadeLogin", "networkAccessOnboarding", "generateWalletAddress", "walletAddressDetail", "stokrLogin",
    "stokrNeedRegister", "stokrRestrictionsInfo", "roziRegister", "roziSubmitAmp", "roziSubmitFinish",
    "marketLimit", "marketSwap"};

// An ordinary move: not at the root and without a warning.
GoBack to(PageStatus status, GoBack::Effect effect = GoBack::Effect::none)
{
    return GoBack{status, effect, false, std::nullopt};
}

}  // namespace

QString pageStatusName(PageStatus status) { return QLatin1String(kNames[static_cast<std::size_t>(status)]); }

std::optional<PageStatus> pageStatusFromName(QStringView name)
{
    // The comparison below reads the first character, which an empty name does not have.
    if (name.isEmpty()) return std::nullopt;
    for (int i = 0; i < kPageStatusCount; ++i) {
        const QLatin1String known{kNames[static_cast<std::size_t>(i)]};
        // Only the first letter is forgiving; the rest must match exactly. "WalletLoading" is
        // found, "walletloading" is not.
        if (name.size() == known.size() && name.mid(1) == known.mid(1) &&
            name.front().toLower() == QChar{known.front()}) {
            return static_cast<PageStatus>(i);
        }
    }
    return std::nullopt;
}

GoBack goBack(PageStatus current)
{
    using S = PageStatus;
    using E = GoBack::Effect;
    // Every status is listed and there is no default, so a compiler that warns about unhandled
    // enum values can point out a newly added one.
    switch (current) {
    // All three go to the word view rather than to one another, so a finished or failed check is
    // not shown again on the way back.
    case S::newWalletBackupCheck:
    case S::newWalletBackupCheckFailed:
    case S::newWalletBackupCheckSucceed:
        return to(S::newWalletBackupView);
    case S::importWalletError:
        return to(S::importWallet);
    case S::importWalletSuccess:
    case S::importWallet:
    case S::selectEnv:
    case S::reviewLicense:
    case S::jadeImport:
    case S::jadeBluetoothPermission:
    case S::networkAccessOnboarding:
    case S::newWalletBiometricPrompt:
    case S::importWalletBiometricPrompt:
        return to(S::noWallet);
    case S::assetsSelect:
    case S::transactions:
    case S::settingsPage:
    // Maps to itself, yet unlike the root statuses below it does not report atRoot.
    case S::registered:
    case S::generateWalletAddress:
    case S::stokrRestrictionsInfo:
    case S::stokrNeedRegister:
        return to(S::registered);
    // The payment pages unwind one at a time: paymentSend, paymentAmountPage, paymentPage,
    // assetDetails, and from there registered with the main arguments reset.
    case S::paymentSend:
        return to(S::paymentAmountPage);
    case S::paymentAmountPage:
        return to(S::paymentPage);
    case S::paymentPage:
        return to(S::assetDetails);
    case S::swapTxDetails:
    case S::assetReceiveFromWalletMain:
    case S::assetDetails:
        return to(S::registered, E::resetMainArguments);
    case S::txDetails:
        return to(S::transactions);
    case S::txEditMemo:
        return to(S::txDetails);
    // Returns to the asset's details, whereas assetReceiveFromWalletMain above goes straight to
    // registered; the two statuses keep the entry points apart.
    case S::assetReceive:
        return to(S::assetDetails, E::mainArgumentsAssetDetails);
    // The status alone is not enough here: the caller must also act on the effect, which includes
    // stopping the peg.
    case S::swapWaitPegTx:
        return to(S::registered, E::mainArgumentsPegsStopPeg);
    case S::settingsBackup:
    case S::settingsSecurity:
    case S::settingsAboutUs:
    case S::settingsNetwork:
    case S::settingsLogs:
    case S::settingsCurrency:
    case S::settingsDescriptors:
        return to(S::settingsPage);
    case S::newWalletBackupView:
        return to(S::newWalletBackupPrompt);
    // The only statuses that report atRoot, which tells the caller that there is no earlier page.
    case S::walletLoading:
    case S::noWallet:
    case S::lockedWalet:
        return GoBack{current, E::none, true, std::nullopt};
    case S::stokrLogin:
    case S::roziRegister:
    case S::roziSubmitAmp:
    case S::roziSubmitFinish:
        return to(S::ampRegister);
    case S::walletAddressDetail:
        return to(S::generateWalletAddress);
    case S::jadeDevices:
        return to(S::jadeBluetoothPermission, E::resetJadeDevices);
    // Stays put without a warning and without atRoot, so going back from stokrLogin or the rozi
    // pages ends here.
    case S::ampRegister:
        return to(current);
    // These leave the switch for the warning below; going back from newWalletBackupView therefore
    // reaches newWalletBackupPrompt and gets no further.
    case S::newWalletBackupPrompt:
    case S::newWalletPinWelcome:
    case S::pinWelcome:
    case S::pinSetup:
    case S::pinSuccess:
    case S::jadeConnecting:
    case S::jadeLogin:
    case S::marketLimit:
    case S::marketSwap:
        break;
    }
    // The status is kept, so a caller that applies the result blindly stays on the same page; for
    // pinSetup the text ends in "Status.pinSetup".
    return GoBack{current, E::none, false, QStringLiteral("Unhandled goBack status Status.") + pageStatusName(current)};
}

}  // namespace corvanta::app::security
