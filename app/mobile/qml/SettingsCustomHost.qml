// The user's own Electrum server, over the network settings: host, port (1 to 65535)
// and TLS. APPLY (enabled once host and port have been typed) makes it the edited
// choice on Liquid and closes the page; the back arrow closes it without a change.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State
import Corvanta.Mobile

CorvantaScaffold {
    id: page
    objectName: "settingsCustomHost"
    withBackground: true
    property bool applyEnabled: false
    property bool useTls: false
    function leave() { PhoneDialogs.close(PhoneDialogs.customHost) }
    function systemBack() { page.leave() }
    function check() { page.applyEnabled = hostField.text !== "" && portField.text !== "" }

    // The edited choice's server fills the fields (a server set has none).
    Component.onCompleted: {
        hostField.text = NetworkSettings.modelHost
        portField.text = NetworkSettings.modelPort
        page.useTls = NetworkSettings.modelUseTls
    }

    CustomAppBar {
        id: bar
        width: parent.width
        title: qsTr("Personal Electrum Server")
        onBackRequested: page.leave()
    }
    Column {
        x: 16
        y: bar.height + 16
        width: parent.width - 32
        spacing: 8
        Label { anchors.left: parent.left; text: qsTr("Host"); color: "white"; font.pixelSize: 14 }
        CorvantaTextField {
            id: hostField
            objectName: "customHostField"
            width: parent.width
            hintText: qsTr("Hostname")
            onTextEdited: page.check()
        }
        Label { anchors.left: parent.left; text: qsTr("Port"); color: "white"; font.pixelSize: 14 }
        CorvantaTextField {
            id: portField
            objectName: "customPortField"
            width: parent.width
            hintText: qsTr("Range 1-65535")
            inputMethodHints: Qt.ImhDigitsOnly
            format: (oldText, oldCursor, newText, newCursor) =>
                Formatters.port(oldText, oldCursor, newText, newCursor)
            onTextEdited: page.check()
        }
        CustomCheckBoxRow {
            objectName: "customHostTls"
            text: qsTr("Use TLS")
            checked: page.useTls
            onToggled: (value) => page.useTls = value
        }
    }
    CustomBigButton {
        objectName: "customHostApply"
        x: 16
        width: parent.width - 32
        height: 54
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 40
        enabled: page.applyEnabled
        backgroundColor: Theme.accent
        text: qsTr("APPLY")
        onClicked: {
            NetworkSettings.choosePersonal(hostField.text, portField.text, page.useTls)
            page.leave()
        }
    }
}
