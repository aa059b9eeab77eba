// The views of the desktop routes and main-page sections that exist, by the name the
// route table (or the section) gives them. A route whose view is not listed shows a
// placeholder named by its route, a section a placeholder named by its section: a
// screen plugs in by adding its file to the module and its line here.
pragma Singleton
import QtQml

QtObject {
    readonly property var routeViews: ({
        "DesktopWalletMain": Qt.resolvedUrl("DesktopWalletMain.qml"),
        "DTxPopup": Qt.resolvedUrl("wallet/DTxPopup.qml"),
        "DPegPopup": Qt.resolvedUrl("wallet/DPegPopup.qml"),
        "DSendPopup": Qt.resolvedUrl("wallet/DSendPopup.qml"),
        "DOpenTxImport": Qt.resolvedUrl("wallet/DOpenTxImport.qml"),
        "DViewTxPopup": Qt.resolvedUrl("wallet/DViewTxPopup.qml"),
        "DExportTxSuccess": Qt.resolvedUrl("wallet/DExportTxSuccess.qml"),
        "DGenerateAddressPopup": Qt.resolvedUrl("wallet/DGenerateAddressPopup.qml"),
        "DReceiveAddressDialog": Qt.resolvedUrl("wallet/DReceiveAddressDialog.qml"),
        "DSelectInputsPopup": Qt.resolvedUrl("wallet/DSelectInputsPopup.qml"),
        "DAssetInfo": Qt.resolvedUrl("wallet/DAssetInfo.qml"),
        "DExportCsvPopup": Qt.resolvedUrl("wallet/DExportCsvPopup.qml"),
        "DFirstLaunch": Qt.resolvedUrl("DFirstLaunch.qml"),
        "DLicense": Qt.resolvedUrl("DLicense.qml"),
        "DWalletImport": Qt.resolvedUrl("DWalletImport.qml"),
        "DImportWalletError": Qt.resolvedUrl("DImportWalletError.qml"),
        "DNewWalletBackupPrompt": Qt.resolvedUrl("DNewWalletBackupPrompt.qml"),
        "DNewWalletBackupSkipPrompt": Qt.resolvedUrl("DNewWalletBackupSkipPrompt.qml"),
        "DNewWalletBackup": Qt.resolvedUrl("DNewWalletBackup.qml"),
        "DNewWalletBackupCheck": Qt.resolvedUrl("DNewWalletBackupCheck.qml"),
        "DNewWalletBackupCheckFailed": Qt.resolvedUrl("DNewWalletBackupCheckFailed.qml"),
        "DNewWalletBackupCheckSucceed": Qt.resolvedUrl("DNewWalletBackupCheckSucceed.qml"),
        "NewWalletPinWelcome": Qt.resolvedUrl("NewWalletPinWelcome.qml"),
        "DPinSetup": Qt.resolvedUrl("DPinSetup.qml"),
        "DSettings": Qt.resolvedUrl("DSettings.qml"),
        "DSettingsLogs": Qt.resolvedUrl("DSettingsLogs.qml"),
        "DSettingsAboutUs": Qt.resolvedUrl("DSettingsAboutUs.qml"),
        "DSettingsLicenses": Qt.resolvedUrl("DSettingsLicenses.qml"),
        "DNetworkAccessOnboarding": Qt.resolvedUrl("DNetworkAccessOnboarding.qml"),
        "DSettingsNetworkAccess": Qt.resolvedUrl("DSettingsNetworkAccess.qml"),
        "DNeedRestartPopupDialog": Qt.resolvedUrl("DNeedRestartPopupDialog.qml"),
        "DSettingsViewBackup": Qt.resolvedUrl("DSettingsViewBackup.qml"),
        "DWalletDescriptors": Qt.resolvedUrl("DWalletDescriptors.qml"),
        "DSettingsPinSuccess": Qt.resolvedUrl("DSettingsPinSuccess.qml"),
        "DJadeImport": Qt.resolvedUrl("DJadeImport.qml"),
        "DJadeInfoDialog": Qt.resolvedUrl("DJadeInfoDialog.qml"),
        "DSettingsJadeDevice": Qt.resolvedUrl("DSettingsJadeDevice.qml"),
        "DLanguages": Qt.resolvedUrl("DLanguages.qml"),
        "DSettingsPinDisableSuccess": Qt.resolvedUrl("DSettingsPinDisableSuccess.qml"),
        "DSettingsDeleteWallet": Qt.resolvedUrl("DSettingsDeleteWallet.qml"),
        "DSettingsDefaultCurrency": Qt.resolvedUrl("DSettingsDefaultCurrency.qml"),
        "ERROR": Qt.resolvedUrl("ErrorPage.qml"),
        "DPreviewOrderDialog": Qt.resolvedUrl("DPreviewOrderDialog.qml"),
        "DLimitPanelReviewOrderDialog": Qt.resolvedUrl("DLimitPanelReviewOrderDialog.qml"),
        "DEditOrderDialog": Qt.resolvedUrl("DEditOrderDialog.qml"),
        "DOrderSubmitDialog": Qt.resolvedUrl("DOrderSubmitDialog.qml"),
        "DAcceptQuoteErrorDialog": Qt.resolvedUrl("DAcceptQuoteErrorDialog.qml"),
        "DStartOrderLowBalanceErrorDialog": Qt.resolvedUrl("DStartOrderErrorDialog.qml"),
        "DStartOrderUnregisteredGaidDialog": Qt.resolvedUrl("DStartOrderErrorDialog.qml"),
        "DStartOrderQuoteErrorDialog": Qt.resolvedUrl("DStartOrderErrorDialog.qml"),
        "DStartOrderErrorDialog": Qt.resolvedUrl("DStartOrderErrorDialog.qml"),
        "EditOrderErrorDialog": Qt.resolvedUrl("EditOrderErrorDialog.qml"),
        "DAmpRegister": Qt.resolvedUrl("DAmpRegister.qml"),
        "DAmpLoginStokr": Qt.resolvedUrl("DAmpLogin.qml"),
        "DAmpLoginRozi": Qt.resolvedUrl("DAmpLogin.qml"),
        "DRoziSubmitAmp": Qt.resolvedUrl("DRoziSubmitAmp.qml"),
        "DRoziSubmitFinishDialog": Qt.resolvedUrl("DRoziSubmitFinishDialog.qml"),
        "DStokrCountryRestrictionsInfoPopup": Qt.resolvedUrl("DStokrCountryRestrictionsInfoPopup.qml"),
        "DStokrNeedRegisterPopup": Qt.resolvedUrl("DStokrNeedRegisterPopup.qml")
    })

    readonly property var sectionViews: ({
        "home": Qt.resolvedUrl("wallet/DHome.qml"),
        "transactions": Qt.resolvedUrl("wallet/DTxHistory.qml"),
        "addresses": Qt.resolvedUrl("wallet/DAddresses.qml"),
        "markets": Qt.resolvedUrl("DMarkets.qml"),
        "swap": Qt.resolvedUrl("DInstantSwap.qml"),
        "pegs": Qt.resolvedUrl("DPegInOut.qml"),
        // The asset details page is the phone's own (its module loads with the program).
        "assetDetails": Qt.resolvedUrl("../../Mobile/qml/AssetDetails.qml")
    })

    /// The URL of the view named `view`, or "" when it does not exist yet.
    function urlOf(view) {
        const url = routeViews[view]
        return url === undefined ? "" : url
    }

    /// The URL of the main-page section `section` ("home"), or "" when it does not exist yet.
    function sectionUrlOf(section) {
        const url = sectionViews[section]
        return url === undefined ? "" : url
    }
}
