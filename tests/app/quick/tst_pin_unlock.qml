// The start-up unlock of a PIN-protected wallet: no Back and no close, too short,
// a field edit from 1234 to 124 keeps the right digits, the network error that does not
// count, two wrong PINs with their warnings and the third that deletes the wallet.
import QtQuick
import QtTest
import Corvanta.State
import Corvanta.TestRig

TestCase {
    id: test
    name: "PinUnlock"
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
    function pad(digits) {
        for (const digit of digits)
            click("pinKey" + (digit === "0" ? 10 : Number(digit) - 1))
    }
    function shoot(name) {
        if (Rig.shotDir() === "")
            return
        wait(300)
        grabImage(window.contentItem).save(Rig.shotDir() + "/pin_" + name + ".png")
    }
    function message() { return item("unlockMessage").text }
    function sendAndAnswer(pin, reply) {
        Rig.clearToLog()
        pad(pin)
        click("pinKey11")
        tryVerify(() => Rig.lastTo("decryptPin") !== undefined)
        compare(Rig.lastTo("decryptPin").decryptPin.pin, pin)
        verify(!item("unlockKeyboard").enabled, "keys wait for the reply")
        Rig.postFrom({ decryptPin: reply })
        tryVerify(() => item("unlockKeyboard").enabled)
    }

    function initTestCase() {
        window = Rig.launch(test, { listeners: true, settings: {
            env: 5, license_accepted: true, pinProtectionField: true,
            pinSalt: "salt", pinEncryptedData: "data", pinIdentifierField: "id", pinHmac: "hmac" } })
        window.requestActivate()
        tryVerify(() => window.active)
        tryVerify(() => item("pinProtection") !== null, 5000, "the start-up unlock asks for the PIN")
        tryVerify(() => item("unlockPinField").input.activeFocus)
    }

    function test_1_startUpUnlockHasNoWayOut() {
        verify(!item("unlockBack").visible)
        const close = findChild(item("pinProtection"), "dialogClose")
        verify(close === null || !close.visible)
        compare(item("pinKey11").text, "UNLOCK")
        shoot("unlock")
    }

    function test_2_tooShortAndTheNinthDigit() {
        pad("12345")
        click("pinKey11")
        tryVerify(() => message() === "PIN code is too short", 2000, message())
        compare(Pin.unlockPinLength, 0, "a short PIN is cleared")
        compare(item("unlockPinField").length, 0)
        compare(Rig.lastTo("decryptPin"), undefined)
        pad("12345678")
        pad("9")
        compare(Pin.unlockPinLength, 8)
        keyClick("9")
        compare(item("unlockPinField").length, 8)
        for (let i = 0; i < 8; ++i)
            click("pinKey9")
        compare(Pin.unlockPinLength, 0)
    }

    function test_3_aFieldEditKeepsTheDigitsTyped() {
        keyClick("1"); keyClick("2"); keyClick("3"); keyClick("4")
        // 1234 -> 124: the third digit taken out in the middle.
        const input = item("unlockPinField").input
        input.cursorPosition = 3
        keyClick(Qt.Key_Backspace)
        compare(Pin.unlockPinLength, 3)
        keyClick(Qt.Key_End)
        keyClick("5"); keyClick("6"); keyClick("7")
        Rig.clearToLog()
        keyClick(Qt.Key_Return)
        tryVerify(() => Rig.lastTo("decryptPin") !== undefined)
        compare(Rig.lastTo("decryptPin").decryptPin.pin, "124567")
        Rig.postFrom({ decryptPin: { error: { errorMsg: "offline", errorCode: "NETWORK_ERROR" } } })
        tryVerify(() => message() === "Connection failed", 2000, message())
        compare(Pin.wrongAttempts, 0, "a network error does not count")
        compare(item("unlockPinField").length, 0)
    }

    function test_4_threeWrongPinsDeleteTheWallet() {
        sendAndAnswer("111111", { error: { errorMsg: "wrong", errorCode: "WRONG_PIN" } })
        compare(message(), "Wrong PIN code. Two attempts left.")
        sendAndAnswer("222222", { error: { errorMsg: "wrong", errorCode: "WRONG_PIN" } })
        verify(message().startsWith("Wrong PIN code. Last attempt left."), message())
        shoot("unlock_last_attempt")
        Rig.clearToLog()
        pad("333333")
        click("pinKey11")
        tryVerify(() => Rig.lastTo("decryptPin") !== undefined)
        Rig.postFrom({ decryptPin: { error: { errorMsg: "wrong", errorCode: "WRONG_PIN" } } })
        tryVerify(() => item("pinProtection") === null, 3000, "the dialog closes")
        tryVerify(() => topRoute() === "route:noWallet", 3000)
        verify(!Configuration.usePinProtection, "the wallet is deleted")
    }
}
