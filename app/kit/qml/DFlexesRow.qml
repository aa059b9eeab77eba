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
        // Cells made later (by a Repeater) take their place as they come. A Repeater
        // moves each new cell to its place after adding it at the end, which is no
        // change of the children: lay out once more when it is done.
        onChildrenChanged: {
            row.layoutCells()
            settle.restart()
        }
    }
    Timer {
        id: settle
        interval: 0
        onTriggered: row.layoutCells()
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
