// The PIN dialog and the lock screen on the phone, in the 400 x 800 window: the
// start-up unlock asks for the PIN over the pages; the system back closes it onto the
// lock screen (which the start-up offers once more), whose UNLOCK asks again; a short PIN, two wrong ones with their
// warnings, a closed and reopened dialog, and the third wrong PIN that deletes the
// wallet.
import QtQuick
import QtTest
import Corvanta.State
import Corvanta.TestRig

TestCase {
    id: test
    name: "MobilePinLock"
    when: windowShown
    property var window: null

    function pages() { return findChild(window.contentItem, "mobilePages") }
    function topPage() { return pages().currentItem ? pages().currentItem.objectName : "" }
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
    function message() { return findChild(item("unlockPinField"), "pinFieldError").text }
    function sendWrong(pin) {
        Rig.clearToLog()
        pad(pin)
        click("pinKey11")
        tryVerify(() => Rig.lastTo("decryptPin") !== undefined)
        compare(Rig.lastTo("decryptPin").decryptPin.pin, pin)
        verify(!item("unlockKeyboard").enabled, "keys wait for the reply")
        Rig.postFrom({ decryptPin: { error: { errorMsg: "wrong", errorCode: "WRONG_PIN" } } })
    }

    function initTestCase() {
        window = Rig.launch(test, { mobile: true, listeners: true, settings: {
            env: 5, license_accepted: true, pinProtectionField: true,
            pinSalt: "salt", pinEncryptedData: "data", pinIdentifierField: "id", pinHmac: "hmac" } })
        window.requestActivate()
        tryVerify(() => window.active)
        tryVerify(() => item("pinProtection") !== null, 5000, "the start-up unlock asks for the PIN")
    }

    function test_1_backClosesTheDialogOntoTheLockScreen() {
        compare(item("pinKey11").text, "UNLOCK")
        shot("pin_dialog")
        const firstPrompt = Rig.openPrompts()[0].id
        keyClick(Qt.Key_Back)
        // The start-up offers the dialog once more over the lock screen.
        tryVerify(() => topPage() === "page:WalletLocked", 3000)
        tryVerify(() => Rig.openPrompts().length === 1 && Rig.openPrompts()[0].id !== firstPrompt, 3000)
        keyClick(Qt.Key_Escape)
        tryVerify(() => item("pinProtection") === null, 3000)
        compare(PageStatus.status, PageStatus.Status.LockedWalet)
        compare(item("lockText").text, "Unlock your wallet")
        shot("lock_screen")
    }

    function test_2_shortWrongWrongClosedAndTheThirdDeletes() {
        click("unlockButton")
        tryVerify(() => item("pinProtection") !== null, 3000)
        pad("12345")
        click("pinKey11")
        tryVerify(() => message() === "PIN code is too short", 2000, message())
        compare(Pin.unlockPinLength, 0)
        compare(Rig.lastTo("decryptPin"), undefined)

        sendWrong("111111")
        tryVerify(() => message() === "Wrong PIN code. Two attempts left.", 2000, message())
        sendWrong("222222")
        tryVerify(() => message().startsWith("Wrong PIN code. Last attempt left."), 2000, message())
        shot("pin_dialog_last_attempt")

        // The count survives closing the dialog.
        keyClick(Qt.Key_Escape)
        tryVerify(() => item("pinProtection") === null, 3000)
        compare(Pin.wrongAttempts, 2)
        click("unlockButton")
        tryVerify(() => item("pinProtection") !== null, 3000)
        sendWrong("333333")
        tryVerify(() => item("pinProtection") === null, 3000, "the dialog closes")
        tryVerify(() => topPage() === "page:FirstLaunchPage", 3000)
        verify(!Configuration.usePinProtection, "the wallet is deleted")
    }
}
