// A new user on the desktop: the hidden environment picker behind eight logo taps, the
// terms closed without agreeing, then create -> terms -> PIN offer declined -> backup
// words -> quiz (one failed try, then passed) -> the login with the new phrase.
import QtQuick
import QtTest
import Corvanta.State
import Corvanta.TestRig

TestCase {
    id: test
    name: "OnboardingCreate"
    when: windowShown

    property var window: null

    function topRoute() {
        const nav = findChild(window.contentItem, "desktopNavigator")
        return nav && nav.currentItem ? nav.currentItem.objectName : ""
    }
    // From the window's root item: the dialogs' pop-ups lie on its overlay, beside the content.
    function item(name) { return findChild(window.contentItem.parent, name) }
    function click(name) {
        const target = item(name)
        verify(target !== null, name + " exists")
        tryVerify(() => target.visible && target.enabled, 2000, name + " is pressable")
        mouseClick(target)
    }
    function shoot(name) {
        if (Rig.shotDir() === "")
            return
        wait(300)
        grabImage(window.contentItem).save(Rig.shotDir() + "/onboarding_" + name + ".png")
    }

    function initTestCase() {
        window = Rig.launch(test, { settings: { env: 5 }, listeners: true })
        window.requestActivate()
        tryVerify(() => window.active)
        tryVerify(() => topRoute() === "route:noWallet", 5000)
    }

    function test_1_theEighthLogoTapOpensTheEnvironmentPickerWhichStoresAndExits() {
        const logo = item("launchLogo")
        for (let tap = 0; tap < 7; ++tap)
            mouseClick(logo)
        wait(50)
        verify(item("selectEnvDialog").opened === false, "seven taps open nothing")
        mouseClick(logo)
        tryVerify(() => item("selectEnvDialog").opened)
        shoot("select_env")
        compare(NetworkSettings.selectedEnv, 5)
        mouseClick(item("env0"))
        tryCompare(item("envSwitchButton"), "text", "SWITCH AND EXIT")
        Rig.clearPlatformCalls()
        mouseClick(item("envSwitchButton"))
        tryVerify(() => Rig.platformCalls().indexOf("exit 0") >= 0, 3000, "the program ends with 0 once stored")
        compare(Configuration.env, 0)

        // The count starts again: eight more taps, and the stored choice reads CLOSE.
        item("selectEnvDialog").close()
        for (let tap = 0; tap < 8; ++tap)
            mouseClick(logo)
        tryVerify(() => item("selectEnvDialog").opened)
        compare(item("envSwitchButton").text, "CLOSE")
        mouseClick(item("env5"))
        mouseClick(item("envSwitchButton"))
        tryCompare(Configuration, "env", 5)
        item("selectEnvDialog").close()
        tryVerify(() => !item("selectEnvDialog").opened)
    }

    function test_2a_networkButtonOpensTheNetworkChoiceOverTheFirstPage() {
        click("launchNetworkButton")
        tryVerify(() => topRoute() === "route:networkAccessOnboarding")
        compare(item("onboardingSaveOrBack").text, "BACK")
        shoot("network_onboarding")
        click("onboardingSaveOrBack")
        tryVerify(() => topRoute() === "route:noWallet")
    }

    function test_2_closingTheTermsLeavesThemUnaccepted() {
        // The Jade's button shows the device's icon before its text.
        const jadeIcon = findChild(item("jadeButton"), "jadeButtonIcon")
        verify(jadeIcon !== null && jadeIcon.visible, "the JADE button has its icon")
        compare(jadeIcon.name, "jade")
        compare(findChild(item("jadeButton"), "jadeButtonLabel").text, "JADE")
        shoot("first_launch")
        click("createWalletButton")
        tryVerify(() => topRoute() === "route:reviewLicense")
        verify(item("license") !== null)
        shoot("terms")
        const page = item("license")
        const close = findChild(page, "dialogClose") || findChild(page, "closeButton")
        verify(close !== null, "the terms page has a close button")
        mouseClick(close)
        tryVerify(() => topRoute() === "route:noWallet")
        compare(Configuration.licenseAccepted, false)
        compare(Rig.lastTo("login"), undefined)
    }

    function test_3_createAgreeDeclinePinBackupQuizThenLogin() {
        click("createWalletButton")
        tryVerify(() => topRoute() === "route:reviewLicense")
        click("agreeButton")
        tryVerify(() => topRoute() === "route:newWalletPinWelcome")
        verify(Configuration.licenseAccepted)
        shoot("pin_welcome")
        click("pinWelcomeNotNow")
        tryVerify(() => topRoute() === "route:newWalletBackupPrompt", 3000)
        shoot("backup_prompt")
        click("backupYes")
        tryVerify(() => topRoute() === "route:newWalletBackupView")
        // The table shows the held phrase.
        tryVerify(() => findChild(item("wordCell11"), "wordText").text === "about")
        compare(findChild(item("wordCell0"), "wordText").text, "abandon")
        shoot("backup_words")
        click("confirmWords")
        tryVerify(() => topRoute() === "route:newWalletBackupCheck")
        verify(!item("quizConfirm").enabled)

        // A wrong answer everywhere fails the check.
        const positions = WalletFlows.quizPositions
        compare(positions.length, 4)
        answerQuiz(positions, false)
        tryVerify(() => item("quizConfirm").enabled)
        shoot("quiz")
        click("quizConfirm")
        tryVerify(() => topRoute() === "route:newWalletBackupCheckFailed")
        click("quizRetry")
        tryVerify(() => topRoute() === "route:newWalletBackupCheck")
        verify(!item("quizConfirm").enabled, "a new quiz has no answers")
        answerQuiz(WalletFlows.quizPositions, true)
        click("quizConfirm")
        tryVerify(() => topRoute() === "route:newWalletBackupCheckSucceed")
        compare(Rig.lastTo("login"), undefined)
        click("backupContinue")
        tryVerify(() => Rig.lastTo("login") !== undefined, 3000)
        compare(Rig.lastTo("login").login.mnemonic,
                "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about")
    }

    // Picks, on each row, the candidate equal to the phrase's word (or another one).
    function answerQuiz(positions, right) {
        for (let row = 0; row < positions.length; ++row) {
            const expected = positions[row] === 11 ? "about" : "abandon"
            let matches = 0
            let chosen = -1
            for (let choice = 0; choice < 3; ++choice) {
                const button = item("quizChoice" + row + "_" + choice)
                const isRight = button.word.toLowerCase() === expected
                if (isRight)
                    ++matches
                if (isRight === right && chosen < 0)
                    chosen = choice
            }
            compare(matches, 1, "one right candidate per row")
            mouseClick(item("quizChoice" + row + "_" + chosen))
            tryVerify(() => item("quizChoice" + row + "_" + chosen).selected)
        }
    }
}
