// The phone's Assets tab and asset details in the 400 x 800 window: a row shows the
// asset's name and balance over its ticker (with the AMP chip for an AMP asset) and its
// value in the default currency, under a spinner until the first sync; a row opens the
// asset's page on the same tab, the page asks the asset's details and shows its info
// panel, "Swap" follows the asset's market and balance, "Receive" asks an address of the
// asset's account and shows the account choice, and the cross goes back to the list.
import QtQuick
import QtTest
import Corvanta.TestRig
import Corvanta.State
import "WalletFixture.js" as F

TestCase {
    id: test
    name: "MobileAssets"
    when: windowShown
    property var window: null
    readonly property string unregisteredId: "11".repeat(32)
    readonly property string ampId: "22".repeat(32)

    function pages() { return findChild(window.contentItem, "mobilePages") }
    function topPage() { return pages().currentItem ? pages().currentItem.objectName : "" }
    function item(name) { return findChild(window.contentItem, name) }
    function recvRequests() { return Rig.toLog().filter((to) => to.getRecvAddress !== undefined).map((to) => to.getRecvAddress) }
    function shot(name) {
        if (Rig.shotDir() === "")
            return
        wait(300)
        waitForRendering(window.contentItem, 2000)
        grabImage(window.contentItem).save(Rig.shotDir() + "/phone_" + name + ".png")
    }

    function initTestCase() {
        window = Rig.launch(test, { mobile: true, settings: { env: 5 } })
        window.requestActivate()
        tryVerify(() => Rig.clientStarts() === 1)
        F.loadWallet(Rig)
        Rig.postFrom({ newAsset: F.asset(unregisteredId, "UNR", 0, { unregistered: true }) })
        Rig.postFrom({ newAsset: F.asset(ampId, "AMPX", 0, { ampMarket: true, domain: "issuer.example" }) })
        Rig.postFrom({ balanceUpdate: { account: "REG", balances: [
            { assetId: F.LBTC, amount: "150000000" }, { assetId: unregisteredId, amount: "500" }] } })
        tryVerify(() => topPage() === "page:WalletMain", 5000)
    }

    function init() {
        Rig.setPageStatus("registered")
        UiStateArgs.selectIndex(1)
        tryVerify(() => item("assetList") !== null)
    }

    function test_0_rowsShowNameBalanceTickerAndValue() {
        const ampShown = "33".repeat(32)
        Rig.postFrom({ newAsset: F.asset(ampShown, "AMPS", 2, { name: "Shown security", ampMarket: true, alwaysShow: true }) })
        Rig.postFrom({ conversionRates: { usdConversionRates: { USD: 1, EUR: 0.92 } } })
        Rig.postFrom({ portfolioPrices: { pricesUsd: { [F.LBTC]: 100000 } } })
        tryVerify(() => item("assetRow_" + ampShown) !== null)
        verify(item("assetsSyncing").visible, "the first sync has not ended")
        shot("assets_syncing")
        Rig.postFrom({ syncComplete: {} })
        tryVerify(() => !item("assetsSyncing").visible)
        const row = (id) => item("assetRow_" + id)
        const text = (id, name) => findChild(row(id), name).text
        const flag = (id) => findChild(row(id), "ampFlag")
        compare(row(F.LBTC).height, 80)
        compare(text(F.LBTC, "assetItemName"), "Liquid Bitcoin")
        compare(text(F.LBTC, "assetBalance"), Balances.assetBalanceText(F.LBTC))
        verify(text(F.LBTC, "assetBalance").startsWith("1.5"), text(F.LBTC, "assetBalance"))
        compare(text(F.LBTC, "assetItemTicker"), "L-BTC")
        tryCompare(findChild(row(F.LBTC), "assetItemValue"), "text", "150000.00 USD")
        verify(!flag(F.LBTC).visible, "L-BTC is no AMP asset")
        compare(text(ampShown, "assetItemName"), "Shown security")
        compare(text(ampShown, "assetItemTicker"), "AMPS")
        verify(flag(ampShown).visible, "an AMP asset carries the chip")
        compare(text(ampShown, "assetItemValue"), "0.00 USD")
        shot("assets")
    }

    function test_1_aRowOpensItsDetailsAndTheCrossGoesBack() {
        tryVerify(() => item("assetRow_" + F.LBTC) !== null)
        Rig.clearToLog()
        mouseClick(item("assetRow_" + F.LBTC))
        tryCompare(UiStateArgs, "navigationItem", UiStateArgs.NavigationItem.AssetDetails)
        compare(UiStateArgs.currentIndex, 1)
        compare(Assets.selectedAssetId, F.LBTC)
        tryVerify(() => item("assetDetails") !== null)
        compare(item("assetName").text, "Liquid Bitcoin")
        verify(item("assetBalance").text.startsWith("1.5"), item("assetBalance").text)
        verify(item("assetSwap").visible, "L-BTC always offers a swap")
        tryVerify(() => Rig.toLog().some((to) => to.assetDetails !== undefined && to.assetDetails.assetId === F.LBTC))
        compare(item("assetIdText").text, F.LBTC)
        verify(!item("circulating").visible, "no circulating amount before the stats arrive")
        shot("asset_details")

        // Equal issued and burned amounts show nothing; others show the difference.
        Rig.postFrom({ assetDetails: { assetId: F.LBTC, stats: { issuedAmount: "700", burnedAmount: "700", offlineAmount: "0", hasBlindedIssuances: false } } })
        wait(0)
        verify(!item("circulating").visible)
        Rig.postFrom({ assetDetails: { assetId: F.LBTC, stats: { issuedAmount: "500000000", burnedAmount: "100000000", offlineAmount: "0", hasBlindedIssuances: false } } })
        tryVerify(() => item("circulating").visible)
        verify(item("circulating").text.startsWith("4"), item("circulating").text)

        // The arrow opens the panel over the header (no transactions: it cannot be dragged).
        verify(!item("assetInfoPanel").draggable)
        mouseClick(item("maximizeListButton"))
        tryVerify(() => !item("assetDetailsHeader").visible)
        shot("asset_details_info")
        mouseClick(item("maximizeListButton"))
        tryVerify(() => item("assetDetailsHeader").visible && item("assetDetailsHeader").opacity === 1)

        mouseClick(item("assetDetailsClose"))
        tryCompare(UiStateArgs, "navigationItem", UiStateArgs.NavigationItem.Accounts)
        compare(UiStateArgs.currentIndex, 1)
        tryVerify(() => item("assetList") !== null)
    }

    function test_2_swapFollowsTheMarketAndTheBalance() {
        const cases = [
            { id: unregisteredId, swap: false, what: "unregistered, a balance, no market" },
            { id: ampId, swap: true, what: "registered AMP asset with nothing to spend" },
            { id: F.USDT, swap: false, what: "registered, nothing to spend, no market" }
        ]
        for (const c of cases) {
            UiStateArgs.show(1, UiStateArgs.NavigationItem.AssetDetails)
            Assets.selectAsset(c.id)
            tryVerify(() => item("assetDetails") !== null)
            tryCompare(item("assetSwap"), "visible", c.swap, 1000, c.what)
        }
    }

    function test_3_receiveAsksTheAccountOfTheAsset() {
        UiStateArgs.show(1, UiStateArgs.NavigationItem.AssetDetails)
        Assets.selectAsset(ampId)
        tryVerify(() => item("assetDetails") !== null)
        compare(item("issuerDomain").text, "issuer.example")
        Rig.clearPlatformCalls()
        mouseClick(item("issuerDomain"), 5, 5)
        verify(Rig.platformCalls().some((call) => call.indexOf("https://issuer.example") >= 0), Rig.platformCalls().join("\n"))
        wait(600)  // taps apart, not one double tap
        Rig.clearToLog()
        mouseClick(item("assetReceiveRound"))
        // The AMP asset's account is asked for an address, then the account choice shows.
        tryVerify(() => topPage() === "page:GenerateAddressScreen")
        compare(recvRequests(), ["AMP_"])
        Rig.setPageStatus("registered")
        tryVerify(() => topPage() === "page:WalletMain")
        Assets.selectAsset(F.LBTC)
        tryVerify(() => item("assetReceiveRound") !== null)
        Rig.clearToLog()
        mouseClick(item("assetReceiveRound"))
        tryVerify(() => topPage() === "page:GenerateAddressScreen")
        compare(recvRequests(), ["REG"])
    }

    function test_4_sendOpensThePaymentPage() {
        UiStateArgs.show(1, UiStateArgs.NavigationItem.AssetDetails)
        tryVerify(() => item("assetSendRound") !== null)
        mouseClick(item("assetSendRound"))
        tryVerify(() => topPage() === "page:PaymentPage")
    }
}
