/*
 * Maps each page status to its parent page as a pure function, so the caller applies the status,
 * the side effect and the flags. Parents are fixed and do not depend on how the user reached a
 * page. Repeated steps follow the table upward until a status answers with itself.
 */
#include "app/core/page_back.h"

namespace corvanta::app {

BackStep backStepFor(Status current)
{
    using Effect = BackStep::Effect;
    // Ordinary steps leave both flags false; the root and unhandled cases below build their answer
    // directly.
    const auto to = [](Status status, Effect effect = Effect::None) { return BackStep{status, effect, false, false}; };
    // There is no default label, so a compiler that checks enum switches can point out a newly
    // added status that has no case.
    switch (current) {
    case Status::NewWalletBackupCheck:
    case Status::NewWalletBackupCheckFailed:
    case Status::NewWalletBackupCheckSucceed:
        return to(Status::NewWalletBackupView);
    case Status::ImportWalletError:
        return to(Status::ImportWallet);
    case Status::ImportWalletSuccess:
    case Status::ImportWallet:
    case Status::SelectEnv:
    case Status::ReviewLicense:
    case Status::JadeImport:
    case Status::JadeBluetoothPermission:
    case Status::NetworkAccessOnboarding:
    case Status::NewWalletBiometricPrompt:
    case Status::ImportWalletBiometricPrompt:
        return to(Status::NoWallet);
    case Status::AssetsSelect:
    case Status::Transactions:
    case Status::SettingsPage:
    // Registered answers with itself but is not marked as a root, so a back step there neither
    // offers to leave the program nor gets logged as unhandled.
    case Status::Registered:
    case Status::GenerateWalletAddress:
    case Status::StokrRestrictionsInfo:
    case Status::StokrNeedRegister:
        return to(Status::Registered);
    // The payment pages unwind one at a time: PaymentSend, PaymentAmountPage, PaymentPage,
    // AssetDetails, then Registered, where the last step also resets the main page.
    case Status::PaymentSend:
        return to(Status::PaymentAmountPage);
    case Status::PaymentAmountPage:
        return to(Status::PaymentPage);
    case Status::PaymentPage:
        return to(Status::AssetDetails);
    case Status::SwapTxDetails:
    case Status::AssetReceiveFromWalletMain:
    case Status::AssetDetails:
        return to(Status::Registered, Effect::ResetMainArguments);
    case Status::TxDetails:
        return to(Status::Transactions);
    case Status::TxEditMemo:
        return to(Status::TxDetails);
    case Status::AssetReceive:
        return to(Status::AssetDetails, Effect::MainArgumentsAssetDetails);
    case Status::SwapWaitPegTx:
        return to(Status::Registered, Effect::MainArgumentsPegsStopPeg);
    case Status::SettingsBackup:
    case Status::SettingsSecurity:
    case Status::SettingsAboutUs:
    case Status::SettingsNetwork:
    case Status::SettingsLogs:
    case Status::SettingsCurrency:
    case Status::SettingsDescriptors:
        return to(Status::SettingsPage);
    // Going back from a backup check takes two steps to reach the prompt, which is itself
    // unhandled, so the chain stops there.
    case Status::NewWalletBackupView:
        return to(Status::NewWalletBackupPrompt);
    case Status::WalletLoading:
    case Status::NoWallet:
    case Status::LockedWalet:
        return BackStep{current, Effect::None, true, false};
    case Status::StokrLogin:
    case Status::RoziRegister:
    case Status::RoziSubmitAmp:
    case Status::RoziSubmitFinish:
        return to(Status::AmpRegister);
    case Status::WalletAddressDetail:
        return to(Status::GenerateWalletAddress);
    case Status::JadeDevices:
        // Devices found earlier are dropped with this step; a further step back leads to NoWallet.
        return to(Status::JadeBluetoothPermission, Effect::ResetJadeDevices);
    case Status::AmpRegister:
        // The parent of the registration pages above is its own parent: the status stays, with no
        // flag set.
        return to(Status::AmpRegister);
    case Status::NewWalletBackupPrompt:
    case Status::NewWalletPinWelcome:
    case Status::PinWelcome:
    case Status::PinSetup:
    case Status::PinSuccess:
    case Status::JadeConnecting:
    case Status::JadeLogin:
    case Status::MarketLimit:
    case Status::MarketSwap:
        return BackStep{current, Effect::None, false, true};
    }
    // Reached just for a value that matches no case, such as an integer cast to the enum; it is
    // treated as unhandled and the status is kept.
    return BackStep{current, Effect::None, false, true};
}

QString unhandledBackText(Status current)
{
    return QStringLiteral("Unhandled goBack status Status.") + PageStatus::nameOf(current);
}

}  // namespace corvanta::app
