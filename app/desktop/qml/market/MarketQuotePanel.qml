// The rounded panel of the quote results: its rows 10 below its top and 10 above its
// bottom, a thin divider between consecutive rows (`MarketQuoteDivider`).
import QtQuick
import Corvanta.Kit

Rectangle {
    id: panel
    default property alias rows: column.data
    width: parent ? parent.width : 0
    height: column.height + 20
    radius: 8
    color: Theme.isDesktop ? Theme.lerp(Theme.panel, "white", 0.06) : "#135579"
    Column {
        id: column
        x: 10
        y: 10
        width: panel.width - 20
        spacing: 4
    }
}
