// The phone's settings, in the 400 x 800 window: the version header and its web site,
// the AMP ID panel (a tap opens the registration, its copy icon says "Copied"), the
// deletion asked first with the backup reminder and only then checked by the PIN, the
// network page (its server rows as they stand, SAVE only with a change; a change of
// server set goes at once, one of network on the next start), the about page's links
// and the language list with its flags.
import QtQuick
import QtTest
import Corvanta.TestRig
import Corvanta.State
import Corvanta.Core
import "WalletFixture.js" as F

TestCase {
    id: test
    name: "MobileSettings"
    when: windowShown
    property var window: null

    function pages() { return findChild(window.contentItem, "mobilePages") }
    function topPage() { return pages().currentItem ? pages().currentItem.objectName : "" }
    // From the window's root item: dialogs lie on its overlay, beside the content.
    function item(name) { return findChild(window.contentItem.parent, name) }
    function shot(name) {
        if (Rig.shotDir() === "")
            return
        wait(300)
        waitForRendering(window.contentItem, 2000)
        grabImage(window.contentItem).save(Rig.shotDir() + "/phone_" + name + ".png")
    }
    function openSettings() {
        Rig.setPageStatus("registered")
        tryVerify(() => topPage() === "page:WalletMain")
        Rig.setPageStatus("settingsPage")
        tryVerify(() => topPage() === "page:Settings")
    }
    function requests(variant) { return Rig.toLog().filter((to) => to[variant] !== undefined).map((to) => to[variant]) }

    function initTestCase() {
        window = Rig.launch(test, { mobile: true, settings: { env: 0 } })
        window.requestActivate()
        tryVerify(() => Rig.clientStarts() === 1)
        F.loadWallet(Rig)
        Rig.postFrom({ login: { success: { nativeSegwitDescriptor: "wpkh(x)", nestedSegwitDescriptor: "sh(wpkh(x))" } } })
        tryVerify(() => topPage() === "page:WalletMain", 5000)
    }

    function test_0_versionAndTheAmpIdPanel() {
        openSettings()
        compare(item("settingsVersion").text, "VERSION: 1.9.2")
        Rig.clearPlatformCalls()
        mouseClick(item("settingsWebSite"))
        verify(Rig.platformCalls().some((c) => /^openUrl.* https:\/\/[^/]+\/$/.test(c)), Rig.platformCalls().join("\n"))
        wait(600)
        shot("settings_page")
        // The copy icon copies the ID and says so.
        Rig.clearPlatformCalls()
        mouseClick(item("ampIdCopy"))
        tryVerify(() => item("noticeBar").visible)
        compare(findChild(item("noticeBar"), "noticeText").text, "Copied")
        mouseClick(item("noticeBar"))
        tryVerify(() => !item("noticeBar").visible)
        wait(600)
        // A tap on the label or the ID opens the registration, also without an ID.
        mouseClick(findChild(item("settingsAmpId"), "ampIdText").parent, 10, 5)
        tryVerify(() => topPage() === "page:AmpRegister")
    }

    function test_1_deletionAsksFirstAndOnlyThenThePin() {
        openSettings()
        mouseClick(item("settingsDelete"))
        tryVerify(() => item("deleteWalletDialog") !== null && item("deleteWalletTitle") !== null && item("deleteWalletTitle").visible)
        compare(item("deleteWalletTitle").text, "Are you sure to delete wallet?")
        compare(item("deleteWalletWarning").text, "Please make sure you have backed up your wallet before proceeding.")
        compare(Rig.openPrompts().length, 0, "no PIN or confirmation before the warning is answered")
        shot("settings_delete_wallet")
        mouseClick(item("deleteWalletNo"))
        tryVerify(() => item("deleteWalletTitle") === null || !item("deleteWalletTitle").visible)
        compare(Rig.openPrompts().length, 0)
        compare(topPage(), "page:Settings")
        wait(600)
        // YES asks the user; a refusal deletes nothing.
        mouseClick(item("settingsDelete"))
        tryVerify(() => item("deleteWalletYes") !== null && item("deleteWalletYes").visible)
        mouseClick(item("deleteWalletYes"))
        tryVerify(() => Rig.openPrompts().length === 1)
        Prompts.answer(Rig.openPrompts()[0].id, false)
        tryVerify(() => Rig.openPrompts().length === 0)
        compare(topPage(), "page:Settings")
        compare(requests("logout").length, 0)
    }

    function test_2_theNetworkPageAsItStands() {
        openSettings()
        mouseClick(item("settingsNetwork"))
        tryVerify(() => topPage() === "page:SettingsNetwork")
        const label = (name) => findChild(item(name), "checkboxLabel").text
        compare(label("server_blockstream_0"), "BlockStream (Mainnet)")
        compare(label("server_corvanta_0"), "Corvanta (Mainnet)")
        compare(label("server_corvantaChina_0"), "Corvanta China (Mainnet)")
        compare(label("server_personal"), "Personal Electrum Server")
        verify(item("server_corvanta_0").value, "the stored server set is checked")
        verify(!item("networkSave").visible)
        // The stored choice again: nothing to save.
        mouseClick(item("server_corvanta_0"))
        wait(600)  // taps apart, not one double tap
        verify(!item("networkSave").visible)
        // The testnet rows appear on demand.
        compare(item("testnetServers").height, 0)
        mouseClick(item("showTestnet"))
        tryVerify(() => item("testnetServers").height > 0)
        compare(label("server_blockstream_5"), "BlockStream (Testnet)")
        compare(label("server_corvanta_5"), "Corvanta (Testnet)")
        shot("settings_network_servers")
        wait(600)
        // Another network: SAVE says it takes effect at the next start.
        mouseClick(item("server_blockstream_5"))
        tryVerify(() => item("networkSave").visible)
        mouseClick(item("networkSave"))
        tryVerify(() => item("settingsDialog") !== null && item("settingsDialog").visible)
        compare(findChild(item("settingsDialog"), "settingsDialogTitle").text, "Network changes will take effect on restart")
        shot("settings_network_restart")
        Rig.clearToLog()
        mouseClick(item("settingsDialogButton"))
        // Kept as the pending choice; nothing goes to the library now.
        tryVerify(() => topPage() === "page:WalletMain")
        compare(requests("networkSettings").length, 0)
        compare(NetworkSettings.modelEnv, 5)
        NetworkSettings.clearChoice()
        wait(600)
        // The regional servers: SAVE sends them at once and goes home.
        openSettings()
        mouseClick(item("settingsNetwork"))
        tryVerify(() => topPage() === "page:SettingsNetwork")
        mouseClick(item("server_corvantaChina_0"))
        tryVerify(() => item("networkSave").visible)
        wait(600)
        Rig.clearToLog()
        mouseClick(item("networkSave"))
        tryVerify(() => requests("networkSettings").length === 1)
        verify(requests("networkSettings")[0].corvantaCn !== undefined, JSON.stringify(requests("networkSettings")[0]))
        tryVerify(() => topPage() === "page:WalletMain")
    }

    function test_3_theProxyTab() {
        openSettings()
        mouseClick(item("settingsNetwork"))
        tryVerify(() => topPage() === "page:SettingsNetwork")
        mouseClick(item("networkTab"))
        tryVerify(() => item("networkProxySection").visible)
        compare(item("proxyHost").placeholderText, "127.0.0.1")
        compare(item("proxyPort").placeholderText, "Range 1-65535")
        shot("settings_network_proxy")
        mouseClick(item("networkTab"))
        tryVerify(() => item("networkServerSection").visible)
    }

    function test_4_aboutShowsTheVersionAndTheLinks() {
        openSettings()
        mouseClick(item("settingsAbout"))
        tryVerify(() => topPage() === "page:SettingsAboutUs")
        compare(item("aboutVersion").text, "VERSION: 1.9.2")
        for (const name of ["aboutWebSite", "aboutSource", "aboutTwitter", "aboutTelegram"]) {
            const text = findChild(item(name), "linkText").text
            verify(text !== "" && text.indexOf("https://") < 0, name + " shows its address without the scheme: " + text)
        }
        compare(findChild(item("openLicenses"), "linkText").text, "Licenses")
        compare(findChild(item("aboutPrivacy"), "linkText").text, "Privacy Policy")
        shot("settings_about_links")
        Rig.clearPlatformCalls()
        mouseClick(item("aboutPrivacy"))
        verify(Rig.platformCalls().some((c) => /^openUrl.* https:\/\/[^/]+\/privacy-policy\/$/.test(c)), Rig.platformCalls().join("\n"))
        wait(600)
        Rig.clearPlatformCalls()
        mouseClick(item("aboutSource"))
        verify(Rig.platformCalls().some((c) => /^openUrl.* https:\/\//.test(c)), Rig.platformCalls().join("\n"))
    }

    function test_5_languagesByTheirFlags() {
        openSettings()
        mouseClick(item("settingsLanguage"))
        tryVerify(() => item("settings").languagesShown)
        for (const code of ["ar", "en", "es", "pl", "pt", "ru", "sv", "ur", "zh"]) {
            const flag = findChild(item("language_" + code), "localeFlag")
            verify(flag !== null, code)
            compare(flag.code, code)
            tryCompare(flag, "status", Image.Ready)
        }
        shot("settings_languages")
        // BACK (266 wide) in the action bar along the page's lower edge.
        compare(item("languagesBack").width, 266)
        const bar = item("languagesBackBar")
        compare(bar.y + bar.height, bar.parent.height)
        compare(bar.parent.height, window.height)
        mouseClick(item("languagesBack"))
        tryVerify(() => !item("settings").languagesShown)
    }

    function test_6_pinSetUpFromTheSettingsNamesWhatItDoes() {
        verify(!Configuration.usePinProtection)
        openSettings()
        mouseClick(item("settingsPin"))
        tryVerify(() => topPage() === "page:PinSetup")
        const key = (index) => item("pinKey" + index)
        const icon = (index) => findChild(key(index), "pinKeyIcon")
        // The accept key reads ENABLE on the first field already, as on the second.
        compare(key(11).text, "ENABLE")
        verify(!icon(11).visible)
        compare(icon(9).name, "backspace")
        compare(icon(9).size, 28)
        for (const digit of [0, 1, 2, 3, 4, 5])
            mouseClick(key(digit))
        mouseClick(key(11))
        tryCompare(Pin, "setupField", Pin.SetupField.Second)
        compare(key(11).text, "ENABLE")
        // A tap on either field switches between them once the second is enabled.
        mouseClick(item("firstPinField"))
        compare(Pin.setupField, Pin.SetupField.First)
        mouseClick(item("firstPinField"))
        compare(Pin.setupField, Pin.SetupField.Second)
        mouseClick(item("secondPinField"))
        compare(Pin.setupField, Pin.SetupField.First)
        // The key pad: 319 wide, keys 32 : 19 with 16 between them.
        const pad = item("setupKeyboard")
        compare(pad.width, 319)
        compare(key(1).x - key(0).x - key(0).width, 16)
        compare(key(3).y - key(0).y - key(0).height, 16)
        fuzzyCompare(key(0).height / key(0).width, 19 / 32, 0.001)
        compare(pad.parent.height - (pad.y + pad.height), 32)
        shot("settings_pin_setup")
        // The back arrow leaves through the set-up's own step (the PIN listener, not
        // started here, then shows the settings).
        mouseClick(findChild(pages().currentItem, "appBarBack"))
        compare(Pin.setupExit, Pin.SetupExit.Back)
        compare(Configuration.usePinProtection, false)
    }

    function test_7_logsExportThroughOneMenu() {
        openSettings()
        mouseClick(item("settingsLogs"))
        tryVerify(() => item("settings").logsShown)
        // A dialog over the settings: the page status stays.
        compare(PageStatus.statusName, "settingsPage")
        const exportButton = item("exportLogs")
        verify(exportButton.visible)
        compare(findChild(exportButton, "exportLogsLabel").text, "Export")
        compare(exportButton.width, item("settingsLogsPage").width - 32)
        compare(exportButton.height, 60)
        verify(item("currentLog") === null && item("previousLog") === null, "one button, not a row per log")
        Rig.clearPlatformCalls()
        mouseClick(exportButton)
        const menu = findChild(item("settingsLogsPage"), "exportLogMenu")
        tryVerify(() => menu.opened)
        const exportLog = findChild(menu, "exportLog")
        const exportPreviousLog = findChild(menu, "exportPreviousLog")
        compare(exportLog.text, "Export log")
        compare(exportPreviousLog.text, "Export previous log")
        compare(exportLog.height, 48)
        compare(exportPreviousLog.height, 48)
        // Under the button, as wide as it.
        const under = exportButton.mapToItem(null, 0, exportButton.height)
        verify(Math.abs(menu.contentItem.mapToItem(null, 0, 0).y - under.y) <= menu.topPadding + 1)
        shot("settings_logs_menu")
        mouseClick(exportLog)
        tryVerify(() => Rig.platformCalls().some((call) => call.startsWith("shareFile ") && call.endsWith("/corvanta.log text/plain")),
                  3000, Rig.platformCalls().join("\n"))
        tryVerify(() => !menu.opened)
        Rig.clearPlatformCalls()
        mouseClick(exportButton)
        tryVerify(() => menu.opened)
        mouseClick(exportPreviousLog)
        tryVerify(() => Rig.platformCalls().some((call) => call.endsWith("/corvanta_prev.log text/plain")))
        // The back arrow closes the dialog and shows the settings again.
        mouseClick(findChild(item("settingsLogsPage"), "appBarBack"))
        tryVerify(() => !item("settings").logsShown)
        compare(topPage(), "page:Settings")
    }
}
