// One figure under the desktop chart: its title, its value (in `valueColor` when given)
// and, for an `amount` of an asset (`assetId`), the "≈" line of its value in the default
// currency.
import QtQuick
import QtQuick.Controls
import Corvanta.State

Column {
    id: field
    property string title
    property string value
    property color valueColor: "white"
    property double amount: 0
    property string assetId: ""

    spacing: 2
    Label { anchors.left: parent.left; objectName: "title"; text: field.title; color: "#87C1E1"; font.pixelSize: 13 }
    Label { anchors.left: parent.left; objectName: "value"; text: field.value; color: field.valueColor; font.pixelSize: 15; font.weight: Font.Medium }
    Label {
        anchors.left: parent.left
        objectName: "approximate"
        text: { void Balances.pricesRevision; return field.assetId === "" ? "" : Markets.approximateValue(field.amount, field.assetId) }
        color: "#87C1E1"
        font.pixelSize: 12
    }
}
