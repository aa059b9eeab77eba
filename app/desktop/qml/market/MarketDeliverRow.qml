// The "Deliver" row of the quote results, the order preview and the desktop's
// start-order and edit dialogs: `MarketAssetRow` under its label.
import QtQuick
import Corvanta.Desktop

MarketAssetRow {
    label: qsTr("Deliver")
}
