// A round (or rounded) filled button with an icon in its middle: 42 x 42 and a circle
// unless told otherwise. Without a tap action (`enabled: false`) it is inert.
import QtQuick
import Corvanta.Kit

Rectangle {
    id: button
    property color fillColor: Theme.panel
    property string iconSource: ""
    property int iconSize: 24
    property real buttonWidth: 42
    property real buttonHeight: 42
    /// Negative: a circle.
    property real cornerRadius: -1
    signal clicked()

    width: buttonWidth
    height: buttonHeight
    radius: cornerRadius < 0 ? Math.min(width, height) / 2 : cornerRadius
    color: tap.pressed ? Qt.darker(fillColor, 1.15) : fillColor
    Behavior on color { ColorAnimation { duration: 200 } }
    Accessible.role: Accessible.Button
    // A screen reader's press does what a tap does.
    Accessible.onPressAction: if (button.enabled) button.clicked()

    Image {
        anchors.centerIn: parent
        width: button.iconSize
        height: button.iconSize
        sourceSize.width: button.iconSize
        sourceSize.height: button.iconSize
        source: button.iconSource
    }
    TapHandler {
        id: tap
        enabled: button.enabled
        onTapped: button.clicked()
    }
}
