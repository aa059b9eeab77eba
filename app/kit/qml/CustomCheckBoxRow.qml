// A check box with a label (children or `text`); the whole row is one tap area that
// emits `toggled(!checked)`. The owner sets `checked`; the box animates over 200 ms.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

Item {
    id: row
    property bool checked: false
    property string text
    property color checkedFrameColor: Theme.accent
    property color uncheckedFrameColor: "#78AECC"
    property color uncheckedBackground: Theme.surface
    property real radius: 4
    property real boxSize: 16
    /// The check mark's size.
    property real iconSize: 13
    signal toggled(bool checked)
    default property alias label: labelHolder.data

    implicitHeight: Math.max(boxSize, text.implicitHeight, labelHolder.childrenRect.height) + 22
    implicitWidth: boxSize + 10 + Math.max(text.implicitWidth, labelHolder.childrenRect.width)

    property real progress: 0
    Behavior on progress { NumberAnimation { duration: 200; easing.type: Easing.OutQuad } }
    Component.onCompleted: progress = checked ? 1 : 0
    onCheckedChanged: progress = checked ? 1 : 0

    Rectangle {
        id: box
        anchors.left: parent.left
        width: row.boxSize
        height: row.boxSize
        radius: row.radius
        anchors.verticalCenter: parent.verticalCenter
        color: Theme.lerp(row.uncheckedBackground, Theme.accent, row.progress)
        border.width: 1
        border.color: Theme.lerp(row.uncheckedFrameColor, row.checkedFrameColor, row.progress)
        KitIcon { anchors.centerIn: parent; name: "check"; size: row.iconSize; color: "white"; opacity: row.progress }
    }
    Label {
        id: text
        visible: row.text !== ""
        text: row.text
        color: "white"
        anchors.left: box.right
        anchors.leftMargin: 10
        anchors.verticalCenter: parent.verticalCenter
    }
    Item {
        id: labelHolder
        anchors.left: box.right
        anchors.leftMargin: 10
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        height: childrenRect.height
    }
    Accessible.role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: checked
    Accessible.name: row.text
    Accessible.onPressAction: if (row.enabled) row.toggled(!row.checked)
    TapHandler { onTapped: row.toggled(!row.checked) }
}
