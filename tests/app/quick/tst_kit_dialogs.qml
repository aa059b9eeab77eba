// The dialog presenter in the desktop flavour: the error and insufficient-funds dialogs
// close on Enter (the main key, not the keypad's) and on a click beside them; the
// restart notice never does; buttons close them as accepted. The library's messages
// reach the presenter through the Dialogs family. With CORVANTA_KIT_SHOTS set, each
// dialog is saved as a picture there (desktop_<name>.png).
import QtQuick
import QtTest
import Corvanta.Kit
import Corvanta.TestRig

TestCase {
    id: test
    name: "KitDialogsDesktop"
    when: windowShown
    width: 1088
    height: 880
    visible: true

    property var window: null
    property var presenter: null
    readonly property string lbtc: "6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d"
    readonly property string twoDecimals: "aa".repeat(32)

    // The page background (a literal: the theme is read only once the flavour is set).
    Rectangle { anchors.fill: parent; color: "#043857" }
    Component { id: presenterComponent; ScreenDialogPresenter { anchors.fill: parent } }
    SignalSpy { id: closed; signalName: "closed" }

    function initTestCase() {
        window = Rig.launch(test, { settings: { env: 5 } })
        verify(Theme.isDesktop)
        test.Window.window.requestActivate()
        tryVerify(() => test.Window.active)
        tryVerify(() => Rig.clientStarts() === 1)
        presenter = presenterComponent.createObject(test)
        closed.target = presenter
    }

    function init() {
        closed.clear()
    }

    function cleanup() {
        for (const dialog of Array.from(presenter.openDialogs))
            dialog.close(DialogReturnValue.Cancelled)
        tryVerify(() => presenter.openDialogs.length === 0)
    }

    function shoot(name) {
        if (Rig.shotDir() === "")
            return
        wait(250)
        grabImage(test).save(Rig.shotDir() + "/desktop_" + name + ".png")
    }

    function test_errorDialogClosesOnEnter() {
        const dialog = presenter.showErrorDialog("Transaction failed: insufficient fee", "")
        tryVerify(() => dialog.opened)
        shoot("error_dialog")
        keyClick(Qt.Key_Return)
        tryVerify(() => closed.count === 1)
        compare(closed.signalArguments[0][0], "error")
        compare(closed.signalArguments[0][1], DialogReturnValue.Cancelled)
    }

    function test_keypadEnterDoesNotCloseTheErrorDialog() {
        const dialog = presenter.showErrorDialog("Still here", "")
        tryVerify(() => dialog.opened)
        keyClick(Qt.Key_Enter, Qt.KeypadModifier)
        keyClick(Qt.Key_Enter)
        wait(50)
        verify(dialog.opened)
    }

    function test_errorDialogClosesOnAClickBesideIt() {
        const dialog = presenter.showErrorDialog("Beside", "")
        tryVerify(() => dialog.opened)
        mouseClick(test, 20, 20)
        tryVerify(() => closed.count === 1)
        compare(closed.signalArguments[0][1], DialogReturnValue.Cancelled)
    }

    function test_errorDialogButton() {
        const dialog = presenter.showErrorDialog("Swap failed", "CONTINUE")
        tryVerify(() => dialog.opened)
        compare(dialog.buttonText, "CONTINUE")
        const defaultDialog = presenter.showErrorDialog("No button text", "")
        tryVerify(() => defaultDialog.opened)
        const button = findChild(defaultDialog, "errorDialogButton")
        compare(button.text, "TRY AGAIN")
        mouseClick(button)
        tryVerify(() => closed.count === 1)
        compare(closed.signalArguments[0][1], DialogReturnValue.Accepted)
        verify(dialog.opened, "the dialog below stays open")
    }

    function test_libraryMessagesReachThePresenter() {
        Rig.postFrom({ showMessage: { text: "Server says no" } })
        tryVerify(() => presenter.openDialogs.length === 1)
        const dialog = presenter.openDialogs[0]
        compare(dialog.message, "Server says no")
        compare(dialog.buttonText, "CONTINUE")
    }

    function test_insufficientFundsShowsBothAmountsWithTheAssetsPrecision() {
        Rig.postFrom({ newAsset: { assetId: test.twoDecimals, name: "Two Decimals", ticker: "TWO", icon: "",
                                   precision: 2, instantSwaps: false, swapMarket: false, ampMarket: false,
                                   unregistered: false } })
        Rig.postFrom({ insufficientFunds: { assetId: test.twoDecimals, available: "150", required: "1000" } })
        tryVerify(() => presenter.openDialogs.length === 1)
        const dialog = presenter.openDialogs[0]
        tryVerify(() => dialog.opened)
        compare(findChild(findChild(dialog, "availableRow"), "amountText").text, "1.50 TWO")
        compare(findChild(findChild(dialog, "requiredRow"), "amountText").text, "10.00 TWO")
        shoot("insufficient_funds_dialog")
        keyClick(Qt.Key_Return)
        tryVerify(() => closed.count === 1)
        compare(closed.signalArguments[0][0], "insufficientFunds")
    }

    function test_unknownAssetShowsEightDecimals() {
        const dialog = presenter.showInsufficientFundsDialog("bb".repeat(32), "1", "250000000")
        tryVerify(() => dialog.opened)
        compare(findChild(findChild(dialog, "availableRow"), "amountText").text, "0.00000001")
        compare(findChild(findChild(dialog, "requiredRow"), "amountText").text, "2.50000000")
        // The asset's icon place shows the filled help icon, as every view does for an
        // asset the wallet does not know.
        const icon = findChild(findChild(dialog, "availableRow"), "assetIcon")
        verify(icon, "no asset icon")
        compare(String(icon.source), "image://asset/" + "bb".repeat(32) + "/help")
        tryCompare(icon, "status", Image.Ready)
    }

    function test_restartNoticeNeverClosesByItself() {
        let ran = 0
        const dialog = presenter.showSettingsErrorDialog("OK", (d) => { ran++; d.close(DialogReturnValue.Accepted) },
                                                         "Network changes will take effect on restart")
        tryVerify(() => dialog.opened)
        shoot("restart_dialog")
        keyClick(Qt.Key_Return)
        mouseClick(test, 20, 20)
        keyClick(Qt.Key_Escape)
        wait(50)
        verify(dialog.opened)
        compare(closed.count, 0)
        mouseClick(findChild(dialog, "settingsDialogButton"))
        tryVerify(() => closed.count === 1)
        compare(ran, 1)
        compare(closed.signalArguments[0][0], "settings")
        compare(closed.signalArguments[0][1], DialogReturnValue.Accepted)
    }
}
