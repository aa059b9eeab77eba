// Setting a PIN during the first launch: the keypad and the fields feed the PIN
// state, a short first PIN does not move on, different PINs say so, a ninth digit is
// refused, and matching PINs send `To.encryptPin`; its reply stores the PIN and the
// new wallet goes on to the backup offer.
import QtQuick
import QtTest
import Corvanta.State
import Corvanta.TestRig

TestCase {
    id: test
    name: "PinSetup"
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

    function initTestCase() {
        window = Rig.launch(test, { settings: { env: 5, license_accepted: true }, listeners: true })
        window.requestActivate()
        tryVerify(() => window.active)
        tryVerify(() => topRoute() === "route:noWallet", 5000)
        click("createWalletButton")
        tryVerify(() => topRoute() === "route:newWalletPinWelcome")
        click("pinWelcomeYes")
        tryVerify(() => topRoute() === "route:pinSetup")
        tryVerify(() => item("firstPinField").input.activeFocus)
    }

    Component {
        id: fadeSpy
        SignalSpy { signalName: "started" }
    }

    function test_0_keypadPressesFlashTheirKeyTypedDigitsDoNot() {
        const spies = []
        for (let key = 0; key < 12; ++key) {
            const fade = findChild(item("pinKey" + key), "keyFade")
            verify(fade !== null, "key " + key + " has its flash")
            spies.push(createTemporaryObject(fadeSpy, test, { target: fade }))
        }
        const flashes = () => spies.map((spy) => spy.count)
        // The same key twice: two flashes of that key only.
        click("pinKey0")
        click("pinKey0")
        compare(flashes(), [2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0])
        compare(Pin.firstPinLength, 2)
        // Typed into the field: the digit counts, no key flashes.
        verify(item("firstPinField").input.activeFocus)
        keyClick("2")
        compare(Pin.firstPinLength, 3)
        compare(flashes(), [2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0])
        for (let i = 0; i < 3; ++i)
            click("pinKey9")
        compare(flashes(), [2, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0])
        compare(Pin.firstPinLength, 0)
    }

    function test_1_fieldsKeypadAndMessages() {
        // The first field is edited; the accept key shows the return arrow.
        compare(item("pinKey11").text, "")
        pad("12345")
        compare(Pin.firstPinLength, 5)
        compare(item("firstPinField").length, 5, "keypad digits show in the field")
        verify(!Pin.secondPinEnabled)
        click("pinKey11")
        compare(Pin.setupField, Pin.SetupField.First, "five digits do not move on")
        pad("6")
        verify(Pin.secondPinEnabled)
        // Typed into the field: 12 -> 8 digits, the ninth refused by field and keypad.
        keyClick("7"); keyClick("8"); keyClick("9")
        compare(Pin.firstPinLength, 8)
        pad("0")
        compare(Pin.firstPinLength, 8)
        click("pinKey9")
        click("pinKey9")
        compare(Pin.firstPinLength, 6)
        keyClick(Qt.Key_Return)
        tryCompare(Pin, "setupField", Pin.SetupField.Second)
        tryVerify(() => item("secondPinField").input.activeFocus)
        compare(item("pinKey11").text, "SAVE")
        pad("123457")
        shoot("setup")
        click("pinKey11")
        tryCompare(item("pinSetupMessage"), "text", "PIN code doesn't match")
        verify(item("secondPinField").error)
        shoot("setup_mismatch")
        click("pinKey9")
        compare(item("pinSetupMessage").text, "", "a change clears the message")
        pad("6")
        compare(Rig.lastTo("encryptPin"), undefined)
        keyClick(Qt.Key_Return)
        tryVerify(() => Rig.lastTo("encryptPin") !== undefined)
        compare(Rig.lastTo("encryptPin").encryptPin.pin, "123456")
        verify(!item("setupKeyboard").enabled, "the keypad waits for the reply")

        Rig.postFrom({ encryptPin: { data: { salt: "s", encryptedData: "e", pinIdentifier: "i", hmac: "h" } } })
        tryVerify(() => topRoute() === "route:newWalletBackupPrompt", 3000)
        verify(Configuration.usePinProtection)
    }
}
