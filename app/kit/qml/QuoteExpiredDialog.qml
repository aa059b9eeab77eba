// "Quote expired": the time to sign a swap ran out. One button, "Continue"; a click
// beside it closes it too.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

KitDialog {
    id: dialog
    dismissOnOutsideClick: true
    dialogWidth: 343
    dialogHeight: 417

    Item {
        objectName: "quoteExpiredDialog"
        anchors.fill: parent
        anchors.margins: 32
        ErrorBadge { id: badge; anchors.horizontalCenter: parent.horizontalCenter }
        Label {
            id: title
            y: badge.height + 32
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Quote expired")
            color: "white"
            font.pixelSize: 20
            font.bold: true
        }
        Flickable {
            y: title.y + title.height + 16
            width: parent.width
            height: 88
            contentHeight: body.implicitHeight
            clip: true
            interactive: contentHeight > height
            Label {
                id: body
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: qsTr("The swap signing period elapsed. Please restart for fresh quotes.")
                color: "white"
                font.pixelSize: 16
            }
        }
        CustomBigButton {
            objectName: "quoteExpiredContinue"
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            width: 279
            height: 54
            backgroundColor: Theme.accent
            text: qsTr("Continue")
            onClicked: dialog.close(DialogReturnValue.Accepted)
        }
    }
}
