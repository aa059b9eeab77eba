// The lock screen while a wallet exists but is not open: a tap or UNLOCK unlocks (with
// the PIN when it is on); the log-in's progress and its last failure.
import QtQuick
import QtQuick.Controls
import Corvanta.Core
import Corvanta.Kit
import Corvanta.State

CorvantaScaffold {
    id: page
    objectName: "walletLocked"
    withBackground: true

    readonly property bool processing: Login.serverLogin === Login.ServerLogin.LoginProcessing
    property string failure: Login.serverLogin === Login.ServerLogin.Error ? page.failureText() : ""

    function failureText() {
        const message = Login.serverLoginMessage
        return message !== "" ? qsTr(message) : qsTr("Could not unlock your wallet. Please try again.")
    }
    Connections {
        target: Login
        function onServerLoginChanged() {
            if (Login.serverLogin === Login.ServerLogin.LoginProcessing)
                page.failure = ""
            else if (Login.serverLogin === Login.ServerLogin.Error)
                page.failure = page.failureText()
        }
    }

    TapHandler {
        enabled: !page.processing
        onTapped: Wallet.unlockWalletFromView()
    }

    Column {
        x: 16
        y: Math.min(92, parent.height * 92 / 800)
        width: parent.width - 32
        spacing: 0
        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 158
            height: 158
            sourceSize.width: 158
            sourceSize.height: 158
            source: "qrc:/assets/logo.svg"
        }
        Item { width: 1; height: page.processing ? 120 : 96 }
        PulsingDots {
            objectName: "lockProgress"
            visible: page.processing
            anchors.horizontalCenter: parent.horizontalCenter
        }
        KitIcon {
            visible: !page.processing
            anchors.horizontalCenter: parent.horizontalCenter
            name: "locker3"
            size: 46
            color: "#c6e8fd"
        }
        Item { width: 1; height: 12 }
        Label {
            objectName: "lockText"
            visible: !page.processing
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: Configuration.usePinProtection ? qsTr("Unlock your wallet") : qsTr("Touch to unlock")
            color: "#c6e8fd"
            font.pixelSize: 18
        }
        Item { width: 1; height: 16 }
        Label {
            objectName: "lockFailure"
            visible: !page.processing && page.failure !== ""
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 3
            elide: Text.ElideRight
            text: page.failure
            color: Theme.error
            font.pixelSize: 14
        }
    }

    CustomBigButton {
        objectName: "unlockButton"
        visible: !page.processing
        x: 16
        width: parent.width - 32
        height: 54
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 32
        text: qsTr("UNLOCK")
        onClicked: Wallet.unlockWalletFromView()
    }
}
