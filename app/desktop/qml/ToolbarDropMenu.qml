// The frame of a toolbar drop-down menu, 370 wide: it unfolds from the top in 150 ms
// and folds in 75 ms, and stays shown (its content alive) until it has folded away.
// The menu sets its height from `unfold`.
import QtQuick

FocusScope {
    id: menu
    property bool open: false

    // 0 folded .. 1 open.
    property real unfold: open ? 1 : 0
    Behavior on unfold {
        NumberAnimation {
            duration: menu.open ? 150 : 75
            easing.type: Easing.BezierSpline
            easing.bezierCurve: [0.25, 0.1, 0.25, 1.0, 1, 1]
        }
    }
    readonly property bool shown: open || unfold > 0

    visible: shown
    width: 370
    clip: true
}
