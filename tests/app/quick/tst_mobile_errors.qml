// The phone's error dialog on the fake library, in the 400 x 800 window: what the
// library reports as an error (a failed login, a message, a failed swap) shows over the
// page on top with its exact text; a tap beside it does nothing, its button or the
// system back closes it, and the page below stays as it was. A login that fails on the
// Jade's port does not turn the first-launch page into its connection-problem form.
import QtQuick
import QtTest
import Corvanta.State
import Corvanta.Core
import Corvanta.TestRig
import "WalletFixture.js" as F

TestCase {
    id: test
    name: "MobileErrors"
    when: windowShown

    property var window: null
    readonly property string jadeId: "0x10c4-0xea60-JADE0002"

    function pages() { return findChild(window.contentItem, "mobilePages") }
    function topPage() { return pages().currentItem ? pages().currentItem.objectName : "" }
    function item(name) { return findChild(window.contentItem, name) }
    function overlayItem(name) { return findChild(window.contentItem.parent, name) }
    function presenter() { return item("dialogPresenter") }
    function shot(name) {
        if (Rig.shotDir() === "")
            return
        wait(300)
        waitForRendering(window.contentItem, 2000)
        grabImage(window.contentItem).save(Rig.shotDir() + "/phone_error_" + name + ".png")
    }
    function exits() { return Rig.platformCalls().filter((call) => call.startsWith("exit")).length }

    // The one open error dialog's text and button label.
    function openError() {
        tryVerify(() => presenter().openDialogs.length === 1 && overlayItem("errorDialog") !== null, 3000,
                  "one error dialog is open")
        const frame = overlayItem("errorDialog")
        tryVerify(() => frame.visible)
        return { text: findChild(frame, "errorDialogText").text, button: findChild(frame, "errorDialogButton").text }
    }
    function closeError(how) {
        if (how === "button") {
            mouseClick(overlayItem("errorDialogButton"))
        } else {
            keyClick(how === "back key" ? Qt.Key_Back : Qt.Key_Escape)
        }
        tryVerify(() => presenter().openDialogs.length === 0 && overlayItem("errorDialog") === null)
    }
    function tapBeside() {
        mouseClick(window.contentItem, 10, 10)
        wait(50)
        compare(presenter().openDialogs.length, 1, "a tap beside the dialog leaves it open")
    }

    function initTestCase() {
        window = Rig.launch(test, { mobile: true, listeners: true, settings: { env: 5, license_accepted: true } })
        window.requestActivate()
        tryVerify(() => window.active)
        tryVerify(() => topPage() === "page:FirstLaunchPage", 5000)
    }

    function test_1_aJadePortFailureIsShownAndBlamesNoConnection() {
        Rig.clearToLog()
        Wallet.connectJade(jadeId)
        tryVerify(() => topPage() === "page:JadeConnecting")
        tryVerify(() => Rig.lastTo("login") !== undefined)
        Rig.postFrom({ login: { errorMsg: "opening /dev/ttyACM2 failed: Permission denied" } })
        compare(openError(), { text: "opening /dev/ttyACM2 failed: Permission denied", button: "TRY AGAIN" })
        shot("jade_port")
        tapBeside()
        // The first-launch page comes once the dialog is closed.
        compare(topPage(), "page:JadeConnecting")
        closeError("button")
        tryVerify(() => topPage() === "page:FirstLaunchPage")
        // The device's port, not the network: no warning, and every way on stays open.
        verify(!item("connectionProblem").visible)
        for (const name of ["createWalletButton", "importWalletButton", "jadeButton"]) {
            const button = item(name)
            verify(!button.visible || button.enabled, name + " is enabled")
        }
        verify(item("jadeButton").visible)
        shot("jade_port_closed")
    }

    function test_2_aLoginTheNetworkMayExplainShowsTheConnectionProblem() {
        Rig.postFrom({ login: { errorMsg: "server unreachable" } })
        compare(openError(), { text: "server unreachable", button: "TRY AGAIN" })
        const host = pages().currentItem
        // The system back closes the dialog only; the page does not move.
        closeError("escape")
        compare(pages().currentItem, host)
        compare(PageStatus.status, PageStatus.Status.NoWallet)
        tryVerify(() => item("connectionProblem").visible)
        verify(!item("importWalletButton").enabled)
        shot("connection_problem")
    }

    function test_3_libraryErrorsOverTheWalletPages_data() {
        return [
            { tag: "message, closed by its button", from: { showMessage: { text: "Electrum server unreachable" } },
              text: "Electrum server unreachable", button: "CONTINUE", close: "button" },
            { tag: "message a Jade sent, closed by the back key",
              from: { showMessage: { text: "sign failed: jade is not connected" } },
              text: "Please ensure your Jade device is connected", button: "CONTINUE", close: "back key" },
            { tag: "failed swap, closed by Escape", from: { swapFailed: "insufficient fee" },
              text: "insufficient fee", button: "TRY AGAIN", close: "escape" },
        ]
    }
    function test_3_libraryErrorsOverTheWalletPages(data) {
        if (PageStatus.status !== PageStatus.Status.Registered) {
            F.loadWallet(Rig)
            tryVerify(() => topPage() === "page:WalletMain", 5000)
        }
        // The Assets tab, long after any earlier back press.
        UiStateArgs.selectIndex(1)
        Rig.advanceClock(10000)
        Rig.clearPlatformCalls()
        const host = pages().currentItem
        Rig.postFrom(data.from)
        compare(openError(), { text: data.text, button: data.button })
        if (data.close === "button")
            shot("over_assets")
        tapBeside()
        closeError(data.close)
        // The page below as it was: the same live page on the same tab, no back step taken.
        wait(50)
        compare(pages().currentItem, host)
        compare(PageStatus.status, PageStatus.Status.Registered)
        compare(UiStateArgs.currentIndex, 1)
        verify(!item("exitNotice") || !item("exitNotice").visible)
        compare(exits(), 0)
    }

    function test_4_twoErrorsCloseNewestFirst() {
        Rig.postFrom({ showMessage: { text: "first" } })
        Rig.postFrom({ showMessage: { text: "second" } })
        tryVerify(() => presenter().openDialogs.length === 2)
        compare(presenter().openDialogs[1].message, "second")
        keyClick(Qt.Key_Escape)
        tryVerify(() => presenter().openDialogs.length === 1)
        compare(presenter().openDialogs[0].message, "first")
        keyClick(Qt.Key_Escape)
        tryVerify(() => presenter().openDialogs.length === 0)
        compare(PageStatus.status, PageStatus.Status.Registered)
    }
}
