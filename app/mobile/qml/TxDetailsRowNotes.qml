// The memo row of a transaction's details: "My notes", the memo (or "Only visible to
// you") on one line fading out when too long, and the button that opens the memo page.
import QtQuick
import QtQuick.Controls
import Corvanta.State
import Corvanta.Kit

Item {
    id: row
    property string memo
    implicitHeight: 26

    Label {
        id: label
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        text: qsTr("My notes")
        color: Theme.accent
        font.pixelSize: 15
        font.weight: Font.Medium
    }
    Item {
        id: memoBox
        anchors.left: label.right
        anchors.leftMargin: 12
        anchors.right: edit.left
        anchors.rightMargin: 4
        height: parent.height
        clip: true
        Label {
            id: memoText
            objectName: "memoText"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, parent.width)
            horizontalAlignment: Text.AlignRight
            text: row.memo !== "" ? row.memo : qsTr("Only visible to you")
            color: "#709EB9"
            font.pixelSize: 14
            maximumLineCount: 1
        }
        // A long memo fades out at its end.
        Rectangle {
            visible: memoText.implicitWidth > memoBox.width
            anchors.right: parent.right
            width: 24
            height: parent.height
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: "transparent" }
                GradientStop { position: 1; color: Theme.dialogBackground }
            }
        }
    }
    DHoverButton {
        id: edit
        objectName: "memoEdit"
        anchors.right: parent.right
        width: 26
        height: 26
        Accessible.name: qsTr("My notes")
        onClicked: PageStatus.open(PageStatus.Status.TxEditMemo)
        KitIcon { anchors.centerIn: parent; name: "copy"; size: 18; color: Theme.accent }
    }
}
