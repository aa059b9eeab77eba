// One filter of the addresses page: its label and a button with the current choice
// that opens a menu above it. A pick stores its index; closing without one stores
// `dismissedValue`.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

Row {
    id: filter
    property string label
    property var entries: []
    property int current: 0
    property int dismissedValue: 0
    signal chosen(int value)
    spacing: 8
    Label { text: filter.label; color: "#86A2BE"; font.pixelSize: 12; anchors.verticalCenter: parent.verticalCenter }
    DButton {
        id: button
        objectName: "filterButton"
        height: 32
        implicitWidth: choice.implicitWidth + 6 + 16 + 24
        style: Theme.addressesButtonStyle
        onClicked: menu.open()
        Row {
            anchors.centerIn: parent
            spacing: 6
            Label {
                id: choice
                objectName: "filterChoice"
                text: filter.entries[filter.current] ?? ""
                color: "white"
                font.pixelSize: 13
                anchors.verticalCenter: parent.verticalCenter
            }
            AnimatedDropdownArrow {
                target: menu.visible ? 0 : 1
                size: 16
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        Menu {
            id: menu
            objectName: "filterMenu"
            y: -implicitHeight
            property bool picked: false
            onAboutToShow: picked = false
            onClosed: if (!picked) filter.chosen(filter.dismissedValue)
            Repeater {
                model: filter.entries
                MenuItem {
                    required property string modelData
                    required property int index
                    text: modelData
                    onTriggered: {
                        menu.picked = true
                        filter.chosen(index)
                    }
                }
            }
        }
    }
}
