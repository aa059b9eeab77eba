// Stands in for a route's view until its screen exists: a page shows the route's name
// on the page background; a dialog a box of the desktop dialog size with the name,
// which keeps clicks inside it from the barrier.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

Item {
    id: placeholder
    property string route
    property string viewName
    property bool dialog: false

    objectName: "view:" + viewName

    Rectangle {
        visible: !placeholder.dialog
        anchors.fill: parent
        color: Theme.background
    }

    Rectangle {
        id: box
        visible: placeholder.dialog
        width: Math.min(580, placeholder.width - 32)
        height: Math.min(605, placeholder.height - 32)
        anchors.centerIn: parent
        radius: 8
        color: Theme.dialogBackground
        MouseArea { anchors.fill: parent }
    }

    Label {
        anchors.centerIn: placeholder.dialog ? box : placeholder
        text: placeholder.route
        color: Theme.secondaryText
        font.pixelSize: 16
    }
}
