// The overview toolbar's CSV export button; disabled while a save runs.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

DIconButton {
    objectName: "exportCsvButton"
    icon: "export"
    style: Theme.mainBottomNavigationBarButtonStyle
    implicitWidth: 32
    implicitHeight: 32
    enabled: Transactions.csvState !== Transactions.CsvState.Loading
    Accessible.name: qsTr("Export CSV")
    ToolTip.visible: hovering
    ToolTip.delay: 1000
    ToolTip.text: qsTr("Export CSV")
    onClicked: DesktopDialog.showExportCsv()
}
