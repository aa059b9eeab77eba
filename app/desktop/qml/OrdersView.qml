// The order book of the trading desk: the title bar with the index (or last) price the
// limit price takes over and the "Chart" button, the column titles, and bids beside
// offers with the best prices in the first row.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

Item {
    id: book
    objectName: "ordersView"
    signal chartRequested()

    readonly property bool hasIndex: Markets.indexPrice !== ""
    readonly property string shownPrice: hasIndex ? Markets.indexPrice : Markets.lastPrice

    Rectangle {
        id: titleBar
        width: book.width
        height: 44
        color: "transparent"
        radius: 8
        border.color: Theme.outline
        border.width: 1
        Label {
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Order book")
            font.pixelSize: 16
            color: "white"
        }
        DButton {
            id: priceRow
            objectName: "indexPriceButton"
            anchors.centerIn: parent
            visible: book.shownPrice !== ""
            cursorShape: Qt.PointingHandCursor
            style: Theme.buttonWithoutBorderStyle
            implicitWidth: priceContent.implicitWidth + 16
            onClicked: OrderEntry.setIndexPrice(book.shownPrice)
            Row {
                id: priceContent
                anchors.centerIn: parent
                spacing: 6
                Label {
                    text: book.hasIndex ? qsTr("Index price:") : qsTr("Last price:")
                    color: Theme.secondaryText
                    font.pixelSize: 14
                    anchors.verticalCenter: parent.verticalCenter
                }
                LeftToRightRow {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 6
                    Label {
                        objectName: "shownPrice"
                        text: book.shownPrice
                        color: "white"
                        font.pixelSize: 14
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    AssetIcon {
                        visible: Markets.subscribedQuote !== ""
                        anchors.verticalCenter: parent.verticalCenter
                        width: 16
                        height: 16
                        sourceSize.width: 32; sourceSize.height: 32
                        assetId: Markets.subscribedQuote
                    }
                    Label {
                        text: Assets.ticker(Markets.subscribedQuote)
                        color: "white"
                        font.pixelSize: 14
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
            }
        }
        DButton {
            objectName: "chartButton"
            anchors.right: parent.right
            anchors.rightMargin: 6
            anchors.verticalCenter: parent.verticalCenter
            implicitWidth: chartContent.implicitWidth + 24
            implicitHeight: 32
            cursorShape: Qt.PointingHandCursor
            Accessible.name: qsTr("Chart")
            onClicked: book.chartRequested()
            Row {
                id: chartContent
                anchors.centerIn: parent
                spacing: 6
                KitIcon { name: "chart"; size: 18; anchors.verticalCenter: parent.verticalCenter }
                Label { text: qsTr("Chart"); color: "white"; font.pixelSize: 14; anchors.verticalCenter: parent.verticalCenter }
            }
        }
    }

    Row {
        id: titles
        y: titleBar.height + 8
        width: book.width
        height: 24
        Repeater {
            model: [[qsTr("Amount"), qsTr("Bid")], [qsTr("Offer"), qsTr("Amount")]]
            Item {
                required property var modelData
                width: book.width / 2
                height: 24
                Label { anchors.left: parent.left; anchors.leftMargin: 12; text: parent.modelData[0]; font: Theme.labelSmall.font; color: Theme.accent }
                Label { anchors.right: parent.right; anchors.rightMargin: 12; text: parent.modelData[1]; font: Theme.labelSmall.font; color: Theme.accent }
            }
        }
    }

    Flickable {
        id: rows
        objectName: "orderBookRows"
        y: titles.y + titles.height + 4
        width: book.width
        height: book.height - y
        clip: true
        contentHeight: Math.max(bidColumn.height, askColumn.height) + 1
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

        BookSide {
            id: bidColumn
            objectName: "bookBids"
            anchors.left: parent.left
            width: book.width / 2
            model: Orders.bids
            bid: true
            emptyText: qsTr("No active bids")
        }
        BookSide {
            id: askColumn
            objectName: "bookAsks"
            anchors.right: parent.right
            width: book.width / 2
            model: Orders.asks
            bid: false
            emptyText: qsTr("No active offers")
        }
    }
}
