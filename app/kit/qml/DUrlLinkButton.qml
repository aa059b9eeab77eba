// A full-width link row 44 high: an icon, the text in accent blue (underlined when there
// is a link). Set `label`, not `text`. A press opens the link, or, without one, emits `fallback`.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

DCustomFilledBigButton {
    id: button
    property string url
    property string label
    property string icon: "copyright"
    signal fallback()
    implicitHeight: 44
    cursorShape: Qt.PointingHandCursor
    style: Theme.withBorder(Theme.withBackground(Theme.buttonFilledStyle, Theme.panel, 0.1, 0.2), "transparent", 0)
    onClicked: url !== "" ? Services.openUrl(url) : button.fallback()

    Row {
        spacing: 10
        anchors.left: parent.left
        anchors.leftMargin: 17
        anchors.verticalCenter: parent.verticalCenter
        KitIcon { name: button.icon; size: 24; color: "white"; anchors.verticalCenter: parent.verticalCenter }
        Label {
            text: button.label
            color: Theme.accent
            font.pixelSize: 14
            font.underline: button.url !== ""
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
