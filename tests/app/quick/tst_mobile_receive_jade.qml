// Receiving into a Jade wallet on the phone, in the 400 x 800 window: the address page
// offers "Verify", which asks the device to check the shown address; the state line
// says "Verified" only when the device confirmed it without an error, and shows the
// device's refusal otherwise; each visit starts with nothing verified.
import QtQuick
import QtTest
import Corvanta.TestRig
import Corvanta.State
import Corvanta.Desktop
import "WalletFixture.js" as F

TestCase {
    id: test
    name: "MobileReceiveJade"
    when: windowShown
    property var window: null

    function pages() { return findChild(window.contentItem, "mobilePages") }
    function topPage() { return pages().currentItem ? pages().currentItem.objectName : "" }
    function item(name) { return findChild(window.contentItem, name) }
    function shot(name) {
        if (Rig.shotDir() === "")
            return
        wait(300)
        waitForRendering(window.contentItem, 2000)
        grabImage(window.contentItem).save(Rig.shotDir() + "/phone_" + name + ".png")
    }
    function verifyRequests() { return Rig.toLog().filter((to) => to.jadeVerifyAddress !== undefined).map((to) => to.jadeVerifyAddress) }
    function stateText() { return item("verifyState").visible && item("verifyText").visible ? item("verifyText").text : "" }

    function initTestCase() {
        window = Rig.launch(test, { mobile: true, settings: { env: 5, license_accepted: true, jade_id: "0x10c4-0xea60-JADE0002" } })
        window.requestActivate()
        tryVerify(() => Rig.clientStarts() === 1)
        F.loadWallet(Rig)
        tryVerify(() => topPage() === "page:WalletMain", 5000)
    }

    function openAddress() {
        Rig.setPageStatus("walletAddressDetail")
        tryVerify(() => topPage() === "page:AssetReceiveScreen")
        Rig.postFrom({ recvAddress: { addr: { addr: F.ADDRESS }, account: "REG" } })
        tryCompare(Payments, "receiveAddress", F.ADDRESS)
    }

    function test_1_verifySaysVerifiedOnlyOnTheDevicesConfirmation() {
        openAddress()
        verify(item("verifyAddress").visible, "a Jade wallet offers Verify")
        verify(!item("verifyState").visible, "nothing asked yet")
        Rig.clearToLog()
        mouseClick(item("verifyAddressRound"))
        tryVerify(() => verifyRequests().length === 1)
        compare(verifyRequests()[0], { addr: F.ADDRESS })
        verify(item("verifyState").visible)
        compare(stateText(), "", "a spinner while the device checks")
        shot("receive_jade_verifying")

        const answers = [
            { answer: { success: false }, shown: "The Jade did not confirm this address", what: "refused without a reason" },
            { answer: { success: true, errorMsg: "unexpected jade address" }, shown: "unexpected jade address",
              what: "an error wins over success" },
            { answer: { success: false, errorMsg: "user declined" }, shown: "user declined", what: "refused with a reason" },
            { answer: { success: true }, shown: "Verified", what: "confirmed" }
        ]
        for (let i = 0; i < answers.length; ++i) {
            if (i > 0) {
                mouseClick(item("verifyAddressRound"))
                tryVerify(() => verifyRequests().length === i + 1, 2000, answers[i].what)
            }
            Rig.postFrom({ jadeVerifyAddress: answers[i].answer })
            tryCompare(item("verifyText"), "text", answers[i].shown, 2000, answers[i].what)
            verify(item("verifyText").visible, answers[i].what)
            compare(Qt.colorEqual(item("verifyText").color, "white"), answers[i].shown === "Verified", answers[i].what)
            if (i === 0)
                shot("receive_jade_refused")
        }
        shot("receive_jade_verified")
    }

    function test_2_aNewVisitStartsUnverified() {
        Rig.setPageStatus("registered")
        tryVerify(() => topPage() === "page:WalletMain")
        openAddress()
        compare(WalletScreens.verifyState, "idle")
        verify(!item("verifyState").visible)
    }
}
