// The phone's settings: the version, the AMP ID, the recovery phrase, about, PIN
// protection, the descriptors, network, logs and currency, and the wallet's deletion at
// the bottom.
import QtQuick
import QtQuick.Controls
import Corvanta.Core
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

CorvantaScaffold {
    id: page
    // While the language list or the logs are open the system back closes them.
    readonly property var systemBack: languages.opened ? (() => languages.close())
        : logs.opened ? (() => logs.close()) : null
    readonly property alias languagesShown: languages.visible
    readonly property alias logsShown: logs.visible

    Languages { id: languages }
    // The logs over the settings, as a page of their own: the page status stays.
    Popup {
        id: logs
        x: 0
        y: 0
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        modal: true
        dim: false
        closePolicy: Popup.NoAutoClose
        padding: 0
        background: Item {}
        contentItem: SettingsLogs {
            inDialog: true
            onCloseRequested: logs.close()
        }
    }
    SettingsDeleteWalletDialog { id: deleteDialog }
    objectName: "settings"
    withBackground: true
    readonly property bool jade: Configuration.isJadeWallet

    CustomAppBar {
        id: bar
        width: parent.width
        title: qsTr("Settings")
        onBackRequested: Wallet.goBack()
    }

    Flickable {
        id: scroller
        y: bar.height
        width: parent.width
        height: parent.height - y
        contentWidth: width
        // It always scrolls; "Delete wallet" sits 16 above the lower edge when the rows
        // leave room.
        contentHeight: Math.max(height + 1, rows.implicitHeight + 24 + 60 + 16)
        clip: true
        Column {
            id: rows
            x: 16
            width: parent.width - 32
            spacing: 8
            SettingsLogoWithAppVersion { width: parent.width }
            // Shown as it stands: "AMP ID:". A tap on it or the ID opens the registration.
            AmpIdPanel {
                objectName: "settingsAmpId"
                width: parent.width
                height: 60
                ampId: WalletScreens.ampId
                tappable: true
                onTapped: PageStatus.open(PageStatus.Status.AmpRegister)
            }
            DSettingsButton {
                objectName: "settingsRecovery"
                visible: !page.jade
                width: parent.width; height: 60
                label: qsTr("View my recovery phrase"); icon: "recovery"; arrow: true
                onClicked: Wallet.settingsViewBackup()
            }
            DSettingsButton {
                objectName: "settingsAbout"
                width: parent.width; height: 60
                label: qsTr("About us"); icon: "about"; arrow: true
                onClicked: Wallet.openSettingsPage(PageStatus.Status.SettingsAboutUs)
            }
            DSettingsButton {
                objectName: "settingsPin"
                visible: !page.jade
                width: parent.width; height: 60
                label: qsTr("PIN protection"); icon: "locker3"; arrow: false
                onClicked: Configuration.usePinProtection ? Wallet.disablePinProtectionFromView() : Pin.initPinSetupSettings()
                // Shows the state; the row's tap changes it (through the PIN).
                Rectangle {
                    objectName: "settingsPinSwitch"
                    readonly property bool on: Configuration.usePinProtection
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    width: 44
                    height: 24
                    radius: 12
                    color: on ? Theme.accent : Theme.outline
                    Rectangle {
                        x: parent.on ? parent.width - width - 2 : 2
                        anchors.verticalCenter: parent.verticalCenter
                        width: 20
                        height: 20
                        radius: 10
                        color: "white"
                        Behavior on x { NumberAnimation { duration: 200 } }
                    }
                }
            }
            DSettingsButton {
                objectName: "settingsDescriptors"
                width: parent.width; height: 60
                enabled: Login.hasDescriptors
                label: qsTr("Export watch-only descriptors"); icon: "settings_export"; arrow: true
                onClicked: Wallet.openWalletDescriptors()
            }
            DSettingsButton {
                objectName: "settingsNetwork"
                visible: Flavor.enableNetworkSettings
                width: parent.width; height: 60
                label: qsTr("Network access"); icon: "network"; arrow: true
                onClicked: Wallet.openSettingsPage(PageStatus.Status.SettingsNetwork)
            }
            DSettingsButton {
                objectName: "settingsLanguage"
                width: parent.width; height: 60
                label: qsTr("Language"); icon: "language"; arrow: true
                onClicked: languages.open()
            }
            DSettingsButton {
                objectName: "settingsLogs"
                width: parent.width; height: 60
                label: qsTr("Logs"); icon: "logs"; arrow: true
                onClicked: logs.open()
            }
            DSettingsButton {
                objectName: "settingsCurrency"
                width: parent.width; height: 60
                label: qsTr("Currency"); icon: "currency"; arrow: true
                onClicked: Wallet.openSettingsPage(PageStatus.Status.SettingsCurrency)
            }
        }
        DSettingsButton {
            objectName: "settingsDelete"
            x: 16
            y: scroller.contentHeight - height - 16
            width: parent.width - 32; height: 60
            label: qsTr("Delete wallet"); icon: "delete"
            onClicked: deleteDialog.open()
        }
    }
}
