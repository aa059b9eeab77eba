// The result of a step in a pop-up: a success or error mark, the title, the text and
// one or two full-width buttons (the first filled).
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

PhonePopup {
    id: result
    property bool success: true
    property string title
    property string text
    property string buttonText
    property string buttonName: "resultButton"
    property string secondButtonText
    property string secondButtonName: "resultSecondButton"
    signal buttonPressed()
    signal secondButtonPressed()

    Column {
        width: parent.width
        spacing: 16
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 80
            height: 80
            radius: 40
            color: result.success ? Theme.buy : Theme.error
            KitIcon {
                anchors.centerIn: parent
                name: result.success ? "check" : "close"
                size: 48
                color: "white"
            }
        }
        Label {
            objectName: "resultTitle"
            width: parent.width - 32
            x: 16
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: result.title
            color: "white"
            font.pixelSize: 22
            font.bold: true
        }
        Label {
            objectName: "resultText"
            width: parent.width - 32
            x: 16
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: result.text
            color: "white"
            font.pixelSize: 16
        }
    }

    footer: [
        CustomBigButton {
            objectName: result.buttonName
            width: parent ? parent.width : 0
            height: 54
            text: result.buttonText
            onClicked: result.buttonPressed()
        },
        CustomBigButton {
            objectName: result.secondButtonName
            visible: result.secondButtonText !== ""
            width: parent ? parent.width : 0
            height: 54
            backgroundColor: "transparent"
            borderColor: Theme.accent
            borderWidth: 1
            text: result.secondButtonText
            onClicked: result.secondButtonPressed()
        }
    ]
}
