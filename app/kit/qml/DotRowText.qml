// A list row: a small dot, 10 of space and the text.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

Row {
    id: row
    property string text
    property color dotColor: Theme.accent
    property font font: Theme.bodyMedium.font
    property color color: "white"
    spacing: 10
    SmallBlueDot { color: row.dotColor; anchors.verticalCenter: parent.verticalCenter }
    Label { text: row.text; font: row.font; color: row.color; anchors.verticalCenter: parent.verticalCenter }
}
