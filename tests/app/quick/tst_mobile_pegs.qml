// The phone's "Peg-In/Out" tab in the 400 x 800 window: it opens on peg-in with BTC to
// deliver and reports that page once, the shared switch lights the current half, the
// shared fee-rate selector opens the fee dialog, the peg-in button asks once for a
// deposit address, whose answer opens "Send BTC to this address"; a copy there shows
// the banner until 1.5 s after the last copy, and back returns to the tab.
import QtQuick
import QtTest
import Corvanta.TestRig
import Corvanta.State
import Corvanta.Desktop
import "WalletFixture.js" as F

TestCase {
    id: test
    name: "MobilePegs"
    when: windowShown
    property var window: null
    readonly property string depositAddress: "tb1qw508d6qejxtdg4y5r3zarvary0c5xw7kxpjzsx"

    function pages() { return findChild(window.contentItem, "mobilePages") }
    function topPage() { return pages().currentItem ? pages().currentItem.objectName : "" }
    function item(name) { return findChild(window.contentItem, name) }
    function requests(variant) { return Rig.toLog().filter(r => r[variant] !== undefined).map(r => r[variant]) }
    function shot(name) {
        if (Rig.shotDir() === "")
            return
        wait(300)
        waitForRendering(window.contentItem, 2000)
        grabImage(window.contentItem).save(Rig.shotDir() + "/phone_" + name + ".png")
    }

    function initTestCase() {
        // PIN protection on: a peg asks the PIN (answered here as the PIN dialog would).
        window = Rig.launch(test, { mobile: true, settings: { env: 5, pinProtectionField: "true", pinSalt: "salt",
                                                              pinEncryptedData: "data", pinIdentifierField: "id", pinHmac: "hmac" } })
        window.requestActivate()
        tryVerify(() => Rig.clientStarts() === 1)
        tryVerify(() => Rig.openPrompts().length === 1)
        Prompts.answer(Rig.openPrompts()[0].id, true)
        tryVerify(() => Rig.openPrompts().length === 0)
        F.loadWallet(Rig)
        Rig.postFrom({ serverStatus: { minPegInAmount: "100000", minPegOutAmount: "200000", serverFeePercentPegIn: 0.1,
                                       serverFeePercentPegOut: 0.1,
                                       bitcoinFeeRates: [{ blocks: 2, value: 0.5 }, { blocks: 1, value: 3 }] } })
        Rig.postFrom({ balanceUpdate: { account: "REG", balances: [{ assetId: F.LBTC, amount: "100000000" }] } })
        tryVerify(() => topPage() === "page:WalletMain", 5000)
    }

    function deliver() { return item("swapDeliverAmount") }
    function receive() { return item("swapReceiveAmount") }
    function visibleText(node, name) {
        const found = findChild(node, name)
        return found !== null && found.visible ? found.text : ""
    }

    function test_1_theTabOpensOnPegInAndTheSwitchLightsItsHalf() {
        // With the server connected, opening the tab reports the peg-in page once.
        Rig.clearToLog()
        mouseClick(item("tab4"))
        tryVerify(() => item("pegInOut") !== null)
        tryCompare(Pegs, "swapType", Pegs.SwapType.PegIn)
        tryVerify(() => item("pegContent") !== null)
        tryVerify(() => requests("activePage").length === 1)
        compare(requests("activePage"), ["PEG_IN"])
        compare(Assets.ticker(Pegs.sendAssetId), "BTC")
        compare(item("pegInButton").color.toString(), "#1f7eb1")
        compare(item("pegOutButton").color.toString(), "#062d44")
        // Peg-in: BTC from an outside wallet to this wallet's L-BTC, neither amount
        // editable, each side explaining itself; the rate after the server's fee; the
        // button acts at once.
        tryCompare(findChild(deliver(), "ticker"), "text", "BTC")
        compare(findChild(receive(), "ticker").text, "L-BTC")
        verify(deliver().amountRow.field.readOnly)
        verify(receive().amountRow.field.readOnly)
        compare(visibleText(deliver(), "externPegInDescription"), "Corvanta will generate a Peg-In address for you to deliver BTC into")
        compare(visibleText(receive(), "localPegInDescription"),
                "Your Corvanta wallet will auto-generate a L-BTC address with which to receive the Peg-In amount")
        compare(visibleText(deliver(), "balance"), "")
        verify(!findChild(deliver(), "maxButton").visible)
        compare(item("conversionRate").text, "Conversion rate 99.90%")
        verify(item("conversionRate").visible)
        compare(item("swapBottomButton").text, "Peg-In")
        verify(item("swapBottomButton").enabled)
        shot("pegs")
        // Peg-In again: nothing more.
        mouseClick(item("pegInButton"))
        wait(50)
        compare(requests("activePage"), ["PEG_IN"])
        mouseClick(item("pegOutButton"))
        tryCompare(Pegs, "swapType", Pegs.SwapType.PegOut)
        compare(requests("activePage"), ["PEG_IN", "PEG_OUT"])
        compare(item("pegOutButton").color.toString(), "#1f7eb1")
        compare(item("pegInButton").color.toString(), "#062d44")
        // Peg-out: this wallet's L-BTC (its balance, MAX) to an outside Bitcoin address;
        // the L-BTC amount takes the focus.
        tryCompare(findChild(deliver(), "ticker"), "text", "L-BTC")
        tryVerify(() => deliver().amountRow.field.activeFocus)
        verify(!deliver().amountRow.field.readOnly)
        compare(visibleText(deliver(), "balance"), "Balance: 1.00000000")
        verify(findChild(deliver(), "maxButton").visible)
        verify(findChild(receive(), "addressField").visible)
        compare(item("swapBottomButton").text, "Peg-Out")
        verify(!item("swapBottomButton").enabled)
        shot("pegs_out")

        // The fee row chose the default: the two-block estimate (0.5) lifted to the
        // slider's 1.0 floor; with a rate chosen the broadcast warning shows.
        tryCompare(item("feeRateButton"), "text", "Fee rate: 1.0 sat/vbyte")
        compare(Pegs.currentFeeRate, 1)
        verify(item("pegOutBroadcastWarning").visible)
        // The shared fee-rate selector opens the fee dialog in the phone's width.
        mouseClick(item("feeRateButton"))
        const dialog = findChild(item("feeRateButton"), "desktopFeeRatesDialog")
        tryVerify(() => dialog.opened)
        compare(dialog.dialogWidth, window.width)
        compare(findChild(dialog, "feeMinimum").text, "1.0 sats")
        shot("pegs_fee_dialog")
        mouseClick(findChild(dialog, "feeCancel"))
        tryVerify(() => !dialog.opened)

        mouseClick(item("pegInButton"))
        tryCompare(Pegs, "swapType", Pegs.SwapType.PegIn)
        compare(requests("activePage"), ["PEG_IN", "PEG_OUT", "PEG_IN"])
    }

    // What a peg-out that cannot proceed says: too much for the balance, the library's
    // error on the side the user typed, a wrong address; a valid address turns into its
    // label, whose close brings the field back.
    function test_1a_aPegOutSaysWhyItCannotProceed() {
        mouseClick(item("pegOutButton"))
        tryCompare(Pegs, "swapType", Pegs.SwapType.PegOut)
        tryVerify(() => deliver().amountRow.field.activeFocus)
        for (const c of "2")
            keyClick(c)
        tryCompare(Pegs, "sendAmountText", "2")
        tryVerify(() => findChild(deliver(), "insufficientFunds").visible)
        compare(findChild(deliver(), "insufficientFunds").text, "Insufficient funds")
        verify(!item("swapBottomButton").enabled)
        shot("pegs_out_insufficient")
        Rig.postFrom({ pegOutAmount: { errorMsg: "amount is below the minimum" } })
        tryCompare(findChild(deliver(), "networkErrorText"), "text", "amount is below the minimum")
        const errorBox = findChild(deliver(), "networkError")
        verify(errorBox.visible)
        // Right of the title, inside the side.
        verify(errorBox.x > 0 && errorBox.width > 0 && errorBox.x + errorBox.width <= deliver().width,
               errorBox.x + " " + errorBox.width)
        verify(!findChild(receive(), "networkError").visible)
        shot("pegs_out_error")

        const address = item("pegOutAddress")
        address.forceActiveFocus()
        for (const c of "bc1qwrong")
            keyClick(c)
        tryCompare(Pegs, "recvAddressExternal", "bc1qwrong")
        tryVerify(() => Pegs.addressError === "Wrong address")
        verify(!findChild(receive(), "pegOutAddressLabel").visible)
        Pegs.setRecvAddressExternal(test.depositAddress)
        tryVerify(() => findChild(receive(), "pegOutAddressLabel").visible)
        verify(!findChild(receive(), "addressField").visible)
        compare(findChild(receive(), "pegOutAddressLabel").address, test.depositAddress)
        shot("pegs_out_address_label")
        mouseClick(findChild(receive(), "pegOutAddressClose"))
        tryCompare(Pegs, "recvAddressExternal", "")
        tryVerify(() => findChild(receive(), "addressField").visible)
        tryVerify(() => address.activeFocus)
        Pegs.editSendAmount("")
        mouseClick(item("pegInButton"))
        tryCompare(Pegs, "swapType", Pegs.SwapType.PegIn)
    }

    // The peg-out address scans on the phone: the tap empties the field (and the
    // address the page holds) before the scanner's empty page opens.
    function test_1b_thePegOutAddressScansAfterEmptyingTheField() {
        mouseClick(item("pegOutButton"))
        tryCompare(Pegs, "swapType", Pegs.SwapType.PegOut)
        const box = findChild(receive(), "addressField")
        tryVerify(() => box.visible)
        verify(findChild(box, "addressScan").visible)
        verify(!findChild(box, "addressPaste").visible)
        compare(findChild(box, "addressSuffix").width, 64)
        const field = item("pegOutAddress")
        field.forceActiveFocus()
        for (const c of "bc1qtyped")
            keyClick(c)
        tryCompare(Pegs, "recvAddressExternal", "bc1qtyped")
        shot("pegs_out_address")
        mouseClick(findChild(box, "addressScan"))
        compare(field.text, "")
        tryCompare(Pegs, "recvAddressExternal", "")
        verify(!field.activeFocus)
        // The phone's one scanner place, which the system back closes and nothing more.
        tryVerify(() => item("qrScanner") !== null)
        shot("pegs_out_scanner")
        keyClick(Qt.Key_Back)
        tryVerify(() => item("qrScanner") === null)
        wait(50)
        compare(PageStatus.status, PageStatus.Status.Registered)
        compare(UiStateArgs.currentIndex, 4)
        verify(item("pegContent") !== null, "the back closed the scanner only")
        mouseClick(findChild(box, "addressScan"))
        tryVerify(() => item("qrScanner") !== null)
        keyClick(Qt.Key_Escape)
        tryVerify(() => item("qrScanner") === null)
        verify(item("pegContent") !== null)
        mouseClick(item("pegInButton"))
        tryCompare(Pegs, "swapType", Pegs.SwapType.PegIn)
    }

    function test_2_pegInAsksOnceAndTheAnswerOpensTheDepositPage() {
        tryVerify(() => item("swapBottomButton") !== null)
        Rig.clearToLog()
        mouseClick(item("swapBottomButton"))
        // A peg asks the user's consent first: the PIN.
        tryVerify(() => Rig.openPrompts().length === 1)
        compare(Rig.openPrompts()[0].kind, "PinBlockade")
        Prompts.answer(Rig.openPrompts()[0].id, true)
        tryVerify(() => requests("pegInRequest").length === 1)
        // Sent: the button turns its spinner and acts no more until the answer.
        tryVerify(() => item("swapSentSpinner").visible)
        verify(!item("swapBottomButton").enabled)
        shot("pegin_sent")
        mouseClick(item("swapBottomButton"))
        wait(100)
        compare(requests("pegInRequest").length, 1)
        Rig.postFrom({ peginWaitTx: { pegAddr: depositAddress, recvAddr: "tlq1qqreceive" } })
        tryVerify(() => topPage() === "page:PegInAddress")
        // The deposit address waits until the receive address is found among the wallet's.
        tryVerify(() => requests("loadAddresses").length === 1)
        compare(requests("loadAddresses")[0], "REG")
        verify(item("pegInAddressWaiting").visible)
        verify(!item("pegInAddressText").visible)
        Rig.postFrom({ loadAddresses: { account: "REG", addresses: [
            { address: "tlq1qqfirst", unconfidentialAddress: "tex1qfirst", index: 0, isInternal: false, scriptType: "P2WPKH" },
            { address: "tlq1qqreceive", unconfidentialAddress: "tex1qreceive", index: 1, isInternal: false, scriptType: "P2WPKH" }] } })
        tryCompare(item("pegInAddressText"), "text", depositAddress)
        verify(item("pegInAddressText").visible)
        verify(!item("pegInAddressWaiting").visible)
        verify(!item("pegInAddressRefused").visible)
        // The same explanation as the desktop's, once the instant balance is known.
        verify(!item("pegInDescription").visible)
        Rig.postFrom({ subscribedValue: { pegInWalletBalance: "50000000" } })
        tryVerify(() => item("pegInDescription").visible)
        compare(item("pegInInfoLines").lineCount, 6)
        verify(item("pegInInfoLine:5").text.indexOf("0.5 BTC") >= 0, item("pegInInfoLine:5").text)
        // The minimum's line (key PEGIN_MINIMUM_BTC_AMOUNT) once the server has sent it.
        Rig.postFrom({ subscribedValue: { pegInMinAmount: "100000" } })
        tryCompare(item("pegInMinimum"), "text", "Minimum amount: 0.001 BTC")
        shot("pegin_address")
    }

    function test_3_copyShowsTheBannerUntilAfterTheLastCopy() {
        Rig.clearPlatformCalls()
        mouseClick(item("pegInCopyRound"))
        verify(Rig.platformCalls().some((call) => call.indexOf(depositAddress) >= 0), Rig.platformCalls().join("\n"))
        tryCompare(item("pegInCopiedBanner"), "opacity", 1)
        wait(1000)
        mouseClick(item("pegInReceiveAddress"))
        wait(1000)
        compare(item("pegInCopiedBanner").opacity, 1, "a second copy starts the 1.5 s again")
        tryCompare(item("pegInCopiedBanner"), "opacity", 0, 2000)
        mouseClick(item("pegInShareRound"))
        verify(Rig.platformCalls().some((call) => call.startsWith("share") && call.indexOf(depositAddress) >= 0), Rig.platformCalls().join("\n"))
        mouseClick(item("pegInQrRound"))
        tryVerify(() => item("pegInAddress").qrShown)
        shot("pegin_qr")
        // A tap outside closes it.
        mouseClick(window.contentItem, 10, 10)
        tryVerify(() => !item("pegInAddress").qrShown)
        compare(topPage(), "page:PegInAddress")
    }

    function test_4_aPegInThatWouldPayAnotherWalletShowsNoAddress() {
        const other = "tb1qrp33g0q5c5txsp9arysrx4k6zdkfs4nce4xj0gdcccefvpysxf3q0sl5k7"
        Rig.clearToLog()
        Rig.clearPlatformCalls()
        Rig.postFrom({ peginWaitTx: { pegAddr: other, recvAddr: "tlq1qqsomeoneelse" } })
        tryVerify(() => requests("loadAddresses").length === 1)
        tryVerify(() => item("pegInAddressWaiting").visible)
        Rig.postFrom({ loadAddresses: { account: "REG", addresses: [
            { address: "tlq1qqreceive", unconfidentialAddress: "tex1qsomeoneelse", index: 1, isInternal: false, scriptType: "P2WPKH" }] } })
        tryVerify(() => item("pegInAddressRefused").visible)
        verify(item("pegInAddressRefused").text.indexOf("not one of yours") >= 0, item("pegInAddressRefused").text)
        verify(!item("pegInAddressText").visible)
        verify(!item("pegInAddressWaiting").visible)
        verify(!item("pegInCopy").visible)
        verify(!Rig.platformCalls().some((call) => call.indexOf(other) >= 0), Rig.platformCalls().join("\n"))
        shot("pegin_refused")
        // The next peg-in is checked afresh.
        Rig.postFrom({ peginWaitTx: { pegAddr: depositAddress, recvAddr: "tlq1qqreceive" } })
        tryVerify(() => requests("loadAddresses").length === 2)
        Rig.postFrom({ loadAddresses: { account: "REG", addresses: [
            { address: "tlq1qqreceive", unconfidentialAddress: "tex1qreceive", index: 1, isInternal: false, scriptType: "P2WPKH" }] } })
        tryCompare(item("pegInAddressText"), "text", depositAddress)
        verify(!item("pegInAddressRefused").visible)
    }

    function test_5_backReturnsToThePegTab() {
        tryVerify(() => topPage() === "page:PegInAddress")
        keyClick(Qt.Key_Escape)
        tryVerify(() => topPage() === "page:WalletMain")
        compare(UiStateArgs.currentIndex, 4)
        tryVerify(() => item("pegInOut") !== null)
        // The page's back arrow leads to the main page with its tab as it was; the peg
        // form acts again.
        tryVerify(() => item("swapBottomButton") !== null && item("swapBottomButton").enabled)
        Rig.clearToLog()
        mouseClick(item("swapBottomButton"))
        tryVerify(() => Rig.openPrompts().length === 1)
        Prompts.answer(Rig.openPrompts()[0].id, true)
        tryVerify(() => requests("pegInRequest").length === 1)
        Rig.postFrom({ peginWaitTx: { pegAddr: depositAddress, recvAddr: "tlq1qqreceive" } })
        tryVerify(() => topPage() === "page:PegInAddress")
        mouseClick(findChild(item("pegInAddress"), "appBarBack"))
        tryVerify(() => topPage() === "page:WalletMain")
        compare(PageStatus.status, PageStatus.Status.Registered)
        compare(UiStateArgs.currentIndex, 4)
        tryVerify(() => item("swapBottomButton") !== null && item("swapBottomButton").enabled)
        verify(!item("swapSentSpinner").visible)
    }

    Component {
        id: heldPegPage
        StateScope { scope: StateScope.SwapPeg }
    }

    function test_6_openingTheTabAsksTheOtherSideOfATypedPegOutFirst() {
        // A peg-out typed while the tab is away (its page state held), then the tab
        // opened without a section change, as the back from a peg page does.
        mouseClick(item("tab0"))
        tryVerify(() => item("pegInOut") === null)
        const held = createTemporaryObject(heldPegPage, test)
        verify(held)
        Pegs.switchToPegs()
        Pegs.selectPegPage(Pegs.ActivePage.PegOut)
        Pegs.editSendAmount("0.5")
        tryCompare(Pegs, "swapType", Pegs.SwapType.PegOut)
        Rig.clearToLog()
        UiStateArgs.selectIndex(4)
        tryVerify(() => item("pegInOut") !== null)
        // In order: the page, the peg-out amount still typed, then peg-in.
        tryCompare(Pegs, "swapType", Pegs.SwapType.PegIn)
        const log = Rig.toLog().filter(r => r.activePage !== undefined || r.pegOutAmount !== undefined)
        compare(log, [{ activePage: "PEG_IN" }, { pegOutAmount: { amount: "50000000", isSendEntered: true, feeRate: 1 } }])
        compare(Pegs.sendAmountText, "")
    }

    Component {
        id: sideOfASwap
        SwapSideAmount {
            width: 368
            title: "Receive"
            assetId: F.LBTC
            swapType: Pegs.SwapType.Atomic
            showSelectInputs: false
        }
    }

    // The side's variants the pegs never show: an outside wallet of a swap knows no
    // balance and has no MAX; a read-only side says neither "Insufficient funds" nor the
    // library's error, and its MAX does nothing.
    function test_7_aTransferSideShowsWhatItsWalletAndReadOnlyAllow() {
        const side = createTemporaryObject(sideOfASwap, window.contentItem, { externalWallet: true, balance: "1.00000000" })
        verify(side !== null)
        tryVerify(() => side.visible)
        compare(visibleText(side, "balanceUnknown"), "Balance: unknown")
        compare(visibleText(side, "balance"), "")
        verify(!findChild(side, "maxButton").visible)
        verify(!findChild(side, "addressField").visible)
        side.externalWallet = false
        compare(visibleText(side, "balance"), "Balance: 1.00000000")
        verify(findChild(side, "maxButton").visible)
        side.showInsufficientFunds = true
        side.networkError = "no route"
        verify(findChild(side, "insufficientFunds").visible)
        verify(findChild(side, "networkError").visible)
        side.readOnly = true
        verify(!findChild(side, "insufficientFunds").visible)
        verify(!findChild(side, "networkError").visible)
        verify(!findChild(side, "maxButton").enabled)
        // An asset the wallet does not know leaves the side empty.
        side.assetId = "11".repeat(32)
        verify(!side.visible)
    }
}
