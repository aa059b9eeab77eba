// One table row of the desktop lists: cell i takes flexes[i] / sum of the width and
// holds the i-th child; cells without a child stay empty. Header and data rows built
// with the same flexes line up. In a mirrored (right-to-left) layout the first cell is
// the rightmost and each cell's alignment is mirrored with it.
import QtQuick

Item {
    id: row
    property list<int> flexes: []
    /// Qt.AlignLeft, Qt.AlignHCenter or Qt.AlignRight within each cell.
    property int alignment: Qt.AlignLeft
    default property alias cells: holder.data

    readonly property int total: {
        let sum = 0
        for (let i = 0; i < flexes.length; ++i)
            sum += flexes[i]
        return sum
    }
    /// The left edge of cell `index`.
    function cellX(index) {
        let sum = 0
        for (let i = 0; i < index && i < flexes.length; ++i)
            sum += flexes[i]
        return total > 0 ? width * sum / total : 0
    }
    function cellWidth(index) {
        return total > 0 && index < flexes.length ? width * flexes[index] / total : 0
    }
    implicitHeight: holder.childrenRect.height

    Item {
        id: holder
        anchors.fill: parent
        // Cells made later (by a Repeater) take their place as they come, and once more
        // when the Repeater has put them in order: it adds each new cell after itself
        // and only then moves it before, so a model change (new texts after a language
        // switch) would otherwise leave the last cell past the flexes, hidden. The second
        // pass is queued rather than timed, so a row (a delegate of long lists) carries no
        // object for it, and a burst of changes lays out once. (Qt 6.4's qmllint takes
        // Qt.callLater, a method of the Qt object, for a plain value.)
        onChildrenChanged: {
            row.layoutCells()
            Qt.callLater(row.layoutCells) // qmllint disable type
        }
    }

    function layoutCells() {
        for (let i = 0; i < holder.children.length; ++i) {
            const child = holder.children[i]
            const w = cellWidth(i)
            child.visible = i < flexes.length
            child.width = Math.min(child.implicitWidth > 0 ? child.implicitWidth : w, w)
            const free = w - child.width
            const x = cellX(i) + (alignment === Qt.AlignRight ? free : alignment === Qt.AlignHCenter ? free / 2 : 0)
            child.x = LayoutMirroring.enabled ? row.width - x - child.width : x
            child.y = (row.height - child.height) / 2
        }
    }
    onWidthChanged: layoutCells()
    onHeightChanged: layoutCells()
    onFlexesChanged: layoutCells()
    LayoutMirroring.onEnabledChanged: layoutCells()
    Component.onCompleted: layoutCells()
}
