// The product view: the top panel, the book's titles and the book, which takes the
// height left.
import QtQuick
import Corvanta.State
import Corvanta.Desktop
import Corvanta.Mobile

Item {
    id: market
    objectName: "productView"
    signal productRequested()
    signal chartRequested()

    SwapMarketTopPanel {
        id: topPanel
        width: parent.width
        onProductRequested: market.productRequested()
        onChartRequested: market.chartRequested()
    }
    SwapMarketBidOfferHeader {
        id: titles
        y: topPanel.height + 12
        width: parent.width
    }
    Flickable {
        objectName: "orderBookRows"
        y: titles.y + titles.height + 4
        width: parent.width
        height: parent.height - y
        clip: true
        contentHeight: Math.max(bids.height, asks.height) + 1
        boundsBehavior: Flickable.StopAtBounds
        BookSide {
            id: bids
            objectName: "bookBids"
            anchors.left: parent.left
            width: parent.width / 2
            model: Orders.bids
            bid: true
            ownOrdersEditable: false
            emptyText: qsTr("No active bids")
        }
        BookSide {
            id: asks
            objectName: "bookAsks"
            anchors.right: parent.right
            width: parent.width / 2
            model: Orders.asks
            bid: false
            ownOrdersEditable: false
            emptyText: qsTr("No active offers")
        }
    }
}
