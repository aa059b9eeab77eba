// The transaction tables and their pop-ups over the program's own window: what each
// kind of entry shows in the Sent, Received and status columns, the unconfirmed tab of
// the home page, the transaction and peg pop-ups found by the entry's own key, and the
// home page's working-orders and order-history tabs (the trading desk's own tables).
import QtQuick
import QtTest
import Corvanta.TestRig
import Corvanta.Core
import Corvanta.Desktop
import Corvanta.State
import Corvanta.Kit
import "WalletFixture.js" as F

TestCase {
    id: test
    name: "WalletTransactions"
    when: windowShown
    property var window: null

    // A picture of the window for scripts/gallery (only when it asks for them).
    function shot(name) {
        if (Rig.shotDir() === "")
            return
        wait(400)
        waitForRendering(window.contentItem, 2000)
        grabImage(window.contentItem).save(Rig.shotDir() + "/wallet_" + name + ".png")
    }

    function initTestCase() {
        window = Rig.launch(test, { settings: { env: 5 } })
        window.requestActivate()
        tryVerify(() => Rig.clientStarts() === 1)
        F.loadWallet(Rig)
        tryVerify(() => findChild(window.contentItem, "DHome") !== null, 5000)
        // Spent L-BTC 100 000 with a fee of 250; two assets sent; only the fee; a
        // receipt waiting for its second confirmation; a peg-in not paid out yet.
        Rig.postFrom({ updatedTxs: { items: [
            F.tx("aa01", 1700000000000, [{ assetId: F.LBTC, amount: "-100250" }], 250),
            F.tx("aa02", 1700000100000, [{ assetId: F.LBTC, amount: "-50250" }, { assetId: F.USDT, amount: "-1000000" }], 250),
            F.tx("aa03", 1700000200000, [{ assetId: F.LBTC, amount: "-250" }], 250),
            F.tx("aa04", 1700000300000, [{ assetId: F.USDT, amount: "2500000000" }], 300, [1, 2])
        ] } })
        Rig.postFrom({ updatedPegs: { orderId: "order1", items: [
            { id: "peg1", createdAt: "1700000400000",
              peg: { isPegIn: true, amountSend: "100000", amountRecv: "99900", addrSend: "bc1qsend", addrRecv: F.ADDRESS, txidSend: "bb01" } }
        ] } })
    }

    // A case that failed in another language leaves the next ones in English.
    function cleanup() {
        if (Translations.language !== "en")
            Translations.setLanguage("en")
    }

    function rowTexts(row) {
        return {
            type: findChild(row, "typeName").text,
            sent: findChild(findChild(row, "sentCell"), "amountText").visible
                  ? findChild(findChild(row, "sentCell"), "amountText").text : (findChild(row, "sentCell").cell.multiple ? "Multiple outputs" : ""),
            received: findChild(findChild(row, "receivedCell"), "amountText").visible
                  ? findChild(findChild(row, "receivedCell"), "amountText").text : (findChild(row, "receivedCell").cell.multiple ? "Multiple outputs" : ""),
            status: findChild(row, "statusCell").text,
            linkEnabled: findChild(row, "linkButton").enabled
        }
    }

    function historyRows() {
        const list = findChild(window.contentItem, "txList")
        return F.delegates(list, "txEntry").map(d => findChild(d, "txRow"))
    }

    function test_1_historyRows() {
        MainNavigation.press(3)
        tryVerify(() => findChild(window.contentItem, "txList") !== null)
        tryCompare(findChild(window.contentItem, "txList"), "count", 5)
        tryVerify(() => historyRows().length === 5, 3000, "rows: " + F.delegates(findChild(window.contentItem, "txList"), "txEntry").length)
        const rows = historyRows().map(rowTexts)
        // Newest first: the peg, the receipt, the fee-only one, the two-asset send, the send.
        compare(rows[0].type, "Peg-In")
        compare(rows[0].status, "Initiated")
        verify(!rows[0].linkEnabled, "a peg-in without its payout has no link")
        compare(rows[1].type, "Received")
        compare(rows[1].received, "25.00000000 USDt")
        compare(rows[1].status, "Unconfirmed 1/2")
        compare(rows[2].type, "Internal")
        compare(rows[2].sent, "0.00000250 L-BTC")
        compare(rows[3].type, "Sent")
        compare(rows[3].sent, "Multiple outputs")
        compare(rows[4].type, "Sent")
        compare(rows[4].sent, "0.00100000 L-BTC")
        compare(rows[4].received, "")
        compare(rows[4].status, "Confirmed 2/2")
        // Both amount cells of a row are the table's one amount view.
        compare(historyRows().map(r => F.viewName(findChild(r, "sentCell")) + "/" + F.viewName(findChild(r, "receivedCell"))),
                Array(5).fill("DTxHistoryAmount/DTxHistoryAmount"))
        shot("transactions")
        // The first showing of the history asked for the whole list.
        tryVerify(() => Rig.toLog().some(r => r.loadTransactions !== undefined), 3000,
                  "the first showing of the history asks for it")
    }

    function test_2_txPopupFollowsEntry() {
        const row = historyRows()[4]
        mouseClick(row, 5, 5)
        tryVerify(() => findChild(window.contentItem, "DTxPopup") !== null)
        const popup = findChild(window.contentItem, "DTxPopup")
        compare(findChild(popup, "typeName").text, "Sent")
        compare(findChild(popup, "txid").text, "aa01")
        compare(findChild(findChild(popup, "statusRow"), "value").text, "Confirmed 2/2")
        // No confirmation counts left: the status in white.
        compare(String(findChild(findChild(popup, "statusRow"), "value").color), "#ffffff")
        // The id's field is the pop-ups' shared field, its value on the line below.
        compare(F.viewName(findChild(popup, "txidField")), "DPopupField")
        compare(findChild(popup, "txidField").label, "Transaction ID")
        compare(findChild(popup, "txidField").value, "")
        // Its label starts the line at the pop-up's leading edge in either direction.
        const field = findChild(popup, "txidField")
        const fieldLabel = findChild(field, "fieldLabel")
        const labelEdges = () => {
            const box = fieldLabel.mapToItem(field.parent, 0, 0, fieldLabel.width, fieldLabel.height)
            return { left: box.x, right: field.parent.width - box.x - box.width }
        }
        compare(field.width, field.parent.width)
        compare(labelEdges().left, 0)
        verify(labelEdges().right > 0, JSON.stringify(labelEdges()))
        compare(Translations.setLanguage("ar"), "ar")
        tryVerify(() => fieldLabel.text !== "Transaction ID")
        tryVerify(() => labelEdges().right === 0, 2000, JSON.stringify(labelEdges()))
        verify(labelEdges().left > 0, JSON.stringify(labelEdges()))
        compare(Translations.setLanguage("en"), "en")
        tryCompare(fieldLabel, "text", "Transaction ID")
        tryVerify(() => labelEdges().left === 0, 2000, JSON.stringify(labelEdges()))
        shot("tx_popup")
        // Removed while open: an empty area and no explorer buttons.
        Rig.postFrom({ removedTxs: { txids: ["aa01"] } })
        tryVerify(() => !popup.found)
        verify(!findChild(popup, "blindedLink").visible, "no explorer buttons")
        DesktopDialog.closePopups()
        tryVerify(() => findChild(window.contentItem, "DTxPopup") === null)
    }

    // While a transaction still counts its confirmations its status is grey-blue.
    function test_2a_anUnconfirmedStatusIsGreyBlue() {
        const row = historyRows()[1]
        compare(rowTexts(row).status, "Unconfirmed 1/2")
        mouseClick(row, 5, 5)
        tryVerify(() => findChild(window.contentItem, "DTxPopup") !== null)
        const value = findChild(findChild(findChild(window.contentItem, "DTxPopup"), "statusRow"), "value")
        compare(value.text, "Unconfirmed 1/2")
        compare(String(value.color), "#709eb9")
        shot("tx_popup_unconfirmed")
        DesktopDialog.closePopups()
        tryVerify(() => findChild(window.contentItem, "DTxPopup") === null)
    }

    function test_3_pegPopupByItsOwnKey() {
        Rig.clearToLog()
        const pegRow = historyRows()[0]
        mouseClick(pegRow, 5, 5)
        tryVerify(() => findChild(window.contentItem, "DPegPopup") !== null)
        const popup = findChild(window.contentItem, "DPegPopup")
        // Found although its receiving txid is still empty.
        verify(popup.found)
        compare(findChild(popup, "typeName").text, "Peg-In")
        compare(findChild(findChild(popup, "statusRow"), "value").text, "Initiated")
        verify(!findChild(popup, "payOutLink").enabled)
        verify(findChild(popup, "payInLink").enabled)
        compare(F.viewName(findChild(popup, "txidField")), "DPopupField")
        compare(findChild(popup, "txidField").label, "Transaction ID")
        // The next block's fee rate as the library keeps it current while this shows.
        const nextBlock = findChild(popup, "nextBlockFeeRate")
        compare(nextBlock.label, "Next block fee rate")
        Rig.postFrom({ subscribedValue: { pegOutNextBlockFeeRate: 12.5 } })
        tryCompare(findChild(nextBlock, "value"), "text", "12.5")
        compare(String(findChild(nextBlock, "value").color), "#ffffff")
        shot("peg_popup")
        // In the smallest window the details scroll above the explorer buttons, with a
        // bar that shows there is more; the transaction id's row scrolls into view whole.
        const launch = [window.width, window.height, window.minimumWidth, window.minimumHeight]
        window.minimumWidth = 1072
        window.minimumHeight = 620
        window.width = 1072
        window.height = 620
        tryCompare(window, "height", 620)
        waitForRendering(window.contentItem)
        // (The panel follows the window's height in a short animation.)
        const bar = findChild(popup, "popupScrollBar")
        tryVerify(() => bar.visible, 3000, "the details show that they scroll")
        const view = bar.parent
        const copy = findChild(popup, "pegTxidCopy")
        tryVerify(() => {
            view.contentY = view.contentHeight - view.height
            const copyBox = copy.mapToItem(view, 0, 0, copy.width, copy.height)
            return copyBox.y >= 0 && copyBox.y + copyBox.height <= view.height
        }, 3000, "the txid's copy button in view")
        view.contentY = 0
        window.minimumWidth = launch[2]
        window.minimumHeight = launch[3]
        window.width = launch[0]
        window.height = launch[1]
        tryCompare(window, "height", launch[1])
        // Where the details fit (the launch size of a screen test), no bar.
        if (window.height >= 800)
            tryVerify(() => !bar.visible)
        compare(Rig.toLog().filter(r => r.activePage !== undefined).map(r => r.activePage), ["PEG_OUT"])
        DesktopDialog.closePopups()
        tryVerify(() => findChild(window.contentItem, "DPegPopup") === null)
        tryVerify(() => Rig.toLog().filter(r => r.activePage !== undefined).length === 2)
        compare(Rig.toLog().filter(r => r.activePage !== undefined).map(r => r.activePage), ["PEG_OUT", "OTHER"])
    }

    function test_4_unconfirmedTab() {
        MainNavigation.press(0)
        tryVerify(() => findChild(window.contentItem, "unconfirmedList") !== null)
        const list = findChild(window.contentItem, "unconfirmedList")
        // The latest update (four transactions, one already removed) and the waiting peg.
        tryVerify(() => F.delegates(list, "unconfirmedEntry").length === 4)
        const rows = F.delegates(list, "unconfirmedEntry").map(d => rowTexts(findChild(d, "unconfirmedRow")))
        compare(rows[0].type, "Peg-In")
        compare(rows[1].status, "Unconfirmed 1/2")
        shot("home")

        // The link of a row opens the transaction's explorer page, not its pop-up; a
        // press beside it opens the pop-up.
        Rig.clearPlatformCalls()
        const entry = F.delegates(list, "unconfirmedEntry")[1]
        const link = findChild(findChild(entry, "unconfirmedRow"), "linkButton")
        verify(link.enabled)
        mouseClick(link)
        tryVerify(() => Rig.platformCalls().some(c => c.startsWith("openUrl")))
        const opened = Rig.platformCalls().filter(c => c.startsWith("openUrl"))
        compare(opened.length, 1)
        verify(opened[0].endsWith("/tx/aa04"), opened[0])
        wait(50)
        compare(findChild(window.contentItem, "DTxPopup"), null)
        mouseClick(entry, 5, 5)
        tryVerify(() => findChild(window.contentItem, "DTxPopup") !== null)
        DesktopDialog.closePopups()
        tryVerify(() => findChild(window.contentItem, "DTxPopup") === null)
    }

    function test_5_explorerLinkIsOneShot() {
        Rig.clearPlatformCalls()
        // An unblinded link whose blinding data the library refuses opens nothing, and a
        // later answer for the same transaction opens nothing either.
        Explorer.openTxidUrl("aa04", true, true)
        Rig.postFrom({ blindedValues: { txid: "aa04", errorMsg: "no such transaction" } })
        tryCompare(Explorer, "pendingTxid", "")
        // The refusal shows the library's text in the error dialog (over the window, in
        // its overlay); its button closes it.
        const root = window.contentItem.parent
        tryVerify(() => findChild(root, "errorDialogButton") !== null)
        mouseClick(findChild(root, "errorDialogButton"))
        tryVerify(() => findChild(root, "errorDialogButton") === null || !findChild(root, "errorDialogButton").visible)

        Rig.postFrom({ blindedValues: { txid: "aa04", blindedValues: "00ff" } })
        wait(50)
        verify(!Rig.platformCalls().some(c => c.startsWith("openUrl")), Rig.platformCalls().join("\n"))
    }

    function test_6_csvExportCountsTheLoadedHistory() {
        MainNavigation.press(0)
        tryVerify(() => findChild(window.contentItem, "exportCsvButton") !== null)
        Rig.clearToLog()
        mouseClick(findChild(window.contentItem, "exportCsvButton"))
        tryVerify(() => findChild(window.contentItem, "DExportCsvPopup") !== null)
        const popup = findChild(window.contentItem, "DExportCsvPopup")
        const status = findChild(popup, "exportStatus")
        // A load is asked or already under way; its answer makes the history ready.
        Rig.postFrom({ loadTransactions: { txs: [] } })
        tryCompare(status, "text", "Transactions loaded: " + Transactions.historyCount)
        verify(findChild(popup, "exportButton").enabled)
        verify(!findChild(popup, "exportFailed").visible)
        shot("export_csv")
        // A cancelled save dialog says so and leaves the pop-up for another try.
        Rig.setChosenPath("")
        mouseClick(findChild(popup, "exportButton"))
        tryVerify(() => findChild(popup, "exportFailed").visible)
        compare(findChild(popup, "exportFailed").text, "Invalid path or canceled by user")
        verify(findChild(window.contentItem, "DExportCsvPopup") !== null)
        tryVerify(() => findChild(popup, "exportButton").enabled)
        DesktopDialog.closePopups()
        tryVerify(() => findChild(window.contentItem, "DExportCsvPopup") === null)
    }

    function test_7_theHistoryKeepsItsScrollPosition() {
        const items = []
        for (let i = 0; i < 60; ++i)
            items.push(F.tx("ee" + (100 + i), 1690000000000 + i * 1000, [{ assetId: F.LBTC, amount: "1000" }], 0))
        Rig.postFrom({ loadTransactions: { txs: items } })
        MainNavigation.press(3)
        tryVerify(() => findChild(window.contentItem, "txList") !== null)
        let list = findChild(window.contentItem, "txList")
        tryVerify(() => list.count > 60)
        list.contentY = 600
        wait(50)
        MainNavigation.press(0)
        tryVerify(() => findChild(window.contentItem, "txList") === null)
        MainNavigation.press(3)
        tryVerify(() => findChild(window.contentItem, "txList") !== null)
        list = findChild(window.contentItem, "txList")
        tryCompare(list, "contentY", 600)
    }

    // The home page shows anew, so the release list is checked again.
    function reopenHome() {
        MainNavigation.press(3)
        tryVerify(() => findChild(window.contentItem, "DHome") === null)
        MainNavigation.press(0)
        tryVerify(() => findChild(window.contentItem, "DTxAndOrdersPanel") !== null)
        return findChild(window.contentItem, "DTxAndOrdersPanel")
    }

    function test_8_aNewerReleaseIsAnnouncedUntilAnswered() {
        Rig.setReleaseList('{"desktop":{"version":"9.1.0","build":9001,"changes":"Faster start"}}')
        let panel = reopenHome()
        tryVerify(() => panel.tabs.length === 4)
        compare(panel.tabs[panel.current], "release")
        compare(findChild(panel, "releaseText").text, "New app version available: 9.1.0. Would you like to download it now?")
        shot("release")
        // "No": the notice goes for this build and nothing opens.
        Rig.clearPlatformCalls()
        mouseClick(findChild(panel, "releaseNo"))
        tryVerify(() => panel.tabs.length === 3)
        compare(panel.tabs[panel.current], "unconfirmed")
        panel = reopenHome()
        wait(50)
        compare(panel.tabs.length, 3)
        // A still newer build is announced; "Yes" opens the downloads page.
        Rig.setReleaseList('{"desktop":{"version":"9.2.0","build":9002}}')
        panel = reopenHome()
        tryVerify(() => panel.tabs.length === 4)
        mouseClick(findChild(panel, "releaseYes"))
        tryVerify(() => panel.tabs.length === 3)
        compare(Rig.platformCalls().filter(c => c.startsWith("openUrl")), ["openUrl https://corvanta.app/downloads/"])
    }

    function test_9_theAmpIdShowsOnceRegistered() {
        MainNavigation.press(0)
        tryVerify(() => findChild(window.contentItem, "DHome") !== null)
        const home = findChild(window.contentItem, "DHome")
        const panel = findChild(home, "ampIdPanel")
        verify(!panel.visible)
        const id = "GA3DS3emT12zDF4RGywBvJqZfhefNp"
        Rig.postFrom({ registerAmp: { ampId: id } })
        tryVerify(() => panel.visible)
        compare(findChild(panel, "ampIdText").text, id)
        shot("amp_id")
        // A failed registration says why and keeps the wallet's ID.
        Rig.postFrom({ registerAmp: { errorMsg: "AMP is not available" } })
        const root = window.contentItem.parent
        tryVerify(() => findChild(root, "errorDialogButton") !== null && findChild(root, "errorDialogButton").visible)
        mouseClick(findChild(root, "errorDialogButton"))
        compare(findChild(panel, "ampIdText").text, id)
        verify(panel.visible)
        Rig.clearPlatformCalls()
        mouseClick(findChild(panel, "ampIdCopy"))
        verify(Rig.platformCalls().indexOf("setClipboardText " + id) >= 0, Rig.platformCalls().join("\n"))
    }

    // Tabs made by the repeater are visual children only.
    function visualChild(node, name) {
        if (node.objectName === name)
            return node
        const children = node.children || []
        for (let i = 0; i < children.length; ++i) {
            const found = visualChild(children[i], name)
            if (found !== null)
                return found
        }
        return null
    }
    function ownOrder(id, ttlSeconds, twoStep) {
        const order = { orderId: { id: String(id) }, assetPair: { base: F.LBTC, quote: F.USDT }, tradeDir: "SELL",
                        origAmount: "100000000", activeAmount: "100000000", price: 30000.5, twoStep: twoStep }
        if (ttlSeconds !== undefined)
            order.ttlSeconds = String(ttlSeconds)
        return order
    }
    function homePanel() {
        MainNavigation.press(0)
        tryVerify(() => findChild(window.contentItem, "DTxAndOrdersPanel") !== null)
        return findChild(window.contentItem, "DTxAndOrdersPanel")
    }

    function test_9a_homeShowsTheWorkingOrdersWithTheirTimeLeft() {
        const panel = homePanel()
        compare(panel.tabs, ["unconfirmed", "orders", "history"])
        compare(panel.current, 0)
        // The tables are built only once their tab shows.
        compare(findChild(panel, "dWorkingOrders"), null)
        Rig.postFrom({ ownOrders: { list: [ownOrder(7, 93600, false), ownOrder(8, undefined, true)] } })
        mouseClick(visualChild(panel, "tab:orders"))
        tryCompare(panel, "current", 1)
        tryVerify(() => findChild(panel, "workingOrder:7") !== null && findChild(panel, "workingOrder:8") !== null)
        tryCompare(findChild(findChild(panel, "workingOrder:7"), "ttlText"), "text", "1d 2h")
        compare(findChild(findChild(panel, "workingOrder:8"), "ttlText").text, "\u221E")
        verify(!findChild(findChild(panel, "workingOrder:8"), "editOrder").visible, "a two-step order cannot be edited")
        // The countdown follows the clock.
        Rig.advanceClock(2 * 3600 * 1000)
        tryCompare(findChild(findChild(panel, "workingOrder:7"), "ttlText"), "text", "1d 0h")
        shot("home_working_orders")
    }

    function test_9b_deleteOrderYesOnHomeCancelsItOnce() {
        const panel = homePanel()
        mouseClick(visualChild(panel, "tab:orders"))
        tryVerify(() => findChild(panel, "workingOrder:7") !== null)
        const root = window.contentItem.parent
        const dialogItem = name => findChild(root, name) || visualChild(root, name)
        Rig.clearToLog()
        // No (which holds the focus) keeps the order.
        mouseClick(findChild(findChild(panel, "workingOrder:7"), "deleteOrder"))
        tryVerify(() => dialogItem("deleteOrderNo") !== null && dialogItem("deleteOrderNo").visible)
        mouseClick(dialogItem("deleteOrderNo"))
        tryVerify(() => dialogItem("deleteOrderNo") === null || !dialogItem("deleteOrderNo").visible)
        compare(Rig.toLog().filter(r => r.orderCancel !== undefined).length, 0)
        mouseClick(findChild(findChild(panel, "workingOrder:7"), "deleteOrder"))
        tryVerify(() => dialogItem("deleteOrderYes") !== null && dialogItem("deleteOrderYes").visible)
        mouseClick(dialogItem("deleteOrderYes"))
        tryVerify(() => Rig.toLog().some(r => r.orderCancel !== undefined))
        wait(100)
        compare(Rig.toLog().filter(r => r.orderCancel !== undefined), [{ orderCancel: { orderId: { id: "7" } } }])
        // The row goes when the library reports the order removed.
        Rig.postFrom({ ownOrderRemoved: { id: "7" } })
        tryVerify(() => findChild(panel, "workingOrder:7") === null)
        verify(findChild(panel, "workingOrder:8") !== null)
    }

    function test_9c_homeHistoryTabAsksForItsFirstPageEachTimeItShows() {
        const panel = homePanel()
        Rig.clearToLog()
        mouseClick(visualChild(panel, "tab:history"))
        tryVerify(() => Rig.toLog().some(r => r.loadHistory !== undefined))
        compare(Rig.toLog().filter(r => r.loadHistory !== undefined).map(r => r.loadHistory), [{ skip: 0, count: 20 }])
        const page = []
        for (let i = 1; i <= 3; ++i)
            page.push({ id: String(1700000000000 + i * 1000), orderId: { id: String(i) },
                        assetPair: { base: F.LBTC, quote: F.USDT }, tradeDir: i === 2 ? "BUY" : "SELL",
                        baseAmount: "100000000", quoteAmount: "3000000000000", price: 30000,
                        status: "CONFIRMED", txid: i === 3 ? "" : "ab".repeat(32) })
        Rig.postFrom({ loadHistory: { list: page, total: 3 } })
        tryVerify(() => findChild(panel, "historyList") !== null && findChild(panel, "historyList").count === 3)
        shot("home_order_history")
        // A row names both assets of the pair by their icons, shows the hover look of a
        // button and, with a swap transaction, its explorer link; one without has none.
        const list = findChild(panel, "historyList")
        tryVerify(() => visualChild(list, "historyOrder:2") !== null)
        const first = visualChild(list, "historyOrder:0")
        compare(findChild(first, "historySent").assetId, F.LBTC)
        compare(findChild(first, "historyReceived").assetId, F.USDT)
        compare(findChild(first, "historyStatus").text, "Confirmed")
        verify(!first.hovering)
        mouseMove(first, 20, first.height / 2)
        tryVerify(() => first.hovering)
        shot("home_order_history_hover")
        Rig.clearPlatformCalls()
        mouseClick(findChild(first, "historyLink"))
        tryVerify(() => Rig.platformCalls().some(c => c.startsWith("openUrl")))
        const opened = Rig.platformCalls().filter(c => c.startsWith("openUrl"))
        compare(opened.length, 1)
        verify(opened[0].endsWith("/tx/" + "ab".repeat(32)), opened[0])
        verify(!findChild(visualChild(list, "historyOrder:2"), "historyLink").visible, "no transaction, no link")
        // Left and shown again: the first page is asked again, never offset by the old one.
        mouseClick(visualChild(panel, "tab:orders"))
        tryVerify(() => findChild(panel, "historyList") === null)
        wait(50)
        Rig.clearToLog()
        mouseClick(visualChild(panel, "tab:history"))
        tryVerify(() => Rig.toLog().some(r => r.loadHistory !== undefined))
        compare(Rig.toLog().filter(r => r.loadHistory !== undefined).map(r => r.loadHistory), [{ skip: 0, count: 20 }])
        tryCompare(findChild(panel, "historyList"), "count", 0)
        mouseClick(visualChild(panel, "tab:unconfirmed"))
    }

    // What each kind's body lists: a payment to oneself shows what it cost (the fee is
    // its only balance); an unknown kind lists every balance, the fee's among them,
    // without a forced sign and "???" for an asset the wallet doesn't know.
    function test_9d_theTxPopupListsTheBalancesItsKindNeeds_data() {
        return [
            { tag: "internal", txid: "aa03", type: "Internal", box: "balancesBox",
              rows: [{ label: "L-BTC", amount: "-0.00000250" }] },
            { tag: "sent", txid: "aa02", type: "Sent", box: "balancesBox",
              rows: [{ label: "L-BTC", amount: "-0.00050250" }, { label: "USDt", amount: "-0.01000000" }] },
            { tag: "received", txid: "aa04", type: "Received", box: "balancesBox",
              rows: [{ label: "USDt", amount: "+25.00000000" }] },
            { tag: "unknown", txid: "aa05", type: "Unknown", box: "unknownBox",
              rows: [{ label: "Amount", amount: "-0.00000250 L-BTC" }, { label: "Amount", amount: "0.01000000 USDt" },
                     { label: "Amount", amount: "-0.00500000 USDt" }, { label: "Amount", amount: "0.00000007 ???" }] },
        ]
    }
    function test_9d_theTxPopupListsTheBalancesItsKindNeeds(data) {
        // Spent the fee, received and paid USDt, and an asset nobody named: no kind fits.
        // (Last in the file: it is the latest update the home page's tab shows.)
        Rig.postFrom({ updatedTxs: { items: [
            F.tx("aa05", 1699999000000, [{ assetId: F.LBTC, amount: "-250" }, { assetId: F.USDT, amount: "1000000" },
                                         { assetId: F.USDT, amount: "-500000" }, { assetId: "ab".repeat(32), amount: "7" }], 250)
        ] } })
        tryVerify(() => Transactions.details("aa05").id !== undefined)
        DesktopDialog.showTx(data.txid, false)
        tryVerify(() => findChild(window.contentItem, "DTxPopup") !== null)
        const popup = findChild(window.contentItem, "DTxPopup")
        const type = findChild(popup, "typeName").text
        const box = findChild(popup, data.box)
        const shown = box !== null && box.visible
        const rows = box === null ? [] : box.rows.map(r => ({ label: r.label, amount: r.amount }))
        shot("tx_popup_" + data.tag)
        DesktopDialog.closePopups()
        tryVerify(() => findChild(window.contentItem, "DTxPopup") === null)
        compare(type, data.type)
        verify(shown, data.box + " shows")
        compare(JSON.stringify(rows), JSON.stringify(data.rows))
    }
}
