// A link shown as its own underlined text on one line, opened in the browser on a press.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

DHoverButton {
    id: link
    property string url
    property font labelFont: Theme.typographyBody.font
    property color color: Theme.accent
    cursorShape: Qt.PointingHandCursor
    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight
    Accessible.name: url
    onClicked: Services.openUrl(url)

    Label {
        id: label
        text: link.url
        width: link.width
        font.family: link.labelFont.family
        font.pixelSize: link.labelFont.pixelSize
        font.weight: link.labelFont.weight
        font.underline: true
        color: link.color
        elide: Text.ElideNone
        clip: true
        maximumLineCount: 1
    }
}
