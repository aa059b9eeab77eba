// While the chosen Jade connects: its picture, its id and the ring. There is no way
// back from here; the login ends it.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State

CorvantaScaffold {
    id: page
    objectName: "jadeConnecting"
    withBackground: true

    function systemBack() {}  // the page has no way back

    Column {
        anchors.centerIn: parent
        width: parent.width - 32
        spacing: 0
        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 178
            height: 91
            sourceSize.width: 178
            sourceSize.height: 91
            source: "qrc:/assets/jade_device.svg"
        }
        Item { width: 1; height: 56 }
        Label {
            objectName: "jadeConnectingId"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTr("JADE %1").arg(Jade.selectedDeviceId)
            color: "white"
            font: Theme.titleLarge.font
        }
        Item { width: 1; height: 76 }
        JadeCircularProgressIndicator {
            anchors.horizontalCenter: parent.horizontalCenter
        }
    }
}
