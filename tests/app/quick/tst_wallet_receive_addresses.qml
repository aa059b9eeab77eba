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
            { address: F.ADDRESS2, unconfidentialAddress: "ex1qsecond", index: 7, isInternal: true, scriptType: "P2WPKH" }] } })
        Rig.postFrom({ loadUtxos: { account: "REG", utxos: [
            { txid: "dd01", vout: 0, assetId: F.LBTC, amount: "100000", address: F.ADDRESS, isInternal: false, isConfidential: true },
            { txid: "dd02", vout: 1, assetId: F.LBTC, amount: "50000", address: F.ADDRESS2, isInternal: true, isConfidential: true }] } })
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
        tryVerify(() => F.delegates(list, "addressRow").length === 2)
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
        tryVerify(() => F.delegates(list, "addressRow").length === 2)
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
        const list = findChild(window.contentItem, "inputsList")
        tryVerify(() => list.count === 2, 3000)
        mouseClick(findChild(window.contentItem, "selectAllInputs"))
        tryCompare(Payments, "selectedInputCount", 2)
        compare(findChild(window.contentItem, "inputsCount").text, "2 / 256")
        shot("select_inputs")
        mouseClick(findChild(window.contentItem, "inputsContinue"))
        tryVerify(() => findChild(window.contentItem, "DSelectInputsPopup") === null)
        compare(findChild(window.contentItem, "selectInputsButton").label, "2 INPUTS")
        DesktopDialog.closePopups()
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
        shot("asset_info")
        DesktopDialog.closePopups()
    }
}
