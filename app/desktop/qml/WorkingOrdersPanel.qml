// The lower panel of the trading desk: the working orders and the order history under
// two tabs.
import QtQuick
import Corvanta.Kit
import Corvanta.Desktop

Rectangle {
    id: panel
    objectName: "workingOrdersPanel"
    color: Theme.panel
    radius: 8
    implicitHeight: 400
    property int tab: 0

    Row {
        id: tabs
        x: 8
        y: 4
        height: 36
        spacing: 8
        PanelTab { index: 0; text: qsTr("Working orders"); current: panel.tab === 0; onClicked: panel.tab = 0 }
        PanelTab { index: 1; text: qsTr("Transactions"); current: panel.tab === 1; onClicked: panel.tab = 1 }
    }
    Loader {
        y: tabs.y + tabs.height + 4
        width: panel.width
        height: panel.height - y
        sourceComponent: panel.tab === 0 ? working : history
    }
    Component { id: working; DWorkingOrders {} }
    Component { id: history; DWorkingHistoryOrders {} }
}
