// A link row of the about page, 56 high with 4 above and below: the icon in a 24 x 24 box
// 16 from the left and the text in the accent colour, underlined when it has an
// address. A tap opens the address; without one it emits `tapped`.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

DHoverButton {
    id: row
    property string url
    property string text
    property string icon
    signal tapped()
    implicitHeight: 56 + 8
    Accessible.name: text
    onClicked: url !== "" ? Services.openUrl(url) : row.tapped()

    Rectangle {
        y: 4
        width: parent.width
        height: 56
        radius: 8
        color: row.pressing ? Qt.darker(Theme.panel, 1.1) : Theme.panel
        KitIcon {
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            name: row.icon
            size: 24
            color: "white"
        }
        Label {
            objectName: "linkText"
            anchors.left: parent.left
            anchors.leftMargin: 16 + 24 + 12
            width: parent.width - anchors.leftMargin - 16
            // Beside the icon in either direction (set, so that a mirrored layout mirrors
            // it; a link in Latin letters would otherwise keep to the left).
            horizontalAlignment: Text.AlignLeft
            anchors.verticalCenter: parent.verticalCenter
            elide: Text.ElideRight
            text: row.text
            color: Theme.accent
            font.pixelSize: 16
            font.underline: row.url !== ""
        }
    }
}
