// The start-up background: the phone's gradient (#005474 top-left to #00203F
// bottom-right) over the whole area, so no other colour shows before the first page.
import QtQuick
import QtQuick.Shapes

Shape {
    id: painter
    ShapePath {
        strokeWidth: -1
        fillGradient: LinearGradient {
            x1: 0
            y1: 0
            x2: painter.width
            y2: painter.height
            GradientStop { position: 0; color: "#005474" }
            GradientStop { position: 1; color: "#00203F" }
        }
        startX: 0
        startY: 0
        PathLine { x: painter.width; y: 0 }
        PathLine { x: painter.width; y: painter.height }
        PathLine { x: 0; y: painter.height }
        PathLine { x: 0; y: 0 }
    }
}
