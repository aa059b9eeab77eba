// "Send BTC to this address": the deposit address of a requested peg-in (a spinner until
// it arrives and while its receive address is looked up among the wallet's) with the
// minimum amount, the peg-in explanation, and Copy, Share and QR code. A copy shows
// "Bitcoin address copied" for 1.5 s after the last one. A peg-in that would not pay
// this wallet shows why instead of the address.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop
import Corvanta.Mobile

CorvantaScaffold {
    id: page
    objectName: "pegInAddress"
    withBackground: true
    readonly property string address: Pegs.pegInDepositAddress
    readonly property bool refused: Pegs.pegInCheck === Pegs.PegInCheck.Foreign
                                    || Pegs.pegInCheck === Pegs.PegInCheck.Failed
    property bool copied: false
    readonly property alias qrShown: qrDialog.visible

    function copy() {
        Services.copyToClipboard(page.address, false)
        page.copied = true
        copiedTimer.restart()
    }
    Timer {
        id: copiedTimer
        interval: 1500
        onTriggered: page.copied = false
    }

    CustomAppBar {
        id: bar
        width: parent.width
        title: qsTr("Send BTC to this address")
        // The whole title, not cut, in the phone's width.
        titlePixelSize: 18
        // The main page as it was (its tab unchanged); the system back takes the back
        // step instead, to the peg tab with the peg stopped.
        onBackRequested: PageStatus.open(PageStatus.Status.Registered)
    }

    BusyIndicator {
        objectName: "pegInAddressWaiting"
        visible: page.address === "" && !page.refused
        running: visible
        anchors.centerIn: parent
    }

    Label {
        objectName: "pegInAddressRefused"
        visible: page.refused
        x: 16
        y: bar.height + 32
        width: parent.width - 32
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        color: Theme.error
        font.pixelSize: 16
        text: Pegs.pegInCheck === Pegs.PegInCheck.Foreign
              ? qsTr("This peg-in would not pay your wallet: its receive address is not one of yours. Do not send BTC for it.")
              : qsTr("Unable to check that this peg-in pays your wallet. Do not send BTC for it; try again later.")
    }

    Column {
        visible: page.address !== ""
        x: 16
        y: bar.height + 16
        width: parent.width - 32
        spacing: 32
        Rectangle {
            objectName: "pegInReceiveAddress"
            width: parent.width
            height: addressColumn.implicitHeight + 32
            radius: 8
            color: Theme.panel
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Copy")
            Column {
                id: addressColumn
                x: 16
                y: 16
                width: parent.width - 32
                spacing: 8
                Row {
                    width: parent.width
                    spacing: 8
                    Label {
                        objectName: "pegInAddressText"
                        width: parent.width - 24
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WrapAnywhere
                        text: page.address
                        color: "white"
                        font.pixelSize: 16
                    }
                    KitIcon { name: "copy"; size: 16; anchors.verticalCenter: parent.verticalCenter }
                }
                Label {
                    objectName: "pegInMinimum"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: Pegs.pegInMinimumText
                    color: "#78AECC"
                    font.pixelSize: 13
                }
            }
            TapHandler {
                onTapped: page.copy()
                onLongPressed: page.copy()
            }
        }
        Rectangle {
            objectName: "pegInDescription"
            visible: description.lineCount > 0
            width: parent.width
            height: description.implicitHeight + 32
            radius: 8
            color: Theme.panel
            PegInInfoLines {
                id: description
                x: 16
                y: 16
                width: parent.width - 32
                gap: 8
            }
        }
    }

    Column {
        visible: page.address !== ""
        x: 16
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8
        width: parent.width - 32
        spacing: 8
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: (parent.width - 3 * 72) / 4
            RoundedButtonWithLabel {
                objectName: "pegInCopy"
                label: qsTr("Copy")
                fillColor: "white"
                buttonWidth: 56
                buttonHeight: 56
                iconSize: 22
                iconSource: "image://kiticon/copy/135579"
                onClicked: page.copy()
            }
            RoundedButtonWithLabel {
                objectName: "pegInShare"
                label: qsTr("Share")
                fillColor: "white"
                buttonWidth: 56
                buttonHeight: 56
                iconSize: 22
                iconSource: "qrc:/assets/top_right_arrow_dark.svg"
                onClicked: Services.shareAddress(page.address)
            }
            RoundedButtonWithLabel {
                objectName: "pegInQr"
                label: qsTr("QR code")
                fillColor: "white"
                buttonWidth: 56
                buttonHeight: 56
                iconSize: 22
                iconSource: "qrc:/assets/qr_code_scan.svg"
                onClicked: qrDialog.open()
            }
        }
        Rectangle {
            objectName: "pegInCopiedBanner"
            width: parent.width
            height: 39
            radius: 8
            color: Theme.deepBackground
            opacity: page.copied ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: 300 } }
            Label {
                anchors.centerIn: parent
                text: qsTr("Bitcoin address copied")
                color: "white"
                font.pixelSize: 16
                font.bold: true
            }
        }
    }

    Popup {
        id: qrDialog
        objectName: "pegInQrDialog"
        parent: Overlay.overlay
        anchors.centerIn: parent
        modal: true
        closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
        padding: 16
        background: Rectangle { radius: 8; color: Theme.panel }
        Rectangle {
            implicitWidth: 300
            implicitHeight: 300
            radius: 16
            color: "white"
            QrCode {
                objectName: "pegInQrCode"
                anchors.centerIn: parent
                width: 260
                height: 260
                margin: 4
                text: page.address
            }
        }
    }
}
