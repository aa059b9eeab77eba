// The settings of a loaded software wallet: its entries, the network page's SAVE and
// BACK (a testnet choice through the restart dialog), the proxy fields whose emptying
// clears the stored proxy (the next login's `To.proxySettings` then carries none), and
// the deletion that asks for the PIN first.
import QtQuick
import QtTest
import QtQuick.Window
import Corvanta.State
import Corvanta.Core
import Corvanta.Desktop
import Corvanta.TestRig

TestCase {
    id: test
    name: "Settings"
    when: windowShown

    property var window: null

    function topRoute() {
        const nav = findChild(window.contentItem, "desktopNavigator")
        return nav && nav.currentItem ? nav.currentItem.objectName : ""
    }
    function item(name) { return findChild(window.contentItem.parent, name) }
    function click(name) {
        const target = item(name)
        verify(target !== null, name + " exists")
        tryVerify(() => target.visible && target.enabled, 2000, name + " is pressable")
        mouseClick(target)
    }
    function shoot(name) {
        if (Rig.shotDir() === "")
            return
        wait(300)
        grabImage(window.contentItem).save(Rig.shotDir() + "/settings_" + name + ".png")
    }
    function openSettings() {
        if (topRoute() !== "route:settingsPage") {
            Rig.setPageStatus("settingsPage")
            tryVerify(() => topRoute() === "route:settingsPage")
        }
    }

    function initTestCase() {
        window = Rig.launch(test, { listeners: true, settings: {
            env: 0, license_accepted: true, pinProtectionField: true,
            pinSalt: "salt", pinEncryptedData: "data", pinIdentifierField: "id", pinHmac: "hmac" } })
        window.requestActivate()
        tryVerify(() => window.active)
        // The start-up unlock.
        tryVerify(() => item("pinProtection") !== null, 5000)
        Rig.loadScript({ replies: [ { to: { decryptPin: {} }, post: { decryptPin: { mnemonic:
            "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about" } } } ] })
        for (const key of [0, 1, 2, 3, 4, 5, 11])
            click("pinKey" + key)
        tryVerify(() => item("pinProtection") === null, 3000)
        Rig.postFrom({ walletLoaded: {} })
        tryVerify(() => topRoute() === "route:registered", 3000)
    }

    function test_1_softwareWalletEntries() {
        openSettings()
        verify(item("settingsRecovery").visible)
        verify(item("settingsPin").visible)
        verify(!item("settingsJade").visible)
        verify(item("settingsDelete").visible)
        shoot("dialog")
        // The FAQ opens on the configured web host, as the about page's links do.
        Rig.clearPlatformCalls()
        click("settingsFaq")
        tryVerify(() => Rig.platformCalls().indexOf("openUrl https://corvanta.app/faq/") >= 0,
                  2000, JSON.stringify(Rig.platformCalls()))
    }

    function test_2_networkSaveOrBackAndTheRestartDialog() {
        openSettings()
        click("settingsNetwork")
        tryVerify(() => topRoute() === "route:settingsNetwork")
        compare(item("networkSaveOrBack").text, "BACK")
        shoot("network_access")
        // The same network, another server set: applied at once.
        click("server_corvantaChina_0")
        tryCompare(item("networkSaveOrBack"), "text", "SAVE")
        Rig.clearToLog()
        click("networkSaveOrBack")
        tryVerify(() => Rig.lastTo("networkSettings") !== undefined)
        verify(Rig.lastTo("networkSettings").networkSettings.corvantaCn !== undefined)
        tryCompare(item("networkSaveOrBack"), "text", "BACK")
        // Testnet: through the restart dialog, and the main page after OK.
        if (!item("showTestnet").checked)
            click("showTestnet")
        click("server_blockstream_5")
        tryCompare(item("networkSaveOrBack"), "text", "SAVE")
        click("networkSaveOrBack")
        tryVerify(() => item("needRestart") !== null)
        shoot("need_restart")
        click("restartOk")
        tryVerify(() => topRoute() === "route:registered")
        compare(Configuration.env, 0, "the new network waits for the next start")
        compare(NetworkSettings.modelEnv, 5, "the choice stays pending")
        // Choosing the applied set again leaves nothing pending.
        Rig.setPageStatus("settingsNetwork")
        tryVerify(() => topRoute() === "route:settingsNetwork")
        compare(item("networkSaveOrBack").text, "SAVE")
        click("server_corvantaChina_0")
        tryCompare(item("networkSaveOrBack"), "text", "BACK")
        click("networkSaveOrBack")
        tryVerify(() => topRoute() === "route:settingsPage")
    }

    function test_3_emptyingBothProxyFieldsClearsTheProxy() {
        openSettings()
        click("settingsNetwork")
        tryVerify(() => topRoute() === "route:settingsNetwork")
        click("networkTab")
        tryVerify(() => item("proxyHost").visible)
        click("useProxy")
        tryVerify(() => Configuration.useProxy)
        mouseClick(item("proxyHost"))
        for (const c of "127.0.0.1") keyClick(c)
        mouseClick(item("proxyPort"))
        for (const c of "9050") keyClick(c)
        tryCompare(Configuration, "proxyHost", "127.0.0.1")
        compare(Configuration.proxyPort, "9050")
        shoot("proxy")
        for (let i = 0; i < 4; ++i) keyClick(Qt.Key_Backspace)
        mouseClick(item("proxyHost"))
        keyClick(Qt.Key_End)
        for (let i = 0; i < 9; ++i) keyClick(Qt.Key_Backspace)
        tryCompare(Configuration, "proxyHost", "")
        compare(Configuration.proxyPort, "")
        // The next unlock sends proxy settings without a proxy.
        click("networkSaveOrBack")
        tryVerify(() => topRoute() === "route:settingsPage")
        Rig.clearToLog()
        click("settingsRecovery")
        tryVerify(() => item("pinProtection") !== null)
        for (const key of [0, 1, 2, 3, 4, 5, 11])
            click("pinKey" + key)
        tryVerify(() => Rig.lastTo("proxySettings") !== undefined)
        compare(Rig.lastTo("proxySettings").proxySettings.proxy, undefined)
        tryVerify(() => topRoute() === "route:settingsBackup", 3000)
        tryVerify(() => findChild(item("wordCell11"), "wordText").text === "about")
        compare(item("recoveryPhraseIntro").text, "Your 12 word recovery phrase is your wallets backup. "
                + "Write it down and store it somewhere safe, preferably offline.")
        verify(item("wordCell12") === null)
        shoot("recovery_phrase")
        // Copying asks first; the clipboard is emptied a minute later.
        Rig.clearPlatformCalls()
        click("copyMnemonic")
        tryVerify(() => item("confirmPrompt") !== null)
        verify(!Rig.platformCalls().some((call) => call.startsWith("setClipboardText")), "nothing copied before the answer")
        click("promptAccept")
        tryVerify(() => Rig.platformCalls().some((call) => call.startsWith("setClipboardText abandon")))
        Rig.advanceClock(60000)
        tryVerify(() => Rig.platformCalls().indexOf("setClipboardText ") >= 0, 2000, "cleared after 60 s")

        // The bare C key asks the same question first.
        const copied = () => Rig.platformCalls().some((call) => call.startsWith("setClipboardText abandon"))
        Rig.clearPlatformCalls()
        keyClick(Qt.Key_C)
        tryVerify(() => item("confirmPrompt") !== null)
        verify(!copied(), "nothing copied before the answer")
        click("promptReject")
        tryVerify(() => item("confirmPrompt") === null)
        verify(!copied(), "a declined copy copies nothing")
        keyClick(Qt.Key_C)
        tryVerify(() => item("confirmPrompt") !== null)
        click("promptAccept")
        tryVerify(() => copied())
        // Ctrl+C is not the copy key.
        Rig.clearPlatformCalls()
        keyClick(Qt.Key_C, Qt.ControlModifier)
        wait(50)
        verify(item("confirmPrompt") === null, "Ctrl+C asks nothing")
        // With another window in front, C asks nothing and copies nothing.
        other.requestActivate()
        tryVerify(() => !window.active)
        verify(!item("copyMnemonic").enabled)
        keyClick(Qt.Key_C)
        wait(50)
        verify(item("confirmPrompt") === null, "nothing asked while the window is inactive")
        verify(!copied(), "nothing copied while the window is inactive")
        window.requestActivate()
        tryVerify(() => window.active)
        verify(item("copyMnemonic").enabled)
        Rig.advanceClock(60000)
        Wallet.goBack()
        tryVerify(() => topRoute() === "route:settingsPage")
    }

    function test_4_deletionAsksThePinFirst() {
        openSettings()
        Rig.clearToLog()
        click("settingsDelete")
        tryVerify(() => topRoute() === "route:settingsDeleteWallet")
        verify(item("route:settingsPage") === null, "the dialog takes the settings' place")
        shoot("delete_wallet")
        click("deleteWalletNo")
        tryVerify(() => topRoute() === "route:settingsPage", 2000, "NO brings the settings back")
        click("settingsDelete")
        tryVerify(() => topRoute() === "route:settingsDeleteWallet")
        click("deleteWalletYes")
        tryVerify(() => item("pinProtection") !== null, 2000, "the PIN comes first")
        verify(Configuration.usePinProtection)
        click("unlockBack")
        tryVerify(() => item("pinProtection") === null)
        verify(Configuration.usePinProtection, "a refused PIN deletes nothing")
        compare(topRoute(), "route:settingsDeleteWallet", "the dialog stays")
        compare(Rig.lastTo("logout"), undefined)
        click("dialogClose")
        tryVerify(() => topRoute() === "route:settingsPage", 2000, "the close button brings the settings back")
    }

    function test_5_aboutAndLogs() {
        // The program puts its language's texts in force at start; the rig does not.
        Translations.setLanguage("en")
        openSettings()
        click("settingsAbout")
        tryVerify(() => topRoute() === "route:settingsAboutUs")
        // The version in three parts, the maker's four links, the licences, the policy.
        verify(/^\d+\.\d+\.\d+$/.test(About.version), About.version)
        compare(item("aboutVersion").text, "VERSION: " + About.version)
        for (const name of ["web", "repository", "social", "chat"]) {
            const row = item("aboutLink_" + name)
            verify(row !== null && row.visible, name)
            verify(row.label !== "" && row.label.indexOf("://") < 0, row.label)
        }
        compare(item("aboutLink_web").label, "corvanta.app")
        compare(item("aboutLink_repository").icon, "github_icon")
        compare(item("openLicenses").label, "Licenses")
        compare(item("aboutPrivacyPolicy").label, "Privacy Policy")
        const rows = ["aboutLink_web", "aboutLink_repository", "aboutLink_social", "aboutLink_chat", "openLicenses",
                      "aboutPrivacyPolicy"].map(name => item(name).mapToItem(null, 0, 0).y)
        for (let i = 1; i < rows.length; ++i)
            compare(rows[i] - rows[i - 1], 44 + 10, "row " + i + " 10 under the one before")
        Rig.clearPlatformCalls()
        click("aboutLink_repository")
        tryVerify(() => Rig.platformCalls().indexOf("openUrl https://github.com/corvanta/corvanta") >= 0,
                  2000, JSON.stringify(Rig.platformCalls()))
        click("aboutPrivacyPolicy")
        tryVerify(() => Rig.platformCalls().indexOf("openUrl https://corvanta.app/privacy-policy/") >= 0,
                  2000, JSON.stringify(Rig.platformCalls()))
        shoot("about")

        // The licences in place of the About page; its status stays.
        click("openLicenses")
        tryVerify(() => topRoute() === "route:settingsLicenses")
        compare(PageStatus.status, PageStatus.Status.SettingsAboutUs)
        compare(item("licensesVersion").text, "VERSION: " + About.version)
        tryVerify(() => item("licenseGroups") !== null && item("licenseGroups").count > 1)
        verify(!item("licensesLoading").visible)
        const groups = item("licenseGroups")
        const first = findChild(groups, "licenseGroup:corvanta")
        verify(first !== null)
        compare(findChild(first, "licenseGroupTitle").text, "corvanta")
        compare(findChild(first, "licenseGroupCount").text, "1 license")
        const keys = Licenses.groups.map(g => g.key)
        verify(keys.indexOf("libqt6core6") > 0, JSON.stringify(keys))
        verify(findChild(first, "licenseParagraph") === null, "folded at first")
        mouseClick(findChild(first, "licenseGroupHeader"))
        tryVerify(() => findChild(first, "licenseParagraph") !== null)
        const title = findChild(first, "licenseParagraph")
        compare(title.text, "GNU GENERAL PUBLIC LICENSE\nVersion 3, 29 June 2007")
        verify(title.font.bold)
        compare(title.horizontalAlignment, Text.AlignHCenter)
        compare(Licenses.text("../../etc/passwd"), "", "only listed names are read")
        shoot("licenses")
        click("licensesBack")
        tryVerify(() => topRoute() === "route:settingsAboutUs")
        compare(PageStatus.status, PageStatus.Status.SettingsAboutUs)
        Wallet.goBack()
        tryVerify(() => topRoute() === "route:settingsPage")

        // The logs: "Export" opens the menu of the two logs; each is saved where the
        // user picks.
        click("settingsLogs")
        tryVerify(() => topRoute() === "route:settingsLogs")
        compare(item("exportLogs").text, "Export")
        const exportButton = item("exportLogs")
        Rig.clearPlatformCalls()
        click("exportLogs")
        const menu = findChild(item("settingsLogs"), "exportLogMenu")
        const exportLog = findChild(menu, "exportLog")
        const exportPreviousLog = findChild(menu, "exportPreviousLog")
        tryVerify(() => menu.opened)
        const corner = exportButton.mapToItem(null, 244, 46)
        const menuAt = menu.contentItem.mapToItem(null, 0, 0)
        verify(Math.abs(menuAt.x - corner.x) <= menu.leftPadding + 1 && Math.abs(menuAt.y - corner.y) <= menu.topPadding + 1,
               "menu at " + menuAt.x + "," + menuAt.y + ", button corner + (244, 46) at " + corner.x + "," + corner.y)
        compare(exportLog.text, "Export log")
        compare(exportLog.height, 48)
        compare(exportPreviousLog.text, "Export previous log")
        shoot("logs_menu")
        mouseClick(exportLog)
        tryVerify(() => Rig.platformCalls().some((call) => call.startsWith("shareFile ") && call.endsWith("/corvanta.log text/plain")))
        verify(item("errorDialog") === null, "saved: nothing to say")
        // A dismissed menu saves nothing.
        Rig.clearPlatformCalls()
        click("exportLogs")
        tryVerify(() => menu.opened)
        keyClick(Qt.Key_Escape)
        tryVerify(() => !menu.opened)
        wait(50)
        compare(Rig.platformCalls().filter(call => call.startsWith("shareFile ")).length, 0)
        // A cancel says nothing, a failure says so.
        Rig.setShareResult("cancelled")
        click("exportLogs")
        tryVerify(() => menu.opened)
        mouseClick(exportPreviousLog)
        tryVerify(() => Rig.platformCalls().some((call) => call.endsWith("/corvanta_prev.log text/plain")))
        wait(50)
        verify(item("errorDialog") === null, "cancelled: nothing to say")
        Rig.setShareResult("failed")
        click("exportLogs")
        tryVerify(() => menu.opened)
        mouseClick(exportLog)
        tryVerify(() => item("errorDialog") !== null)
        shoot("log_export_failed")
        click("errorDialogButton")
        tryVerify(() => item("errorDialog") === null)
        Rig.setShareResult("saved")
        Wallet.goBack()
        tryVerify(() => topRoute() === "route:settingsPage")
    }

    // "Language" over the settings: a choice is in force at once and the settings stay.
    function test_5a_theLanguageCanBeChangedFromTheSettings() {
        openSettings()
        const entry = item("settingsLanguage")
        verify(entry.visible)
        compare(entry.label, "Language")
        compare(entry.icon, "language")
        const before = Translations.language
        click("settingsLanguage")
        tryVerify(() => topRoute() === "route:languages")
        compare(PageStatus.status, PageStatus.Status.SettingsPage)
        compare(item("languages").title, "Language")
        for (const code of Translations.supportedLanguages)
            verify(item("language_" + code) !== null, code)
        shoot("languages")
        click("languagesBack")
        tryVerify(() => topRoute() === "route:settingsPage")
        compare(Translations.language, before)
        const other = Translations.supportedLanguages.find(code => code !== before)
        click("settingsLanguage")
        tryVerify(() => topRoute() === "route:languages")
        click("language_" + other)
        tryVerify(() => topRoute() === "route:settingsPage")
        tryCompare(Translations, "language", other)
        // Back to the language the other tests read.
        Translations.setLanguage(before)
        tryCompare(Translations, "language", before)
    }

    function test_6_personalServer() {
        openSettings()
        click("settingsNetwork")
        tryVerify(() => topRoute() === "route:settingsNetwork")
        if (item("proxyHost").visible)
            click("networkTab")
        click("server_personal")
        tryVerify(() => item("customHostDialog").opened)
        verify(!item("customHostApply").enabled)
        mouseClick(item("customHostField"))
        for (const c of "electrum.example") keyClick(c)
        mouseClick(item("customPortField"))
        for (const c of "70000") keyClick(c)
        compare(item("customPortField").text, "7000", "a port above 65535 is refused")
        for (let i = 0; i < 4; ++i) keyClick(Qt.Key_Backspace)
        for (const c of "50002") keyClick(c)
        shoot("personal_server")
        click("customHostApply")
        tryVerify(() => !item("customHostDialog").opened)
        compare(NetworkSettings.modelNetworkType, "personal")
        compare(NetworkSettings.modelHost, "electrum.example")
        compare(NetworkSettings.modelPort, "50002")
        compare(NetworkSettings.modelEnv, Configuration.env, "the network in use is kept")
        NetworkSettings.clearChoice()
        Wallet.goBack()
        tryVerify(() => topRoute() === "route:settingsPage")
    }

    function test_7_currency() {
        openSettings()
        click("settingsCurrency")
        tryVerify(() => topRoute() === "route:settingsFiat")
        verify(item("currenciesLoading").visible, "no rates yet")
        Rig.postFrom({ conversionRates: { usdConversionRates: { USD: 1, EUR: 0.92, CHF: 0.88 } } })
        tryVerify(() => item("currency_EUR") !== null)
        // New rows sit at the column's top until its next layout pass places them.
        tryVerify(() => item("currency_EUR").y !== item("currency_USD").y, 2000, "the rows are laid out")
        verify(!item("currenciesLoading").visible)
        compare(Configuration.defaultCurrency, "", "nothing stored yet")
        verify(item("currency_USD").checked, "USD without a stored choice")
        verify(!item("currency_EUR").checked)
        shoot("currency")
        click("currency_EUR")
        tryCompare(Configuration, "defaultCurrency", "EUR")
        verify(item("currency_EUR").checked)
        verify(!item("currency_USD").checked)
        compare(Balances.defaultCurrencyTicker, "EUR")
        compare(Rig.lastTo("defaultCurrency"), undefined, "nothing goes to the library")
        click("currencyBack")
        tryVerify(() => topRoute() === "route:settingsPage")
    }

    // The copy keys of the descriptors page: the first copy of an opening asks, later
    // ones do not; C alone copies the native segwit one; nothing while the window is
    // in the back; the clipboard is emptied a minute later.
    function test_8_descriptorCopy() {
        const nativeText = "ct(slip77(ab12),elwpkh([73c5da0a/84h/1h/0h]tpubNATIVE/<0;1>/*))#native"
        const nestedText = "ct(slip77(ab12),elsh(wpkh([73c5da0a/49h/1h/0h]tpubNESTED/<0;1>/*)))#nested"
        Rig.postFrom({ login: { success: { nativeSegwitDescriptor: nativeText, nestedSegwitDescriptor: nestedText } } })
        tryVerify(() => Login.hasDescriptors)
        openSettings()
        click("settingsDescriptors")
        tryVerify(() => item("pinProtection") !== null)
        for (const key of [0, 1, 2, 3, 4, 5, 11])
            click("pinKey" + key)
        tryVerify(() => topRoute() === "route:settingsDescriptors", 3000)
        tryVerify(() => item("copy_native_segwit_descriptor") !== null)
        shoot("descriptors")
        const copies = () => Rig.platformCalls().filter((call) => call.startsWith("setClipboardText"))

        Rig.clearPlatformCalls()
        click("copy_native_segwit_descriptor")
        tryVerify(() => item("confirmPrompt") !== null)
        compare(item("promptText").text, "The descriptor will be copied to your system clipboard and may remain there, outside Corvanta's control, until you clear it.")
        click("promptReject")
        tryVerify(() => item("confirmPrompt") === null)
        compare(copies(), [], "a declined warning copies nothing")

        click("copy_nested_segwit_descriptor")
        tryVerify(() => item("confirmPrompt") !== null, 2000, "still not acknowledged")
        click("promptAccept")
        tryVerify(() => copies().length === 1)
        compare(copies()[0], "setClipboardText " + nestedText)

        click("copy_native_segwit_descriptor")
        tryVerify(() => copies().length === 2)
        verify(item("confirmPrompt") === null, "asked once per opening")
        compare(copies()[1], "setClipboardText " + nativeText)

        keyClick(Qt.Key_C, Qt.ControlModifier)
        wait(50)
        compare(copies().length, 2, "Ctrl+C is not the copy key")
        keyClick(Qt.Key_C)
        tryVerify(() => copies().length === 3)
        compare(copies()[2], "setClipboardText " + nativeText, "C copies the native segwit one")

        // In the back, nothing copies.
        other.requestActivate()
        tryVerify(() => !window.active)
        verify(!item("copy_native_segwit_descriptor").enabled)
        window.requestActivate()
        tryVerify(() => window.active)
        verify(item("copy_native_segwit_descriptor").enabled)

        Rig.advanceClock(60000)
        tryVerify(() => copies().indexOf("setClipboardText ") >= 0, 2000, "cleared after 60 s")

        // A new opening asks again.
        click("descriptorsBack")
        tryVerify(() => topRoute() === "route:settingsPage")
        click("settingsDescriptors")
        tryVerify(() => item("pinProtection") !== null)
        for (const key of [0, 1, 2, 3, 4, 5, 11])
            click("pinKey" + key)
        tryVerify(() => topRoute() === "route:settingsDescriptors", 3000)
        click("copy_nested_segwit_descriptor")
        tryVerify(() => item("confirmPrompt") !== null, 2000, "a new opening asks again")
        click("promptReject")
        tryVerify(() => item("confirmPrompt") === null)
        click("descriptorsBack")
        tryVerify(() => topRoute() === "route:settingsPage")
    }

    function test_9_pinResultDialogs() {
        // Enabled (the set-up's success from the settings): back to the settings.
        Rig.setPageStatus("pinSuccess")
        tryVerify(() => topRoute() === "route:pinSuccess")
        compare(item("pinResultText").text, "PIN successfully enabled")
        shoot("pin_enabled")
        click("pinResultOk")
        tryVerify(() => topRoute() === "route:settingsPage")
        // Switched off: the PIN first, then the result over the main page.
        click("settingsPin")
        tryVerify(() => item("pinProtection") !== null)
        click("unlockBack")
        tryVerify(() => item("pinProtection") === null)
        verify(Configuration.usePinProtection, "a cancelled PIN keeps the protection")
        compare(topRoute(), "route:settingsPage")
        click("settingsPin")
        tryVerify(() => item("pinProtection") !== null)
        for (const key of [0, 1, 2, 3, 4, 5, 11])
            click("pinKey" + key)
        tryVerify(() => topRoute() === "route:pinDisableSuccess", 3000)
        verify(!Configuration.usePinProtection)
        compare(item("pinResultText").text, "PIN successfully disabled")
        verify(item("route:settingsPage") === null)
        shoot("pin_disabled")
        click("dialogClose")
        tryVerify(() => topRoute() === "route:settingsPage")
    }

    function test_zz_deletion() {
        // Without the PIN now: the deletion asks for a confirmation, then deletes.
        openSettings()
        click("settingsDelete")
        tryVerify(() => topRoute() === "route:settingsDeleteWallet")
        Rig.clearToLog()
        click("deleteWalletYes")
        tryVerify(() => item("confirmPrompt") !== null)
        click("promptAccept")
        tryVerify(() => topRoute() === "route:noWallet", 3000)
        verify(Rig.lastTo("logout") !== undefined)
        compare(Configuration.env, 0, "the network stays")
        compare(Configuration.licenseAccepted, false)
    }

    Window { id: other; width: 40; height: 40; visible: true }
}
