/*
 * Holds one page value that starts at walletLoading and changes through set, which reset uses as
 * well. QML can read it as the enum or as the enumerator's name, and both properties share the
 * changed signal. The name is worked out from the value on demand, so the two cannot disagree.
 */
#pragma once
// The page status: one value selects the phone page stack or the desktop route.

#include "app/state/holder.h"

namespace corvanta::app {

class PageStatusHolder : public Holder {
    Q_OBJECT
    Q_PROPERTY(Status status READ status NOTIFY changed)
    Q_PROPERTY(QString statusName READ statusName NOTIFY changed)

public:
    // The enumerators carry no explicit numbers, so inserting one shifts the values after it.
    // Their spelling is data too: nameOf hands it out through statusName.
    enum class Status {
        walletLoading,
        noWallet,
        lockedWalet,
        registered,
        ampRegister,
        reviewLicense,
        importWallet,
        importWalletSuccess,
        importWalletError,
        importWalletBiometricPrompt,
        newWalletPinWelcome,
        newWalletBiometricPrompt,
        newWalletBackupPrompt,
        newWalletBackupView,
        newWalletBackupCheck,
        newWalletBackupCheckFailed,
        newWalletBackupCheckSucceed,
        pinWelcome,
        pinSetup,
        pinSuccess,
        txDetails,
        txEditMemo,
        transactions,
        swapTxDetails,
        swapWaitPegTx,
        assetDetails,
        assetReceive,
        assetReceiveFromWalletMain,
        assetsSelect,
        paymentPage,
        paymentAmountPage,
        paymentSend,
        settingsPage,
        settingsBackup,
        settingsSecurity,
        settingsAboutUs,
        settingsNetwork,
        settingsLogs,
        settingsCurrency,
        settingsDescriptors,
        selectEnv,
        jadeImport,
        jadeBluetoothPermission,
        jadeDevices,
        jadeConnecting,
        jadeLogin,
        networkAccessOnboarding,
        generateWalletAddress,
        walletAddressDetail,
        stokrLogin,
        stokrNeedRegister,
        stokrRestrictionsInfo,
        roziRegister,
        roziSubmitAmp,
        roziSubmitFinish,
        marketLimit,
        marketSwap,
    };
    // nameOf depends on this registration: QMetaEnum::fromType finds the names through it.
    Q_ENUM(Status)

    using Holder::Holder;
    [[nodiscard]] Status status() const { return m_status; }
    [[nodiscard]] QString statusName() const { return nameOf(m_status); }
    void set(Status status);
    // Goes through set, so a reset is noted even when the value is already walletLoading, while
    // changed stays silent then.
    void reset() override { set(Status::walletLoading); }

    [[nodiscard]] static QString nameOf(Status status);

private:
    Status m_status = Status::walletLoading;
};

using Status = PageStatusHolder::Status;

}  // namespace corvanta::app
