// The instant swap page on the fake library: typing an amount asks for quotes once it
// is not zero, Enter without a quote on screen takes nothing, and the swap button takes
// the quote shown. The consent to trade is asked once and kept while trades follow,
// and goes when the Jade counts as locked again five minutes later.
import QtQuick
import QtTest
import QtQml
import Corvanta.State
import Corvanta.Desktop
import Corvanta.TestRig

TestCase {
    id: test
    name: "DesktopInstantSwap"
    when: windowShown

    property var window: null
    readonly property string lbtc: "6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d"
    readonly property string usdt: "ce091c998b83c78bb71a632313ba3760f1763d9cfcffae02258ffa9865a37bd2"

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
    function requests(variant) { return Rig.toLog().filter(r => r[variant] !== undefined).map(r => r[variant]) }
    function shoot(name) {
        if (Rig.shotDir() === "")
            return
        wait(300)
        grabImage(window.contentItem).save(Rig.shotDir() + "/swap_" + name + ".png")
    }
    function asset(id, ticker) {
        return { newAsset: { assetId: id, name: ticker, ticker: ticker, icon: "", precision: 8,
                             instantSwaps: true, swapMarket: true, ampMarket: false, unregistered: false } }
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
        Rig.postFrom({ envSettings: { policyAssetId: lbtc, usdtAssetId: usdt, eurxAssetId: "18729918ab4bca843656f08d4dd877bed6641fbd596a0a963abbf199cfeb3ced" } })
        Rig.postFrom(asset(lbtc, "L-BTC"))
        Rig.postFrom(asset(usdt, "USDt"))
        Rig.postFrom({ marketList: { markets: [{ assetPair: { base: lbtc, quote: usdt }, feeAsset: "QUOTE", type: "STABLECOIN" }] } })
        mouseClick(findChild(window.contentItem, "navigationButton2"))
        tryVerify(() => item("dInstantSwap") !== null)
    }

    function test_1_typingAsksForOneQuoteAndOnlyAShownQuoteIsTaken() {
        const field = findChild(item("deliverSide"), "amountField")
        tryVerify(() => field.activeFocus)
        tryCompare(item("deliverSide"), "assetId", lbtc)
        Rig.clearToLog()
        keyClick(Qt.Key_0)
        keyClick(Qt.Key_Period)
        // Enter with no quote on screen takes nothing, now or later.
        keyClick(Qt.Key_Return)
        keyClick(Qt.Key_5)
        tryVerify(() => requests("startQuotes").length === 1)
        wait(100)
        const start = requests("startQuotes")
        compare(start.length, 1)
        compare(start[0].amount, "50000000")
        compare(start[0].tradeDir, "SELL")
        compare(start[0].instantSwap, true)
        Rig.postFrom({ quote: { assetPair: { base: lbtc, quote: usdt }, assetType: "BASE", amount: "50000000",
                                tradeDir: "SELL", clientSubId: start[0].clientSubId,
                                success: { quoteId: "91", baseAmount: "50000000", quoteAmount: "1500000000000",
                                           serverFee: "100000", fixedFee: "2000", ttlMilliseconds: "30000",
                                           priceTaker: 30000, sendAmount: "50000000", recvAmount: "1500000000000" } } })
        tryVerify(() => item("swapButton").enabled)
        compare(requests("acceptQuote").length, 0)
        tryCompare(findChild(item("receiveSide"), "amountField"), "text", "15000.00000000")
        // The earlier Enter asks nothing of the quote that came after it.
        wait(100)
        compare(prompts.count, 0)
        shoot("quote")
        // Enter with the quote on screen takes it.
        verify(field.activeFocus)
        keyClick(Qt.Key_Return)
        confirmAll()
        tryVerify(() => requests("acceptQuote").length === 1)
        compare(requests("acceptQuote")[0], { quoteId: "91" })
    }

    // A quote of the current stream for 0.5 L-BTC typed (typed again once a refusal
    // emptied the fields), shown once it arrived (the receive field holds its amount);
    // posted again if the page restarted its stream meanwhile.
    function quote(id) {
        if (InstantSwap.topAmount === "")
            InstantSwap.editTopAmount("0.5")
        const field = findChild(item("receiveSide"), "amountField")
        for (let attempt = 0; attempt < 5; ++attempt) {
            Rig.postFrom({ quote: { assetPair: { base: lbtc, quote: usdt }, assetType: "BASE", amount: "50000000",
                                    tradeDir: "SELL", clientSubId: Quotes.clientSubId,
                                    success: { quoteId: id, baseAmount: "50000000", quoteAmount: id + "00000000",
                                               serverFee: "100000", fixedFee: "2000", ttlMilliseconds: "30000",
                                               priceTaker: 30000, sendAmount: "50000000", recvAmount: id + "00000000" } } })
            for (let i = 0; i < 25 && field.text !== id + ".00000000"; ++i)
                wait(20)
            if (field.text === id + ".00000000")
                return
        }
        fail("quote " + id + " not shown")
    }
    // The library refuses the accept: the error dialog says why, and closing it frees
    // the page for the next quote.
    function refuse(id) {
        Rig.postFrom({ acceptQuote: { quoteId: id, error: "quote expired" } })
        tryVerify(() => !InstantSwap.accepting)
        tryVerify(() => item("dAcceptQuoteErrorDialog") !== null)
        tryCompare(item("acceptErrorText"), "text", "quote expired")
        verify(InstantSwap.inputLocked)
        mouseClick(item("acceptErrorClose"))
        tryVerify(() => item("dAcceptQuoteErrorDialog") === null)
        verify(!InstantSwap.inputLocked)
    }

    function test_2_theConsentToTradeLastsUntilTheJadeLocksAgain() {
        refuse("91")
        // A second trade soon after: no question.
        quote("92")
        tryVerify(() => item("swapButton").enabled)
        mouseClick(item("swapButton"))
        tryVerify(() => requests("acceptQuote").length === 2)
        compare(JSON.stringify(requests("acceptQuote")), JSON.stringify([{ quoteId: "91" }, { quoteId: "92" }]))
        compare(prompts.count, 0)
        refuse("92")
        // Five minutes on, the Jade counts as locked: the button asks it to unlock, and
        // the consent went with the lock.
        Rig.advanceClock(300000)
        tryCompare(Jade, "lockState", Jade.LockState.Locked)
        quote("93")
        tryCompare(InstantSwap, "swapButtonText", "Unlock")
        Rig.clearToLog()
        mouseClick(item("swapButton"))
        tryVerify(() => requests("jadeUnlock").length === 1)
        compare(requests("acceptQuote").length, 0)
        Rig.postFrom({ jadeUnlock: { success: true } })
        tryCompare(InstantSwap, "swapButtonText", "Swap")
        tryVerify(() => item("swapButton").enabled)
        mouseClick(item("swapButton"))
        confirmAll()
        tryVerify(() => requests("acceptQuote").length === 1)
        compare(requests("acceptQuote")[0], { quoteId: "93" })
    }

    // The page's price request (nothing typed) is answered with a quote for a probe
    // amount the library picked; posted for the current stream.
    function answerPriceRequest(price) {
        tryVerify(() => requests("startQuotes").length > 0 && requests("startQuotes").slice(-1)[0].amount === "0")
        Rig.postFrom({ quote: { assetPair: { base: lbtc, quote: usdt }, assetType: "BASE", amount: "1000",
                                tradeDir: "SELL", clientSubId: Quotes.clientSubId,
                                success: { quoteId: "1" + price, baseAmount: "1000", quoteAmount: price + "000",
                                           serverFee: "10", fixedFee: "2", ttlMilliseconds: "30000",
                                           priceTaker: price, sendAmount: "1000", recvAmount: price + "000" } } })
        tryCompare(item("swapIndexPrice"), "text", "1 L-BTC = " + price + " USDt")
    }
    function showsNoQuote() {
        compare(findChild(item("deliverSide"), "amountField").text, "")
        compare(findChild(item("receiveSide"), "amountField").text, "")
        // No quote result lies anywhere on the page: nothing under the deliver amount.
        verify(!findChild(item("deliverSide"), "errorLine").visible)
        verify(!item("swapButton").enabled)
    }

    // However a swap ends, the page shows no quote until an amount is typed, and the
    // index price again, also once the swap moved the balances.
    function test_3_anEndedSwapLeavesOnlyThePrice() {
        Rig.clearToLog()
        refuse("93")
        answerPriceRequest(31000)
        showsNoQuote()
        verify(item("swapIndexPrice").visible)
        shoot("refused")

        quote("94")
        verify(item("swapButton").enabled)
        mouseClick(item("swapButton"))
        tryVerify(() => {
            while (prompts.count > 0)
                Prompts.answer(prompts.objectAt(0).promptId, true)
            return requests("acceptQuote").length > 0 && requests("acceptQuote").slice(-1)[0].quoteId === "94"
        })
        Rig.clearToLog()
        Rig.postFrom({ acceptQuote: { quoteId: "94", success: { txid: "ab94" } } })
        Rig.postFrom({ updatedTxs: { items: [{ id: "ab94", createdAt: "1700000000000",
                                               tx: { balances: [{ assetId: lbtc, amount: "-50000000" },
                                                                { assetId: usdt, amount: "9400000000" }],
                                                     txid: "ab94", networkFee: "250", vsize: "150", memo: "" } }] } })
        tryVerify(() => findChild(window.contentItem, "DTxPopup") !== null)
        answerPriceRequest(32000)
        shoot("accepted_popup")
        Rig.postFrom({ balanceUpdate: { account: "REG", balances: [{ assetId: lbtc, amount: "50000000" },
                                                                   { assetId: usdt, amount: "9400000000" }] } })
        wait(50)
        compare(item("swapIndexPrice").text, "1 L-BTC = 32000 USDt")
        showsNoQuote()
        DesktopDialog.closePopups()
        tryVerify(() => findChild(window.contentItem, "DTxPopup") === null)
        // Closing the transaction goes home; the page, opened again, starts clean.
        tryVerify(() => item("dInstantSwap") === null)
        Rig.clearToLog()
        mouseClick(findChild(window.contentItem, "navigationButton2"))
        tryVerify(() => item("dInstantSwap") !== null)
        answerPriceRequest(33000)
        showsNoQuote()
        shoot("accepted")
    }

    // The library swapped, but the wallet never lists the transaction: after a while the
    // page stops waiting and says the swap went through, in the error dialog.
    function test_4_aSwapWhoseTransactionNeverArrivesStopsWaiting() {
        quote("95")
        mouseClick(item("swapButton"))
        tryVerify(() => {
            while (prompts.count > 0)
                Prompts.answer(prompts.objectAt(0).promptId, true)
            return requests("acceptQuote").length > 0 && requests("acceptQuote").slice(-1)[0].quoteId === "95"
        })
        Rig.postFrom({ acceptQuote: { quoteId: "95", success: { txid: "ab95" } } })
        wait(50)
        verify(InstantSwap.accepting)
        verify(item("dAcceptQuoteErrorDialog") === null)
        Rig.advanceClock(30000)
        tryVerify(() => item("dAcceptQuoteErrorDialog") !== null)
        tryVerify(() => item("acceptErrorText").text.indexOf("ab95") >= 0)
        verify(item("acceptErrorText").text.indexOf("accepted") >= 0)
        verify(!InstantSwap.accepting)
        shoot("transaction_late")
        mouseClick(item("acceptErrorClose"))
        tryVerify(() => item("dAcceptQuoteErrorDialog") === null)
        verify(!InstantSwap.inputLocked)
        compare(InstantSwap.acceptError, "")
    }

    // The asset of a side is chosen in "Select currency", the desktop's asset picker:
    // closed by its cross it changes nothing, a choice changes the side's asset.
    function test_5_theAssetOfASideIsChosenInSelectCurrency() {
        const side = item("deliverSide")
        tryCompare(side, "assetId", lbtc)
        const button = findChild(side, "assetTickerButton")
        mouseClick(button)
        const picker = findChild(button, "DPaymentSelectAsset")
        tryVerify(() => picker !== null && picker.opened)
        compare(findChild(picker.contentItem, "selectCurrencyTitle").text, "Select currency")
        compare(findChild(picker.contentItem, "popupPanel").width, 580)
        compare(picker.availableAssets, InstantSwap.topAssetList)
        tryVerify(() => findChild(picker.contentItem, "assetChoice:USDt") !== null)
        verify(findChild(picker.contentItem, "assetChoice:L-BTC") !== null)
        shoot("select_currency")
        mouseClick(findChild(picker.contentItem, "popupClose"))
        tryVerify(() => !picker.opened)
        compare(side.assetId, lbtc)
        mouseClick(button)
        tryVerify(() => picker.opened)
        mouseClick(findChild(picker.contentItem, "assetChoice:USDt"))
        tryVerify(() => !picker.opened)
        tryCompare(side, "assetId", usdt)
        compare(findChild(side, "ticker").text, "USDt")
    }
}
