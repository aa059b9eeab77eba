// The send pop-up end to end on the fake library: typed address and amount, the
// integer funds check, the review of the created transaction's addressees, one
// broadcast after the user confirms, a fresh pop-up afterwards, refused outputs and
// payment requests, and the export of the reviewed transaction.
import QtQuick
import QtTest
import Corvanta.TestRig
import Corvanta.Core
import Corvanta.Desktop
import Corvanta.State
import "WalletFixture.js" as F

TestCase {
    id: test
    name: "WalletSend"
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
        // PIN protection on: BROADCAST asks the PIN dialog, which this test answers.
        window = Rig.launch(test, { settings: { env: 5, pinProtectionField: "true", pinSalt: "salt",
                                                pinEncryptedData: "data", pinIdentifierField: "id", pinHmac: "hmac" } })
        window.requestActivate()
        tryVerify(() => Rig.clientStarts() === 1)
        // The start-up unlock, answered as the PIN dialog would after a right PIN.
        tryVerify(() => Rig.openPrompts().length === 1)
        compare(Rig.openPrompts()[0].kind, "PinBlockade")
        Prompts.answer(Rig.openPrompts()[0].id, true)
        tryVerify(() => Rig.openPrompts().length === 0)
        F.loadWallet(Rig)
        Rig.postFrom({ balanceUpdate: { account: "REG", balances: [{ assetId: F.LBTC, amount: "100000000" }] } })
        tryVerify(() => findChild(window.contentItem, "DHome") !== null, 5000)
    }

    // A case that failed in another language leaves the next ones in English.
    function cleanup() {
        if (Translations.language !== "en")
            Translations.setLanguage("en")
    }

    function openSend() {
        mouseClick(findChild(window.contentItem, "toolbarSend"))
        tryVerify(() => findChild(window.contentItem, "sendCreatePage") !== null)
        return findChild(window.contentItem, "sendCreatePage")
    }
    // The address as a paste puts it (typed key by key, its first characters would
    // already read as an address to the fake library's check).
    function paste(page, text) { findChild(page, "addressField").text = text }
    function typeInto(field, text) {
        field.forceActiveFocus()
        field.selectAll()
        keyClick(Qt.Key_Backspace)
        for (const c of text)
            keyClick(c)
    }
    function createdTx(id, addressees) {
        return { createTxResult: { createdTx: {
            id: id, req: { addressees: addressees, utxos: [] }, inputCount: 1, outputCount: addressees.length + 1,
            size: "2500", vsize: "700", discountVsize: "300", networkFee: "33", feePerByte: 0.1, addressees: addressees } } }
    }
    // Items of the overlay (menus, pop-ups) are visual children only.
    function overlayChild(node, name) {
        if (node.objectName === name && node.visible)
            return node
        const children = node.children || []
        for (let i = 0; i < children.length; ++i) {
            const found = overlayChild(children[i], name)
            if (found !== null)
                return found
        }
        return null
    }
    function createTxCount() { return Rig.toLog().filter(r => r.createTx !== undefined).length }
    function sendTxRequests() { return Rig.toLog().filter(r => r.sendTx !== undefined) }

    function test_1_fundsAreComparedInUnits() {
        const page = openSend()
        const amount = findChild(page, "amountField")
        paste(page, F.ADDRESS)
        typeInto(amount, "1.00000001")
        tryVerify(() => findChild(page, "insufficientFunds").visible)
        verify(!findChild(window.contentItem, "reviewButton").enabled)
        typeInto(amount, "1.00000000")
        tryVerify(() => !findChild(page, "insufficientFunds").visible)
        tryVerify(() => findChild(window.contentItem, "reviewButton").enabled)
        mouseClick(findChild(window.contentItem, "popupClose"))
        tryVerify(() => findChild(window.contentItem, "DSendPopup") === null)
    }

    function test_2_reviewBroadcastOnce() {
        Rig.clearToLog()
        const page = openSend()
        verify(Endpoint.sendPopupOpen)
        // The address as the user pastes it: surrounding blanks and a line break go.
        Rig.setClipboard("  " + F.ADDRESS + "\n")
        mouseClick(findChild(page, "addressPaste"))
        tryVerify(() => findChild(page, "parsedAddress").visible)
        typeInto(findChild(page, "amountField"), "0.001")
        tryVerify(() => findChild(window.contentItem, "reviewButton").enabled)
        shot("send_create")
        mouseClick(findChild(window.contentItem, "reviewButton"))
        tryVerify(() => createTxCount() === 1)
        const request = Rig.lastTo("createTx").createTx
        compare(request.addressees.length, 1)
        compare(request.addressees[0].address, F.ADDRESS)
        compare(request.addressees[0].amount, "100000")
        // The library's transaction pays two addressees: the review lists those, whole.
        Rig.postFrom(createdTx("created1", [{ address: F.ADDRESS, amount: "100000", assetId: F.LBTC },
                                            { address: F.ADDRESS2, amount: "5000", assetId: F.LBTC }]))
        tryVerify(() => findChild(window.contentItem, "sendReviewPage") !== null)
        const review = findChild(window.contentItem, "sendReviewPage")
        const list = findChild(review, "reviewRecipients")
        tryVerify(() => F.delegates(list, "recipient").length === 2)
        compare(F.delegates(list, "recipient").map(d => findChild(d, "recipientAddress").text), [F.ADDRESS, F.ADDRESS2])
        compare(F.delegates(list, "recipient").map(d => findChild(d, "recipientAmount").text), ["0.00100000", "0.00005000"])
        // The rows the phone's confirmation draws too.
        compare(F.delegates(list, "recipient").map(F.viewName), ["RowTxReceiver", "RowTxReceiver"])
        compare(F.viewName(findChild(review, "networkFeeRow")), "RowTxDetail")
        compare(findChild(findChild(review, "networkFeeRow"), "value").text, "0.00000033 L-BTC")
        shot("send_review")

        // BROADCAST asks for the PIN first. The PIN dialog is modal: a click beside it
        // reaches nothing under it (neither BROADCAST, where the dialog leaves it in
        // view, nor the pop-up's barrier at the window's edge); a second broadcast asked
        // meanwhile asks nothing more; nothing is sent.
        const broadcast = findChild(window.contentItem, "broadcastButton")
        // BROADCAST holds the keyboard focus when the page shows: Enter broadcasts.
        tryVerify(() => broadcast.activeFocus, 2000, "BROADCAST has the focus")
        // The PIN dialog closed without the PIN: nothing goes out, BROADCAST is back.
        keyClick(Qt.Key_Return)
        tryVerify(() => Rig.openPrompts().length === 1)
        compare(Rig.openPrompts()[0].kind, "PinBlockade")
        Prompts.answer(Rig.openPrompts()[0].id, false)
        tryVerify(() => broadcast.enabled)
        compare(sendTxRequests().length, 0)
        mouseClick(broadcast)
        tryVerify(() => Rig.openPrompts().length === 1)
        const pinFrame = findChild(findChild(window.contentItem, "pinProtection"), "popupPageFrame")
        const frameBox = pinFrame.mapToItem(window.contentItem, 0, 0, pinFrame.width, pinFrame.height)
        const button = broadcast.mapToItem(window.contentItem, broadcast.width / 2, broadcast.height / 2)
        const beside = [Qt.point(4, window.height / 2)]
        if (button.x < frameBox.x || button.x > frameBox.x + frameBox.width
                || button.y < frameBox.y || button.y > frameBox.y + frameBox.height)
            beside.push(button)
        for (const point of beside)
            mouseClick(window.contentItem, point.x, point.y)
        wait(50)
        compare(Rig.openPrompts().length, 1)
        verify(findChild(window.contentItem, "sendReviewPage") !== null, "the send pop-up stays")
        WalletScreens.broadcast()
        compare(Rig.openPrompts().length, 1)
        compare(sendTxRequests().length, 0)
        verify(!broadcast.enabled)
        Prompts.answer(Rig.openPrompts()[0].id, true)
        tryVerify(() => sendTxRequests().length === 1)
        compare(sendTxRequests()[0].sendTx.id, "created1")
        WalletScreens.broadcast()
        wait(20)
        compare(sendTxRequests().length, 1)
        compare(Rig.openPrompts().length, 0)

        // Success: the transaction pop-up replaces the send pop-up.
        Rig.postFrom({ sendResult: { txItem: F.tx("cc01", 1700000500000, [{ assetId: F.LBTC, amount: "-105033" }], 33, [0, 2]) } })
        tryVerify(() => findChild(window.contentItem, "DTxPopup") !== null)
        verify(!WalletScreens.broadcasting)
        DesktopDialog.closePopups()
    }

    function test_3_reopenedPopupIsEmpty() {
        const page = openSend()
        compare(findChild(page, "addressField").text, "")
        compare(findChild(page, "amountField").text, "")
        compare(WalletScreens.listedOutputs.length, 0)
        compare(Payments.createTxState, Payments.CreateTxState.Empty)
        compare(Payments.selectedInputCount, 0)
        verify(!findChild(window.contentItem, "reviewButton").enabled)
        mouseClick(findChild(window.contentItem, "popupClose"))
        tryVerify(() => findChild(window.contentItem, "DSendPopup") === null)
    }

    function test_4_invalidOutputsSayWhy() {
        Rig.clearToLog()
        const page = openSend()
        paste(page, F.ADDRESS)
        typeInto(findChild(page, "amountField"), "0")
        keyClick(Qt.Key_Return)
        tryCompare(findChild(page, "insertError"), "text", "Enter an amount above zero")
        compare(WalletScreens.listedOutputs.length, 0)
        compare(createTxCount(), 0)
        // Two valid outputs listed one after the other, then Review sends both.
        typeInto(findChild(page, "amountField"), "0.1")
        mouseClick(findChild(window.contentItem, "addMoreOutputs"))
        tryCompare(WalletScreens.listedOutputs, "length", 1)
        paste(page, F.ADDRESS2)
        typeInto(findChild(page, "amountField"), "0.2")
        mouseClick(findChild(window.contentItem, "addMoreOutputs"))
        tryCompare(WalletScreens.listedOutputs, "length", 2)
        // The listed amounts count against the balance: 0.7 more would be too much.
        paste(page, F.ADDRESS)
        typeInto(findChild(page, "amountField"), "0.70000001")
        tryVerify(() => findChild(page, "insufficientFunds").visible)
        keyClick(Qt.Key_Return)
        tryCompare(findChild(page, "insertError"), "text", "Insufficient funds")
        compare(createTxCount(), 0)
        mouseClick(findChild(window.contentItem, "popupClose"))
        tryVerify(() => findChild(window.contentItem, "DSendPopup") === null)
    }

    function test_5_paymentRequestInAnotherAsset() {
        const page = openSend()
        const unknown = "11".repeat(32)
        findChild(page, "addressField").text = "liquidnetwork:" + F.ADDRESS + "?amount=0.5&assetid=" + unknown
        tryVerify(() => findChild(page, "addressError").visible)
        compare(findChild(page, "addressError").text, "This wallet holds none of the requested asset")
        compare(findChild(page, "amountField").text, "")
        verify(!findChild(window.contentItem, "reviewButton").enabled)
        // The same request in L-BTC fills the amount and shows the bare address.
        findChild(page, "addressField").text = "liquidnetwork:" + F.ADDRESS + "?amount=0.5&assetid=" + F.LBTC
        tryVerify(() => findChild(page, "parsedAddress").visible)
        compare(findChild(page, "parsedAddressText").text, F.ADDRESS)
        tryCompare(findChild(page, "amountField"), "text", "0.5")
        mouseClick(findChild(window.contentItem, "popupClose"))
        tryVerify(() => findChild(window.contentItem, "DSendPopup") === null)
    }

    function test_6_exportWritesTheReviewedTransaction() {
        openSend()
        Rig.postFrom(createdTx("created2", [{ address: F.ADDRESS2, amount: "7000", assetId: F.LBTC }]))
        tryVerify(() => findChild(window.contentItem, "sendReviewPage") !== null)
        const path = Rig.shotDir() !== "" ? Rig.shotDir() + "/export.json" : "/tmp/corvanta_export_test_" + Date.now() + ".json"
        Rig.setChosenPath(path)
        Rig.clearPlatformCalls()
        mouseClick(findChild(window.contentItem, "exportTxButton"))
        tryVerify(() => findChild(window.contentItem, "DViewTxPopup") !== null)
        compare(findChild(window.contentItem, "firstAddressee").text, F.ADDRESS2)
        shot("view_tx")
        mouseClick(findChild(window.contentItem, "exportFileButton"))
        tryVerify(() => findChild(window.contentItem, "DExportTxSuccess") !== null)
        // Its content stands in the middle of the pop-up, no empty band under OK.
        const success = findChild(window.contentItem, "DExportTxSuccess")
        const panel = findChild(success, "popupPanel")
        tryVerify(() => panel.height === 360)
        const content = findChild(success, "exportSuccessContent").mapToItem(panel, 0, 0)
        const ok = findChild(success, "exportSuccessOk")
        const below = panel.height - ok.mapToItem(panel, 0, ok.height).y
        verify(Math.abs(below - content.y) <= 1, "room above " + content.y + ", below OK " + below)
        shot("export_success")
        const save = Rig.platformCalls().filter(c => c.startsWith("saveFileName"))
        compare(save.length, 1)
        verify(save[0].endsWith(" Corvanta_1700000000000_unsigned.json"), save[0])
        // OK closes the success and the send pop-up, which leaves the send as it was.
        mouseClick(ok)
        tryVerify(() => findChild(window.contentItem, "DExportTxSuccess") === null)
        tryVerify(() => findChild(window.contentItem, "DSendPopup") === null)
        compare(Payments.createTxState, Payments.CreateTxState.Created)
        compare(Payments.createdTx.outputCount, "2")
        // The file holds the reviewed addressee: importing it asks for that payment.
        Rig.clearToLog()
        mouseClick(findChild(window.contentItem, "toolbarImport"))
        tryVerify(() => findChild(window.contentItem, "DOpenTxImport") !== null)
        mouseClick(findChild(window.contentItem, "importFileButton"))
        tryVerify(() => createTxCount() === 1)
        const request = Rig.lastTo("createTx").createTx
        compare(request.addressees.length, 1)
        compare(request.addressees[0].address, F.ADDRESS2)
        compare(request.addressees[0].amount, "7000")
        tryVerify(() => findChild(window.contentItem, "DSendPopup") !== null)
        verify(findChild(window.contentItem, "DOpenTxImport") === null)
        Rig.setChosenPath("")
        DesktopDialog.closePopups()
    }

    function test_7_typingALinkDoesNotActOnIt() {
        mouseClick(findChild(window.contentItem, "toolbarImport"))
        tryVerify(() => findChild(window.contentItem, "DOpenTxImport") !== null)
        const before = PageStatus.status
        const field = findChild(window.contentItem, "importField")
        field.text = "https://corvanta.app/send/?address=" + F.ADDRESS
        // Recognised (CONTINUE enables) but not applied: no payment, no page change.
        tryVerify(() => findChild(window.contentItem, "importContinue").enabled)
        shot("import")
        compare(Links.paymentAddress, "")
        compare(PageStatus.status, before)
        field.text = ""
        verify(!findChild(window.contentItem, "importContinue").enabled)
        DesktopDialog.closePopups()
        tryVerify(() => findChild(window.contentItem, "DOpenTxImport") === null)
    }

    function test_8_aLocalProgramsPaymentOpensTheSendPopupOnce() {
        // An earlier send left an output listed (its pop-up went without the close
        // button); the request opens a pop-up without it. While a send pop-up is open
        // the endpoint refuses requests, so none is open here.
        const page = openSend()
        paste(page, F.ADDRESS2)
        typeInto(findChild(page, "amountField"), "0.3")
        mouseClick(findChild(window.contentItem, "addMoreOutputs"))
        tryCompare(WalletScreens.listedOutputs, "length", 1)
        DesktopDialog.closePopups()
        tryVerify(() => findChild(window.contentItem, "DSendPopup") === null)
        verify(!Endpoint.sendPopupOpen)
        Rig.endpointPayment(F.LBTC, F.ADDRESS, "0.25")
        tryVerify(() => findChild(window.contentItem, "sendCreatePage") !== null)
        const fresh = findChild(window.contentItem, "sendCreatePage")
        compare(WalletScreens.listedOutputs.length, 0)
        tryCompare(findChild(fresh, "parsedAddressText"), "text", F.ADDRESS)
        tryCompare(findChild(fresh, "amountField"), "text", "0.25")
        verify(!Endpoint.hasCreateTransaction, "the request is taken once")
        mouseClick(findChild(window.contentItem, "popupClose"))
        tryVerify(() => findChild(window.contentItem, "DSendPopup") === null)
    }

    // The fee asset menu dismissed without a pick keeps the asset shown (the first entry
    // of its list, USDt, never slips in); the review asks for the chosen one; the next
    // send starts from L-BTC, which pays while the wallet holds some.
    function test_8b_feeAssetMenuDismissedKeepsTheChoice() {
        // USDt listed by the wallet: it may pay the fee through payjoin.
        Rig.postFrom({ newAsset: F.asset(F.USDT, "USDt", 8, { name: "Tether USD", payjoin: true, alwaysShow: true, swapMarket: true }) })
        Rig.postFrom({ balanceUpdate: { account: "REG", balances: [{ assetId: F.LBTC, amount: "100000000" },
                                                                   { assetId: F.USDT, amount: "5000000000" }] } })
        Rig.clearToLog()
        let page = openSend()
        paste(page, F.ADDRESS)
        typeInto(findChild(page, "amountField"), "0.001")
        let button = findChild(page, "feeAssetButton")
        tryVerify(() => button.visible)
        tryCompare(Payments, "feeAssetIds", [F.USDT, F.LBTC])
        compare(Payments.feeAssetId, F.LBTC)
        const menu = findChild(page, "feeMenu")
        // The menu is opened by the button's press action; the dismissal under test is a
        // real press beside it.
        function openMenu() {
            button.clicked()
            tryVerify(() => menu.opened)
        }
        function dismissMenu() {
            openMenu()
            // A press beside the menu, on the amount field.
            mouseClick(findChild(page, "amountField"))
            tryVerify(() => !menu.visible)
        }
        dismissMenu()
        compare(Payments.feeAssetId, F.LBTC)
        compare(findChild(page, "feeAssetTicker").text, "L-BTC")
        openMenu()
        // The menu's entry, as a pick triggers it (it lies on the window's overlay).
        overlayChild(window.contentItem.parent, "feeChoice:USDt").triggered()
        tryVerify(() => !menu.visible)
        tryCompare(Payments, "feeAssetId", F.USDT)
        dismissMenu()
        compare(Payments.feeAssetId, F.USDT)
        compare(findChild(page, "feeAssetTicker").text, "USDt")
        mouseClick(findChild(window.contentItem, "reviewButton"))
        tryVerify(() => createTxCount() === 1)
        compare(Rig.lastTo("createTx").createTx.feeAssetId, F.USDT)
        mouseClick(findChild(window.contentItem, "popupClose"))
        tryVerify(() => findChild(window.contentItem, "DSendPopup") === null)

        page = openSend()
        paste(page, F.ADDRESS)
        typeInto(findChild(page, "amountField"), "0.001")
        button = findChild(page, "feeAssetButton")
        tryVerify(() => button.visible)
        compare(Payments.feeAssetId, F.LBTC)
        compare(findChild(page, "feeAssetTicker").text, "L-BTC")
        mouseClick(findChild(window.contentItem, "popupClose"))
        tryVerify(() => findChild(window.contentItem, "DSendPopup") === null)
        Rig.postFrom({ balanceUpdate: { account: "REG", balances: [{ assetId: F.LBTC, amount: "100000000" }] } })
    }

    // At the smallest window the pages' titles and buttons stay on screen; the content
    // between them scrolls.
    // A press on the panel's empty margin is not a press beside the pop-up: the form and
    // what it holds stay; a press on the dimmed barrier beside the panel closes it.
    function test_8c_aPressOnThePanelKeepsThePopup() {
        const page = openSend()
        paste(page, F.ADDRESS)
        const panel = findChild(window.contentItem, "popupPanel")
        tryVerify(() => panel.opacity === 1 && panel.height > 0)
        mouseClick(panel, 6, panel.height / 2)
        mouseClick(panel, panel.width / 2, panel.height - 6)
        wait(100)
        verify(findChild(window.contentItem, "DSendPopup") !== null)
        compare(findChild(page, "addressField").text, F.ADDRESS)
        const barrier = findChild(window.contentItem, "barrier")
        mouseClick(barrier, 4, 4)
        tryVerify(() => findChild(window.contentItem, "DSendPopup") === null)
    }

    function test_9_theSmallestWindowKeepsTheButtonsOnScreen() {
        const launchWidth = window.width
        const launchHeight = window.height
        window.width = window.minimumWidth
        window.height = window.minimumHeight
        tryCompare(window, "height", window.minimumHeight)
        function inside(item) {
            const box = item.mapToItem(window.contentItem, 0, 0, item.width, item.height)
            return box.y >= 0 && box.y + box.height <= window.height && box.x >= 0 && box.x + box.width <= window.width
        }
        const page = openSend()
        wait(250)  // the panel's height animates
        tryVerify(() => inside(findChild(page, "popupPanel")))
        verify(inside(findChild(window.contentItem, "reviewButton")))
        verify(inside(findChild(page, "popupClose")))
        Rig.postFrom(createdTx("created3", [{ address: F.ADDRESS, amount: "1000", assetId: F.LBTC }]))
        tryVerify(() => findChild(window.contentItem, "sendReviewPage") !== null)
        const review = findChild(window.contentItem, "sendReviewPage")
        wait(250)
        tryVerify(() => inside(findChild(review, "popupPanel")))
        verify(inside(findChild(window.contentItem, "broadcastButton")))
        DesktopDialog.closePopups()
        tryVerify(() => findChild(window.contentItem, "DSendPopup") === null)
        window.width = launchWidth
        window.height = launchHeight
    }

    // A text that is no address says so once it is written out (the field left, or
    // REVIEW or Enter pressed), never while it may still be being typed.
    function test_10_aTextThatIsNoAddressIsMarkedOnceWritten() {
        const page = openSend()
        const field = findChild(page, "addressField")
        compare(findChild(page, "DAddrTextField").height, 98)
        mouseClick(field.input)
        for (const c of "qq1notanaddress")
            keyClick(c)
        compare(Payments.sendAddress, "qq1notanaddress")
        wait(50)
        verify(!findChild(page, "addressError").visible, "still being typed")
        // Left for the amount: marked.
        mouseClick(findChild(page, "amountField"))
        tryVerify(() => findChild(page, "addressError").visible)
        compare(findChild(page, "addressError").text, "Invalid address")
        verify(!findChild(window.contentItem, "reviewButton").enabled)
        shot("send_invalid_address")
        // Typing again: no mark until it is left again.
        mouseClick(field.input)
        keyClick("x")
        tryVerify(() => !findChild(page, "addressError").visible)
        // Enter in the amount (the review's way from the keyboard) marks it once: the
        // line under the outputs does not repeat it.
        typeInto(findChild(page, "amountField"), "0.1")
        keyClick(Qt.Key_Return)
        tryVerify(() => findChild(page, "addressError").visible)
        compare(findChild(page, "addressError").text, "Invalid address")
        verify(!findChild(page, "insertError").visible)
        // The mark (a text of the wallet's screens, not of the view) follows a language
        // switch while it shows.
        compare(Translations.setLanguage("ar"), "ar")
        const arabic = qsTranslate("corvanta::app::desktop::WalletScreens", "Invalid address")
        verify(arabic !== "Invalid address", "an Arabic text to look for")
        tryCompare(findChild(page, "addressError"), "text", arabic)
        compare(Translations.setLanguage("en"), "en")
        tryCompare(findChild(page, "addressError"), "text", "Invalid address")
        compare(createTxCount(), 0)
        // An address clears the mark and shows in the box.
        paste(page, F.ADDRESS)
        tryVerify(() => findChild(page, "parsedAddress").visible)
        compare(findChild(page, "parsedAddress").height, 98)
        verify(!findChild(page, "addressError").visible)
        mouseClick(findChild(window.contentItem, "popupClose"))
        tryVerify(() => findChild(window.contentItem, "DSendPopup") === null)
    }

    // The asset's drop-down opens "Select currency" over the pop-up; a row picks the
    // asset to send, the close button picks nothing.
    function test_11_selectCurrencyChoosesTheAssetToSend() {
        Rig.postFrom({ balanceUpdate: { account: "REG", balances: [{ assetId: F.LBTC, amount: "100000000" },
                                                                  { assetId: F.USDT, amount: "2500000000" }] } })
        tryVerify(() => WalletScreens.sendAssets.indexOf(F.USDT) >= 0)
        const page = openSend()
        compare(Payments.sendAssetId, F.LBTC)
        mouseClick(findChild(page, "tickerDropdown"))
        const picker = findChild(findChild(page, "tickerDropdown"), "DPaymentSelectAsset")
        tryVerify(() => picker !== null && picker.opened)
        compare(findChild(picker.contentItem, "selectCurrencyTitle").text, "Select currency")
        const panel = findChild(picker.contentItem, "popupPanel")
        compare(panel.width, 580)
        tryCompare(panel, "height", Math.min(710, window.height - 32))
        tryVerify(() => findChild(picker.contentItem, "assetChoice:USDt") !== null, 3000, JSON.stringify(picker.rows) + " of " + JSON.stringify(picker.availableAssets))
        verify(findChild(picker.contentItem, "assetChoice:L-BTC") !== null)
        compare(findChild(findChild(picker.contentItem, "assetChoice:USDt"), "assetBalance").text, "25.00000000")
        shot("send_select_currency")
        // Closed without a pick: the asset stays.
        mouseClick(findChild(picker.contentItem, "popupClose"))
        tryVerify(() => !picker.opened)
        compare(Payments.sendAssetId, F.LBTC)
        mouseClick(findChild(page, "tickerDropdown"))
        tryVerify(() => picker.opened)
        mouseClick(findChild(picker.contentItem, "assetChoice:USDt"))
        tryVerify(() => !picker.opened)
        tryCompare(Payments, "sendAssetId", F.USDT)
        compare(findChild(page, "ticker").text, "USDt")
        mouseClick(findChild(window.contentItem, "popupClose"))
        tryVerify(() => findChild(window.contentItem, "DSendPopup") === null)
        Rig.postFrom({ balanceUpdate: { account: "REG", balances: [{ assetId: F.LBTC, amount: "100000000" }] } })
    }
}
