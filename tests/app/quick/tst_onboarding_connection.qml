// A stored wallet whose login the server refuses: the error dialog, then the
// first-launch page in its connection-problem form, which stays until the user acts
// (a declined deletion keeps it; "Delete wallet" confirmed ends it).
import QtQuick
import QtTest
import Corvanta.State
import Corvanta.TestRig

TestCase {
    id: test
    name: "OnboardingConnectionProblem"
    when: windowShown

    property var window: null

    function topRoute() {
        const nav = findChild(window.contentItem, "desktopNavigator")
        return nav && nav.currentItem ? nav.currentItem.objectName : ""
    }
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
        window = Rig.launch(test, { listeners: true, settings: {
            env: 5, license_accepted: true, pinProtectionField: true,
            pinSalt: "salt", pinEncryptedData: "data", pinIdentifierField: "id", pinHmac: "hmac" } })
        window.requestActivate()
        tryVerify(() => window.active)
        tryVerify(() => item("pinProtection") !== null, 5000)
        Rig.loadScript({ replies: [
            { to: { decryptPin: {} }, post: { decryptPin: { mnemonic:
                "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about" } } },
            { to: { login: {} }, post: { login: { errorMsg: "server unreachable" } } } ] })
        for (const key of [0, 1, 2, 3, 4, 5, 11])
            click("pinKey" + key)
        tryVerify(() => Rig.lastTo("login") !== undefined, 3000)
    }

    function test_1_theFormStaysAfterTheErrorDialog() {
        tryVerify(() => item("errorDialog") !== null, 3000)
        // The first-launch page returns once the dialog is closed, not before.
        wait(100)
        verify(topRoute() !== "route:noWallet", "the page moved under the open dialog")
        click("errorDialogButton")
        tryVerify(() => item("errorDialog") === null)
        tryVerify(() => topRoute() === "route:noWallet", 3000)
        // Many event-loop turns later the form is still there.
        wait(300)
        verify(item("connectionProblem").visible)
        verify(item("launchDeleteWallet").visible)
        verify(!item("importWalletButton").enabled, "no import over the stored wallet's failure")
        verify(item("createWalletButton").enabled)
        shoot("connection_problem")
    }

    function test_2_aDeclinedDeletionKeepsTheForm() {
        click("launchDeleteWallet")
        tryVerify(() => item("confirmPrompt") !== null)
        compare(item("promptText").text, "Are you sure to delete wallet?")
        click("promptReject")
        tryVerify(() => item("confirmPrompt") === null)
        wait(100)
        verify(item("connectionProblem").visible)
        verify(Configuration.usePinProtection, "the wallet is still stored")
    }

    function test_3_theDeletionEndsTheForm() {
        click("launchDeleteWallet")
        tryVerify(() => item("confirmPrompt") !== null)
        click("promptAccept")
        tryVerify(() => !item("connectionProblem").visible, 3000)
        verify(!Configuration.usePinProtection)
        compare(Configuration.env, 5, "the network stays")
        verify(!item("launchDeleteWallet").visible)
        verify(item("importWalletButton").enabled)
        verify(Rig.lastTo("logout") !== undefined)
        compare(topRoute(), "route:noWallet")
    }
}
