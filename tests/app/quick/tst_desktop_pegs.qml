// The peg page on the fake library: it opens on peg-in, a peg's details over it hand
// the page back when they close, "Generate address" pressed twice asks once and the
// answer shows the address, and the peg-out's fee dialog writes its rates with one
// decimal, keeps the saved choice, steps its slider by the keys and prices the peg-out
// again with the saved rate.
import QtQuick
import QtTest
import Corvanta.State
import Corvanta.Desktop
import Corvanta.Kit
import Corvanta.TestRig
import "WalletFixture.js" as F

TestCase {
    id: test
    name: "DesktopPegs"
    when: windowShown

    property var window: null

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
    function item(name) { return findChild(window.contentItem, name) || visualChild(window.contentItem.parent, name) }
    function requests(variant) { return Rig.toLog().filter(r => r[variant] !== undefined).map(r => r[variant]) }
    function shoot(name) {
        if (Rig.shotDir() === "")
            return
        wait(300)
        grabImage(window.contentItem).save(Rig.shotDir() + "/pegs_" + name + ".png")
    }

    function initTestCase() {
        // A Jade wallet: the user's consent is the confirmation alone.
        window = Rig.launch(test, { settings: { env: 5, jade_id: "jade-1" } })
        window.requestActivate()
        tryVerify(() => window.active)
        tryVerify(() => Rig.clientStarts() === 1)
        Rig.postFrom({ envSettings: { policyAssetId: F.LBTC, usdtAssetId: F.USDT, eurxAssetId: F.EURX } })
        Rig.postFrom({ newAsset: F.asset(F.LBTC, "L-BTC", 8, { name: "Liquid Bitcoin" }) })
        Rig.postFrom({ walletLoaded: {} })
        Rig.postFrom({ serverConnected: {} })
        tryVerify(() => item("desktopNavigator").currentItem.objectName === "route:registered")
        Rig.postFrom({ serverStatus: { minPegInAmount: "100000", minPegOutAmount: "200000", serverFeePercentPegIn: 0.1,
                                       serverFeePercentPegOut: 0.1,
                                       bitcoinFeeRates: [{ blocks: 2, value: 0.5 }, { blocks: 6, value: 0.5 }, { blocks: 1, value: 3 }] } })
        mouseClick(findChild(window.contentItem, "navigationButton4"))
        tryVerify(() => item("dPegInOut") !== null)
        tryVerify(() => item("dPegIn") !== null)
    }

    function test_0_aPegPopupHandsThePageBack() {
        // The page opened on peg-in and said so.
        tryVerify(() => requests("activePage").indexOf("PEG_IN") >= 0)
        compare(requests("activePage")[requests("activePage").length - 1], "PEG_IN")
        Rig.postFrom({ updatedPegs: { orderId: "order1", items: [
            { id: "pegin1", createdAt: "1700000300000",
              peg: { isPegIn: true, amountSend: "500000", amountRecv: "499500", addrSend: "tb1qsend",
                     addrRecv: "tlq1qqrecv", txidSend: "bb01" } }] } })
        tryVerify(() => Pegs.pegOrderIdOf("pegin1") === "order1")
        Rig.clearToLog()
        DesktopDialog.showTx("pegin1", true)
        tryVerify(() => findChild(window.contentItem, "DPegPopup") !== null)
        // The details follow the peg-out values while they show...
        tryVerify(() => activePages() === "PEG_OUT")
        DesktopDialog.closePopups()
        tryVerify(() => findChild(window.contentItem, "DPegPopup") === null)
        // ...and give the library the peg-in page under them back, not OTHER.
        tryVerify(() => activePages() === "PEG_OUT,PEG_IN", 5000, activePages())
        wait(50)
        compare(activePages(), "PEG_OUT,PEG_IN")
        verify(item("dPegIn") !== null)
    }
    function activePages() { return requests("activePage").join(",") }

    function test_1_generateAddressAsksOnceUntilTheAnswer() {
        Rig.clearToLog()
        tryVerify(() => item("generateAddress") !== null && item("generateAddress").visible)
        waitForRendering(window.contentItem)
        mouseClick(item("generateAddress"))
        mouseClick(item("generateAddress"))
        tryVerify(() => requests("pegInRequest").length === 1)
        wait(100)
        compare(requests("pegInRequest").length, 1)
        verify(!item("generateAddress").enabled)
        // The progress circle beside the button turns in the accent colour.
        verify(item("pegInProgress").visible && item("pegInProgress").running)
        compare(String(item("pegInProgress").palette.dark), "#00c5ff")
        // No minimum is shown until the server sends it (not a minimum of 0).
        compare(item("pegInMinimum").text, "")
        shoot("pegin_waiting")
        Rig.postFrom({ subscribedValue: { pegInMinAmount: "100000" } })
        tryCompare(item("pegInMinimum"), "text", "Minimum amount: 0.001 BTC")
        Rig.postFrom({ peginWaitTx: { pegAddr: "tb1qw508d6qejxtdg4y5r3zarvary0c5xw7kxpjzsx", recvAddr: "tlq1qqreceive" } })
        // Not shown before its receive address is found among the wallet's; no second
        // request meanwhile.
        tryVerify(() => requests("loadAddresses").length === 1)
        verify(!item("pegInAddress").visible)
        verify(!item("generateAddress").enabled)
        Rig.postFrom({ loadAddresses: { account: "REG", addresses: [
            { address: "tlq1qqreceive", unconfidentialAddress: "tex1qreceive", index: 0, isInternal: false, scriptType: "P2WPKH" }] } })
        tryVerify(() => item("pegInAddress") !== null && item("pegInAddress").visible)
        compare(item("pegInAddress").text, "tb1qw508d6qejxtdg4y5r3zarvary0c5xw7kxpjzsx")
        // The QR code carries the address exactly as shown.
        verify(item("pegInQr").visible)
        compare(item("pegInQr").text, "tb1qw508d6qejxtdg4y5r3zarvary0c5xw7kxpjzsx")
        verify(item("pegInQr").modules > 0)
        // "Copy address" carries the copy icon before its text.
        const copyIcon = findChild(item("copyPegInAddress"), "copyPegInAddressIcon")
        verify(copyIcon !== null && copyIcon.visible, "the copy button has its icon")
        compare(findChild(item("copyPegInAddress"), "copyPegInAddressLabel").text, "Copy address")
        // It copies the address and names it after "Copied: ".
        Rig.clearPlatformCalls()
        mouseClick(item("copyPegInAddress"))
        compare(Rig.platformCalls(), ["setClipboardText tb1qw508d6qejxtdg4y5r3zarvary0c5xw7kxpjzsx"])
        compare(Services.noticeText, "Copied: tb1qw508d6qejxtdg4y5r3zarvary0c5xw7kxpjzsx")
        Services.dismissNotice()

        // The explanation waits for the server's instant peg-in balance.
        compare(item("pegInDescription").lineCount, 0)
        compare(item("pegInDescription").height, 0)
        Rig.postFrom({ subscribedValue: { pegInWalletBalance: "0" } })
        tryCompare(item("pegInDescription"), "lineCount", 5)
        verify(item("pegInInfoLine:2").text.indexOf("99.90%") >= 0, item("pegInInfoLine:2").text)
        verify(item("pegInInfoLine:3").text.indexOf("not available") >= 0, item("pegInInfoLine:3").text)
        Rig.postFrom({ subscribedValue: { pegInWalletBalance: "50000000" } })
        tryVerify(() => item("pegInInfoLine:5") !== null)
        compare(item("pegInDescription").lineCount, 6)
        for (let i = 3; i < 6; ++i)
            verify(item("pegInInfoLine:" + i).text.indexOf("<font color=\"#00C5FF\">0.5 BTC</font>") >= 0, item("pegInInfoLine:" + i).text)
        shoot("pegin_address")

        // A peg-in whose receive address is not the wallet's: no address, the reason, and
        // "Generate address" again.
        Rig.postFrom({ peginWaitTx: { pegAddr: "tb1qforeigndeposit", recvAddr: "tlq1qqsomeoneelse" } })
        tryVerify(() => requests("loadAddresses").length === 2)
        Rig.postFrom({ loadAddresses: { account: "REG", addresses: [
            { address: "tlq1qqreceive", unconfidentialAddress: "tex1qreceive", index: 0, isInternal: false, scriptType: "P2WPKH" }] } })
        tryVerify(() => item("pegInAddressRefused").visible)
        verify(!item("pegInAddress").visible)
        verify(!item("pegInQr").visible)
        verify(item("generateAddress").visible && item("generateAddress").enabled)
        shoot("pegin_refused")
        // In the smallest window the explanation runs past the card: the body shows its
        // scroll bar, and its last line scrolls into view.
        const launch = [window.width, window.height, window.minimumWidth, window.minimumHeight]
        window.minimumWidth = 1072
        window.minimumHeight = 620
        window.width = 1072
        window.height = 620
        tryCompare(window, "height", 620)
        waitForRendering(window.contentItem)
        const body = item("dPegIn")
        verify(body.contentHeight > body.height)
        verify(item("pegInScrollBar").visible, "the peg-in body shows that it scrolls")
        body.contentY = body.contentHeight - body.height
        const last = item("pegInInfoLine:5")
        const lastBox = last.mapToItem(body, 0, 0, last.width, last.height)
        verify(lastBox.y >= 0 && lastBox.y + lastBox.height <= body.height, "the last line in view")
        body.contentY = 0
        window.minimumWidth = launch[2]
        window.minimumHeight = launch[3]
        window.width = launch[0]
        window.height = launch[1]
        tryCompare(window, "height", launch[1])
    }

    function test_2_theFeeDialogWritesOneDecimalAndKeepsTheChoice() {
        // A choice made elsewhere does not survive the fee row's first show.
        Pegs.setFeeRate(7)
        mouseClick(item("pegOutButton"))
        tryVerify(() => item("dPegOut") !== null)
        // The row chooses the two-block estimate (0.5), never under the 1.0 floor, and
        // warns about the broadcast once a rate is chosen.
        tryCompare(item("feeRateButton"), "text", "Fee rate: 1.0 sat/vbyte")
        compare(Pegs.currentFeeRate, 1)
        verify(item("pegOutBroadcastWarning").visible)
        waitForRendering(window.contentItem)
        mouseClick(item("feeRateButton"))
        tryVerify(() => item("feeMinimum") !== null && item("feeMinimum").visible)
        // The slider's floor is 1.0 even where 1.5 times the two-block rate is lower.
        compare(item("feeMinimum").text, "1.0 sats")
        // Each estimate once.
        verify(item("quickFee:0.5") !== null)
        verify(item("quickFee:3") !== null)
        compare(item("quickFee:3").text, "3.0 sat")
        // The picks fit their row: no scroll bar under them, and the panel ends with them.
        verify(!item("quickFeeRatesBar").visible)
        const picks = item("quickFeeRates")
        const panel = item("feePanel")
        const picksBottom = picks.mapToItem(panel, 0, picks.height).y
        verify(panel.height - picksBottom <= 16, "the panel ends " + (panel.height - picksBottom) + " under the picks")
        shoot("fee_dialog")
        // More picks than the row holds: then the bar shows, and stays.
        const many = []
        for (let blocks = 1; blocks <= 9; ++blocks)
            many.push({ blocks: blocks, value: 10 - blocks })
        Rig.postFrom({ serverStatus: { bitcoinFeeRates: many } })
        tryVerify(() => item("quickFeeRatesBar").visible)
        Rig.postFrom({ serverStatus: { bitcoinFeeRates: [{ blocks: 2, value: 0.5 }, { blocks: 6, value: 0.5 }, { blocks: 1, value: 3 }] } })
        tryVerify(() => !item("quickFeeRatesBar").visible)
        mouseClick(item("quickFee:3"))
        tryCompare(item("newFee"), "text", "New fee: 3.0 sats")
        mouseClick(item("feeSave"))
        tryVerify(() => Pegs.hasCurrentFeeRate && Pegs.currentFeeRate === 3)
        tryCompare(item("feeRateButton"), "text", "Fee rate: 3.0 sat/vbyte")
        shoot("pegout")
    }

    // The peg-out body is the shared peg form: L-BTC to deliver with MAX and the
    // balance, the arrows, BTC to receive with the Bitcoin address and the fee row on
    // the panel behind it, and "Peg-Out" pinned under the scrolling amounts.
    function test_2b_thePegOutShowsTheSharedSidesOfThePegForm() {
        tryVerify(() => item("dPegOut") !== null)
        const deliver = item("pegOutDeliver")
        const receive = item("pegOutReceive")
        compare(deliver.assetId, F.LBTC)
        compare(findChild(deliver, "ticker").text, "L-BTC")
        compare(findChild(receive, "ticker").text, "BTC")
        verify(findChild(deliver, "balance").visible)
        verify(findChild(findChild(receive, "addressField"), "pegOutAddress") !== null)
        verify(findChild(receive, "feeSuggestions") !== null)
        compare(item("pegOutDeliverBox").height, 109)
        compare(item("pegDirection").width, 48)
        const panel = item("pegOutReceivePanel")
        compare(panel.mapToItem(item("dPegOut"), 0, 0).y, receive.mapToItem(item("dPegOut"), 0, 0).y - 6)
        const submit = item("pegOutSubmit")
        compare(submit.text, "Peg-Out")
        compare(submit.height, 54)
        verify(!findChild(submit, "swapSentSpinner").visible)
        // The button stands at the bottom of the body, under the scrolling amounts.
        const body = item("dPegOut")
        verify(submit.y + submit.height <= body.height)
        // The arrows make it a peg-in, and "Peg-Out" brings the form back.
        mouseClick(item("pegDirection"))
        tryVerify(() => item("dPegIn") !== null)
        mouseClick(item("pegOutButton"))
        tryVerify(() => item("dPegOut") !== null)
        tryCompare(item("pegOutDeliver"), "assetId", F.LBTC)
    }

    function boxIn(target, view) { return target.mapToItem(view, 0, 0, target.width, target.height) }
    function inside(target, view) {
        const box = boxIn(target, view)
        return box.y >= 0 && box.y + box.height <= view.height
    }

    // At the content floor the whole peg-out form shows at once: the fee warning is not
    // cut at the bottom of the amounts (it would show only when scrolled) and the
    // submit button stays under it, in the window.
    function test_2c_atTheSmallestWindowTheFeeWarningShowsWhole() {
        tryVerify(() => item("dPegOut") !== null)
        const launch = [window.width, window.height, window.minimumWidth, window.minimumHeight]
        window.minimumWidth = 1072
        window.minimumHeight = 620
        window.width = 1072
        window.height = 620
        tryCompare(window, "height", 620)
        waitForRendering(window.contentItem)
        const warning = item("pegOutBroadcastWarning")
        tryVerify(() => warning.visible)
        const scroller = item("pegOutScroll")
        compare(scroller.contentY, 0)
        const box = boxIn(warning, scroller)
        verify(box.y + box.height <= scroller.height,
               "the warning ends at " + (box.y + box.height) + ", the amounts' view at " + scroller.height)
        const submit = item("pegOutSubmit")
        verify(boxIn(submit, window.contentItem).y >= boxIn(scroller, window.contentItem).y + scroller.height,
               "the button under the amounts")
        verify(inside(submit, window.contentItem), "the button in the window")
        shoot("pegout_smallest_window")
        window.minimumWidth = launch[2]
        window.minimumHeight = launch[3]
        window.width = launch[0]
        window.height = launch[1]
        tryCompare(window, "height", launch[1])
    }

    function test_3_theAmountTakesTheFocusOnlyOnce() {
        // The first peg-out build (test 2) focused the amount; the user moves to the
        // address, switches to peg-in and back: the focus is not taken again.
        tryVerify(() => item("dPegOut") !== null)
        mouseClick(item("pegOutAddress"))
        tryVerify(() => item("pegOutAddress").activeFocus)
        mouseClick(item("pegInButton"))
        tryVerify(() => item("dPegIn") !== null)
        mouseClick(item("pegOutButton"))
        tryVerify(() => item("dPegOut") !== null)
        waitForRendering(window.contentItem)
        verify(!item("pegOutDeliver").amountRow.field.activeFocus)
        const before = Pegs.sendAmountText
        keyClick(Qt.Key_9)
        keyClick(Qt.Key_9)
        wait(50)
        compare(Pegs.sendAmountText, before)
    }

    function test_3b_theAddressKeepsLettersAndDigitsAndPastesTheClipboard() {
        tryVerify(() => item("dPegOut") !== null)
        const box = findChild(item("pegOutReceive"), "addressField")
        const field = item("pegOutAddress")
        field.forceActiveFocus()
        field.selectAll()
        keyClick(Qt.Key_Delete)
        for (const c of "bc1q xyz-1")
            keyClick(c)
        compare(field.text, "bc1qxyz1")
        tryCompare(Pegs, "recvAddressExternal", "bc1qxyz1")
        shoot("pegout_address")
        // The desktop pastes; it does not scan.
        verify(findChild(box, "addressPaste").visible)
        verify(!findChild(box, "addressScan").visible)
        compare(findChild(box, "addressSuffix").width, 64)
        Rig.setClipboard(" bc1qw508d6qejxtdg4y5r3zarvary0c5xw7kv8f3t4\n")
        mouseClick(findChild(box, "addressPaste"))
        compare(field.text, "bc1qw508d6qejxtdg4y5r3zarvary0c5xw7kv8f3t4")
        compare(field.cursorPosition, field.text.length)
        tryCompare(Pegs, "recvAddressExternal", "bc1qw508d6qejxtdg4y5r3zarvary0c5xw7kv8f3t4")
        // For a moment after the tap the field does not take the focus back.
        verify(!field.activeFocus)
        verify(!field.activeFocusOnPress)
        tryVerify(() => field.activeFocusOnPress)
    }

    function test_5_theFeeSliderStepsByKeysAndSaveRepricesThePegOut() {
        Rig.postFrom({ serverStatus: { bitcoinFeeRates: [{ blocks: 1, value: 12 }, { blocks: 2, value: 10 }, { blocks: 6, value: 4.5 }] } })
        if (item("dPegOut") !== null) {
            mouseClick(item("pegInButton"))
            tryVerify(() => item("dPegIn") !== null)
        }
        mouseClick(item("pegOutButton"))
        tryVerify(() => item("dPegOut") !== null)
        // A new peg-out starts at the two-block estimate.
        tryCompare(item("feeRateButton"), "text", "Fee rate: 10.0 sat/vbyte")
        shoot("pegout_fee_row")
        const field = item("pegOutDeliver").amountRow.field
        field.forceActiveFocus()
        for (const c of "0.5")
            keyClick(c)
        tryCompare(Pegs, "sendAmountText", "0.5")
        Rig.clearToLog()
        mouseClick(item("feeRateButton"))
        const dialog = findChild(item("feeRateButton"), "desktopFeeRatesDialog")
        tryVerify(() => dialog.opened)
        const slider = findChild(dialog, "feeSlider")
        tryVerify(() => slider.visible && slider.width > 0)
        // From 1.0 to 1.5 times the two-block rate, starting at the higher of the chosen
        // rate and the two-block rate (both 10 here).
        compare(findChild(dialog, "feeMinimum").text, "1.0 sats")
        compare(findChild(dialog, "feeMaximum").text, "15.0 sats")
        compare(findChild(dialog, "newFee").text, "New fee: 10.0 sats")
        waitForRendering(window.contentItem)
        // A press takes the focus; Delete: the middle, 8; each arrow a thousandth of 14.
        mouseClick(slider, 4, slider.height / 2)
        tryVerify(() => slider.focusHighlight)
        keyClick(Qt.Key_Delete)
        tryCompare(findChild(dialog, "newFee"), "text", "New fee: 8.0 sats")
        keyClick(Qt.Key_Right)
        tryCompare(findChild(dialog, "newFee"), "text", "New fee: 8.01 sats")
        keyClick(Qt.Key_Right)
        tryCompare(findChild(dialog, "newFee"), "text", "New fee: 8.02 sats")
        shoot("fee_dialog_slider")
        compare(requests("pegOutAmount").length, 0)
        mouseClick(findChild(dialog, "feeSave"))
        tryVerify(() => !dialog.opened)
        // The chosen rate prices the typed amount again.
        tryVerify(() => requests("pegOutAmount").length === 1)
        compare(requests("pegOutAmount")[0], { amount: "50000000", isSendEntered: true, feeRate: 8.02 })
        tryCompare(item("feeRateButton"), "text", "Fee rate: 8.02 sat/vbyte")
    }

    // The open prompts, to answer the fee edit's confirmation as the user would.
    Instantiator {
        id: prompts
        model: Prompts.open
        delegate: QtObject { required property int promptId }
    }
    function answerPrompts(granted) {
        tryVerify(() => prompts.count > 0)
        while (prompts.count > 0)
            Prompts.answer(prompts.objectAt(0).promptId, granted)
    }

    function test_4_aWaitingPegOutPaysAHigherFeeOnlyWhenConfirmed() {
        Rig.postFrom({ serverStatus: { bitcoinFeeRates: [{ blocks: 2, value: 4 }, { blocks: 1, value: 8 }] } })
        Rig.postFrom({ updatedPegs: { orderId: "order9", feeRate: 3, bitcoinNetworkFee: "1200", items: [
            { id: "pegout1", createdAt: "1700000400000",
              peg: { isPegIn: false, amountSend: "1000000", amountRecv: "990000", addrSend: "lq1qsend",
                     addrRecv: "bc1qrecv", txidSend: "cc01" } }] } })
        tryVerify(() => Pegs.feeChangeAvailable("pegout1"))
        Rig.clearToLog()
        DesktopDialog.showTx("pegout1", true)
        tryVerify(() => findChild(window.contentItem, "DPegPopup") !== null)
        const popup = findChild(window.contentItem, "DPegPopup")
        // Over the peg-out page the library already follows the peg-out values.
        compare(activePages(), "")
        tryVerify(() => findChild(popup, "changePegFee") !== null && findChild(popup, "changePegFee").visible)
        mouseClick(findChild(popup, "changePegFee"))
        const dialog = findChild(popup, "desktopFeeRatesDialog")
        tryVerify(() => findChild(dialog, "feeMinimum") !== null && findChild(dialog, "feeMinimum").visible)
        // Two decimals; the order's own rate to start, which Save does not send again.
        compare(findChild(dialog, "feeMinimum").text, "1.00 sats")
        compare(findChild(dialog, "newFee").text, "New fee: 3.00 sats")
        verify(!findChild(dialog, "feeSave").enabled)
        shoot("pegout_edit_fee")

        // A raised rate, refused at the confirmation: nothing leaves.
        Rig.clearToLog()
        tryVerify(() => item("quickFee:8") !== null && item("quickFee:8").visible)
        mouseClick(item("quickFee:8"))
        tryCompare(findChild(dialog, "newFee"), "text", "New fee: 8.00 sats")
        mouseClick(findChild(dialog, "feeSave"))
        answerPrompts(false)
        wait(50)
        compare(requests("pegEdit").length, 0)

        // Confirmed: one request with the order and the new rate. (The confirmation's
        // box may still be fading out over the details when the button is pressed.)
        tryVerify(() => !dialog.opened && prompts.count === 0)
        waitForRendering(window.contentItem)
        wait(200)
        mouseClick(item("changePegFee"))
        tryVerify(() => dialog.opened)
        tryVerify(() => item("quickFee:8") !== null && item("quickFee:8").visible)
        waitForRendering(window.contentItem)
        mouseClick(item("quickFee:8"))
        tryCompare(findChild(dialog, "newFee"), "text", "New fee: 8.00 sats")
        mouseClick(findChild(dialog, "feeSave"))
        // (The confirmation may come in more than one question.)
        tryVerify(() => {
            while (prompts.count > 0)
                Prompts.answer(prompts.objectAt(0).promptId, true)
            return requests("pegEdit").length === 1
        })
        compare(requests("pegEdit")[0], { orderId: "order9", feeRate: 8 })
        DesktopDialog.closePopups()
        tryVerify(() => findChild(window.contentItem, "DPegPopup") === null)
        wait(50)
        compare(activePages(), "")
    }
}
