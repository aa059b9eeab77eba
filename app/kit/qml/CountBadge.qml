// A red badge with a count (connected sessions), at least 14 x 14; its text item is
// named after the badge with "Text" added.
import QtQuick
import QtQuick.Controls

Rectangle {
    id: badge
    property int count: 0
    height: 14
    width: Math.max(14, badgeText.implicitWidth + 6)
    radius: 7
    color: "#FF7878"
    Label {
        id: badgeText
        objectName: badge.objectName + "Text"
        anchors.centerIn: parent
        text: badge.count
        color: "white"
        font.pixelSize: 10
        font.weight: Font.Bold
    }
}
