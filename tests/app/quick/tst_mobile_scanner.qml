// The scanner's place on the phone, in the 400 x 800 window: Home's QR and the recipient
// page's scan icon open the same empty modal panel (there is no camera); the scan icon
// empties the field first; a tap beside the panel or the system back closes it and goes
// no further (no exit notice on Home, the recipient page stays), and a new page status
// closes it.
import QtQuick
import QtTest
import Corvanta.TestRig
import Corvanta.State
import "WalletFixture.js" as F

TestCase {
    id: test
    name: "MobileScanner"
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
    function scannerOpen() { return item("qrScanner") !== null }
    // A back that reached Home this soon after the shell appeared would end the program.
    function exits() { return Rig.platformCalls().filter((call) => call.startsWith("exit")).length }

    function initTestCase() {
        window = Rig.launch(test, { mobile: true, settings: { env: 5 } })
        window.requestActivate()
        tryVerify(() => Rig.clientStarts() === 1)
        F.loadWallet(Rig)
        tryVerify(() => topPage() === "page:WalletMain", 5000)
    }

    function test_1_homeQrOpensTheEmptyScanner() {
        mouseClick(item("homeQrRound"))
        tryVerify(scannerOpen)
        shot("scanner")
        mouseClick(item("qrScannerPanel"))
        wait(50)
        verify(scannerOpen(), "a tap on the panel keeps it")
        mouseClick(item("qrScannerOutside"), 20, 20)
        tryVerify(() => !scannerOpen(), 2000, "a tap beside the panel closes it")

        mouseClick(item("homeQrRound"))
        tryVerify(scannerOpen)
        keyClick(Qt.Key_Back)
        tryVerify(() => !scannerOpen())
        wait(200)
        verify(!item("exitNotice").visible, "the back went to the scanner only")
        compare(exits(), 0)
        compare(PageStatus.status, PageStatus.Status.Registered)
    }

    function test_2_theRecipientScanEmptiesTheFieldFirst() {
        mouseClick(item("homePayRound"))
        tryVerify(() => topPage() === "page:PaymentPage")
        const field = item("recipientField")
        field.forceActiveFocus()
        field.text = "notanaddress"
        field.textEdited()
        tryCompare(item("addressError"), "text", "Invalid address")
        mouseClick(item("addressScan"))
        compare(field.text, "")
        verify(!field.activeFocus)
        tryVerify(scannerOpen)
        verify(!item("addressError").visible)
        shot("send_scanner")
        keyClick(Qt.Key_Escape)
        tryVerify(() => !scannerOpen())
        compare(topPage(), "page:PaymentPage", "the back closed the scanner only")

        mouseClick(item("addressScan"))
        tryVerify(scannerOpen)
        Rig.setPageStatus("registered")
        tryVerify(() => !scannerOpen(), 2000, "the page that opened it has gone")
    }
}
