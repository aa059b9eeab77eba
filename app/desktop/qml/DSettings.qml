// The settings dialog ("/settingsPage"): one entry per setting; most lead to a page of
// their own, "PIN protection" and the local endpoint act in place. Leaves through
// Wallet.goBack.
import QtQuick
import Corvanta.Core
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

CorvantaPopupPage {
    id: page
    objectName: "settings"
    title: qsTr("Settings")
    maximumWidth: 580
    maximumHeight: 760
    onCloseRequested: Wallet.goBack()

    readonly property bool jade: Configuration.isJadeWallet

    Connections {
        target: Wallet
        function onPinProtectionDisabled() { DesktopDialog.showPinDisableSuccess() }
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 344
        spacing: 8
        DSettingsButton {
            objectName: "settingsRecovery"
            visible: !page.jade
            width: 344; height: 44
            label: qsTr("View my recovery phrase"); icon: "recovery"; arrow: true
            onClicked: Wallet.settingsViewBackup()
        }
        DSettingsButton {
            objectName: "settingsAbout"
            width: 344; height: 44
            label: qsTr("About us"); icon: "about"; arrow: true
            onClicked: Wallet.openSettingsPage(PageStatus.Status.SettingsAboutUs)
        }
        DSettingsButton {
            objectName: "settingsPin"
            visible: !page.jade
            width: 344; height: 44
            label: qsTr("PIN protection"); icon: "locker3"; arrow: true
            onClicked: Configuration.usePinProtection ? Wallet.disablePinProtectionFromView() : Pin.initPinSetupSettings()
        }
        DSettingsButton {
            objectName: "settingsDescriptors"
            width: 344; height: 44
            enabled: Login.hasDescriptors
            opacity: enabled ? 1 : 0.4
            label: qsTr("Export watch-only descriptors"); icon: "settings_export"; arrow: true
            onClicked: Wallet.openWalletDescriptors()
        }
        DSettingsButton {
            objectName: "settingsNetwork"
            width: 344; height: 44
            label: qsTr("Network access"); icon: "network"; arrow: true
            onClicked: Wallet.openSettingsPage(PageStatus.Status.SettingsNetwork)
        }
        DSettingsButton {
            objectName: "settingsFaq"
            width: 344; height: 44
            label: qsTr("FAQ"); icon: "faq"; arrow: true
            onClicked: Services.openUrl(About.faqUrl)
        }
        DSettingsButton {
            objectName: "settingsLanguage"
            width: 344; height: 44
            label: qsTr("Language"); icon: "language"; arrow: true
            // Over the settings: they stay as they were.
            onClicked: DesktopDialog.openRoute("/languages")
        }
        DSettingsButton {
            objectName: "settingsJade"
            visible: page.jade
            width: 344; height: 44
            // Deliberately not translated.
            label: "Jade device"; icon: "recovery"; arrow: true
            onClicked: DesktopDialog.openRoute("/settingsJadeDevice")
        }
        DSettingsButton {
            objectName: "settingsLogs"
            width: 344; height: 44
            label: qsTr("Logs"); icon: "logs"; arrow: true
            onClicked: Wallet.openSettingsPage(PageStatus.Status.SettingsLogs)
        }
        DSettingsButton {
            objectName: "settingsCurrency"
            width: 344; height: 44
            label: qsTr("Currency"); icon: "currency"; arrow: true
            onClicked: Wallet.openSettingsPage(PageStatus.Status.SettingsCurrency)
        }
        DSettingsButton {
            objectName: "settingsEndpoint"
            visible: Flavor.enableLocalEndpoint
            width: 344; height: 44
            // Deliberately not translated.
            label: "Use local api server"; icon: "recovery"
            onClicked: Wallet.toggleEndpoint()
            trailing: Component {
                Rectangle {
                    width: 40; height: 22; radius: 11
                    color: Configuration.enableEndpoint ? Theme.accent : Theme.outline
                    Rectangle {
                        width: 18; height: 18; radius: 9; y: 2
                        x: Configuration.enableEndpoint ? 20 : 2
                        color: "white"
                        Behavior on x { NumberAnimation { duration: 200 } }
                    }
                }
            }
        }
        Item { width: 1; height: 16 }
    }

    actions: [
        DSettingsButton {
            objectName: "settingsDelete"
            width: 344; height: 44
            label: qsTr("Delete wallet"); icon: "delete"
            onClicked: DesktopDialog.openOverFirst("/settingsDeleteWallet")
        }
    ]
}
