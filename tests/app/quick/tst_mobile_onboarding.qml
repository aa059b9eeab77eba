// A new user on the phone, in the 400 x 800 window: create -> terms -> PIN set-up ->
// backup words -> quiz -> the login with the new phrase; then an import whose words are
// typed and taken with Done and a bad checksum ending on "Oops!".
import QtQuick
import QtTest
import Corvanta.Core
import Corvanta.Kit
import Corvanta.State
import Corvanta.TestRig

TestCase {
    id: test
    name: "MobileOnboarding"
    when: windowShown
    property var window: null

    function pages() { return findChild(window.contentItem, "mobilePages") }
    function topPage() { return pages().currentItem ? pages().currentItem.objectName : "" }
    // From the window's root item: dialogs lie on its overlay, beside the content.
    function item(name) { return findChild(window.contentItem.parent, name) }
    function click(name) {
        const target = item(name)
        verify(target !== null, name + " exists")
        tryVerify(() => target.visible && target.enabled, 2000, name + " is pressable")
        mouseClick(target)
    }
    function pad(digits) {
        for (const digit of digits)
            click("pinKey" + (digit === "0" ? 10 : Number(digit) - 1))
    }
    function shot(name) {
        if (Rig.shotDir() === "")
            return
        wait(300)
        waitForRendering(window.contentItem, 2000)
        grabImage(window.contentItem).save(Rig.shotDir() + "/phone_" + name + ".png")
    }
    // The colour a button is filled with, read from a picture of the window beside its
    // left edge (clear of its label).
    function fillOf(name) {
        const target = item(name)
        const point = target.mapToItem(window.contentItem, 8, target.height / 2)
        return grabImage(window.contentItem).pixel(point.x, point.y)
    }
    function isAccent(colour) { return Qt.colorEqual(colour, Theme.accent) }
    function type(text) {
        for (const letter of text)
            keyClick(letter)
    }
    function cellText(index) { return findChild(item("wordCell" + index), "wordText").text }

    function initTestCase() {
        window = Rig.launch(test, { mobile: true, settings: { env: 5 }, listeners: true })
        window.requestActivate()
        tryVerify(() => window.active)
        tryVerify(() => topPage() === "page:FirstLaunchPage", 5000)
        compare(window.width, 400)
        compare(window.height, 800)
    }

    function test_3_createPinBackupQuizThenLogin() {
        Rig.setPageStatus("noWallet")
        tryVerify(() => topPage() === "page:FirstLaunchPage")
        click("createWalletButton")
        tryVerify(() => topPage() === "page:NewWalletPinWelcome")
        // The offers' YES is the accent-filled primary button.
        waitForRendering(window.contentItem)
        tryVerify(() => isAccent(fillOf("pinWelcomeYes")), 2000, "YES is filled with the accent: " + fillOf("pinWelcomeYes"))
        shot("pin_welcome")
        click("pinWelcomeYes")
        tryVerify(() => topPage() === "page:PinSetup")
        // The system back takes the set-up's own back step: the offer again.
        keyClick(Qt.Key_Escape)
        tryVerify(() => topPage() === "page:NewWalletPinWelcome")
        click("pinWelcomeYes")
        tryVerify(() => topPage() === "page:PinSetup")
        shot("pin_setup")
        // During the first launch the accept key moves on with its return arrow, then
        // saves.
        compare(item("pinKey11").text, "")
        compare(findChild(item("pinKey11"), "pinKeyIcon").name, "keyboard_return")
        pad("123456")
        click("pinKey11")
        tryCompare(Pin, "setupField", Pin.SetupField.Second)
        compare(item("pinKey11").text, "SAVE")
        pad("123457")
        click("pinKey11")
        tryCompare(findChild(item("secondPinField"), "pinFieldError"), "text", "PIN code doesn't match")
        shot("pin_setup_mismatch")
        click("pinKey9")
        pad("6")
        compare(Rig.lastTo("encryptPin"), undefined)
        click("pinKey11")
        tryVerify(() => Rig.lastTo("encryptPin") !== undefined)
        compare(Rig.lastTo("encryptPin").encryptPin.pin, "123456")
        Rig.postFrom({ encryptPin: { data: { salt: "s", encryptedData: "e", pinIdentifier: "i", hmac: "h" } } })
        tryVerify(() => topPage() === "page:PinSuccess", 3000)
        verify(Configuration.usePinProtection)
        shot("pin_success")
        click("pinSuccessContinue")
        tryVerify(() => topPage() === "page:WalletBackupNewPrompt", 3000)
        waitForRendering(window.contentItem)
        tryVerify(() => isAccent(fillOf("backupYes")), 2000, "YES is filled with the accent: " + fillOf("backupYes"))
        shot("backup_prompt")
        click("backupYes")
        tryVerify(() => topPage() === "page:WalletBackup")
        tryVerify(() => cellText(11) === "about")
        compare(cellText(0), "abandon")
        compare(item("backupOffline").text, "Remember to always keep a copy safely stored offline.")
        shot("backup_words")
        const prompt = pages().children[0]
        click("confirmWords")
        tryVerify(() => topPage() === "page:WalletBackupCheck")
        verify(pages().children[0] === prompt, "the offer under the pop-ups is the same live page")
        // The quiz's close button goes back to the word list, whose CONFIRM YOUR WORDS
        // asks again.
        mouseClick(findChild(pages().currentItem, "popupClose"))
        tryVerify(() => topPage() === "page:WalletBackup")
        compare(PageStatus.statusName, "newWalletBackupView")
        click("confirmWords")
        tryVerify(() => topPage() === "page:WalletBackupCheck")
        // Each row: "Word #n" over its three boxes; the chosen one is filled white and
        // a later choice in the row moves the fill.
        const positions = WalletFlows.quizPositions
        for (let row = 0; row < 4; ++row)
            compare(item("quizWordLabel" + row).text, "Word #" + (positions[row] + 1))
        const box = (row, choice) => findChild(item("quizChoice" + row + "_" + choice), "quizChoiceBox")
        mouseClick(item("quizChoice0_0"))
        verify(Qt.colorEqual(box(0, 0).color, "white"))
        verify(!Qt.colorEqual(box(0, 1).color, "white"))
        mouseClick(item("quizChoice0_1"))
        verify(Qt.colorEqual(box(0, 1).color, "white"))
        verify(!Qt.colorEqual(box(0, 0).color, "white"))
        compare(item("quizChoice0_0").width, 90)
        compare(item("quizChoice0_0").height, 39)
        answerQuiz(WalletFlows.quizPositions, false)
        shot("quiz")
        click("quizConfirm")
        tryVerify(() => topPage() === "page:WalletBackupCheckFailed")
        compare(item("resultTitle").text, "Oops!")
        compare(item("resultText").text, "You are selected the wrong words")
        shot("quiz_failed")
        // RETRY: the word list again, whose CONFIRM YOUR WORDS builds a new quiz.
        click("quizRetry")
        tryVerify(() => topPage() === "page:WalletBackup")
        click("confirmWords")
        tryVerify(() => topPage() === "page:WalletBackupCheck")
        answerQuiz(WalletFlows.quizPositions, true)
        click("quizConfirm")
        tryVerify(() => topPage() === "page:WalletBackupCheckSucceed")
        compare(item("resultText").text, "Store your 12 words in a safe place and do not show anyone")
        shot("quiz_succeeded")
        compare(Rig.lastTo("login"), undefined)
        click("backupContinue")
        tryVerify(() => Rig.lastTo("login") !== undefined, 3000)
        compare(Rig.lastTo("login").login.mnemonic,
                "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about")
    }

    function test_4_theRecoveryPhrasePageNamesTheWalletsWordCount() {
        // The phrase the last case logged in with, as the settings show it.
        Rig.postFrom({ walletLoaded: {} })
        tryVerify(() => topPage() === "page:WalletMain", 3000)
        Rig.setPageStatus("settingsBackup")
        tryVerify(() => topPage() === "page:SettingsViewBackup", 3000)
        compare(item("recoveryPhraseIntro").text, "Your 12 word recovery phrase is your wallets backup. "
                + "Write it down and store it somewhere safe, preferably offline.")
        tryVerify(() => item("wordCell11") !== null)
        compare(cellText(11), "about")
        verify(item("wordCell12") === null)
        shot("recovery_phrase")
    }

    // Picks, on each row, the candidate equal to the phrase's word (or another one).
    function answerQuiz(positions, right) {
        for (let row = 0; row < positions.length; ++row) {
            const expected = positions[row] === 11 ? "about" : "abandon"
            for (let choice = 0; choice < 3; ++choice) {
                const button = item("quizChoice" + row + "_" + choice)
                if ((button.word.toLowerCase() === expected) === right) {
                    mouseClick(button)
                    break
                }
            }
        }
    }

    function test_0_eightLogoTapsOpenTheEnvironmentPicker() {
        const logo = item("launchLogo")
        for (let tap = 0; tap < 7; ++tap)
            mouseClick(logo)
        wait(50)
        compare(topPage(), "page:FirstLaunchPage", "seven taps open nothing")
        mouseClick(logo)
        tryVerify(() => topPage() === "page:SelectEnv")
        compare(item("envSwitchButton").text, "CLOSE")
        mouseClick(item("env0"))
        tryCompare(item("envSwitchButton"), "text", "SWITCH AND EXIT")
        shot("select_env")
        // The close button of the picker (the language menu has one too).
        mouseClick(findChild(pages().currentItem, "popupClose"))
        tryVerify(() => topPage() === "page:FirstLaunchPage")
        compare(Configuration.env, 5, "closing stores nothing")
    }

    function test_1_importTakesTheFirstSuggestionOnDoneAndABadChecksumFails() {
        shot("first_launch")
        click("importWalletButton")
        tryVerify(() => topPage() === "page:LicenseTerms")
        shot("terms")
        click("agreeButton")
        tryVerify(() => topPage() === "page:WalletImport")
        verify(Configuration.licenseAccepted)
        tryVerify(() => item("wordInput0") !== null && item("wordInput0").activeFocus)
        const field = item("wordInput0")
        compare(field.inputMethodHints & (Qt.ImhSensitiveData | Qt.ImhNoPredictiveText),
                Qt.ImhSensitiveData | Qt.ImhNoPredictiveText, "no keyboard prediction on phrase words")
        type("aba")
        tryVerify(() => item("wordSuggestions").visible)
        shot("import_suggestions")
        keyClick(Qt.Key_Return)
        tryCompare(WalletFlows, "currentWordIndex", 1)
        compare(cellText(0), "abandon")
        // A complete list word moves on at once, though longer words begin with it.
        tryVerify(() => item("wordInput1") !== null && item("wordInput1").activeFocus)
        type("act")
        tryCompare(WalletFlows, "currentWordIndex", 2)
        compare(cellText(1), "act")
        // A ninth letter is not taken.
        tryVerify(() => item("wordInput2") !== null && item("wordInput2").activeFocus)
        type("abcdefghij")
        compare(item("wordInput2").text, "abcdefgh")
        // A tap on the table brings a word's field into view and makes it current.
        mouseClick(item("wordCell1"))
        tryCompare(WalletFlows, "currentWordIndex", 1)
        tryVerify(() => item("wordInput1").activeFocus)
        shot("import_pager")
        mouseClick(item("wordCell2"))
        tryCompare(WalletFlows, "currentWordIndex", 2)
        tryVerify(() => item("wordInput2").activeFocus, 3000, "focus on " + window.activeFocusItem + " " + (window.activeFocusItem ? window.activeFocusItem.objectName : ""))
        for (let k = 0; k < 8; ++k)
            keyClick(Qt.Key_Backspace)
        // The rest, the last one wrong for the checksum: its acceptance starts the import.
        for (let i = 2; i < 12; ++i) {
            tryVerify(() => item("wordInput" + i) !== null && item("wordInput" + i).activeFocus, 2000, "word " + i)
            type("abandon")
        }
        tryVerify(() => topPage() === "page:ImportWalletError", 3000)
        compare(item("resultTitle").text, "Oops!")
        shot("import_error")
        click("retryButton")
        tryVerify(() => topPage() === "page:WalletImport")
        compare(Rig.lastTo("login"), undefined)
    }

    function test_2_theNetworkButtonAndTheRegionalServersBeforeAnyWallet() {
        Rig.setPageStatus("noWallet")
        tryVerify(() => topPage() === "page:FirstLaunchPage")
        // The Jade's button carries its image beside the text.
        const jadeIcon = findChild(item("jadeButton"), "jadeButtonIcon")
        verify(jadeIcon !== null && jadeIcon.visible)
        compare(jadeIcon.name, "jade")
        click("firstLaunchNetwork")
        tryVerify(() => item("settingsNetwork") !== null && item("settingsNetwork").visible)
        compare(topPage(), "page:FirstLaunchPage", "the settings lie over the page, which stays")
        compare(findChild(item("server_blockstream_0"), "checkboxLabel").text, "BlockStream (Mainnet)")
        compare(findChild(item("server_corvanta_0"), "checkboxLabel").text, "Corvanta (Mainnet)")
        compare(findChild(item("server_corvantaChina_0"), "checkboxLabel").text, "Corvanta China (Mainnet)")
        verify(!item("networkSave").visible, "nothing chosen: no SAVE")
        shot("first_launch_network")
        // Leaving before any login closes the settings.
        mouseClick(findChild(item("settingsNetwork"), "appBarBack"))
        tryVerify(() => item("settingsNetwork") === null)
        compare(topPage(), "page:FirstLaunchPage")

        // A Chinese interface: the regional servers become the pending choice.
        compare(NetworkSettings.modelNetworkType, "corvanta")
        Translations.setLanguage("zh")
        tryCompare(NetworkSettings, "modelNetworkType", "corvantaChina")
        compare(NetworkSettings.modelEnv, 0)
        verify(NetworkSettings.needSave)
        Translations.setLanguage("en")
        wait(50)
        compare(NetworkSettings.modelNetworkType, "corvantaChina", "leaving the language undoes nothing")
        NetworkSettings.clearChoice()
    }

    function test_5_aSkippedBackupWaitsForTheLoginUnderTheOverlay() {
        Rig.setPageStatus("newWalletBackupPrompt")
        tryVerify(() => topPage() === "page:WalletBackupNewPrompt")
        compare(item("backupStepDots").step, 4)
        click("backupNotNow")
        tryVerify(() => item("backupSkipTitle") !== null && item("backupSkipTitle").visible)
        compare(item("backupSkipTitle").text, "Are you sure you wish to continue without first making a backup?")
        verify(item("backupSkipBadge").visible)
        shot("backup_skip_warning")
        // A tap beside the warning closes it; the page stays usable.
        mouseClick(window.contentItem, 10, 10)
        tryVerify(() => item("backupSkipTitle") === null || !item("backupSkipTitle").visible)
        verify(item("backupYes").enabled && item("backupNotNow").enabled)
        click("backupNotNow")
        tryVerify(() => item("skipForNow").visible)
        click("skipForNow")
        tryVerify(() => item("backupSkippedOverlay").visible)
        verify(!item("backupYes").enabled)
        verify(!item("backupNotNow").enabled)
        shot("backup_skipped")
    }
}
