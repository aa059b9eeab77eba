// A connected site's requests on the phone, in the 400 x 800 window: the connect
// question over the wallet; two taps on "Allow" send one acceptance (after the user's
// consent); a second request closed with the system back sends one refusal; a sign
// request shows the balance changes, the recipients in full and the network fee; Home's
// sessions button, inert without sessions, opens "Active sessions", whose "Disconnect
// all" asks to stop every session in the list's order, whose rows follow the library,
// and whose autosign tick asks for the PIN over it.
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
    function stops() { return Rig.toLog().filter((to) => to.stopSession !== undefined).map((to) => to.stopSession.sessionId) }
    // The shown item of that name (the frame keeps a hidden desktop close button too).
    function shown(node, name) {
        if (node.objectName === name && node.visible)
            return node
        const children = node.children || []
        for (let i = 0; i < children.length; ++i) {
            const found = shown(children[i], name)
            if (found !== null)
                return found
        }
        return null
    }
    function sessionRows() { return F.delegates(item("sessionRows"), "session:") }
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

    function test_1b_theTimeToLiveCountsDownOverTheOriginStrip() {
        Rig.clearToLog()
        Rig.postFrom({ signerRequest: { reqId: "reqTtl", origin: "https://ttl.example", ttlMilliseconds: "30000", connect: {} } })
        tryVerify(() => item("tolvaneDialog") !== null, 3000)
        tryCompare(item("tolvaneTtl"), "text", "Time-to-live: 30 seconds")
        compare(item("tolvaneStripOrigin").text, "https://ttl.example")
        verify(item("tolvaneOriginStrip").visible)
        Rig.advanceClock(1000)
        tryCompare(item("tolvaneTtl"), "text", "Time-to-live: 29 seconds")
        shot("session_connect_ttl")
        keyClick(Qt.Key_Back)
        tryVerify(() => item("tolvaneDialog") === null, 3000)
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

    function test_4_homeSessionsButtonOpensTheSessionsAndDisconnectsAll() {
        UiStateArgs.selectIndex(0)
        Rig.postFrom({ sessionList: { sessions: [] } })
        tryCompare(Sessions.sessions, "count", 0)
        const button = item("tolvaneConnections")
        verify(button !== null)
        verify(!button.enabled, "no sessions: nothing to open")
        verify(!item("tolvaneConnectionsBadge").visible)
        mouseClick(button)
        wait(50)
        compare(item("tolvaneSessionsDialog"), null)

        Rig.postFrom({ sessionList: { sessions: [{ sessionId: "s1", domain: "shop.example", isLocal: false },
                                                 { sessionId: "s2", domain: "invoice-tool", isLocal: true },
                                                 { sessionId: "s3", domain: "dex.example", isLocal: false }] } })
        tryCompare(item("tolvaneConnectionsBadgeText"), "text", "3")
        verify(button.enabled)
        verify(item("tolvaneConnectionsBadge").visible)
        shot("home_sessions")

        // The close button only closes it.
        mouseClick(button)
        tryVerify(() => item("tolvaneSessionsDialog") !== null)
        Rig.clearToLog()
        mouseClick(shown(item("tolvaneSessionsDialog"), "popupClose"))
        tryVerify(() => item("tolvaneSessionsDialog") === null)
        compare(stops(), [])

        mouseClick(button)
        tryVerify(() => item("tolvaneSessionsDialog") !== null)
        tryVerify(() => sessionRows().length === 3)
        compare(sessionRows().map(r => findChild(r, "sessionDomain").fullText), ["shop.example", "invoice-tool", "dex.example"])
        compare(sessionRows().map(r => findChild(r, "sessionAutosign").visible), [false, true, false])
        verify(!item("noActiveSessions").visible)
        shot("sessions")

        // Auto-sign asks for the PIN, shown over the sessions.
        mouseClick(findChild(sessionRows()[1], "sessionAutosign"))
        tryVerify(() => Rig.openPrompts().some((p) => p.kind === "PinBlockade"))
        const pin = findChild(window.contentItem, "mobilePrompts")
        verify(pin.z > item("phoneDialogs").z, "the PIN lies over the dialog")
        shot("sessions_autosign_pin")
        Prompts.answer(Rig.openPrompts().find((p) => p.kind === "PinBlockade").id, true)
        tryVerify(() => findChild(sessionRows()[1], "sessionAutosign").checked)
        verify(item("tolvaneSessionsDialog") !== null, "the answer leaves the sessions open")

        Rig.clearToLog()
        mouseClick(item("disconnectAllSessions"))
        compare(stops(), ["s1", "s2", "s3"])
        wait(50)
        compare(sessionRows().length, 3, "rows stay until the library reports them gone")
        Rig.postFrom({ sessionRemoved: { sessionId: "s2" } })
        tryVerify(() => sessionRows().length === 2)
        compare(sessionRows().map(r => findChild(r, "sessionDomain").fullText), ["shop.example", "dex.example"])
        tryCompare(item("tolvaneConnectionsBadgeText"), "text", "2")
        Rig.postFrom({ sessionRemoved: { sessionId: "s1" } })
        Rig.postFrom({ sessionRemoved: { sessionId: "s3" } })
        tryVerify(() => item("noActiveSessions").visible)
        verify(!item("disconnectAllSessions").visible)
        verify(item("tolvaneSessionsDialog") !== null, "the last removal leaves the dialog open")
        shot("sessions_none")

        // The system back closes the dialog and goes no further.
        keyClick(Qt.Key_Back)
        tryVerify(() => item("tolvaneSessionsDialog") === null)
        wait(200)
        verify(!item("exitNotice").visible, "the back went to the dialog only")
        compare(Rig.platformCalls().filter((call) => call.startsWith("exit")), [])
        compare(PageStatus.status, PageStatus.Status.Registered)
        verify(!button.enabled)
    }
}
