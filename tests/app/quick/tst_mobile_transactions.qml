// The phone history and a transaction's details and memo, in the 400 x 800 window: ten
// placeholder cards and a spinner while nothing has loaded, the export disabled until
// the history is loaded; one card per entry with the kind's words and amounts; the
// details of a payment, a swap and a peg with their rows, the copy of the transaction id
// (the root's "Copied" bar), the explorer sheet (blinded or unblinded, opened or shared);
// a peg-out's fee change; the memo page sending one `To.setMemo` per keystroke, its done
// key going back to the details that show the new memo.
import QtQuick
import QtTest
import Corvanta.TestRig
import Corvanta.State
import Corvanta.Core
import "WalletFixture.js" as F

TestCase {
    id: test
    name: "MobileTransactions"
    when: windowShown
    property var window: null
    readonly property string unknownAsset: "44".repeat(32)

    function pages() { return findChild(window.contentItem, "mobilePages") }
    function topPage() { return pages().currentItem ? pages().currentItem.objectName : "" }
    // From the window's root item: the explorer sheet lies on its overlay.
    function item(name) { return findChild(window.contentItem.parent, name) }
    // The shown item of that name under `root` (the pop-up frame also holds the
    // desktop's hidden close button).
    function shownChild(root, name) {
        for (let i = 0; i < root.children.length; ++i) {
            const child = root.children[i]
            if (!child.visible)
                continue
            if (child.objectName === name)
                return child
            const found = shownChild(child, name)
            if (found !== null)
                return found
        }
        return null
    }
    function inRow(id, name) { return findChild(item("txRow_" + id), name) }
    function valueOf(name) { return findChild(item(name), "value").text }
    function shot(name) {
        if (Rig.shotDir() === "")
            return
        wait(300)
        waitForRendering(window.contentItem, 2000)
        grabImage(window.contentItem).save(Rig.shotDir() + "/phone_" + name + ".png")
    }
    function memoRequests() { return Rig.toLog().filter((to) => to.setMemo !== undefined).map((to) => to.setMemo) }
    function requests(variant) { return Rig.toLog().filter((to) => to[variant] !== undefined).map((to) => to[variant]) }
    function lines(box) {
        const found = []
        for (let i = 0; findChild(item(box), "balanceLine" + i) !== null; ++i) {
            const line = findChild(item(box), "balanceLine" + i)
            found.push(findChild(line, "ticker").text + " " + findChild(line, "amount").text)
        }
        return found
    }
    function openDetails(id) {
        Rig.setPageStatus("transactions")
        tryVerify(() => topPage() === "page:Transactions")
        // The row of the list on top: the details page closed just before may still be
        // going away, and a tap that reaches it is lost, so an unanswered tap is repeated.
        const row = () => findChild(pages().currentItem, "txRow_" + id)
        tryVerify(() => row() !== null, 3000)
        for (let tap = 0; tap < 4 && topPage() === "page:Transactions"; ++tap) {
            F.scrollIntoView(row())
            waitForRendering(window.contentItem)
            mouseClick(findChild(row(), "typeName"))
            for (let t = 0; t < 100 && topPage() === "page:Transactions"; ++t)
                wait(50)
        }
        // Building the details page takes seconds in the sanitizer build on a busy machine.
        tryVerify(() => topPage() === "page:TxDetailsPopup", 20000)
    }

    function initTestCase() {
        window = Rig.launch(test, { mobile: true, settings: { env: 5 } })
        window.requestActivate()
        tryVerify(() => Rig.clientStarts() === 1)
        F.loadWallet(Rig)
        tryVerify(() => topPage() === "page:WalletMain", 5000)
    }

    function test_0_anEmptyHistoryShowsPlaceholdersAndTheExportWaits() {
        Rig.clearToLog()
        Rig.setPageStatus("transactions")
        tryVerify(() => topPage() === "page:Transactions")
        tryVerify(() => requests("loadTransactions").length > 0)
        verify(item("emptyTxList").visible)
        compare(Transactions.historyCount, 0)
        verify(item("emptyTxCard9") !== null && item("emptyTxCard10") === null, "ten placeholder cards")
        tryVerify(() => item("txLoading").visible, 2000, "a spinner while the history loads")
        verify(!item("exportCsv").enabled, "nothing to export before the history has loaded")
        shot("transactions_loading")
        Rig.postFrom({ loadTransactions: { txs: [] } })
        tryVerify(() => !item("txLoading").visible)
        tryVerify(() => item("exportCsv").enabled)
        verify(item("emptyTxList").visible)
        shot("transactions_empty")
    }

    function test_1_cardsNameTheirKindSidesAndAmounts() {
        Rig.postFrom({ updatedTxs: { items: [
            F.tx("aa01", 1700000000000, [{ assetId: F.LBTC, amount: "-100250" }], 250),
            F.tx("aa02", 1700000100000, [{ assetId: F.LBTC, amount: "-100000250" }, { assetId: F.USDT, amount: "5000000000" }], 250),
            F.tx("aa03", 1700000200000, [{ assetId: F.LBTC, amount: "-1250" }, { assetId: F.USDT, amount: "-100" }], 250),
            F.tx("aa04", 1700000300000, [{ assetId: F.USDT, amount: "2500000000" }], 300, [1, 2]),
            F.tx("aa05", 1700090000000, [{ assetId: F.LBTC, amount: "1" }, { assetId: F.USDT, amount: "2" },
                                         { assetId: test.unknownAsset, amount: "3" }], 0)
        ] } })
        Rig.postFrom({ updatedPegs: { orderId: "order1", items: [
            { id: "pegA", createdAt: "1700000400000",
              peg: { isPegIn: true, amountSend: "100000", amountRecv: "99900", addrSend: "tb1qpegasend",
                     addrRecv: F.ADDRESS, txidSend: "bb01" } },
            { id: "pegB", createdAt: "1700000500000",
              peg: { isPegIn: true, amountSend: "200000", amountRecv: "199800", addrSend: "tb1qpegbsend",
                     addrRecv: F.ADDRESS2, txidSend: "bb02" } }] } })
        Rig.postFrom({ updatedPegs: { orderId: "order9", feeRate: 3, bitcoinNetworkFee: "1200", items: [
            { id: "pegC", createdAt: "1700000600000",
              peg: { isPegIn: false, amountSend: "1000000", amountRecv: "990000", addrSend: "tlq1qpegcdelivery",
                     addrRecv: "bc1qpegcrecv", txidSend: "cc01" } }] } })
        // A new visit: the export's readiness starts again.
        Rig.setPageStatus("registered")
        Rig.setPageStatus("transactions")
        tryVerify(() => topPage() === "page:Transactions")
        tryVerify(() => item("txRow_aa01") !== null && item("txRow_pegC") !== null, 3000)

        const cases = [
            { id: "aa01", kind: "Sent", from: "Sent", sent: "-0.00100000 L-BTC" },
            { id: "aa02", kind: "Swap", from: "Sent", to: "Received", sent: "-1.00000250 L-BTC", received: "+50.00000000 USDt" },
            { id: "aa03", kind: "Sent", from: "Sent", sent: "Multiple outputs" },
            { id: "aa04", kind: "Received", to: "Received", received: "+25.00000000 USDt" },
            { id: "aa05", kind: "Received", to: "Received", received: "L-BTC, USDt..." },
            { id: "pegA", kind: "Peg-In", from: "Received", to: "From", peg: "+0.00099900 L-BTC", address: "tb1qpegasend" },
            { id: "pegC", kind: "Peg-Out", from: "To", to: "To", peg: "-0.01000000 L-BTC", address: "bc1qpegcrecv" },
        ]
        for (const c of cases) {
            compare(inRow(c.id, "typeName").text, c.kind, c.id)
            if (c.from !== undefined) {
                verify(inRow(c.id, "fromAction").visible, c.id)
                compare(inRow(c.id, "fromAction").text, c.from, c.id)
            }
            if (c.to !== undefined) {
                verify(inRow(c.id, "toAction").visible, c.id)
                compare(inRow(c.id, "toAction").text, c.to, c.id)
            }
            const shown = (name) => inRow(c.id, name) !== null && inRow(c.id, name).visible ? inRow(c.id, name).text : undefined
            const isSwap = c.kind === "Swap"
            if (c.sent !== undefined)
                compare(shown(isSwap ? "swapSentText" : "sentText"), c.sent, c.id)
            if (c.received !== undefined)
                compare(shown(isSwap ? "swapReceivedText" : "receivedText"), c.received, c.id)
            if (c.peg !== undefined) {
                compare(inRow(c.id, "pegAmount").text, c.peg, c.id)
                compare(inRow(c.id, "pegAddress").fullText, c.address, c.id)
            }
        }
        // The status follows the confirmations; the day's date heads its first card only.
        compare(inRow("aa04", "statusText").text, "Unconfirmed 1/2")
        compare(inRow("aa01", "statusText").text, "Confirmed 2/2")
        verify(inRow("aa05", "txItemDate").visible)
        verify(findChild(item("txRow_aa05"), "txItemDate").text.indexOf("2023") >= 0)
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
    }

    function test_2_aPaymentsDetailsAndTheCopyOfItsId() {
        openDetails("aa01")
        compare(Transactions.currentTxPopupItem, "aa01")
        tryVerify(() => item("txDetailsBody") !== null && item("txDetailsBody").visible)
        compare(findChild(item("txDetailsBody"), "typeName").text, "Sent")
        // The L-BTC line differs from the fee, so it stays (the amount and the fee).
        compare(lines("sentBalances"), ["L-BTC -0.00100250"])
        compare(lines("networkFeeBox"), ["L-BTC -0.00000250"])
        compare(valueOf("statusRow"), "Confirmed 2/2")
        compare(item("memoText").text, "Only visible to you")
        compare(findChild(item("txidColumn"), "value").text, "aa01")
        shot("tx_details")
        Rig.clearPlatformCalls()
        mouseClick(findChild(item("txidColumn"), "copyButton"))
        compare(Rig.platformCalls(), ["setClipboardText aa01"])
        tryVerify(() => item("noticeBar").visible)
        compare(findChild(item("noticeBar"), "noticeText").text, "Copied")
        shot("tx_details_copied")
        mouseClick(item("noticeBar"))
        tryVerify(() => !item("noticeBar").visible)
        wait(600)  // taps apart, not one double tap
    }

    function test_3_aSwapsSidesPriceAndTheExplorerSheet() {
        openDetails("aa02")
        tryVerify(() => item("txDetailsBody") !== null && item("txDetailsBody").visible)
        compare(findChild(item("txDetailsBody"), "typeName").text, "Swap")
        compare(lines("deliveredBox"), ["L-BTC -1.00000250"])
        compare(lines("swapReceivedBox"), ["USDt +50.00000000"])
        compare(valueOf("pricePerUnit"), "1 L-BTC = 50.00 USDt")
        verify(!item("memoRow").visible, "a swap has no memo row")
        shot("tx_details_swap")

        // The explorer: blinded opens the plain address, unblinded asks for the data first.
        Rig.clearPlatformCalls()
        mouseClick(item("viewInExplorer"))
        tryVerify(() => item("shareExplorerSheet") !== null && item("shareExplorerSheet").visible)
        verify(item("blindedChoice").visible && item("unblindedChoice").visible)
        shot("tx_details_explorer")
        mouseClick(item("blindedChoice"))
        tryVerify(() => Rig.platformCalls().some((c) => /^openUrl.* .*\/tx\/aa02$/.test(c)), 2000, Rig.platformCalls().join("\n"))
        Rig.clearToLog()
        Rig.clearPlatformCalls()
        wait(600)
        mouseClick(item("unblindedChoice"))
        tryVerify(() => requests("blindedValues").length === 1)
        compare(requests("blindedValues")[0].txid, "aa02")
        Rig.postFrom({ blindedValues: { txid: "aa02", blindedValues: "1,aa,bb" } })
        tryVerify(() => Rig.platformCalls().some((c) => /^openUrl.*\/tx\/aa02\/#blinded=1,aa,bb$/.test(c)), 2000, Rig.platformCalls().join("\n"))
        // A tap above the sheet closes it.
        mouseClick(item("shareExplorerOutside"), 10, 10)
        tryVerify(() => item("shareExplorerSheet") === null || !item("shareExplorerSheet").visible)
        wait(600)
        // The share button's sheet hands the address to the share sheet as text.
        Rig.clearPlatformCalls()
        mouseClick(item("shareExplorer"))
        tryVerify(() => item("blindedChoice") !== null && item("blindedChoice").visible)
        mouseClick(item("blindedChoice"))
        tryVerify(() => Rig.platformCalls().some((c) => /^shareText .*\/tx\/aa02$/.test(c)), 2000, Rig.platformCalls().join("\n"))
        mouseClick(item("shareExplorerOutside"), 10, 10)
        tryVerify(() => item("shareExplorerSheet") === null || !item("shareExplorerSheet").visible)
        wait(600)

        // Closing goes back to the history.
        mouseClick(shownChild(pages().currentItem, "popupClose"))
        tryVerify(() => topPage() === "page:Transactions")
    }

    function test_4_aPegShowsItsAddressesAmountsAndFees() {
        openDetails("pegA")
        tryVerify(() => item("pegDetailsBody") !== null && item("pegDetailsBody").visible)
        compare(findChild(item("pegDetailsBody"), "typeName").text, "Peg-In")
        compare(item("pegSentRow").label, "BTC Peg-in amount")
        compare(valueOf("pegSentRow"), "0.00100000 BTC")
        compare(item("pegReceivedRow").label, "L-BTC received")
        compare(valueOf("pegReceivedRow"), "0.00099900 L-BTC")
        compare(valueOf("conversionRateRow"), "1 BTC = 99.90% L-BTC")
        compare(findChild(item("pegSelectedFeeRate"), "value").text, "N/A")
        compare(valueOf("pegBitcoinNetworkFee"), "N/A")
        compare(valueOf("pegStatusRow"), "Initiated")
        compare(item("pegSendAddress").label, "BTC Peg-in address")
        compare(findChild(item("pegSendAddress"), "value").text, "tb1qpegasend")
        compare(item("pegRecvAddress").label, "L-BTC receiving address")
        compare(findChild(item("pegRecvAddress"), "value").text, F.ADDRESS)
        compare(findChild(item("pegTxidColumn"), "value").text, "bb01")
        verify(!item("editPegFee").visible, "a peg-in has no fee to change")
        verify(!findChild(item("pegDetailsBody"), "viewInExplorer").enabled, "no receiving transaction yet")
        shot("peg_in_details")
        // A language switch while the details show reads the date again in the new language.
        const date = findChild(item("pegDetailsBody"), "dateTime")
        const english = date.text
        verify(english.startsWith("Nov 14, 2023"), english)
        compare(Translations.setLanguage("ar"), "ar")
        tryVerify(() => date.text.indexOf("نوفمبر") >= 0, 2000, date.text)
        compare(Translations.setLanguage("en"), "en")
        tryCompare(date, "text", english)
        mouseClick(shownChild(pages().currentItem, "popupClose"))
        tryVerify(() => topPage() === "page:Transactions")

        // A second peg-in that waits too shows its own addresses, not the first one's.
        openDetails("pegB")
        tryVerify(() => item("pegDetailsBody") !== null && item("pegDetailsBody").visible)
        compare(findChild(item("pegSendAddress"), "value").text, "tb1qpegbsend")
        compare(findChild(item("pegRecvAddress"), "value").text, F.ADDRESS2)
        compare(valueOf("pegSentRow"), "0.00200000 BTC")
        mouseClick(shownChild(pages().currentItem, "popupClose"))
        tryVerify(() => topPage() === "page:Transactions")

        // A peg-out not yet paid out: its fees and the way to raise its rate.
        Rig.postFrom({ serverStatus: { bitcoinFeeRates: [{ blocks: 2, value: 4 }, { blocks: 1, value: 8 }] } })
        openDetails("pegC")
        tryVerify(() => item("pegDetailsBody") !== null && item("pegDetailsBody").visible)
        compare(item("pegSentRow").label, "L-BTC Peg-out amount")
        compare(valueOf("pegSentRow"), "0.01000000 L-BTC")
        compare(item("pegReceivedRow").label, "BTC received")
        compare(valueOf("pegReceivedRow"), "0.00990000 BTC - txFee")
        compare(valueOf("conversionRateRow"), "1 L-BTC = 99.00% BTC")
        compare(findChild(item("pegSelectedFeeRate"), "value").text, "3 sat/vbyte")
        compare(valueOf("pegBitcoinNetworkFee"), "1200 sats")
        compare(item("pegSendAddress").label, "L-BTC delivery address")
        compare(item("pegRecvAddress").label, "BTC receiving address")
        tryVerify(() => item("editPegFee").visible)
        shot("peg_out_details")
        mouseClick(item("editPegFee"))
        tryVerify(() => item("desktopFeeRatesDialog") !== null && item("desktopFeeRatesDialog").opened)
        compare(item("newFee").text, "New fee: 3.00 sats")
        shot("peg_out_fee_edit")
        mouseClick(item("feeCancel"))
        tryVerify(() => !item("desktopFeeRatesDialog").opened)
        wait(600)
        mouseClick(shownChild(pages().currentItem, "popupClose"))
        tryVerify(() => topPage() === "page:Transactions")
    }

    function test_5_oneSetMemoPerKeystrokeAndDoneGoesBack() {
        openDetails("aa01")
        mouseClick(item("memoEdit"))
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
        // The done key saves and goes back to the details, which show the memo.
        keyClick(Qt.Key_Return)
        tryVerify(() => topPage() === "page:TxDetailsPopup")
        compare(memoRequests()[memoRequests().length - 1].memo, "ren")
        tryCompare(item("memoText"), "text", "ren")
    }
}
