// The desktop window as start-up opens it, on the fake library: the client starts,
// the first route follows the stored settings, and a scripted answer to a request
// moves the wallet on.
import QtQuick
import QtTest
import Corvanta.TestRig

TestCase {
    id: test
    name: "DesktopLaunch"
    when: windowShown

    property var window: null

    function route() {
        const navigator = findChild(window, "desktopNavigator")
        return navigator && navigator.currentItem ? navigator.currentItem.objectName : ""
    }

    function initTestCase() {
        window = Rig.launch(test)
    }

    function test_1_startWithoutAWallet() {
        compare(window.width, 1088)
        compare(window.height, 880)
        tryVerify(() => Rig.clientStarts() === 1, 5000, "the warm-up starts the client once")
        tryVerify(() => route() === "route:noWallet", 5000, "no stored wallet: the no-wallet route")
        compare(Rig.toLog(), [], "nothing is asked of the library before the user acts")
    }

    function test_2_scriptedLoginReachesTheWallet() {
        Rig.loadScript({
            steps: [{
                waitTo: { login: {} },
                post: [{ login: { success: { nativeSegwitDescriptor: "wpkh(x)" } } }, { walletLoaded: {} }]
            }]
        })
        Rig.sendTo({ login: { mnemonic: "abandon abandon about" } })
        tryVerify(() => route() === "route:registered", 5000, "a loaded wallet: the registered route")
        // (The script counts a step once its events are out: just after they show, not yet.)
        tryVerify(() => Rig.pendingSteps() === 0, 5000, "the script's one step has run")
        compare(Rig.lastTo("login"), { login: { mnemonic: "abandon abandon about" } })
        compare(Rig.toLog().length, 1)
    }

    function test_3_malformedInputFailsTheTest() {
        let error = ""
        try {
            Rig.postFrom({ login: { sucess: {} } })
        } catch (e) {
            error = e.message
        }
        verify(error.indexOf("sucess") >= 0, error)
    }
}
