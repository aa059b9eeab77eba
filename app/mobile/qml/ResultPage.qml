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
        topPadding: 0
        spacing: 16
        // The mark: a 166 x 166 ring 6 wide around the success or error image.
        Rectangle {
            objectName: "resultMark"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 166
            height: 166
            radius: 83
            color: "transparent"
            border.width: 6
            border.color: result.success ? "#00C5FF" : "#FF7878"
            KitIcon {
                anchors.centerIn: parent
                name: result.success ? "success" : "error"
                size: 51
                color: result.success ? "#CAF3FF" : "#FF7878"
            }
        }
        Item { width: 1; height: 16 }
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
            visible: result.text !== ""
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
            backgroundColor: Theme.accent
            text: result.buttonText
            onClicked: result.buttonPressed()
        },
        CustomBigButton {
            objectName: result.secondButtonName
            visible: result.secondButtonText !== ""
            width: parent ? parent.width : 0
            height: 54
            backgroundColor: "transparent"
            text: result.secondButtonText
            onClicked: result.secondButtonPressed()
        }
    ]
}
