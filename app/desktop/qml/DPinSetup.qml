pragma ComponentBehavior: Bound
// Setting a PIN ("/pinSetup"): two fields and the keypad. In the first-launch flow a
// full page (Escape goes back to the PIN offer); from the settings a dialog with BACK.
import QtQuick
import QtQuick.Controls
import Corvanta.Core
import Corvanta.Kit
import Corvanta.State

Item {
    id: page
    objectName: "pinSetup"

    /// Room the dialog's frame leaves free above and below (the route gives it).
    property real clearance: 0
    readonly property bool firstLaunch: Login.firstLaunch !== Login.FirstLaunch.Empty
    readonly property bool onSecond: Pin.setupField === Pin.SetupField.Second
    readonly property int acceptType: !onSecond ? Prompts.PinAcceptType.Icon
        : firstLaunch ? Prompts.PinAcceptType.Save
        : Configuration.usePinProtection ? Prompts.PinAcceptType.Disable
        : Prompts.PinAcceptType.Enable
    readonly property string message: Pin.setupError !== "" ? qsTr(Pin.setupError)
        : Pin.setupOutstanding && Pin.setupOverdue
            ? qsTr("This is taking longer than usual. Close and reopen the app before trying again.")
        : ""

    function currentField() { return page.onSecond ? page.secondField : page.firstField }
    function keyFromPad(index) {
        if (index === 11) {
            Pin.setupKey(11)
        } else if (index === 9) {
            page.currentField().removeLast()
        } else {
            page.currentField().appendDigit(index === 10 ? "0" : String(index + 1))
        }
    }
    function leave() {
        if (page.firstLaunch)
            Pin.setupBack()
        else
            Wallet.settingsViewPage()
    }

    // The field being edited takes the focus once the page stands in its frame.
    Timer {
        interval: 0
        running: true
        onTriggered: if (page.currentField()) page.currentField().input.forceActiveFocus()
    }
    // Focus follows the field being edited.
    Connections {
        target: Pin
        function onSetupChanged() {
            const field = page.currentField()
            if (field && !field.input.activeFocus)
                field.input.forceActiveFocus()
        }
    }
    property bool hadError: false
    onMessageChanged: {
        const error = Pin.setupError !== ""
        if (error && !hadError)
            Qt.callLater(() => { if (page.visible && page.secondField) page.secondField.input.forceActiveFocus() })
        hadError = error
    }

    Column {
            id: content
            parent: page.firstLaunch ? pageHolder : dialogHolder
            anchors.centerIn: parent
            width: 344
            spacing: 0
            Label {
                anchors.left: parent.left
                text: qsTr("Set your PIN (6-8 digits)")
                color: Theme.accent
                font.pixelSize: 15
            }
            Item { width: 1; height: 8 }
            DPinTextField {
                id: first
                objectName: "firstPinField"
                enabled: Pin.firstPinEnabled
                stateLength: Pin.firstPinLength
                takeFocus: true
                onEdited: (text) => Pin.setupDesktopKeyChanged(text)
                onSubmitted: Pin.setupKey(11)
                onFocusGained: if (page.onSecond) Pin.setupTap()
                Component.onCompleted: page.firstField = first
            }
            Item { width: 1; height: 16 }
            Label {
                anchors.left: parent.left
                text: qsTr("Confirm your PIN")
                color: Theme.accent
                font.pixelSize: 15
            }
            Item { width: 1; height: 8 }
            DPinTextField {
                id: second
                objectName: "secondPinField"
                enabled: Pin.secondPinEnabled
                stateLength: Pin.secondPinLength
                error: Pin.setupError !== ""
                onEdited: (text) => Pin.setupDesktopKeyChanged(text)
                onSubmitted: Pin.setupKey(11)
                onFocusGained: if (!page.onSecond) Pin.setupTap()
                Component.onCompleted: page.secondField = second
            }
            Label {
                objectName: "pinSetupMessage"
                width: 344
                height: 36
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.WordWrap
                text: page.message
                color: Theme.error
                font.pixelSize: 12
            }
            DPinKeyboard {
                objectName: "setupKeyboard"
                width: 344
                enabled: Pin.firstPinEnabled
                acceptType: page.acceptType
                onKeyPressed: (index) => page.keyFromPad(index)
            }
        }
    property DPinTextField firstField: null
    property DPinTextField secondField: null

    // The content sits in the frame of the flavour.
    CorvantaScaffoldPage {
        visible: page.firstLaunch
        anchors.fill: parent
        onEscapePressed: if (page.firstLaunch) page.leave()
        Item {
            id: pageHolder
            anchors.fill: parent
        }
    }
    CorvantaPopupPage {
        visible: !page.firstLaunch
        anchors.fill: parent
        title: qsTr("Enable PIN protection")
        clearance: page.clearance
        maximumWidth: 580
        maximumHeight: 645
        onCloseRequested: page.leave()
        Item {
            id: dialogHolder
            width: parent.width
            height: 470
        }
        actions: [
            DCustomTextBigButton {
                objectName: "pinSetupBack"
                width: 266
                height: 49
                text: qsTr("BACK")
                onClicked: page.leave()
            }
        ]
    }
}
