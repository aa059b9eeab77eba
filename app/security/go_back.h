#pragma once
// The back navigation of the phone layout: from the page status to the one before it.

#include <QString>
#include <QStringView>

#include <optional>

namespace corvanta::app::security {

/// The page statuses, in the order and with the names the views use.
enum class PageStatus {
    walletLoading, noWallet, lockedWalet, registered, ampRegister, reviewLicense, importWallet,
    importWalletSuccess, importWalletError, importWalletBiometricPrompt, newWalletPinWelcome,
    newWalletBiometricPrompt, newWalletBackupPrompt, newWalletBackupView, newWalletBackupCheck,
    newWalletBackupCheckFailed, newWalletBackupCheckSucceed, pinWelcome, pinSetup, pinSuccess, txDetails,
    txEditMemo, transactions, swapTxDetails, swapWaitPegTx, assetDetails, assetReceive,
    assetReceiveFromWalletMain, assetsSelect, paymentPage, paymentAmountPage, paymentSend, settingsPage,
    settingsBackup, settingsSecurity, settingsAboutUs, settingsNetwork, settingsLogs, settingsCurrency,
    settingsDescriptors, selectEnv, jadeImport, jadeBluetoothPermission, jadeDevices, jadeConnecting, jadeLogin,
    networkAccessOnboarding, generateWalletAddress, walletAddressDetail, stokrLogin, stokrNeedRegister,
    stokrRestrictionsInfo, roziRegister, roziSubmitAmp, roziSubmitFinish, marketLimit, marketSwap,
};
inline constexpr int kPageStatusCount = static_cast<int>(PageStatus::marketSwap) + 1;

/// "walletLoading" and so on.
[[nodiscard]] QString pageStatusName(PageStatus status);
/// The status named `name`; the first letter may be upper case ("WalletLoading").
[[nodiscard]] std::optional<PageStatus> pageStatusFromName(QStringView name);

struct GoBack {
    /// What else the move does.
    enum class Effect {
        none,
        resetMainArguments,          ///< the main-page arguments back to their start
        mainArgumentsAssetDetails,   ///< main page index 1, section assetDetails
        mainArgumentsPegsStopPeg,    ///< main page index 4, section pegs; stop the peg
        resetJadeDevices,            ///< the Jade device list back to its start
    };

    PageStatus status;           ///< the new status (the current one when unchanged)
    Effect effect = Effect::none;
    bool atRoot = false;         ///< the answer: there is no page to go back to
    std::optional<QString> warning;  ///< "Unhandled goBack status Status.<name>"
};

[[nodiscard]] GoBack goBack(PageStatus current);

}  // namespace corvanta::app::security
