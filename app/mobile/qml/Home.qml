// The Home tab: the sessions and settings buttons at the top, the logo, and the panel of
// Receive, QR (the scanner's place) and Pay at the bottom.
import QtQuick
import Corvanta.Core
import Corvanta.Kit
import Corvanta.State
import Corvanta.Mobile

Flickable {
    id: home
    objectName: "home"
    contentWidth: width
    contentHeight: Math.max(height, column.implicitHeight)
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    Item {
        id: column
        width: home.width
        height: home.contentHeight
        implicitHeight: 16 + 42 + 40 + 108 + 40 + panel.height

        TolvaneConnectionsButton {
            anchors.left: parent.left
            anchors.leftMargin: 16
            y: 16
        }
        RoundedButton {
            objectName: "settingsButton"
            x: parent.width - width - 16
            y: 16
            iconSource: "qrc:/assets/settings.svg"
            Accessible.name: qsTr("Settings")
            onClicked: Wallet.settingsViewPage()
        }
        Image {
            objectName: "homeLogo"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 16 + 42 + 40
            width: 110
            height: 108
            sourceSize.width: 110
            sourceSize.height: 108
            source: "qrc:/assets/logo.svg"
        }

        Rectangle {
            id: panel
            objectName: "homeBottomPanel"
            anchors.bottom: parent.bottom
            width: parent.width
            height: 168
            radius: 24
            color: Theme.panel
            // Only the top corners are round.
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: parent.radius
                color: parent.color
            }
            Row {
                anchors.centerIn: parent
                spacing: (panel.width - 3 * 72) / 4
                RoundedButtonWithLabel {
                    objectName: "homeReceive"
                    label: qsTr("Receive")
                    fillColor: "white"
                    buttonWidth: 72
                    buttonHeight: 72
                    iconSize: 32
                    iconSource: "qrc:/assets/bottom_left_arrow.svg"
                    onClicked: PageStatus.open(PageStatus.Status.GenerateWalletAddress)
                }
                RoundedButtonWithLabel {
                    objectName: "homeQr"
                    label: qsTr("QR")
                    fillColor: "white"
                    buttonWidth: 72
                    buttonHeight: 72
                    iconSize: 32
                    iconSource: "qrc:/assets/qr_code_scan.svg"
                    onClicked: PhoneDialogs.show(PhoneDialogs.qrScanner)
                }
                RoundedButtonWithLabel {
                    objectName: "homePay"
                    label: qsTr("Pay")
                    fillColor: "white"
                    buttonWidth: 72
                    buttonHeight: 72
                    iconSize: 32
                    iconSource: "qrc:/assets/top_right_arrow_dark.svg"
                    onClicked: PageStatus.open(PageStatus.Status.PaymentPage)
                }
            }
        }
    }
}
