// The phone pages that exist, by the name the page stack gives them. A page whose view
// is not listed shows a placeholder named by the page: a page plugs in by adding its
// file to the module and its line here.
pragma Singleton
import QtQml

QtObject {
    readonly property var pageViews: ({
        "WalletMain": Qt.resolvedUrl("WalletMain.qml"),
        "AmpRegister": Qt.resolvedUrl("AmpRegister.qml"),
        "RoziRegister": Qt.resolvedUrl("RoziRegister.qml"),
        "RoziSubmitAmp": Qt.resolvedUrl("RoziSubmitAmp.qml"),
        "StokrLogin": Qt.resolvedUrl("StokrLogin.qml"),
        "StokrCountryRestrictionsInfoPopup": Qt.resolvedUrl("StokrCountryRestrictionsInfoPopup.qml"),
        "StokrNeedRegisterPopup": Qt.resolvedUrl("StokrNeedRegisterPopup.qml"),
        "Home": Qt.resolvedUrl("Home.qml"),
        "Accounts": Qt.resolvedUrl("Accounts.qml"),
        "Markets": Qt.resolvedUrl("MarketsTab.qml"),
        "MarketSwapPage": Qt.resolvedUrl("MarketSwapPage.qml"),
        "MarketLimitPage": Qt.resolvedUrl("MarketLimitPage.qml"),
        "AssetDetails": Qt.resolvedUrl("AssetDetails.qml"),
        "InstantSwap": Qt.resolvedUrl("InstantSwapTab.qml"),
        "PegInOut": Qt.resolvedUrl("PegInOut.qml"),
        "PegInAddress": Qt.resolvedUrl("PegInAddress.qml"),
        "FirstLaunchPage": Qt.resolvedUrl("FirstLaunchPage.qml"),
        "LicenseTerms": Qt.resolvedUrl("LicenseTerms.qml"),
        "PinWelcome": Qt.resolvedUrl("PinWelcome.qml"),
        "PinSetup": Qt.resolvedUrl("PinSetup.qml"),
        "PinSuccess": Qt.resolvedUrl("PinSuccess.qml"),
        "WalletBackupNewPrompt": Qt.resolvedUrl("WalletBackupNewPrompt.qml"),
        "WalletBackup": Qt.resolvedUrl("WalletBackup.qml"),
        "WalletBackupCheck": Qt.resolvedUrl("WalletBackupCheck.qml"),
        "WalletBackupCheckSucceed": Qt.resolvedUrl("WalletBackupCheckSucceed.qml"),
        "WalletBackupCheckFailed": Qt.resolvedUrl("WalletBackupCheckFailed.qml"),
        "WalletImport": Qt.resolvedUrl("WalletImport.qml"),
        "ImportWalletSuccess": Qt.resolvedUrl("ImportWalletSuccess.qml"),
        "ImportWalletError": Qt.resolvedUrl("ImportWalletError.qml"),
        "NewWalletPinWelcome": Qt.resolvedUrl("PinWelcome.qml"),
        "NewWalletBiometricPrompt": Qt.resolvedUrl("WalletBiometricPrompt.qml"),
        "ImportWalletBiometricPrompt": Qt.resolvedUrl("WalletBiometricPrompt.qml"),
        "WalletLocked": Qt.resolvedUrl("WalletLocked.qml"),
        "Transactions": Qt.resolvedUrl("Transactions.qml"),
        "TxDetailsPopup": Qt.resolvedUrl("TxDetailsPopup.qml"),
        "TxMemo": Qt.resolvedUrl("TxMemo.qml"),
        "GenerateAddressScreen": Qt.resolvedUrl("GenerateAddressScreen.qml"),
        "AssetReceiveScreen": Qt.resolvedUrl("AssetReceiveScreen.qml"),
        "PaymentPage": Qt.resolvedUrl("PaymentPage.qml"),
        "PaymentAmountPage": Qt.resolvedUrl("PaymentAmountPage.qml"),
        "PaymentSendPopup": Qt.resolvedUrl("PaymentSendPopup.qml"),
        "Settings": Qt.resolvedUrl("Settings.qml"),
        "SelectEnv": Qt.resolvedUrl("SelectEnv.qml"),
        "SettingsNetwork": Qt.resolvedUrl("SettingsNetwork.qml"),
        "SettingsViewBackup": Qt.resolvedUrl("SettingsViewBackup.qml"),
        "WalletDescriptorsScreen": Qt.resolvedUrl("WalletDescriptorsScreen.qml"),
        "SettingsLogs": Qt.resolvedUrl("SettingsLogs.qml"),
        "SettingsAboutUs": Qt.resolvedUrl("SettingsAboutUs.qml"),
        "SettingsDefaultCurrency": Qt.resolvedUrl("SettingsDefaultCurrency.qml"),
        "JadeBluetoothPermission": Qt.resolvedUrl("JadeBluetoothPermission.qml"),
        "JadeDevices": Qt.resolvedUrl("JadeDevices.qml"),
        "JadeConnecting": Qt.resolvedUrl("JadeConnecting.qml"),
        "JadeLogin": Qt.resolvedUrl("JadeLogin.qml")
    })

    /// Whether the page named `name` has its own view.
    function has(name) { return pageViews[name] !== undefined }

    /// The URL of the page named `name`; the placeholder when it does not exist yet.
    function urlOf(name) {
        const url = pageViews[name]
        return url === undefined ? Qt.resolvedUrl("MobilePlaceholder.qml") : url
    }
}
