// The time to live of a limit order: a 142 x 24 box with the current choice that opens
// the eight choices; the arrow turns while the menu is open. A longer translation of
// its texts widens the box rather than running under the arrow.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

DHoverButton {
    id: box
    objectName: "ttlMenuButton"
    readonly property bool menuOpen: menu.opened
    // In menu order.
    readonly property var choices: [
        [OrderEntry.TtlFlag.Unlimited, qsTr("Unlimited")], [OrderEntry.TtlFlag.OneHour, qsTr("1h")],
        [OrderEntry.TtlFlag.SixHours, qsTr("6h")], [OrderEntry.TtlFlag.TwelveHours, qsTr("12h")],
        [OrderEntry.TtlFlag.TwentyFourHours, qsTr("24h")], [OrderEntry.TtlFlag.ThreeDays, qsTr("3d")],
        [OrderEntry.TtlFlag.OneWeek, qsTr("7d")], [OrderEntry.TtlFlag.OneMonth, qsTr("30d")]]
    function labelOf(flag) {
        for (const choice of choices) {
            if (choice[0] === flag)
                return choice[1]
        }
        return ""
    }
    function close() { menu.close() }

    width: Math.max(142, current.anchors.leftMargin + current.implicitWidth + 4 + arrow.width + arrow.anchors.rightMargin)
    height: 24
    onClicked: menu.opened ? menu.close() : menu.open()
    Rectangle { anchors.fill: parent; radius: 6; color: "#135579" }
    Row {
        id: current
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: parent.left
        anchors.leftMargin: 8
        spacing: 4
        KitIcon { anchors.verticalCenter: parent.verticalCenter; name: "clock"; size: 14 }
        Label { text: qsTr("TTL"); color: Theme.secondaryText; font.pixelSize: 12; anchors.verticalCenter: parent.verticalCenter }
        Label { objectName: "ttlChoice"; text: box.labelOf(OrderEntry.ttlFlag); color: "white"; font.pixelSize: 12; anchors.verticalCenter: parent.verticalCenter }
    }
    KitIcon {
        id: arrow
        objectName: "ttlArrow"
        anchors.right: parent.right
        anchors.rightMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        name: "arrow_down"
        size: 14
        rotation: menu.opened ? 180 : 0
        Behavior on rotation { NumberAnimation { duration: 150 } }
    }
    Popup {
        id: menu
        objectName: "ttlMenu"
        y: box.height + 4
        width: box.width
        padding: 4
        background: Rectangle { radius: 6; color: Theme.dialogBackground; border.color: Theme.outline }
        Column {
            Repeater {
                model: box.choices
                DHoverButton {
                    id: choice
                    required property var modelData
                    required property int index
                    objectName: "ttlItem" + index
                    width: menu.availableWidth
                    height: 30
                    onClicked: {
                        OrderEntry.ttlFlag = choice.modelData[0]
                        menu.close()
                    }
                    Label {
                        anchors.left: parent.left
                        anchors.leftMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        text: choice.modelData[1]
                        font.pixelSize: 14
                        color: choice.modelData[0] === OrderEntry.ttlFlag ? Theme.secondaryText
                             : choice.hovering ? Theme.accent : "white"
                    }
                }
            }
        }
    }
}
