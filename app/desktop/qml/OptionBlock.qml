// A shaded option row of the trading dialogs: the label at the left, the control at
// the right.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

Rectangle {
    id: block
    property string label
    default property alias control: holder.data
    height: 50
    radius: 8
    color: Theme.deepBackground
    Label {
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        text: block.label
        color: "white"
        font.pixelSize: 14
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
