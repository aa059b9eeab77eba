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
        const tab = () => item("tab0")
        const ltr = { tab: leftOf(tab()), icon: leftOf(part("assetItemIcon")) - leftOf(row()) }
        compare(ltr.icon, 16)
        verify(ltr.tab < window.width / 2, "Home is the first tab from the left: " + ltr.tab)
        verify(leftOf(part("assetBalance")) > leftOf(part("assetItemName")), "the balance on the right of the name")

        compare(Translations.setLanguage("ar"), "ar")
        verify(Translations.rightToLeft)
        tryVerify(() => Math.abs(leftOf(tab()) - (window.width - ltr.tab - tab().width)) <= 1.5, 2000,
                  "Home tab at " + leftOf(tab()) + " of " + window.width + ", LTR " + ltr.tab)
        tryVerify(() => row() !== null)
        compare(leftOf(part("assetItemIcon")) - leftOf(row()), row().width - 16 - part("assetItemIcon").width)
        verify(leftOf(part("assetBalance")) < leftOf(part("assetItemName")), "the balance on the left of the name")
        // The texts follow the language; the amount keeps its digits' order.
        compare(tab().Accessible.name, qsTranslate("MainBottomNavigationBar", "Home"))
        compare(part("assetBalance").text, Balances.assetBalanceText(F.LBTC))

        compare(Translations.setLanguage("en"), "en")
        tryVerify(() => leftOf(tab()) === ltr.tab, 2000, "Home tab at " + leftOf(tab()))
        tryVerify(() => row() !== null)
        compare(leftOf(part("assetItemIcon")) - leftOf(row()), 16)
        compare(tab().Accessible.name, "Home")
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
