// Importing a wallet on the desktop: typed word by word, pasted with the button or the
// paste key (12 and 24 words), pastes of other lengths ignored, a bad checksum on the
// error page, the words blurred while the window is inactive, and the imports of 12
// and 24 words, pasted or typed, ending in the login once the PIN offer is declined;
// the settings' recovery phrase then names its 24 words.
import QtQuick
import QtQuick.Window
import QtTest
import Corvanta.State
import Corvanta.TestRig

TestCase {
    id: test
    name: "OnboardingImport"
    when: windowShown

    property var window: null
    readonly property string phrase12:
        "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about"
    readonly property string phrase24: "abandon ".repeat(23) + "art"

    Window {
        id: other
        width: 100
        height: 100
    }

    function topRoute() {
        const nav = findChild(window.contentItem, "desktopNavigator")
        return nav && nav.currentItem ? nav.currentItem.objectName : ""
    }
    function item(name) { return findChild(window.contentItem.parent, name) }
    // The scrolling content of the dialog that holds `target`, and its scroll bar.
    function scrollerOf(target) {
        for (let p = target.parent; p !== null; p = p.parent) {
            if (p.contentY !== undefined && p.flicking !== undefined)
                return p
        }
        return null
    }
    function barOf(scroller) {
        for (let i = 0; i < scroller.children.length; ++i) {
            if (scroller.children[i].objectName === "dialogScrollBar")
                return scroller.children[i]
        }
        return null
    }
    // Inside the visible part of its scrolling content (not under the action bar) and
    // inside the window.
    function inView(target) {
        const scroller = scrollerOf(target)
        for (const view of scroller !== null ? [scroller, window.contentItem] : [window.contentItem]) {
            const box = target.mapToItem(view, 0, 0, target.width, target.height)
            if (box.y < 0 || box.y + box.height > view.height)
                return false
        }
        return true
    }
    // A control below the edge of a short window is turned into view with the wheel, as
    // the user would: the dialog's content scrolls, and its scroll bar shows that it does.
    function reveal(target) {
        if (inView(target))
            return
        const scroller = scrollerOf(target)
        verify(scroller !== null, "the control lies in scrolling content")
        const bar = barOf(scroller)
        verify(bar !== null)
        tryVerify(() => bar.visible && bar.contentItem.opacity > 0, 1000, "the dialog shows, unscrolled, that there is more")
        for (let turn = 0; turn < 30 && !inView(target); ++turn) {
            mouseWheel(window.contentItem, window.width / 2, window.height / 2, 0, -120)
            wait(20)
        }
        tryVerify(() => !scroller.moving)
        verify(inView(target), "the control can be brought into view")
    }
    function click(name) {
        const target = item(name)
        verify(target !== null, name + " exists")
        tryVerify(() => target.visible && target.enabled, 2000, name + " is pressable")
        reveal(target)
        mouseClick(target)
    }
    function shoot(name) {
        if (Rig.shotDir() === "")
            return
        wait(300)
        grabImage(window.contentItem).save(Rig.shotDir() + "/onboarding_" + name + ".png")
    }
    function cellText(index) { return findChild(item("wordCell" + index), "wordText").text }
    function openImport() {
        window.requestActivate()
        tryVerify(() => window.active)
        if (topRoute() !== "route:noWallet") {
            Rig.setPageStatus("noWallet")
            tryVerify(() => topRoute() === "route:noWallet")
        }
        click("importWalletButton")
        // A wallet an earlier case logged in with is still stored: its deletion is
        // confirmed first, and the terms come again.
        tryVerify(() => topRoute() === "route:importWallet" || item("confirmPrompt") !== null)
        if (item("confirmPrompt") !== null) {
            click("promptAccept")
            tryVerify(() => topRoute() === "route:reviewLicense", 3000)
            click("agreeButton")
        }
        tryVerify(() => topRoute() === "route:importWallet")
        tryVerify(() => item("wordInput").activeFocus)
    }
    // Declines the PIN offer: the import logs in with `phrase`.
    function logInWithoutPin(phrase) {
        tryVerify(() => topRoute() === "route:newWalletPinWelcome", 3000)
        Rig.clearToLog()
        click("pinWelcomeNotNow")
        tryVerify(() => Rig.lastTo("login") !== undefined, 3000)
        compare(Rig.lastTo("login").login.mnemonic, phrase)
    }
    function leavePinOffer() {
        tryVerify(() => topRoute() === "route:newWalletPinWelcome", 3000)
        tryVerify(() => findChild(window.contentItem, "desktopNavigator").currentItem.opacity === 1)
        keyClick(Qt.Key_Escape)
        tryVerify(() => topRoute() === "route:noWallet")
    }

    function initTestCase() {
        window = Rig.launch(test, { settings: { env: 5, license_accepted: true }, listeners: true })
        window.requestActivate()
        tryVerify(() => window.active)
        tryVerify(() => topRoute() === "route:noWallet", 5000)
    }

    function test_1_typedWordsMoveOnByThemselvesAndImport() {
        openImport()
        compare(WalletFlows.wordItemCount, 12)
        shoot("import_empty")
        // Capitals are stored in lower case; a complete word that starts no other moves on.
        for (const letter of "ABANDON")
            keyClick(letter)
        tryCompare(WalletFlows, "currentWordIndex", 1)
        compare(cellText(0), "abandon")
        // A text without suggestions stays, marked wrong, and Enter does not move on.
        for (const letter of "xyz")
            keyClick(letter)
        keyClick(Qt.Key_Return)
        compare(WalletFlows.currentWordIndex, 1)
        verify(!WalletFlows.wordCorrect(1))
        for (let i = 0; i < 3; ++i)
            keyClick(Qt.Key_Backspace)
        // Enter on a partial word takes the highlighted suggestion.
        for (const letter of "aban")
            keyClick(letter)
        keyClick(Qt.Key_Return)
        tryCompare(WalletFlows, "currentWordIndex", 2)
        compare(cellText(1), "abandon")
        for (let word = 2; word < 11; ++word) {
            for (const letter of "abandon")
                keyClick(letter)
        }
        tryCompare(WalletFlows, "currentWordIndex", 11)
        shoot("import_typed")
        verify(!item("importContinue").enabled)
        for (const letter of "about")
            keyClick(letter)
        leavePinOffer()
    }

    function test_2_pastesOfOtherLengthsChangeNothing() {
        openImport()
        for (const count of [11, 13, 18]) {
            Rig.setClipboard("abandon ".repeat(count - 1) + "about")
            click("pasteButton")
            wait(50)
            compare(topRoute(), "route:importWallet", count + " words")
            compare(WalletFlows.wordItemCount, 12)
            compare(cellText(0), "", count + " words leave the table empty")
        }
        // Two blanks between two words make one part too many.
        Rig.setClipboard(test.phrase12.replace("about", " about"))
        click("pasteButton")
        wait(50)
        compare(topRoute(), "route:importWallet")
        compare(cellText(0), "")
    }

    function test_3_aBadChecksumShowsOops() {
        openImport()
        Rig.setClipboard("abandon ".repeat(11) + "abandon")
        click("pasteButton")
        tryVerify(() => topRoute() === "route:importWalletError")
        compare(item("resultTitle").text, "Oops!")
        shoot("import_error")
        click("retryButton")
        tryVerify(() => topRoute() === "route:importWallet")
        compare(cellText(0), "", "a failed import empties the words")
    }

    function test_4_twentyFourWordsPastedWithTheKeyAndTakenOffTheClipboard() {
        openImport()
        click("wordCountSwitch")
        tryCompare(WalletFlows, "wordItemCount", 24)
        tryVerify(() => item("wordInput").activeFocus)
        Rig.clearPlatformCalls()
        Rig.setClipboard(test.phrase24)
        keyClick(Qt.Key_V, Qt.ControlModifier)
        tryVerify(() => topRoute() === "route:newWalletPinWelcome", 3000)
        verify(Rig.platformCalls().indexOf("setClipboardText ") >= 0, "the clipboard is emptied")
        logInWithoutPin(test.phrase24)
    }

    function test_5_wordsAreBlurredWhileTheWindowIsInactive() {
        openImport()
        Rig.setClipboard(test.phrase12.replace("about", "abandon"))
        // The bad phrase leaves the page; type a few words instead.
        for (const letter of "abandon")
            keyClick(letter)
        tryCompare(WalletFlows, "currentWordIndex", 1)
        const cell = item("wordCell0")
        verify(findChild(cell, "wordText").visible)
        verify(!findChild(cell, "wordBlur").visible)
        other.show()
        other.requestActivate()
        tryVerify(() => !window.active)
        tryVerify(() => findChild(cell, "wordBlur").visible)
        verify(!findChild(cell, "wordText").visible)
        shoot("import_blurred")
        other.hide()
        window.requestActivate()
        tryVerify(() => window.active)
        tryVerify(() => findChild(cell, "wordText").visible)
    }

    function test_6_pastedTwelveWordsThenNotNowLogsIn() {
        openImport()
        Rig.clearToLog()
        Rig.setClipboard(test.phrase12)
        click("pasteButton")
        tryVerify(() => topRoute() === "route:newWalletPinWelcome", 3000)
        click("pinWelcomeNotNow")
        tryVerify(() => Rig.lastTo("login") !== undefined, 3000)
        compare(Rig.lastTo("login").login.mnemonic, test.phrase12)
    }

    function test_7_twentyFourTypedWordsLogIn() {
        openImport()
        if (WalletFlows.wordItemCount !== 24)
            click("wordCountSwitch")
        tryCompare(WalletFlows, "wordItemCount", 24)
        tryVerify(() => item("wordInput").activeFocus)
        for (let word = 0; word < 23; ++word) {
            for (const letter of "abandon")
                keyClick(letter)
            tryCompare(WalletFlows, "currentWordIndex", word + 1)
        }
        compare(cellText(22), "abandon")
        verify(!item("importContinue").enabled)
        // "art" begins other words too: Enter takes it.
        for (const letter of "art")
            keyClick(letter)
        keyClick(Qt.Key_Return)
        logInWithoutPin(test.phrase24)
    }

    function test_8_theRecoveryPhrasePageNamesTheWalletsWordCount() {
        // The 24 words the last case logged in with, as the settings show them.
        Rig.postFrom({ walletLoaded: {} })
        tryVerify(() => topRoute() === "route:registered", 3000)
        Rig.setPageStatus("settingsBackup")
        tryVerify(() => topRoute() === "route:settingsBackup", 3000)
        compare(item("recoveryPhraseIntro").text, "Your 24 word recovery phrase is your wallets backup. "
                + "Write it down and store it somewhere safe, preferably offline.")
        tryVerify(() => item("wordCell23") !== null)
        compare(cellText(23), "art")
        shoot("recovery_phrase_24")
    }
}
