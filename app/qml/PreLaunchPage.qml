// Shown while the wallet loads: the logo, on the phone "Wallet loading...", and
// pulsing dots; when the client could not be started, the reason instead of the dots.
import QtQuick
import QtQuick.Controls
import Corvanta.State

Item {
    id: page
    property bool desktop: true

    readonly property string errorText:
        ClientState.startError === ClientState.StartError.LibraryNotLoaded
            ? qsTr("Unable to load corvanta_client library")
        : ClientState.startError === ClientState.StartError.StartFailed
            ? qsTr("Unable to start the client: %1").arg(ClientState.startErrorDetail)
        : ""

    Image {
        id: logo
        source: "qrc:/assets/logo.svg"
        width: 110
        height: 108
        sourceSize.width: 110
        sourceSize.height: 108
        anchors.horizontalCenter: parent.horizontalCenter
        y: page.desktop ? 200 : 180
    }

    Label {
        id: loadingText
        visible: !page.desktop
        text: qsTr("Wallet loading...")
        color: "#ffffff"
        font.pixelSize: 16
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: logo.bottom
        anchors.topMargin: 24
    }

    Row {
        id: dots
        visible: page.errorText === ""
        spacing: 10
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: page.desktop ? logo.bottom : loadingText.bottom
        anchors.topMargin: 32
        Repeater {
            model: 3
            Rectangle {
                id: dot
                required property int index
                width: 10; height: 10; radius: 5
                color: "#00c5ff"
                SequentialAnimation on opacity {
                    loops: Animation.Infinite
                    PauseAnimation { duration: dot.index * 200 }
                    NumberAnimation { from: 0.2; to: 1.0; duration: 400 }
                    NumberAnimation { from: 1.0; to: 0.2; duration: 400 }
                    PauseAnimation { duration: (2 - dot.index) * 200 }
                }
            }
        }
    }

    Label {
        objectName: "clientStartErrorText"
        visible: page.errorText !== ""
        text: page.errorText
        color: "#ff6b6b"
        font.pixelSize: 16
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        width: Math.min(parent.width - 40, 480)
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: dots.top
    }
}
