// Receiving (the account chooser, the address asked on opening and on an account
// change, its QR code), the addresses page's requests and rows, coin control over the
// same lists, and the asset information dialog.
import QtQuick
import QtTest
import Corvanta.TestRig
import Corvanta.Desktop
import Corvanta.State
import "WalletFixture.js" as F

TestCase {
    id: test
    name: "WalletReceiveAddresses"
    when: windowShown
    property var window: null
    readonly property string unknownAsset: "11".repeat(32)
    readonly property string thirdAddress: "lq1qq0third000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"

    // A picture of the window for scripts/gallery (only when it asks for them).
    function shot(name) {
        if (Rig.shotDir() === "")
            return
        wait(400)
        waitForRendering(window.contentItem, 2000)
        grabImage(window.contentItem).save(Rig.shotDir() + "/wallet_" + name + ".png")
    }

    function initTestCase() {
        window = Rig.launch(test, { settings: { env: 5 } })
        window.requestActivate()
        tryVerify(() => Rig.clientStarts() === 1)
        F.loadWallet(Rig)
        Rig.postFrom({ balanceUpdate: { account: "REG", balances: [{ assetId: F.LBTC, amount: "150000" }] } })
        tryVerify(() => findChild(window.contentItem, "DHome") !== null, 5000)
    }
    function answerAddressLoads() {
        Rig.postFrom({ loadAddresses: { account: "REG", addresses: [
            { address: F.ADDRESS, unconfidentialAddress: "ex1qfirst", index: 3, isInternal: false, scriptType: "P2WPKH" },
            { address: F.ADDRESS2, unconfidentialAddress: "ex1qsecond", index: 7, isInternal: true, scriptType: "P2WPKH" },
            { address: test.thirdAddress, unconfidentialAddress: "ex1qthird", index: 9, isInternal: false, scriptType: "P2WPKH" }] } })
        Rig.postFrom({ loadUtxos: { account: "REG", utxos: [
            { txid: "dd01", vout: 0, assetId: F.LBTC, amount: "100000", address: F.ADDRESS, isInternal: false, isConfidential: true },
            { txid: "dd02", vout: 1, assetId: F.LBTC, amount: "50000", address: F.ADDRESS2, isInternal: true, isConfidential: true },
            // An asset the wallet knows nothing of: its icon is the help mark.
            { txid: "dd03", vout: 0, assetId: test.unknownAsset, amount: "5", address: test.thirdAddress, isInternal: false, isConfidential: true }] } })
        Rig.postFrom({ loadAddresses: { account: "AMP_", addresses: [] } })
        Rig.postFrom({ loadUtxos: { account: "AMP_", utxos: [] } })
    }
    function recvRequests() { return Rig.toLog().filter(r => r.getRecvAddress !== undefined).map(r => r.getRecvAddress) }

    function test_1_receiveAsksOnOpenAndOnAccountChange() {
        Rig.clearToLog()
        mouseClick(findChild(window.contentItem, "toolbarReceive"))
        tryVerify(() => findChild(window.contentItem, "DGenerateAddressPopup") !== null)
        // The AMP card only moves the selection; GENERATE opens the receive dialog.
        shot("generate_address")
        mouseClick(findChild(window.contentItem, "ampCard"))
        tryCompare(Payments, "receiveAccount", Assets.Account.Amp)
        compare(recvRequests(), [])
        mouseClick(findChild(window.contentItem, "regularCard"))
        tryCompare(Payments, "receiveAccount", Assets.Account.Reg)
        mouseClick(findChild(window.contentItem, "generateButton"))
        tryVerify(() => findChild(window.contentItem, "DReceiveAddressDialog") !== null)
        tryVerify(() => recvRequests().length === 1)
        compare(recvRequests(), ["REG"])
        const qrView = findChild(window.contentItem, "DQrRecvAddress")
        verify(!qrView.visible)
        Rig.postFrom({ recvAddress: { addr: { addr: F.ADDRESS }, account: "REG" } })
        tryVerify(() => qrView.visible)
        const qr = findChild(window.contentItem, "receiveQr")
        compare(qr.text, F.ADDRESS)
        verify(qr.modules >= 21)
        shot("receive")
        Payments.receiveAccount = Assets.Account.Amp
        tryVerify(() => recvRequests().length === 2)
        compare(recvRequests(), ["REG", "AMP_"])
        DesktopDialog.closePopups()
    }

    function test_2_addressesAskInOrder() {
        Rig.clearToLog()
        MainNavigation.press(5)
        tryVerify(() => findChild(window.contentItem, "DAddresses") !== null)
        tryVerify(() => Rig.toLog().filter(r => r.loadAddresses !== undefined || r.loadUtxos !== undefined).length === 4)
        compare(Rig.toLog().filter(r => r.loadAddresses !== undefined || r.loadUtxos !== undefined),
                [{ loadAddresses: "REG" }, { loadUtxos: "REG" }, { loadAddresses: "AMP_" }, { loadUtxos: "AMP_" }])
        answerAddressLoads()
        const list = findChild(window.contentItem, "addressesList")
        tryVerify(() => F.delegates(list, "addressRow").length === 3)
        // A row opens the address's details.
        mouseClick(F.delegates(list, "addressRow")[0])
        const root = window.contentItem.parent
        tryVerify(() => findChild(root, "detailsAddress") !== null && findChild(root, "detailsAddress").visible)
        compare(findChild(root, "detailsAddress").text, F.ADDRESS)
        shot("address_details")
        keyClick(Qt.Key_Escape)
        tryVerify(() => findChild(root, "detailsAddress") === null || !findChild(root, "detailsAddress").visible)
        // Internal only.
        shot("addresses")
        Payments.typeFilter = Payments.TypeFilter.Internal
        tryVerify(() => F.delegates(list, "addressRow").length === 1)
        Payments.typeFilter = Payments.TypeFilter.All
        tryVerify(() => F.delegates(list, "addressRow").length === 3)
    }

    function test_3_selectInputs() {
        MainNavigation.press(0)
        tryVerify(() => findChild(window.contentItem, "DHome") !== null)
        WalletScreens.startSend()
        DesktopDialog.showSendTx()
        tryVerify(() => findChild(window.contentItem, "selectInputsButton") !== null)
        mouseClick(findChild(window.contentItem, "selectInputsButton"))
        tryVerify(() => findChild(window.contentItem, "DSelectInputsPopup") !== null)
        // The addresses page is gone and with it the lists: coin control asks again.
        answerAddressLoads()
        const popup = findChild(window.contentItem, "DSelectInputsPopup")
        const list = findChild(popup, "inputsList")
        tryVerify(() => list.count === 3, 3000)
        // The address rows' columns and the totals' own.
        compare(findChild(popup, "inputsAssetTitle").text, "Asset")
        compare(findChild(popup, "inputsBalanceTitle").text, "Balance")
        compare(findChild(popup, "totalsAssetTitle").text, "Asset")
        compare(findChild(popup, "totalsBalanceTitle").text, "Balance")
        compare(findChild(popup, "DInputsDetails").height, 254)
        compare(findChild(popup, "DInputsTotalAmountList").height, 130)
        // The titles stand over their columns: 865, 132 and 132 of the header's width.
        const header = findChild(popup, "DInputsListHeader")
        const assetTitleX = findChild(popup, "inputsAssetTitle").mapToItem(header, 0, 0).x
        verify(Math.abs(assetTitleX - header.width * 865 / 1129) < 1, "Asset at " + assetTitleX)
        mouseClick(findChild(popup, "selectAllInputs"))
        tryCompare(Payments, "selectedInputCount", 3)
        compare(findChild(popup, "inputsCount").text, "3 / 256")
        const totals = findChild(popup, "inputsTotals")
        tryCompare(totals, "count", 2)
        // The selection's assets in the order they entered it; the unknown one at 8 decimals.
        tryVerify(() => F.delegates(totals, "totalRow").length === 2)
        const amounts = F.delegates(totals, "totalRow").map(row => findChild(row, "totalAmount").text)
        compare(amounts, ["0.00150000", "0.00000005"])
        shot("select_inputs")
        mouseClick(findChild(window.contentItem, "inputsContinue"))
        tryVerify(() => findChild(window.contentItem, "DSelectInputsPopup") === null)
        compare(findChild(window.contentItem, "selectInputsButton").label, "3 INPUTS")
        DesktopDialog.closePopups()
    }

    // Lists that cannot be read say so, instead of an empty list.
    function test_3a_inputsThatCannotBeReadSaySo() {
        Rig.clearToLog()
        WalletScreens.startSend()
        DesktopDialog.showSendTx()
        tryVerify(() => findChild(window.contentItem, "selectInputsButton") !== null)
        mouseClick(findChild(window.contentItem, "selectInputsButton"))
        tryVerify(() => findChild(window.contentItem, "DSelectInputsPopup") !== null)
        const popup = findChild(window.contentItem, "DSelectInputsPopup")
        // Once all four are asked, every answer is an error.
        tryVerify(() => Rig.toLog().filter(r => r.loadUtxos === "AMP_").length > 0)
        wait(0)
        for (const account of ["REG", "AMP_"]) {
            Rig.postFrom({ loadAddresses: { account: account, addresses: [], errorMsg: "wallet not loaded" } })
            Rig.postFrom({ loadUtxos: { account: account, utxos: [], errorMsg: "wallet not loaded" } })
        }
        tryVerify(() => findChild(popup, "inputsError").visible)
        compare(findChild(popup, "inputsError").text, "Error loading inputs")
        compare(findChild(popup, "inputsList").count, 0)
        verify(!findChild(popup, "selectAllInputs").visible)
        shot("select_inputs_error")
        DesktopDialog.closePopups()
        tryVerify(() => findChild(window.contentItem, "DSelectInputsPopup") === null)
    }

    function test_4_assetInfo() {
        Rig.clearToLog()
        const list = findChild(window.contentItem, "assetsList")
        tryVerify(() => F.delegates(list, "assetTile").length >= 1)
        mouseClick(F.delegates(list, "assetTile")[0])
        tryVerify(() => findChild(window.contentItem, "DAssetInfo") !== null)
        const info = findChild(window.contentItem, "DAssetInfo")
        compare(findChild(info, "assetTicker").text, "L-BTC")
        compare(findChild(info, "assetBalance").text, "0.00150000")
        tryVerify(() => Rig.toLog().some(r => r.assetDetails !== undefined && r.assetDetails.assetId === F.LBTC))
        verify(!findChild(info, "circulating").visible)
        Rig.postFrom({ assetDetails: { assetId: F.LBTC, stats: { issuedAmount: "500", burnedAmount: "100", offlineAmount: "0", hasBlindedIssuances: false } } })
        tryVerify(() => findChild(info, "circulating").visible)
        // "open in explorer" with the link image after it; a click opens the asset's
        // page of the explorer.
        const explorer = findChild(info, "explorerField")
        const linkText = findChild(explorer, "fieldValue")
        const linkImage = findChild(explorer, "fieldLinkImage")
        compare(linkText.text, "open in explorer")
        verify(linkImage !== null && linkImage.visible, "the link image shows")
        tryCompare(linkImage, "status", Image.Ready)
        verify(linkImage.mapToItem(explorer, 0, 0).x >= linkText.mapToItem(explorer, linkText.width, 0).x,
               "the image after the text")
        Rig.clearPlatformCalls()
        mouseClick(linkImage)
        tryVerify(() => Rig.platformCalls().some(c => c.startsWith("openUrl") && c.indexOf(F.LBTC) >= 0), 2000,
                  Rig.platformCalls().join("\n"))
        shot("asset_info")
        DesktopDialog.closePopups()
    }
}
