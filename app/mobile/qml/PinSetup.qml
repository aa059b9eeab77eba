// PIN set-up: the PIN twice on the key pad; the back arrow and the system back leave
// through the set-up's own back step.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop
import Corvanta.Mobile

CorvantaScaffold {
    id: page
    objectName: "pinSetup"
    backgroundColor: Theme.panel

    readonly property bool firstLaunch: Login.firstLaunch !== Login.FirstLaunch.Empty
    readonly property bool onSecond: Pin.setupField === Pin.SetupField.Second
    // From the settings the key names what the set-up does, on either field; during the
    // first launch it moves on from the first field and saves on the second.
    readonly property int acceptType: !firstLaunch
        ? (Configuration.usePinProtection ? Prompts.PinAcceptType.Disable : Prompts.PinAcceptType.Enable)
        : onSecond ? Prompts.PinAcceptType.Save : Prompts.PinAcceptType.Icon

    /// The root's system back: the set-up's back step, not the page status's.
    function systemBack() { Pin.setupBack() }

    appBar: Component {
        CustomAppBar {
            title: qsTr("Protect your wallet")
            onBackRequested: Pin.setupBack()
        }
    }

    Rectangle {
        objectName: "pinSetupLine"
        y: 24
        width: parent.width
        height: 1
        color: "#23729D"
    }
    Column {
        x: 28
        y: 41
        width: parent.width - 56
        spacing: 8
        Label {
            anchors.left: parent.left
            text: qsTr("Set your PIN (6-8 digits)")
            color: Theme.accent
            font.pixelSize: 15
            font.weight: Font.Medium
        }
        PinTextField {
            objectName: "firstPinField"
            width: parent.width
            enabled: Pin.firstPinEnabled
            length: Pin.firstPinLength
            onTapped: Pin.setupTap()
        }
        Item { width: 1; height: 8 }
        Label {
            anchors.left: parent.left
            text: qsTr("Confirm your PIN")
            color: Theme.accent
            font.pixelSize: 15
            font.weight: Font.Medium
        }
        PinTextField {
            objectName: "secondPinField"
            width: parent.width
            enabled: Pin.secondPinEnabled
            length: Pin.secondPinLength
            error: Pin.setupError !== ""
            errorText: Pin.setupError !== "" ? qsTr(Pin.setupError) : ""
            onTapped: Pin.setupTap()
        }
        Label {
            objectName: "pinSetupOverdue"
            visible: Pin.setupOutstanding && Pin.setupOverdue
            width: parent.width
            wrapMode: Text.WordWrap
            text: qsTr("This is taking longer than usual. Close and reopen the app before trying again.")
            color: Theme.accent
            font.pixelSize: 12
        }
    }

    PinKeyboard {
        objectName: "setupKeyboard"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 32
        enabled: Pin.firstPinEnabled && !Pin.setupOutstanding
        acceptType: page.acceptType
        onKeyPressed: (index) => Pin.setupKey(index)
    }
}
