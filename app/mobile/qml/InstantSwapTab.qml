// The "Instant Swap" tab: the shared instant swap page in the phone's width. Its asset
// buttons open the phone's asset picker; a refused swap shows the accept-quote error
// dialog over the tab (the system back closes the picker and the dialog first).
import QtQuick
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop
import Corvanta.Mobile

Item {
    id: tab
    objectName: "instantSwapTab"

    StateScope { scope: StateScope.Quotes }

    property bool pickingDeliver: true
    property string acceptError
    readonly property bool overlayOpen: picker.opened || acceptError !== ""
    onOverlayOpenChanged: MarketsTabState.overlayOpen = overlayOpen
    Component.onDestruction: MarketsTabState.overlayOpen = false
    Connections {
        target: MarketsTabState
        function onBackRequested() {
            if (picker.opened)
                picker.close()
            else if (tab.acceptError !== "")
                tab.closeAcceptError()
        }
    }
    function closeAcceptError() {
        tab.acceptError = ""
        swap.listener.acceptErrorClosed()
    }

    InstantSwapPage {
        id: swap
        anchors.fill: parent
        onChooserRequested: (deliverSide) => {
            tab.pickingDeliver = deliverSide
            picker.show(deliverSide ? InstantSwap.topAssetList : InstantSwap.bottomAssetList, [])
        }
        Connections {
            target: swap.listener
            function onAcceptErrorRequested(message) { tab.acceptError = message }
        }
    }

    Item {
        objectName: "acceptErrorOverlay"
        anchors.fill: parent
        visible: tab.acceptError !== ""
        Rectangle {
            anchors.fill: parent
            color: "#99000000"
            MouseArea { anchors.fill: parent }
        }
        DAcceptQuoteErrorDialog {
            anchors.fill: parent
            focus: false
            routeArguments: ({ message: tab.acceptError })
            onClosed: tab.closeAcceptError()
        }
    }

    PaymentSelectAsset {
        id: picker
        onSelected: (id) => {
            if (tab.pickingDeliver)
                InstantSwap.chooseTopAsset(id)
            else
                InstantSwap.chooseBottomAsset(id)
        }
    }
}
