// The biometric offer on the phone, in the 400 x 800 window: never on the road of a new
// wallet; shown, YES says it is not available here and stays, NOT NOW stores the wallet
// and goes on (backup prompt for a new wallet, the login for an imported one); the back
// leads to the first-launch page.
import QtQuick
import QtTest
import Corvanta.State
import Corvanta.TestRig

TestCase {
    id: test
    name: "MobileBiometric"
    when: windowShown
    property var window: null

    function pages() { return findChild(window.contentItem, "mobilePages") }
    function topPage() { return pages().currentItem ? pages().currentItem.objectName : "" }
    function item(name) { return findChild(window.contentItem.parent, name) }
    function click(name) {
        const target = item(name)
        verify(target !== null, name + " exists")
        tryVerify(() => target.visible && target.enabled, 2000, name + " is pressable")
        mouseClick(target)
    }
    function shot(name) {
        if (Rig.shotDir() === "")
            return
        wait(300)
        waitForRendering(window.contentItem, 2000)
        grabImage(window.contentItem).save(Rig.shotDir() + "/phone_" + name + ".png")
    }

    function initTestCase() {
        window = Rig.launch(test, { mobile: true, settings: { env: 5, license_accepted: true }, listeners: true })
        window.requestActivate()
        tryVerify(() => window.active)
        tryVerify(() => topPage() === "page:FirstLaunchPage", 5000)
    }

    function test_1_aNewWalletGoesFromThePinOfferToTheBackupWithoutIt() {
        click("createWalletButton")
        tryVerify(() => topPage() === "page:NewWalletPinWelcome")
        click("pinWelcomeNotNow")
        tryVerify(() => topPage() === "page:WalletBackupNewPrompt")
    }

    function test_2_yesIsRefusedHereAndNotNowGoesOnToTheBackup() {
        Rig.setPageStatus("newWalletBiometricPrompt")
        tryVerify(() => topPage() === "page:NewWalletBiometricPrompt")
        verify(item("biometricLogo").visible)
        compare(item("biometricFrame").width, 169)
        shot("biometric_prompt")
        verify(item("errorDialog") === null)
        click("biometricYes")
        tryVerify(() => item("errorDialog") !== null && item("errorDialog").visible)
        compare(item("errorDialogText").text, "Biometric authentication is not available on this device.")
        shot("biometric_unavailable")
        click("errorDialogButton")
        tryVerify(() => item("errorDialog") === null)
        compare(topPage(), "page:NewWalletBiometricPrompt")
        verify(!Configuration.useBiometricProtection)
        click("biometricNotNow")
        tryVerify(() => topPage() === "page:WalletBackupNewPrompt")
        verify(!Configuration.useBiometricProtection)
    }

    function test_3_theBackLeadsToTheFirstLaunchPage() {
        Rig.setPageStatus("importWalletBiometricPrompt")
        tryVerify(() => topPage() === "page:ImportWalletBiometricPrompt")
        keyClick(Qt.Key_Escape)
        tryVerify(() => topPage() === "page:FirstLaunchPage")
    }

    function test_4_notNowAfterAnImportLogsIn() {
        Rig.clearToLog()
        Rig.setPageStatus("importWalletBiometricPrompt")
        tryVerify(() => topPage() === "page:ImportWalletBiometricPrompt")
        click("biometricNotNow")
        tryVerify(() => Rig.lastTo("login") !== undefined)
        verify(Rig.lastTo("login").login.mnemonic !== "")
    }
}
