// A warning row: the warning icon, 8 of space and the text in amber.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

Row {
    id: row
    property string text
    spacing: 8
    KitIcon { name: "warning"; size: 20; color: Theme.warning; anchors.verticalCenter: parent.verticalCenter }
    Label {
        text: row.text
        font: Theme.titleSmall.font
        color: Theme.warning
        anchors.verticalCenter: parent.verticalCenter
    }
}
