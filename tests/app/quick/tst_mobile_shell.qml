// The phone layout's wallet shell in the 400 x 800 window: the five tabs pick the body
// without moving the page status, a page that stays in the stack keeps its view, and the
// system back goes through the back step; on Home a first back shows "Press back again
// to exit" and a second one within the notice closes the program (time on the test's
// clock).
import QtQuick
import QtTest
import Corvanta.TestRig
import Corvanta.State
import Corvanta.Core
import "WalletFixture.js" as F

TestCase {
    id: test
    name: "MobileShell"
    when: windowShown
    property var window: null

    function pages() { return findChild(window.contentItem, "mobilePages") }
    function topPage() { return pages().currentItem ? pages().currentItem.objectName : "" }
    function item(name) { return findChild(window.contentItem, name) }
    function overlayItem(name) { return findChild(window.contentItem.parent, name) }
    function shot(name) {
        if (Rig.shotDir() === "")
            return
        wait(300)
        waitForRendering(window.contentItem, 2000)
        grabImage(window.contentItem).save(Rig.shotDir() + "/phone_" + name + ".png")
    }
    function back(key) {
        keyClick(key === undefined ? Qt.Key_Escape : key)
        wait(0)
    }
    function exits() { return Rig.platformCalls().filter((call) => call.startsWith("exit")).length }

    function initTestCase() {
        window = Rig.launch(test, { mobile: true, settings: { env: 5 } })
        window.requestActivate()
        tryVerify(() => Rig.clientStarts() === 1)
        F.loadWallet(Rig)
        Rig.postFrom({ balanceUpdate: { account: "REG", balances: [{ assetId: F.LBTC, amount: "100000000" }] } })
        tryVerify(() => topPage() === "page:WalletMain", 5000)
    }

    function init() {
        Rig.setPageStatus("registered")
        UiStateArgs.selectIndex(0)
        Rig.clearPlatformCalls()
        tryVerify(() => topPage() === "page:WalletMain")
        // Long after the shell was built and any earlier back press.
        Rig.advanceClock(10000)
    }

    function test_tabsChangeTheBodyNotTheStatus() {
        compare(window.width, 400)
        compare(window.height, 800)
        verify(item("home") !== null)
        shot("home")
        const labels = ["Home", "Assets", "Markets", "Instant Swap", "Peg-In/Out"]
        for (let i = 0; i < 5; ++i)
            compare(item("tab" + i).Accessible.name, labels[i])
        mouseClick(item("tab1"))
        tryCompare(UiStateArgs, "currentIndex", 1)
        compare(UiStateArgs.navigationItem, UiStateArgs.NavigationItem.Accounts)
        compare(PageStatus.status, PageStatus.Status.Registered)
        tryVerify(() => item("assetRow_" + F.LBTC) !== null)
        const balance = findChild(item("assetRow_" + F.LBTC), "assetBalance").text
        verify(balance.startsWith("1"), balance)
        shot("assets")
        // The history is one tap away.
        mouseClick(item("walletTransactions"))
        tryVerify(() => topPage() === "page:Transactions")
        back()
        tryVerify(() => topPage() === "page:WalletMain")
        mouseClick(item("tab4"))
        tryCompare(UiStateArgs, "navigationItem", UiStateArgs.NavigationItem.Pegs)
        compare(PageStatus.status, PageStatus.Status.Registered)
        // The asset details sit on the Assets tab; tapping it goes back to the list.
        UiStateArgs.show(1, UiStateArgs.NavigationItem.AssetDetails)
        tryVerify(() => item("assetDetails") !== null)
        mouseClick(item("tab1"))
        compare(UiStateArgs.navigationItem, UiStateArgs.NavigationItem.Accounts)
        tryVerify(() => item("assetList") !== null)
    }

    function test_aPageThatStaysKeepsItsView() {
        const shell = pages().currentItem
        Rig.setPageStatus("txDetails")
        tryVerify(() => topPage() === "page:TxDetailsPopup")
        const hosts = []
        for (let i = 0; i < pages().children.length; ++i) {
            if (pages().children[i].objectName === "page:WalletMain")
                hosts.push(pages().children[i])
        }
        compare(hosts.length, 1)
        verify(hosts[0] === shell, "the shell under the details is the same live page")
        Rig.setPageStatus("registered")
        tryVerify(() => topPage() === "page:WalletMain")
        verify(pages().currentItem === shell)
    }

    function test_settingsFromHomeAndBack() {
        mouseClick(item("settingsButton"))
        tryVerify(() => topPage() === "page:Settings")
        verify(item("settingsRecovery").visible)
        compare(item("settingsVersion").text, "VERSION: 1.9.2")
        shot("settings")
        mouseClick(item("settingsAbout"))
        tryVerify(() => topPage() === "page:SettingsAboutUs")
        verify(item("openLicenses").visible)
        compare(item("aboutVersion").text, "VERSION: 1.9.2")
        shot("settings_about")
        back()
        tryVerify(() => topPage() === "page:Settings")
        // The logs lie over the settings; the system back closes them.
        mouseClick(item("settingsLogs"))
        tryVerify(() => item("settings").logsShown)
        verify(overlayItem("exportLogs").visible)
        back()
        tryVerify(() => !item("settings").logsShown)
        compare(topPage(), "page:Settings")
        mouseClick(item("settingsCurrency"))
        tryVerify(() => topPage() === "page:SettingsDefaultCurrency")
        back()
        tryVerify(() => topPage() === "page:Settings")
        mouseClick(item("settingsNetwork"))
        tryVerify(() => topPage() === "page:SettingsNetwork")
        verify(!item("networkSave").visible, "SAVE only with a change to save")
        shot("settings_network")
        mouseClick(findChild(pages().currentItem, "appBarBack"))
        tryVerify(() => topPage() === "page:Settings")
        back()
        tryVerify(() => topPage() === "page:WalletMain")
        compare(exits(), 0)
    }

    function test_backOnAnotherTabDoesNothing() {
        mouseClick(item("tab2"))
        back()
        back(Qt.Key_Back)
        compare(PageStatus.status, PageStatus.Status.Registered)
        compare(UiStateArgs.currentIndex, 2)
        verify(!item("exitNotice").visible)
        compare(exits(), 0)
    }

    function test_backGoesThroughTheBackStep() {
        Rig.setPageStatus("settingsAboutUs")
        tryVerify(() => topPage() === "page:SettingsAboutUs")
        back()
        tryCompare(PageStatus, "status", PageStatus.Status.SettingsPage)
        back(Qt.Key_Back)
        tryCompare(PageStatus, "status", PageStatus.Status.Registered)
        // Leaving an asset's details brings the shell back to Home.
        UiStateArgs.selectIndex(1)
        Rig.setPageStatus("assetDetails")
        back()
        tryCompare(PageStatus, "status", PageStatus.Status.Registered)
        compare(UiStateArgs.currentIndex, 0)
        compare(exits(), 0)
    }

    function test_secondBackOnHomeWithinTheNoticeCloses() {
        back()
        tryVerify(() => item("exitNotice").visible)
        compare(item("exitNoticeText").text, "Press back again to exit")
        shot("exit_notice")
        compare(exits(), 0)
        Rig.advanceClock(2900)
        back(Qt.Key_Back)
        compare(Rig.platformCalls(), ["exit 0"])
    }

    function test_aNoticeThatRunsOutLeavesTheProgramOpen() {
        back()
        tryVerify(() => item("exitNotice").visible)
        Rig.advanceClock(3150)
        tryVerify(() => !item("exitNotice").visible)
        compare(exits(), 0)
        // The next press is long after the recorded one: the notice again, no exit.
        Rig.advanceClock(100)
        back()
        tryVerify(() => item("exitNotice").visible)
        compare(exits(), 0)
        // A tap on it within three seconds closes.
        Rig.advanceClock(1000)
        mouseClick(item("exitNotice"))
        compare(Rig.platformCalls(), ["exit 0"])
    }

    // The descriptors page (reached after the user's check): the first share or copy of
    // an opening asks, a declined question hands out nothing, later ones do not ask.
    function test_descriptorsShareAndCopyAfterOneQuestion() {
        const nativeText = "ct(slip77(ab12),elwpkh([73c5da0a/84h/1h/0h]tpubNATIVE/<0;1>/*))#native"
        const nestedText = "ct(slip77(ab12),elsh(wpkh([73c5da0a/49h/1h/0h]tpubNESTED/<0;1>/*)))#nested"
        Rig.postFrom({ login: { success: { nativeSegwitDescriptor: nativeText, nestedSegwitDescriptor: nestedText } } })
        tryVerify(() => Login.hasDescriptors)
        Rig.setPageStatus("settingsDescriptors")
        tryVerify(() => topPage() === "page:WalletDescriptorsScreen")
        tryVerify(() => item("share_native_segwit_descriptor") !== null)
        shot("descriptors")
        const handedOut = () => Rig.platformCalls().filter((call) => call.startsWith("shareText") || call.startsWith("setClipboardText"))
        mouseClick(item("share_native_segwit_descriptor"))
        tryVerify(() => Rig.openPrompts().length === 1)
        verify(Rig.openPrompts()[0].text.startsWith("The descriptor will be copied to your system clipboard"))
        Prompts.answer(Rig.openPrompts()[0].id, false)
        wait(50)
        compare(handedOut(), [], "a declined question hands out nothing")
        mouseClick(item("share_native_segwit_descriptor"))
        tryVerify(() => Rig.openPrompts().length === 1)
        Prompts.answer(Rig.openPrompts()[0].id, true)
        tryVerify(() => handedOut().length === 1)
        compare(handedOut()[0], "shareText " + nativeText)
        wait(600)  // taps apart, not one double tap
        mouseClick(item("copy_nested_segwit_descriptor"))
        tryVerify(() => handedOut().length === 2)
        compare(handedOut()[1], "setClipboardText " + nestedText)
        compare(Rig.openPrompts().length, 0, "asked once per opening")
        back()
        tryVerify(() => topPage() === "page:Settings")
    }

    // "Language" lists every supported language, the current one filled; a choice puts it
    // in force and closes the list, and the system back closes it without leaving the
    // settings.
    function test_languageChoiceAndBack() {
        mouseClick(item("settingsButton"))
        tryVerify(() => topPage() === "page:Settings")
        mouseClick(item("settingsLanguage"))
        tryVerify(() => item("settings").languagesShown)
        compare(Translations.supportedLanguages, ["ar", "en", "es", "pl", "pt", "ru", "sv", "ur", "zh"])
        for (const code of Translations.supportedLanguages)
            verify(overlayItem("language_" + code) !== null, code)
        compare(overlayItem("language_en").color.toString(), "#1f7eb1")
        compare(overlayItem("language_es").color.toString(), "#00000000")
        shot("languages")
        back()
        tryVerify(() => !item("settings").languagesShown)
        compare(topPage(), "page:Settings")
        compare(PageStatus.status, PageStatus.Status.SettingsPage)
        wait(600)  // taps apart, not one double tap
        mouseClick(item("settingsLanguage"))
        tryVerify(() => item("settings").languagesShown)
        mouseClick(overlayItem("language_es"))
        tryCompare(Translations, "language", "es")
        tryVerify(() => !item("settings").languagesShown)
        Translations.setLanguage("en")
        compare(exits(), 0)
    }
}
