// A connected site's requests on the phone, in the 400 x 800 window: the connect
// question over the wallet; two taps on "Allow" send one acceptance (after the user's
// consent); a second request closed with the system back sends one refusal; a sign
// request shows the balance changes, the recipients in full and the network fee.
import QtQuick
import QtTest
import Corvanta.TestRig
import Corvanta.State
import Corvanta.Connect
import "WalletFixture.js" as F

TestCase {
    id: test
    name: "MobileSessions"
    when: windowShown
    property var window: null

    function item(name) { return findChild(window.contentItem, name) }
    function shot(name) {
        if (Rig.shotDir() === "")
            return
        wait(300)
        waitForRendering(window.contentItem, 2000)
        grabImage(window.contentItem).save(Rig.shotDir() + "/phone_" + name + ".png")
    }
    function responses() { return Rig.toLog().filter((to) => to.signerResponse !== undefined).map((to) => to.signerResponse) }
    function request(reqId) {
        Rig.postFrom({ signerRequest: { reqId: reqId, origin: "https://shop.example", ttlMilliseconds: "600000", connect: {} } })
    }

    function initTestCase() {
        // PIN protection on, so accepting asks for the PIN (the wallet's consent).
        window = Rig.launch(test, { mobile: true, listeners: true,
                                    settings: { env: 5, license_accepted: true, pinProtectionField: "true", pinSalt: "salt",
                                                pinEncryptedData: "data", pinIdentifierField: "id", pinHmac: "hmac" } })
        window.requestActivate()
        tryVerify(() => Rig.clientStarts() === 1)
        tryVerify(() => Rig.openPrompts().length === 1)
        Prompts.answer(Rig.openPrompts()[0].id, true)
        tryVerify(() => Rig.openPrompts().length === 0)
        F.loadWallet(Rig)
        tryVerify(() => findChild(window.contentItem, "walletMain") !== null, 5000)
    }

    function test_1_twoTapsOnAllowSendOneAccept() {
        Rig.clearToLog()
        request("req1")
        tryVerify(() => item("tolvaneDialog") !== null, 3000)
        tryCompare(item("tolvaneOrigin"), "text", "https://shop.example")
        shot("session_connect")
        const allow = item("tolvaneAccept")
        tryVerify(() => allow.enabled)
        mouseClick(allow)
        mouseClick(allow)
        // The acceptance asks the wallet's own consent: the PIN.
        tryVerify(() => Rig.openPrompts().some((p) => p.kind === "PinBlockade"))
        verify(!allow.enabled, "the accept waits for the running acceptance")
        Prompts.answer(Rig.openPrompts().find((p) => p.kind === "PinBlockade").id, true)
        tryVerify(() => responses().length === 1)
        compare(responses()[0].reqId, "req1")
        compare(responses()[0].accept, true)
        tryVerify(() => item("tolvaneDialog") === null, 3000, "the answered request closes its dialog")
        wait(100)
        compare(responses().length, 1)
    }

    function test_2_closingRejectsOnce() {
        Rig.clearToLog()
        request("req2")
        tryVerify(() => item("tolvaneDialog") !== null, 3000)
        keyClick(Qt.Key_Back)
        tryVerify(() => responses().length === 1)
        compare(responses()[0].reqId, "req2")
        compare(responses()[0].accept, false)
        tryVerify(() => item("tolvaneDialog") === null, 3000)
        wait(100)
        compare(responses().length, 1)
        compare(PageStatus.status, PageStatus.Status.Registered, "the back went to the dialog only")
    }

    function test_3_aSignRequestShowsBalancesRecipientsAndFee() {
        // Sign requests are taken only from a connected session's site.
        Rig.postFrom({ sessionList: { sessions: [{ sessionId: "s1", domain: "shop.example", isLocal: false }] } })
        tryCompare(Sessions.sessions, "count", 1)
        Rig.clearToLog()
        Rig.postFrom({ signerRequest: { reqId: "req3", origin: "shop.example", ttlMilliseconds: "600000", sign: {
            balances: [{ assetId: F.LBTC, amount: "-150230" }, { assetId: F.USDT, amount: "2500000000" }],
            recipients: [{ address: F.ADDRESS, amount: "150000", assetId: F.LBTC },
                         { address: F.ADDRESS2, amount: "1000", assetId: F.LBTC }],
            networkFee: "230" } } })
        tryVerify(() => item("tolvaneDialog") !== null, 3000)
        const rows = (name) => F.delegates(findChild(item(name), "signDetailsRows"), "signDetailsRow")
        compare(item("tolvaneTitle").text, "Pendrel: Signature Required")
        compare(item("tolvaneSignOrigin").text, "shop.example")
        tryVerify(() => rows("signBalances").length === 2)
        compare(rows("signBalances").map(r => findChild(r, "rowAmount").text), ["-0.00150230", "25.00000000"])
        compare(rows("signBalances").map(r => findChild(r, "rowTicker").text), ["L-BTC", "USDt"])
        tryVerify(() => rows("signRecipients").length === 2)
        compare(rows("signRecipients").map(r => findChild(r, "rowAmount").text), ["0.00150000 L-BTC", "0.00001000 L-BTC"])
        compare(rows("signNetworkFee").map(r => findChild(r, "rowAmount").text), ["0.00000230"])
        compare(item("tolvaneAccept").text, "Broadcast")
        shot("session_sign")
        keyClick(Qt.Key_Back)
        tryVerify(() => responses().length === 1)
        compare(responses()[0].accept, false)
        tryVerify(() => item("tolvaneDialog") === null, 3000)
    }
}
