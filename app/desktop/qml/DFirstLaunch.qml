// The page while no wallet exists ("/noWallet"): create, import or the Jade; the
// language, the network access and, when the login failed, "Delete wallet" at the top
// right. Eight taps on the logo open the environment picker.
import QtQuick
import QtQuick.Controls
import Corvanta.Core
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

CorvantaScaffoldPage {
    id: page
    objectName: "firstLaunch"

    readonly property bool connectionProblem: Login.connectionProblem

    // The picker asks by a flag; the page takes it back at once so the next eight
    // taps can ask again.
    Connections {
        target: NetworkSettings
        function onSelectEnvDialogChanged() {
            if (!NetworkSettings.selectEnvDialog)
                return
            NetworkSettings.clearSelectEnvDialog()
            NetworkSettings.selectedEnv = Configuration.env
            selectEnv.open()
        }
    }

    Column {
        id: column
        anchors.centerIn: parent
        width: 420
        spacing: 0

        DHoverButton {
            id: logo
            objectName: "launchLogo"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 110
            height: 108
            Accessible.name: qsTr("Logo")
            onClicked: NetworkSettings.setTap()
            Image {
                anchors.fill: parent
                source: "qrc:/assets/logo.svg"
                sourceSize.width: 110
                sourceSize.height: 108
            }
        }
        Item { width: 1; height: 24 }
        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Welcome in Corvanta")
            color: "white"
            font.pixelSize: 22
            font.bold: true
        }
        Item { width: 1; height: 8 }
        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Your keys, your coins, your trades")
            color: Theme.secondaryText
            font.pixelSize: 16
        }
        Item { width: 1; height: 16; visible: page.connectionProblem }
        Label {
            objectName: "connectionProblem"
            visible: page.connectionProblem
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTr("Connection issues detected. Check your network connection and restart the app.")
            color: Theme.error
            font.pixelSize: 14
        }
        Item { width: 1; height: page.connectionProblem ? 78 : 126 }
        DCustomFilledBigButton {
            objectName: "createWalletButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 266
            height: 49
            text: qsTr("CREATE NEW WALLET")
            onClicked: Wallet.createWalletFromLaunch()
        }
        Item { width: 1; height: 8 }
        DCustomTextBigButton {
            objectName: "importWalletButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 266
            height: 49
            enabled: !page.connectionProblem
            text: qsTr("IMPORT WALLET")
            onClicked: Wallet.importWalletFromLaunch()
        }
        Item { width: 1; height: 8; visible: Flavor.enableJade }
        DCustomTextBigButton {
            id: jadeButton
            objectName: "jadeButton"
            visible: Flavor.enableJade
            anchors.horizontalCenter: parent.horizontalCenter
            width: 266
            height: 49
            enabled: !page.connectionProblem
            Accessible.name: qsTr("JADE")
            onClicked: Wallet.openJadeImport()
            Row {
                anchors.centerIn: parent
                spacing: 10
                KitIcon {
                    objectName: "jadeButtonIcon"
                    anchors.verticalCenter: parent.verticalCenter
                    name: "jade"
                    size: 24
                    color: jadeButton.foreground
                }
                Label {
                    objectName: "jadeButtonLabel"
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("JADE")
                    color: jadeButton.foreground
                    font: jadeButton.look.font
                }
            }
        }
    }

    Row {
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 24
        spacing: 8

        DButton {
            objectName: "launchDeleteWallet"
            visible: page.connectionProblem
            width: 170
            height: 39
            style: Theme.buttonWithoutBorderStyle
            onClicked: WalletFlows.setLaunchPageDeleteWallet()
            Row {
                anchors.centerIn: parent
                spacing: 10
                KitIcon { name: "delete"; size: 24; anchors.verticalCenter: parent.verticalCenter }
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Delete wallet")
                    color: "white"
                    font.pixelSize: 16
                }
            }
        }
        LangSelector { objectName: "launchLanguage" }
        DButton {
            objectName: "launchNetworkButton"
            width: 170
            height: 39
            style: Theme.buttonWithoutBorderStyle
            onClicked: DesktopDialog.openRoute("/networkAccessOnboarding")
            Row {
                anchors.centerIn: parent
                spacing: 10
                KitIcon { name: "network"; size: 24; anchors.verticalCenter: parent.verticalCenter }
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Network")
                    color: "white"
                    font.pixelSize: 16
                }
            }
        }
    }

    DSelectEnvDialog { id: selectEnv }
}
