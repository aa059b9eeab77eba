// The page while no wallet exists: the language and the network settings at the top,
// the logo block (eight taps open the environment picker), create, import and (with
// Jade support) the Jade. With the language "zh" the regional server set becomes the
// pending network choice, used from the next start.
import QtQuick
import QtQuick.Controls
import Corvanta.Core
import Corvanta.Kit
import Corvanta.State

CorvantaScaffold {
    id: page
    objectName: "firstLaunch"
    withBackground: true

    readonly property bool connectionProblem: Login.connectionProblem

    // Chinese here (as the page opens or chosen on it) takes the regional servers.
    Component.onCompleted: NetworkSettings.firstLaunchLanguage(Translations.language)
    Connections {
        target: Translations
        function onLanguageChanged() { NetworkSettings.firstLaunchLanguage(Translations.language) }
    }

    Connections {
        target: NetworkSettings
        function onSelectEnvDialogChanged() {
            if (!NetworkSettings.selectEnvDialog)
                return
            NetworkSettings.clearSelectEnvDialog()
            NetworkSettings.selectedEnv = Configuration.env
            PageStatus.open(PageStatus.Status.SelectEnv)
        }
    }

    Flickable {
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, column.implicitHeight + 48)
        boundsBehavior: Flickable.StopAtBounds

        LangSelector {
            anchors.left: parent.left
            anchors.leftMargin: 16
            y: 56
        }
        FirstLaunchNetworkSettingsButton {
            objectName: "firstLaunchNetwork"
            anchors.right: parent.right
            anchors.rightMargin: 16
            y: 56
        }

        Column {
            id: column
            x: 16
            y: 140
            width: parent.width - 32
            spacing: 0

            Item {
                id: logoBlock
                objectName: "launchLogo"
                width: parent.width
                height: block.implicitHeight
                signal clicked()
                onClicked: NetworkSettings.setTap()
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Corvanta logo image")
                Accessible.description: qsTr("Change environment")
                Accessible.onPressAction: logoBlock.clicked()
                TapHandler { onTapped: logoBlock.clicked() }
                Column {
                    id: block
                    width: parent.width
                    spacing: 16
                    Image {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 132
                        height: 130
                        sourceSize.width: 132
                        sourceSize.height: 130
                        source: "qrc:/assets/logo.svg"
                    }
                    Label {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: qsTr("Welcome in Corvanta")
                        color: "white"
                        font.pixelSize: 22
                        font.bold: true
                    }
                    Label {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        text: qsTr("Corvanta is the easiest way to send, receive and swap on the Liquid network.")
                        color: "white"
                        font.pixelSize: 16
                    }
                    Label {
                        objectName: "connectionProblem"
                        visible: page.connectionProblem
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        text: qsTr("Connection issues detected. Check your network connection and restart the app.")
                        color: "#FF7878"
                        font.pixelSize: 14
                    }
                }
            }
        }

        Column {
            x: 16
            width: parent.width - 32
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 32
            spacing: 12
            CustomBigButton {
                objectName: "createWalletButton"
                width: parent.width
                height: 54
                enabled: !page.connectionProblem
                text: qsTr("CREATE NEW WALLET")
                onClicked: Wallet.createWalletFromLaunch()
            }
            CustomBigButton {
                objectName: "importWalletButton"
                width: parent.width
                height: 54
                enabled: !page.connectionProblem
                backgroundColor: "transparent"
                borderColor: Theme.accent
                borderWidth: 1
                text: qsTr("IMPORT WALLET")
                onClicked: Wallet.importWalletFromLaunch()
            }
            CustomBigButton {
                objectName: "jadeButton"
                visible: Flavor.enableJade
                width: parent.width
                height: 54
                enabled: !page.connectionProblem
                backgroundColor: "transparent"
                borderColor: Theme.accent
                borderWidth: 1
                Accessible.name: qsTr("JADE")
                onClicked: Wallet.openJadeImport()
                Row {
                    anchors.centerIn: parent
                    spacing: 8
                    opacity: parent.enabled ? 1 : 0.5
                    KitIcon { objectName: "jadeButtonIcon"; name: "jade"; size: 24; color: "white"; anchors.verticalCenter: parent.verticalCenter }
                    Label {
                        text: qsTr("JADE")
                        font: Theme.bodyLarge.font
                        color: "white"
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
            }
        }
    }
}
