// The settings notice (the restart notice of the network settings): a badge with the
// restart mark, the title and one button. It never closes by a click beside it or by
// Enter, in either layout: only its button, which emits `buttonPressed`; the owner
// closes it (close(DialogReturnValue.Accepted)) when it has done its work.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

KitDialog {
    id: dialog
    property string title
    property string buttonText
    property string icon: "restart"
    signal buttonPressed()
    dismissOnOutsideClick: false
    dismissOnEnter: false
    dialogWidth: 343

    Column {
        objectName: "settingsDialog"
        x: 24
        width: dialog.dialogWidth - 48
        topPadding: 32
        bottomPadding: 32
        spacing: 32
        Rectangle {
            width: 60
            height: 60
            radius: 30
            color: "transparent"
            border.color: Theme.accent
            border.width: 4
            anchors.horizontalCenter: parent.horizontalCenter
            KitIcon { name: dialog.icon; size: 23; color: "white"; anchors.centerIn: parent }
        }
        Label {
            objectName: "settingsDialogTitle"
            width: parent.width
            text: dialog.title
            color: "white"
            font.pixelSize: 20
            font.weight: Font.Bold
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
        CustomBigButton {
            objectName: "settingsDialogButton"
            width: parent.width
            height: 54
            backgroundColor: Theme.accent
            text: dialog.buttonText
            onClicked: dialog.buttonPressed()
        }
    }
}
