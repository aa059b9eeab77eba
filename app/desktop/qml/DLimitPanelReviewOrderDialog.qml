// "Review limit order": the order for a last look, its four options (time-to-live,
// sign type, order type, index-price tracking), and SUBMIT, which places it once.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQml
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

TradeDialogFrame {
    id: dialog
    objectName: "dLimitPanelReviewOrderDialog"
    title: qsTr("Review limit order")
    boxHeight: 733

    readonly property bool selling: OrderEntry.tradeDir === OrderEntry.TradeDir.Sell
    readonly property var ttlChoices: [
        [OrderEntry.TtlFlag.Unlimited, qsTr("Unlimited")],
        [OrderEntry.TtlFlag.OneHour, qsTr("1h")],
        [OrderEntry.TtlFlag.SixHours, qsTr("6h")],
        [OrderEntry.TtlFlag.TwelveHours, qsTr("12h")],
        [OrderEntry.TtlFlag.TwentyFourHours, qsTr("24h")],
        [OrderEntry.TtlFlag.ThreeDays, qsTr("3d")],
        [OrderEntry.TtlFlag.OneWeek, qsTr("7d")],
        [OrderEntry.TtlFlag.OneMonth, qsTr("30d")]
    ]
    function ttlLabel(flag) {
        for (const choice of ttlChoices)
            if (choice[0] === flag)
                return choice[1]
        return ""
    }

    onCloseRequested: closed(undefined)
    Connections {
        target: OrderEntry
        function onLimitOrderSent() { dialog.closed(undefined) }
    }

    Flickable {
        id: reviewScroller
        anchors.fill: parent
        contentHeight: column.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        // In a short window the switches below the summary lie past the edge: the bar
        // shows that they are there.
        ScrollBar.vertical: ScrollBar {
            id: reviewBar
            objectName: "reviewScrollBar"
            policy: reviewScroller.contentHeight > reviewScroller.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }
        Column {
            id: column
            // Clear of the bar, so that it hides no value; the bar is on the
            // left in a mirrored layout.
            width: reviewScroller.width - (reviewBar.policy === ScrollBar.AlwaysOn ? reviewBar.width + 6 : 0)
            x: LayoutMirroring.enabled ? reviewScroller.width - width : 0
            spacing: 8
            Rectangle {
                width: column.width
                height: 80
                radius: 8
                color: Theme.deepBackground
                Column {
                    x: 12
                    width: parent.width - 24
                    InfoRow {
                        objectName: "reviewProduct"
                        width: parent.width
                        labelColor: "white"
                        label: qsTr("Product")
                        value: Markets.hasSubscribedPair ? Assets.ticker(Markets.subscribedBase) + " / " + Assets.ticker(Markets.subscribedQuote) : ""
                    }
                    InfoRow {
                        objectName: "reviewAmount"
                        width: parent.width
                        labelColor: "white"
                        divider: false
                        label: qsTr("Amount")
                        value: OrderEntry.reviewAmount
                        assetId: Markets.subscribedBase
                        assetBoxWidth: 80
                    }
                }
            }
            InfoRow {
                objectName: "reviewPrice"
                width: column.width
                label: dialog.selling ? qsTr("Offer price per unit") : qsTr("Bid price per unit")
                value: OrderEntry.reviewPrice
                assetId: Markets.subscribedQuote
                assetBoxWidth: 80
            }
            InfoRow {
                objectName: "reviewTotal"
                width: column.width
                // A bid above the quote asset's balance: label and value in red.
                readonly property bool tooHigh: !dialog.selling && OrderEntry.reviewAggregateVolumeTooHigh
                label: dialog.selling ? qsTr("Aggregate offer value:") : qsTr("Aggregate bid amount:")
                labelColor: tooHigh ? Theme.error : "white"
                value: OrderEntry.reviewAggregateVolume
                valueColor: tooHigh ? Theme.error : "white"
                assetId: Markets.subscribedQuote
                assetBoxWidth: 80
            }
            InfoRow {
                objectName: "reviewSide"
                width: column.width
                label: qsTr("Side")
                value: dialog.selling ? qsTr("Sell") : qsTr("Buy")
                valueColor: dialog.selling ? Theme.sell : Theme.buy
            }
            OptionBlock {
                width: column.width
                label: qsTr("Time-to-live")
                DButton {
                    id: ttlButton
                    objectName: "ttlButton"
                    width: 110
                    height: 34
                    readonly property string choice: dialog.ttlLabel(OrderEntry.ttlFlag)
                    Accessible.name: choice
                    onClicked: ttlMenu.open()
                    Row {
                        anchors.centerIn: parent
                        spacing: 4
                        Label {
                            objectName: "ttlChoice"
                            anchors.verticalCenter: parent.verticalCenter
                            text: ttlButton.choice
                            color: ttlButton.foreground
                            font: ttlButton.look.font
                        }
                        AnimatedDropdownArrow {
                            objectName: "ttlArrow"
                            anchors.verticalCenter: parent.verticalCenter
                            size: 18
                            target: ttlMenu.visible ? 0 : 1
                        }
                    }
                    Menu {
                        id: ttlMenu
                        objectName: "ttlMenu"
                        x: ttlButton.width - 112
                        y: ttlButton.height + 4
                        width: 140
                        property bool chosen: false
                        onAboutToShow: chosen = false
                        // Dismissed without a choice: back to Unlimited.
                        onClosed: if (!chosen) OrderEntry.ttlFlag = OrderEntry.TtlFlag.Unlimited
                        Instantiator {
                            model: dialog.ttlChoices
                            delegate: MenuItem {
                                required property var modelData
                                objectName: "ttl:" + modelData[1]
                                text: modelData[1]
                                height: 30
                                font.pixelSize: 13
                                onTriggered: {
                                    ttlMenu.chosen = true
                                    OrderEntry.ttlFlag = modelData[0]
                                }
                            }
                            onObjectAdded: (index, object) => ttlMenu.insertItem(index, object)
                            onObjectRemoved: (index, object) => ttlMenu.removeItem(object)
                        }
                    }
                }
            }
            OptionBlock {
                width: column.width
                label: qsTr("Sign type")
                help: qsTr("Online orders (recommended):\n- Are not tied to specific UTXOs (spending UTXOs won't cancel online orders).\n- Can be partially matched, making them more flexible.\n- Order amount can be more than the available wallet balance.\n- Allow price editing.\n- Requires the application to be open and your computer to be running.\n\nOffline orders:\n- Are tied to specific UTXOs (spending UTXOs can cancel one or more orders).\n- Requires exact UTXO amount and therefore may require a funding transaction and payment of network fee.\n- Order amount cannot exceed available wallet balance.\n- Does not allow price editing.\n- Allows the application to be offline.")
                SwitchButton {
                    objectName: "signTypeSwitch"
                    width: 200
                    height: 34
                    inactiveText: qsTr("Online")
                    activeText: qsTr("Offline")
                    value: OrderEntry.twoStep
                    enabled: !OrderEntry.twoStepLocked
                    onToggled: (offline) => OrderEntry.twoStep = offline
                }
            }
            OptionBlock {
                width: column.width
                label: qsTr("Order type")
                SwitchButton {
                    objectName: "orderTypeSwitch"
                    width: 200
                    height: 34
                    inactiveText: qsTr("Public")
                    activeText: qsTr("Private")
                    value: OrderEntry.privateOrder
                    onToggled: (priv) => OrderEntry.privateOrder = priv
                }
            }
            DTrackingPrice {
                width: column.width
                height: implicitHeight
                on: OrderEntry.trackIndexPrice
                percent: OrderEntry.trackingPercent
                buySide: !dialog.selling
                toggleEnabled: !OrderEntry.twoStep
                onToggled: (on) => OrderEntry.trackIndexPrice = on
                onPercentChanged2: (p) => OrderEntry.trackingPercent = p
            }
        }
    }

    buttons: [
        OrderButton {
            objectName: "reviewSubmit"
            width: 2 * 245 + 32
            height: 54
            text: qsTr("SUBMIT")
            color: dialog.selling ? Theme.sell : Theme.buy
            enabled: OrderEntry.reviewSubmitEnabled && !OrderEntry.submitting
            onClicked: OrderEntry.submitLimitOrder(true)
        }
    ]
}
