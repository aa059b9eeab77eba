// Sending on the phone, in the 400 x 800 window: Home's Pay opens the recipient page; an
// address of the other network reads "Invalid address", a valid pasted one moves on by
// itself; the amount asks `To.createTx`; the confirmation lists the created
// transaction's own addressees (the request's list is empty on this path) with their
// addresses in full; SEND asks for the PIN and then sends one `To.sendTx`.
import QtQuick
import QtTest
import Corvanta.TestRig
import Corvanta.State
import "WalletFixture.js" as F

TestCase {
    id: test
    name: "MobileSend"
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
    function createTxCount() { return Rig.toLog().filter((to) => to.createTx !== undefined).length }
    function sendTxRequests() { return Rig.toLog().filter((to) => to.sendTx !== undefined) }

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
        Rig.postFrom({ balanceUpdate: { account: "REG", balances: [{ assetId: F.LBTC, amount: "100000000" }] } })
        tryVerify(() => topPage() === "page:WalletMain", 5000)
    }

    function test_sendFromHomeToOneSendTx() {
        mouseClick(item("homePayRound"))
        tryVerify(() => topPage() === "page:PaymentPage")
        const field = item("recipientField")
        field.text = "tlq1qq2xvpcvfup5j8zscjq05u2wxxjcyewk7979f3mmz5l7uw5pqmx6xf5xy50hsn6vhkm5euwt72x878eq6zxx2z58hd7zrsg9qn"
        tryCompare(item("recipientError"), "text", "Invalid address")
        verify(!item("paymentContinue").enabled)
        shot("send_recipient")
        wait(50)
        compare(topPage(), "page:PaymentPage", "an invalid address stays")
        // A paste: the whole address at once.
        field.text = F.ADDRESS
        tryVerify(() => topPage() === "page:PaymentAmountPage")
        compare(Payments.sendAddress, F.ADDRESS)
        compare(item("amountPageRecipient").text, F.ADDRESS)

        const amount = findChild(item("sendAmountField"), "amountField")
        amount.forceActiveFocus()
        for (const c of "0.001")
            keyClick(c)
        compare(Payments.sendAmount, "0.001")
        shot("send_amount")
        Rig.clearToLog()
        mouseClick(item("amountContinue"))
        tryVerify(() => createTxCount() === 1, 3000)
        // The library's transaction pays two addressees; its request names none.
        const addressees = [{ address: F.ADDRESS, amount: "100000", assetId: F.LBTC },
                            { address: F.ADDRESS2, amount: "5000", assetId: F.LBTC }]
        Rig.postFrom({ createTxResult: { createdTx: {
            id: "created1", req: { addressees: [], utxos: [] }, inputCount: 1, outputCount: 3,
            size: "2500", vsize: "700", discountVsize: "300", networkFee: "33", feePerByte: 0.1, addressees: addressees } } })
        tryVerify(() => topPage() === "page:PaymentSendPopup", 3000)
        tryVerify(() => item("addresseeRow1") !== null)
        compare(findChild(item("addresseeRow0"), "addresseeAddress").text, F.ADDRESS)
        compare(findChild(item("addresseeRow1"), "addresseeAddress").text, F.ADDRESS2)
        compare(findChild(item("addresseeRow1"), "addresseeAmount").text, "0.00005000 L-BTC")
        verify(item("addresseeRow2") === null)
        shot("send_confirm")

        mouseClick(item("sendButton"))
        tryVerify(() => Rig.openPrompts().length === 1)
        compare(Rig.openPrompts()[0].kind, "PinBlockade")
        compare(sendTxRequests().length, 0, "nothing goes out before the PIN")
        Prompts.answer(Rig.openPrompts()[0].id, true)
        tryVerify(() => sendTxRequests().length === 1)
        mouseClick(item("sendButton"))
        wait(100)
        compare(sendTxRequests().length, 1, "one send until the answer")
        compare(Rig.openPrompts().length, 0)
    }
}
