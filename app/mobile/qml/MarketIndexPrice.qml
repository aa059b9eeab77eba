// The index (else the last) price of the market as one button: a press hands the price
// to the limit price field.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

DHoverButton {
    id: bar
    objectName: "marketIndexPrice"
    readonly property bool hasIndex: Markets.indexPrice !== ""
    readonly property string price: hasIndex ? Markets.indexPrice : Markets.lastPrice
    height: 40
    onClicked: OrderEntry.setIndexPrice(bar.price)
    Row {
        anchors.centerIn: parent
        spacing: 6
        Label {
            text: bar.hasIndex ? qsTr("Index price:") : bar.price !== "" ? qsTr("Last price:") : ""
            color: Theme.accent
            font.pixelSize: 14
            anchors.verticalCenter: parent.verticalCenter
        }
        // The price with its asset reads left to right in every language.
        LeftToRightRow {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6
            Label { objectName: "indexPriceText"; text: bar.price; color: "white"; font.pixelSize: 14; anchors.verticalCenter: parent.verticalCenter }
            AssetIcon {
                visible: Markets.subscribedQuote !== ""
                anchors.verticalCenter: parent.verticalCenter
                width: 16; height: 16
                sourceSize.width: 32; sourceSize.height: 32
                assetId: Markets.subscribedQuote
            }
            Label { text: Assets.ticker(Markets.subscribedQuote); color: "white"; font.pixelSize: 14; anchors.verticalCenter: parent.verticalCenter }
        }
    }
}
