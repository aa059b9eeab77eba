// The error dialog: the error badge, the message (scrolling when long) and one button,
// "TRY AGAIN" unless `buttonText` is given. The button closes it as Accepted. In the
// desktop flavour a click beside it or Enter closes it too (as Cancelled).
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

KitDialog {
    id: dialog
    property string message
    property string buttonText
    dismissOnOutsideClick: Theme.isDesktop
    dismissOnEnter: Theme.isDesktop
    dialogWidth: 343
    dialogHeight: 378

    Item {
        id: frame
        objectName: "errorDialog"
        anchors.fill: parent
        anchors.margins: 32
        // Weights 6 : 1 : 3 of what is left under the badge.
        readonly property real share: (height - badge.height - 32 - 16) / 10

        ErrorBadge { id: badge; anchors.horizontalCenter: parent.horizontalCenter }
        Flickable {
            id: text
            y: badge.height + 32
            width: parent.width
            height: 75
            contentWidth: width
            contentHeight: label.implicitHeight
            clip: true
            interactive: contentHeight > height
            Label {
                id: label
                objectName: "errorDialogText"
                width: text.width
                text: dialog.message
                color: "white"
                font.pixelSize: 20
                font.weight: Font.Bold
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
            }
        }
        CustomBigButton {
            objectName: "errorDialogButton"
            y: badge.height + 32 + frame.share * 7 + 16
            width: 279
            height: 54
            anchors.horizontalCenter: parent.horizontalCenter
            backgroundColor: Theme.accent
            text: dialog.buttonText !== "" ? dialog.buttonText : qsTr("TRY AGAIN")
            onClicked: dialog.close(DialogReturnValue.Accepted)
        }
    }
}
