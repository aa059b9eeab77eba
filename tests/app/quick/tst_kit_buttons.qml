// The desktop buttons' state machine: hover, press (held 100 ms after the release),
// Enter and Space on a focused button, the keypad's Enter ignored, a disabled button
// inert and out of the focus chain.
import QtQuick
import QtTest
import Corvanta.Kit
import Corvanta.TestRig

TestCase {
    id: test
    name: "KitButtons"
    when: windowShown
    width: 600
    height: 400
    visible: true

    property var window: null

    Component {
        id: buttonComponent
        DButton {
            property int clicks: 0
            property int taps: 0
            x: 20
            y: 20
            width: 160
            height: 44
            text: "Send"
            style: Theme.buttonFilledStyle
            onClicked: clicks++
            onTapDown: taps++
        }
    }

    function initTestCase() {
        window = Rig.launch(test, { settings: { env: 5 } })
        verify(Theme.isDesktop)
        // The program's window opened last; keys go to the test's own window.
        test.Window.window.requestActivate()
        tryVerify(() => test.Window.active)
    }

    function makeButton(properties) {
        const button = createTemporaryObject(buttonComponent, test, properties || {})
        verify(button)
        return button
    }

    function test_hoverFollowsThePointer() {
        const button = makeButton()
        mouseMove(test, 400, 300)
        verify(!button.hovering)
        const plain = button.look.background
        mouseMove(button, 30, 20)
        tryVerify(() => button.hovering)
        verify(button.buttonStates & ButtonStates.Hovering)
        compare(button.look.background, Theme.resolveButton(button.style, Theme.Button, ButtonStates.Hovering).background)
        verify(button.look.background !== plain)
        mouseMove(test, 400, 300)
        tryVerify(() => !button.hovering)
    }

    function test_pressShowsThePressedLookForAtLeast100msAfterRelease() {
        const button = makeButton()
        mousePress(button, 10, 10)
        verify(button.pressing)
        compare(button.taps, 1)
        compare(button.clicks, 0)
        mouseRelease(button, 10, 10)
        compare(button.clicks, 1)
        verify(button.pressing, "still pressed right after the release")
        wait(40)
        verify(button.pressing, "still pressed 40 ms after the release")
        tryVerify(() => !button.pressing, 2000)
    }

    function test_pressThatLeavesTheButtonDoesNotClick() {
        const button = makeButton()
        mousePress(button, 10, 10)
        mouseMove(test, 400, 300)
        mouseRelease(test, 400, 300)
        compare(button.clicks, 0)
    }

    function test_enterAndSpaceActivateAFocusedButton() {
        const button = makeButton()
        button.forceActiveFocus(Qt.TabFocusReason)
        verify(button.focusedVisual)
        verify(button.buttonStates & ButtonStates.Focused)
        keyClick(Qt.Key_Return)
        compare(button.clicks, 1)
        verify(button.pressing, "Enter shows the pressed look")
        tryVerify(() => !button.pressing, 2000)
        keyClick(Qt.Key_Space)
        compare(button.clicks, 2)
        tryVerify(() => !button.pressing, 2000)
    }

    function test_keypadEnterDoesNotActivate() {
        const button = makeButton()
        button.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Enter, Qt.KeypadModifier)
        keyClick(Qt.Key_Enter)
        compare(button.clicks, 0)
        verify(!button.pressing)
    }

    function test_clickFocusIsNotShownAsKeyboardFocus() {
        const button = makeButton()
        button.forceActiveFocus(Qt.MouseFocusReason)
        verify(!button.focusedVisual)
    }

    function test_disabledButtonIsInert() {
        const button = makeButton({ enabled: false })
        compare(button.buttonStates, ButtonStates.Disabled)
        compare(button.look.foreground, Theme.resolveButton(button.style, Theme.Button, ButtonStates.Disabled).foreground)
        verify(!button.activeFocusOnTab, "skipped by focus traversal")
        mouseClick(button, 10, 10)
        compare(button.clicks, 0)
        compare(button.taps, 0)
        verify(!button.pressing)
        button.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Return)
        keyClick(Qt.Key_Space)
        compare(button.clicks, 0)
    }

    Component {
        id: bigButtonComponent
        CustomBigButton { x: 20; y: 100; width: 200; height: 54; text: "OK" }
    }

    function test_bigButtonUsesTheDesktopOrder() {
        const button = createTemporaryObject(bigButtonComponent, test)
        mouseMove(button, 20, 20)
        tryVerify(() => button.hovering)
        mousePress(button, 20, 20)
        // Hovered and pressed: the desktop shows the pressed colour.
        compare(Theme.bigButtonBackground(Theme.largeButton, button.buttonStates),
                Theme.mixTowardBlack(Theme.largeButton, 0.15))
        mouseRelease(button, 20, 20)
    }

    Component {
        id: radioComponent
        DRadioButton { x: 20; y: 200; text: "Native SegWit" }
    }

    function test_radioAsksForTheOppositeValue() {
        const radio = createTemporaryObject(radioComponent, test, { checked: true })
        const spy = createTemporaryObject(spyComponent, test, { target: radio, signalName: "toggled" })
        mouseClick(radio, 5, 5)
        compare(spy.count, 1)
        compare(spy.signalArguments[0][0], false)
        verify(radio.checked, "the owner decides")
    }

    Component { id: spyComponent; SignalSpy {} }
}
