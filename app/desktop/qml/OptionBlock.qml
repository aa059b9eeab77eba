// A shaded option row of the trading dialogs: the label at the left (with a help mark
// whose tool tip explains the option, when it has `help`), the control at the right.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

Rectangle {
    id: block
    property string label
    property string help
    default property alias control: holder.data
    height: 50
    radius: 8
    color: Theme.deepBackground
    Row {
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6
        Label {
            anchors.verticalCenter: parent.verticalCenter
            text: block.label
            color: "white"
            font.pixelSize: 14
        }
        KitIcon {
            id: helpMark
            objectName: block.help !== "" ? "optionHelp" : ""
            readonly property alias tip: helpTip
            visible: block.help !== ""
            anchors.verticalCenter: parent.verticalCenter
            name: "help"
            size: 18
            color: Theme.secondaryText
            Accessible.role: Accessible.StaticText
            Accessible.name: block.help
            HoverHandler { id: helpHover }
            HintToolTip {
                id: helpTip
                objectName: block.help !== "" ? "optionHelpTip" : ""
                shown: helpHover.hovered
                // Beside the mark, over the option rows rather than the page.
                x: helpMark.width + 8
                y: (helpMark.height - height) / 2
                width: Math.min(440, implicitWidth)
                text: block.help
            }
        }
    }
    Item {
        id: holder
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        width: childrenRect.width
        height: childrenRect.height
    }
}
