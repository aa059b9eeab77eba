// The page while no wallet exists: the language at the top, the logo block (eight taps
// open the environment picker), create, import and (with Jade support) the Jade.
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
            x: 16
            y: 56
        }

        Column {
            id: column
            x: 16
            y: 140
            width: parent.width - 32
            spacing: 0

            Item {
                objectName: "launchLogo"
                width: parent.width
                height: block.implicitHeight
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Corvanta logo image")
                Accessible.description: qsTr("Change environment")
                TapHandler { onTapped: NetworkSettings.setTap() }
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
                        color: Theme.error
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
                text: qsTr("JADE")
                onClicked: Wallet.openJadeImport()
            }
        }
    }
}
