// The "Price" row of the quote results and the order preview: the price per unit in the
// quote asset, never in the error styles.
import QtQuick
import Corvanta.Desktop

MarketAssetRow {
    label: qsTr("Price")
    error: false
}
