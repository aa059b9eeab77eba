// Each of the eight languages shows the desktop home page without an English text left,
// tickers, amounts and the texts a language keeps as they are aside (the program's own
// compiled translations; it passes once they are written: CORVANTA_TRANSLATIONS_COMPLETE).
import QtQuick
import QtTest
import Corvanta.Core
import Corvanta.Desktop
import Corvanta.TestRig
import "WalletFixture.js" as F

TestCase {
    id: test
    name: "DesktopLanguagesComplete"
    when: windowShown
    property var window: null

    function initTestCase() {
        window = Rig.launch(test, { settings: { env: 5 } })
        window.requestActivate()
        tryVerify(() => Rig.clientStarts() === 1)
        F.loadWallet(Rig)
        Rig.postFrom({ balanceUpdate: { account: "REG", balances: [{ assetId: F.LBTC, amount: "150000000" },
                                                                  { assetId: F.USDT, amount: "2500000000" }] } })
        Rig.postFrom({ updatedTxs: { items: [
            F.tx("aa01", 1700000000000, [{ assetId: F.LBTC, amount: "-100250" }], 250),
            F.tx("aa02", 1700000300000, [{ assetId: F.USDT, amount: "2500000000" }], 300, [1, 2])
        ] } })
        tryVerify(() => findChild(window.contentItem, "DHome") !== null)
        MainNavigation.press(0)
    }

    function cleanupTestCase() {
        Translations.setLanguage("en")
    }

    function test_noEnglishLeftOnTheHomePage_data() {
        return ["ar", "es", "pl", "pt", "ru", "sv", "ur", "zh"].map((language) => ({ tag: language, language: language }))
    }

    function test_noEnglishLeftOnTheHomePage(data) {
        compare(Translations.setLanguage(data.language), data.language)
        waitForRendering(window.contentItem, 2000)
        compare(Rig.untranslatedTexts(window.contentItem, data.language), [])
    }
}
