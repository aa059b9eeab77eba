// The PIN dialog: the PIN field and the keypad. The state answers the question itself
// on the right PIN (and closes it after the last wrong one); Back and the close button
// answer false. The start-up unlock has neither.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State

CorvantaPopupPage {
    id: page
    objectName: "pinProtection"
    property int promptId: 0
    property string dialogTitle
    property bool showBackButton: true
    property int iconType: Prompts.PinAcceptType.Unlock

    readonly property bool waiting: Pin.protection === Pin.Protection.Waiting
    readonly property int acceptType: Login.firstLaunch === Login.FirstLaunch.Empty ? iconType
        : Pin.setupField === Pin.SetupField.Second ? Prompts.PinAcceptType.Save : Prompts.PinAcceptType.Icon

    title: dialogTitle !== "" ? dialogTitle : qsTr("Unlock your wallet")
    hideClose: !showBackButton
    maximumWidth: 580
    maximumHeight: 606
    onCloseRequested: Prompts.answer(page.promptId, false)

    function keyFromPad(index) {
        if (index === 11)
            Pin.unlockKey(11)
        else if (index === 9)
            field.removeLast()
        else
            field.appendDigit(index === 10 ? "0" : String(index + 1))
    }

    Item {
        width: parent.width
        height: 432
        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 260
            spacing: 0
            Label {
                anchors.left: parent.left
                text: qsTr("Enter your PIN")
                color: Theme.accent
                font.pixelSize: 15
            }
            Item { width: 1; height: 8 }
            DPinTextField {
                id: field
                objectName: "unlockPinField"
                width: 260
                enabled: !page.waiting
                error: Pin.protection === Pin.Protection.Error
                stateLength: Pin.unlockPinLength
                takeFocus: true
                onEdited: (text) => Pin.unlockDesktopKeyChanged(text)
                onSubmitted: Pin.unlockKey(11)
            }
            Label {
                objectName: "unlockMessage"
                width: 260
                height: 74
                wrapMode: Text.WordWrap
                verticalAlignment: Text.AlignVCenter
                text: Pin.protection === Pin.Protection.Error ? Pin.protectionMessage : ""
                color: Theme.error
                font.pixelSize: 12
            }
            DPinKeyboard {
                objectName: "unlockKeyboard"
                width: 260
                keyAreaWidth: 260
                keyAreaHeight: 206
                enabled: !page.waiting
                acceptType: page.acceptType
                onKeyPressed: (index) => page.keyFromPad(index)
            }
        }
    }

    actions: page.showBackButton ? [backButton] : []
    DCustomTextBigButton {
        id: backButton
        objectName: "unlockBack"
        visible: page.showBackButton
        width: 260
        height: 44
        text: qsTr("Back")
        onClicked: Prompts.answer(page.promptId, false)
    }
}
