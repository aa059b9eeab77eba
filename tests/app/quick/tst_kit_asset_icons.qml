// Asset icons in the views of both layouts: given an asset the wallet does not know, a
// view draws the filled help icon, given no asset the help outline, never an empty box;
// the order rows leave an unknown asset's box empty as they always did; a help icon
// gives way to the asset's own once its icon arrives.
import QtQuick
import QtTest
import Corvanta.Kit
import Corvanta.State
import Corvanta.TestRig
import "WalletFixture.js" as F

TestCase {
    id: test
    name: "KitAssetIcons"
    when: windowShown
    width: 900
    height: 700
    visible: true

    readonly property string unknownId: "ab".repeat(32)
    // A 4 x 4 red PNG.
    readonly property string redIcon: "iVBORw0KGgoAAAANSUhEUgAAAAQAAAAECAIAAAAmkwkpAAAAEElEQVR4nGP4z8AARwzEcQCukw/x0F8jngAAAABJRU5ErkJggg=="

    Rectangle {
        id: stage
        width: 900
        height: 700
        color: "#0F3A57"
    }

    function initTestCase() {
        Rig.launch(test, {})
        tryVerify(() => Rig.clientStarts() === 1)
        F.loadWallet(Rig)
        tryVerify(() => Assets.ticker(F.LBTC) === "L-BTC")
    }

    // The views that draw an asset's icon, each built for one asset id (`%1`).
    readonly property var views: [
        { tag: "MarketAssetRow", module: "Corvanta.Desktop", text: 'MarketAssetRow { width: 300; assetId: "%1"; amount: "1"; label: "Available" }' },
        { tag: "MarketAmountTextField", module: "Corvanta.Desktop", text: 'MarketAmountTextField { width: 400; title: "Amount"; assetId: "%1" }' },
        { tag: "DropdownAmountTextField", module: "Corvanta.Desktop", text: 'DropdownAmountTextField { width: 400; label: "Deliver"; assetId: "%1" }' },
        { tag: "DSendPopupAddressAmountItem", module: "Corvanta.Desktop", text: 'DSendPopupAddressAmountItem { width: 500; height: 40; address: "lq1"; amount: "1"; assetId: "%1" }' },
        { tag: "AssetItem", module: "Corvanta.Mobile", text: 'AssetItem { width: 360; height: 72; assetId: "%1" }' },
        { tag: "TxDetailsAssetListItem", module: "Corvanta.Mobile", text: 'TxDetailsAssetListItem { width: 360; height: 44; assetId: "%1"; amount: "+1" }' }
    ]

    function build(view, assetId) {
        const text = "import QtQuick; import " + view.module + "; " + view.text.arg(assetId)
        const object = Qt.createQmlObject(text, stage, view.tag)
        verify(object, view.tag)
        return object
    }

    // The asset icon inside `root`: the first image that shows an asset's icon or
    // nothing at all (the kit's own icons come from another provider).
    function iconIn(root) {
        if (root.status !== undefined && root.sourceSize !== undefined && root.fillMode !== undefined) {
            const source = String(root.source)
            if (source === "" || source.startsWith("image://asset/"))
                return root
        }
        const children = root.children || []
        for (let i = 0; i < children.length; ++i) {
            const found = iconIn(children[i])
            if (found)
                return found
        }
        return null
    }

    function shown(item) {
        for (let p = item; p && p !== stage; p = p.parent) {
            if (!p.visible || p.opacity === 0)
                return false
        }
        return item.width > 0 && item.height > 0
    }

    // The colour drawn at a point of the icon (fractions of its size), read from the
    // stage as the screen shows it.
    function colourAt(icon, fx, fy) {
        waitForRendering(stage)
        const image = grabImage(stage)
        const p = icon.mapToItem(stage, icon.width * fx, icon.height * fy)
        const x = Math.floor(p.x)
        const y = Math.floor(p.y)
        return { red: image.red(x, y), green: image.green(x, y), blue: image.blue(x, y) }
    }

    // Left of the centre, inside the disc: the filled help icon is white there, the
    // outline leaves the background showing.
    function whiteInside(icon) {
        const c = colourAt(icon, 0.3, 0.5)
        return c.red > 200 && c.green > 200 && c.blue > 200
    }

    function dispose(view) {
        view.visible = false
        view.destroy()
    }

    function test_1_unknownAndEmptyIdsShowTheHelpIcons_data() {
        return test.views.map((view) => ({ tag: view.tag, view: view }))
    }

    function test_1_unknownAndEmptyIdsShowTheHelpIcons(data) {
        const cases = [
            { assetId: "", source: "image://asset/", filled: false },
            { assetId: test.unknownId, source: "image://asset/" + test.unknownId + "/help", filled: true }
        ]
        for (const c of cases) {
            const view = build(data.view, c.assetId)
            const icon = iconIn(view)
            const what = JSON.stringify(c.assetId)
            verify(icon, "the view has no asset icon")
            verify(shown(icon), "the icon is not on the screen for " + what)
            tryVerify(() => icon.status === Image.Ready, 2000, "no image for " + what)
            compare(whiteInside(icon), c.filled, c.filled ? "the filled help icon" : "the help outline")
            compare(String(icon.source), c.source)
            dispose(view)
        }
    }

    // A known asset without an icon shows the filled help icon until its icon comes; the
    // icon then replaces it in the same view.
    function test_2_theAssetsIconReplacesTheHelpIcon() {
        const lateId = "cd".repeat(32)
        Rig.postFrom({ newAsset: F.asset(lateId, "LATE", 8) })
        tryVerify(() => Assets.ticker(lateId) === "LATE")
        const view = build(test.views[0], lateId)
        const icon = iconIn(view)
        tryCompare(icon, "status", Image.Ready)
        verify(whiteInside(icon), "the filled help icon")
        Rig.postFrom({ newAsset: F.asset(lateId, "LATE", 8, { icon: test.redIcon }) })
        tryVerify(() => {
            const c = colourAt(icon, 0.5, 0.5)
            return c.red > 200 && c.green < 60 && c.blue < 60
        }, 3000, "the asset's red icon")
        compare(String(icon.source), "image://asset/" + lateId)
        dispose(view)
    }

    // The policy asset without an icon of its own shows the program's Liquid Bitcoin
    // icon (a teal disc), in every view (an icon the registry gave it wins: the rules'
    // test `PolicyIcon` has the cases).
    function test_2b_thePolicyAssetShowsTheProgramsOwnIcon_data() {
        return test.views.map((view) => ({ tag: view.tag, view: view }))
    }
    function test_2b_thePolicyAssetShowsTheProgramsOwnIcon(data) {
        const view = build(data.view, F.LBTC)
        const icon = iconIn(view)
        verify(icon && shown(icon))
        tryCompare(icon, "status", Image.Ready)
        compare(String(icon.source), "image://asset/" + F.LBTC)
        // Near the top, inside the disc and above the B.
        const c = colourAt(icon, 0.5, 0.14)
        verify(c.green > 120 && c.blue > 100 && c.red < 90, "teal: " + JSON.stringify(c))
        dispose(view)
    }
    // The order rows: an asset the wallet does not know leaves its box empty.
    function test_3_orderRowsLeaveAnUnknownAssetEmpty() {
        const cell = Qt.createQmlObject('import QtQuick; import Corvanta.Desktop; AssetCell { assetId: "%1"; text: "1" }'.arg(test.unknownId), stage, "AssetCell")
        const icon = iconIn(cell)
        compare(String(icon.source), "")
        cell.assetId = F.USDT
        compare(String(icon.source), "image://asset/" + F.USDT + "/help")
        dispose(cell)
    }

    // One picture of the sample: each view with an unknown asset, then with none.
    function test_4_picture() {
        if (Rig.shotDir() === "")
            skip("pictures only under scripts/gallery")
        const built = []
        let y = 8
        for (const view of test.views) {
            for (const id of [test.unknownId, ""]) {
                const object = build(view, id)
                object.x = id === "" ? 460 : 8
                object.y = y
                built.push(object)
            }
            y += Math.max(built[built.length - 1].height, 40) + 12
        }
        wait(300)
        waitForRendering(stage, 2000)
        grabImage(stage).save(Rig.shotDir() + "/kit_asset_icons.png")
        for (const object of built)
            object.destroy()
    }
}
