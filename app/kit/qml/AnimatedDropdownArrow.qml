// The drop-down arrow: turned half a turn while `target` is 1 (menu closed), upright at
// 0, animating in `duration` ms whenever the target changes.
import QtQuick

KitIcon {
    id: arrow
    property real target: 1
    property int duration: 150
    name: "arrow_down"
    size: 24
    rotation: -180 * target
    Behavior on rotation { NumberAnimation { duration: arrow.duration } }
}
