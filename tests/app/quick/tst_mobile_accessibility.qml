// The phone's pages through the accessibility tree, in the 400 x 800 window: every
// control the tree offers as a button (or check box, radio button, link) answers a
// screen reader's Press as a tap does, so the layout can be used without a pointer.
// Each control is pressed through the tree on a freshly opened page and must emit the
// signal its tap emits; Home's Receive opens the address page that way.
import QtQuick
import QtTest
import Corvanta.TestRig
import Corvanta.State
import Corvanta.Core
import "WalletFixture.js" as F

TestCase {
    id: test
    name: "MobileAccessibility"
    when: windowShown
    property var window: null

    function pages() { return findChild(window.contentItem, "mobilePages") }
    function topPage() { return pages().currentItem ? pages().currentItem.objectName : "" }
    function item(name) { return findChild(window.contentItem, name) }

    SignalSpy { id: spy }

    function initTestCase() {
        window = Rig.launch(test, { mobile: true, settings: { env: 5 } })
        window.requestActivate()
        tryVerify(() => Rig.clientStarts() === 1)
        F.loadWallet(Rig)
        tryVerify(() => topPage() === "page:WalletMain", 5000)
        Rig.postFrom({ balanceUpdate: { account: "REG", balances: [{ assetId: F.LBTC, amount: "150000000" }] } })
        Rig.postFrom({ syncComplete: {} })
        Rig.postFrom({ updatedTxs: { items: [
            F.tx("aa01", 1700000000000, [{ assetId: F.LBTC, amount: "-100250" }], 250),
            F.tx("aa02", 1700000100000, [{ assetId: F.USDT, amount: "2500000000" }], 300, [1, 2])
        ] } })
        Rig.postFrom({ updatedPegs: { orderId: "order1", items: [
            { id: "peg1", createdAt: "1700000200000",
              peg: { isPegIn: true, amountSend: "100000", amountRecv: "99900", addrSend: "tb1qsend",
                     addrRecv: F.ADDRESS, txidSend: "bb01" } }] } })
    }

    // The path of `target` below `root`, by child positions: the same control of a page
    // opened again in the same state.
    function pathOf(target, root) {
        const parts = []
        for (let p = target; p && p !== root; p = p.parent) {
            const siblings = p.parent ? p.parent.children : []
            let at = -1
            for (let i = 0; i < siblings.length; ++i) {
                if (siblings[i] === p)
                    at = i
            }
            parts.unshift((p.objectName || "") + "#" + at)
        }
        return parts.join("/")
    }
    // The press must reach the signal a tap emits: the control's own, or that of the
    // control an accessible item stands for (its nearest ancestor with one).
    function pressEmits(target) {
        for (let control = target; control; control = control.parent) {
            for (const signalName of ["clicked", "toggled", "tapped"]) {
                spy.clear()
                spy.signalName = ""
                spy.target = control
                spy.signalName = signalName
                if (!spy.valid)
                    continue
                if (!Rig.accessiblePress(target))
                    return "no Press action"
                return spy.count === 1 ? "" : signalName + " emitted " + spy.count + " times"
            }
        }
        return "no signal a tap would emit"
    }
    function closeQuestions() {
        for (const prompt of Rig.openPrompts())
            Prompts.answer(prompt.id, false)
    }
    // Presses every button of the page that `open` shows, each on a page opened afresh.
    function sweep(what, open) {
        const checked = {}
        const faults = []
        for (let round = 0; round < 60; ++round) {
            closeQuestions()
            open()
            waitForRendering(window.contentItem)
            const root = pages().currentItem
            verify(root !== null, what)
            const next = Rig.accessibleButtons(root).find((b) => checked[pathOf(b, root)] === undefined)
            if (next === undefined)
                break
            const path = pathOf(next, root)
            checked[path] = true
            const fault = pressEmits(next)
            if (fault !== "")
                faults.push(path + " (" + (next.Accessible ? next.Accessible.name : "") + "): " + fault)
        }
        closeQuestions()
        verify(Object.keys(checked).length > 0, what + ": no buttons found on " + topPage())
        compare(faults, [], what)
    }
    function showStatus(status, before) {
        Rig.setPageStatus(before === undefined ? "settingsPage" : before)
        Rig.setPageStatus(status)
    }

    function test_homeReceiveOpensTheAddressPageByPress() {
        showStatus("registered")
        UiStateArgs.selectIndex(0)
        tryVerify(() => item("homeReceiveRound") !== null)
        verify(Rig.accessiblePress(item("homeReceiveRound")))
        tryVerify(() => topPage() === "page:GenerateAddressScreen")
    }

    function test_everyButtonAnswersPress_data() {
        return [
            { tag: "home", open: () => { showStatus("registered"); UiStateArgs.selectIndex(0) } },
            { tag: "assets", open: () => { showStatus("registered"); UiStateArgs.selectIndex(1) } },
            { tag: "assetDetails", open: () => {
                showStatus("registered"); UiStateArgs.show(1, UiStateArgs.NavigationItem.AssetDetails); Assets.selectAsset(F.LBTC) } },
            { tag: "transactions", open: () => showStatus("transactions") },
            { tag: "txDetails", open: () => { showStatus("transactions"); Wallet.openTxDetails("aa01") } },
            { tag: "pegDetails", open: () => { showStatus("transactions"); Wallet.openTxDetails("peg1") } },
            { tag: "settings", open: () => showStatus("settingsPage", "registered") },
            { tag: "network", open: () => showStatus("settingsNetwork") },
            { tag: "about", open: () => showStatus("settingsAboutUs") },
            { tag: "receive", open: () => showStatus("generateWalletAddress") },
            { tag: "receiveAddress", open: () => showStatus("walletAddressDetail") },
            { tag: "pay", open: () => showStatus("paymentPage") },
        ]
    }
    function test_everyButtonAnswersPress(data) {
        sweep(data.tag, data.open)
    }

    // Last: its presses start wallet flows of their own.
    function test_zFirstLaunchButtonsAnswerPress() {
        sweep("firstLaunch", () => showStatus("noWallet"))
    }
}
