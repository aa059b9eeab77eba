// Connected sites on the desktop main page, on the fake library: the bell and its menu
// of connect and sign requests (answers, lifetimes on the manual clock, "Clear all"),
// the connected-sessions menu ("Disconnect all", auto-sign behind the PIN) and the
// question about a local program's key. Every answer is read from the request log.
import QtQuick
import QtTest
import Corvanta.TestRig
import Corvanta.State
import Corvanta.Connect
import Corvanta.Desktop
import "WalletFixture.js" as F

TestCase {
    id: test
    name: "DesktopConnect"
    when: windowShown
    property var window: null

    // Two client keys (SubjectPublicKeyInfo DER, 2048-bit RSA).
    readonly property string key1: "MIIBIjANBgkqhkiG9w0BAQEFAAOCAQ8AMIIBCgKCAQEAqwObezh1SBdwQa8kEEfnZGCGu01mYjK+yfcClR7jwNHWxV5PA3QOZFsf2CiJkFpWcA6rYzjFskl3VVmO/fqjNLG5Orpvh3aqvDi0J7iGgExrGjMlJlH4fMcqshVfseqkX53Q9izGpAPr4RJh/0nxzvGSjS9WuuBORLIkSH8V6s8hInF8F4I0+zgSBtpgklV69d4+9/qOPs9ykyUcYjAIAhPTd45sxBWZmVPnBCrbTJHTr5og/UyhB6vVEAPfMw7Z8qREYISgXuTOsGEb21gmy+4mmCkgANy0rTlY0OEjyk/Bvld7iobmiwp3XS2nyiYHWo4/44paNLkWhGQPxRiYawIDAQAB"
    readonly property string key2: "MIIBIjANBgkqhkiG9w0BAQEFAAOCAQ8AMIIBCgKCAQEAzV9EhScE6UKgHIATNrVxs/8J0itZCjTE4tDmR7XPAhlTujPyk+sF4iFD2cPjbQHC7ThsvYq/n5fRCkKkXYYkeuc0i0mp/ORlvsIGOT3jMsNfNNAZOP6G9UlRt/0s0vKu8ckrUgNW3/yj2oqMRfJO9tFEEPSc/vgPdJqc4hiyRK2q0uryrvM0INu1Dtzmc97hNhMBNNkBJYuHmRVKZuF+7ApmIwcEt0ixb1XQeC5wxBLqD0QohR7eNmKhpra3Ojoz04WPDWDJjNQa71d0490L3OMtRPfwX428KTOBOfetx0wZkNBviFrfcXJI3vv9QYHolDx/KRBHsnKYU4RK4vsFvQIDAQAB"

    // A picture of the window for scripts/gallery (only when it asks for them).
    function shot(name) {
        if (Rig.shotDir() === "")
            return
        wait(400)
        waitForRendering(window.contentItem, 2000)
        grabImage(window.contentItem).save(Rig.shotDir() + "/connect_" + name + ".png")
    }

    function initTestCase() {
        // PIN protection on: accepting a request and granting auto-sign ask for the PIN.
        window = Rig.launch(test, { settings: { env: 5, pinProtectionField: "true", pinSalt: "salt",
                                                pinEncryptedData: "data", pinIdentifierField: "id", pinHmac: "hmac" } })
        window.requestActivate()
        tryVerify(() => Rig.clientStarts() === 1)
        tryVerify(() => Rig.openPrompts().length === 1)
        Prompts.answer(Rig.openPrompts()[0].id, true)
        tryVerify(() => Rig.openPrompts().length === 0)
        F.loadWallet(Rig)
        Rig.postFrom({ balanceUpdate: { account: "REG", balances: [{ assetId: F.LBTC, amount: "100000000" }] } })
        // The library's sessions: sign requests are taken only from their domains.
        Rig.postFrom({ sessionList: { sessions: [
            { sessionId: "s1", domain: "shop.example", isLocal: false },
            { sessionId: "s2", domain: "invoice-tool", isLocal: true },
            { sessionId: "s3", domain: "dex.example", isLocal: false }] } })
        tryVerify(() => findChild(window.contentItem, "DHome") !== null, 5000)
        tryCompare(Sessions.sessions, "count", 3)
        waitForRendering(window.contentItem, 2000)
    }

    function cleanup() {
        Connect.clearAll()
        ToolbarMenus.notificationsOpen = false
        ToolbarMenus.sessionsOpen = false
        tryVerify(() => !notificationMenu().visible && !sessionsMenu().visible)
        for (const prompt of Rig.openPrompts())
            Prompts.answer(prompt.id, false)
        tryVerify(() => Notifications.acceptingReqIds.length === 0)
        Rig.clearToLog()
    }

    function notificationMenu() { return findChild(window.contentItem, "notificationMenu") }
    function outsideMenus(item) {
        const layer = findChild(window.contentItem, "toolbarMenuLayer")
        for (let it = item; it !== null; it = it.parent) {
            if (it === layer)
                return false
        }
        return item !== null
    }
    // The menu has unfolded: what it shows can be clicked.
    function menuOpened(menu) { tryCompare(menu, "unfold", 1) }
    // Requests that answer a site or end a session.
    function answers() { return Rig.toLog().filter(r => r.signerResponse !== undefined || r.stopSession !== undefined) }
    function sessionsMenu() { return findChild(window.contentItem, "sessionsMenu") }
    function card(id) { return findChild(notificationMenu(), "notificationCard:" + id) }
    function cardChild(id, name) { return findChild(card(id), name) }
    function responses() { return Rig.toLog().filter(r => r.signerResponse !== undefined).map(r => r.signerResponse) }
    function stops() { return Rig.toLog().filter(r => r.stopSession !== undefined).map(r => r.stopSession.sessionId) }
    // The id of the newest request, once `count` requests are listed (the list starts
    // empty in every test and ids count up by one).
    function listedId(count) {
        tryCompare(Notifications.requests, "count", count)
        return Notifications.nextPendingId + count - 1
    }

    function connectRequest(reqId, origin, ttl) {
        Rig.postFrom({ signerRequest: { reqId: reqId, origin: origin, ttlMilliseconds: String(ttl), connect: {} } })
    }
    function signRequest(reqId, origin, ttl) {
        Rig.postFrom({ signerRequest: { reqId: reqId, origin: origin, ttlMilliseconds: String(ttl), sign: {
            balances: [{ assetId: F.LBTC, amount: "-150230" }, { assetId: F.USDT, amount: "2500000000" }],
            recipients: [{ address: F.ADDRESS, amount: "150000", assetId: F.LBTC },
                         { address: F.ADDRESS2, amount: "1000", assetId: F.LBTC }],
            networkFee: "230" } } })
    }
    function test_01_anEmptyBellOpensAnEmptyMenu() {
        const bell = findChild(window.contentItem, "toolbarNotifications")
        compare(findChild(bell, "bellIcon").name, "bell")
        verify(!findChild(bell, "bellDot").visible)
        mouseClick(bell)
        menuOpened(notificationMenu())
        compare(notificationMenu().height, 163)
        verify(findChild(notificationMenu(), "noNotifications").visible)
        verify(!findChild(notificationMenu(), "clearAllNotifications").visible)
        // A click beside the menu closes it and reaches nothing under it.
        mouseClick(window.contentItem, 100, 400)
        tryVerify(() => !notificationMenu().visible)
        compare(answers(), [])
    }

    function test_02_aRequestWithoutLifetimeLeftIsDropped() {
        signRequest("r-zero", "shop.example", 0)
        connectRequest("r-zero2", "shop.example", 0)
        wait(100)
        compare(Notifications.requests.count, 0)
        verify(!ToolbarMenus.notificationsOpen)
        compare(responses(), [])
    }

    function test_03_aRequestExpiresAfterItsLifetimeAndNothingIsSent() {
        connectRequest("r-ttl", "shop.example", 1500)
        const id = listedId(1)
        // The first waiting request opens the menu by itself, with no button focused:
        // a stray Enter accepts nothing.
        tryVerify(() => ToolbarMenus.notificationsOpen)
        menuOpened(notificationMenu())
        compare(notificationMenu().height, 358 + 58)
        verify(card(id) !== null)
        verify(!cardChild(id, "notificationAccept").activeFocus)
        keyClick(Qt.Key_Return)
        keyClick(Qt.Key_Space)
        compare(cardChild(id, "notificationTtl").text, "Time-to-live: 1 seconds")
        Rig.advanceClock(1000)
        tryCompare(cardChild(id, "notificationTtl"), "text", "Time-to-live: 0 seconds")
        Rig.advanceClock(499)
        compare(Notifications.requests.count, 1)
        Rig.advanceClock(1)
        tryCompare(Notifications.requests, "count", 0)
        // Nothing waits any more: the menu closes by itself.
        tryVerify(() => !notificationMenu().visible)
        compare(responses(), [])
    }

    function test_04_aDoubleAcceptSendsOneAnswer() {
        signRequest("r-double", "shop.example", 600000)
        const id = listedId(1)
        tryVerify(() => card(id) !== null)
        menuOpened(notificationMenu())
        compare(notificationMenu().height, 475 + 58)
        const accept = cardChild(id, "notificationAccept")
        compare(accept.text, "Broadcast")
        mouseClick(accept)
        tryVerify(() => Rig.openPrompts().length === 1)
        compare(Rig.openPrompts()[0].kind, "PinBlockade")
        // The PIN dialog has the keyboard, not the menu under it.
        tryVerify(() => outsideMenus(window.activeFocusItem))
        verify(!accept.enabled)
        mouseClick(accept)
        Connect.accept(id, "r-double")
        wait(50)
        compare(Rig.openPrompts().length, 1)
        compare(responses(), [])
        Prompts.answer(Rig.openPrompts()[0].id, true)
        tryCompare(Notifications.requests, "count", 0)
        compare(responses(), [{ reqId: "r-double", accept: true }])
        compare(Notifications.acceptingReqIds, [])
        tryVerify(() => !notificationMenu().visible)
    }

    function test_05_aRequestThatExpiresDuringThePinSendsNothing() {
        signRequest("r-pin", "shop.example", 1500)
        const id = listedId(1)
        tryVerify(() => card(id) !== null)
        menuOpened(notificationMenu())
        mouseClick(cardChild(id, "notificationAccept"))
        tryVerify(() => Rig.openPrompts().length === 1)
        Rig.advanceClock(1500)
        tryCompare(Notifications.requests, "count", 0)
        Prompts.answer(Rig.openPrompts()[0].id, true)
        tryVerify(() => Notifications.acceptingReqIds.length === 0)
        wait(50)
        compare(responses(), [])
    }

    function test_06_aRefusedPinLeavesTheRequestAndCancelRefuses() {
        connectRequest("r-refuse", "web.example", 600000)
        const id = listedId(1)
        tryVerify(() => card(id) !== null)
        menuOpened(notificationMenu())
        const accept = cardChild(id, "notificationAccept")
        compare(accept.text, "Connect")
        compare(cardChild(id, "notificationOrigin").fullText, "web.example")
        mouseClick(accept)
        tryVerify(() => Rig.openPrompts().length === 1)
        Prompts.answer(Rig.openPrompts()[0].id, false)
        tryVerify(() => accept.enabled)
        compare(Notifications.requests.count, 1)
        compare(responses(), [])
        mouseClick(cardChild(id, "notificationReject"))
        tryCompare(Notifications.requests, "count", 0)
        compare(responses(), [{ reqId: "r-refuse", accept: false }])
    }

    function test_07_theNewestCardIsOnTopAndClearAllSendsNothing() {
        connectRequest("r-c", "shop.example", 600000)
        const connectId = listedId(1)
        signRequest("r-s", "shop.example", 600000)
        const signId = listedId(2)
        tryVerify(() => card(signId) !== null && card(connectId) !== null)
        // The menu fits the newest card; the older one is reached by scrolling.
        menuOpened(notificationMenu())
        compare(notificationMenu().height, 475 + 58)
        tryVerify(() => card(signId).y < card(connectId).y)
        compare(findChild(card(signId), "signBalances") !== null, true)
        const findings = findChild(notificationMenu(), "notificationList")
        verify(findings.contentHeight > findings.height)
        shot("notifications_sign_connect")
        findings.contentY = findings.contentHeight - findings.height
        shot("notifications_connect_scrolled")
        findings.contentY = 0
        mouseClick(findChild(notificationMenu(), "clearAllNotifications"))
        tryCompare(Notifications.requests, "count", 0)
        tryVerify(() => !notificationMenu().visible)
        compare(responses(), [])
    }

    function test_08_aSignCardShowsBalancesRecipientsAndFee() {
        signRequest("r-show", "shop.example", 30000)
        const id = listedId(1)
        tryVerify(() => card(id) !== null)
        const rows = (name) => {
            const list = findChild(findChild(card(id), name), "signDetailsRows")
            return F.delegates(list, "signDetailsRow")
        }
        tryVerify(() => rows("signBalances").length === 2)
        compare(rows("signBalances").map(r => findChild(r, "rowAmount").text), ["-0.00150230", "25.00000000"])
        compare(rows("signBalances").map(r => findChild(r, "rowTicker").text), ["L-BTC", "USDt"])
        compare(rows("signRecipients").map(r => findChild(r, "rowAmount").text), ["0.00150000 L-BTC", "0.00001000 L-BTC"])
        // Long addresses keep their start and end around an ellipsis.
        const address = findChild(rows("signRecipients")[0], "recipientAddress")
        verify(address.text.indexOf("…") > 0)
        verify(address.text.startsWith(F.ADDRESS.substring(0, 4)) && address.text.endsWith(F.ADDRESS.substring(F.ADDRESS.length - 3)))
        compare(rows("signNetworkFee").map(r => findChild(r, "rowAmount").text), ["0.00000230"])
        compare(cardChild(id, "notificationTtl").text, "Time-to-live: 30 seconds")
        Rig.advanceClock(1000)
        tryCompare(cardChild(id, "notificationTtl"), "text", "Time-to-live: 29 seconds")
    }

    function test_08_anUnreadableRecipientShowsItsAddressAndAnUnknownAmount() {
        Rig.postFrom({ signerRequest: { reqId: "r-hidden", origin: "shop.example", ttlMilliseconds: "30000", sign: {
            balances: [{ assetId: F.LBTC, amount: "-150230" }],
            recipients: [{ address: F.ADDRESS, amount: "150000", assetId: F.LBTC }],
            unknownAmountRecipients: [F.ADDRESS2], networkFee: "230" } } })
        const id = listedId(1)
        tryVerify(() => card(id) !== null)
        const rows = () => F.delegates(findChild(findChild(card(id), "signRecipients"), "signDetailsRows"), "signDetailsRow")
        tryVerify(() => rows().length === 2)
        compare(rows().map(r => findChild(r, "rowAmount").text), ["0.00150000 L-BTC", "Unknown amount"])
        const address = findChild(rows()[1], "recipientAddress")
        verify(address.text.startsWith(F.ADDRESS2.substring(0, 4)) && address.text.endsWith(F.ADDRESS2.substring(F.ADDRESS2.length - 3)))
    }

    function test_09_aClickedNotificationOpensTheMenu() {
        connectRequest("r-click", "shop.example", 600000)
        const id = listedId(1)
        tryVerify(() => ToolbarMenus.notificationsOpen)
        menuOpened(notificationMenu())
        // The user closed it; a second request does not open it again.
        mouseClick(window.contentItem, 100, 400)
        tryVerify(() => !notificationMenu().visible)
        connectRequest("r-click2", "shop.example", 600000)
        const second = listedId(2)
        wait(100)
        verify(!ToolbarMenus.notificationsOpen)
        // A click on the desktop notification of a request asks for the menu.
        Notifications.setShowNotificationMenu(id)
        tryVerify(() => ToolbarMenus.notificationsOpen)
        tryCompare(Notifications, "showNotificationMenu", 0)
        verify(card(second) !== null)
    }

    function test_10_theSessionsMenuDisconnectsAllInOrder() {
        const button = findChild(window.contentItem, "toolbarSessions")
        verify(button.enabled)
        compare(findChild(button, "sessionsBadgeText").text, "3")
        mouseClick(button)
        menuOpened(sessionsMenu())
        compare(sessionsMenu().height, 300)
        const list = findChild(sessionsMenu(), "sessionList")
        tryVerify(() => F.delegates(list, "session:").length === 3)
        const rows = F.delegates(list, "session:")
        compare(rows.map(r => findChild(r, "sessionDomain").fullText), ["shop.example", "invoice-tool", "dex.example"])
        // Only the local program has "[local]" and "Autosign".
        compare(rows.map(r => findChild(r, "sessionLocal").visible), [false, true, false])
        compare(rows.map(r => findChild(r, "sessionAutosign").visible), [false, true, false])
        shot("sessions")

        mouseClick(findChild(sessionsMenu(), "disconnectAll"))
        compare(stops(), ["s1", "s2", "s3"])
        // The rows stay until the library reports the sessions gone.
        compare(Sessions.sessions.count, 3)
        mouseClick(findChild(rows[2], "sessionDisconnect"))
        compare(stops(), ["s1", "s2", "s3", "s3"])
        Rig.postFrom({ sessionRemoved: { sessionId: "s3" } })
        tryVerify(() => F.delegates(list, "session:").length === 2)
        compare(findChild(button, "sessionsBadgeText").text, "2")
        verify(sessionsMenu().visible)
        Rig.postFrom({ sessionRemoved: { sessionId: "s1" } })
        Rig.postFrom({ sessionRemoved: { sessionId: "s2" } })
        // The last one gone: the menu closes and the button cannot be pressed.
        tryVerify(() => !sessionsMenu().visible)
        verify(!button.enabled)
        verify(!findChild(button, "sessionsBadge").visible)
        Rig.postFrom({ sessionList: { sessions: [
            { sessionId: "s1", domain: "shop.example", isLocal: false },
            { sessionId: "s2", domain: "invoice-tool", isLocal: true },
            { sessionId: "s3", domain: "dex.example", isLocal: false }] } })
        tryCompare(Sessions.sessions, "count", 3)
    }

    function test_11_tickingAutosignAsksThePinFirst() {
        mouseClick(findChild(window.contentItem, "toolbarSessions"))
        menuOpened(sessionsMenu())
        const list = findChild(sessionsMenu(), "sessionList")
        tryVerify(() => findChild(list, "session:s2") !== null)
        const box = findChild(findChild(list, "session:s2"), "sessionAutosign")
        verify(!box.checked)
        // A refused PIN: nothing granted, the box stays unticked.
        mouseClick(box)
        tryVerify(() => Rig.openPrompts().length === 1)
        compare(Rig.openPrompts()[0].kind, "PinBlockade")
        Prompts.answer(Rig.openPrompts()[0].id, false)
        wait(50)
        verify(!box.checked)
        compare(Sessions.autosignSessions, [])
        mouseClick(box)
        tryVerify(() => Rig.openPrompts().length === 1)
        // A request arriving meanwhile opens its menu, but the PIN dialog keeps the
        // keyboard.
        connectRequest("r-during-pin", "shop.example", 600000)
        tryVerify(() => ToolbarMenus.notificationsOpen)
        menuOpened(notificationMenu())
        verify(!ToolbarMenus.sessionsOpen)
        verify(outsideMenus(window.activeFocusItem))
        Prompts.answer(Rig.openPrompts()[0].id, true)
        tryCompare(Sessions, "autosignSessions", ["s2"])
        Connect.clearAll()
        ToolbarMenus.notificationsOpen = false
        mouseClick(findChild(window.contentItem, "toolbarSessions"))
        menuOpened(sessionsMenu())
        // The rows live while the menu shows: once it has closed, they are new ones.
        const autosignBox = () => {
            const row = findChild(findChild(sessionsMenu(), "sessionList"), "session:s2")
            return row === null ? null : findChild(row, "sessionAutosign")
        }
        tryVerify(() => autosignBox() !== null && autosignBox().checked)
        compare(Sessions.autosignSessions, ["s2"])
        // Unticking asks nothing.
        const ticked = autosignBox()
        mouseClick(ticked)
        tryVerify(() => !ticked.checked)
        compare(Rig.openPrompts().length, 0)
        compare(Sessions.autosignSessions, [])
        compare(answers(), [])
    }

    function test_12_menusKeepTheirPlaceWhenTheWindowIsResized() {
        mouseClick(findChild(window.contentItem, "toolbarSessions"))
        menuOpened(sessionsMenu())
        const layer = findChild(window.contentItem, "toolbarMenuLayer")
        compare(sessionsMenu().x, layer.width - 374)
        const before = window.width
        window.width = before + 100
        tryCompare(sessionsMenu(), "x", layer.width - 374)
        window.width = before
        tryCompare(sessionsMenu(), "x", layer.width - 374)
        // The menu hangs under the toolbar button that opened it.
        const button = findChild(window.contentItem, "toolbarSessions")
        compare(sessionsMenu().y, button.mapToItem(null, 0, button.height).y + 4)
        keyClick(Qt.Key_Escape)
        tryVerify(() => !sessionsMenu().visible)
    }

    function test_13_aLocalProgramsKeyIsServedOnlyAfterTheUserAllowedIt() {
        Rig.askEndpointKey(key1, "invoice-tool 1.2")
        tryVerify(() => findChild(window.contentItem, "endpointKeyPrompt") !== null)
        const prompt = findChild(window.contentItem, "endpointKeyPrompt")
        compare(findChild(prompt, "endpointClientId").text, "Program: invoice-tool 1.2")
        compare(findChild(prompt, "endpointFingerprint").text.split(" ").length, 16)
        // Neither answer is focused: a stray Enter allows nothing.
        keyClick(Qt.Key_Return)
        wait(50)
        compare(Rig.endpointKeyAnswers(), [])
        shot("endpoint_key")
        mouseClick(findChild(prompt, "endpointKeyDeny"))
        tryCompare(Endpoint.keyConfirmations, "count", 0)
        compare(Rig.endpointKeyAnswers(), [false])
        // Refused once, asked again; allowed once, not asked again in this run.
        Rig.askEndpointKey(key1, "invoice-tool 1.2")
        tryVerify(() => findChild(window.contentItem, "endpointKeyPrompt") !== null)
        mouseClick(findChild(findChild(window.contentItem, "endpointKeyPrompt"), "endpointKeyAllow"))
        tryCompare(Endpoint.keyConfirmations, "count", 0)
        compare(Rig.endpointKeyAnswers(), [false, true])
        Rig.askEndpointKey(key1, "invoice-tool 1.2")
        compare(Rig.endpointKeyAnswers(), [false, true, true])
        compare(Endpoint.keyConfirmations.count, 0)
        // Another key is asked about.
        Rig.askEndpointKey(key2, "")
        tryCompare(Endpoint.keyConfirmations, "count", 1)
        verify(!findChild(findChild(window.contentItem, "endpointKeyPrompt"), "endpointClientId").visible)
        mouseClick(findChild(findChild(window.contentItem, "endpointKeyPrompt"), "endpointKeyDeny"))
        tryCompare(Endpoint.keyConfirmations, "count", 0)
        compare(Rig.endpointKeyAnswers(), [false, true, true, false])
    }

    // Every item named `name` under `root`.
    function allNamed(root, name) {
        let found = root.objectName === name ? [root] : []
        for (let i = 0; i < root.children.length; ++i)
            found = found.concat(allNamed(root.children[i], name))
        return found
    }
    function sendPopups() { return allNamed(window.contentItem, "DSendPopup") }

    function test_14_aLocalProgramsPaymentFillsTheSendPopup() {
        // It takes the place of a send pop-up already open, which goes only after the
        // new one came: the new one still counts as open.
        DesktopDialog.showSendTx()
        tryCompare(sendPopups(), "length", 1)
        verify(Endpoint.sendPopupOpen)
        Rig.endpointPayment(F.LBTC, F.ADDRESS, "0.25")
        tryVerify(() => findChild(window.contentItem, "sendCreatePage") !== null)
        const page = findChild(window.contentItem, "sendCreatePage")
        tryCompare(findChild(page, "parsedAddressText"), "text", F.ADDRESS)
        tryCompare(findChild(page, "amountField"), "text", "0.25")
        tryCompare(sendPopups(), "length", 1)
        verify(Endpoint.sendPopupOpen, "the replaced pop-up's going leaves the new one open")
        shot("endpoint_send_filled")
        DesktopDialog.closePopups()
        tryVerify(() => findChild(window.contentItem, "DSendPopup") === null)
        verify(!Endpoint.sendPopupOpen)
    }

    function test_15_theKeyboardAcceptsOnlyWhatTheUserTabbedTo() {
        connectRequest("r-keys", "shop.example", 600000)
        const id = listedId(1)
        tryVerify(() => card(id) !== null)
        menuOpened(notificationMenu())
        const accept = cardChild(id, "notificationAccept")
        // Tab walks the menu's own buttons: Clear all, Cancel, Connect.
        let steps = 0
        while (!accept.activeFocus && steps < 6) {
            keyClick(Qt.Key_Tab)
            ++steps
        }
        verify(accept.activeFocus)
        compare(steps, 3)
        // A newer request goes on top; the card the user was on keeps the focus.
        signRequest("r-keys2", "shop.example", 600000)
        const newer = listedId(2)
        tryVerify(() => card(newer) !== null)
        tryVerify(() => card(newer).y < card(id).y)
        verify(accept.activeFocus)
        keyClick(Qt.Key_Return)
        tryVerify(() => Rig.openPrompts().length === 1)
        Prompts.answer(Rig.openPrompts()[0].id, true)
        tryVerify(() => responses().length === 1)
        compare(responses(), [{ reqId: "r-keys", accept: true }])
        compare(Notifications.requests.count, 1)
    }

    function test_16_aWithdrawnRequestLeavesWithoutAnAnswer() {
        connectRequest("r-gone", "shop.example", 600000)
        const id = listedId(1)
        tryVerify(() => card(id) !== null)
        menuOpened(notificationMenu())
        Rig.postFrom({ signerCancel: { reqId: "r-gone" } })
        tryCompare(Notifications.requests, "count", 0)
        tryVerify(() => !notificationMenu().visible)
        compare(responses(), [])
    }

    function test_17_aLocalProgramsCreateTransactionFillsTheSendPage() {
        // A local program over the wire, its key allowed on the pairing prompt.
        compare(Rig.endpointClient({ cmd: "key", bits: 2048, format: "spki" }).ok, true)
        compare(Rig.endpointClient({ cmd: "open" }).ok, true)
        Rig.endpointClient({ cmd: "init", id: "i1" })
        tryVerify(() => findChild(window.contentItem, "endpointKeyPrompt") !== null, 10000)
        mouseClick(findChild(findChild(window.contentItem, "endpointKeyPrompt"), "endpointKeyAllow"))
        const pk = Rig.endpointClient({ cmd: "next", timeout: 30000 }).reply.reply
        compare(pk.type, "pk")
        Rig.endpointClient({ cmd: "serverKey", pk: pk.data.pk })
        const pay = (id, amount) => {
            Rig.endpointClient({ cmd: "request", id: id, request: { type: "create_transaction",
                data: { address: F.ADDRESS, asset_id: F.LBTC, amount: amount } } })
            const ack = Rig.endpointClient({ cmd: "next", timeout: 30000 }).reply.reply
            compare(ack.type, "success")
            compare(ack.id, id)
        }
        pay("c1", "0.25")
        tryVerify(() => findChild(window.contentItem, "sendCreatePage") !== null, 5000)
        const page = findChild(window.contentItem, "sendCreatePage")
        tryCompare(findChild(page, "parsedAddressText"), "text", F.ADDRESS)
        tryCompare(findChild(page, "amountField"), "text", "0.25")
        tryCompare(sendPopups(), "length", 1)
        verify(Endpoint.sendPopupOpen)
        const created = Rig.lastTo("createTx").createTx
        compare(created.addressees[0].address, F.ADDRESS)
        compare(created.addressees[0].amount, "25000000")
        // While the user works on it, the next payment is refused and changes nothing.
        pay("c2", "0.5")
        const refusal = Rig.endpointClient({ cmd: "next", timeout: 30000 }).reply.reply
        compare(refusal.id, "c2")
        compare(refusal.data.message, "Unable to execute request right now, try again later")
        compare(findChild(page, "amountField").text, "0.25")
        compare(sendPopups().length, 1)
        DesktopDialog.closePopups()
        tryVerify(() => findChild(window.contentItem, "DSendPopup") === null)
        verify(!Endpoint.sendPopupOpen)
        Rig.endpointClient({ cmd: "close" })
    }

    function test_18_aLocalProgramsPaymentNeverReopensAnEarlierOne() {
        // A payment the library created earlier and the user never sent: its pop-up went
        // without its close button.
        Rig.postFrom({ createTxResult: { createdTx: {
            id: "unsent", req: { addressees: [{ address: F.ADDRESS2, amount: "7000", assetId: F.LBTC }], utxos: [] },
            inputCount: 1, outputCount: 2, size: "2500", vsize: "700", discountVsize: "300", networkFee: "33",
            feePerByte: 0.1, addressees: [{ address: F.ADDRESS2, amount: "7000", assetId: F.LBTC }] } } })
        tryCompare(Payments, "createTxState", Payments.CreateTxState.Created)
        // The program's key was allowed before in this run: no question this time.
        compare(Rig.endpointClient({ cmd: "open" }).ok, true)
        Rig.endpointClient({ cmd: "init", id: "i2" })
        const pk = Rig.endpointClient({ cmd: "next", timeout: 30000 }).reply.reply
        compare(pk.type, "pk")
        Rig.endpointClient({ cmd: "serverKey", pk: pk.data.pk })
        // More than the wallet holds: nothing to create, the pop-up opens on the form.
        const toCreate = Rig.toLog().filter(r => r.createTx !== undefined).length
        Rig.endpointClient({ cmd: "request", id: "c3", request: { type: "create_transaction",
            data: { address: F.ADDRESS, asset_id: F.LBTC, amount: "5" } } })
        compare(Rig.endpointClient({ cmd: "next", timeout: 30000 }).reply.reply.type, "success")
        tryVerify(() => findChild(window.contentItem, "sendCreatePage") !== null, 5000)
        verify(findChild(window.contentItem, "sendReviewPage") === null)
        compare(Payments.createTxState, Payments.CreateTxState.Empty)
        compare(Rig.toLog().filter(r => r.createTx !== undefined).length, toCreate)
        tryCompare(findChild(findChild(window.contentItem, "sendCreatePage"), "amountField"), "text", "5")
        DesktopDialog.closePopups()
        tryVerify(() => findChild(window.contentItem, "DSendPopup") === null)
        Rig.endpointClient({ cmd: "close" })
    }
}
