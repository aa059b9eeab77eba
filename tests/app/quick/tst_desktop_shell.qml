// The desktop shell on a loaded wallet: the main page with its navigation bar, the
// six buttons switching the section ("Transactions", the fifth button, is index 3),
// status dialogs over the main page closed by their barrier and opened again by the
// same status, the facade's pop-ups opened and closed by route name on both
// navigators, Escape/Return reaching both the page frame and the focused control,
// Tab going round the top route's own controls, and the network banner covering no
// dialog at the smallest window.
import QtQuick
import QtTest
import Corvanta.State
import Corvanta.Desktop
import Corvanta.TestRig

TestCase {
    id: test
    name: "DesktopShell"
    when: windowShown

    property var window: null

    function navigator(name) { return findChild(window.contentItem, name) }
    function topOf(name) {
        const nav = navigator(name)
        return nav && nav.currentItem ? nav.currentItem.objectName : ""
    }
    function routes() { return Array.from(navigator("desktopNavigator").stack.names) }
    function outerRoutes() { return Array.from(navigator("outerNavigator").stack.names) }
    function button(index) { return findChild(window.contentItem, "navigationButton" + index) }
    // A section's page, or its placeholder while the section has none.
    readonly property var sectionPages: ({ "home": "DHome", "transactions": "DTxHistory", "addresses": "DAddresses",
                                        "markets": "dMarkets", "swap": "dInstantSwap", "pegs": "dPegInOut" })
    function sectionShown(name) {
        const page = sectionPages[name]
        const section = findChild(window.contentItem, page !== undefined ? page : "section:" + name)
        return section !== null && section.visible
    }
    // With CORVANTA_KIT_SHOTS set, pictures of the window (shell_<name>.png) go there.
    function shoot(name) {
        if (Rig.shotDir() === "")
            return
        wait(300)
        grabImage(window.contentItem).save(Rig.shotDir() + "/shell_" + name + ".png")
    }
    // A click beside the dialog box, on the barrier of the top route.
    function clickBarrier() { mouseClick(window.contentItem, 12, window.height - 12) }

    function initTestCase() {
        window = Rig.launch(test, { settings: { env: 5 } })
        window.requestActivate()
        tryVerify(() => window.active)
        tryVerify(() => Rig.clientStarts() === 1)
        tryVerify(() => topOf("desktopNavigator") === "route:noWallet")
        Rig.postFrom({ walletLoaded: {} })
        tryVerify(() => topOf("desktopNavigator") === "route:registered")
        compare(routes(), ["/registered"])
        tryVerify(() => navigator("desktopNavigator").currentItem.opacity === 1)
    }

    function cleanup() {
        DesktopDialog.closePopups()
        if (PageStatus.status !== PageStatus.Status.Registered)
            Rig.setPageStatus("registered")
        tryVerify(() => routes().length === 1 && routes()[0] === "/registered")
    }

    function test_1_transactionsIsTheFifthButtonWithIndexThree() {
        const labels = []
        const xs = []
        for (let index = 0; index < 6; ++index) {
            labels[index] = button(index).label
            xs[index] = button(index).x
        }
        compare(labels, ["Home", "Swap Markets", "Instant Swap", "Transactions", "Peg-In/Out", "Addresses"])
        // By place in the bar: Home, Swap Markets, Instant Swap, Peg-In/Out, Transactions, Addresses.
        const order = [0, 1, 2, 3, 4, 5].sort((a, b) => xs[a] - xs[b])
        compare(order, [0, 1, 2, 4, 3, 5])
        verify(button(0).active, "Home is highlighted at first")
        mouseClick(button(3))
        tryVerify(() => UiStateArgs.currentIndex === 3)
        verify(button(3).active)
        for (const other of [0, 1, 2, 4, 5])
            verify(!button(other).active, "only Transactions is highlighted")
        verify(sectionShown("transactions"))
        shoot("transactions_selected")
    }

    function test_2_theSixButtonsSwitchTheSection() {
        const sections = { 0: "home", 1: "markets", 2: "swap", 4: "pegs", 3: "transactions", 5: "addresses" }
        for (const index of [1, 2, 4, 3, 5, 0]) {
            mouseClick(button(index))
            tryVerify(() => sectionShown(sections[index]), 2000, sections[index])
            compare(UiStateArgs.currentIndex, index)
            for (const other of [0, 1, 2, 3, 4, 5]) {
                if (other !== index)
                    verify(!sectionShown(sections[other]), sections[other] + " hidden")
            }
        }
        // The highlighted button stays pressable.
        mouseClick(button(0))
        verify(sectionShown("home"))
    }

    // A flow that opens an asset's details (a step back from receiving it) shows the
    // asset details page in the section, never its bare name; the bar keeps its button.
    function test_2a_theAssetDetailsSectionShowsItsPage() {
        const lbtc = "6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d"
        Rig.postFrom({ envSettings: { policyAssetId: lbtc, usdtAssetId: "ce091c998b83c78bb71a632313ba3760f1763d9cfcffae02258ffa9865a37bd2",
                                      eurxAssetId: "18729918ab4bca843656f08d4dd877bed6641fbd596a0a963abbf199cfeb3cec" } })
        Rig.postFrom({ newAsset: { assetId: lbtc, name: "Liquid Bitcoin", ticker: "L-BTC", icon: "", precision: 8,
                                   instantSwaps: false, swapMarket: false, ampMarket: false, unregistered: false } })
        Rig.postFrom({ balanceUpdate: { account: "REG", balances: [{ assetId: lbtc, amount: "150000" }] } })
        tryVerify(() => Assets.ticker(lbtc) === "L-BTC")
        Assets.selectAsset(lbtc)
        mouseClick(button(3))
        tryVerify(() => sectionShown("transactions"))
        UiStateArgs.show(UiStateArgs.currentIndex, UiStateArgs.NavigationItem.AssetDetails)
        tryVerify(() => findChild(window.contentItem, "assetDetails") !== null)
        verify(findChild(window.contentItem, "assetDetails").visible)
        verify(findChild(window.contentItem, "section:assetDetails") === null
               || !findChild(window.contentItem, "section:assetDetails").visible, "no bare section name")
        verify(button(3).active, "the highlighted button stays")
        shoot("asset_details")
        mouseClick(button(0))
        tryVerify(() => sectionShown("home"))
        tryVerify(() => findChild(window.contentItem, "assetDetails") === null)
    }

    function test_3_aBarrierClickClosesAStatusDialogThatTheSameStatusReopens() {
        const main = navigator("desktopNavigator").currentItem
        Rig.setPageStatus("settingsPage")
        tryVerify(() => topOf("desktopNavigator") === "route:settingsPage")
        compare(routes(), ["/registered", "/settingsPage"])
        verify(main.visible, "the main page stays drawn under the dialog")
        compare(navigator("desktopNavigator").currentItem.dialog, true)
        shoot("settings_dialog")

        clickBarrier()
        tryVerify(() => topOf("desktopNavigator") === "route:registered")
        compare(PageStatus.status, PageStatus.Status.Registered)

        Rig.setPageStatus("settingsPage")
        tryVerify(() => topOf("desktopNavigator") === "route:settingsPage", 2000, "the same status opens it again")
        // A click inside the dialog (beside its controls) does not close it.
        mouseClick(window.contentItem, window.width / 2 - 230, window.height / 2)
        wait(50)
        compare(topOf("desktopNavigator"), "route:settingsPage")
        // A settings sub-page steps back to the settings page.
        Rig.setPageStatus("settingsCurrency")
        tryVerify(() => topOf("desktopNavigator") === "route:settingsFiat")
        clickBarrier()
        tryVerify(() => topOf("desktopNavigator") === "route:settingsPage")
        compare(routes(), ["/registered", "/settingsPage"])
    }

    function test_4_stokrNoticesIgnoreTheBarrier() {
        Rig.setPageStatus("stokrNeedRegister")
        tryVerify(() => topOf("desktopNavigator") === "route:stokrRegister")
        clickBarrier()
        wait(50)
        compare(topOf("desktopNavigator"), "route:stokrRegister")
        compare(PageStatus.status, PageStatus.Status.StokrNeedRegister)
    }

    function test_5_popupsOpenAndCloseByRouteName() {
        DesktopDialog.showSendTx()
        tryVerify(() => topOf("desktopNavigator") === "route:desktopPopup")
        verify(findChild(navigator("desktopNavigator").currentItem, "DSendPopup") !== null)
        DesktopDialog.showRecvAddress()
        tryVerify(() => topOf("outerNavigator") === "route:desktopPopup")
        verify(findChild(navigator("outerNavigator").currentItem, "DReceiveAddressDialog") !== null)
        compare(outerRoutes(), ["/", "/desktopPopup"])

        // A settings status removes the send pop-up, not the receive one on the outer navigator.
        Rig.setPageStatus("settingsPage")
        tryVerify(() => topOf("desktopNavigator") === "route:settingsPage")
        compare(routes(), ["/registered", "/settingsPage"])
        compare(outerRoutes(), ["/", "/desktopPopup"])
        Rig.setPageStatus("registered")
        tryVerify(() => routes().length === 1)

        // closePopups stops at the accept-quote error.
        let quoteErrorClosed = 0
        DesktopDialog.showSendTx()
        DesktopDialog.showAcceptQuoteErrorDialog(() => { quoteErrorClosed++ })
        DesktopDialog.showSelectInputs()
        compare(routes(), ["/registered", "/desktopPopup", "/desktopQuoteError", "/desktopPopup"])
        DesktopDialog.closePopups()
        compare(routes(), ["/registered", "/desktopPopup", "/desktopQuoteError"])
        compare(outerRoutes(), ["/"])
        tryVerify(() => topOf("desktopNavigator") === "route:desktopQuoteError")
        clickBarrier()
        tryVerify(() => quoteErrorClosed === 1)
        compare(routes(), ["/registered", "/desktopPopup"])

        // A decision pop-up closed by its barrier answers Cancelled.
        let answer = -1
        DesktopDialog.openViewTx((result) => { answer = result })
        tryVerify(() => topOf("outerNavigator") === "route:desktopPopup")
        clickBarrier()
        tryVerify(() => answer === DesktopDialog.DialogReturnValue.Cancelled)
        compare(outerRoutes(), ["/"])
    }

    Component {
        id: closingView
        Item {
            objectName: "closingView"
            property string routeName
            signal closed(var result)
        }
    }
    Component {
        id: ownShell
        Item {
            property alias shell: shell
            DesktopShell { id: shell }
            RouteNavigator {
                objectName: "ownNavigator"
                shell: shell
                views: ({ "DExportCsvPopup": closingView })
            }
        }
    }

    function test_6_aViewClosesItsRouteWithItsResult() {
        // A shell of the test's own, mounted last, gets the facade's pop-ups.
        const own = ownShell.createObject(test)
        let result = undefined
        DesktopDialog.showExportCsv((value) => { result = value })
        const nav = findChild(own, "ownNavigator")
        tryVerify(() => nav.currentItem !== null && findChild(nav.currentItem, "closingView") !== null)
        compare(findChild(nav.currentItem, "closingView").routeName, "/desktopPopup")
        findChild(nav.currentItem, "closingView").closed("exported")
        compare(result, "exported")
        compare(Array.from(own.shell.routes.names), ["/"])
        own.destroy()
        wait(0)
        DesktopDialog.showSendTx()
        compare(routes(), ["/registered", "/desktopPopup"], "the root's shell takes the pop-ups again")
    }

    Component {
        id: focusedControl
        TextInput {
            property int escapes: 0
            property int returns: 0
            width: 100
            height: 20
            Keys.onEscapePressed: (event) => { escapes++; event.accepted = true }
            Keys.onReturnPressed: (event) => { returns++; event.accepted = true }
        }
    }
    SignalSpy { id: escapes; signalName: "escapePressed" }
    SignalSpy { id: enters; signalName: "enterPressed" }

    function test_7_escapeAndReturnReachThePageAndTheFocusedControl() {
        const page = findChild(window.contentItem, "desktopWalletMain")
        verify(page !== null)
        escapes.target = page
        enters.target = page
        escapes.clear()
        enters.clear()
        // The main page keeps its keys while a dialog lies over it.
        Rig.setPageStatus("settingsPage")
        tryVerify(() => topOf("desktopNavigator") === "route:settingsPage")
        const control = focusedControl.createObject(navigator("desktopNavigator").currentItem)
        control.forceActiveFocus()
        tryVerify(() => control.activeFocus)

        keyClick(Qt.Key_Escape)
        compare(escapes.count, 1, "the page frame saw Escape")
        compare(control.escapes, 1, "and the focused control got it too")
        keyClick(Qt.Key_Return)
        compare(enters.count, 1)
        compare(control.returns, 1)
        keyClick(Qt.Key_Enter, Qt.KeypadModifier)
        compare(enters.count, 1, "the keypad's Enter is not the page's Enter")
        control.destroy()
    }

    Component {
        id: tabStop
        TextInput { width: 80; height: 20; activeFocusOnTab: true }
    }

    function test_8_tabStaysInsideTheTopRoute() {
        const below = tabStop.createObject(navigator("desktopNavigator").currentItem)
        // A dialog route (its view's own controls come round with the two added here).
        Rig.setPageStatus("settingsCurrency")
        tryVerify(() => topOf("desktopNavigator") === "route:settingsFiat")
        const dialog = navigator("desktopNavigator").currentItem
        const first = tabStop.createObject(dialog, { x: 300, y: 300 })
        const last = tabStop.createObject(dialog, { x: 300, y: 340 })
        first.forceActiveFocus()
        keyClick(Qt.Key_Tab)
        verify(last.activeFocus)
        let steps = 0
        do {
            keyClick(Qt.Key_Tab)
            verify(!below.activeFocus, "Tab never leaves the top route")
        } while (!first.activeFocus && ++steps < 20)
        verify(first.activeFocus, "Tab comes round to the route's first control")
        steps = 0
        do {
            keyClick(Qt.Key_Backtab)
            verify(!below.activeFocus, "nor does Backtab")
        } while (!last.activeFocus && ++steps < 20)
        verify(last.activeFocus, "and Backtab round to its last")
        keyClick(Qt.Key_Backtab)
        verify(first.activeFocus)
        below.destroy()
    }

    // The brightest point of `box` in a picture of the window (0 to 765).
    function brightest(box) {
        const image = grabImage(window.contentItem)
        let most = 0
        for (let y = Math.floor(box.y); y < box.y + box.height; ++y) {
            for (let x = Math.floor(box.x); x < box.x + box.width; ++x) {
                const c = image.pixel(x, y)
                most = Math.max(most, Math.round(255 * (c.r + c.g + c.b)))
            }
        }
        return most
    }
    function boxOf(item) { return item.mapToItem(window.contentItem, 0, 0, item.width, item.height) }

    function test_9_theNetworkBannerCoversNoDialog() {
        const launch = [window.width, window.height, window.minimumWidth, window.minimumHeight]
        // The content floor, the smallest content the window allows once its frame is known.
        window.minimumWidth = 1072
        window.minimumHeight = 620
        window.width = 1072
        window.height = 620
        tryCompare(window, "height", 620)
        const banner = findChild(window.contentItem, "envBanner")
        verify(banner.visible)
        const band = boxOf(banner)
        const bannerBottom = band.y + band.height
        // The dialogs of the route navigator, which the banner lies over, keep below it
        // (and as far from the bottom edge): the settings dialog and the send pop-up.
        Rig.setPageStatus("settingsPage")
        tryVerify(() => topOf("desktopNavigator") === "route:settingsPage")
        const frame = findChild(navigator("desktopNavigator").currentItem, "popupPageFrame")
        tryVerify(() => boxOf(frame).y >= bannerBottom, 2000, "the settings dialog's top " + boxOf(frame).y)
        verify(boxOf(frame).y + boxOf(frame).height <= window.height - bannerBottom)
        Rig.setPageStatus("registered")
        tryVerify(() => routes().length === 1)
        DesktopDialog.showSendTx()
        tryVerify(() => findChild(window.contentItem, "sendCreatePage") !== null)
        const panel = findChild(findChild(window.contentItem, "sendCreatePage"), "popupPanel")
        tryVerify(() => boxOf(panel).y >= bannerBottom, 2000, "the send pop-up's top " + boxOf(panel).y)
        DesktopDialog.closePopups()
        tryVerify(() => routes().length === 1)

        // The outer navigator's pop-ups cover everything: the banner, white over the main
        // page, lies dimmed under their barrier.
        waitForRendering(window.contentItem)
        verify(brightest(band) > 700, "the banner is white: " + brightest(band))
        DesktopDialog.showNeedRestartDialog()
        tryVerify(() => topOf("outerNavigator") === "route:desktopPopup")
        tryVerify(() => navigator("outerNavigator").currentItem.opacity === 1)
        waitForRendering(window.contentItem)
        verify(brightest(band) < 450, "the banner is under the pop-up's barrier: " + brightest(band))
        DesktopDialog.closePopups()
        tryVerify(() => outerRoutes().length === 1)
        window.minimumWidth = launch[2]
        window.minimumHeight = launch[3]
        window.width = launch[0]
        window.height = launch[1]
    }
}
