// The phone layout as start-up opens it with --mobileMode, with a stored network: the
// 400 x 800 window, the network's banner and the route of the stored settings.
import QtQuick
import QtTest
import Corvanta.Core
import Corvanta.State
import Corvanta.TestRig

TestCase {
    id: test
    name: "MobileLaunch"
    when: windowShown

    property var window: null

    function visibleText(item, text) {
        if (item.visible && item.text === text)
            return true
        for (let i = 0; i < item.children.length; ++i) {
            if (visibleText(item.children[i], text))
                return true
        }
        return false
    }

    function initTestCase() {
        window = Rig.launch(test, { mobile: true, settings: { env: 5 } })
    }

    function test_phoneWindowOnTheStoredNetwork() {
        compare(window.width, 400)
        compare(window.height, 800)
        const pages = findChild(window, "mobilePages")
        verify(pages, "the phone root is shown")
        tryVerify(() => pages.currentItem && pages.currentItem.objectName === "page:FirstLaunchPage", 5000)
        compare(Rig.clientStarts(), 1)
        verify(visibleText(window.contentItem, "Testnet"), "the banner names the stored network")
    }

    // Chinese chosen on the first-launch page: the regional servers on Liquid become the
    // stored choice, for the next start.
    function test_zhOnTheFirstLaunchPageChoosesTheRegionalServers() {
        const pages = findChild(window, "mobilePages")
        tryVerify(() => pages.currentItem && pages.currentItem.objectName === "page:FirstLaunchPage", 5000)
        compare(NetworkSettings.modelKind, NetworkSettings.ModelKind.Empty)
        compare(Translations.setLanguage("zh"), "zh")
        tryCompare(NetworkSettings, "modelNetworkType", "corvantaChina")
        compare(NetworkSettings.modelEnv, 0)
        compare(NetworkSettings.modelKind, NetworkSettings.ModelKind.Apply)
        verify(NetworkSettings.needRestart, "Liquid on a Testnet install")
        Translations.setLanguage("en")
    }
}
