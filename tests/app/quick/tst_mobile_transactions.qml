// The phone history and a transaction's details and memo, in the 400 x 800 window: the
// rows of the history, a tap opening the details over the wallet shell, and the memo
// page sending one `To.setMemo` per keystroke with the whole text so far, the details
// showing the new memo at once.
import QtQuick
import QtTest
import Corvanta.TestRig
import Corvanta.State
import "WalletFixture.js" as F

TestCase {
    id: test
    name: "MobileTransactions"
    when: windowShown
    property var window: null

    function pages() { return findChild(window.contentItem, "mobilePages") }
    function topPage() { return pages().currentItem ? pages().currentItem.objectName : "" }
    function item(name) { return findChild(window.contentItem, name) }
    function shot(name) {
        if (Rig.shotDir() === "")
            return
        wait(300)
        waitForRendering(window.contentItem, 2000)
        grabImage(window.contentItem).save(Rig.shotDir() + "/phone_" + name + ".png")
    }
    function memoRequests() { return Rig.toLog().filter((to) => to.setMemo !== undefined).map((to) => to.setMemo) }

    function initTestCase() {
        window = Rig.launch(test, { mobile: true, settings: { env: 5 } })
        window.requestActivate()
        tryVerify(() => Rig.clientStarts() === 1)
        F.loadWallet(Rig)
        tryVerify(() => topPage() === "page:WalletMain", 5000)
        Rig.postFrom({ updatedTxs: { items: [
            F.tx("aa01", 1700000000000, [{ assetId: F.LBTC, amount: "-100250" }], 250),
            F.tx("aa04", 1700000300000, [{ assetId: F.USDT, amount: "2500000000" }], 300, [1, 2])
        ] } })
    }

    function test_1_historyRowsOpenTheirDetails() {
        Rig.setPageStatus("transactions")
        tryVerify(() => topPage() === "page:Transactions")
        tryVerify(() => item("txRow_aa04") !== null && item("txRow_aa01") !== null, 3000)
        const received = item("txRow_aa04")
        const sent = item("txRow_aa01")
        compare(findChild(received, "typeName").text, "Received")
        compare(findChild(sent, "typeName").text, "Sent")
        verify(findChild(received, "receivedText").text.indexOf("25") >= 0, findChild(received, "receivedText").text)
        // One sign, and only the side the entry has.
        compare(findChild(received, "receivedText").text.indexOf("++"), -1)
        verify(!findChild(received, "sentText").visible)
        verify(!findChild(sent, "receivedText").visible)
        verify(findChild(sent, "sentText").visible)
        shot("transactions")
        // The export waits for the whole history, then hands "data.csv" to the share.
        Rig.clearPlatformCalls()
        verify(!item("exportCsv").enabled)
        mouseClick(item("exportCsv"))
        compare(Rig.platformCalls().length, 0)
        Rig.postFrom({ loadTransactions: { txs: [
            F.tx("aa01", 1700000000000, [{ assetId: F.LBTC, amount: "-100250" }], 250),
            F.tx("aa04", 1700000300000, [{ assetId: F.USDT, amount: "2500000000" }], 300, [1, 2])
        ] } })
        tryVerify(() => item("exportCsv").enabled)
        mouseClick(item("exportCsv"))
        compare(Rig.platformCalls().length, 1)
        verify(/^shareFile .*\/data\.csv text\/csv$/.test(Rig.platformCalls()[0]), Rig.platformCalls()[0])
        mouseClick(sent)
        tryVerify(() => topPage() === "page:TxDetailsPopup")
        compare(Transactions.currentTxPopupItem, "aa01")
        compare(item("txidText").text, "aa01")
        compare(item("memoText").text, "Only visible to you")
        shot("tx_details")
    }

    function test_2_oneSetMemoPerKeystroke() {
        mouseClick(item("memoRow"))
        tryVerify(() => topPage() === "page:TxMemo")
        tryVerify(() => item("memoField").activeFocus)
        Rig.clearToLog()
        keyClick("r"); keyClick("e"); keyClick("n"); keyClick("t")
        const sent = memoRequests()
        compare(sent.length, 4)
        compare(sent.map((request) => request.memo), ["r", "re", "ren", "rent"])
        compare(sent[3].txid, "aa01")
        compare(sent[3].account, "REG")
        shot("memo")
        keyClick(Qt.Key_Backspace)
        compare(memoRequests().length, 5)
        compare(memoRequests()[4].memo, "ren")
        keyClick(Qt.Key_Escape)
        tryVerify(() => topPage() === "page:TxDetailsPopup")
        tryCompare(item("memoText"), "text", "ren")
    }
}
