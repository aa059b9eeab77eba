// The phone Markets tab in the 400 x 800 window on the fake library: the first stable
// market is subscribed and the product selector picks another, the chart page subscribes
// the candles and both ways of closing it end the subscription once, the working orders
// count down and are deleted after a confirmation, the market order page takes a quote
// once through its preview, the limit order page places a two-step order after the
// user's authorization with the chosen time to live, an order card shows its total in the
// user's currency, the Instant Swap tab takes the quote it shows once, and an order
// that cannot be taken or started says why over the tab.
import QtQuick
import QtTest
import Corvanta.TestRig
import Corvanta.State
import Corvanta.Mobile
import "WalletFixture.js" as F

TestCase {
    id: test
    name: "MobileMarkets"
    when: windowShown
    property var window: null
    readonly property string token: "0a1b2c3d4e5f60718293a4b5c6d7e8f90a1b2c3d4e5f60718293a4b5c6d7e8f9"

    // The open prompts, to answer the trade's authorization as the user would.
    Instantiator {
        id: prompts
        model: Prompts.open
        delegate: QtObject { required property int promptId }
    }
    function answerAll(granted) {
        tryVerify(() => prompts.count > 0)
        while (prompts.count > 0)
            Prompts.answer(prompts.objectAt(0).promptId, granted)
    }

    function pages() { return findChild(window.contentItem, "mobilePages") }
    function topPage() { return pages().currentItem ? pages().currentItem.objectName : "" }
    // Items made by repeaters and loaders are visual children only.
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
    // The shown item of that name (the pop-up frame also holds the desktop's hidden close).
    function shownChild(node, name) {
        if (!node.visible)
            return null
        if (node.objectName === name)
            return node
        const children = node.children || []
        for (let i = 0; i < children.length; ++i) {
            const found = shownChild(children[i], name)
            if (found !== null)
                return found
        }
        return null
    }
    function requests(variant) { return Rig.toLog().filter(r => r[variant] !== undefined).map(r => r[variant]) }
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
    function market(base, quote, type, fee) {
        return { assetPair: { base: base, quote: quote }, feeAsset: fee || "QUOTE", type: type }
    }
    function ownOrder(id, ttlSeconds, privateId) {
        const order = { orderId: { id: String(id) }, assetPair: { base: F.LBTC, quote: F.USDT }, tradeDir: "SELL",
                        origAmount: "100000000", activeAmount: "100000000", price: 30000.5, twoStep: true }
        if (ttlSeconds !== undefined)
            order.ttlSeconds = String(ttlSeconds)
        if (privateId !== undefined)
            order.privateId = privateId
        return order
    }
    function openTab() {
        mouseClick(item("tab2"))
        tryVerify(() => item("marketsTab") !== null)
    }

    function initTestCase() {
        // A PIN-protected wallet: each trade asks the PIN dialog, answered by the test.
        window = Rig.launch(test, { mobile: true, settings: { env: 5, pinProtectionField: "true", pinSalt: "salt",
                                                              pinEncryptedData: "data", pinIdentifierField: "id", pinHmac: "hmac" } })
        window.requestActivate()
        tryVerify(() => window.active)
        tryVerify(() => Rig.clientStarts() === 1)
        tryVerify(() => Rig.openPrompts().length === 1)
        Prompts.answer(Rig.openPrompts()[0].id, true)
        tryVerify(() => Rig.openPrompts().length === 0)
        F.loadWallet(Rig)
        Rig.postFrom({ balanceUpdate: { account: "REG", balances: [{ assetId: F.LBTC, amount: "100000000" },
                                                                   { assetId: F.USDT, amount: "5000000000000" }] } })
        tryVerify(() => topPage() === "page:WalletMain", 5000)
        Rig.postFrom({ newAsset: F.asset(token, "TKN", 2) })
        Rig.postFrom({ marketList: { markets: [market(F.LBTC, F.USDT, "STABLECOIN"), market(token, F.LBTC, "TOKEN")] } })
        Rig.clearToLog()
        openTab()
    }

    function test_1_theFirstStableMarketIsSubscribedAndTheSelectorPicksAnother() {
        tryVerify(() => requests("marketSubscribe").length === 1)
        compare(requests("marketSubscribe")[0], { base: F.LBTC, quote: F.USDT })
        tryCompare(item("productBaseTicker"), "fullText", "L-BTC")
        // No price yet: only the pair line.
        verify(!item("productPrice").visible)
        Rig.postFrom({ publicOrders: { assetPair: { base: F.LBTC, quote: F.USDT }, list: [
            { orderId: { id: "11" }, assetPair: { base: F.LBTC, quote: F.USDT }, tradeDir: "BUY", amount: "50000000", price: 29000, twoStep: false },
            { orderId: { id: "21" }, assetPair: { base: F.LBTC, quote: F.USDT }, tradeDir: "SELL", amount: "100000000", price: 31000, twoStep: false }] } })
        Rig.postFrom({ marketPrice: { assetPair: { base: F.LBTC, quote: F.USDT }, indPrice: 30100, lastPrice: 30050 } })
        tryVerify(() => item("bookRow:11") !== null && item("bookRow:21") !== null)
        tryCompare(item("productPriceText"), "text", "30100")
        shot("markets_book")
        // A row of the book takes that order.
        Rig.clearToLog()
        mouseClick(item("bookRow:11"))
        tryVerify(() => requests("startOrder").length === 1)
        compare(requests("startOrder")[0].orderId, "11")

        mouseClick(item("productButton"))
        tryVerify(() => item("marketSelectPopup").visible)
        tryVerify(() => item("productItem:TKN/L-BTC") !== null)
        // AMP Listings has no market: no section at all.
        verify(item("productGroup:Stablecoins").visible)
        verify(item("productGroup:AMP Listings") === null || !item("productGroup:AMP Listings").visible)
        // The subscribed pair is lit, and so is a row while it is pressed.
        const lit = (name) => Qt.colorEqual(findChild(item(name), "productItemBackground").color, "#00C5FF")
        verify(lit("productItem:L-BTC/USDt"))
        verify(!lit("productItem:TKN/L-BTC"))
        shot("product_selector")
        Rig.clearToLog()
        mousePress(item("productItem:TKN/L-BTC"))
        tryVerify(() => lit("productItem:TKN/L-BTC"))
        compare(requests("marketSubscribe").length, 0)
        mouseRelease(item("productItem:TKN/L-BTC"))
        tryVerify(() => requests("marketSubscribe").length === 1)
        compare(requests("marketSubscribe")[0], { base: token, quote: F.LBTC })
        tryVerify(() => !item("marketSelectPopup").visible)

        // The system back closes the selector and stays on the tab.
        mouseClick(item("productButton"))
        tryVerify(() => item("marketSelectPopup").visible)
        keyClick(Qt.Key_Escape)
        tryVerify(() => !item("marketSelectPopup").visible)
        verify(item("marketsTab") !== null)

        mouseClick(item("productButton"))
        tryVerify(() => item("productItem:L-BTC/USDt") !== null)
        mouseClick(item("productItem:L-BTC/USDt"))
        tryVerify(() => requests("marketSubscribe").length === 2)
    }

    function test_2_theChartPageEndsItsSubscriptionOnceByBackOrEscape() {
        Rig.clearToLog()
        mouseClick(item("chartButton"))
        tryVerify(() => item("marketChartsPopup") !== null)
        tryVerify(() => requests("chartsSubscribe").length === 1)
        compare(requests("chartsSubscribe")[0], { base: F.LBTC, quote: F.USDT })
        // No candles: every figure is 0 and the change has no colour.
        const change = findChild(item("assetDetailsCollapsed"), "stat30dChange")
        tryVerify(() => findChild(change, "value").text !== "")
        compare(findChild(change, "value").text, "0.00%")
        compare(String(findChild(change, "value").color), "#ffffff")
        for (const name of ["stat30dLow", "stat30dHigh", "statLast", "stat30dVol"])
            verify(/^0([.,]0*)?$/.test(findChild(findChild(item("assetDetailsCollapsed"), name), "value").text),
                   name + ": " + findChild(findChild(item("assetDetailsCollapsed"), name), "value").text)
        shot("chart_collapsed")
        mouseClick(findChild(item("assetDetailsCollapsed"), "assetDetailsToggle"))
        tryVerify(() => item("assetDetailsExpanded").visible)
        shot("chart_expanded")
        mouseClick(findChild(item("assetDetailsExpanded"), "assetDetailsToggle"))
        tryVerify(() => !item("assetDetailsExpanded").visible)

        // Candles arrive: the chart draws them and the change takes its colour.
        const points = []
        for (let i = 0; i < 30; ++i) {
            const open = 30000 + 300 * Math.sin(i / 3)
            points.push({ time: new Date(Date.UTC(2026, 10, 17 + i)).toISOString(), open: open,
                          close: open + 150 * Math.cos(i), high: open + 400, low: open - 400, volume: 2 + i })
        }
        Rig.postFrom({ chartsSubscribe: { assetPair: { base: F.LBTC, quote: F.USDT }, data: points } })
        tryVerify(() => item("candleChart").candleCount === 30)
        tryVerify(() => findChild(change, "value").text !== "0.00%")
        compare(String(findChild(change, "value").color), Markets.statsChangePercent > 0 ? "#2cccbf" : "#ff7878")
        shot("chart_candles")

        // A figure's label longer than its column wraps inside it, clear of the next one.
        const low = findChild(item("assetDetailsCollapsed"), "stat30dLow")
        const high = findChild(item("assetDetailsCollapsed"), "stat30dHigh")
        const label = findChild(low, "label")
        const title = label.text
        label.text = "Lowest price of the last thirty days"
        verify(label.lineCount > 1, label.text)
        verify(low.x + label.contentWidth <= high.x, (low.x + label.contentWidth) + " > " + high.x)
        label.text = title

        mouseClick(findChild(item("marketChartsPopup"), "appBarBack"))
        tryVerify(() => item("marketChartsPopup") === null)
        compare(requests("chartsUnsubscribe").length, 1)

        Rig.clearToLog()
        mouseClick(item("chartButton"))
        tryVerify(() => requests("chartsSubscribe").length === 1)
        keyClick(Qt.Key_Escape)
        tryVerify(() => item("marketChartsPopup") === null)
        compare(requests("chartsUnsubscribe").length, 1)
        wait(100)
        compare(requests("chartsUnsubscribe").length, 1)
        verify(item("marketsTab") !== null)
    }

    function test_3_workingOrdersCountDownAndAreDeletedOnYes() {
        mouseClick(item("marketTypeButton1"))
        tryVerify(() => item("workingOrders").visible)
        tryCompare(item("workingOrdersEmptyText"), "text", "No working orders")
        shot("orders_empty")
        Rig.postFrom({ ownOrders: { list: [ownOrder(7, 90), ownOrder(8, undefined, "secret-8")] } })
        tryVerify(() => item("workingOrder:7") !== null && item("workingOrder:8") !== null)
        tryCompare(findChild(item("workingOrder:7"), "ttlText"), "text", "1m 30s")
        compare(findChild(item("workingOrder:8"), "ttlText").text, "\u221E")
        Rig.advanceClock(1000)
        tryCompare(findChild(item("workingOrder:7"), "ttlText"), "text", "1m 29s")
        shot("orders")

        // A public order has no link; a private one copies a link with both ids.
        verify(!findChild(item("workingOrder:7"), "copyOrderLink").visible)
        Rig.clearPlatformCalls()
        mouseClick(findChild(item("workingOrder:8"), "copyOrderLink"))
        const copied = Rig.platformCalls().filter(call => call.indexOf("secret-8") >= 0)
        compare(copied.length, 1, Rig.platformCalls().join("\n"))
        verify(/\b8\b/.test(copied[0].replace("secret-8", "")), copied[0])
        // The copy says so in the root's bar, over the foot of the page; a tap closes it.
        tryVerify(() => item("noticeBar").visible)
        compare(findChild(item("noticeBar"), "noticeText").text, "Copied")
        mouseClick(item("noticeBar"))
        tryVerify(() => !item("noticeBar").visible)
        wait(600)  // taps apart, not one double tap

        Rig.clearToLog()
        mouseClick(findChild(item("workingOrder:7"), "deleteOrder"))
        tryVerify(() => item("deleteOrderNo") !== null && item("deleteOrderNo").visible)
        mouseClick(item("deleteOrderNo"))
        tryVerify(() => !item("deleteOrderNo") || !item("deleteOrderNo").visible)
        compare(requests("orderCancel").length, 0)
        mouseClick(findChild(item("workingOrder:7"), "deleteOrder"))
        tryVerify(() => item("deleteOrderYes") !== null && item("deleteOrderYes").visible)
        mouseClick(item("deleteOrderYes"))
        tryVerify(() => requests("orderCancel").length === 1)
        compare(requests("orderCancel")[0], { orderId: { id: "7" } })
        wait(100)
        compare(requests("orderCancel").length, 1)
        mouseClick(item("marketTypeButton0"))
        tryVerify(() => item("productView").visible)
    }

    function quoteFor(start, result) {
        const quote = { assetPair: { base: F.LBTC, quote: F.USDT }, assetType: "BASE", amount: start.amount,
                        tradeDir: start.tradeDir, clientSubId: start.clientSubId }
        for (const key in result)
            quote[key] = result[key]
        Rig.postFrom({ quote: quote })
    }
    // A quote row's label, amount and ticker as they read.
    function rowTexts(row) {
        return [findChild(row, "rowLabel").text, findChild(row, "rowAmount").text, findChild(row, "rowTicker").text]
    }

    function test_4_theMarketOrderShowsTheQuoteAndTakesItOnceThroughThePreview() {
        mouseClick(item("marketOrderButton"))
        tryVerify(() => topPage() === "page:MarketSwapPage")
        tryVerify(() => item("marketSwapPage") !== null)
        // The market stayed subscribed across the change of page.
        compare(Markets.subscribedBase, F.LBTC)
        Rig.clearToLog()
        const field = findChild(item("marketAmount"), "amountField")
        tryVerify(() => field.activeFocus)
        verify(!item("marketOrderButton").enabled)
        // The asset block and the balance line under the field.
        compare(findChild(item("marketAmount"), "fieldTitle").text, "Amount")
        compare(findChild(item("marketAmount"), "fieldTicker").fullText, "L-BTC")
        compare(findChild(item("marketAmount"), "balanceText").text, "1.00000000")
        typeInto(field, "0.5")
        tryVerify(() => requests("startQuotes").length > 0)
        const start = requests("startQuotes").pop()
        compare(start.amount, "50000000")
        quoteFor(start, { success: { quoteId: "77", baseAmount: "50000000", quoteAmount: "1500000000000",
                                     serverFee: "100000", fixedFee: "2000", ttlMilliseconds: "30000",
                                     priceTaker: 30000, sendAmount: "1500000000000", recvAmount: "50000000" } })
        tryVerify(() => item("marketOrderButton").enabled)
        // Deliver, Receive and Price, and no other row (the fees belong to the preview).
        const success = item("marketQuoteSuccess")
        verify(success.visible)
        compare(rowTexts(findChild(success, "quoteDeliver")), ["Deliver", "15000.00000000", "USDt"])
        compare(rowTexts(findChild(success, "quoteReceive")), ["Receive", "0.50000000", "L-BTC"])
        compare(rowTexts(findChild(success, "quotePrice")), ["Price", "30000.00000000", "USDt"])
        const labels = []
        const collect = (node) => {
            if (node.objectName === "rowLabel" && node.visible)
                labels.push(node.text)
            for (let i = 0; i < node.children.length; ++i)
                collect(node.children[i])
        }
        collect(success)
        compare(labels, ["Deliver", "Receive", "Price"])
        for (const other of ["marketLowBalanceError", "marketAmountError", "marketUnregisteredGaidError"])
            verify(!item(other).visible, other)
        // On the phone the order button is the accent blue whatever the side.
        compare(String(findChild(item("marketOrderButton"), "orderButtonFace").backgroundColor), "#00c5ff")
        shot("market_order_quote")

        // The preview lists the fees in the fee asset and the seconds left.
        mouseClick(item("marketOrderButton"))
        tryVerify(() => item("mobileOrderPreviewDialog") !== null)
        const preview = item("mobileOrderPreviewDialog")
        compare(rowTexts(findChild(preview, "previewFixedFee")), ["Fixed fee", "0.00002000", "USDt"])
        compare(rowTexts(findChild(preview, "previewServerFee")), ["Server fee", "0.00100000", "USDt"])
        compare(findChild(findChild(preview, "previewSide"), "value").text, "Buy")
        compare(findChild(findChild(preview, "previewOrderType"), "value").text, "Online")
        compare(findChild(findChild(preview, "timeToLive"), "value").text, "30 s.")
        shot("market_order_preview")
        Rig.clearToLog()
        mouseClick(item("previewAccept"))
        mouseClick(item("previewAccept"))
        answerAll(true)
        tryVerify(() => requests("acceptQuote").length === 1)
        compare(requests("acceptQuote")[0], { quoteId: "77" })
        wait(100)
        compare(requests("acceptQuote").length, 1)
        mouseClick(item("previewCancel"))
        tryVerify(() => item("mobileOrderPreviewDialog") === null)
        // The system back takes the wallet's back step, which has none for the order
        // page: it stays, and its header's close leaves for the main page.
        keyClick(Qt.Key_Escape)
        wait(100)
        compare(topPage(), "page:MarketSwapPage")
        compare(PageStatus.statusName, "marketSwap")
        mouseClick(item("headerClose"))
        tryVerify(() => topPage() === "page:WalletMain")
    }

    function test_4c_whyAMarketQuoteCannotBeTaken() {
        if (topPage() !== "page:MarketSwapPage") {
            mouseClick(item("marketOrderButton"))
            tryVerify(() => topPage() === "page:MarketSwapPage")
        }
        // Selling: MAX fills in the whole spendable balance, without trailing zeroes.
        mouseClick(item("tradeDirSwitch"), item("tradeDirSwitch").width - 10, 10)
        tryCompare(OrderEntry, "tradeDir", OrderEntry.TradeDir.Sell)
        const max = findChild(item("marketAmount"), "maxButton")
        tryVerify(() => max.visible)
        Rig.clearToLog()
        mouseClick(max)
        tryCompare(findChild(item("marketAmount"), "amountField"), "text", "1")
        tryVerify(() => requests("startQuotes").length > 0)
        let start = requests("startQuotes").pop()
        compare(start.amount, "100000000")

        // More than the wallet holds: deliver, receive and what is available, in red.
        typeInto(findChild(item("marketAmount"), "amountField"), "2")
        tryVerify(() => requests("startQuotes").length > 0 && requests("startQuotes").slice(-1)[0].amount === "200000000")
        start = requests("startQuotes").pop()
        quoteFor(start, { lowBalance: { baseAmount: "200000000", quoteAmount: "6000000000000", serverFee: "1000",
                                        fixedFee: "100", available: "100000000", priceTaker: 30000,
                                        sendAmount: "200000000", recvAmount: "6000000000000" } })
        tryVerify(() => item("marketLowBalanceError").visible)
        verify(!item("marketQuoteSuccess").visible)
        verify(!item("marketOrderButton").enabled)
        const low = item("marketLowBalanceError")
        compare(rowTexts(findChild(low, "lowBalanceDeliver")), ["Deliver", "2.00000000", "L-BTC"])
        compare(rowTexts(findChild(low, "lowBalanceReceive")), ["Receive", "60000.00000000", "USDt"])
        compare(rowTexts(findChild(low, "lowBalanceAvailable")), ["Available", "1.00000000", "L-BTC"])
        for (const name of ["rowLabel", "rowAmount", "rowTicker"])
            compare(String(findChild(findChild(low, "lowBalanceAvailable"), name).color), "#ff7878")
        shot("market_order_low_balance")

        // The server's own words.
        quoteFor(start, { error: "amount is too low" })
        tryVerify(() => item("marketAmountError").visible)
        compare(item("quoteErrorText").text, "amount is too low")
        verify(!item("marketLowBalanceError").visible)

        // An AMP ID to register first: the service's address opens in the browser.
        quoteFor(start, { unregisteredGaid: { domainAgent: "amp.example.com" } })
        tryVerify(() => item("marketUnregisteredGaidError").visible)
        compare(item("registerAmpIdLink").url, "https://amp.example.com")
        shot("market_order_unregistered_gaid")
        Rig.clearPlatformCalls()
        mouseClick(item("registerAmpIdLink"))
        verify(Rig.platformCalls().some(c => c.startsWith("openUrl") && c.indexOf("https://amp.example.com") >= 0),
               Rig.platformCalls().join("\n"))
        mouseClick(item("tradeDirSwitch"), 10, 10)
        tryCompare(OrderEntry, "tradeDir", OrderEntry.TradeDir.Buy)

        // The system back leaves nothing (the wallet's back step has none for the order
        // pages); the header's close goes to the main page.
        keyClick(Qt.Key_Escape)
        wait(100)
        compare(topPage(), "page:MarketSwapPage")
        mouseClick(item("headerClose"))
        tryVerify(() => topPage() === "page:WalletMain")
        tryVerify(() => item("marketsTab") !== null)
    }

    // A quote accepted on the market order page: the transaction's details open once the
    // wallet lists it, and the quote and the acceptance go.
    function test_4b_anAcceptedQuoteOpensItsTransactionsDetails() {
        mouseClick(item("marketOrderButton"))
        tryVerify(() => item("marketSwapPage") !== null)
        Rig.postFrom({ acceptQuote: { quoteId: "78", success: { txid: "ac78" } } })
        tryVerify(() => Quotes.hasAcceptResult)
        wait(50)
        compare(topPage(), "page:MarketSwapPage")
        Rig.postFrom({ updatedTxs: { items: [{ id: "ac78", createdAt: "1700000000000",
                                               tx: { balances: [{ assetId: F.LBTC, amount: "-1000000" },
                                                                { assetId: F.USDT, amount: "30000000000" }],
                                                     txid: "ac78", networkFee: "250", vsize: "150", memo: "" } }] } })
        tryVerify(() => topPage() === "page:TxDetailsPopup")
        compare(Transactions.currentTxPopupItem, "ac78")
        tryVerify(() => !Quotes.hasAcceptResult)
        compare(InstantSwap.completedTxid, "")
        Rig.setPageStatus("registered")
        tryVerify(() => topPage() === "page:WalletMain")
        openTab()
    }

    function test_5_theLimitOrderIsTwoStepAndSentAfterTheAuthorization() {
        mouseClick(item("limitOrderButton"))
        tryVerify(() => topPage() === "page:MarketLimitPage")
        tryVerify(() => item("marketLimitPage") !== null)
        // The Offline indicator ignores taps.
        compare(OrderEntry.twoStep, true)
        mouseClick(item("offlineSwitch"), item("offlineSwitch").width - 10, 10)
        compare(OrderEntry.twoStep, true)
        typeInto(findChild(item("limitAmount"), "amountField"), "0.1")
        verify(!item("limitOrderButton").enabled)
        typeInto(findChild(item("limitPrice"), "amountField"), "30000")
        tryVerify(() => item("limitOrderButton").enabled)
        shot("limit_order")

        // A cancelled authorization sends nothing.
        Rig.clearToLog()
        mouseClick(item("limitOrderButton"))
        answerAll(false)
        wait(100)
        compare(requests("orderSubmit").length, 0)

        // Unlimited: no time to live.
        mouseClick(item("limitOrderButton"))
        answerAll(true)
        tryVerify(() => requests("orderSubmit").length === 1)
        let sent = requests("orderSubmit")[0]
        compare(sent.twoStep, true)
        verify(sent.ttlSeconds === undefined, JSON.stringify(sent))
        compare(sent.baseAmount, "10000000")
        compare(sent.price, 30000)
        // A refusal: the error pop-up says why; CLOSE leaves the form as it was.
        Rig.postFrom({ orderSubmit: { error: "refused" } })
        tryVerify(() => item("mobileOrderSubmitError") !== null && item("mobileOrderSubmitError").visible)
        compare(item("submitErrorText").text, "refused")
        verify(!item("limitOrderButton").enabled)
        shot("limit_order_submit_error")
        mouseClick(findChild(item("mobileOrderSubmitError"), "submitResultClose"))
        tryVerify(() => item("orderSubmitDialog") === null)
        compare(OrderEntry.limitAmountText, "0.1")
        compare(OrderEntry.limitPriceText, "30000")
        compare(topPage(), "page:MarketLimitPage")
        // The system back closes it as well.
        Rig.postFrom({ orderSubmit: { error: "refused" } })
        tryVerify(() => item("orderSubmitDialog") !== null)
        keyClick(Qt.Key_Escape)
        tryVerify(() => item("orderSubmitDialog") === null)
        compare(topPage(), "page:MarketLimitPage")

        // Three days, private.
        mouseClick(item("ttlMenuButton"))
        tryVerify(() => item("ttlItem5") !== null && item("ttlItem5").visible)
        shot("limit_order_ttl")
        // The system back closes the menu first and stays on the page.
        keyClick(Qt.Key_Back)
        tryVerify(() => !item("ttlMenuButton").menuOpen)
        compare(topPage(), "page:MarketLimitPage")
        mouseClick(item("ttlMenuButton"))
        tryVerify(() => item("ttlItem5").visible)
        mouseClick(item("ttlItem5"))
        tryVerify(() => OrderEntry.ttlFlag === OrderEntry.TtlFlag.ThreeDays)
        mouseClick(item("orderTypeSwitch"), 10, 10)
        tryVerify(() => OrderEntry.privateOrder)
        Rig.clearToLog()
        tryVerify(() => item("limitOrderButton").enabled)
        mouseClick(item("limitOrderButton"))
        answerAll(true)
        tryVerify(() => requests("orderSubmit").length === 1)
        sent = requests("orderSubmit")[0]
        compare(sent.ttlSeconds, "259200")
        compare(sent.twoStep, true)
        compare(sent.private, true)

        // The server took it: once the order is listed, the success pop-up shows it; OK
        // empties the form and shows it in the Markets tab's orders.
        const placed = ownOrder(31)
        placed.tradeDir = "BUY"
        placed.origAmount = "10000000"
        placed.activeAmount = "10000000"
        placed.price = 30000
        placed.privateId = "secret-31"
        Rig.postFrom({ ownOrders: { list: [placed] } })
        Rig.postFrom({ orderSubmit: { submitSucceed: placed } })
        tryVerify(() => item("mobileOrderSubmitSuccess") !== null && item("mobileOrderSubmitSuccess").visible)
        const shown = item("mobileOrderSubmitSuccess")
        const value = (label) => {
            const rows = []
            const collect = (node) => {
                if (node.label === label && node.value !== undefined)
                    rows.push(node.value)
                for (let i = 0; i < node.children.length; ++i)
                    collect(node.children[i])
            }
            collect(shown)
            return rows.length === 1 ? rows[0] : undefined
        }
        compare(value("Product"), "L-BTC / USDt")
        compare(value("Side"), "Buy")
        compare(value("Order type"), "Private")
        compare(value("Two step"), "Offline")
        compare(value("Price tracking"), undefined)
        shot("limit_order_submit_success")
        mouseClick(findChild(shown, "submitResultClose"))
        tryVerify(() => topPage() === "page:WalletMain")
        compare(OrderEntry.limitAmountText, "")
        compare(OrderEntry.limitPriceText, "")
        tryVerify(() => item("workingOrders") !== null && item("workingOrders").visible)
        tryVerify(() => item("workingOrder:31") !== null)
        Rig.postFrom({ ownOrders: { list: [] } })
        mouseClick(item("marketTypeButton0"))
        tryVerify(() => item("productView").visible)
        mouseClick(item("limitOrderButton"))
        tryVerify(() => topPage() === "page:MarketLimitPage")
        OrderEntry.ttlFlag = OrderEntry.TtlFlag.Unlimited
        OrderEntry.privateOrder = false
    }

    function test_6_theLimitFieldsShowTheBalanceTheAggregateAndTheMinimum() {
        // Buying: the buying power under the price, and a bid beyond it shows in red.
        compare(OrderEntry.tradeDir, OrderEntry.TradeDir.Buy)
        compare(findChild(item("limitPrice"), "fieldTitle").text, "Bid price per unit")
        typeInto(findChild(item("limitAmount"), "amountField"), "10")
        typeInto(findChild(item("limitPrice"), "amountField"), "30000")
        const price = item("limitPrice")
        const amount = item("limitAmount")
        tryCompare(findChild(price, "aggregateValue"), "text", "300000.00000000")
        compare(findChild(price, "aggregateLabel").text, "Aggregate bid amount:")
        compare(String(findChild(price, "aggregateLabel").color), "#ff7878")
        compare(String(findChild(price, "aggregateValue").color), "#ff7878")
        compare(findChild(price, "balanceLabel").text, "Buying power:")
        compare(findChild(price, "balanceValue").text, "50000.00000000")
        verify(findChild(price, "balanceRow").visible)
        verify(!findChild(amount, "balanceRow").visible)
        // The limit order is not gated by the balance.
        tryVerify(() => item("limitOrderButton").enabled)
        shot("limit_order_buy_over_balance")
        typeInto(findChild(item("limitAmount"), "amountField"), "1")
        tryCompare(findChild(price, "aggregateValue"), "text", "30000.00000000")
        compare(String(findChild(price, "aggregateLabel").color), "#709eb9")

        // Selling: the balance under the amount, the offer's value never red.
        mouseClick(item("tradeDirSwitch"), item("tradeDirSwitch").width - 10, 10)
        tryCompare(findChild(price, "fieldTitle"), "text", "Offer price per unit")
        tryVerify(() => findChild(item("limitAmount"), "amountField").activeFocus)
        typeInto(findChild(item("limitAmount"), "amountField"), "10")
        typeInto(findChild(item("limitPrice"), "amountField"), "30000")
        tryCompare(findChild(price, "aggregateLabel"), "text", "Aggregate offer value:")
        compare(String(findChild(price, "aggregateLabel").color), "#709eb9")
        compare(findChild(amount, "balanceLabel").text, "Balance:")
        compare(findChild(amount, "balanceValue").text, "1.00000000")
        verify(findChild(amount, "balanceRow").visible)
        verify(!findChild(price, "balanceRow").visible)
        shot("limit_order_sell")
        mouseClick(item("tradeDirSwitch"), 10, 10)
        tryCompare(OrderEntry, "tradeDir", OrderEntry.TradeDir.Buy)

        Rig.postFrom({ minMarketAmounts: { lbtc: "100000", usdt: "2000000000", eurx: "0" } })
        // The quote asset pays the fee: amount x price below the USDt minimum.
        typeInto(findChild(item("limitAmount"), "amountField"), "0.0001")
        typeInto(findChild(item("limitPrice"), "amountField"), "1")
        const error = (field) => findChild(item(field), "minimumFeeError")
        tryVerify(() => error("limitPrice").visible)
        compare(error("limitPrice").text, "Minimum total: 20.00000000")
        compare(String(error("limitPrice").color), "#ff7878")
        verify(!error("limitAmount").visible)
        verify(!item("limitOrderButton").enabled)
        shot("limit_order_minimum")

        // The base asset pays it: the amount below the L-BTC minimum.
        Rig.postFrom({ marketList: { markets: [market(F.LBTC, F.USDT, "STABLECOIN", "BASE"), market(token, F.LBTC, "TOKEN")] } })
        typeInto(findChild(item("limitPrice"), "amountField"), "30000")
        typeInto(findChild(item("limitAmount"), "amountField"), "0.0005")
        tryVerify(() => error("limitAmount").visible)
        compare(error("limitAmount").text, "Minimum amount: 0.00100000")
        verify(!error("limitPrice").visible)
        verify(!item("limitOrderButton").enabled)
        Rig.postFrom({ marketList: { markets: [market(F.LBTC, F.USDT, "STABLECOIN"), market(token, F.LBTC, "TOKEN")] } })
        Rig.postFrom({ minMarketAmounts: { lbtc: "0", usdt: "0", eurx: "0" } })
        mouseClick(item("headerClose"))
        tryVerify(() => topPage() === "page:WalletMain")
    }

    function test_7_anOrderShowsItsTotalInTheUsersCurrencyOnceItIsKnown() {
        tryVerify(() => item("marketsTab") !== null)
        mouseClick(item("marketTypeButton1"))
        tryVerify(() => item("workingOrders").visible)
        const zero = ownOrder(9)
        zero.price = 0
        Rig.postFrom({ ownOrders: { list: [ownOrder(7, 90), zero] } })
        tryVerify(() => item("workingOrder:9") !== null)
        const line = (id) => findChild(item("workingOrder:" + id), "totalDefaultCurrency")
        // Neither the price of USDt nor a currency rate is known yet: no figure, not "0.0".
        verify(!line(7).visible)
        Rig.postFrom({ conversionRates: { usdConversionRates: { USD: 1, EUR: 0.92 } } })
        wait(50)
        verify(!line(7).visible)
        Rig.postFrom({ portfolioPrices: { pricesUsd: { [F.USDT]: 1 } } })
        tryVerify(() => line(7).visible)
        compare(findChild(line(7), "value").text, "\u2248 30000.50")
        compare(findChild(line(7), "ticker").text, "USD")
        // A total of 0 has no line.
        verify(!line(9).visible)
        // The currency's ticker sits in the tickers' column, right under the total's ticker.
        const leftEdge = (node) => node.mapToItem(window.contentItem, 0, 0).x
        const totalTicker = findChild(findChild(item("workingOrder:7"), "totalRow"), "ticker")
        compare(leftEdge(findChild(line(7), "ticker")), leftEdge(totalTicker))
        compare(findChild(line(7), "ticker").width, totalTicker.width)
        shot("orders_default_currency")

        // The user's choice of currency follows at once.
        Balances.setDefaultCurrency("EUR")
        tryCompare(findChild(line(7), "ticker"), "text", "EUR")
        tryCompare(findChild(line(7), "value"), "text", "\u2248 27600.46")
        Balances.setDefaultCurrency("USD")
        tryCompare(findChild(line(7), "value"), "text", "\u2248 30000.50")
        mouseClick(item("marketTypeButton0"))
        tryVerify(() => item("productView").visible)
    }

    // With a price and a currency rate known, the chart's price figures carry their
    // value in the default currency; the volume not.
    function test_7b_theChartsFiguresShowTheirValueInTheUsersCurrency() {
        mouseClick(item("chartButton"))
        tryVerify(() => item("marketChartsPopup") !== null)
        const figure = (name, line) => findChild(findChild(item("assetDetailsCollapsed"), name), line)
        // The figures are priced in the market's price asset, here L-BTC.
        verify(!figure("statLast", "approximate").visible)
        Rig.postFrom({ portfolioPrices: { pricesUsd: { [F.USDT]: 1, [F.LBTC]: 2 } } })
        tryVerify(() => figure("statLast", "approximate").visible)
        verify(/^\u2248 .* USD$/.test(figure("statLast", "approximate").text), figure("statLast", "approximate").text)
        verify(figure("stat30dLow", "approximate").visible)
        verify(figure("stat30dHigh", "approximate").visible)
        verify(!figure("stat30dVol", "approximate").visible)
        shot("chart_default_currency")
        keyClick(Qt.Key_Escape)
        tryVerify(() => item("marketChartsPopup") === null)
    }

    function test_8_theInstantSwapTabTakesOnlyItsOwnShownQuoteOnce() {
        mouseClick(item("tab3"))
        tryVerify(() => item("instantSwapTab") !== null)
        tryCompare(item("deliverSide"), "assetId", F.LBTC)
        compare(item("receiveSide").assetId, F.USDT)
        // The balance line under each side; the deliver side has MAX.
        compare(findChild(item("deliverSide"), "balanceText").text, "1.00000000")
        compare(findChild(item("receiveSide"), "balanceText").text, "50000.00000000")
        verify(findChild(item("deliverSide"), "maxButton").visible)
        verify(!findChild(item("receiveSide"), "maxButton").visible)
        // The Markets tab's last quote is not this page's: nothing to take yet.
        verify(!Quotes.hasQuote)
        verify(!item("swapButton").enabled)
        // The integer digits group in threes as they are typed.
        typeInto(findChild(item("receiveSide"), "amountField"), "1234567")
        compare(findChild(item("receiveSide"), "amountField").text, "1 234 567")
        typeInto(findChild(item("receiveSide"), "amountField"), "")
        Rig.clearToLog()
        typeInto(findChild(item("deliverSide"), "amountField"), "0.5")
        tryVerify(() => requests("startQuotes").length > 0)
        const start = requests("startQuotes").pop()
        compare(start.amount, "50000000")
        compare(start.tradeDir, "SELL")
        compare(start.instantSwap, true)
        Rig.postFrom({ quote: { assetPair: { base: F.LBTC, quote: F.USDT }, assetType: "BASE", amount: "50000000",
                                tradeDir: "SELL", clientSubId: start.clientSubId,
                                success: { quoteId: "95", baseAmount: "50000000", quoteAmount: "1500000000000",
                                           serverFee: "100000", fixedFee: "2000", ttlMilliseconds: "30000",
                                           priceTaker: 30000, sendAmount: "50000000", recvAmount: "1500000000000" } } })
        tryCompare(findChild(item("receiveSide"), "amountField"), "text", "15000.00000000")
        tryVerify(() => item("swapButton").enabled)
        shot("instant_swap")
        Rig.clearToLog()
        mouseClick(item("swapButton"))
        mouseClick(item("swapButton"))
        // The PIN, unless the consent the market order asked for still holds.
        wait(100)
        while (prompts.count > 0)
            Prompts.answer(prompts.objectAt(0).promptId, true)
        tryVerify(() => requests("acceptQuote").length === 1)
        compare(requests("acceptQuote")[0], { quoteId: "95" })
        wait(100)
        compare(requests("acceptQuote").length, 1)
        // A refusal: the accept-quote error dialog over the tab, not a line on it.
        Rig.postFrom({ acceptQuote: { quoteId: "95", error: "quote expired" } })
        tryVerify(() => !InstantSwap.accepting)
        tryVerify(() => item("acceptErrorOverlay").visible)
        compare(item("acceptErrorText").text, "quote expired")
        shot("instant_swap_refused")
        // The system back closes the dialog and stays on the tab.
        keyClick(Qt.Key_Escape)
        tryVerify(() => !item("acceptErrorOverlay").visible)
        verify(item("instantSwapTab") !== null)
        verify(!InstantSwap.inputLocked)
    }

    // Once the refused swap's dialog is closed the tab shows no quote: the answer to its
    // price request (a probe amount the library priced) gives the price line only, and
    // the line stays when the balances move. A finished swap opens its transaction.
    function test_9_theInstantSwapTabShowsThePriceAndAFinishedSwapItsTransaction() {
        tryVerify(() => requests("startQuotes").length > 0 && requests("startQuotes").slice(-1)[0].amount === "0")
        Rig.postFrom({ quote: { assetPair: { base: F.LBTC, quote: F.USDT }, assetType: "BASE", amount: "1000",
                                tradeDir: "SELL", clientSubId: Quotes.clientSubId,
                                success: { quoteId: "96", baseAmount: "1000", quoteAmount: "31000000",
                                           serverFee: "10", fixedFee: "2", ttlMilliseconds: "30000",
                                           priceTaker: 31000, sendAmount: "1000", recvAmount: "31000000" } } })
        tryCompare(item("swapIndexPrice"), "text", "1 L-BTC = 31000 USDt")
        Rig.postFrom({ balanceUpdate: { account: "REG", balances: [{ assetId: F.LBTC, amount: "60000000" },
                                                                   { assetId: F.USDT, amount: "1500000000000" }] } })
        wait(50)
        compare(item("swapIndexPrice").text, "1 L-BTC = 31000 USDt")
        verify(item("swapIndexPrice").visible)
        compare(findChild(item("deliverSide"), "amountField").text, "")
        compare(findChild(item("receiveSide"), "amountField").text, "")
        verify(!item("swapButton").enabled)
        shot("instant_swap_ended")

        // A deliver amount beyond the balance: "Low balance" under it, the rule red.
        typeInto(findChild(item("deliverSide"), "amountField"), "1")
        tryVerify(() => requests("startQuotes").length > 0 && requests("startQuotes").slice(-1)[0].amount === "100000000")
        let start = requests("startQuotes").pop()
        Rig.postFrom({ quote: { assetPair: { base: F.LBTC, quote: F.USDT }, assetType: "BASE", amount: "100000000",
                                tradeDir: "SELL", clientSubId: start.clientSubId,
                                lowBalance: { baseAmount: "100000000", quoteAmount: "3000000000000", serverFee: "1000",
                                              fixedFee: "100", available: "60000000", priceTaker: 30000,
                                              sendAmount: "100000000", recvAmount: "3000000000000" } } })
        tryCompare(findChild(item("deliverSide"), "errorLine"), "text", "Low balance")
        compare(String(findChild(item("deliverSide"), "fieldRule").color), "#ff7878")
        verify(!item("swapButton").enabled)
        shot("instant_swap_low_balance")

        // A swap that goes through opens its transaction's details once the wallet
        // lists it.
        typeInto(findChild(item("deliverSide"), "amountField"), "0.5")
        tryVerify(() => requests("startQuotes").length > 0 && requests("startQuotes").slice(-1)[0].amount === "50000000")
        start = requests("startQuotes").pop()
        Rig.postFrom({ quote: { assetPair: { base: F.LBTC, quote: F.USDT }, assetType: "BASE", amount: "50000000",
                                tradeDir: "SELL", clientSubId: start.clientSubId,
                                success: { quoteId: "97", baseAmount: "50000000", quoteAmount: "1500000000000",
                                           serverFee: "100000", fixedFee: "2000", ttlMilliseconds: "30000",
                                           priceTaker: 30000, sendAmount: "50000000", recvAmount: "1500000000000" } } })
        tryVerify(() => item("swapButton").enabled)
        Rig.clearToLog()
        mouseClick(item("swapButton"))
        tryVerify(() => {
            while (prompts.count > 0)
                Prompts.answer(prompts.objectAt(0).promptId, true)
            return requests("acceptQuote").length === 1
        })
        Rig.postFrom({ acceptQuote: { quoteId: "97", success: { txid: "ab97" } } })
        wait(100)
        compare(topPage(), "page:WalletMain")
        Rig.postFrom({ updatedTxs: { items: [F.tx("ab97", 1700000000000,
                                                  [{ assetId: F.LBTC, amount: "-50000000" },
                                                   { assetId: F.USDT, amount: "1500000000000" }], 250)] } })
        tryVerify(() => topPage() === "page:TxDetailsPopup")
        compare(Transactions.currentTxPopupItem, "ab97")
        shot("instant_swap_transaction")
        // Shown once: the details close to the history (the system back does nothing on
        // them, their cross closes them), and nothing opens them again.
        keyClick(Qt.Key_Escape)
        wait(100)
        compare(topPage(), "page:TxDetailsPopup")
        mouseClick(shownChild(pages().currentItem, "popupClose"))
        tryVerify(() => topPage() === "page:Transactions")
        wait(100)
        compare(topPage(), "page:Transactions")
        keyClick(Qt.Key_Escape)
        tryVerify(() => topPage() === "page:WalletMain")
    }

    // A book row's order that the wallet cannot pay (the desktop's box in the phone's
    // width), and one the library could not start (the phone's own pop-up).
    function test_9b_anOrderThatCannotBeTakenOrStartedSaysWhyOverTheTab() {
        openTab()
        Rig.postFrom({ publicOrders: { assetPair: { base: F.LBTC, quote: F.USDT }, list: [
            { orderId: { id: "21" }, assetPair: { base: F.LBTC, quote: F.USDT }, tradeDir: "SELL", amount: "100000000", price: 31000, twoStep: false }] } })
        tryVerify(() => item("bookRow:21") !== null)
        Rig.clearToLog()
        mouseClick(item("bookRow:21"))
        tryVerify(() => requests("startOrder").length === 1)
        Rig.postFrom({ startOrder: { orderId: "21", success: { assetPair: { base: F.LBTC, quote: F.USDT }, tradeDir: "SELL",
                                                                amount: "100000000", price: 31000, feeAsset: "QUOTE", twoStep: false } } })
        Rig.postFrom({ quote: { assetPair: { base: F.LBTC, quote: F.USDT }, assetType: "BASE", amount: "100000000",
                                tradeDir: "BUY", orderId: "21",
                                lowBalance: { baseAmount: "100000000", quoteAmount: "3100000000000", serverFee: "1000",
                                              fixedFee: "100", available: "50000000000", priceTaker: 31000,
                                              sendAmount: "3100000000000", recvAmount: "100000000" } } })
        tryVerify(() => item("mobileStartOrderOutcome").item !== null)
        tryVerify(() => item("lowBalanceAvailable") !== null && item("lowBalanceAvailable").visible)
        shot("start_order_low_balance")
        Rig.clearToLog()
        mouseClick(item("startOrderClose"))
        tryVerify(() => item("mobileStartOrderOutcome").item === null)
        compare(requests("stopQuotes").length, 1)
        verify(Orders.startOrderOutcome === Orders.StartOrderOutcome.None)

        // The order that did not start: the phone's own full pop-up ("Order error", its
        // mark, "CLOSE"), not the desktop's box; its close control, "CLOSE" and the system
        // back each clear the error and close it, and the tab stays.
        const closers = ["back", "startOrderClose", "popupClose"]
        for (let i = 0; i < closers.length; ++i) {
            Rig.postFrom({ startOrder: { orderId: "22", error: "order not found" } })
            tryVerify(() => item("mobileStartOrderError").item !== null)
            tryVerify(() => item("mobileStartOrderErrorDialog") !== null)
            const dialog = item("mobileStartOrderErrorDialog")
            compare(findChild(dialog, "startOrderErrorTitle").text, "Order error")
            compare(findChild(dialog, "startOrderErrorText").text, "order not found")
            compare(findChild(dialog, "startOrderClose").text, "CLOSE")
            compare(findChild(dialog, "startOrderClose").width, dialog.width - 32)
            compare(findChild(dialog, "startOrderErrorMark").width, 166)
            compare(item("dStartOrderErrorDialog"), null)
            if (i === 0)
                shot("start_order_error")
            if (closers[i] === "back")
                keyClick(Qt.Key_Escape)
            else
                mouseClick(shownChild(dialog, closers[i]))
            tryVerify(() => item("mobileStartOrderError").item === null, 3000, closers[i])
            verify(!Orders.hasStartOrderError, closers[i])
            verify(item("marketsTab") !== null)
        }
    }
}
