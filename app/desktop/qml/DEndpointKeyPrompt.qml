// The question about a local program's key: the local endpoint serves a program only
// after the user has allowed its key once. It names the program as it introduced
// itself and the key's fingerprint, so the user can compare it with what the program
// shows. Neither button has the focus at first: a stray Enter allows nothing.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.Connect

CorvantaPopupPage {
    id: page
    objectName: "endpointKeyPrompt"
    required property int ticket
    required property string fingerprint
    required property int bits
    required property string clientId
    maximumWidth: 480
    title: qsTr("Allow a local program?")
    onCloseRequested: Connect.confirmEndpointKey(page.ticket, false)

    // Nothing under the question reacts while it is open.
    MouseArea {
        parent: page
        z: -1
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
    }

    Column {
        x: 24
        width: parent.width - 48
        spacing: 12
        bottomPadding: 24
        Label {
            width: parent.width
            wrapMode: Text.WordWrap
            text: qsTr("A program on this computer asks to use the wallet: it can ask for receive addresses and prepare payments for you to review.")
            color: "white"
            font.pixelSize: 14
        }
        Label {
            objectName: "endpointClientId"
            visible: page.clientId !== ""
            width: parent.width
            wrapMode: Text.WrapAnywhere
            text: qsTr("Program: %1").arg(page.clientId)
            color: "white"
            font.pixelSize: 14
        }
        Label {
            width: parent.width
            text: qsTr("Key fingerprint (SHA-256, %1-bit RSA):").arg(page.bits)
            color: Theme.secondaryText
            font.pixelSize: 13
        }
        Rectangle {
            width: parent.width
            height: fingerprintText.implicitHeight + 16
            radius: 8
            color: "#2C4E70"
            Label {
                id: fingerprintText
                objectName: "endpointFingerprint"
                x: 12
                y: 8
                width: parent.width - 24
                wrapMode: Text.WordWrap
                text: page.fingerprint
                color: "white"
                font.family: "DejaVu Sans Mono"
                font.pixelSize: 13
            }
        }
        Label {
            width: parent.width
            wrapMode: Text.WordWrap
            text: qsTr("Allow it only if you started this program and it shows the same fingerprint.")
            color: Theme.secondaryText
            font.pixelSize: 13
        }
    }

    actions: [denyButton, allowButton]
    DCustomFilledBigButton {
        id: denyButton
        objectName: "endpointKeyDeny"
        width: 150
        height: 35
        text: qsTr("DENY")
        onClicked: Connect.confirmEndpointKey(page.ticket, false)
    }
    DCustomFilledBigButton {
        id: allowButton
        objectName: "endpointKeyAllow"
        width: 150
        height: 35
        text: qsTr("ALLOW")
        onClicked: Connect.confirmEndpointKey(page.ticket, true)
    }
}
