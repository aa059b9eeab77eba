// The wallet shell's bottom bar: five items with their labels always shown; the
// selected one (`currentIndex`) in white with its active icon, the others muted.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

Rectangle {
    id: bar
    objectName: "mainBottomNavigationBar"
    property int currentIndex: 0
    signal tapped(int index)
    implicitHeight: 72
    color: Theme.actionsBar

    readonly property var items: [
        { label: qsTr("Home"), icon: "home" },
        { label: qsTr("Assets"), icon: "accounts" },
        { label: qsTr("Markets"), icon: "requests" },
        { label: qsTr("Instant Swap"), icon: "swap" },
        { label: qsTr("Peg-In/Out"), icon: "peg_in_out" }
    ]

    Row {
        anchors.fill: parent
        Repeater {
            model: bar.items
            Item {
                id: item
                required property int index
                required property var modelData
                readonly property bool selected: index === bar.currentIndex
                objectName: "tab" + index
                width: bar.width / bar.items.length
                height: bar.height
                signal clicked()
                onClicked: bar.tapped(item.index)
                Accessible.role: Accessible.PageTab
                Accessible.name: modelData.label
                Accessible.onPressAction: item.clicked()

                Column {
                    anchors.centerIn: parent
                    spacing: 4
                    Image {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 32
                        height: 32
                        sourceSize.width: 32
                        sourceSize.height: 32
                        opacity: item.selected ? 1 : 0.5
                        source: "qrc:/assets/" + item.modelData.icon + (item.selected ? "_active" : "") + ".svg"
                    }
                    Label {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: item.modelData.label
                        color: item.selected ? "white" : Theme.secondaryText
                        font.pixelSize: 11
                    }
                }
                TapHandler { onTapped: item.clicked() }
            }
        }
    }
}
