// The "Instant Swap" section: a card in the middle of the page with the deliver and
// receive sides, the direction button between them, the quote, and the swap button
// pinned at the card's bottom. Enter takes only a quote that is on screen.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

Item {
    id: page
    objectName: "dInstantSwap"

    StateScope { scope: StateScope.Quotes }
    Component.onCompleted: InstantSwap.pageShown()
    Component.onDestruction: InstantSwap.pageHidden()

    readonly property bool hasBalance: {
        void Balances.balancesRevision
        return Balances.availableBalance(InstantSwap.topAssetId) !== "0"
    }

    function accept() {
        if (InstantSwap.swapButtonEnabled)
            InstantSwap.accept()
    }

    // A refused swap opens the accept-quote error dialog; closing it frees the fields
    // for a new quote. A finished swap shows its transaction; closing that goes home.
    property bool acceptErrorShown: false
    property bool completedShown: false
    Connections {
        target: InstantSwap
        function onStateChanged() {
            if (InstantSwap.acceptError !== "" && !page.acceptErrorShown) {
                page.acceptErrorShown = true
                acceptErrorLater.start()
            }
            if (InstantSwap.completedTxid !== "" && !page.completedShown) {
                page.completedShown = true
                completedLater.start()
            }
        }
    }
    Timer {
        id: completedLater
        interval: 0
        onTriggered: DesktopDialog.showTx(InstantSwap.completedTxid, false, () => {
            page.completedShown = false
            InstantSwap.dismissCompleted()
            MainNavigation.press(0)
        })
    }
    Timer {
        id: acceptErrorLater
        interval: 0
        onTriggered: DesktopDialog.showAcceptQuoteErrorDialog(() => {
            page.acceptErrorShown = false
            InstantSwap.dismissAcceptError()
        }, InstantSwap.acceptError)
    }

    Rectangle {
        id: card
        objectName: "instantSwapCard"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 28
        width: 570
        height: Math.min(561, page.height - y - 8)
        radius: 8
        color: Theme.panel

        Flickable {
            id: scroller
            x: 24
            y: 16
            width: card.width - 48
            height: card.height - 16 - swapButton.height - 32
            contentHeight: Math.min(491, body.height)
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Column {
                id: body
                width: scroller.width
                spacing: 12
                Label {
                    text: qsTr("Instant Swap")
                    color: "white"
                    font.pixelSize: 22
                }
                SwapAmountRow {
                    objectName: "deliverSide"
                    width: body.width
                    caption: qsTr("Deliver")
                    assets: InstantSwap.topAssetList
                    assetId: InstantSwap.topAssetId
                    amount: InstantSwap.topAmount
                    showMax: page.hasBalance && !InstantSwap.inputLocked
                    locked: InstantSwap.inputLocked
                    errorText: InstantSwap.topDropdownError
                    onAssetChosen: (id) => InstantSwap.chooseTopAsset(id)
                    onEdited: (text) => InstantSwap.editTopAmount(text)
                    onMaxRequested: InstantSwap.maxTopAmount()
                    onReturnPressed: page.accept()
                    Component.onCompleted: field.forceActiveFocus()
                }
                DButton {
                    objectName: "swapDirection"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 48
                    height: 48
                    enabled: !InstantSwap.inputLocked
                    style: Theme.dInstantSwapDividerButtonStyle
                    onClicked: InstantSwap.exchangeAssets()
                    Label {
                        anchors.centerIn: parent
                        text: "\u21C5"
                        font.pixelSize: 22
                        color: "white"
                    }
                }
                SwapAmountRow {
                    objectName: "receiveSide"
                    width: body.width
                    caption: qsTr("Receive")
                    assets: InstantSwap.bottomAssetList
                    assetId: InstantSwap.bottomAssetId
                    amount: InstantSwap.bottomAmount
                    locked: InstantSwap.inputLocked
                    onAssetChosen: (id) => InstantSwap.chooseBottomAsset(id)
                    onEdited: (text) => InstantSwap.editBottomAmount(text)
                    onReturnPressed: page.accept()
                }
                Label {
                    objectName: "swapIndexPrice"
                    visible: InstantSwap.indexPriceText !== ""
                    text: InstantSwap.indexPriceText
                    color: Theme.secondaryText
                    font.pixelSize: 13
                }
                QuoteResults {
                    width: body.width
                    success: InstantSwap.quoteSuccess
                    lowBalance: InstantSwap.lowBalance
                }
                Label {
                    objectName: "swapAcceptError"
                    visible: InstantSwap.acceptError !== ""
                    width: body.width
                    wrapMode: Text.Wrap
                    text: InstantSwap.acceptError
                    color: Theme.error
                    font.pixelSize: 14
                }
            }
        }
        DCustomFilledBigButton {
            id: swapButton
            objectName: "swapButton"
            x: 24
            y: card.height - height - 16
            width: card.width - 48
            height: 54
            text: InstantSwap.swapButtonText
            enabled: InstantSwap.swapButtonEnabled
            onClicked: page.accept()
            PulsingDots {
                visible: InstantSwap.accepting
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
}
