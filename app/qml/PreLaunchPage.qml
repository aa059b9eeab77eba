// Shown while the wallet loads: the logo, on the phone "Wallet loading...", and
// pulsing dots; when the client could not be started, the reason instead of the dots.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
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

    // The phone draws its page background behind the loading view.
    BackgroundPainter {
        visible: !page.desktop
        anchors.fill: parent
    }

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
        anchors.topMargin: 30
    }

    PulsingDots {
        id: dots
        objectName: "loadingDots"
        visible: page.errorText === ""
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: page.desktop ? logo.bottom : loadingText.bottom
        anchors.topMargin: 241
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
