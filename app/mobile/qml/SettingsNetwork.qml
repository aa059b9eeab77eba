// Network access: the server set (a pending choice until SAVE; a change of network
// waits for the next start) or the proxy. Shown for the settings' page status, and from
// the first-launch page over every page: it leaves by the page status in the first
// case and by closing itself in the second.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Core
import Corvanta.Kit
import Corvanta.State
import Corvanta.Mobile

CorvantaScaffold {
    id: page
    objectName: "settingsNetwork"
    withBackground: true
    readonly property bool asPage: PageStatus.status === PageStatus.Status.SettingsNetwork
    readonly property bool loggedIn: Login.serverLogin === Login.ServerLogin.Login

    function leave() {
        if (page.asPage)
            Wallet.goBack()
        else
            PhoneDialogs.close(PhoneDialogs.networkSettings)
    }
    // After SAVE: the wallet's home when logged in, else the page the settings lay over.
    function done() {
        if (page.loggedIn)
            Wallet.showMainPage()
        else if (page.asPage)
            Wallet.goBack()
        else
            PhoneDialogs.close(PhoneDialogs.networkSettings)
    }
    function save() {
        if (NetworkSettings.needRestart) {
            restart.open()
            return
        }
        Wallet.applyNetworkSettings()
        page.done()
    }
    function systemBack() { page.leave() }

    CustomAppBar {
        id: bar
        width: parent.width
        title: qsTr("Network access")
        onBackRequested: page.leave()
    }

    SwitchButton {
        id: tabs
        objectName: "networkTab"
        x: 16
        y: bar.height + 8
        width: parent.width - 32
        height: 54
        inactiveText: qsTr("Network access server")
        activeText: qsTr("Proxy")
        value: NetworkSettings.networkAccessTab === NetworkSettings.AccessTab.Proxy
        onToggled: (value) => NetworkSettings.networkAccessTab = value ? NetworkSettings.AccessTab.Proxy
                                                                     : NetworkSettings.AccessTab.Server
        Component.onCompleted: NetworkSettings.networkAccessTab = NetworkSettings.AccessTab.Server
    }

    // The server section.
    Flickable {
        objectName: "networkServerSection"
        visible: NetworkSettings.networkAccessTab === NetworkSettings.AccessTab.Server
        x: 16
        y: tabs.y + tabs.height + 16
        width: parent.width - 32
        height: parent.height - y - (saveButton.visible ? saveButton.height + 32 : 16)
        contentWidth: width
        contentHeight: servers.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Column {
            id: servers
            width: parent.width
            spacing: 10
            SettingsNetworkServerButton { width: parent.width; label: "BlockStream (Mainnet)"; networkType: "blockstream"; env: 0 }
            SettingsNetworkServerButton { width: parent.width; label: "Corvanta (Mainnet)"; networkType: "corvanta"; env: 0 }
            SettingsNetworkServerButton { width: parent.width; label: "Corvanta China (Mainnet)"; networkType: "corvantaChina"; env: 0 }
            SettingsCheckboxButton {
                objectName: "server_personal"
                width: parent.width
                label: qsTr("Personal Electrum Server")
                chevron: true
                value: NetworkSettings.modelNetworkType === "personal"
                onToggled: PhoneDialogs.show(PhoneDialogs.customHost)
            }
            // The testnet servers, shown on demand (at once when a testnet is chosen).
            CustomCheckBoxRow {
                id: showTestnet
                objectName: "showTestnet"
                checked: NetworkSettings.modelEnv === 5
                text: qsTr("Show testnet servers")
                onToggled: (value) => showTestnet.checked = value
            }
            Item {
                objectName: "testnetServers"
                width: parent.width
                height: showTestnet.checked ? testnet.implicitHeight : 0
                clip: true
                Behavior on height { enabled: testnetAnimated.ready; NumberAnimation { duration: 150; easing.type: Easing.InQuad } }
                QtObject {
                    id: testnetAnimated
                    property bool ready: false
                    Component.onCompleted: ready = true
                }
                Column {
                    id: testnet
                    width: parent.width
                    spacing: 10
                    enabled: showTestnet.checked
                    SettingsNetworkServerButton { width: parent.width; label: "BlockStream (Testnet)"; networkType: "blockstream"; env: 5 }
                    SettingsNetworkServerButton { width: parent.width; label: "Corvanta (Testnet)"; networkType: "corvanta"; env: 5 }
                }
            }
        }
    }
    CustomBigButton {
        id: saveButton
        objectName: "networkSave"
        visible: NetworkSettings.networkAccessTab === NetworkSettings.AccessTab.Server && NetworkSettings.needSave
        x: 16
        width: parent.width - 32
        height: 54
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        backgroundColor: Theme.accent
        text: qsTr("SAVE")
        onClicked: page.save()
    }

    // The proxy section: the stored flag and fields, taken by the library at once.
    Column {
        objectName: "networkProxySection"
        visible: NetworkSettings.networkAccessTab === NetworkSettings.AccessTab.Proxy
        x: 16
        y: tabs.y + tabs.height + 16
        width: parent.width - 32
        spacing: 8
        Item {
            width: parent.width
            height: 40
            Label {
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Use proxy")
                color: "white"
                font.pixelSize: 16
            }
            DHoverButton {
                objectName: "useProxy"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 44
                height: 24
                accessibleRole: Accessible.CheckBox
                Accessible.checkable: true
                Accessible.checked: Configuration.useProxy
                Accessible.name: qsTr("Use proxy")
                onClicked: Configuration.setUseProxy(!Configuration.useProxy)
                Rectangle {
                    anchors.fill: parent
                    radius: 12
                    color: Configuration.useProxy ? Theme.accent : Theme.outline
                    Rectangle {
                        width: 20; height: 20; radius: 10; y: 2
                        x: Configuration.useProxy ? parent.width - width - 2 : 2
                        color: "white"
                        Behavior on x { NumberAnimation { duration: 200 } }
                    }
                }
            }
        }
        // Shown as they stand: "Host", "127.0.0.1", "Port".
        Label { anchors.left: parent.left; text: "Host"; color: "white"; font.pixelSize: 14 }
        CorvantaTextField {
            id: proxyHost
            objectName: "proxyHost"
            width: parent.width
            hintText: "127.0.0.1"
            text: Configuration.proxyHost
            onTextEdited: Configuration.setProxyFields(proxyHost.text, proxyPort.text)
        }
        Label { anchors.left: parent.left; text: "Port"; color: "white"; font.pixelSize: 14 }
        CorvantaTextField {
            id: proxyPort
            objectName: "proxyPort"
            width: parent.width
            hintText: qsTr("Range 1-65535")
            inputMethodHints: Qt.ImhDigitsOnly
            text: Configuration.proxyPort
            format: (oldText, oldCursor, newText, newCursor) =>
                Formatters.port(oldText, oldCursor, newText, newCursor)
            onTextEdited: Configuration.setProxyFields(proxyHost.text, proxyPort.text)
        }
    }

    // A change of network is stored now and used from the next start.
    SettingsDialog {
        id: restart
        objectName: "needRestart"
        title: qsTr("Network changes will take effect on restart")
        buttonText: qsTr("OK")
        onButtonPressed: {
            restart.close(DialogReturnValue.Accepted)
            NetworkSettings.save()
            page.done()
        }
    }
}
