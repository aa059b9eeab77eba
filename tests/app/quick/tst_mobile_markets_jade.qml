// The phone's order pages with a Jade wallet in the 400 x 800 window: while the device
// is locked both order buttons read "UNLOCK" and act, and a press asks the device to
// unlock and does nothing else, with a quote held or not (no preview, no question to
// the user, no order); once unlocked the market button opens the preview.
import QtQuick
import QtTest
import Corvanta.TestRig
import Corvanta.State
import "WalletFixture.js" as F

TestCase {
    id: test
    name: "MobileMarketsJade"
    when: windowShown
    property var window: null

    function pages() { return findChild(window.contentItem, "mobilePages") }
    function topPage() { return pages().currentItem ? pages().currentItem.objectName : "" }
    function item(name) { return findChild(window.contentItem, name) }
    function requests(variant) { return Rig.toLog().filter(r => r[variant] !== undefined).map(r => r[variant]) }
    function variants() { return Rig.toLog().map(r => Object.keys(r)[0]) }
    function shot(name) {
        if (Rig.shotDir() === "")
            return
        wait(300)
        waitForRendering(window.contentItem, 2000)
        grabImage(window.contentItem).save(Rig.shotDir() + "/phone_" + name + ".png")
    }
    function typeInto(field, text) {
        field.forceActiveFocus()
        field.selectAll()
        keyClick(Qt.Key_Delete)
        for (const c of text)
            keyClick(c)
    }

    function initTestCase() {
        window = Rig.launch(test, { mobile: true, settings: { env: 5, license_accepted: true, jade_id: "0x10c4-0xea60-JADE0002" } })
        window.requestActivate()
        tryVerify(() => Rig.clientStarts() === 1)
        F.loadWallet(Rig)
        tryVerify(() => topPage() === "page:WalletMain", 5000)
        Rig.postFrom({ balanceUpdate: { account: "REG", balances: [{ assetId: F.LBTC, amount: "100000000" },
                                                                   { assetId: F.USDT, amount: "5000000000000" }] } })
        Rig.postFrom({ marketList: { markets: [{ assetPair: { base: F.LBTC, quote: F.USDT }, feeAsset: "QUOTE", type: "STABLECOIN" }] } })
        mouseClick(item("tab2"))
        tryVerify(() => item("marketsTab") !== null)
        tryVerify(() => Markets.subscribedBase === F.LBTC)
        compare(Jade.lockState !== Jade.LockState.Unlocked, true)
    }

    function test_1_theLockedMarketButtonOnlyAsksForTheUnlock() {
        mouseClick(item("marketOrderButton"))
        tryVerify(() => topPage() === "page:MarketSwapPage")
        const button = item("marketOrderButton")
        // No amount, no quote: the button still acts, and reads the unlock.
        tryCompare(findChild(button, "orderButtonFace"), "text", "UNLOCK")
        verify(button.enabled)
        shot("market_order_unlock")
        Rig.clearToLog()
        mouseClick(button)
        tryVerify(() => requests("jadeUnlock").length === 1)
        wait(100)
        compare(variants(), ["jadeUnlock"])
        compare(Rig.openPrompts().length, 0)

        // A quote on screen changes nothing while the device is locked.
        typeInto(findChild(item("marketAmount"), "amountField"), "0.5")
        tryVerify(() => requests("startQuotes").length > 0)
        const start = requests("startQuotes").pop()
        Rig.postFrom({ quote: { assetPair: { base: F.LBTC, quote: F.USDT }, assetType: "BASE", amount: "50000000",
                                tradeDir: start.tradeDir, clientSubId: start.clientSubId,
                                success: { quoteId: "41", baseAmount: "50000000", quoteAmount: "1500000000000",
                                           serverFee: "100000", fixedFee: "2000", ttlMilliseconds: "30000",
                                           priceTaker: 30000, sendAmount: "1500000000000", recvAmount: "50000000" } } })
        tryVerify(() => item("marketQuoteSuccess").visible)
        compare(findChild(button, "orderButtonFace").text, "UNLOCK")
        Rig.clearToLog()
        mouseClick(button)
        tryVerify(() => requests("jadeUnlock").length === 1)
        wait(100)
        compare(variants(), ["jadeUnlock"])
        verify(item("mobileOrderPreviewDialog") === null)
        compare(Rig.openPrompts().length, 0)

        // Unlocked: the same button opens the preview of the quote on screen.
        Rig.postFrom({ jadeUnlock: { success: true } })
        tryCompare(findChild(button, "orderButtonFace"), "text", "CONTINUE")
        mouseClick(button)
        tryVerify(() => item("mobileOrderPreviewDialog") !== null)
        mouseClick(item("previewCancel"))
        tryVerify(() => item("mobileOrderPreviewDialog") === null)
        mouseClick(item("headerClose"))
        tryVerify(() => topPage() === "page:WalletMain")
    }

    function test_2_theLockedLimitButtonOnlyAsksForTheUnlock() {
        // Five minutes after the unlock the device counts as locked again.
        Rig.advanceClock(300000)
        tryCompare(Jade, "lockState", Jade.LockState.Locked)
        mouseClick(item("limitOrderButton"))
        tryVerify(() => topPage() === "page:MarketLimitPage")
        const button = item("limitOrderButton")
        tryCompare(findChild(button, "orderButtonFace"), "text", "UNLOCK")
        verify(button.enabled)
        typeInto(findChild(item("limitAmount"), "amountField"), "0.1")
        typeInto(findChild(item("limitPrice"), "amountField"), "30000")
        shot("limit_order_unlock")
        Rig.clearToLog()
        mouseClick(button)
        tryVerify(() => requests("jadeUnlock").length === 1)
        wait(100)
        compare(variants(), ["jadeUnlock"])
        compare(Rig.openPrompts().length, 0)
        verify(!OrderEntry.submitting)
    }
}
