// Each of the eight languages shows the phone's home and assets tabs without an English
// text left, tickers, amounts and the texts a language keeps as they are aside (the
// program's own compiled translations; it passes once they are written:
// CORVANTA_TRANSLATIONS_COMPLETE).
import QtQuick
import QtTest
import Corvanta.Core
import Corvanta.State
import Corvanta.TestRig
import "WalletFixture.js" as F

TestCase {
    id: test
    name: "MobileLanguagesComplete"
    when: windowShown
    property var window: null

    function topPage() {
        const pages = findChild(window.contentItem, "mobilePages")
        return pages && pages.currentItem ? pages.currentItem.objectName : ""
    }

    function initTestCase() {
        window = Rig.launch(test, { mobile: true, settings: { env: 5 } })
        window.requestActivate()
        tryVerify(() => Rig.clientStarts() === 1)
        F.loadWallet(Rig)
        Rig.postFrom({ balanceUpdate: { account: "REG", balances: [{ assetId: F.LBTC, amount: "150000000" },
                                                                  { assetId: F.USDT, amount: "2500000000" }] } })
        tryVerify(() => topPage() === "page:WalletMain", 5000)
    }

    function cleanupTestCase() {
        Translations.setLanguage("en")
    }

    function test_noEnglishLeftOnTheHomePage_data() {
        return ["ar", "es", "pl", "pt", "ru", "sv", "ur", "zh"].map((language) => ({ tag: language, language: language }))
    }

    function test_noEnglishLeftOnTheHomePage(data) {
        compare(Translations.setLanguage(data.language), data.language)
        for (const tab of [0, 1]) {
            UiStateArgs.selectIndex(tab)
            waitForRendering(window.contentItem, 2000)
            compare(Rig.untranslatedTexts(window.contentItem, data.language), [], "tab " + tab)
        }
        UiStateArgs.selectIndex(0)
    }
}
