// The desktop trading desk on the fake library: the first stable-coin market is
// subscribed when the page opens, a pick in the product selector subscribes another,
// the book's rows take an order or open the edit of the user's own one, the working
// orders count down and are deleted after a confirmation, the history pages by the
// server's rows, the charts show the quote asset's 30-day figures and the pair's
// details, and an order that cannot be taken, did not start or was not edited says why.
import QtQuick
import QtTest
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop
import Corvanta.TestRig

TestCase {
    id: test
    name: "DesktopMarkets"
    when: windowShown

    property var window: null
    readonly property string lbtc: "6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d"
    readonly property string usdt: "ce091c998b83c78bb71a632313ba3760f1763d9cfcffae02258ffa9865a37bd2"
    readonly property string token: "18729918ab4bca843656f08d4dd877bed6641fbd596a0a963abbf199cfeb3cec"

    // Rows made by repeaters are visual children only: the search walks those.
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
    // The window's root holds the page and the overlay of pop-ups and dialogs.
    function item(name) { return findChild(window.contentItem, name) || visualChild(window.contentItem.parent, name) }
    function selector() { return item("marketOrderPanel").productSelector }
    // The selector lies on the window's overlay, not under the page.
    function product(name) { return findChild(selector().contentItem, name) }
    function routes() { return Array.from(findChild(window.contentItem, "desktopNavigator").stack.names) }
    function requests(variant) { return Rig.toLog().filter(r => r[variant] !== undefined).map(r => r[variant]) }
    function shoot(name) {
        if (Rig.shotDir() === "")
            return
        wait(300)
        grabImage(window.contentItem).save(Rig.shotDir() + "/markets_" + name + ".png")
    }
    function asset(id, ticker, precision) {
        return { newAsset: { assetId: id, name: ticker, ticker: ticker, icon: "", precision: precision,
                             instantSwaps: true, swapMarket: true, ampMarket: false, unregistered: false } }
    }
    function market(base, quote, type) {
        return { assetPair: { base: base, quote: quote }, feeAsset: "QUOTE", type: type }
    }
    function publicOrder(id, dir, price, amount) {
        return { orderId: { id: String(id) }, assetPair: { base: lbtc, quote: usdt }, tradeDir: dir,
                 amount: String(amount), price: price, twoStep: false }
    }
    function ownOrder(id, ttlSeconds, twoStep) {
        const order = { orderId: { id: String(id) }, assetPair: { base: lbtc, quote: usdt }, tradeDir: "SELL",
                        origAmount: "100000000", activeAmount: "100000000", price: 30000.5, twoStep: twoStep }
        if (ttlSeconds !== undefined)
            order.ttlSeconds = String(ttlSeconds)
        return order
    }

    function initTestCase() {
        window = Rig.launch(test, { settings: { env: 5 } })
        window.requestActivate()
        tryVerify(() => window.active)
        tryVerify(() => Rig.clientStarts() === 1)
        Rig.postFrom({ walletLoaded: {} })
        tryVerify(() => item("desktopNavigator").currentItem.objectName === "route:registered")
        Rig.postFrom(asset(lbtc, "L-BTC", 8))
        Rig.postFrom(asset(usdt, "USDt", 8))
        Rig.postFrom(asset(token, "TKN", 2))
        Rig.postFrom({ marketList: { markets: [market(lbtc, usdt, "STABLECOIN"), market(token, lbtc, "TOKEN")] } })
        Rig.clearToLog()
        mouseClick(item("navigationButton1"))
        tryVerify(() => item("dMarkets") !== null)
    }

    function test_1_theFirstStableMarketIsSubscribedAndThePickerChangesIt() {
        tryVerify(() => requests("marketSubscribe").length === 1)
        compare(requests("marketSubscribe")[0], { base: lbtc, quote: usdt })
        tryCompare(item("productBaseTicker"), "fullText", "L-BTC")
        shoot("empty_book")

        mouseClick(item("productHeader"))
        tryVerify(() => selector().opened)
        // Token Market lists the token market; AMP Listings has none and stays empty.
        tryVerify(() => product("productItem:TKN/L-BTC") !== null)
        verify(!product("productGroup:AMP Listings").visible)
        shoot("product_selector")
        Rig.clearToLog()
        mouseClick(product("productItem:TKN/L-BTC"))
        tryVerify(() => requests("marketSubscribe").length === 1)
        compare(requests("marketSubscribe")[0], { base: token, quote: lbtc })
        tryVerify(() => !selector().visible)
        // Choosing the subscribed market again sends nothing.
        mouseClick(item("productHeader"))
        tryVerify(() => selector().opened)
        mouseClick(product("productItem:TKN/L-BTC"))
        tryVerify(() => !selector().visible)
        compare(requests("marketSubscribe").length, 1)

        // Back to the stable market for the rest of the file.
        mouseClick(item("productHeader"))
        tryVerify(() => selector().opened)
        tryVerify(() => product("productItem:L-BTC/USDt") !== null)
        mouseClick(product("productItem:L-BTC/USDt"))
        tryVerify(() => requests("marketSubscribe").length === 2)
    }

    function test_2_aBookRowTakesTheOrderAndAnOwnOnlineOrderOpensItsEdit() {
        Rig.postFrom({ publicOrders: { assetPair: { base: lbtc, quote: usdt }, list: [
            publicOrder(11, "BUY", 29000, 50000000), publicOrder(12, "BUY", 28000, 150000000),
            publicOrder(21, "SELL", 31000, 100000000), publicOrder(7, "SELL", 30000.5, 100000000)] } })
        Rig.postFrom({ ownOrders: { list: [ownOrder(7, 93600, false)] } })
        Rig.postFrom({ marketPrice: { assetPair: { base: lbtc, quote: usdt }, indPrice: 30100, lastPrice: 30050 } })
        tryVerify(() => item("bookRow:11") !== null && item("bookRow:7") !== null)
        // Best prices first: the bid of 29000 above the one of 28000.
        tryVerify(() => item("bookRow:11").y < item("bookRow:12").y)
        tryCompare(item("shownPrice"), "text", "30100")
        shoot("book")

        // With the selector open a click beside it only closes it: the selector folds
        // away (briefly still on screen, its height going back to nothing) and neither
        // that click nor one while it folds reaches what lies there.
        Rig.clearToLog()
        // (The choice of the case before has folded the selector away.)
        tryVerify(() => !selector().visible)
        mouseClick(item("productHeader"))
        tryVerify(() => selector().opened && selector().unfold === 1)
        const beside = Qt.point(selector().x + selector().width + 12, selector().y + 40)
        verify(beside.x < window.width, "room beside the drop-down")
        mouseClick(window.contentItem, beside.x, beside.y)
        verify(!selector().opened)
        verify(selector().visible, "the selector folds away, not at once")
        verify(selector().unfold > 0)
        mouseClick(window.contentItem, beside.x, beside.y)
        tryVerify(() => !selector().visible)
        compare(selector().unfold, 0)
        wait(50)
        compare(requests("startOrder").length, 0)
        // Opened and closed at once: nothing is left once the fold ends.
        tryVerify(() => !selector().visible)
        mouseClick(item("productHeader"))
        tryVerify(() => selector().opened)
        selector().close()
        tryVerify(() => !selector().visible)
        compare(selector().unfold, 0)

        Rig.clearToLog()
        mouseClick(item("bookRow:11"))
        tryVerify(() => requests("startOrder").length === 1)
        compare(requests("startOrder")[0].orderId, "11")

        Rig.clearToLog()
        mouseClick(item("bookRow:7"))
        tryVerify(() => routes().indexOf("/desktopOrderEdit") >= 0)
        compare(requests("startOrder").length, 0)
        tryVerify(() => item("dEditOrderDialog") !== null)
        // A sell delivers the base and receives the quote, a thin line under each row.
        const rowTexts = (row) => ["rowLabel", "rowAmount", "rowTicker"].map(n => findChild(row, n).text)
        tryCompare(findChild(item("editDeliver"), "rowTicker"), "text", "L-BTC")
        compare(rowTexts(item("editDeliver")), ["Deliver", "1.00", "L-BTC"])
        compare(rowTexts(item("editReceive")), ["Receive", "30000.50000000", "USDt"])
        // (The form lays its rows out on the frame after it shows.)
        tryVerify(() => item("editReceive").y > 0, 3000, "the rows laid out")
        const lines = Array.from(item("editDeliver").parent.children).filter(c => c.objectName === "editDivider")
        compare(lines.length, 2)
        verify(lines[0].y > item("editDeliver").y && lines[0].y < item("editReceive").y)
        verify(lines[1].y > item("editReceive").y)
        shoot("edit_dialog")
        mouseClick(item("editBack"))
        tryVerify(() => routes().indexOf("/desktopOrderEdit") < 0)
    }

    // A tracking order's price is the one it would track: until its market has a price
    // Accept stays off and Enter sends nothing; then both send the tracking factor.
    function test_2b_anEditKeepsAcceptOffWhileTheTrackedPriceIsUnknown() {
        const tracking = { orderId: { id: "9" }, assetPair: { base: token, quote: lbtc }, tradeDir: "SELL",
                           origAmount: "1000", activeAmount: "1000", price: 0.0001, priceTracking: 1.01,
                           twoStep: false }
        Rig.postFrom({ ownOrders: { list: [tracking] } })
        tryVerify(() => item("workingOrder:9") !== null)
        Rig.clearToLog()
        mouseClick(findChild(item("workingOrder:9"), "editOrder"))
        tryVerify(() => routes().indexOf("/desktopOrderEdit") >= 0)
        tryVerify(() => item("dEditOrderDialog") !== null && item("editAccept") !== null)
        // The order's market is subscribed while the edit lasts; it has no price yet.
        tryVerify(() => requests("marketSubscribe").some(p => p.base === token))
        verify(!item("editAccept").enabled)
        verify(findChild(item("editPrice"), "amountField").readOnly)
        const amount = findChild(item("editAmount"), "amountField")
        amount.forceActiveFocus()
        keyClick(Qt.Key_Return)
        wait(50)
        compare(requests("orderEdit").length, 0)
        verify(routes().indexOf("/desktopOrderEdit") >= 0)
        // The Delete button carries its icon before the text.
        verify(item("editDeleteIcon").visible)
        compare(item("editDeleteIcon").name, "delete")
        compare(item("editDeleteLabel").text, "Delete")
        shoot("edit_tracking_no_price")

        Rig.postFrom({ marketPrice: { assetPair: { base: token, quote: lbtc }, indPrice: 0.0002, lastPrice: 0.0002 } })
        tryVerify(() => item("editAccept").enabled)
        verify(findChild(item("editPrice"), "amountField").text !== "")
        shoot("edit_tracking")
        // In the smallest window the form scrolls above the buttons: the tracking
        // control is never drawn over them, and scrolls into view whole.
        const launch = [window.width, window.height, window.minimumWidth, window.minimumHeight]
        window.minimumWidth = 1072
        window.minimumHeight = 620
        window.width = 1072
        window.height = 620
        tryCompare(window, "height", 620)
        waitForRendering(window.contentItem)
        const form = item("editScroll")
        verify(form !== null, "the form has a view of its own")
        const buttonsTop = item("editBack").mapToItem(window.contentItem, 0, 0).y
        verify(form.mapToItem(window.contentItem, 0, form.height).y <= buttonsTop, "the form's view ends above the buttons")
        verify(form.clip)
        verify(item("editScrollBar").visible)
        form.contentY = form.contentHeight - form.height
        const track = item("editTracking")
        const trackBox = track.mapToItem(form, 0, 0, track.width, track.height)
        verify(trackBox.y >= 0 && trackBox.y + trackBox.height <= form.height, "the tracking control in view")
        shoot("edit_tracking_smallest_window")
        form.contentY = 0
        window.minimumWidth = launch[2]
        window.minimumHeight = launch[3]
        window.width = launch[0]
        window.height = launch[1]
        tryCompare(window, "height", launch[1])
        amount.forceActiveFocus()
        keyClick(Qt.Key_Return)
        tryVerify(() => requests("orderEdit").length === 1)
        const edit = requests("orderEdit")[0]
        compare(edit.orderId, { id: "9" })
        compare(edit.price, undefined)
        verify(Math.abs(edit.priceTracking - 1.01) < 1e-9, JSON.stringify(edit))
        tryVerify(() => routes().indexOf("/desktopOrderEdit") < 0)
        // Back on the stable market.
        tryVerify(() => requests("marketSubscribe").length >= 2 && requests("marketSubscribe").slice(-1)[0].base === lbtc)
        Rig.postFrom({ ownOrders: { list: [ownOrder(7, 93600, false)] } })
        Rig.postFrom({ publicOrders: { assetPair: { base: lbtc, quote: usdt }, list: [
            publicOrder(11, "BUY", 29000, 50000000), publicOrder(12, "BUY", 28000, 150000000),
            publicOrder(21, "SELL", 31000, 100000000), publicOrder(7, "SELL", 30000.5, 100000000)] } })
        Rig.postFrom({ marketPrice: { assetPair: { base: lbtc, quote: usdt }, indPrice: 30100, lastPrice: 30050 } })
        tryVerify(() => item("bookRow:21") !== null)
    }

    function test_3_workingOrdersShowTheirTimeLeftAndAreDeletedOnYes() {
        // The home page's panel without its unconfirmed tab, on the working orders.
        const panel = findChild(item("dMarkets"), "DTxAndOrdersPanel")
        compare(panel.tabs, ["orders", "history"])
        compare(panel.current, 0)
        Rig.postFrom({ ownOrders: { list: [ownOrder(7, 93600, false), ownOrder(8, undefined, true)] } })
        tryVerify(() => item("workingOrder:7") !== null && item("workingOrder:8") !== null)
        tryCompare(findChild(item("workingOrder:7"), "ttlText"), "text", "1d 2h")
        compare(findChild(item("workingOrder:8"), "ttlText").text, "\u221E")
        // A two-step order cannot be edited; a public one has no link to copy.
        verify(!findChild(item("workingOrder:8"), "editOrder").visible)
        verify(!findChild(item("workingOrder:7"), "copyOrderLink").visible)
        shoot("working_orders")

        Rig.clearToLog()
        mouseClick(findChild(item("workingOrder:7"), "deleteOrder"))
        tryVerify(() => item("deleteOrderNo") !== null && item("deleteOrderNo").visible)
        // No (which holds the focus) keeps the order.
        keyClick(Qt.Key_Return)
        tryVerify(() => item("deleteOrderNo") === null || !item("deleteOrderNo").visible)
        compare(requests("orderCancel").length, 0)
        mouseClick(findChild(item("workingOrder:7"), "deleteOrder"))
        tryVerify(() => item("deleteOrderYes") !== null && item("deleteOrderYes").visible)
        mouseClick(item("deleteOrderYes"))
        tryVerify(() => requests("orderCancel").length === 1)
        compare(requests("orderCancel")[0], { orderId: { id: "7" } })
        wait(100)
        compare(requests("orderCancel").length, 1)
    }

    function test_4_theHistoryPagesByTheServersRows() {
        Rig.clearToLog()
        mouseClick(item("tab:history"))
        tryVerify(() => requests("loadHistory").length === 1)
        compare(requests("loadHistory")[0], { skip: 0, count: 20 })
        const page = []
        for (let i = 1; i <= 20; ++i)
            page.push({ id: String(1700000000000 + i), orderId: { id: String(i) }, assetPair: { base: lbtc, quote: usdt },
                        tradeDir: "SELL", baseAmount: "100000000", quoteAmount: "3000000000000", price: 30000,
                        status: "CONFIRMED", txid: "ab".repeat(32) })
        Rig.postFrom({ loadHistory: { list: page, total: 45 } })
        tryVerify(() => item("historyList").count === 20)
        // While the server holds more, the list ends with a turning progress circle.
        const more = () => visualChild(item("historyList").parent, "historyMore")
        tryVerify(() => more() !== null && more().visible)
        verify(more().running)
        compare(String(more().palette.dark), "#00c5ff")
        shoot("history")
        Rig.clearToLog()
        item("historyList").positionViewAtEnd()
        tryVerify(() => requests("loadHistory").length >= 1)
        // Scrolled to the end of the range, the entry shows whole under the last row.
        const history = item("historyList")
        history.contentY = history.originY + history.contentHeight + history.bottomMargin - history.height
        const entry = visualChild(item("historyList").parent, "historyMoreEntry")
        verify(entry.y >= 0 && entry.y + entry.height <= item("historyList").height + 1,
               entry.y + " in " + item("historyList").height)
        shoot("history_more")
        compare(requests("loadHistory")[0], { skip: 20, count: 20 })
        mouseClick(item("tab:orders"))
    }

    function test_5_theChartButtonShowsTheCandlesAndBackRestoresTheDesk() {
        Rig.clearToLog()
        mouseClick(item("chartButton"))
        tryVerify(() => requests("chartsSubscribe").length === 1)
        compare(requests("chartsSubscribe")[0], { base: lbtc, quote: usdt })
        const points = []
        for (let i = 0; i < 48; ++i) {
            const open = 30000 + 100 * Math.sin(i / 4)
            points.push({ time: new Date(Date.UTC(2026, 11, 16, i)).toISOString(), open: open, close: open + 40 * Math.cos(i),
                          high: open + 90, low: open - 90, volume: 1.5 })
        }
        Rig.postFrom({ chartsSubscribe: { assetPair: { base: lbtc, quote: usdt }, data: points } })
        tryVerify(() => item("candleChart") !== null)
        const chart = item("candleChart")
        tryVerify(() => chart.count === 1 && chart.series(0).count === 48)
        const series = chart.series(0)
        // 48 hourly candles, two days: the labels read hours; the axes hold every candle.
        compare(series.axisX.format, "hh:mm")
        compare(series.axisX.min.getTime(), Date.UTC(2026, 11, 16) - 1800000)
        compare(series.axisX.max.getTime(), Date.UTC(2026, 11, 17, 23) + 1800000)
        verify(series.axisY.min < 30000 - 100 - 90 && series.axisY.max > 30000 + 100 + 90)
        verify(!item("tradingLayout").visible)
        shoot("charts")

        // A new candle adds one set; a changed newest one edits its set in place.
        Rig.postFrom({ chartsUpdate: { assetPair: { base: lbtc, quote: usdt },
                                       update: { time: new Date(Date.UTC(2026, 11, 18, 0)).toISOString(), open: 30500,
                                                 close: 30600, high: 30700, low: 30400, volume: 2 } } })
        tryCompare(series, "count", 49)
        // Past two days the labels read days.
        compare(series.axisX.format, "dd MMM")
        Rig.postFrom({ chartsUpdate: { assetPair: { base: lbtc, quote: usdt },
                                       update: { time: new Date(Date.UTC(2026, 11, 18, 0)).toISOString(), open: 30500,
                                                 close: 30900, high: 31000, low: 30400, volume: 3 } } })
        // The price axis reads the sets: only the edited set reaches 31,000.
        tryVerify(() => series.axisY.max > 31000)
        verify(series.axisY.max > 31000)
        mouseClick(item("chartsBack"))
        tryVerify(() => requests("chartsUnsubscribe").length === 1)
        tryVerify(() => item("tradingLayout").visible)
    }

    function figure(panel, name, part) { return findChild(findChild(item(panel), name), part) }

    function test_5b_theChartFiguresAndTheDetailsOfThePair() {
        Rig.postFrom({ envSettings: { policyAssetId: lbtc, usdtAssetId: usdt, eurxAssetId: token } })
        // The quote asset without a swap market, with its registry's domain and agent.
        Rig.postFrom({ newAsset: { assetId: usdt, name: "Tether USD", ticker: "USDt", icon: "", precision: 8,
                                   instantSwaps: true, swapMarket: false, ampMarket: false, unregistered: false,
                                   domain: "tether.to", domainAgentLink: "https://agent.example.org/tether" } })
        Rig.postFrom({ newAsset: { assetId: lbtc, name: "Liquid Bitcoin", ticker: "L-BTC", icon: "", precision: 8,
                                   instantSwaps: true, swapMarket: true, ampMarket: false, unregistered: false,
                                   domainAgentLink: "http://agent.example.org/plain" } })
        Rig.postFrom({ conversionRates: { usdConversionRates: { USD: 1 } } })
        Rig.postFrom({ portfolioPrices: { pricesUsd: { [lbtc]: 40000 } } })
        Rig.clearToLog()
        mouseClick(item("chartButton"))
        tryVerify(() => requests("chartsSubscribe").length === 1)
        // The figures' panel asks for the quote asset's details once.
        tryVerify(() => requests("assetDetails").length === 1)
        compare(requests("assetDetails")[0], { assetId: usdt })
        Rig.postFrom({ chartsSubscribe: { assetPair: { base: lbtc, quote: usdt }, data: [] } })
        tryVerify(() => item("chartDetailsCollapsed") !== null && item("chartDetailsCollapsed").visible)
        waitForRendering(window.contentItem)

        // No candles: every figure 0, the change uncoloured; the 30-day titles, the floats,
        // and the market cap for an asset without a swap market (priced in L-BTC).
        const titles = ["stat30dLow", "stat30dHigh", "statLast", "stat30dChange", "stat30dVol", "statFreeFloat",
                        "statTotalFloat", "statMarketCap"].map(n => figure("chartDetailsCollapsed", n, "title").text)
        compare(titles, ["30d Low", "30d High", "Last", "30d Change", "30d Vol", "Free float", "Total float",
                         "Market cap (L-BTC)"])
        compare(figure("chartDetailsCollapsed", "stat30dChange", "value").text, "0.00%")
        compare(figure("chartDetailsCollapsed", "stat30dChange", "value").color, Qt.color("white"))
        compare(figure("chartDetailsCollapsed", "statMarketCap", "value").text, "0.00")
        compare(figure("chartDetailsCollapsed", "statLast", "value").text, "0.00")
        compare(figure("chartDetailsCollapsed", "statFreeFloat", "value").text, "0.00")
        // Priced in L-BTC, whose USD price is known: the "≈" lines.
        compare(figure("chartDetailsCollapsed", "statLast", "approximate").text, "\u2248 0.00 USD")
        compare(figure("chartDetailsCollapsed", "stat30dVol", "approximate").text, "")

        // The details' answer fills the floats; candles move the figures.
        Rig.postFrom({ assetDetails: { assetId: usdt, stats: { issuedAmount: "100000000000", burnedAmount: "10000000000",
                                                               offlineAmount: "5000000000", hasBlindedIssuances: false } } })
        tryCompare(figure("chartDetailsCollapsed", "statFreeFloat", "value"), "text", "900.00")
        compare(figure("chartDetailsCollapsed", "statTotalFloat", "value").text, "950.00")
        Rig.postFrom({ chartsSubscribe: { assetPair: { base: lbtc, quote: usdt }, data: [
            { time: "2026-12-15T00:00:00Z", open: 0.00002, close: 0.000021, high: 0.000022, low: 0.000019, volume: 2 },
            { time: "2026-12-16T00:00:00Z", open: 0.000021, close: 0.000025, high: 0.000026, low: 0.00002, volume: 3 }] } })
        tryCompare(figure("chartDetailsCollapsed", "stat30dChange", "value"), "text", "25.00%")
        compare(figure("chartDetailsCollapsed", "stat30dChange", "value").color, Theme.buy)
        compare(figure("chartDetailsCollapsed", "statLast", "value").text, "0.000025")
        compare(figure("chartDetailsCollapsed", "statLast", "approximate").text, "\u2248 1.00 USD")
        compare(figure("chartDetailsCollapsed", "statMarketCap", "value").text, "0.02")
        // Priced below a cent: the price axis with the decimals that tell its ticks apart
        // (seven of the quote asset's eight here), each tick a reading of its own (at
        // two decimals all of them read "0.00").
        const axis = item("candleChart").series(0).axisY
        compare(axis.labelFormat, "%.7f")
        const ticks = []
        for (let i = 0; i < axis.tickCount; ++i)
            ticks.push((axis.min + (axis.max - axis.min) * i / (axis.tickCount - 1)).toFixed(8))
        compare(new Set(ticks).size, axis.tickCount, ticks.join(" "))
        verify(axis.min < 0.000019 && axis.max > 0.000026, axis.min + " " + axis.max)
        shoot("charts_figures")

        // Unfolded: a second panel over the chart, which asks again, with the pair's links.
        mouseClick(findChild(item("chartDetailsCollapsed"), "chartDetailsToggle"))
        tryVerify(() => item("chartDetailsExpanded").visible)
        tryVerify(() => requests("assetDetails").length === 2)
        const expanded = item("chartDetailsExpanded")
        const base = findChild(expanded, "baseDetails")
        const quote = findChild(expanded, "quoteDetails")
        tryVerify(() => base !== null && quote !== null)
        compare(findChild(base, "assetName").text, "Liquid Bitcoin")
        compare(findChild(quote, "assetName").text, "Tether USD")
        // No domain: no issuer; an agent link that is not https: no agent.
        verify(!findChild(base, "issuerLink").visible)
        verify(!findChild(base, "agentLink").visible)
        verify(findChild(base, "assetLink").visible)
        compare(findChild(findChild(quote, "issuerLink"), "link").url, "https://tether.to")
        compare(findChild(findChild(quote, "agentLink"), "link").url, "https://agent.example.org/tether")
        verify(findChild(findChild(quote, "assetLink"), "link").url.indexOf(usdt) >= 0)
        waitForRendering(window.contentItem)
        shoot("charts_expanded")
        Rig.clearPlatformCalls()
        mouseClick(findChild(findChild(quote, "issuerLink"), "link"))
        tryVerify(() => Rig.platformCalls().indexOf("openUrl https://tether.to") >= 0, 5000, Rig.platformCalls().join("\n"))

        // Either arrow folds it again.
        mouseClick(findChild(expanded, "chartDetailsToggle"))
        tryVerify(() => !item("chartDetailsExpanded").visible)
        verify(item("chartDetailsCollapsed").visible)
        Rig.clearToLog()
        mouseClick(item("chartsBack"))
        tryVerify(() => requests("chartsUnsubscribe").length === 1)
        compare(requests("assetDetails").length, 0)
        tryVerify(() => item("tradingLayout").visible)
        Rig.postFrom(asset(usdt, "USDt", 8))
        Rig.postFrom(asset(lbtc, "L-BTC", 8))
    }

    function boxIn(target, view) { return target.mapToItem(view, 0, 0, target.width, target.height) }
    function inside(target, view) {
        const box = boxIn(target, view)
        return box.y >= 0 && box.y + box.height <= view.height
    }

    function test_6_atTheSmallestWindowTheFormStaysWholeAndThePageScrolls() {
        const launch = [window.width, window.height, window.minimumWidth, window.minimumHeight]
        // The content floor, the smallest content the window allows once its frame is known.
        window.minimumWidth = 1072
        window.minimumHeight = 620
        window.width = 1072
        window.height = 620
        tryCompare(window, "height", 620)
        waitForRendering(window.contentItem)
        shoot("smallest_window")
        // The upper area keeps its 380 and the lower panel its 172; the page scrolls for them.
        const page = item("tradingScroll")
        verify(page.interactive)
        compare(item("marketOrderPanel").height, 380)
        compare(item("DTxAndOrdersPanel").height, 172)
        // The limit form shows both its inputs and its button in the window at once.
        const fields = item("limitAmount").parent.parent.parent
        for (const name of ["limitAmount", "limitPrice"]) {
            const input = findChild(item(name), "amountField")
            verify(inside(input, fields), name + " in the form's view")
            verify(inside(input, window.contentItem), name + " in the window")
        }
        verify(inside(item("limitOrderButton"), window.contentItem), "the order button in the window")
        // The wheel over the page brings the working orders fully into view.
        const orders = item("DTxAndOrdersPanel")
        verify(!inside(orders, page))
        for (let turn = 0; turn < 10 && !inside(orders, page); ++turn) {
            const box = boxIn(item("tradingLayout"), window.contentItem)
            mouseWheel(window.contentItem, box.x + box.width / 2, boxIn(orders, window.contentItem).y - 8, 0, -120)
            wait(20)
        }
        tryVerify(() => !page.moving)
        verify(inside(orders, page), "the working orders can be scrolled into view")
        page.contentY = 0
        window.minimumWidth = launch[2]
        window.minimumHeight = launch[3]
        window.width = launch[0]
        window.height = launch[1]
    }

    function startedOrder(id) {
        Rig.postFrom({ startOrder: { orderId: String(id), success: { assetPair: { base: lbtc, quote: usdt }, tradeDir: "SELL",
                                                                     amount: "100000000", price: 31000, feeAsset: "QUOTE",
                                                                     twoStep: false } } })
    }
    function orderQuote(id, result) {
        const quote = { assetPair: { base: lbtc, quote: usdt }, assetType: "BASE", amount: "100000000", tradeDir: "BUY",
                        orderId: String(id) }
        Object.assign(quote, result)
        Rig.postFrom({ quote: quote })
    }

    function test_7_anOrderThatCannotBeTakenSaysWhy() {
        // Too little balance: the dialog shows what was asked and what is there; Close
        // stops the order's quotes.
        Rig.clearToLog()
        mouseClick(item("bookRow:21"))
        tryVerify(() => requests("startOrder").length === 1)
        startedOrder(21)
        orderQuote(21, { lowBalance: { baseAmount: "100000000", quoteAmount: "3100000000000", serverFee: "1000",
                                       fixedFee: "100", available: "50000000000", priceTaker: 31000,
                                       sendAmount: "3100000000000", recvAmount: "100000000" } })
        tryVerify(() => routes().indexOf("/startOrderLowBalanceErrorDialog") >= 0)
        tryVerify(() => item("lowBalanceAvailable") !== null && item("lowBalanceAvailable").visible)
        // What was asked and what is there, each with its asset, under the error icon;
        // the hint to a partial fill with its information icon.
        const rowTexts = (row) => ["rowLabel", "rowAmount", "rowTicker"].map(n => findChild(row, n).text)
        compare(rowTexts(item("lowBalanceDeliver")), ["Deliver", "31000.00000000", "USDt"])
        compare(rowTexts(item("lowBalanceReceive")), ["Receive", "1.00000000", "L-BTC"])
        compare(rowTexts(item("lowBalanceAvailable")), ["Available", "500.00000000", "USDt"])
        verify(item("lowBalanceHintIcon").visible)
        compare(item("lowBalanceHintIcon").name, "info")
        verify(item("lowBalanceHintIcon").status === Image.Ready)
        shoot("start_order_low_balance")
        Rig.clearToLog()
        mouseClick(item("startOrderClose"))
        tryVerify(() => routes().indexOf("/startOrderLowBalanceErrorDialog") < 0)
        tryCompare(Orders, "startOrderOutcome", Orders.StartOrderOutcome.None)
        compare(requests("stopQuotes").length, 1)

        // The server's error: its text; closing sends nothing.
        Rig.clearToLog()
        mouseClick(item("bookRow:21"))
        tryVerify(() => requests("startOrder").length === 1)
        startedOrder(21)
        orderQuote(21, { error: "order is no longer active" })
        tryVerify(() => routes().indexOf("/startOrderQuoteErrorDialog") >= 0)
        tryCompare(item("startOrderErrorText"), "text", "order is no longer active")
        shoot("start_order_quote_error")
        Rig.clearToLog()
        mouseClick(item("dialogClose"))
        tryVerify(() => routes().indexOf("/startOrderQuoteErrorDialog") < 0)
        wait(50)
        compare(requests("stopQuotes").length, 0)

        // An unregistered AMP ID: a link to the registration host.
        mouseClick(item("bookRow:21"))
        startedOrder(21)
        orderQuote(21, { unregisteredGaid: { domainAgent: "amp.example.org" } })
        tryVerify(() => routes().indexOf("/startOrderUnregisteredGaidDialog") >= 0)
        tryCompare(item("gaidLink"), "url", "https://amp.example.org")
        Rig.clearToLog()
        mouseClick(item("startOrderClose"))
        tryVerify(() => routes().indexOf("/startOrderUnregisteredGaidDialog") < 0)
        compare(requests("stopQuotes").length, 1)
    }

    function test_8_anOrderThatDidNotStartSaysWhyUntilItsOwnCloseEndsIt() {
        for (const error of ["order not found", ""]) {
            Rig.postFrom({ startOrder: { orderId: "31", error: error } })
            tryVerify(() => routes().indexOf("/startOrderErrorDialog") >= 0)
            tryVerify(() => item("dStartOrderErrorDialog") !== null)
            tryCompare(item("startOrderErrorText"), "text", error)
            verify(item("startOrderClose").visible)
            if (error !== "")
                shoot("start_order_error")
            // A click beside the box leaves it open.
            mouseClick(window.contentItem, 4, window.height - 4)
            wait(50)
            verify(routes().indexOf("/startOrderErrorDialog") >= 0)
            mouseClick(item(error !== "" ? "startOrderClose" : "dialogClose"))
            tryVerify(() => routes().indexOf("/startOrderErrorDialog") < 0)
            verify(!Orders.hasStartOrderError)
            verify(!Orders.startOrderPending)
        }
    }

    function test_9_aRefusedEditIsToldWhileTheOrdersPanelShows() {
        Rig.postFrom({ orderEdit: { success: false, errorMsg: "order is not editable" } })
        tryVerify(() => routes().indexOf("/desktopEditOrderError") >= 0)
        tryCompare(item("editOrderErrorText"), "text", "order is not editable")
        shoot("edit_order_error")
        mouseClick(item("editOrderErrorClose"))
        tryVerify(() => routes().indexOf("/desktopEditOrderError") < 0)
        tryVerify(() => !Orders.hasEditOrderError)
        // A success tells nothing.
        Rig.postFrom({ orderEdit: { success: true } })
        wait(100)
        verify(routes().indexOf("/desktopEditOrderError") < 0)

        // The instant swap page has no orders panel: a refusal (without a text) waits
        // for the home page.
        mouseClick(item("navigationButton2"))
        tryVerify(() => item("dInstantSwap") !== null)
        Rig.postFrom({ orderEdit: { success: false } })
        wait(100)
        verify(routes().indexOf("/desktopEditOrderError") < 0)
        verify(Orders.hasEditOrderError)
        mouseClick(item("navigationButton0"))
        tryVerify(() => routes().indexOf("/desktopEditOrderError") >= 0)
        tryCompare(item("editOrderErrorText"), "text", "")
        mouseClick(item("dialogClose"))
        tryVerify(() => routes().indexOf("/desktopEditOrderError") < 0)
        tryVerify(() => !Orders.hasEditOrderError)
        mouseClick(item("navigationButton1"))
        tryVerify(() => item("dMarkets") !== null)
    }

    // A quote accepted on the desk: its transaction's pop-up opens once the wallet lists
    // it, closing it clears the quote and the acceptance, and the instant swap takes
    // nothing of it (its next Swap press opens no old swap).
    function test_10_anAcceptedQuoteShowsItsTransaction() {
        if (item("dMarkets") === null)
            mouseClick(item("navigationButton1"))
        tryVerify(() => item("dMarkets") !== null)
        Rig.postFrom({ acceptQuote: { quoteId: "61", success: { txid: "ac61" } } })
        tryVerify(() => Quotes.hasAcceptResult)
        wait(50)
        verify(findChild(window.contentItem, "DTxPopup") === null, "the wallet does not list it yet")
        Rig.postFrom({ updatedTxs: { items: [{ id: "ac61", createdAt: "1700000000000",
                                               tx: { balances: [{ assetId: lbtc, amount: "-1000000" },
                                                                { assetId: usdt, amount: "30000000000" }],
                                                     txid: "ac61", networkFee: "250", vsize: "150", memo: "" } }] } })
        tryVerify(() => findChild(window.contentItem, "DTxPopup") !== null)
        compare(InstantSwap.completedTxid, "")
        shoot("accepted_quote")
        mouseClick(findChild(findChild(window.contentItem, "DTxPopup"), "popupClose"))
        tryVerify(() => findChild(window.contentItem, "DTxPopup") === null)
        tryVerify(() => !Quotes.hasAcceptResult)
        verify(!Quotes.hasQuote)
        compare(OrderEntry.marketAcceptedTxId, "")
        compare(InstantSwap.completedTxid, "")
        verify(item("dMarkets") !== null)
    }
}
