// A warning row: the warning icon, 8 of space and the text in amber. With `wrapWidth`
// the row is that wide and the text wraps beside the icon.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

Row {
    id: row
    property string text
    /// The row's width when the text wraps; 0 keeps it on one line.
    property real wrapWidth: 0
    readonly property bool wraps: wrapWidth > 0
    spacing: 8
    KitIcon {
        id: icon
        name: "warning"
        size: 20
        color: Theme.warning
        anchors.verticalCenter: row.wraps ? undefined : parent.verticalCenter
    }
    Label {
        width: row.wraps ? Math.max(0, row.wrapWidth - icon.width - row.spacing) : implicitWidth
        wrapMode: row.wraps ? Text.WordWrap : Text.NoWrap
        text: row.text
        font: Theme.titleSmall.font
        color: Theme.warning
        anchors.verticalCenter: row.wraps ? undefined : parent.verticalCenter
    }
}
