// The server and proxy tabs of the network access page (also the onboarding's).
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State

Column {
    id: content
    width: 344
    spacing: 16
    Component.onCompleted: NetworkSettings.networkAccessTab = NetworkSettings.AccessTab.Server

    readonly property string type: NetworkSettings.modelNetworkType
    readonly property int env: NetworkSettings.modelEnv

    SwitchButton {
        objectName: "networkTab"
        width: 344
        height: 36
        inactiveText: qsTr("Network access server")
        activeText: qsTr("Proxy")
        value: NetworkSettings.networkAccessTab === NetworkSettings.AccessTab.Proxy
        onToggled: (value) => NetworkSettings.networkAccessTab = value ? NetworkSettings.AccessTab.Proxy
                                                                     : NetworkSettings.AccessTab.Server
    }

    Column {
        visible: NetworkSettings.networkAccessTab === NetworkSettings.AccessTab.Server
        width: 344
        spacing: 10
        Repeater {
            model: [
                { text: "Blockstream (Mainnet)", type: "blockstream", env: 0 },
                { text: "Corvanta (Mainnet)", type: "corvanta", env: 0 },
                { text: "Corvanta China (Mainnet)", type: "corvantaChina", env: 0 }
            ]
            DSettingsRadioButton {
                required property var modelData
                objectName: "server_" + modelData.type + "_" + modelData.env
                width: 344
                height: 44
                text: modelData.text
                checked: content.type === modelData.type && (modelData.type === "corvantaChina" || content.env === modelData.env)
                onToggled: NetworkSettings.choosePreset(modelData.type, modelData.env)
            }
        }
        DSettingsRadioButton {
            objectName: "server_personal"
            width: 344
            height: 44
            arrow: true
            text: qsTr("Personal Electrum Server")
            checked: content.type === "personal"
            onToggled: customHost.open()
        }
        CustomCheckBoxRow {
            id: showTestnet
            objectName: "showTestnet"
            checked: content.env === 5
            text: qsTr("Show testnet servers")
            onToggled: (value) => showTestnet.checked = value
        }
        Repeater {
            model: showTestnet.checked ? [
                { text: "Blockstream (Testnet)", type: "blockstream", env: 5 },
                { text: "Corvanta (Testnet)", type: "corvanta", env: 5 }
            ] : []
            DSettingsRadioButton {
                required property var modelData
                objectName: "server_" + modelData.type + "_" + modelData.env
                width: 344
                height: 44
                text: modelData.text
                checked: content.type === modelData.type && content.env === modelData.env
                onToggled: NetworkSettings.choosePreset(modelData.type, modelData.env)
            }
        }
    }

    Column {
        visible: NetworkSettings.networkAccessTab === NetworkSettings.AccessTab.Proxy
        width: 344
        spacing: 8
        Row {
            width: 344
            Label {
                width: 344 - 40
                text: qsTr("Use proxy")
                color: "white"
                font.pixelSize: 16
            }
            DHoverButton {
                objectName: "useProxy"
                width: 40; height: 22
                onClicked: Configuration.setUseProxy(!Configuration.useProxy)
                Rectangle {
                    anchors.fill: parent; radius: 11
                    color: Configuration.useProxy ? Theme.accent : Theme.outline
                    Rectangle {
                        width: 18; height: 18; radius: 9; y: 2
                        x: Configuration.useProxy ? 20 : 2
                        color: "white"
                        Behavior on x { NumberAnimation { duration: 200 } }
                    }
                }
            }
        }
        // Deliberately not translated.
        Label { anchors.left: parent.left; text: "Host"; color: "white"; font.pixelSize: 14 }
        CorvantaTextField {
            id: proxyHost
            objectName: "proxyHost"
            width: 344
            hintText: "127.0.0.1"
            text: Configuration.proxyHost
            onTextEdited: Configuration.setProxyFields(proxyHost.text, proxyPort.text)
        }
        Label { anchors.left: parent.left; text: "Port"; color: "white"; font.pixelSize: 14 }
        CorvantaTextField {
            id: proxyPort
            objectName: "proxyPort"
            width: 344
            hintText: qsTr("Range 1-65535")
            inputMethodHints: Qt.ImhDigitsOnly
            text: Configuration.proxyPort
            format: (oldText, oldCursor, newText, newCursor) =>
                Formatters.port(oldText, oldCursor, newText, newCursor)
            onTextEdited: Configuration.setProxyFields(proxyHost.text, proxyPort.text)
        }
    }

    // The user's own Electrum server: host, port (1 to 65535) and TLS.
    KitDialog {
        id: customHost
        objectName: "customHostDialog"
        dialogWidth: 580
        // A personal server shown (pending or in use) fills the fields; a server set has none.
        onOpenedChanged: if (opened) {
            const personal = NetworkSettings.modelNetworkType === "personal"
            hostField.text = personal ? NetworkSettings.modelHost : ""
            portField.text = personal ? NetworkSettings.modelPort : ""
            tls.checked = personal && NetworkSettings.modelUseTls
        }
        DContentDialog {
            width: customHost.dialogWidth
            maximumWidth: 580
            maximumHeight: 605
            style: Theme.dialogTheme
            title: DContentDialogTitle {
                text: qsTr("Personal Electrum Server")
                onCloseRequested: customHost.close()
            }
            Column {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 344
                spacing: 8
                // Deliberately not translated.
                Label { anchors.left: parent.left; text: "Host"; color: "white"; font.pixelSize: 14 }
                CorvantaTextField {
                    id: hostField
                    objectName: "customHostField"
                    width: 344
                    hintText: qsTr("Hostname")
                }
                Label { anchors.left: parent.left; text: "Port"; color: "white"; font.pixelSize: 14 }
                CorvantaTextField {
                    id: portField
                    objectName: "customPortField"
                    width: 344
                    hintText: qsTr("Range 1-65535")
                    inputMethodHints: Qt.ImhDigitsOnly
                    format: (oldText, oldCursor, newText, newCursor) =>
                        Formatters.port(oldText, oldCursor, newText, newCursor)
                }
                CustomCheckBoxRow {
                    id: tls
                    text: qsTr("Use TLS")
                    onToggled: (value) => tls.checked = value
                }
                DCustomFilledBigButton {
                    objectName: "customHostApply"
                    width: 343
                    height: 44
                    enabled: hostField.text !== "" && portField.text !== ""
                    text: qsTr("APPLY")
                    onClicked: {
                        NetworkSettings.choosePersonal(hostField.text, portField.text, tls.checked)
                        customHost.close()
                    }
                }
                Item { width: 1; height: 16 }
            }
            actions: [
                DCustomTextBigButton {
                    width: 266
                    height: 49
                    text: qsTr("BACK")
                    onClicked: customHost.close()
                }
            ]
        }
    }
}
