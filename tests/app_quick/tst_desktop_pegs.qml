// The peg page on the fake library: it opens on peg-in, "Generate address" pressed
// twice asks once and the answer shows the address, and the peg-out's fee dialog
// writes its rates with one decimal and keeps the saved choice.
import QtQuick
import QtTest
import Corvanta.State
import Corvanta.Desktop
import Corvanta.TestRig

TestCase {
    id: test
    name: "DesktopPegs"
    when: windowShown

    property var window: null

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
    function shoot(name) {
        if (Rig.shotDir() === "")
            return
        wait(300)
        grabImage(window.contentItem).save(Rig.shotDir() + "/pegs_" + name + ".png")
    }

    function initTestCase() {
        window = Rig.launch(test, { settings: { env: 5 } })
        window.requestActivate()
        tryVerify(() => window.active)
        tryVerify(() => Rig.clientStarts() === 1)
        Rig.postFrom({ walletLoaded: {} })
        tryVerify(() => item("desktopNavigator").currentItem.objectName === "route:registered")
        Rig.postFrom({ serverStatus: { minPegInAmount: "100000", minPegOutAmount: "200000", serverFeePercentPegIn: 0.1,
                                       serverFeePercentPegOut: 0.1,
                                       bitcoinFeeRates: [{ blocks: 2, value: 0.5 }, { blocks: 6, value: 0.5 }, { blocks: 1, value: 3 }] } })
        mouseClick(findChild(window.contentItem, "navigationButton4"))
        tryVerify(() => item("dPegInOut") !== null)
        tryVerify(() => item("dPegIn") !== null)
    }

    function test_1_generateAddressAsksOnceUntilTheAnswer() {
        Rig.clearToLog()
        tryVerify(() => item("generateAddress") !== null && item("generateAddress").visible)
        waitForRendering(window.contentItem)
        mouseClick(item("generateAddress"))
        mouseClick(item("generateAddress"))
        tryVerify(() => requests("pegInRequest").length === 1)
        wait(100)
        compare(requests("pegInRequest").length, 1)
        verify(!item("generateAddress").enabled)
        shoot("pegin_waiting")
        Rig.postFrom({ peginWaitTx: { pegAddr: "tb1qw508d6qejxtdg4y5r3zarvary0c5xw7kxpjzsx", recvAddr: "tlq1qqreceive" } })
        tryVerify(() => item("pegInAddress") !== null && item("pegInAddress").visible)
        compare(item("pegInAddress").text, "tb1qw508d6qejxtdg4y5r3zarvary0c5xw7kxpjzsx")
        // The QR code carries the address exactly as shown.
        verify(item("pegInQr").visible)
        compare(item("pegInQr").text, "tb1qw508d6qejxtdg4y5r3zarvary0c5xw7kxpjzsx")
        verify(item("pegInQr").modules > 0)
        shoot("pegin_address")
    }

    function test_2_theFeeDialogWritesOneDecimalAndKeepsTheChoice() {
        mouseClick(item("pegOutButton"))
        tryVerify(() => item("dPegOut") !== null)
        waitForRendering(window.contentItem)
        mouseClick(item("feeRateButton"))
        tryVerify(() => item("feeMinimum") !== null && item("feeMinimum").visible)
        // The slider's floor is 1.0 even where 1.5 times the two-block rate is lower.
        compare(item("feeMinimum").text, "1.0 sats")
        // Each estimate once.
        verify(item("quickFee:0.5") !== null)
        verify(item("quickFee:3") !== null)
        compare(item("quickFee:3").text, "3.0 sat")
        shoot("fee_dialog")
        mouseClick(item("quickFee:3"))
        tryCompare(item("newFee"), "text", "New fee: 3.0 sats")
        mouseClick(item("feeSave"))
        tryVerify(() => Pegs.hasCurrentFeeRate && Pegs.currentFeeRate === 3)
        tryCompare(item("feeRateButton"), "text", "Fee rate: 3.0 sat/vB")
        shoot("pegout")
    }

    function test_3_theAmountTakesTheFocusOnlyOnce() {
        // The first peg-out build (test 2) focused the amount; the user moves to the
        // address, switches to peg-in and back: the focus is not taken again.
        tryVerify(() => item("dPegOut") !== null)
        mouseClick(item("pegOutAddress"))
        tryVerify(() => item("pegOutAddress").activeFocus)
        mouseClick(item("pegInButton"))
        tryVerify(() => item("dPegIn") !== null)
        mouseClick(item("pegOutButton"))
        tryVerify(() => item("dPegOut") !== null)
        waitForRendering(window.contentItem)
        verify(!item("pegOutDeliver").field.activeFocus)
        const before = Pegs.sendAmountText
        keyClick(Qt.Key_9)
        keyClick(Qt.Key_9)
        wait(50)
        compare(Pegs.sendAmountText, before)
    }
}
