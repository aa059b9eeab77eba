// The trading desk's dialogs on the fake library, for a Jade wallet (its trades are
// confirmed once, then the device signs): the preview of a market quote counts down,
// takes the quote once however often Accept is pressed, and closes when the time is
// up; the limit review places the order with the options chosen in it. Last, the same
// wallet as a software one, whose online order tracks the index price.
import QtQuick
import QtTest
import QtQml
import Corvanta.State
import Corvanta.Desktop
import Corvanta.Kit
import Corvanta.TestRig
import "WalletFixture.js" as WalletFixture

TestCase {
    id: test
    name: "DesktopTradeDialogs"
    when: windowShown

    property var window: null
    readonly property string lbtc: "6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d"
    readonly property string usdt: "ce091c998b83c78bb71a632313ba3760f1763d9cfcffae02258ffa9865a37bd2"

    // The open prompts, to answer the trade's confirmation as the user would.
    Instantiator {
        id: prompts
        model: Prompts.open
        delegate: QtObject { required property int promptId }
    }
    function confirmAll() {
        tryVerify(() => prompts.count > 0)
        while (prompts.count > 0)
            Prompts.answer(prompts.objectAt(0).promptId, true)
    }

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
    function routes() { return Array.from(findChild(window.contentItem, "desktopNavigator").stack.names) }
    function requests(variant) { return Rig.toLog().filter(r => r[variant] !== undefined).map(r => r[variant]) }
    function shoot(name) {
        if (Rig.shotDir() === "")
            return
        wait(300)
        grabImage(window.contentItem).save(Rig.shotDir() + "/trade_" + name + ".png")
    }
    function asset(id, ticker) {
        return { newAsset: { assetId: id, name: ticker, ticker: ticker, icon: "", precision: 8,
                             instantSwaps: true, swapMarket: true, ampMarket: false, unregistered: false } }
    }
    function typeInto(field, text) {
        field.forceActiveFocus()
        field.selectAll()
        keyClick(Qt.Key_Delete)
        for (const c of text)
            keyClick(c)
    }

    function initTestCase() {
        window = Rig.launch(test, { settings: { env: 5, jade_id: "jade-1" } })
        window.requestActivate()
        tryVerify(() => window.active)
        tryVerify(() => Rig.clientStarts() === 1)
        Rig.postFrom({ walletLoaded: {} })
        tryVerify(() => item("desktopNavigator").currentItem.objectName === "route:registered")
        Prompts.hostReady = true
        Rig.postFrom({ jadeUnlock: { success: true } })
        Rig.postFrom(asset(lbtc, "L-BTC"))
        Rig.postFrom(asset(usdt, "USDt"))
        Rig.postFrom({ marketList: { markets: [{ assetPair: { base: lbtc, quote: usdt }, feeAsset: "QUOTE", type: "STABLECOIN" }] } })
        Rig.postFrom({ marketPrice: { assetPair: { base: lbtc, quote: usdt }, indPrice: 30000 } })
        mouseClick(findChild(window.contentItem, "navigationButton1"))
        tryVerify(() => item("limitPanel") !== null)
    }

    function test_1_thePreviewCountsDownAndTakesTheQuoteOnce() {
        mouseClick(item("orderTypeSwitch"))
        tryVerify(() => item("marketPanel") !== null)
        Rig.clearToLog()
        typeInto(findChild(item("marketAmount"), "amountField"), "0.5")
        tryVerify(() => requests("startQuotes").length > 0)
        const start = requests("startQuotes").pop()
        compare(start.amount, "50000000")
        compare(start.assetType, "BASE")
        Rig.postFrom({ quote: { assetPair: { base: lbtc, quote: usdt }, assetType: "BASE", amount: "50000000",
                                tradeDir: "BUY", clientSubId: start.clientSubId,
                                success: { quoteId: "77", baseAmount: "50000000", quoteAmount: "1500000000000",
                                           serverFee: "100000", fixedFee: "2000", ttlMilliseconds: "3000",
                                           priceTaker: 30000, sendAmount: "1500000000000", recvAmount: "50000000" } } })
        tryVerify(() => item("marketOrderButton").enabled)
        mouseClick(item("marketOrderButton"))
        tryVerify(() => routes().indexOf("/desktopOrderPreview") >= 0)
        tryVerify(() => item("timeToLive") !== null)
        compare(findChild(item("timeToLive"), "value").text, "3 s.")
        shoot("preview")
        Rig.advanceClock(1000)
        tryCompare(findChild(item("timeToLive"), "value"), "text", "2 s.")

        Rig.clearToLog()
        mouseClick(item("previewAccept"))
        mouseClick(item("previewAccept"))
        confirmAll()
        tryVerify(() => requests("acceptQuote").length === 1)
        compare(requests("acceptQuote")[0], { quoteId: "77" })
        wait(100)
        compare(requests("acceptQuote").length, 1)

        // The time runs out: the dialog closes.
        Rig.advanceClock(3000)
        tryVerify(() => routes().indexOf("/desktopOrderPreview") < 0)
        mouseClick(item("orderTypeSwitch"))
        tryVerify(() => item("limitPanel") !== null)
    }

    function test_2_theReviewPlacesTheOrderWithItsOptions() {
        mouseClick(item("tradeDirSwitch"))
        tryVerify(() => OrderEntry.tradeDir === OrderEntry.TradeDir.Sell)
        typeInto(findChild(item("limitAmount"), "amountField"), "0.10")
        typeInto(findChild(item("limitPrice"), "amountField"), "30000")
        tryVerify(() => item("limitOrderButton").enabled)
        mouseClick(item("limitOrderButton"))
        tryVerify(() => routes().indexOf("/desktopLimitPanelReviewOrder") >= 0)
        tryVerify(() => item("ttlButton") !== null)
        // Let the dialog's column lay itself out before pointing at its rows.
        waitForRendering(window.contentItem)
        // The amount as the number it is, not as typed.
        compare(findChild(item("reviewAmount"), "value").text, "0.1")
        // The sign type's help says what each kind of order means.
        const help = item("optionHelp")
        verify(help !== null && help.visible)
        WalletFixture.scrollIntoView(help)
        waitForRendering(window.contentItem)
        mouseMove(help, help.width / 2, help.height / 2)
        const tip = help.tip
        tryVerify(() => tip.visible, 3000)
        compare(tip.text, "Online orders (recommended):\n- Are not tied to specific UTXOs (spending UTXOs won't cancel online orders).\n- Can be partially matched, making them more flexible.\n- Order amount can be more than the available wallet balance.\n- Allow price editing.\n- Requires the application to be open and your computer to be running.\n\nOffline orders:\n- Are tied to specific UTXOs (spending UTXOs can cancel one or more orders).\n- Requires exact UTXO amount and therefore may require a funding transaction and payment of network fee.\n- Order amount cannot exceed available wallet balance.\n- Does not allow price editing.\n- Allows the application to be offline.")
        shoot("limit_review_help")
        mouseMove(window.contentItem, 2, 2)
        tryVerify(() => !tip.visible)
        // The time-to-live's arrow turns while its menu is open.
        WalletFixture.scrollIntoView(item("ttlButton"))
        waitForRendering(window.contentItem)
        compare(item("ttlArrow").target, 1)
        mouseClick(item("ttlButton"))
        tryVerify(() => item("ttl:3d") !== null && item("ttl:3d").visible)
        compare(item("ttlArrow").target, 0)
        mouseClick(item("ttl:3d"))
        tryCompare(item("ttlChoice"), "text", "3d")
        // A Jade signs offline only: the sign type is fixed and tracking cannot be on.
        verify(!item("signTypeSwitch").enabled)
        verify(!item("trackingSwitch").enabled)
        shoot("limit_review")

        Rig.clearToLog()
        mouseClick(item("reviewSubmit"))
        if (prompts.count > 0)
            confirmAll()
        tryVerify(() => requests("orderSubmit").length === 1)
        const order = requests("orderSubmit")[0]
        compare(order.ttlSeconds, "259200")
        compare(order.price, 30000)
        compare(order.priceTracking, undefined)
        compare(order.twoStep, true)
        compare(order.baseAmount, "10000000")
        compare(order.tradeDir, "SELL")
        tryVerify(() => routes().indexOf("/desktopLimitPanelReviewOrder") < 0)

        // The answer opens its dialog; closing it lets the button act again.
        Rig.postFrom({ orderSubmit: { error: "Insufficient funds" } })
        tryVerify(() => routes().indexOf("/orderSubmitDialog") >= 0)
        tryCompare(item("submitErrorText"), "text", "Insufficient funds")
        // The ringed mark of the other error dialogs, not a bare glyph.
        verify(item("submitErrorIcon").visible)
        compare(item("submitErrorIcon").border.width, 8)
        shoot("submit_error")
        // A click beside the box leaves it open: the outcome is read, then closed.
        mouseClick(window.contentItem, 4, window.height - 4)
        wait(50)
        verify(routes().indexOf("/orderSubmitDialog") >= 0)
        mouseClick(item("submitResultClose"))
        tryVerify(() => routes().indexOf("/orderSubmitDialog") < 0)
        tryVerify(() => !OrderEntry.hasSubmitAnswer)
        tryVerify(() => item("limitOrderButton").enabled)
    }

    function test_3_quoteExpiredHasItsDialogOnlyForTheExactWords() {
        Rig.postFrom({ swapFailed: "quote expired" })
        tryVerify(() => item("quoteExpiredDialog") !== null && item("quoteExpiredDialog").visible)
        verify(item("errorDialog") === null || !item("errorDialog").visible)
        shoot("quote_expired")
        mouseClick(item("quoteExpiredContinue"))
        tryVerify(() => item("quoteExpiredDialog") === null || !item("quoteExpiredDialog").visible)
        for (const text of ["Quote expired", "the quote expired"]) {
            Rig.postFrom({ swapFailed: text })
            tryVerify(() => item("errorDialog") !== null && item("errorDialog").visible)
            verify(item("quoteExpiredDialog") === null || !item("quoteExpiredDialog").visible)
            mouseClick(item("errorDialogButton"))
            tryVerify(() => item("errorDialog") === null || !item("errorDialog").visible)
        }
    }

    function test_4_aRefusedAcceptanceSaysWhy() {
        Rig.postFrom({ acceptQuote: { error: "UTXO already spent" } })
        tryVerify(() => routes().indexOf("/desktopQuoteError") >= 0)
        tryCompare(item("acceptErrorText"), "text", "UTXO already spent")
        shoot("accept_error")
        mouseClick(item("acceptErrorClose"))
        tryVerify(() => routes().indexOf("/desktopQuoteError") < 0)
        tryVerify(() => !Quotes.hasAcceptResult)
    }

    function test_5_aSoftwareWalletsOnlineOrderTracksTheIndexPrice() {
        Rig.setJadeId("")
        typeInto(findChild(item("limitAmount"), "amountField"), "0.2")
        typeInto(findChild(item("limitPrice"), "amountField"), "29000")
        tryVerify(() => item("limitOrderButton").enabled)
        mouseClick(item("limitOrderButton"))
        tryVerify(() => routes().indexOf("/desktopLimitPanelReviewOrder") >= 0)
        tryVerify(() => item("trackingSwitch") !== null)
        waitForRendering(window.contentItem)
        // Online by default, so tracking can be switched on; the slider's 1.25 %
        // (the distance it writes) prices the order at the index price and above.
        verify(!OrderEntry.twoStep)
        verify(item("trackingSwitch").enabled)
        WalletFixture.scrollIntoView(item("trackingSwitch"))
        waitForRendering(window.contentItem)
        mouseClick(item("trackingSwitch"))
        tryVerify(() => OrderEntry.trackIndexPrice)
        OrderEntry.trackingPercent = 1.25
        tryVerify(() => findChild(item("reviewPrice"), "value").text.indexOf("30375") === 0)
        shoot("limit_review_tracking")

        Rig.clearToLog()
        mouseClick(item("reviewSubmit"))
        if (prompts.count > 0)
            confirmAll()
        tryVerify(() => requests("orderSubmit").length === 1)
        const order = requests("orderSubmit")[0]
        compare(order.priceTracking, 1.0125)
        compare(order.price, undefined)
        compare(order.twoStep, false)
        compare(order.baseAmount, "20000000")
        tryVerify(() => routes().indexOf("/desktopLimitPanelReviewOrder") < 0)
        Rig.setJadeId("jade-1")
    }

    // A bid worth more than the quote asset's balance: the total's label and value turn
    // red and SUBMIT stays enabled; with the balance for it, and on a sell, they do not.
    function test_5b_aBidOverTheBalanceShowsItsTotalInRed() {
        Rig.setJadeId("")
        // The order of the case before is answered and its outcome closed.
        if (OrderEntry.submitting) {
            Rig.postFrom({ orderSubmit: { error: "refused" } })
            tryVerify(() => routes().indexOf("/orderSubmitDialog") >= 0)
            mouseClick(item("submitResultClose"))
            tryVerify(() => !OrderEntry.hasSubmitAnswer)
        }
        if (OrderEntry.tradeDir !== OrderEntry.TradeDir.Buy) {
            mouseClick(item("tradeDirSwitch"))
            tryVerify(() => OrderEntry.tradeDir === OrderEntry.TradeDir.Buy)
        }
        typeInto(findChild(item("limitAmount"), "amountField"), "0.2")
        typeInto(findChild(item("limitPrice"), "amountField"), "29000")
        tryVerify(() => item("limitOrderButton").enabled)
        mouseClick(item("limitOrderButton"))
        tryVerify(() => routes().indexOf("/desktopLimitPanelReviewOrder") >= 0)
        tryVerify(() => item("reviewTotal") !== null)
        const total = item("reviewTotal")
        const red = (name) => Qt.colorEqual(findChild(total, name).color, Theme.error)
        compare(findChild(total, "label").text, "Aggregate bid amount:")
        tryVerify(() => red("label") && red("value"), 2000, "the bid's total in red")
        verify(item("reviewSubmit").enabled)
        // The asset's icon and ticker end each value in a box 80 wide; only the price's
        // and the side's labels are in the accent colour.
        compare(findChild(total, "assetBox").width, 80)
        compare(findChild(item("reviewAmount"), "assetBox").width, 80)
        verify(Qt.colorEqual(findChild(item("reviewPrice"), "label").color, Theme.accent))
        verify(Qt.colorEqual(findChild(item("reviewSide"), "label").color, Theme.accent))
        verify(Qt.colorEqual(findChild(item("reviewAmount"), "label").color, "white"))
        shoot("limit_review_over_balance")
        // The balance for it: the total is plain again.
        Rig.postFrom({ balanceUpdate: { account: "REG", balances: [{ assetId: usdt, amount: "1000000000000" }] } })
        tryVerify(() => !red("label") && !red("value"))
        Rig.postFrom({ balanceUpdate: { account: "REG", balances: [] } })
        tryVerify(() => red("label"))
        mouseClick(item("dialogClose"))
        tryVerify(() => routes().indexOf("/desktopLimitPanelReviewOrder") < 0)
        // A sell over the balance is not marked.
        mouseClick(item("tradeDirSwitch"))
        tryVerify(() => OrderEntry.tradeDir === OrderEntry.TradeDir.Sell)
        typeInto(findChild(item("limitAmount"), "amountField"), "0.2")
        typeInto(findChild(item("limitPrice"), "amountField"), "29000")
        tryVerify(() => item("limitOrderButton").enabled)
        mouseClick(item("limitOrderButton"))
        tryVerify(() => routes().indexOf("/desktopLimitPanelReviewOrder") >= 0)
        tryVerify(() => item("reviewTotal") !== null)
        compare(findChild(item("reviewTotal"), "label").text, "Aggregate offer value:")
        verify(!Qt.colorEqual(findChild(item("reviewTotal"), "label").color, Theme.error))
        mouseClick(item("dialogClose"))
        tryVerify(() => routes().indexOf("/desktopLimitPanelReviewOrder") < 0)
        Rig.setJadeId("jade-1")
    }

    // A locked Jade: both order buttons read UNLOCK and ask the Jade to unlock, whatever
    // the form holds; nothing is reviewed or previewed until it is unlocked.
    function test_6_aLockedJadeIsAskedToUnlockFirst() {
        // The Jade says it is locked.
        Rig.postFrom({ jadeUnlock: { success: false } })
        tryCompare(Jade, "lockState", Jade.LockState.Locked)
        typeInto(findChild(item("limitAmount"), "amountField"), "")
        tryCompare(item("limitOrderButton"), "text", "UNLOCK")
        verify(item("limitOrderButton").enabled)
        // The form has no line of its own under the price (no red "Total").
        const labels = []
        const collect = (node) => {
            if (typeof node.text === "string")
                labels.push(node.text)
            const children = node.children || []
            for (let i = 0; i < children.length; ++i)
                collect(children[i])
        }
        collect(item("limitPanel"))
        verify(!labels.some(t => t.indexOf("Total") === 0), JSON.stringify(labels))
        shoot("limit_locked")
        Rig.clearToLog()
        mouseClick(item("limitOrderButton"))
        tryVerify(() => requests("jadeUnlock").length === 1)
        wait(100)
        verify(routes().indexOf("/desktopLimitPanelReviewOrder") < 0, "no review while locked")
        // The market form the same way, before any quote.
        mouseClick(item("orderTypeSwitch"))
        tryVerify(() => item("marketPanel") !== null)
        tryCompare(item("marketOrderButton"), "text", "UNLOCK")
        verify(item("marketOrderButton").enabled)
        mouseClick(item("marketOrderButton"))
        tryVerify(() => requests("jadeUnlock").length === 2)
        verify(routes().indexOf("/desktopOrderPreview") < 0)
        // Unlocked: the buttons continue, and stay off until the form allows it.
        Rig.postFrom({ jadeUnlock: { success: true } })
        tryCompare(item("marketOrderButton"), "text", "CONTINUE")
        verify(!item("marketOrderButton").enabled)
        mouseClick(item("orderTypeSwitch"))
        tryVerify(() => item("limitPanel") !== null)
        tryCompare(item("limitOrderButton"), "text", "CONTINUE")
        verify(!item("limitOrderButton").enabled)
    }
}
