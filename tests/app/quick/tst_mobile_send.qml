// Sending on the phone, in the 400 x 800 window: Home's Pay opens the recipient page; an
// address of the other network reads "Invalid address", a valid pasted one moves on by
// itself; "Create transaction" picks the asset in "Select currency", checks the amount in
// units (MAX, "Insufficient funds", the value in the default currency) and asks
// `To.createTx`; a refusal shows the library's reason and keeps only the receiver; the
// confirmation lists the created transaction's own addressees (the request's list is
// empty on this path) with their addresses in full and its figures; SEND asks for the
// PIN and then sends one `To.sendTx`; closing leads back by the number of addressees.
import QtQuick
import QtTest
import Corvanta.TestRig
import Corvanta.State
import Corvanta.Desktop
import Corvanta.Connect
import "WalletFixture.js" as F

TestCase {
    id: test
    name: "MobileSend"
    when: windowShown
    property var window: null

    readonly property string zeroAsset: "33".repeat(32)

    function pages() { return findChild(window.contentItem, "mobilePages") }
    function topPage() { return pages().currentItem ? pages().currentItem.objectName : "" }
    // From the window's root item: pop-ups and dialogs lie on its overlay.
    function item(name) { return findChild(window.contentItem.parent, name) }
    // The brightest point of `box` in a picture of the window (0 to 765).
    function brightest(box) {
        const image = grabImage(window.contentItem)
        let most = 0
        for (let y = Math.floor(box.y); y < box.y + box.height; ++y) {
            for (let x = Math.floor(box.x); x < box.x + box.width; ++x) {
                const c = image.pixel(x, y)
                most = Math.max(most, Math.round(255 * (c.r + c.g + c.b)))
            }
        }
        return most
    }
    function shot(name) {
        if (Rig.shotDir() === "")
            return
        wait(300)
        waitForRendering(window.contentItem, 2000)
        grabImage(window.contentItem).save(Rig.shotDir() + "/phone_" + name + ".png")
    }
    function createTxCount() { return Rig.toLog().filter((to) => to.createTx !== undefined).length }
    function sendTxRequests() { return Rig.toLog().filter((to) => to.sendTx !== undefined) }
    function amountField() { return findChild(item("sendAmountField"), "amountField") }
    function typeAmount(text) {
        const field = amountField()
        field.forceActiveFocus()
        field.selectAll()
        keyClick(Qt.Key_Backspace)
        for (const c of text)
            keyClick(c)
    }
    function detail(name) { return findChild(item(name), "value").text }
    function created(id, addressees, extra) {
        const tx = { id: id, req: { addressees: [], utxos: [] }, inputCount: 1, outputCount: addressees.length + 1,
                     size: "2500", vsize: "700", discountVsize: "300", networkFee: "33", feePerByte: 0.1,
                     addressees: addressees }
        for (const key in extra)
            tx[key] = extra[key]
        return { createTxResult: { createdTx: tx } }
    }

    function initTestCase() {
        window = Rig.launch(test, { mobile: true, settings: { env: 5, pinProtectionField: "true", pinSalt: "salt",
                                                              pinEncryptedData: "data", pinIdentifierField: "id", pinHmac: "hmac" } })
        window.requestActivate()
        tryVerify(() => Rig.clientStarts() === 1)
        // The start-up unlock, answered as the PIN dialog would after a right PIN.
        tryVerify(() => Rig.openPrompts().length === 1)
        Prompts.answer(Rig.openPrompts()[0].id, true)
        tryVerify(() => Rig.openPrompts().length === 0)
        F.loadWallet(Rig)
        Rig.postFrom({ newAsset: F.asset(zeroAsset, "ZERO", 2) })
        Rig.postFrom({ balanceUpdate: { account: "REG", balances: [{ assetId: F.LBTC, amount: "100000000" },
                                                                   { assetId: F.USDT, amount: "2500000000" },
                                                                   { assetId: zeroAsset, amount: "0" }] } })
        tryVerify(() => topPage() === "page:WalletMain", 5000)
    }
    function init() {
        Rig.setPageStatus("registered")
        tryVerify(() => topPage() === "page:WalletMain")
        UiStateArgs.selectIndex(0)
        tryVerify(() => item("homePayRound") !== null && item("homePayRound").visible)
    }
    // The receiver as an edit of the user's puts it (a paste: the whole text at once).
    function setRecipient(text) {
        const field = item("recipientField")
        field.text = text
        field.textEdited()
    }
    // Home's Pay, then the receiver as a paste puts it: the amount page.
    function openAmountPage(address) {
        mouseClick(item("homePayRound"))
        tryVerify(() => topPage() === "page:PaymentPage")
        setRecipient(address)
        tryVerify(() => topPage() === "page:PaymentAmountPage")
        tryVerify(() => amountField() !== null)
    }

    function test_1_sendFromHomeToOneSendTx() {
        mouseClick(item("homePayRound"))
        tryVerify(() => topPage() === "page:PaymentPage")
        setRecipient("tlq1qq2xvpcvfup5j8zscjq05u2wxxjcyewk7979f3mmz5l7uw5pqmx6xf5xy50hsn6vhkm5euwt72x878eq6zxx2z58hd7zrsg9qn")
        tryCompare(item("addressError"), "text", "Invalid address")
        verify(!item("paymentContinue").enabled)
        shot("send_recipient")
        wait(50)
        compare(topPage(), "page:PaymentPage", "an invalid address stays")
        // A paste: the whole address at once.
        setRecipient(F.ADDRESS)
        tryVerify(() => topPage() === "page:PaymentAmountPage")
        compare(Payments.sendAddress, F.ADDRESS)
        compare(item("amountPageRecipient").text, F.ADDRESS)

        typeAmount("0.001")
        compare(Payments.sendAmount, "0.001")
        tryVerify(() => item("amountReview").enabled)
        shot("send_amount")
        Rig.clearToLog()
        mouseClick(item("amountReview"))
        tryVerify(() => createTxCount() === 1, 3000)
        const request = Rig.lastTo("createTx").createTx
        compare(request.addressees.length, 1)
        compare(request.addressees[0].address, F.ADDRESS)
        compare(request.addressees[0].amount, "100000")
        compare(amountField().text, "", "the typed amount went into the outputs")
        verify(!item("amountReview").enabled, "one request at a time")
        // The library's transaction pays two addressees; its request names none.
        const addressees = [{ address: F.ADDRESS, amount: "100000", assetId: F.LBTC },
                            { address: F.ADDRESS2, amount: "5000", assetId: F.LBTC }]
        Rig.postFrom(created("created1", addressees))
        tryVerify(() => topPage() === "page:PaymentSendPopup", 3000)
        tryVerify(() => item("addresseeRow1") !== null)
        compare(findChild(item("addresseeRow0"), "addresseeAddress").text, F.ADDRESS)
        compare(findChild(item("addresseeRow1"), "addresseeAddress").text, F.ADDRESS2)
        compare(findChild(item("addresseeRow1"), "addresseeAmount").text, "0.00005000")
        compare(findChild(item("addresseeRow1"), "addresseeTicker").text, "L-BTC")
        verify(item("addresseeRow2") === null)
        verify(!findChild(item("addresseeRow0"), "addresseeDivider").visible, "no divider above the first row")
        verify(findChild(item("addresseeRow1"), "addresseeDivider").visible)
        // The rows the desktop's review draws too.
        compare(F.viewName(item("addresseeRow0")), "RowTxReceiver")
        compare(F.viewName(item("feePerByteRow")), "RowTxDetail")
        // The figures, the fee per byte always with three decimals.
        compare(detail("feePerByteRow"), "0.100 s/b")
        compare(detail("txSizeRow"), "2500 Bytes / 700 VBytes")
        compare(detail("discountVsizeRow"), "300 vB")
        compare(detail("networkFeeRow"), "0.00000033 L-BTC")
        verify(!item("serverFeeRow").visible, "no server fee line without one")
        compare(detail("inputCountRow"), "1")
        compare(detail("outputCountRow"), "3")
        shot("send_confirm")

        mouseClick(item("sendButton"))
        tryVerify(() => Rig.openPrompts().length === 1)
        compare(Rig.openPrompts()[0].kind, "PinBlockade")
        compare(sendTxRequests().length, 0, "nothing goes out before the PIN")
        Prompts.answer(Rig.openPrompts()[0].id, true)
        tryVerify(() => sendTxRequests().length === 1)
        compare(sendTxRequests()[0].sendTx.id, "created1")
        mouseClick(item("sendButton"))
        wait(100)
        compare(sendTxRequests().length, 1, "one send until the answer")
        compare(Rig.openPrompts().length, 0)
        // The answer opens the sent transaction; nothing of the send is left.
        Rig.postFrom({ sendResult: { txItem: F.tx("cc01", 1700000500000, [{ assetId: F.LBTC, amount: "-105033" }], 33, [0, 2]) } })
        tryVerify(() => topPage() === "page:TxDetailsPopup", 3000)
        compare(Payments.createTxState, Payments.CreateTxState.Empty)
        verify(!WalletScreens.broadcasting)
    }

    function test_2_assetPickerMaxAndTheFundsCheck() {
        openAmountPage(F.ADDRESS)
        compare(findChild(item("sendAmountField"), "ticker").text, "L-BTC")
        compare(findChild(item("sendAmountField"), "balance").text, "Balance: 1.00000000")
        // The ticker opens "Select currency": the assets the wallet holds, not the empty one.
        typeAmount("0.5")
        mouseClick(findChild(item("sendAmountField"), "tickerDropdown"))
        const picker = pages().currentItem.view.picker
        tryVerify(() => picker.opened)
        const list = item("paymentAssetList")
        tryVerify(() => F.delegates(list, "assetChoice:").length === 2)
        compare(F.delegates(list, "assetChoice:").map((row) => row.objectName), ["assetChoice:L-BTC", "assetChoice:USDt"])
        // It covers the page, not the network's banner above the pages: the banner
        // stays white.
        const banner = findChild(window.contentItem, "envBanner")
        const band = banner.mapToItem(window.contentItem, 0, 0, banner.width, banner.height)
        tryVerify(() => picker.background.mapToItem(window.contentItem, 0, 0).y >= band.y + band.height)
        waitForRendering(window.contentItem)
        verify(brightest(band) > 700, "the banner shows over the picker: " + brightest(band))
        shot("send_select_asset")
        // The system back closes the picker alone.
        keyClick(Qt.Key_Escape)
        tryVerify(() => !picker.visible)
        compare(topPage(), "page:PaymentAmountPage")
        // The asset already chosen keeps the amount; another clears it.
        mouseClick(findChild(item("sendAmountField"), "tickerDropdown"))
        tryVerify(() => picker.opened)
        mouseClick(F.delegates(list, "assetChoice:")[0])
        tryVerify(() => !picker.visible)
        compare(Payments.sendAmount, "0.5")
        mouseClick(findChild(item("sendAmountField"), "tickerDropdown"))
        tryVerify(() => picker.opened)
        mouseClick(F.delegates(list, "assetChoice:")[1])
        tryVerify(() => !picker.visible)
        compare(Payments.sendAssetId, F.USDT)
        compare(Payments.sendAmount, "")
        compare(amountField().text, "")
        verify(amountField().activeFocus, "the amount takes the focus after a choice")
        tryCompare(findChild(item("sendAmountField"), "ticker"), "text", "USDt")

        // MAX: the whole balance; one unit more is too much, compared in units.
        mouseClick(findChild(item("sendAmountField"), "maxButton"))
        compare(amountField().text, "25.00000000")
        compare(Payments.sendAmount, "25.00000000")
        tryVerify(() => item("amountReview").enabled)
        typeAmount("25.00000001")
        tryVerify(() => findChild(item("sendAmountField"), "insufficientFunds").visible)
        verify(!item("amountReview").enabled)
        verify(!findChild(item("sendAmountField"), "conversion").visible)
        shot("send_insufficient")
        // Grouping blanks are the field's: the amount is kept without them.
        typeAmount("1234")
        compare(amountField().text, "1 234")
        compare(Payments.sendAmount, "1234")
        typeAmount("12")
        tryVerify(() => !findChild(item("sendAmountField"), "insufficientFunds").visible)
        // The value in the default currency once a price and a rate are known.
        Rig.postFrom({ conversionRates: { usdConversionRates: { USD: 1 } } })
        Rig.postFrom({ portfolioPrices: { pricesUsd: { [F.USDT]: 1 } } })
        tryCompare(findChild(item("sendAmountField"), "conversion"), "text", "≈ 12.00 USD")
        // Enter asks the library even when REVIEW is not offered: it judges the funds.
        typeAmount("30")
        tryVerify(() => !item("amountReview").enabled)
        Rig.clearToLog()
        keyClick(Qt.Key_Return)
        tryVerify(() => createTxCount() === 1)
        compare(Rig.lastTo("createTx").createTx.addressees[0].amount, "3000000000")
        compare(Rig.lastTo("createTx").createTx.addressees[0].assetId, F.USDT)
        keyClick(Qt.Key_Return)
        wait(50)
        compare(createTxCount(), 1, "nothing more while one is being made")
        Payments.resetCreateTx()
    }

    function test_3_aRefusalKeepsOnlyTheReceiver() {
        openAmountPage(F.ADDRESS2)
        mouseClick(findChild(item("sendAmountField"), "tickerDropdown"))
        tryVerify(() => pages().currentItem.view.picker.opened)
        tryVerify(() => F.delegates(item("paymentAssetList"), "assetChoice:").length === 2)
        mouseClick(F.delegates(item("paymentAssetList"), "assetChoice:")[1])
        typeAmount("2")
        Rig.clearToLog()
        mouseClick(item("amountReview"))
        tryVerify(() => createTxCount() === 1)
        Rig.postFrom({ createTxResult: { errorMsg: "insufficient funds for the fee" } })
        tryVerify(() => item("errorDialog") !== null && item("errorDialog").visible)
        compare(item("errorDialogText").text, "insufficient funds for the fee")
        shot("send_refused")
        compare(topPage(), "page:PaymentAmountPage")
        compare(Payments.createTxState, Payments.CreateTxState.Empty)
        compare(Payments.sendAssetId, F.LBTC)
        compare(Payments.sendAmount, "")
        compare(Payments.outputsCount, 0)
        compare(amountField().text, "")
        compare(item("amountPageRecipient").text, F.ADDRESS2)
        keyClick(Qt.Key_Escape)
        tryVerify(() => item("errorDialog") === null || !item("errorDialog").visible)
        compare(topPage(), "page:PaymentAmountPage", "the back closed the dialog only")
    }

    function test_4_backArrowAndCloseLeaveWithoutTheSend() {
        openAmountPage(F.ADDRESS)
        typeAmount("0.2")
        mouseClick(findChild(pages().currentItem, "appBarBack"))
        tryVerify(() => topPage() === "page:PaymentPage")
        compare(item("recipientField").text, "", "a fresh recipient page")
        compare(Payments.sendAmount, "")
        setRecipient(F.ADDRESS)
        tryVerify(() => topPage() === "page:PaymentAmountPage")
        compare(amountField().text, "")
        typeAmount("0.2")
        mouseClick(item("amountPageClose"))
        tryVerify(() => topPage() === "page:WalletMain")
        compare(Payments.sendAddress, "")
        compare(Payments.sendAmount, "")
        // CONTINUE on an empty field: no receiver, and REVIEW never comes.
        mouseClick(item("homePayRound"))
        tryVerify(() => topPage() === "page:PaymentPage")
        mouseClick(item("paymentContinue"))
        tryVerify(() => topPage() === "page:PaymentAmountPage")
        compare(item("amountPageRecipient").text, "")
        typeAmount("0.1")
        wait(50)
        verify(!item("amountReview").enabled)
        Rig.clearToLog()
        keyClick(Qt.Key_Return)
        wait(50)
        compare(createTxCount(), 0, "Enter without a receiver asks nothing")
    }

    function test_5_closingTheConfirmationGoesByTheAddressees() {
        // One addressee: the amount page again, same receiver, no amount.
        openAmountPage(F.ADDRESS)
        typeAmount("0.3")
        mouseClick(item("amountReview"))
        tryCompare(Payments, "createTxState", Payments.CreateTxState.Creating)
        Rig.postFrom(created("one", [{ address: F.ADDRESS, amount: "30000000", assetId: F.LBTC }],
                             { serverFee: "2500", req: { addressees: [], utxos: [], feeAssetId: F.USDT } }))
        tryVerify(() => topPage() === "page:PaymentSendPopup", 3000)
        tryVerify(() => item("addresseeBox") !== null && item("addresseeBox").visible)
        verify(item("serverFeeRow").visible)
        compare(detail("serverFeeRow"), "0.00002500 USDt")
        shot("send_confirm_server_fee")
        mouseClick(item("popupClose"))
        tryVerify(() => topPage() === "page:PaymentAmountPage")
        compare(item("amountPageRecipient").text, F.ADDRESS)
        compare(amountField().text, "")
        compare(Payments.outputsCount, 0)
        compare(Payments.createTxState, Payments.CreateTxState.Empty)
        // Two addressees: the system back closes to the home.
        typeAmount("0.3")
        mouseClick(item("amountReview"))
        tryCompare(Payments, "createTxState", Payments.CreateTxState.Creating)
        Rig.postFrom(created("two", [{ address: F.ADDRESS, amount: "30000000", assetId: F.LBTC },
                                     { address: F.ADDRESS2, amount: "1", assetId: F.LBTC }]))
        tryVerify(() => topPage() === "page:PaymentSendPopup", 3000)
        keyClick(Qt.Key_Escape)
        tryVerify(() => topPage() === "page:WalletMain")
        compare(Payments.createTxState, Payments.CreateTxState.Empty)
    }

    function test_6_aLinksPaymentFillsTheAmountPageOnce() {
        // Something of an earlier send is left in the form.
        openAmountPage(F.ADDRESS2)
        typeAmount("0.7")
        Rig.setPageStatus("registered")
        tryVerify(() => topPage() === "page:WalletMain")
        // A "/send/" link: its receiver alone, in a new send.
        Connect.submitLink("https://corvanta.app/send/?address=" + F.ADDRESS)
        tryVerify(() => topPage() === "page:PaymentAmountPage")
        tryVerify(() => amountField() !== null)
        tryCompare(item("amountPageRecipient"), "text", F.ADDRESS)
        compare(Payments.sendAmount, "")
        compare(amountField().text, "")
        compare(Payments.sendAssetId, F.LBTC)
        compare(Links.paymentAddress, "", "the page took the payment")
        // An app-to-app link while the page shows: its asset and amount as well.
        Connect.submitLink("https://corvanta.app/app2app/?addressType=liquidnetwork&address=" + F.ADDRESS2
                           + "&amount=12.5&assetid=" + F.USDT)
        tryCompare(item("amountPageRecipient"), "text", F.ADDRESS2)
        compare(Payments.sendAssetId, F.USDT)
        compare(Payments.sendAmount, "12.5")
        compare(amountField().text, "12.5")
        tryVerify(() => item("amountReview").enabled)
        shot("send_link_payment")
        // A request in an asset this wallet cannot send: the receiver, never its amount
        // in another asset.
        Connect.submitLink("https://corvanta.app/app2app/?addressType=liquidnetwork&address=" + F.ADDRESS
                           + "&amount=3&assetid=" + zeroAsset)
        tryCompare(item("amountPageRecipient"), "text", F.ADDRESS)
        compare(Payments.sendAssetId, F.LBTC)
        compare(Payments.sendAmount, "")
        compare(amountField().text, "")
        // The page opened again by hand: the taken payment does not come back.
        Rig.setPageStatus("registered")
        tryVerify(() => topPage() === "page:WalletMain")
        openAmountPage(F.ADDRESS2)
        compare(item("amountPageRecipient").text, F.ADDRESS2)
        compare(Payments.sendAmount, "")
        compare(Payments.sendAssetId, F.LBTC)
    }

    function test_7_theRecipientTakesLettersAndDigitsAndOffersTheClipboard() {
        // A Bitcoin address on the clipboard is no Liquid recipient: no offer.
        Rig.setClipboard("bc1qar0srrr7xfkvy5l643lydnw9re59gtzzwf5mdq")
        mouseClick(item("homePayRound"))
        tryVerify(() => topPage() === "page:PaymentPage")
        const field = item("recipientField")
        compare(field.placeholderText, "", "the recipient field shows no hint")
        verify(!item("pasteFromClipboardBox") || !item("pasteFromClipboardBox").visible)
        // Typed: blanks and signs never reach the field.
        field.forceActiveFocus()
        for (const c of "bc1q xyz-1")
            keyClick(c)
        compare(field.text, "bc1qxyz1")
        tryCompare(item("addressError"), "text", "Invalid address")
        Rig.setPageStatus("registered")
        tryVerify(() => topPage() === "page:WalletMain")

        // A Liquid address on the clipboard: offered under the field, with the address.
        Rig.setClipboard(F.ADDRESS)
        mouseClick(item("homePayRound"))
        tryVerify(() => topPage() === "page:PaymentPage")
        tryVerify(() => item("pasteFromClipboardBox") !== null && item("pasteFromClipboardBox").visible)
        verify(findChild(item("pasteFromClipboardBox"), "pasteFromClipboardAddress").text === F.ADDRESS)
        shot("send_recipient_paste")
        mouseClick(item("pasteFromClipboard"))
        tryVerify(() => topPage() === "page:PaymentAmountPage")
        compare(item("amountPageRecipient").text, F.ADDRESS)
    }
}
