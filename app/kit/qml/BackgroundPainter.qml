// The application background: a gradient from #005474 to #00203F (top-left to
// bottom-right on the phone, top to bottom on the desktop) with a faint decorative
// shape over it, moved up by half the top inset (`topInset`, the system status area).
import QtQuick
import QtQuick.Shapes
import Corvanta.Kit

Item {
    id: painter
    property real topInset: 0
    readonly property bool desktop: Theme.isDesktop
    clip: true
    // Drawn once into a texture: the shape's curves are not traced again on every frame.
    layer.enabled: true

    Rectangle {
        visible: painter.desktop
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#005474" }
            GradientStop { position: 1; color: "#00203F" }
        }
    }
    PreloadBackgroundPainter {
        visible: !painter.desktop
        anchors.fill: parent
    }
    // The shape, in the painted area's alignment coordinates for its gradient.
    Shape {
        objectName: "backgroundShape"
        x: 14 - (painter.desktop ? 200 : 0)
        y: -painter.topInset / 2 - (painter.desktop ? 340 : 0)
        width: painter.width
        height: painter.height
        ShapePath {
            strokeWidth: -1
            fillGradient: LinearGradient {
                // (-1, -1) is the top-left corner, (1, 1) the bottom-right.
                x1: (painter.desktop ? 0.5 + 1 : 0.25 + 1) / 2 * painter.width
                y1: (0.0713 + 1) / 2 * painter.height
                x2: (painter.desktop ? 0.75 + 1 : 0.5 + 1) / 2 * painter.width
                y2: painter.height
                GradientStop { position: 0; color: "#05E6F5FE" }
                GradientStop { position: 1; color: "#00E6F5FE" }
            }
            PathSvg {
                path: "M189.568 39.155C406.065 68.7224 862.337 301.845 1112.99 232.041C1363.64 162.237 1125.85 -236.525 1125.85 -236.525L1642.53 373.917C1531.33 1017.01 -231.083 -394.312 397.165 1001.09C152.528 923.93 25.112 561.522 25.112 561.522C-85.0035 201.454 -26.9288 9.5875 189.568 39.155Z"
            }
        }
    }
}
