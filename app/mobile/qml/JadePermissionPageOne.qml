// The first instruction of the Jade onboarding: switch the device on.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

Column {
    id: page
    spacing: 0

    Image {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 215
        height: 155
        sourceSize.width: 215
        sourceSize.height: 155
        source: "qrc:/assets/power_jade.svg"
    }
    Item { width: 1; height: 30 }
    Label {
        width: page.width
        horizontalAlignment: Text.AlignHCenter
        text: qsTr("Step 1")
        color: Theme.accent
        font.pixelSize: 16
    }
    Item { width: 1; height: 8 }
    Label {
        width: page.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: qsTr("Power on Jade")
        color: "white"
        font.pixelSize: 22
        font.bold: true
    }
    Item { width: 1; height: 12 }
    Label {
        width: page.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: qsTr("Hold the green button in the bottom of Jade until it boots up")
        color: "white"
        font.pixelSize: 16
    }
}
