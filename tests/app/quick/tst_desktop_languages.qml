// The desktop in another language: a right-to-left language (Arabic) mirrors the whole
// window at once, the navigation bar and an asset row reading from the right, while
// amounts, tickers and addresses keep their left-to-right order; back in English it is
// as before, and the texts on screen follow each switch. Then the main screens in the
// language of scripts/gallery's language sets (CORVANTA_LANGUAGE; Arabic when none is
// chosen): onboarding, PIN, home, send, receive, transactions, swap, markets, settings.
import QtQuick
import QtTest
import Corvanta.Core
import Corvanta.State
import Corvanta.Desktop
import Corvanta.TestRig
import "WalletFixture.js" as F

TestCase {
    id: test
    name: "DesktopLanguages"
    when: windowShown
    property var window: null
    readonly property string language: Rig.pictureLanguage() !== "" ? Rig.pictureLanguage() : "ar"

    function item(name) { return findChild(window.contentItem, name) }
    function topOf(name) {
        const nav = item(name)
        return nav && nav.currentItem ? nav.currentItem.objectName : ""
    }
    // Pictures of the window (scripts/gallery, language sets): <language>_<name>.png.
    function shoot(name) {
        if (Rig.shotDir() === "")
            return
        wait(400)
        waitForRendering(window.contentItem, 2000)
        grabImage(window.contentItem).save(Rig.shotDir() + "/" + Translations.language + "_" + name + ".png")
    }
    // Where an item's left edge lies in the window.
    function leftOf(target) { return target.mapToItem(window.contentItem, 0, 0).x }

    function initTestCase() {
        window = Rig.launch(test, { settings: { env: 5 } })
        window.requestActivate()
        tryVerify(() => window.active)
        tryVerify(() => Rig.clientStarts() === 1)
        tryVerify(() => topOf("desktopNavigator") === "route:noWallet")
    }

    function cleanupTestCase() {
        Translations.setLanguage("en")
    }

    // The first launch's top row (the language, the network access) moves to the
    // leading corner with its order reversed, while the language's own name still
    // starts beside its flag.
    function test_0_theFirstLaunchRowMirrors() {
        const language = item("launchLanguage")
        const network = item("launchNetworkButton")
        // Each button's distance from the window's left and right edges, once the page
        // has come to rest (two readings alike, a frame apart: a row is laid out when
        // the window draws).
        const edges = (target) => ({ left: leftOf(target), right: window.width - leftOf(target) - target.width })
        const places = () => {
            let last = ""
            tryVerify(() => {
                waitForRendering(window.contentItem, 500)
                const now = JSON.stringify({ language: edges(language), network: edges(network) })
                const rest = now === last
                last = now
                return rest
            }, 5000)
            return JSON.parse(last)
        }
        compare(Translations.setLanguage("en"), "en")
        const ltr = places()
        verify(ltr.language.left < ltr.network.left, JSON.stringify(ltr))
        const flag = leftOf(findChild(language, "languageFlag")) - ltr.language.left
        compare(flag, 10)

        compare(Translations.setLanguage("ar"), "ar")
        const rtl = places()
        compare(rtl.network.left, ltr.network.right)
        compare(rtl.language.left, ltr.language.right)
        compare(findChild(language, "languageName").effectiveHorizontalAlignment, Text.AlignLeft)
        // The box itself keeps its English inside: the flag at the same place.
        compare(leftOf(findChild(language, "languageFlag")) - rtl.language.left, flag)

        compare(Translations.setLanguage("en"), "en")
        compare(JSON.stringify(places()), JSON.stringify(ltr))
    }

    function test_1_onboardingAndPinInTheLanguage() {
        compare(Translations.setLanguage(test.language), test.language)
        shoot("onboarding_first_launch")
        Rig.setPageStatus("reviewLicense")
        tryVerify(() => topOf("desktopNavigator") === "route:reviewLicense")
        shoot("onboarding_license")
        Rig.setPageStatus("importWallet")
        tryVerify(() => topOf("desktopNavigator") === "route:importWallet")
        shoot("onboarding_import")
        Rig.setPageStatus("pinSetup")
        tryVerify(() => topOf("desktopNavigator") === "route:pinSetup")
        shoot("pin_setup")
        Translations.setLanguage("en")
        F.loadWallet(Rig)
        tryVerify(() => topOf("desktopNavigator") === "route:registered")
        Rig.postFrom({ balanceUpdate: { account: "REG", balances: [{ assetId: F.LBTC, amount: "150000000" },
                                                                  { assetId: F.USDT, amount: "2500000000" }] } })
        Rig.postFrom({ updatedTxs: { items: [
            F.tx("aa01", 1700000000000, [{ assetId: F.LBTC, amount: "-100250" }], 250),
            F.tx("aa02", 1700000300000, [{ assetId: F.USDT, amount: "2500000000" }], 300, [1, 2])
        ] } })
        tryVerify(() => item("DHome") !== null && item("DHome").visible)
    }

    function test_2_rightToLeftMirrorsTheWindowAndBack() {
        MainNavigation.press(0)
        const home = item("navigationButton0")
        const list = item("assetsList")
        tryVerify(() => list !== null && F.delegates(list, "assetTile:").length === 2)
        const tile = () => F.delegates(item("assetsList"), "assetTile:")[0]
        const icon = () => findChild(tile(), "assetTileIcon")
        const total = item("totalLbtc")
        const ltr = { nav: leftOf(home), icon: leftOf(icon()) - leftOf(tile()) }
        verify(ltr.nav < window.width / 2, "Home is the first button from the left: " + ltr.nav)
        compare(ltr.icon, 16)
        compare(home.label, qsTranslate("DesktopMainBottomNavigationBar", "Home"))

        compare(Translations.setLanguage("ar"), "ar")
        verify(Translations.rightToLeft)
        // The first element of each row now sits at the right, mirrored in its row.
        tryVerify(() => Math.abs(leftOf(home) - (window.width - ltr.nav - home.width)) <= 1.5, 2000,
                  "Home at " + leftOf(home) + " of " + window.width + ", LTR " + ltr.nav + ", width " + home.width)
        compare(leftOf(icon()) - leftOf(tile()), tile().width - 16 - icon().width)
        // The texts follow the language; an amount and its ticker keep their order.
        compare(home.label, qsTranslate("DesktopMainBottomNavigationBar", "Home"))
        compare(total.text, Balances.totalLbtc + " L-BTC")
        compare(findChild(tile(), "assetTileTicker").text, "L-BTC")

        compare(Translations.setLanguage("en"), "en")
        verify(!Translations.rightToLeft)
        tryVerify(() => leftOf(home) === ltr.nav, 2000, "Home at " + leftOf(home))
        compare(leftOf(icon()) - leftOf(tile()), 16)
        compare(home.label, "Home")
    }

    // The views drawn anew follow the direction: the book's bids take the leading half,
    // the product selector hangs from the header's leading edge, a dialog's one action
    // takes the trailing end, the word-count switch's first half the leading edge; a
    // table's date still reads before its time. Each is measured in
    // English, then in Arabic, then in English again.
    function test_2b_redrawnViewsFollowTheDirection() {
        // Where an item lies in the window: its left edge and its width, once a page
        // that slides in has come to rest (two readings alike).
        const place = (target) => {
            let last = NaN
            tryVerify(() => { const x = leftOf(target); const rest = x === last; last = x; return rest })
            return { x: last, width: target.width }
        }
        const near = (a, b) => Math.abs(a - b) <= 1.5
        Rig.postFrom({ marketList: { markets: [{ assetPair: { base: F.LBTC, quote: F.USDT }, feeAsset: "QUOTE",
                                                 type: "STABLECOIN" }] } })
        const places = () => {
            const found = {}
            MainNavigation.press(1)
            tryVerify(() => item("bookBids") !== null && item("bookBids").visible)
            found.bids = place(item("bookBids"))
            found.asks = place(item("bookAsks"))
            // The selector lies on the window's overlay, which is where the window is.
            const selector = item("marketOrderPanel").productSelector
            found.header = place(item("productHeader"))
            mouseClick(item("productHeader"))
            tryVerify(() => selector.opened)
            found.selector = { x: selector.x, width: selector.width }
            selector.close()
            tryVerify(() => !selector.visible)
            MainNavigation.press(3)
            tryVerify(() => item("txList") !== null && F.delegates(item("txList"), "txEntry").length === 2)
            const entry = F.delegates(item("txList"), "txEntry")[0]
            found.date = place(findChild(entry, "dateText"))
            found.time = place(findChild(entry, "timeText"))
            MainNavigation.press(0)
            Rig.setPageStatus("importWallet")
            tryVerify(() => topOf("desktopNavigator") === "route:importWallet")
            tryVerify(() => item("importContinue") !== null && item("importContinue").visible)
            // The action in its bar.
            const action = item("importContinue")
            found.action = { x: action.x, width: action.width, bar: action.parent.width }
            const toggle = item("wordCountSwitch")
            const thumb = findChild(toggle, "toggleThumb")
            // The thumb slides to its half (measured in the switch: the page may still
            // be growing in).
            tryVerify(() => thumb.x === 0 || thumb.x === toggle.width / 2)
            found.thumb = { x: thumb.x, toggle: toggle.width }
            Rig.setPageStatus("registered")
            tryVerify(() => topOf("desktopNavigator") === "route:registered")
            return found
        }

        compare(Translations.setLanguage("en"), "en")
        const ltr = places()
        verify(near(ltr.asks.x, ltr.bids.x + ltr.bids.width), "the bids on the left: " + JSON.stringify(ltr))
        verify(near(ltr.selector.x, ltr.header.x), "the selector from the header's left: " + JSON.stringify(ltr))
        verify(ltr.date.x < ltr.time.x, "the date before the time: " + JSON.stringify(ltr))
        compare(ltr.thumb.x, 0)
        verify(near(ltr.action.x, ltr.action.bar - ltr.action.width), "the one action at the right: " + JSON.stringify(ltr))

        compare(Translations.setLanguage("ar"), "ar")
        const rtl = places()
        // The book lies where the page puts it; within it the halves change places.
        verify(near(rtl.bids.x, rtl.asks.x + rtl.asks.width), "the bids on the right: " + JSON.stringify(rtl))
        verify(near(rtl.selector.x + rtl.selector.width, rtl.header.x + rtl.header.width),
               "the selector from the header's right: " + JSON.stringify(rtl))
        verify(rtl.date.x < rtl.time.x, "the date still before the time: " + JSON.stringify(rtl))
        verify(near(rtl.action.x, 0), "the one action at the left: " + JSON.stringify(rtl.action))
        compare(rtl.thumb.x, rtl.thumb.toggle / 2)

        compare(Translations.setLanguage("en"), "en")
        compare(JSON.stringify(places()), JSON.stringify(ltr))
    }

    // The send pop-up's asset choice in Arabic: an asset's name in Latin letters ends
    // beside its icon, as an Arabic name would.
    function test_2c_theAssetChoiceNamesMirror() {
        compare(Translations.setLanguage("ar"), "ar")
        MainNavigation.press(0)
        DesktopDialog.showSendTx()
        tryVerify(() => item("DSendPopup") !== null)
        const dropdown = item("tickerDropdown")
        tryVerify(() => dropdown !== null && dropdown.visible)
        mouseClick(dropdown)
        const picker = findChild(dropdown, "DPaymentSelectAsset")
        tryVerify(() => picker !== null && picker.opened)
        tryVerify(() => findChild(picker.contentItem, "assetChoice:L-BTC") !== null)
        const name = findChild(findChild(picker.contentItem, "assetChoice:L-BTC"), "assetItemName")
        compare(name.text, "Liquid Bitcoin")
        compare(name.effectiveHorizontalAlignment, Text.AlignRight)
        mouseClick(findChild(picker.contentItem, "popupClose"))
        tryVerify(() => !picker.opened)
        DesktopDialog.closePopups()
        compare(Translations.setLanguage("en"), "en")
    }

    // The limit order's review in a window too short for it: its scroll bar takes the
    // trailing side (the left in Arabic) and the rows stay clear of it, a value at
    // the row's end included.
    function test_2d_theReviewsRowsClearItsScrollBar() {
        const height = window.height
        window.height = 620
        compare(Translations.setLanguage("ar"), "ar")
        MainNavigation.press(1)
        tryVerify(() => item("limitPanel") !== null && item("limitPanel").visible)
        OrderEntry.limitAmountText = "0.1"
        OrderEntry.limitPriceText = "30000"
        tryVerify(() => item("limitOrderButton").enabled)
        mouseClick(item("limitOrderButton"))
        tryVerify(() => item("reviewScrollBar") !== null && item("reviewScrollBar").visible)
        waitForRendering(window.contentItem, 500)
        const bar = item("reviewScrollBar")
        const barEnd = leftOf(bar) + bar.width
        for (const name of ["reviewPrice", "reviewTotal", "reviewSide"])
            verify(barEnd <= leftOf(item(name)), name + " starts at " + leftOf(item(name)) + ", the bar ends at " + barEnd)
        // An amount, its asset's icon and its ticker read left to right.
        for (const name of ["reviewPrice", "reviewTotal"]) {
            const [value, icon, ticker] = ["value", "assetIcon", "assetTicker"].map((part) => findChild(item(name), part))
            verify(leftOf(value) < leftOf(icon) && leftOf(icon) < leftOf(ticker),
                   name + ": " + [leftOf(value), leftOf(icon), leftOf(ticker)].join(" "))
        }
        mouseClick(findChild(item("dLimitPanelReviewOrderDialog"), "dialogClose"))
        tryVerify(() => item("dLimitPanelReviewOrderDialog") === null)
        OrderEntry.limitAmountText = ""
        OrderEntry.limitPriceText = ""
        compare(Translations.setLanguage("en"), "en")
        window.height = height
        MainNavigation.press(0)
    }

    function test_3_mainScreensInTheLanguage() {
        Translations.setLanguage(test.language)
        MainNavigation.press(0)
        shoot("home")
        MainNavigation.press(3)
        tryVerify(() => item("txList") !== null && item("txList").count === 2)
        shoot("transactions")
        MainNavigation.press(0)
        DesktopDialog.showSendTx()
        tryVerify(() => item("DSendPopup") !== null)
        shoot("send")
        DesktopDialog.closePopups()
        DesktopDialog.showRecvAddress()
        tryVerify(() => item("DReceiveAddressDialog") !== null)
        shoot("receive")
        DesktopDialog.closePopups()
        MainNavigation.press(2)
        tryVerify(() => item("dInstantSwap") !== null)
        shoot("swap")
        MainNavigation.press(1)
        tryVerify(() => item("dMarkets") !== null)
        shoot("markets")
        MainNavigation.press(0)
        Rig.setPageStatus("settingsPage")
        tryVerify(() => item("settingsLanguage") !== null)
        shoot("settings")
        DesktopDialog.openRoute("/languages")
        tryVerify(() => item("languages") !== null)
        shoot("settings_languages")
        DesktopDialog.closePopups()
        Rig.setPageStatus("registered")
    }
}
