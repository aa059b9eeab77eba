// The phone's AMP ID registration against the fake library and the loopback ROZi double:
// the page asks about the AMP ID, the ROZi login opens the Auth eID request, the
// submission ends on "FINISH"; a refusal returns with its notice; the STOKR steps.
import QtQuick
import QtTest
import Corvanta.TestRig
import Corvanta.State
import Corvanta.Core
import Corvanta.Kit
import "WalletFixture.js" as F

TestCase {
    id: test
    name: "MobileAmp"
    when: windowShown
    property var window: null
    // The market page's hold on the subscribed market.
    StateScope { scope: StateScope.Market }
    readonly property string ampId: "GA2zxWdhAYtREeYCVFTGRhHQmYMPAP"
    readonly property string crvt: "aa00000000000000000000000000000000000000000000000000000000000001"
    readonly property string stokr: "bb00000000000000000000000000000000000000000000000000000000000001"

    function pages() { return findChild(window.contentItem, "mobilePages") }
    function topPage() { return pages().currentItem ? pages().currentItem.objectName : "" }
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
    function tap(target) {
        if (typeof target === "string")
            target = item(target)
        verify(target !== null)
        tryVerify(() => target.visible && target.enabled, 3000, target.objectName + " is pressable")
        mouseClick(target)
    }
    function shot(name) {
        if (Rig.shotDir() === "")
            return
        wait(300)
        waitForRendering(window.contentItem, 2000)
        grabImage(window.contentItem).save(Rig.shotDir() + "/phone_amp_" + name + ".png")
    }
    function asked(count) {
        tryVerify(() => { Rig.advanceClock(0); return requests("gaidStatus").length === count }, 3000)
    }
    function answerStatus(rozi, stokrRegistered) {
        Rig.postFrom({ gaidStatus: { gaid: ampId, assetId: crvt, error: rozi ? "" : "not registered" } })
        Rig.postFrom({ gaidStatus: { gaid: ampId, assetId: stokr, error: stokrRegistered ? "" : "not registered" } })
    }

    function initTestCase() {
        window = Rig.launch(test, { mobile: true, settings: { env: 0 } })
        window.requestActivate()
        compare(RoziRig.openConnections(), 0)
        tryVerify(() => Rig.clientStarts() === 1)
        F.loadWallet(Rig)
        Rig.postFrom({ newAsset: F.asset(crvt, "CRVT", 0, { ampMarket: true, domainAgent: "rozi.io" }) })
        Rig.postFrom({ newAsset: F.asset(stokr, "STKR", 0, { ampMarket: true, domainAgent: "stokr.io" }) })
        Rig.postFrom({ login: { success: { nativeSegwitDescriptor: "wpkh(x)", nestedSegwitDescriptor: "sh(wpkh(x))" } } })
        tryVerify(() => topPage() === "page:WalletMain", 5000)
    }

    function test_1_registrationAsksOnlyWithAnAmpId() {
        Rig.clearToLog()
        Rig.setPageStatus("ampRegister")
        tryVerify(() => topPage() === "page:AmpRegister", 3000)
        Rig.advanceClock(0)
        compare(boxButton("roziBox").text, "CHECKING...")
        wait(50)
        compare(requests("gaidStatus"), [])
        Rig.postFrom({ registerAmp: { ampId: ampId } })
        asked(2)
        answerStatus(false, false)
        tryCompare(boxButton("roziBox"), "text", "REGISTER")
        shot("register")
    }

    function test_2_roziLoginSubmitAndFinish() {
        tap(boxButton("roziBox"))
        tryVerify(() => topPage() === "page:RoziRegister", 3000)
        tryVerify(() => RoziRig.openConnections() === 1, 5000)
        shot("rozi_register")
        Rig.clearPlatformCalls()
        tap("roziRegisterButton")
        tryVerify(() => RoziRig.calls().length === 1, 3000)
        RoziRig.answerLogin("req-9")
        tryVerify(() => Rig.platformCalls().some(c => c.indexOf("https://autheid.com/app/requests/?request_id=req-9") >= 0), 3000)
        RoziRig.notifyLoggedIn("tok")
        tryVerify(() => RoziRig.calls().length === 2, 3000)
        RoziRig.answerResume("acc-1", [])
        tryVerify(() => topPage() === "page:RoziSubmitAmp", 3000)
        // The AMP ID panel (360 x 48) ends in the page's round mark, not a copy button.
        const panel = item("roziAmpIdPanel")
        compare(panel.width, 360)
        compare(panel.height, 48)
        verify(!visualChild(panel, "ampIdCopy").visible)
        const mark = visualChild(panel, "roziMark")
        verify(mark !== null && mark.visible)
        compare(mark.width, 20)
        compare(mark.height, 20)
        const markAt = mark.mapToItem(panel, 0, 0)
        verify(markAt.x + mark.width <= panel.width && markAt.x > panel.width - 40, "the mark at the panel's end: " + markAt.x)
        shot("rozi_submit")
        tap("roziYes")
        tryVerify(() => RoziRig.calls().length === 3, 3000)
        compare(RoziRig.calls()[2].gaid, ampId)
        compare(RoziRig.calls()[2].accountKey, "acc-1")
        RoziRig.answerAddGaid()
        tryCompare(item("roziSubmitTitle"), "text", "AMP ID was successfully submitted")
        tap("roziFinish")
        tryVerify(() => topPage() === "page:AmpRegister", 3000)
        tryVerify(() => RoziRig.openConnections() === 0, 3000)
    }

    function test_3_aRefusedSubmissionComesBackWithItsNotice() {
        Amp.requestRoziLogin()
        tryVerify(() => topPage() === "page:RoziRegister", 3000)
        tap("roziRegisterButton")
        tryVerify(() => RoziRig.calls().filter(c => c.kind === "loginOrRegister").length === 2, 5000)
        RoziRig.answerLogin("req-10")
        RoziRig.notifyLoggedIn("tok2")
        tryVerify(() => RoziRig.calls().filter(c => c.kind === "resume").length === 2, 3000)
        RoziRig.answerResume("acc-1", [])
        tryVerify(() => topPage() === "page:RoziSubmitAmp", 3000)
        tap("roziYes")
        tryVerify(() => RoziRig.calls().filter(c => c.kind === "addGaid").length === 2, 3000)
        RoziRig.failAddGaid("refused")
        tryVerify(() => topPage() === "page:AmpRegister", 3000)
        tryVerify(() => item("ampFailureBar").visible, 3000)
        compare(item("ampFailureText").text, "Adding AMP ID failed. Try again.")
        shot("rozi_failed")
    }

    function test_4_stokrStepsOpenTheSignUpPage() {
        Rig.clearToLog()
        asked(2)
        answerStatus(false, false)
        tap(boxButton("stokrBox"))
        tryVerify(() => topPage() === "page:StokrLogin", 3000)
        tryCompare(item("stokrLogo"), "status", Image.Ready)
        compare(item("stokrLogo").width, 104)
        compare(item("stokrLogo").height, 24)
        shot("stokr_login")
        // The third panel copies the AMP ID and says which.
        Rig.clearPlatformCalls()
        compare(item("stokrAmpIdText").text, ampId)
        tap("stokrAmpIdCopy")
        compare(Rig.platformCalls(), ["setClipboardText " + ampId])
        tryCompare(Services, "noticeText", "Copied: " + ampId)
        Services.dismissNotice()
        // The sign-up page and the site at the bottom open outside the browser.
        Rig.clearPlatformCalls()
        tap("stokrOpenInBrowser")
        compare(Rig.platformCalls(), ["openUrl external https://dashboard.stokr.io/signup"])
        Rig.clearPlatformCalls()
        tap(visualChild(item("stokrBottomPanel"), "ampBottomLink"))
        compare(Rig.platformCalls(), ["openUrl external https://stokr.io"])
        item("stokrLogin").closeRequested()
        tryVerify(() => topPage() === "page:AmpRegister", 3000)
    }

    function test_5_restrictedStokrMarketListsItsBlockedCountries() {
        Rig.postFrom({ newAsset: F.asset(stokr, "STKR", 0, { ampMarket: true, domainAgent: "stokr.io",
                                                             ampAssetRestrictions: { allowedCountries: ["DEU", "FRA", "ITA"] } }) })
        Rig.postFrom({ marketList: { markets: [{ assetPair: { base: stokr, quote: F.LBTC }, feeAsset: "QUOTE", type: "AMP" }] } })
        Markets.subscribe(stokr, F.LBTC)
        tryVerify(() => { Rig.advanceClock(0); return topPage() === "page:StokrCountryRestrictionsInfoPopup" }, 3000)
        shot("stokr_restrictions")
        tap("stokrOpenList")
        const list = item("stokrCountryList")
        tryVerify(() => list.visible)
        compare(list.count, 246)
        item("stokrCountrySearch").text = "NIGER"
        tryCompare(list, "count", 2)
        shot("stokr_blocked_countries")
        item("stokrBlockedCountries").visible && item("stokrRestrictionsInfo").systemBack()
        tryVerify(() => !list.visible)
        tap("stokrDontShowAgain")
        tryVerify(() => topPage() === "page:WalletMain", 3000)
        compare(Configuration.stokrFirstRun, false)
    }

    function test_6_needRegisterListsTheSteps() {
        Rig.setPageStatus("stokrNeedRegister")
        tryVerify(() => topPage() === "page:StokrNeedRegisterPopup", 3000)
        verify(item("stokrNeedRegisterButton").visible)
        shot("stokr_need_register")
        Wallet.goBack()
        tryVerify(() => topPage() === "page:WalletMain", 3000)
    }

    // The boxes stand side by side in 400 points: a heading longer in another language
    // wraps inside its box instead of running past its edge.
    function test_7_aLongerHeadingStaysInsideItsBox() {
        Rig.setPageStatus("ampRegister")
        tryVerify(() => topPage() === "page:AmpRegister", 3000)
        const before = Translations.language
        compare(Translations.setLanguage("sv"), "sv")
        for (const name of ["stokrBox", "roziBox"]) {
            const box = item(name)
            const heading = visualChild(box, "ampListedSecurities")
            tryCompare(heading, "text", qsTranslate("AmpServiceRegisterBox", "Listed securities"))
            verify(heading.text !== "Listed securities", "the heading is translated")
            verify(heading.x + heading.width <= box.width - 24, name + ": heading ends at " + (heading.x + heading.width)
                   + " of " + box.width)
            verify(heading.contentWidth <= heading.width, name + ": text " + heading.contentWidth + " in " + heading.width)
        }
        Translations.setLanguage(before)
    }
}
