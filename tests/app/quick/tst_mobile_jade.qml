// The phone's Jade onboarding on the fake library, in the 400 x 800 window: the JADE
// button opens the instructions; the search (one To.jadeRescan a second) runs only once
// the permission button is tapped and ends when a Jade is listed; the list shows only
// the first port named after a Jade; back from the list clears it; a tap logs in with
// that device and the working dialog follows the device's status.
import QtQuick
import QtTest
import Corvanta.State
import Corvanta.Core
import Corvanta.TestRig
import "WalletFixture.js" as F

TestCase {
    id: test
    name: "MobileJade"
    when: windowShown

    property var window: null
    readonly property string jadeId: "0x10c4-0xea60-JADE0002"

    function pages() { return findChild(window.contentItem, "mobilePages") }
    function topPage() { return pages().currentItem ? pages().currentItem.objectName : "" }
    function visualChild(node, name) {
        if (node.objectName === name)
            return node
        const children = node.children || []
        for (let i = 0; i < children.length; ++i) {
            const found = visualChild(children[i], name)
            if (found !== null)
                return found
        }
        return null
    }
    function item(name) { return visualChild(window.contentItem, name) }
    function requests(variant) { return Rig.toLog().filter(r => r[variant] !== undefined).map(r => r[variant]) }
    function tap(name) {
        const target = item(name)
        verify(target !== null, name + " exists")
        tryVerify(() => target.visible && target.enabled, 2000, name + " is pressable")
        mouseClick(target)
    }
    function shot(name) {
        if (Rig.shotDir() === "")
            return
        wait(300)
        waitForRendering(window.contentItem, 2000)
        grabImage(window.contentItem).save(Rig.shotDir() + "/phone_jade_" + name + ".png")
    }
    // The instructions' second page, once the pager stopped moving.
    function showSecondPage() {
        const pager = item("jadePermissionPager")
        pager.currentIndex = 1
        const button = item("jadePermissionButton")
        tryVerify(() => Math.abs(button.mapToItem(pager, 0, 0).x) < 0.5, 2000, "the second page is in place")
    }
    function postPorts(ports) { Rig.postFrom({ jadePorts: { ports: ports } }) }
    function infoText() {
        const dialog = item("jadeInfoDialog")
        return dialog === null ? null : visualChild(dialog, "jadeInfoText")
    }

    function initTestCase() {
        window = Rig.launch(test, { mobile: true, listeners: true, settings: { env: 5, license_accepted: true } })
        window.requestActivate()
        tryVerify(() => window.active)
        tryVerify(() => topPage() === "page:FirstLaunchPage", 5000)
    }

    function test_1_theSearchRunsOnlyWhileGrantedAndEndsAtAJade() {
        Rig.clearToLog()
        tap("jadeButton")
        tryVerify(() => topPage() === "page:JadeBluetoothPermission")
        // Back, by the bar or the system back, is the first-launch page.
        tap("appBarBack")
        tryVerify(() => topPage() === "page:FirstLaunchPage")
        tap("jadeButton")
        tryVerify(() => topPage() === "page:JadeBluetoothPermission")
        // No search before the permission.
        Rig.advanceClock(2000)
        compare(requests("jadeRescan").length, 0)
        verify(!item("jadeSearching").visible)
        shot("power_on")
        showSecondPage()
        shot("instructions")

        tap("jadePermissionButton")
        tryCompare(Jade, "bluetoothPermission", Jade.BluetoothPermission.Request)
        tryVerify(() => requests("jadeRescan").length === 1)
        verify(item("jadeSearching").visible)
        Rig.advanceClock(1000)
        compare(requests("jadeRescan").length, 2)
        shot("searching")
        // Ports that are no Jade change nothing; the search goes on.
        postPorts([{ jadeId: "0x0403-0x6001-FTDI", port: "/dev/ttyUSB0" }])
        Rig.advanceClock(1000)
        compare(requests("jadeRescan").length, 3)
        compare(topPage(), "page:JadeBluetoothPermission")
        // Of two ports only the one named after a Jade (in any case) is listed.
        postPorts([{ jadeId: "0x0403-0x6001-FTDI", port: "/dev/ttyUSB0" },
                   { jadeId: "0x10c4-0xea60-jade0002", port: "/dev/ttyACM1" },
                   { jadeId: jadeId, port: "/dev/ttyACM2" }])
        tryVerify(() => topPage() === "page:JadeDevices")
        compare(Jade.bluetoothPermission, Jade.BluetoothPermission.Empty)
        tryVerify(() => item("jadeDevice_/dev/ttyACM1") !== null)
        compare(item("jadeDeviceList").count, 1)
        compare(visualChild(item("jadeDevice_/dev/ttyACM1"), "jadeDevicePort").text, "/dev/ttyACM1")
        // The search ended with the permission page.
        Rig.advanceClock(3000)
        compare(requests("jadeRescan").length, 3)
        shot("devices")
    }

    function test_2_backFromTheListClearsItAndTheSearchStartsAgain() {
        Rig.clearToLog()
        keyClick(Qt.Key_Escape)
        tryVerify(() => topPage() === "page:JadeBluetoothPermission")
        compare(Jade.phoneDeviceList.length, 0)
        // The emptied list keeps the page: no jump back to the list, no search.
        wait(50)
        compare(topPage(), "page:JadeBluetoothPermission")
        Rig.advanceClock(2000)
        compare(requests("jadeRescan").length, 0)
        showSecondPage()
        tap("jadePermissionButton")
        tryVerify(() => requests("jadeRescan").length === 1)
        postPorts([{ jadeId: jadeId, port: "/dev/ttyACM2" }])
        tryVerify(() => topPage() === "page:JadeDevices")
        tryVerify(() => item("jadeDevice_/dev/ttyACM2") !== null)
        // Opened again while a Jade is listed, the permission page goes straight to it.
        Rig.setPageStatus("noWallet")
        tryVerify(() => topPage() === "page:FirstLaunchPage")
        Rig.clearToLog()
        tap("jadeButton")
        tryVerify(() => topPage() === "page:JadeDevices")
        tryVerify(() => item("jadeDevice_/dev/ttyACM2") !== null)
        compare(requests("jadeRescan").length, 0)
    }

    function test_3_aTapLogsInWithTheDeviceOnce() {
        Rig.clearToLog()
        const button = visualChild(item("jadeDevice_/dev/ttyACM2"), "jadeDeviceButton")
        verify(button.enabled)
        mouseClick(button)
        tryVerify(() => topPage() === "page:JadeConnecting")
        tryVerify(() => requests("login").length === 1)
        compare(requests("login")[0], { jadeId: jadeId })
        compare(item("jadeConnectingId").text, "JADE " + jadeId)
        compare(Jade.onboardingRegistration, Jade.Registration.Processing)
        // A second tap while the login runs starts nothing.
        verify(!button.enabled)
        Wallet.connectJade(jadeId)
        wait(50)
        compare(requests("login").length, 1)
        // No way back while connecting.
        keyClick(Qt.Key_Escape)
        wait(50)
        compare(topPage(), "page:JadeConnecting")
        shot("connecting")
    }

    function test_4_theWorkingDialogFollowsTheDevice_data() {
        return [
            { tag: "PIN", status: "AUTH_USER", panel: "jadeInfoPin", text: "Enter PIN on JADE" },
            { tag: "blinding key", status: "MASTER_BLINDING_KEY", panel: "jadeInfoMasterBlinding",
              text: "Corvanta needs the master blinding key from Jade" },
            { tag: "connecting", status: "CONNECTING", panel: "jadeInfoWaiting", text: "Connecting to JADE" },
            { tag: "message", status: "SIGN_MESSAGE", panel: "jadeInfoWaiting", text: "Please sign to continue" },
            { tag: "tx", status: "SIGN_TX", panel: "jadeInfoSign", text: "Sign transaction on JADE" },
            { tag: "swap", status: "SIGN_SWAP", panel: "jadeInfoSign", text: "Sign transaction on JADE" },
            { tag: "swap output", status: "SIGN_SWAP_OUTPUT", panel: "jadeInfoSign", text: "Sign transaction on JADE" },
            { tag: "offline swap", status: "SIGN_OFFLINE_SWAP", panel: "jadeInfoSign", text: "Sign transaction on JADE" },
        ]
    }
    function test_4_theWorkingDialogFollowsTheDevice(data) {
        Rig.postFrom({ jadeStatus: { status: data.status } })
        tryVerify(() => item("jadeInfoDialog") !== null)
        tryVerify(() => visualChild(item("jadeInfoDialog"), data.panel) !== null, 2000, data.panel)
        tryCompare(infoText(), "text", data.text)
        verify(item("jadeInfoPanel").visible)
        // Nothing to press, and the system back does not close it.
        verify(item("promptAccept") === null)
        keyClick(Qt.Key_Escape)
        wait(50)
        verify(item("jadeInfoDialog") !== null)
        if (data.panel === "jadeInfoSign")
            verify(!visualChild(item("jadeInfoDialog"), "jadeInfoTtl").visible, "no order runs")
        shot("dialog_" + data.tag.replace(" ", "_"))
    }

    function test_5_readingTheStatusShowsNoPanelAndIdleClosesIt() {
        Rig.postFrom({ jadeStatus: { status: "READ_STATUS" } })
        tryVerify(() => item("jadeInfoDialog") !== null)
        tryVerify(() => !item("jadeInfoPanel").visible)
        Rig.postFrom({ jadeStatus: { status: "IDLE" } })
        tryVerify(() => item("jadeInfoDialog") === null)
        compare(topPage(), "page:JadeConnecting")
    }

    function test_6_aFailedLoginLeavesTheConnectingPageAndFreesTheDevice() {
        Rig.clearToLog()
        Rig.postFrom({ login: { errorMsg: "opening /dev/ttyACM2 failed: Permission denied" } })
        // The failure is told, and it is the port's: no connection problem is claimed.
        tryVerify(() => findChild(window.contentItem.parent, "errorDialog") !== null, 3000)
        compare(findChild(window.contentItem.parent, "errorDialogText").text,
                "opening /dev/ttyACM2 failed: Permission denied")
        shot("login_failed")
        // The first-launch page comes once the dialog is closed.
        compare(topPage(), "page:JadeConnecting")
        mouseClick(findChild(window.contentItem.parent, "errorDialogButton"))
        tryVerify(() => findChild(window.contentItem.parent, "errorDialog") === null)
        tryVerify(() => topPage() === "page:FirstLaunchPage", 3000)
        tryCompare(Jade, "onboardingRegistration", Jade.Registration.Idle)
        verify(!item("connectionProblem").visible)
        verify(item("jadeButton").enabled)
        // The device may be tried again: a new login with it.
        Wallet.connectJade(jadeId)
        tryVerify(() => topPage() === "page:JadeConnecting")
        tryVerify(() => requests("login").length === 1)
        compare(requests("login")[0], { jadeId: jadeId })
    }

    function test_7_aFailedUnlockShowsItsNoticeThenTheLoginGoesOn() {
        Rig.postFrom({ jadeUnlock: { success: false, errorMsg: "unlock failed" } })
        tryVerify(() => item("confirmPrompt") !== null)
        compare(item("confirmPrompt").title, "Jade Unlock Error")
        shot("unlock_error")
        tap("promptAccept")
        tryVerify(() => item("confirmPrompt") === null)
        tryCompare(Jade, "lockState", Jade.LockState.Empty)

        Rig.postFrom({ login: { success: { nativeSegwitDescriptor: "ct(a)", nestedSegwitDescriptor: "ct(b)" } } })
        tryCompare(Configuration, "isJadeWallet", true)
        F.loadWallet(Rig)
        tryVerify(() => topPage() === "page:WalletMain", 5000)
    }

    function test_8_signingAnOrderShowsItsSecondsLeft() {
        // The market page's holds on the started order and its quote.
        const scopes = ["Market", "OrderEntry", "Quotes"].map(
            kind => Qt.createQmlObject("import Corvanta.State\nStateScope { scope: StateScope." + kind + " }", test))
        const pair = { base: F.LBTC, quote: F.USDT }
        Orders.startOrder("21")
        Rig.postFrom({ startOrder: { orderId: "21", success: { assetPair: pair, tradeDir: "SELL", amount: "100000000",
                                                              price: 31000, feeAsset: "QUOTE", twoStep: false } } })
        Rig.postFrom({ quote: { assetPair: pair, assetType: "BASE", amount: "100000000", tradeDir: "BUY", orderId: "21",
                                success: { quoteId: "5", baseAmount: "100000000", quoteAmount: "3100000000000",
                                           serverFee: "1000", fixedFee: "100", ttlMilliseconds: "30000", priceTaker: 31000,
                                           sendAmount: "3100000000000", recvAmount: "100000000" } } })
        tryCompare(Quotes, "previewTtlSeconds", 30)
        Rig.postFrom({ jadeStatus: { status: "SIGN_SWAP" } })
        tryVerify(() => item("jadeInfoDialog") !== null && visualChild(item("jadeInfoDialog"), "jadeInfoTtl") !== null)
        const row = visualChild(item("jadeInfoDialog"), "jadeInfoTtl")
        verify(row.visible)
        Rig.advanceClock(0)
        tryCompare(visualChild(row, "jadeInfoTtlSeconds"), "text", "30 s.")
        Rig.advanceClock(5000)
        tryCompare(visualChild(row, "jadeInfoTtlSeconds"), "text", "25 s.")
        shot("dialog_order")
        // The device done, the dialog and the order's preview go.
        Rig.postFrom({ jadeStatus: { status: "IDLE" } })
        tryVerify(() => item("jadeInfoDialog") === null)
        tryCompare(Quotes, "previewTtlSeconds", 0)
        scopes.forEach(scope => scope.destroy())
    }

    function test_9_theLoginPageShowsTheRingWithTheLogo() {
        Rig.setPageStatus("jadeLogin")
        tryVerify(() => topPage() === "page:JadeLogin")
        verify(item("jadeRingLogo").visible)
        shot("login")
    }
}
