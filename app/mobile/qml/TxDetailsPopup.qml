// The details pop-up of a history entry: a transaction's details or, for a peg, the
// peg's. It shows the entry it was opened for (found by the pegs' rule from the
// transaction id when it was opened by an id alone); an unknown or removed entry shows
// nothing. Closing clears a finished instant swap's quote, then goes back; the system
// back does nothing here.
pragma ComponentBehavior: Bound
import QtQuick
import Corvanta.Core
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

CorvantaPopup {
    id: page
    objectName: "txDetails"
    hideClose: false
    onCloseRequested: {
        Quotes.resetQuote()
        Quotes.resetAcceptResult()
        Wallet.goBack()
    }
    function systemBack() {}

    property int revision: 0
    Connections {
        target: Transactions
        function onLastUpdateChanged() { page.revision++ }
    }
    Connections {
        target: Pegs
        function onPegOrdersChanged() { page.revision++ }
    }
    readonly property var historyList: Transactions.history
    Connections {
        target: page.historyList
        function onDataChanged() { page.revision++ }
    }

    readonly property string entryId: {
        void page.revision
        void Transactions.historyCount
        const entry = Transactions.currentTxPopupEntry
        if (entry !== "" && Transactions.details(entry).valid)
            return entry
        return Pegs.pegDetailsItemId(Transactions.currentTxPopupItem)
    }
    readonly property txDetails details: {
        void page.revision
        void Transactions.historyCount
        void Transactions.newTxTicks
        void Transactions.newBlockTicks
        return Transactions.details(page.entryId)
    }
    readonly property bool isPeg: page.details.isPeg === true

    // An entry with neither a transaction nor a peg shows nothing.
    TxDetails {
        anchors.fill: parent
        anchors.topMargin: 40
        visible: page.details.isTx === true && !page.isPeg
        entryId: visible ? page.entryId : ""
        details: page.details
    }
    PegDetails {
        anchors.fill: parent
        anchors.topMargin: 40
        visible: page.isPeg
        entryId: visible ? page.entryId : ""
    }
}
