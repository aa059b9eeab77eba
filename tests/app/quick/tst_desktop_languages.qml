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
