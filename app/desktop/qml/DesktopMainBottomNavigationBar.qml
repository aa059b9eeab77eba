// The main page's navigation bar: 56 high, its six buttons centred 24 apart. A button
// is highlighted when its index is `currentIndex`; a press reports the button's index.
pragma ComponentBehavior: Bound
import QtQuick
import Corvanta.Desktop

Item {
    id: bar
    objectName: "desktopMainBottomNavigationBar"
    property int currentIndex: 0
    signal pressed(int index)

    implicitHeight: 56

    Row {
        anchors.centerIn: parent
        spacing: 24
        Repeater {
            model: MainNavigation.buttons
            delegate: ToolbarButton {
                required property navigationButton modelData
                objectName: "navigationButton" + modelData.index
                label: qsTranslate("DesktopMainBottomNavigationBar", modelData.label)
                index: modelData.index
                activeIcon: modelData.activeIcon
                icon: modelData.icon
                currentIndex: bar.currentIndex
                onPressed: (index) => bar.pressed(index)
            }
        }
    }
}
