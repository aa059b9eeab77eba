// A wallet still stored under the first-launch page (its login failed): CREATE and
// IMPORT first ask to delete it, and go on only after a confirmed deletion.
import QtQuick
import QtTest
import Corvanta.State
import Corvanta.TestRig

TestCase {
    id: test
    name: "OnboardingStoredWallet"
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

    function initTestCase() {
        window = Rig.launch(test, { start: false, listeners: true,
                                    settings: { env: 5, license_accepted: true, mnemonic_encrypted: "c2VhbGVk" } })
        window.requestActivate()
        tryVerify(() => window.active)
        Rig.setPageStatus("noWallet")
        tryVerify(() => topRoute() === "route:noWallet")
    }

    function test_1_declinedDeletionKeepsTheWallet() {
        click("importWalletButton")
        tryVerify(() => item("confirmPrompt") !== null)
        compare(item("promptText").text, "Are you sure to delete wallet?")
        click("promptReject")
        tryVerify(() => item("confirmPrompt") === null)
        wait(50)
        compare(topRoute(), "route:noWallet")
        compare(Configuration.licenseAccepted, true, "nothing was reset")
    }

    function test_2_confirmedDeletionThenANewWallet() {
        click("createWalletButton")
        tryVerify(() => item("confirmPrompt") !== null)
        click("promptAccept")
        tryVerify(() => topRoute() === "route:reviewLicense", 3000, "the terms again: the settings were reset")
        compare(Configuration.licenseAccepted, false)
    }
}
