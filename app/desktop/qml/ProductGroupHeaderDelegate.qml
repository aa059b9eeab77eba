// The pinned title of a product column: the market type as a small accent caption and,
// 8 below it, a thin line; 36 high.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

Item {
    id: header
    property string title
    height: 36
    Label {
        id: caption
        anchors.left: parent.left
        text: header.title
        font: Theme.labelSmall.font
        color: Theme.accent
    }
    Rectangle {
        y: caption.height + 8
        width: parent.width
        height: 1
        color: "#3E82A8"
    }
}
