// The screens' progress circle: a turning ring in the accent colour while shown (white
// on a filled button's face, where the caller says so).
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

BusyIndicator {
    id: circle
    property color color: Theme.accent
    implicitWidth: 40
    implicitHeight: 40
    running: visible
    palette.dark: circle.color
}
