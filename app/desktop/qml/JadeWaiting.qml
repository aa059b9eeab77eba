// The Jade picture and, under it, either the devices found or the request to connect
// one with the waiting animation. The import page shows REGISTER on each card, the
// settings' Jade page does not.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State

Column {
    id: block
    property bool showRegister: true
    readonly property bool available: Jade.devices === Jade.Devices.Available && Jade.deviceList.length > 0
    spacing: 0

    Image {
        anchors.horizontalCenter: parent.horizontalCenter
        source: "qrc:/assets/jade_front_idle.svg"
        width: 178; height: 91
        sourceSize.width: 178; sourceSize.height: 91
    }
    Item { width: 1; height: 32 }
    Label {
        objectName: "jadeTitle"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: block.available ? qsTr("Jade is ready to start") : qsTr("Please connect your Jade device")
        color: "white"
        font.pixelSize: 22
        font.bold: true
    }
    Item { width: 1; height: block.available ? 24 : 12 }
    Label {
        visible: !block.available
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: qsTr("Before using Jade with Corvanta, you should stop Blockstream Green and any other programs that may be using it.")
        color: Theme.secondaryText
        font.pixelSize: 16
    }
    Item { width: 1; height: block.available ? 0 : 100; visible: !block.available }
    JadeBusyCircle {
        objectName: "jadeWaiting"
        visible: !block.available
        anchors.horizontalCenter: parent.horizontalCenter
        size: 50
        color: Theme.accent
    }
    Column {
        visible: block.available
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 16
        Repeater {
            model: Jade.deviceList
            JadeDevice {
                required property jadePort modelData
                objectName: "jadeDevice_" + modelData.port
                jadeId: modelData.jadeId
                port: modelData.port
                showRegister: block.showRegister
            }
        }
    }
}
