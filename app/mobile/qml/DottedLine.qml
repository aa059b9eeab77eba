// A horizontal dotted line across the width: white dashes of 4 with gaps of 4, 1 thick.
import QtQuick

Row {
    id: line
    height: 1
    spacing: 4
    clip: true
    Repeater {
        model: Math.max(0, Math.ceil(line.width / 8))
        Rectangle { width: 4; height: 1; color: "white" }
    }
}
