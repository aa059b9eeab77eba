// The phone in another language: a right-to-left language (Arabic) mirrors the whole
// 400 x 800 window at once, the tab bar and an asset row reading from the right, while
// an amount and its ticker keep their left-to-right order; back in English it is as
// before, and the texts on screen follow each switch. Then the main screens in the
// language of scripts/gallery's language sets (CORVANTA_LANGUAGE; Arabic when none is
// chosen): onboarding, PIN, home, send, receive, transactions, swap, markets, settings.
import QtQuick
import QtTest
import Corvanta.TestRig
import Corvanta.State
import Corvanta.Core
import "WalletFixture.js" as F

TestCase {
    id: test
    name: "MobileLanguages"
    when: windowShown
    property var window: null
    readonly property string language: Rig.pictureLanguage() !== "" ? Rig.pictureLanguage() : "ar"

    function pages() { return findChild(window.contentItem, "mobilePages") }
    function topPage() { return pages() && pages().currentItem ? pages().currentItem.objectName : "" }
    function item(name) { return findChild(window.contentItem, name) }
    // Pictures of the window (scripts/gallery, language sets): phone_<language>_<name>.png.
    function shoot(name) {
        if (Rig.shotDir() === "")
            return
        wait(400)
        waitForRendering(window.contentItem, 2000)
        grabImage(window.contentItem).save(Rig.shotDir() + "/phone_" + Translations.language + "_" + name + ".png")
    }
    function leftOf(target) { return target.mapToItem(window.contentItem, 0, 0).x }
    function showStatus(status, page) {
        Rig.setPageStatus(status)
        tryVerify(() => topPage() === "page:" + page, 5000, "top page " + topPage())
    }

    function initTestCase() {
        window = Rig.launch(test, { mobile: true, settings: { env: 5 } })
        window.requestActivate()
        tryVerify(() => Rig.clientStarts() === 1)
        tryVerify(() => topPage() === "page:FirstLaunchPage", 5000)
    }

    function cleanupTestCase() {
        Translations.setLanguage("en")
    }

    function test_1_onboardingAndPinInTheLanguage() {
        compare(Translations.setLanguage(test.language), test.language)
        shoot("onboarding_first_launch")
        showStatus("importWallet", "WalletImport")
        shoot("onboarding_import")
        showStatus("pinSetup", "PinSetup")
        shoot("pin_setup")
        Translations.setLanguage("en")
        F.loadWallet(Rig)
        Rig.postFrom({ balanceUpdate: { account: "REG", balances: [{ assetId: F.LBTC, amount: "150000000" },
                                                                  { assetId: F.USDT, amount: "2500000000" }] } })
        Rig.postFrom({ updatedTxs: { items: [
            F.tx("aa01", 1700000000000, [{ assetId: F.LBTC, amount: "-100250" }], 250),
            F.tx("aa02", 1700000300000, [{ assetId: F.USDT, amount: "2500000000" }], 300, [1, 2])
        ] } })
        showStatus("registered", "WalletMain")
    }

    function test_2_rightToLeftMirrorsTheWindowAndBack() {
        UiStateArgs.selectIndex(1)
        // The list's rows and the tabs are found anew after each switch (a switch
        // rebuilds what a list of translated texts makes).
        const row = () => item("assetRow_" + F.LBTC)
        const part = (name) => findChild(row(), name)
        tryVerify(() => row() !== null)
        const tab0 = () => item("tab0")
        const tab = tab0()
        const ltr = { tab: leftOf(tab), icon: leftOf(part("assetItemIcon")) - leftOf(row()) }
        compare(ltr.icon, 16)
        verify(ltr.tab < window.width / 2, "Home is the first tab from the left: " + ltr.tab)
        verify(leftOf(part("assetBalance")) > leftOf(part("assetItemName")), "the balance on the right of the name")

        compare(Translations.setLanguage("ar"), "ar")
        verify(Translations.rightToLeft)
        tryVerify(() => tab0() !== null && Math.abs(leftOf(tab0()) - (window.width - ltr.tab - tab0().width)) <= 1.5, 2000,
                  "Home tab at " + leftOf(tab0()) + " of " + window.width + ", LTR " + ltr.tab)
        tryVerify(() => row() !== null)
        compare(leftOf(part("assetItemIcon")) - leftOf(row()), row().width - 16 - part("assetItemIcon").width)
        verify(leftOf(part("assetBalance")) < leftOf(part("assetItemName")), "the balance on the left of the name")
        // A name in Latin letters still ends beside the icon.
        compare(part("assetItemName").effectiveHorizontalAlignment, Text.AlignRight)
        // The texts follow the language; the amount keeps its digits' order.
        compare(tab0().Accessible.name, qsTranslate("MainBottomNavigationBar", "Home"))
        compare(part("assetBalance").text, Balances.assetBalanceText(F.LBTC))

        compare(Translations.setLanguage("en"), "en")
        tryVerify(() => tab0() !== null && leftOf(tab0()) === ltr.tab, 2000, "Home tab")
        tryVerify(() => row() !== null)
        compare(leftOf(part("assetItemIcon")) - leftOf(row()), 16)
        compare(tab0().Accessible.name, "Home")
        UiStateArgs.selectIndex(0)
    }

    // The views drawn anew follow the direction: the book's bids and their "Amount" title
    // take the leading half, the product selector's section titles its leading edge, and
    // a history card's kind the card's leading edge.
    // Each is measured in English, then in Arabic at its mirrored place, then in English
    // again (a switch rebuilds the rows, so they are looked up each time).
    function test_2b_redrawnViewsFollowTheDirection() {
        // Where an item lies in the window, once a page that slides in has come to rest
        // (two readings alike).
        const place = (target) => {
            let last = NaN
            tryVerify(() => { const x = leftOf(target); const rest = x === last; last = x; return rest })
            return { x: last, width: target.width }
        }
        const mirrorOf = (ltr) => window.width - ltr.x - ltr.width
        const near = (a, b) => Math.abs(a - b) <= 1.5
        Rig.postFrom({ marketList: { markets: [{ assetPair: { base: F.LBTC, quote: F.USDT }, feeAsset: "QUOTE",
                                                 type: "STABLECOIN" }] } })
        const places = () => {
            const found = {}
            UiStateArgs.selectIndex(2)
            tryVerify(() => item("bookBids") !== null && item("bookBids").visible)
            found.bids = place(item("bookBids"))
            found.asks = place(item("bookAsks"))
            found.title = place(item("outerTitle0"))
            tryVerify(() => item("productButton") !== null && item("productButton").visible)
            mouseClick(item("productButton"))
            const selector = item("marketSelectPopup")
            tryVerify(() => selector.visible)
            const group = findChild(selector, "productGroupTitle")
            found.group = place(group)
            found.groupText = group.text
            mouseClick(findChild(selector, "appBarBack"))
            tryVerify(() => !selector.visible)
            UiStateArgs.selectIndex(0)
            showStatus("transactions", "Transactions")
            tryVerify(() => item("txList") !== null && F.delegates(item("txList"), "txRow_").length === 2)
            const row = F.delegates(item("txList"), "txRow_")[0]
            found.row = place(row)
            found.kind = place(findChild(row, "typeName"))
            showStatus("registered", "WalletMain")
            return found
        }

        compare(Translations.setLanguage("en"), "en")
        const ltr = places()
        verify(ltr.bids.x < ltr.asks.x, "the bids on the left: " + JSON.stringify(ltr))
        verify(ltr.title.x < ltr.bids.x + ltr.bids.width / 2, "the bids' amount title on the left: " + JSON.stringify(ltr))

        compare(Translations.setLanguage("ar"), "ar")
        const rtl = places()
        verify(near(rtl.bids.x, mirrorOf(ltr.bids)), "the bids at " + rtl.bids.x + ", LTR " + ltr.bids.x)
        verify(near(rtl.asks.x, mirrorOf(ltr.asks)), "the offers at " + rtl.asks.x + ", LTR " + ltr.asks.x)
        // The title's text is another language's: its outer edge is the one mirrored.
        verify(near(rtl.title.x + rtl.title.width, window.width - ltr.title.x),
               "the amount title ends at " + (rtl.title.x + rtl.title.width) + ", LTR starts at " + ltr.title.x)
        verify(near(rtl.group.x + rtl.group.width, window.width - ltr.group.x),
               "the section title ends at " + (rtl.group.x + rtl.group.width) + ", LTR starts at " + ltr.group.x)
        // The section's title (made by the markets' state) follows the switch too.
        compare(ltr.groupText, "Stablecoins")
        compare(rtl.groupText, qsTranslate("Markets", "Stablecoins"))
        verify(rtl.groupText !== ltr.groupText, "the section title in Arabic")
        verify(near(rtl.row.x + rtl.row.width - (rtl.kind.x + rtl.kind.width), ltr.kind.x - ltr.row.x),
               "the kind at " + JSON.stringify(rtl.kind) + " in " + JSON.stringify(rtl.row) + ", LTR " + JSON.stringify(ltr.kind))

        compare(Translations.setLanguage("en"), "en")
        compare(JSON.stringify(places()), JSON.stringify(ltr))
    }

    // The limit order's time-to-live box: the arrow sits at its trailing end, and the
    // texts before it ("TTL" and the choice) stay clear of it and inside the box in
    // either direction, however long their translation.
    function test_2c_theTimeToLiveClearsItsArrow() {
        UiStateArgs.selectIndex(2)
        tryVerify(() => item("limitOrderButton") !== null && item("limitOrderButton").visible)
        mouseClick(item("limitOrderButton"))
        tryVerify(() => topPage() === "page:MarketLimitPage", 5000, topPage())
        OrderEntry.ttlFlag = OrderEntry.TtlFlag.Unlimited
        const span = (target) => ({ left: leftOf(target), right: leftOf(target) + target.width })
        for (const language of ["en", "ar"]) {
            compare(Translations.setLanguage(language), language)
            const box = item("ttlMenuButton")
            tryVerify(() => box.visible && findChild(box, "ttlChoice").text !== "")
            waitForRendering(window.contentItem, 500)
            const row = findChild(box, "ttlChoice").parent
            const texts = { left: leftOf(row), right: leftOf(row) + row.implicitWidth }
            const arrow = span(findChild(box, "ttlArrow"))
            const outer = span(box)
            const where = language + ": texts " + JSON.stringify(texts) + ", arrow " + JSON.stringify(arrow)
                          + ", box " + JSON.stringify(outer)
            verify(texts.left >= outer.left && texts.right <= outer.right, where)
            if (Translations.rightToLeft)
                verify(arrow.right <= texts.left && arrow.left >= outer.left, where)
            else
                verify(texts.right <= arrow.left && arrow.right <= outer.right, where)
            if (language === "en")
                compare(box.width, 142)
        }
        Translations.setLanguage(test.language)
        shoot("limit_order")
        compare(Translations.setLanguage("en"), "en")
        showStatus("registered", "WalletMain")
        UiStateArgs.selectIndex(0)
    }

    // The clipboard's address offered under the send page's field changes sides with
    // the paste icon and never runs under it.
    function test_2d_theClipboardOfferClearsItsIcon() {
        Rig.setClipboard(F.ADDRESS)
        for (const language of ["en", "ar"]) {
            compare(Translations.setLanguage(language), language)
            showStatus("paymentPage", "PaymentPage")
            tryVerify(() => item("pasteFromClipboardBox") !== null && item("pasteFromClipboardBox").visible)
            waitForRendering(window.contentItem, 500)
            const box = item("pasteFromClipboardBox")
            const address = findChild(box, "pasteFromClipboardAddress")
            const icon = findChild(box, "pasteFromClipboardIcon")
            const text = { left: leftOf(address), right: leftOf(address) + address.width }
            const mark = { left: leftOf(icon), right: leftOf(icon) + icon.width }
            const where = language + ": address " + JSON.stringify(text) + ", icon " + JSON.stringify(mark)
            verify(Translations.rightToLeft ? mark.right <= text.left : text.right <= mark.left, where)
            verify(text.left >= leftOf(box) && text.right <= leftOf(box) + box.width, where)
            showStatus("registered", "WalletMain")
        }
        compare(Translations.setLanguage("en"), "en")
        Rig.setClipboard("")
    }

    // The markets tab lives on under the settings' language page, so its product list
    // meets a switch while made: the section titles (texts of the markets' state) follow.
    function test_2e_theProductSectionsFollowASwitch() {
        Rig.postFrom({ marketList: { markets: [{ assetPair: { base: F.LBTC, quote: F.USDT }, feeAsset: "QUOTE",
                                                 type: "STABLECOIN" }] } })
        compare(Translations.setLanguage("en"), "en")
        UiStateArgs.selectIndex(2)
        tryVerify(() => item("productButton") !== null && item("productButton").visible)
        mouseClick(item("productButton"))
        const selector = item("marketSelectPopup")
        tryVerify(() => selector.visible)
        const title = findChild(selector, "productGroupTitle")
        compare(title.text, "Stablecoins")
        for (const language of ["ar", "en"]) {
            compare(Translations.setLanguage(language), language)
            const expected = qsTranslate("Markets", "Stablecoins")
            verify(language === "en" || expected !== "Stablecoins", "an Arabic title to look for")
            tryCompare(title, "text", expected)
            verify(findChild(selector, "productGroup:" + expected) !== null, language + ": the section found by its title")
        }
        mouseClick(findChild(selector, "appBarBack"))
        tryVerify(() => !selector.visible)
        UiStateArgs.selectIndex(0)
    }

    function test_3_mainScreensInTheLanguage() {
        Translations.setLanguage(test.language)
        UiStateArgs.selectIndex(0)
        shoot("home")
        UiStateArgs.selectIndex(1)
        shoot("assets")
        UiStateArgs.selectIndex(2)
        shoot("markets")
        UiStateArgs.selectIndex(3)
        shoot("swap")
        UiStateArgs.selectIndex(4)
        shoot("pegs")
        UiStateArgs.selectIndex(0)
        showStatus("transactions", "Transactions")
        shoot("transactions")
        showStatus("paymentPage", "PaymentPage")
        shoot("send")
        showStatus("generateWalletAddress", "GenerateAddressScreen")
        shoot("receive")
        showStatus("settingsPage", "Settings")
        shoot("settings")
        showStatus("registered", "WalletMain")
    }
}
