// The PIN dialog over every page: the PIN as dots and the key pad. The state answers
// the question itself on the right PIN (and closes it after the third wrong one); the
// back arrow and the system back answer false.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop
import Corvanta.Mobile

CorvantaScaffold {
    id: page
    objectName: "pinProtection"
    property int promptId: 0
    property string dialogTitle
    property int iconType: Prompts.PinAcceptType.Unlock
    backgroundColor: Theme.panel

    readonly property bool waiting: Pin.protection === Pin.Protection.Waiting
    readonly property int acceptType: Login.firstLaunch === Login.FirstLaunch.Empty ? iconType
        : Pin.setupField === Pin.SetupField.Second ? Prompts.PinAcceptType.Save : Prompts.PinAcceptType.Icon

    function systemBack() { Prompts.answer(page.promptId, false) }

    // Nothing under the dialog takes a tap.
    MouseArea {
        parent: page
        anchors.fill: parent
        z: -1
        acceptedButtons: Qt.AllButtons
    }

    CustomAppBar {
        id: bar
        width: parent.width
        title: page.dialogTitle !== "" ? page.dialogTitle : qsTr("Unlock your wallet")
        onBackRequested: page.systemBack()
    }

    Column {
        x: 28
        y: bar.height + 24
        width: parent.width - 56
        spacing: 8
        Rectangle {
            width: parent.width
            height: 1
            color: Theme.outline
        }
        Item { width: 1; height: 16 }
        Label {
            anchors.left: parent.left
            text: qsTr("Enter your PIN")
            color: Theme.accent
            font.pixelSize: 15
            font.weight: Font.Medium
        }
        PinTextField {
            objectName: "unlockPinField"
            width: parent.width
            enabled: !page.waiting
            length: Pin.unlockPinLength
            error: Pin.protection === Pin.Protection.Error
            errorText: Pin.protection === Pin.Protection.Error ? Pin.protectionMessage : ""
            largeError: Pin.wrongAttempts === 2
        }
    }

    PinKeyboard {
        objectName: "unlockKeyboard"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 32
        enabled: !page.waiting
        acceptType: page.acceptType
        onKeyPressed: (index) => Pin.unlockKey(index)
    }
}
