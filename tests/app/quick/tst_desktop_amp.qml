// The AMP ID registration on the desktop against the fake library and the loopback
// ROZi double: the registration page asks about the AMP ID only once there is one; the
// ROZi login shows the Auth eID QR code, the submission ends on "FINISH", a refused
// submission comes back to the registration page with its notice; the STOKR step.
import QtQuick
import QtTest
import Corvanta.State
import Corvanta.Core
import Corvanta.Desktop
import Corvanta.TestRig
import "WalletFixture.js" as F

TestCase {
    id: test
    name: "DesktopAmp"
    when: windowShown

    property var window: null
    // The market page's hold on the subscribed market, as the markets page has it.
    StateScope { scope: StateScope.Market }
    readonly property string ampId: "GA2zxWdhAYtREeYCVFTGRhHQmYMPAP"
    readonly property string crvt: "aa00000000000000000000000000000000000000000000000000000000000001"
    readonly property string other: "aa00000000000000000000000000000000000000000000000000000000000002"
    readonly property string stokr: "bb00000000000000000000000000000000000000000000000000000000000001"

    function topRoute() {
        const nav = findChild(window.contentItem, "desktopNavigator")
        return nav && nav.currentItem ? nav.currentItem.objectName : ""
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
    function item(name) { return visualChild(window.contentItem, name) }
    function boxButton(box) { return visualChild(item(box), "ampRegisterButton") }
    function requests(variant) { return Rig.toLog().filter(r => r[variant] !== undefined).map(r => r[variant]) }
    function click(target) {
        if (typeof target === "string")
            target = item(target)
        verify(target !== null)
        tryVerify(() => target.visible && target.enabled, 3000, target.objectName + " is pressable")
        mouseClick(target)
    }
    function shoot(name) {
        if (Rig.shotDir() === "")
            return
        wait(400)
        waitForRendering(window.contentItem, 2000)
        grabImage(window.contentItem).save(Rig.shotDir() + "/amp_" + name + ".png")
    }
    // The AMP login dialog of the shown route holds its title and its 400-high body whole:
    // no scroll bar, the link bar at its bottom edge.
    function verifyLoginFrameWhole() {
        const route = findChild(window.contentItem, "desktopNavigator").currentItem
        const frame = visualChild(route, "popupPageFrame")
        verify(frame !== null)
        verify(!visualChild(frame, "dialogScrollBar").visible, topRoute() + " scrolls its body")
        const bar = visualChild(frame, "ampLoginBottomPanel")
        compare(bar.mapToItem(frame, 0, bar.height).y, frame.height)
    }
    function showRegistration() {
        Rig.setPageStatus("ampRegister")
        tryVerify(() => topRoute() === "route:ampRegister", 3000)
        Rig.advanceClock(0)
    }
    // The check runs a turn later on the program's clock.
    function asked(count) {
        tryVerify(() => { Rig.advanceClock(0); return requests("gaidStatus").length === count }, 3000)
    }
    function answerStatus(rozi, stokrRegistered) {
        Rig.postFrom({ gaidStatus: { gaid: ampId, assetId: crvt, error: rozi ? "" : "not registered" } })
        Rig.postFrom({ gaidStatus: { gaid: ampId, assetId: stokr, error: stokrRegistered ? "" : "not registered" } })
    }

    function initTestCase() {
        window = Rig.launch(test, { settings: { env: 0, license_accepted: true } })
        window.requestActivate()
        tryVerify(() => window.active)
        // Puts the double behind the program's ROZi client.
        compare(RoziRig.openConnections(), 0)
        F.loadWallet(Rig)
        Rig.postFrom({ newAsset: F.asset(other, "OTHER", 0, { ampMarket: true, domainAgent: "rozi.io" }) })
        Rig.postFrom({ newAsset: F.asset(crvt, "CRVT", 0, { ampMarket: true, domainAgent: "issuer.rozi.io" }) })
        Rig.postFrom({ newAsset: F.asset(stokr, "STKR", 0, { ampMarket: true, domainAgent: "stokr.io" }) })
        Rig.postFrom({ newAsset: F.asset("cc" + crvt.slice(2), "FAKE", 0, { ampMarket: true, domainAgent: "notrozi.io" }) })
        Rig.postFrom({ login: { success: { nativeSegwitDescriptor: "wpkh(x)", nestedSegwitDescriptor: "sh(wpkh(x))" } } })
        tryVerify(() => topRoute() === "route:registered", 5000)
    }

    function test_1_withoutAnAmpIdNothingIsAsked() {
        Rig.clearToLog()
        showRegistration()
        compare(boxButton("roziBox").text, "CHECKING...")
        compare(boxButton("stokrBox").text, "CHECKING...")
        verify(!boxButton("roziBox").enabled)
        compare(item("roziBox").tokens, ["OTHER", "CRVT"])
        compare(item("stokrBox").tokens, ["STKR"])
        wait(50)
        compare(requests("gaidStatus"), [])
        // A check never answered ends, so REGISTER works again.
        Rig.advanceClock(30000)
        tryCompare(boxButton("roziBox"), "text", "REGISTER")
        verify(boxButton("roziBox").enabled)
    }

    function test_2_theAmpIdIsCheckedForTheShareTokenAndTheFirstStokrSecurity() {
        Rig.clearToLog()
        Rig.postFrom({ registerAmp: { ampId: ampId } })
        asked(2)
        compare(requests("gaidStatus"), [{ gaid: ampId, assetId: crvt }, { gaid: ampId, assetId: stokr }])
        verify(item("ampNotNow").visible, "not registered with STOKR yet")
        verify(!item("ampContinue").visible)
        answerStatus(false, true)
        tryCompare(boxButton("stokrBox"), "text", "REGISTERED")
        tryCompare(boxButton("roziBox"), "text", "REGISTER")
        verify(boxButton("roziBox").enabled)
        verify(!boxButton("stokrBox").enabled)
        tryVerify(() => item("ampContinue").visible)
        verify(!item("ampNotNow").visible)
        shoot("register")
    }

    function test_3_roziLoginQrSubmitAndFinish() {
        click(boxButton("roziBox"))
        tryVerify(() => topRoute() === "route:roziRegister", 3000)
        tryVerify(() => RoziRig.calls().length === 1, 5000)
        const login = RoziRig.calls()[0]
        compare(login.kind, "loginOrRegister")
        verify(login.id !== "" && login.id !== "0")
        verify(item("roziWaiting").visible)
        shoot("rozi_login_waiting")

        RoziRig.answerLogin("req-42")
        tryVerify(() => item("roziQr").visible, 3000)
        compare(Rozi.loginLink.toString(), "https://autheid.com/app/requests/?request_id=req-42")
        verifyLoginFrameWhole()
        shoot("rozi_qr")

        RoziRig.notifyLoggedIn("session-token")
        tryVerify(() => RoziRig.calls().length === 2, 3000)
        compare(RoziRig.calls()[1].kind, "resume")
        compare(RoziRig.calls()[1].token, "session-token")
        compare(RoziRig.calls()[1].id, "")
        RoziRig.answerResume("account-7", ["GAsomeoneelse"])
        tryVerify(() => topRoute() === "route:roziSubmitAmp", 3000)
        verify(!item("roziRequestSent").visible)
        // The AMP ID about to be added: a round plus at its end, no copy button.
        const submitPanel = findChild(item("roziSubmitAmp"), "ampIdPanel")
        compare(findChild(submitPanel, "ampIdText").text, ampId)
        verify(findChild(submitPanel, "ampIdAddMark") !== null && findChild(submitPanel, "ampIdAddMark").visible)
        verify(!findChild(submitPanel, "ampIdCopy").visible)
        compare(submitPanel.width, 355)
        verifyLoginFrameWhole()
        shoot("rozi_submit")

        click("roziYes")
        tryVerify(() => RoziRig.calls().length === 3, 3000)
        const add = RoziRig.calls()[2]
        compare(add.kind, "addGaid")
        compare(add.gaid, ampId)
        compare(add.accountKey, "account-7")
        tryVerify(() => item("roziRequestSent").visible)
        verify(!item("roziYes").enabled)
        // The button is disabled; a second press sends nothing.
        Rozi.addGaid()
        wait(100)
        compare(RoziRig.calls().length, 3)

        RoziRig.answerAddGaid()
        tryVerify(() => topRoute() === "route:roziSubmitFinish", 3000)
        // On the account now: the success mark at the panel's end, no copy button.
        const finishPanel = findChild(item("roziSubmitFinish"), "ampIdPanel")
        verify(findChild(finishPanel, "ampIdAddedMark") !== null && findChild(finishPanel, "ampIdAddedMark").visible)
        verify(!findChild(finishPanel, "ampIdCopy").visible)
        compare(finishPanel.width, 355)
        verifyLoginFrameWhole()
        shoot("rozi_finish")
        click("roziFinish")
        tryVerify(() => topRoute() === "route:ampRegister", 3000)
        // The registration page ends the ROZi conversation and checks again.
        tryVerify(() => RoziRig.openConnections() === 0, 3000)
        Rig.clearToLog()
        asked(2)
        answerStatus(true, true)
        tryCompare(boxButton("roziBox"), "text", "REGISTERED")
    }

    function test_4_aRefusedSubmissionReturnsWithItsNotice() {
        verify(boxButton("roziBox").enabled === false)
        // Registered with ROZi: no action on the main networks; open the step directly.
        Amp.requestRoziLogin()
        tryVerify(() => topRoute() === "route:roziRegister", 3000)
        tryVerify(() => RoziRig.calls().filter(c => c.kind === "loginOrRegister").length === 2, 5000)
        RoziRig.answerLogin("req-43")
        RoziRig.notifyLoggedIn("token-2")
        tryVerify(() => RoziRig.calls().filter(c => c.kind === "resume").length === 2, 3000)
        RoziRig.answerResume("account-7", [])
        tryVerify(() => topRoute() === "route:roziSubmitAmp", 3000)
        click("roziYes")
        tryVerify(() => RoziRig.calls().filter(c => c.kind === "addGaid").length === 2, 3000)
        RoziRig.failAddGaid("cancelled in the app")
        tryVerify(() => topRoute() === "route:ampRegister", 3000)
        tryVerify(() => item("ampFailureBar").visible, 3000)
        compare(item("ampFailureText").text, "Adding AMP ID failed or cancelled by the user")
        shoot("rozi_failed")
        // Shown once: the text is taken.
        tryCompare(Amp, "roziRegisterFailed", "")
    }

    function test_5_closingTheLoginStepComesBackAndChecksAgain() {
        Rig.clearToLog()
        asked(2)
        answerStatus(false, false)
        tryCompare(boxButton("stokrBox"), "text", "REGISTER")
        click(boxButton("stokrBox"))
        tryVerify(() => topRoute() === "route:stokrLogin", 3000)
        verifyLoginFrameWhole()
        shoot("stokr_login")
        Rig.clearPlatformCalls()
        click("stokrOpenInBrowser")
        tryVerify(() => Rig.platformCalls().some(c => c.indexOf("https://dashboard.stokr.io/signup") >= 0))
        Rig.clearToLog()
        keyClick(Qt.Key_Escape)
        tryVerify(() => topRoute() === "route:ampRegister", 3000)
        asked(2)
        compare(boxButton("stokrBox").text, "CHECKING...")
    }

    function test_6_notNowLeavesForTheMainPageAndTurnsTheOnboardingOff() {
        answerStatus(false, false)
        tryVerify(() => item("ampNotNow").visible)
        click("ampNotNow")
        tryVerify(() => topRoute() === "route:registered", 3000)
        compare(Configuration.showAmpOnboarding, false)
    }

    function test_7_aRestrictedStokrMarketShowsItsBlockedCountriesOnce() {
        // STKR may go to residents of Germany, France and Italy only.
        Rig.postFrom({ newAsset: F.asset(stokr, "STKR", 0, { ampMarket: true, domainAgent: "stokr.io",
                                                             domainAgentLink: "https://stokr.io/stkr",
                                                             ampAssetRestrictions: { allowedCountries: ["DEU", "FRA", "ITA"] } }) })
        Rig.postFrom({ marketList: { markets: [{ assetPair: { base: stokr, quote: F.LBTC }, feeAsset: "QUOTE", type: "AMP" }] } })
        Markets.subscribe(stokr, F.LBTC)
        tryVerify(() => { Rig.advanceClock(0); return topRoute() === "route:stokrRestrictionsInfo" }, 3000)
        const list = item("stokrCountryList")
        verify(!list.visible)
        compare(Stokr.blockedCountries.length, 249 - 3)
        verify(Stokr.blockedCountries.every(c => ["Germany", "France", "Italy"].indexOf(c.english) < 0))
        // Typing opens the list with what matches in any case; an empty field shows all.
        const field = item("stokrCountrySearch")
        mouseClick(field)
        keyClick(Qt.Key_G)
        keyClick(Qt.Key_E)
        keyClick(Qt.Key_R)
        tryVerify(() => list.visible)
        compare(list.count, 3)
        compare(list.model.map(c => c.english), ["Algeria", "Niger", "Nigeria"])
        shoot("stokr_restrictions_search")
        field.text = ""
        tryCompare(list, "count", 246)
        verify(list.visible)
        // The arrow closes the list and leaves no cursor in the field.
        mouseClick(item("stokrCountryArrow"))
        verify(!list.visible)
        verify(!field.activeFocus)
        shoot("stokr_restrictions")
        Rig.clearPlatformCalls()
        click("stokrRegisterOnStokr")
        tryVerify(() => Rig.platformCalls().some(c => c.indexOf("https://stokr.io/stkr") >= 0))
        click("stokrDontShowAgain")
        tryVerify(() => topRoute() === "route:registered", 3000)
        compare(Configuration.stokrFirstRun, false)
    }

    function test_8_theNeedRegisterPopupListsTheSteps() {
        Rig.setPageStatus("stokrNeedRegister")
        tryVerify(() => topRoute() === "route:stokrRegister", 3000)
        verify(item("stokrNeedRegisterButton").visible)
        shoot("stokr_need_register")
        Wallet.goBack()
        tryVerify(() => topRoute() === "route:registered", 3000)
    }
}
