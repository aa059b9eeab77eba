// STOKR's registration happens on its web site: the steps, the AMP ID to copy and the
// way to STOKR's sign-up page.
import QtQuick
import QtQuick.Controls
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
        spacing: 10
        Label { anchors.horizontalCenter: parent.horizontalCenter; text: "STOKR"; color: "white"; font.pixelSize: 24; font.weight: Font.Bold }
        Item { width: 1; height: 14 }
        Rectangle {
            width: parent.width
            height: 65
            radius: 8
            color: Theme.panel
            Column {
                anchors.verticalCenter: parent.verticalCenter
                anchors.left: parent.left
                anchors.leftMargin: 16
                spacing: 4
                Label { anchors.left: parent.left; text: qsTr("1. Register an account with STOKR"); color: "white"; font.pixelSize: 15 }
                Label { anchors.left: parent.left; text: qsTr("You must complete KYC"); color: Theme.secondaryText; font.pixelSize: 13 }
            }
        }
        Column {
            width: parent.width
            spacing: 1
            Rectangle {
                width: parent.width
                height: 42
                radius: 8
                color: Theme.panel
                Label { anchors.verticalCenter: parent.verticalCenter; anchors.left: parent.left; anchors.leftMargin: 16; text: qsTr("2. Submit AMP ID through STOKR portal"); color: "white"; font.pixelSize: 15 }
            }
            AmpIdPanel {
                width: parent.width
                height: 57
                ampId: WalletScreens.ampId
            }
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
        onClicked: Services.openUrl(AmpStatus.stokrSignUp)
    }
    DAmpLoginDialogBottomPanel {
        id: bottomBar
        anchors.bottom: parent.bottom
        width: parent.width
        radius: 0
        link: "https://" + AmpStatus.stokrDomain
        linkLabel: AmpStatus.stokrDomain
    }
}
