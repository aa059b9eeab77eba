// One section of a sign request's card: an accent heading, then its rows
// (SignDetailsRow delegates) on a rounded panel. With `scrolls` the panel is 85 high
// with its scroll bar always shown; otherwise it is one row high and does not scroll.
import QtQuick
import QtQuick.Controls

Column {
    id: box
    property string heading
    property alias rows: list.model
    property alias row: list.delegate
    property bool scrolls: true
    spacing: 8

    Label {
        anchors.left: parent.left
        text: box.heading
        font.pixelSize: 14
        font.weight: Font.Medium
        color: "#00B4E9"
    }
    Rectangle {
        width: box.width
        height: box.scrolls ? 85 : 40
        radius: 8
        color: "#2C4E70"
        clip: true
        ListView {
            id: list
            objectName: "signDetailsRows"
            anchors.fill: parent
            interactive: box.scrolls
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {
                policy: box.scrolls ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
            }
        }
    }
}
