// STOKR's registration happens on its web site: the steps, the AMP ID to copy and the
// way to STOKR's sign-up page. The system back does nothing; the close button resets
// both registration states and goes back to the registration page.
import QtQuick
import Corvanta.Core
import Corvanta.Desktop
import Corvanta.Kit

CorvantaPopup {
    id: popup
    objectName: "stokrLogin"
    function systemBack() {}
    onCloseRequested: {
        AmpStatus.invalidate()
        Wallet.goBack()
    }

    Column {
        x: 16
        width: parent.width - 32
        spacing: 24
        Image {
            objectName: "stokrLogo"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 104
            height: 24
            sourceSize.width: 208
            sourceSize.height: 48
            source: "qrc:/assets/stokr_logo.svg"
        }
        StokrLoginPanels {
            width: parent.width
            ampId: WalletScreens.ampId
        }
    }
    CustomBigButton {
        objectName: "stokrOpenInBrowser"
        anchors.bottom: bottomBar.top
        anchors.bottomMargin: 16
        x: 16
        width: parent.width - 32
        height: 54
        text: qsTr("OPEN IN BROWSER")
        backgroundColor: Theme.accent
        onClicked: Services.openUrl(AmpStatus.stokrSignUp, Services.ExternalApplication)
    }
    StokrBottomPanel {
        id: bottomBar
        anchors.bottom: parent.bottom
        width: parent.width
    }
}
