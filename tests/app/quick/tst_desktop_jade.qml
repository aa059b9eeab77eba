// A Jade wallet on the fake library: the import page searches the ports every second
// until a device is listed, REGISTER logs in with that device's id, the device's
// working dialog follows its status (PIN, signing) and an unlock error shows its notice;
// then the settings' Jade page, and the address check on the device, which says
// "Verified" only when the device confirmed the address.
import QtQuick
import QtTest
import Corvanta.State
import Corvanta.Core
import Corvanta.Desktop
import Corvanta.TestRig
import "WalletFixture.js" as F

TestCase {
    id: test
    name: "DesktopJade"
    when: windowShown

    property var window: null
    readonly property string firstId: "0x1a86-0x55d4-JADE0001"
    readonly property string secondId: "0x10c4-0xea60-JADE0002"

    function topRoute() {
        const nav = findChild(window.contentItem, "desktopNavigator")
        return nav && nav.currentItem ? nav.currentItem.objectName : ""
    }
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
    function item(name) { return findChild(window.contentItem, name) || visualChild(window.contentItem.parent, name) }
    function requests(variant) { return Rig.toLog().filter(r => r[variant] !== undefined).map(r => r[variant]) }
    function click(name) {
        const target = item(name)
        verify(target !== null, name + " exists")
        tryVerify(() => target.visible && target.enabled, 2000, name + " is pressable")
        mouseClick(target)
    }
    function shoot(name) {
        if (Rig.shotDir() === "")
            return
        wait(400)
        waitForRendering(window.contentItem, 2000)
        grabImage(window.contentItem).save(Rig.shotDir() + "/jade_" + name + ".png")
    }

    function initTestCase() {
        window = Rig.launch(test, { listeners: true, settings: { env: 5, license_accepted: true } })
        window.requestActivate()
        tryVerify(() => window.active)
        tryVerify(() => topRoute() === "route:noWallet", 5000)
    }

    function test_1_theImportPageSearchesUntilADeviceIsListed() {
        Rig.clearToLog()
        click("jadeButton")
        tryVerify(() => topRoute() === "route:jadeImport")
        // At once, then once a second on the program's clock.
        tryVerify(() => requests("jadeRescan").length === 1)
        compare(item("jadeTitle").text, "Please connect your Jade device")
        verify(item("jadeWaiting").visible)
        Rig.advanceClock(1000)
        compare(requests("jadeRescan").length, 2)
        Rig.advanceClock(1000)
        compare(requests("jadeRescan").length, 3)
        shoot("import_waiting")
        // An empty list changes nothing; two devices give two cards in the library's order.
        Rig.postFrom({ jadePorts: { ports: [] } })
        Rig.postFrom({ jadePorts: { ports: [{ jadeId: firstId, port: "/dev/ttyACM0" },
                                            { jadeId: secondId, port: "/dev/ttyUSB1" }] } })
        tryCompare(item("jadeTitle"), "text", "Jade is ready to start")
        const first = item("jadeDevice_/dev/ttyACM0")
        const second = item("jadeDevice_/dev/ttyUSB1")
        verify(first !== null && second !== null)
        tryVerify(() => first.mapToItem(null, 0, 0).y < second.mapToItem(null, 0, 0).y, 2000, "listed in order")
        compare(findChild(first, "jadePort").text, "/dev/ttyACM0")
        verify(findChild(first, "jadeRegister").enabled)
        verify(findChild(second, "jadeRegister").enabled)
        // No more searching while devices are listed.
        Rig.advanceClock(3000)
        compare(requests("jadeRescan").length, 3)
        shoot("import_devices")
        // The maker's pages open in the browser.
        Rig.clearPlatformCalls()
        click("jadeGuide")
        click("jadeShop")
        compare(Rig.platformCalls().filter(c => c.startsWith("openUrl https://")).length, 2)
    }

    function test_2_registerLogsInWithTheDeviceAndItsDialogFollowsTheDevice() {
        Rig.clearToLog()
        // The second card may lie below the fold of a small window.
        const scroller = item("jadeImportScroll")
        scroller.contentY = Math.max(0, scroller.contentHeight - scroller.height)
        wait(50)
        mouseClick(findChild(item("jadeDevice_/dev/ttyUSB1"), "jadeRegister"))
        tryVerify(() => requests("login").length === 1)
        compare(requests("login")[0], { jadeId: secondId })
        compare(requests("login")[0].mnemonic, undefined)
        // Every REGISTER waits for the login.
        tryVerify(() => !findChild(item("jadeDevice_/dev/ttyACM0"), "jadeRegister").enabled)
        verify(!findChild(item("jadeDevice_/dev/ttyUSB1"), "jadeRegister").enabled)
        // The device unlocks through the PIN server: "Please enter PIN", then the login
        // signature.
        Rig.postFrom({ jadeStatus: { status: "AUTH_USER" } })
        tryVerify(() => item("jadeInfoDialog") !== null)
        compare(item("jadeStatusText").text, "Please enter PIN")
        verify(!item("jadeTtl").visible, "no order runs")
        verify(item("promptAccept") === null, "nothing to press")
        shoot("unlock_pin")
        Rig.postFrom({ jadeStatus: { status: "SIGN_MESSAGE" } })
        tryCompare(item("jadeStatusText"), "text", "Please sign to continue")
        Rig.postFrom({ jadeStatus: { status: "IDLE" } })
        tryVerify(() => item("jadeInfoDialog") === null)
        Rig.postFrom({ login: { success: { nativeSegwitDescriptor: "ct(a)", nestedSegwitDescriptor: "ct(b)" } } })
        tryCompare(Configuration, "isJadeWallet", true)
        F.loadWallet(Rig)
        tryVerify(() => topRoute() === "route:registered", 5000)
    }

    function test_3_signingShowsTheDialogAndAFailedUnlockItsNotice() {
        Rig.postFrom({ jadeStatus: { status: "SIGN_TX" } })
        tryVerify(() => item("jadeInfoDialog") !== null)
        compare(item("jadeStatusText").text, "Please sign tx")
        shoot("signing")
        Rig.postFrom({ jadeStatus: { status: "CONNECTING" } })
        tryCompare(item("jadeStatusText"), "text", "")
        Rig.postFrom({ jadeStatus: { status: "IDLE" } })
        tryVerify(() => item("jadeInfoDialog") === null)

        Rig.postFrom({ jadeUnlock: { success: false, errorMsg: "unlock failed" } })
        tryVerify(() => item("confirmPrompt") !== null)
        compare(item("confirmPrompt").title, "Jade Unlock Error")
        compare(item("promptText").text, "There was an error with the Jade unlock. Please try again.")
        verify(!item("promptReject").visible)
        shoot("unlock_error")
        click("promptAccept")
        tryVerify(() => item("confirmPrompt") === null)
        tryCompare(Jade, "lockState", Jade.LockState.Empty)
    }

    function test_4_theSettingsJadePageFollowsTheDevice() {
        Rig.setPageStatus("settingsPage")
        tryVerify(() => topRoute() === "route:settingsPage")
        verify(item("settingsJade").visible)
        verify(!item("settingsRecovery").visible)
        verify(!item("settingsPin").visible)
        // The library reports the ports only when asked: here each search finds the
        // device, until it is unplugged.
        const plugged = { jadePorts: { ports: [{ jadeId: secondId, port: "/dev/ttyUSB1" }] } }
        Rig.loadScript({ replies: [{ to: "jadeRescan", post: plugged }] })
        Rig.clearToLog()
        click("settingsJade")
        tryVerify(() => topRoute() === "route:settingsJadeDevice")
        // The devices listed before, without REGISTER, and the search at once.
        tryVerify(() => item("jadeDevice_/dev/ttyUSB1") !== null)
        verify(!findChild(item("jadeDevice_/dev/ttyUSB1"), "jadeRegister").visible)
        tryVerify(() => requests("jadeRescan").length === 1)
        shoot("settings_device")
        // It searches every second while the device is listed too ...
        Rig.advanceClock(1000)
        tryVerify(() => requests("jadeRescan").length === 2)
        compare(item("jadeTitle").text, "Jade is ready to start")
        // ... so unplugging it shows within a second: the next search finds nothing.
        Rig.loadScript({ replies: [{ to: "jadeRescan", post: { jadePorts: { ports: [] } } }] })
        Rig.advanceClock(1000)
        tryVerify(() => requests("jadeRescan").length === 3)
        tryCompare(item("jadeTitle"), "text", "Please connect your Jade device")
        shoot("settings_waiting")
        Rig.advanceClock(1000)
        tryVerify(() => requests("jadeRescan").length === 4)
        // Plugged in again: a card within a second.
        Rig.loadScript({ replies: [{ to: "jadeRescan", post: plugged }] })
        Rig.advanceClock(1000)
        tryVerify(() => requests("jadeRescan").length === 5)
        tryVerify(() => item("jadeDevice_/dev/ttyUSB1") !== null)
        tryCompare(item("jadeTitle"), "text", "Jade is ready to start")
        // Closing it stops the search and leaves the settings.
        const close = visualChild(item("settingsJadeDevice"), "dialogClose")
        verify(close !== null)
        mouseClick(close)
        tryVerify(() => topRoute() === "route:settingsPage")
        tryVerify(() => item("settingsJadeDevice") === null)
        Rig.advanceClock(3000)
        compare(requests("jadeRescan").length, 5)
        Rig.loadScript({ replies: [] })
        Wallet.goBack()
        tryVerify(() => topRoute() === "route:registered")
    }

    function test_5_theAddressCheckSaysVerifiedOnlyWhenTheDeviceConfirmed() {
        DesktopDialog.showRecvAddress()
        tryVerify(() => item("DReceiveAddressDialog") !== null)
        Rig.postFrom({ recvAddress: { addr: { addr: F.ADDRESS }, account: "REG" } })
        tryCompare(Payments, "receiveAddress", F.ADDRESS)
        // The panel grows to the address in 200 ms.
        wait(300)
        Rig.clearToLog()
        shoot("receive")
        click("verifyAddress")
        tryVerify(() => requests("jadeVerifyAddress").length === 1)
        compare(requests("jadeVerifyAddress")[0], { addr: F.ADDRESS })
        compare(WalletScreens.verifyState, "verifying")
        Rig.postFrom({ jadeVerifyAddress: { success: false } })
        tryCompare(WalletScreens, "verifyState", "error")
        compare(WalletScreens.verifyError, "The Jade did not confirm this address")
        shoot("address_refused")
        click("verifyAddress")
        Rig.postFrom({ jadeVerifyAddress: { success: false, errorMsg: "unexpected jade address" } })
        tryCompare(WalletScreens, "verifyError", "unexpected jade address")
        click("verifyAddress")
        Rig.postFrom({ jadeVerifyAddress: { success: true } })
        tryCompare(WalletScreens, "verifyState", "success")
        shoot("address_verified")
        compare(requests("jadeVerifyAddress").length, 3)
    }
}
