// The ROZi submit page's end of the AMP ID panel: a 20 x 20 round mark, an accent plus in
// a ring until the ID is added, then a filled circle with a white tick.
import QtQuick
import Corvanta.Kit

Item {
    id: end
    property bool added: false
    width: 20 + 8
    height: 20
    Rectangle {
        objectName: "roziMark"
        width: 20
        height: 20
        radius: 10
        color: end.added ? Theme.buy : "transparent"
        border.width: end.added ? 0 : 1.5
        border.color: Theme.accent
        KitIcon {
            anchors.centerIn: parent
            name: end.added ? "check" : "plus"
            size: 14
            color: end.added ? "white" : Theme.accent
        }
    }
}
