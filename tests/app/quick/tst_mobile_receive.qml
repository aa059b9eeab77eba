// Receiving on the phone, in the 400 x 800 window: the account choice, the address
// asked on each visit, its QR code and its groups of four with the first two and the
// last two highlighted; copy with the page's own banner, and no Verify for a software
// wallet.
import QtQuick
import QtTest
import Corvanta.TestRig
import Corvanta.State
import Corvanta.Kit
import "WalletFixture.js" as F

TestCase {
    id: test
    name: "MobileReceive"
    when: windowShown
    property var window: null
    // 43 characters: ten groups of four and one of three.
    readonly property string shortAddress: "ex1qqlkd6cu3m9w4xrgzvnnhjs2npxmeqk6cjm0q4c8"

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
    function recvRequests() { return Rig.toLog().filter((to) => to.getRecvAddress !== undefined).map((to) => to.getRecvAddress) }
    function groupLabels() {
        const flow = item("addressGroups")
        const labels = []
        for (let i = 0; i < flow.children.length; ++i) {
            if (flow.children[i].text !== undefined)
                labels.push(flow.children[i])
        }
        return labels
    }

    function initTestCase() {
        window = Rig.launch(test, { mobile: true, settings: { env: 5 } })
        window.requestActivate()
        tryVerify(() => Rig.clientStarts() === 1)
        F.loadWallet(Rig)
        tryVerify(() => topPage() === "page:WalletMain", 5000)
    }

    function test_1_homeReceiveChoosesTheAccountThenAsks() {
        mouseClick(item("homeReceiveRound"))
        tryVerify(() => topPage() === "page:GenerateAddressScreen")
        compare(Payments.receiveAccount, Assets.Account.Reg)
        shot("generate_address")
        Rig.clearToLog()
        mouseClick(item("accountOption1"))
        compare(Payments.receiveAccount, Assets.Account.Amp)
        compare(topPage(), "page:GenerateAddressScreen", "tapping the other card only selects it")
        mouseClick(item("accountOption1"))
        tryVerify(() => topPage() === "page:AssetReceiveScreen")
        tryVerify(() => recvRequests().length === 1)
        compare(recvRequests(), ["AMP_"])
        keyClick(Qt.Key_Escape)
        tryVerify(() => topPage() === "page:GenerateAddressScreen")
    }

    function test_2_aShortAddressShowsElevenGroupsWithTheEndsHighlighted() {
        // Each visit starts on the regular account.
        compare(Payments.receiveAccount, Assets.Account.Reg)
        mouseClick(item("generateButton"))
        tryVerify(() => topPage() === "page:AssetReceiveScreen")
        Rig.postFrom({ recvAddress: { addr: { addr: shortAddress }, account: "REG" } })
        tryCompare(Payments, "receiveAddress", shortAddress)
        compare(shortAddress.length, 43)
        const labels = groupLabels()
        compare(labels.length, 11)
        compare(labels[10].text, "4c8")
        const highlighted = []
        for (let i = 0; i < labels.length; ++i) {
            if (Qt.colorEqual(labels[i].color, Theme.accent))
                highlighted.push(i)
        }
        compare(highlighted, [0, 1, 9, 10])
        compare(item("receiveQr").text, shortAddress)
        mouseClick(item("wrapToggle"))
        verify(item("addressText").visible)
        compare(item("addressText").text, shortAddress)
        mouseClick(item("wrapToggle"))
        verify(!item("verifyAddress").visible, "a software wallet has nothing to verify on")
        verify(!item("verifyState").visible)
        shot("receive")
        Rig.clearPlatformCalls()
        mouseClick(item("copyAddressRound"))
        verify(Rig.platformCalls().some((call) => call.indexOf(shortAddress) >= 0), Rig.platformCalls().join("\n"))
        // The page's own banner names the account; it goes by itself.
        tryCompare(item("copiedBanner"), "opacity", 1)
        compare(findChild(item("copiedBanner"), "copiedBannerText").text, "Liquid address copied")
        tryCompare(item("copiedBanner"), "opacity", 0, 3000)
    }
}
