// The large rounded button of both layouts (60 x 54 unless sized): `text` or children,
// background #2E759C unless `backgroundColor` is given. `enabled: false` (no press
// action) dims it to 50 %. The state colours follow the layout: the phone tests hovered
// before pressed, the desktop pressed before hovered.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

DHoverButton {
    id: button
    property string text
    property color backgroundColor: Theme.largeButton
    property color foregroundColor: "white"
    property color borderColor: "transparent"
    property real borderWidth: 0
    property font labelFont: Theme.bodyLarge.font

    implicitWidth: 60
    implicitHeight: 54
    cursorShape: Theme.isDesktop ? Qt.PointingHandCursor : Qt.ArrowCursor
    Accessible.name: text

    readonly property color foreground: Theme.bigButtonForeground(foregroundColor, buttonStates)

    Rectangle {
        width: button.width
        height: button.height
        radius: 8
        color: Theme.bigButtonBackground(button.backgroundColor, button.buttonStates)
        border.color: button.borderColor
        border.width: button.borderWidth
    }
    Label {
        visible: button.text !== ""
        text: button.text
        font: button.labelFont
        color: button.foreground
        width: button.width - 16
        x: 8
        height: button.height
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    DFocusBorder { width: button.width; height: button.height; radius: 8; focused: button.focusedVisual }
}
