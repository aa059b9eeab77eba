// The "Instant Swap" tab: the deliver and receive sides of the desktop's swap card in
// the phone's width, the button that turns them round with the index price under it,
// the quote, and the swap button at the bottom. The side typed last drives the quote;
// the button takes only a quote that is on screen.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

Item {
    id: page
    objectName: "instantSwapTab"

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

    Flickable {
        id: scroller
        x: 16
        y: 16
        width: page.width - 32
        height: swapButton.y - y - 12
        contentHeight: body.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Column {
            id: body
            width: scroller.width
            spacing: 12
            Label {
                text: qsTr("Instant Swap")
                color: "white"
                font.pixelSize: 20
                font.weight: Font.Medium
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
            }
            DButton {
                objectName: "swapDirection"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 48
                height: 48
                enabled: !InstantSwap.inputLocked
                style: Theme.instantSwapDividerButtonStyle
                onClicked: InstantSwap.exchangeAssets()
                Label { anchors.centerIn: parent; text: "\u21C5"; font.pixelSize: 22; color: "white" }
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
                width: body.width
                wrapMode: Text.Wrap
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

    CustomBigButton {
        id: swapButton
        objectName: "swapButton"
        x: 16
        y: page.height - height - 16
        width: page.width - 32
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
