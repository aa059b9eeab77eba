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
        style: Theme.addressesButtonStyle
        text: filter.entries[filter.current] ?? ""
        onClicked: menu.open()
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
