// The kit's slider and the index-price tracking control built on it: a press reports the
// fraction of the track under the pointer, a drag past an end comes back only by the
// same distance, the arrow keys step one thousandth of the range from the value and
// Delete centres it, and only once the slider has the focus; the tracking control turns
// that into percents from -5 to +5 in steps of 0.01, and the limit review sends the
// factor the keys chose.
import QtQuick
import QtTest
import QtQml
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop
import Corvanta.TestRig
import "WalletFixture.js" as WalletFixture

TestCase {
    id: test
    name: "DesktopSliders"
    when: windowShown
    width: 600
    height: 400
    visible: true

    property var window: null
    readonly property string lbtc: "6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d"
    readonly property string usdt: "ce091c998b83c78bb71a632313ba3760f1763d9cfcffae02258ffa9865a37bd2"
    property var reported: []

    // 206 wide with a track 2 high: the track runs from x 2 to 202, 200 long.
    Component {
        id: sliderComponent
        CorvantaSlider {
            width: 206
            min: -5
            max: 5
            onChanged: (position) => test.reported.push(position)
        }
    }
    Component {
        id: trackingComponent
        DTrackingPrice {
            width: 400
            height: implicitHeight
            on: true
            onPercentChanged2: (p) => { test.reported.push(p); percent = p }
        }
    }

    Instantiator {
        id: prompts
        model: Prompts.open
        delegate: QtObject { required property int promptId }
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
    function routes() { return Array.from(findChild(window.contentItem, "desktopNavigator").stack.names) }
    function requests(variant) { return Rig.toLog().filter(r => r[variant] !== undefined).map(r => r[variant]) }
    function typeInto(field, text) {
        field.forceActiveFocus()
        field.selectAll()
        keyClick(Qt.Key_Delete)
        for (const c of text)
            keyClick(c)
    }
    function shoot(target, name) {
        if (Rig.shotDir() === "")
            return
        wait(300)
        grabImage(target).save(Rig.shotDir() + "/sliders_" + name + ".png")
    }
    function last() { return test.reported[test.reported.length - 1] }

    function initTestCase() {
        // PIN protection on: the order asks the PIN (answered here as the PIN dialog would).
        window = Rig.launch(test, { settings: { env: 5, pinProtectionField: "true", pinSalt: "salt",
                                                pinEncryptedData: "data", pinIdentifierField: "id", pinHmac: "hmac" } })
        tryVerify(() => Rig.clientStarts() === 1)
        tryVerify(() => Rig.openPrompts().length === 1)
        Prompts.answer(Rig.openPrompts()[0].id, true)
        tryVerify(() => Rig.openPrompts().length === 0)
        test.Window.window.requestActivate()
        tryVerify(() => test.Window.window.active)
    }

    function test_1_theSliderReportsFractionsOfItsTrack() {
        const slider = createTemporaryObject(sliderComponent, test, { x: 20, y: 20 })
        verify(slider)
        // Nothing bounds its height: the thumb's band and the default hatch marks.
        compare(slider.implicitHeight, 34)
        const unbounded = Qt.createQmlObject("import Corvanta.Kit; CorvantaSlider { y: 300 }", test, "unbounded")
        compare(unbounded.implicitWidth, 144)
        unbounded.destroy()

        // Keys do nothing before the slider has the focus.
        slider.value = 0
        keyClick(Qt.Key_Right)
        keyClick(Qt.Key_Delete)
        compare(test.reported, [])
        verify(!slider.focusHighlight)

        // A press reports the fraction under the pointer, clamped to the track.
        test.reported = []
        mouseClick(slider, 102, 10)
        mouseClick(slider, 0, 10)
        mouseClick(slider, 205, 10)
        compare(test.reported, [0.5, 0, 1])
        verify(slider.activeFocus && slider.focusHighlight)

        // With the focus a key steps a thousandth from the value, not from the last press.
        const keys = [
            { value: 0, key: Qt.Key_Right, position: 0.501 },
            { value: 0, key: Qt.Key_Left, position: 0.499 },
            { value: 3.2, key: Qt.Key_Delete, position: 0.5 },
            { value: 5, key: Qt.Key_Right, position: 1 },
            { value: -5, key: Qt.Key_Left, position: 0 },
        ]
        for (const step of keys) {
            slider.value = step.value
            test.reported = []
            keyClick(step.key)
            compare(test.reported.length, 1, "key " + step.key + " at " + step.value)
            fuzzyCompare(last(), step.position, 1e-12)
        }
        // Other keys pass by.
        test.reported = []
        keyClick(Qt.Key_Up)
        compare(test.reported, [])

        // A drag from 0.9 past the end reports 1 and comes back only by the same distance.
        test.reported = []
        mousePress(slider, 182, 10)
        mouseMove(slider, 282, 10, -1, Qt.LeftButton)
        mouseMove(slider, 232, 10, -1, Qt.LeftButton)
        mouseMove(slider, 182, 10, -1, Qt.LeftButton)
        mouseRelease(slider, 182, 10)
        compare(test.reported.length, 4)
        fuzzyCompare(test.reported[0], 0.9, 1e-12)
        compare(test.reported[1], 1)
        compare(test.reported[2], 1)
        fuzzyCompare(test.reported[3], 0.9, 1e-12)

        // The thumb stands where the value is; a value beyond the range is not corrected.
        slider.value = 0
        compare(slider.thumbX, 102)
        slider.value = 10
        compare(slider.thumbX, 302)
        // The callers' converter: two decimals of the slider's own range.
        compare(slider.valueAt(0.501, 2), 0.01)
        compare(slider.valueAt(0.123456, 2), -3.77)
    }

    function test_2_theTrackingControlStepsByAHundredthOfAPercent() {
        test.reported = []
        const control = createTemporaryObject(trackingComponent, test, { x: 20, y: 20 })
        verify(control)
        const slider = findChild(control, "trackingSlider")
        tryVerify(() => slider.visible && slider.width > 0)
        compare(findChild(control, "trackingValue").text, "0.0%")
        compare(findChild(control, "trackingMinimum").text, "-5.0%")
        compare(findChild(control, "trackingMaximum").text, "+5.0%")
        // A sell's worse end is the left one.
        compare(findChild(control, "trackingMinimum").color, Theme.dTrackingPriceStyle.sell)
        compare(findChild(control, "trackingMaximum").color, Theme.dTrackingPriceStyle.buy)

        // The ends are exactly -5 and +5.
        mouseClick(slider, 0, 10)
        mouseClick(slider, slider.width - 1, 10)
        compare(test.reported, [-5, 5])
        compare(findChild(control, "trackingValue").text, "+5.0%")
        // Delete: the middle; each arrow 0.01.
        test.reported = []
        keyClick(Qt.Key_Delete)
        keyClick(Qt.Key_Right)
        keyClick(Qt.Key_Right)
        keyClick(Qt.Key_Left)
        keyClick(Qt.Key_Left)
        keyClick(Qt.Key_Left)
        compare(test.reported, [0, 0.01, 0.02, 0.01, 0, -0.01])
        compare(findChild(control, "trackingValue").text, "-0.01%")
        control.percent = 1.25
        compare(findChild(control, "trackingValue").text, "+1.25%")
        // A buy swaps the ends' colours.
        control.buySide = true
        compare(findChild(control, "trackingMinimum").color, Theme.dTrackingPriceStyle.buy)
        shoot(control, "tracking")

        // Off: only the switch row; without the toggle action the switch cannot move.
        control.on = false
        verify(!slider.visible)
        control.toggleEnabled = false
        verify(!findChild(control, "trackingSwitch").enabled)
    }

    function test_3_theReviewSendsTheTrackingTheKeysChose() {
        window.requestActivate()
        tryVerify(() => window.active)
        Rig.postFrom({ walletLoaded: {} })
        tryVerify(() => item("desktopNavigator").currentItem.objectName === "route:registered")
        Prompts.hostReady = true
        for (const [id, ticker] of [[lbtc, "L-BTC"], [usdt, "USDt"]])
            Rig.postFrom({ newAsset: { assetId: id, name: ticker, ticker: ticker, icon: "", precision: 8,
                                       instantSwaps: true, swapMarket: true, ampMarket: false, unregistered: false } })
        Rig.postFrom({ balanceUpdate: { account: "REG", balances: [{ assetId: lbtc, amount: "100000000" }] } })
        Rig.postFrom({ marketList: { markets: [{ assetPair: { base: lbtc, quote: usdt }, feeAsset: "QUOTE", type: "STABLECOIN" }] } })
        Rig.postFrom({ marketPrice: { assetPair: { base: lbtc, quote: usdt }, indPrice: 30000 } })
        mouseClick(findChild(window.contentItem, "navigationButton1"))
        tryVerify(() => item("limitPanel") !== null)
        mouseClick(item("tradeDirSwitch"))
        tryVerify(() => OrderEntry.tradeDir === OrderEntry.TradeDir.Sell)
        typeInto(findChild(item("limitAmount"), "amountField"), "0.1")
        typeInto(findChild(item("limitPrice"), "amountField"), "30000")
        tryVerify(() => item("limitOrderButton").enabled)
        mouseClick(item("limitOrderButton"))
        tryVerify(() => routes().indexOf("/desktopLimitPanelReviewOrder") >= 0)
        tryVerify(() => item("trackingSwitch") !== null && item("trackingSwitch").enabled)
        waitForRendering(window.contentItem)
        WalletFixture.scrollIntoView(item("trackingSwitch"))
        waitForRendering(window.contentItem)
        mouseClick(item("trackingSwitch"))
        tryVerify(() => OrderEntry.trackIndexPrice)
        const slider = item("trackingSlider")
        tryVerify(() => slider.visible && slider.height > 0)
        waitForRendering(window.contentItem)
        // The focus as Tab gives it (the smallest window may have scrolled the slider out of
        // view); Delete centres it; three steps right, one left.
        slider.forceActiveFocus(Qt.TabFocusReason)
        tryVerify(() => slider.focusHighlight)
        keyClick(Qt.Key_Delete)
        tryCompare(OrderEntry, "trackingPercent", 0)
        for (const key of [Qt.Key_Right, Qt.Key_Right, Qt.Key_Right, Qt.Key_Left])
            keyClick(key)
        tryCompare(OrderEntry, "trackingPercent", 0.02)
        compare(item("trackingValue").text, "+0.02%")
        shoot(window.contentItem, "limit_review_tracking")

        Rig.clearToLog()
        mouseClick(item("reviewSubmit"))
        // (The user's consent may come in more than one question.)
        tryVerify(() => {
            while (prompts.count > 0)
                Prompts.answer(prompts.objectAt(0).promptId, true)
            return requests("orderSubmit").length === 1
        })
        const order = requests("orderSubmit")[0]
        compare(order.priceTracking, 1.0002)
        compare(order.price, undefined)
        compare(order.twoStep, false)
        tryVerify(() => routes().indexOf("/desktopLimitPanelReviewOrder") < 0)
    }
}
