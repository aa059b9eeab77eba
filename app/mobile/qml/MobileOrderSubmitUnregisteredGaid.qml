// The order's asset asks for the wallet's AMP ID: "Please register your AMP ID at" and
// the issuer's registration service, which a tap opens in the browser.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

OrderSubmitResultFrame {
    id: dialog
    objectName: "mobileOrderSubmitUnregisteredGaid"
    readonly property string domainAgent: OrderEntry.submitUnregisteredGaid
    buttonText: qsTr("CLOSE")
    buttonName: "submitResultClose"
    ErrorIcon {
        anchors.horizontalCenter: parent.horizontalCenter
        size: 64
    }
    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTr("Unregistered AMP ID")
        font: Theme.displaySmall.font
        color: "white"
    }
    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTr("Please register your AMP ID at")
        color: "white"
        font.pixelSize: 14
    }
    DUrlLink {
        objectName: "gaidLink"
        visible: dialog.domainAgent !== ""
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(implicitWidth, parent.width)
        url: "https://" + dialog.domainAgent
    }
}
