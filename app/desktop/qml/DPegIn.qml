// The peg-in body: the Bitcoin deposit address (asked for with "Generate address",
// once until its answer, and shown once its receive address is found among the
// wallet's) with its QR code, the minimum amount and the peg-in explanation.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

Flickable {
    id: body
    objectName: "dPegIn"
    contentHeight: column.height
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    interactive: contentHeight > height
    // Shown for as long as the explanation runs past the card, so that its end is seen
    // to be there.
    ScrollBar.vertical: ScrollBar {
        id: scrollBar
        objectName: "pegInScrollBar"
        policy: body.interactive ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
    }

    readonly property string depositAddress: Pegs.pegInDepositAddress
    readonly property bool hasAddress: depositAddress !== ""
    readonly property bool checking: Pegs.pegInCheck === Pegs.PegInCheck.Checking
    readonly property bool refused: Pegs.pegInCheck === Pegs.PegInCheck.Foreign
                                    || Pegs.pegInCheck === Pegs.PegInCheck.Failed
    // Right after the build: BTC to deliver, amounts and the outside address cleared.
    Timer {
        interval: 0
        running: true
        onTriggered: Pegs.switchToPegs()
    }

    Column {
        id: column
        // Clear of the bar, so that it hides no text; the bar is on the
        // left in a mirrored layout.
        width: body.width - (scrollBar.policy === ScrollBar.AlwaysOn ? scrollBar.width + 6 : 0)
        x: LayoutMirroring.enabled ? body.width - width : 0
        spacing: 16
        Label {
            anchors.left: parent.left
            text: qsTr("Send BTC to this address")
            color: "white"
            font.pixelSize: 18
        }
        Rectangle {
            objectName: "pegInAddressBox"
            width: column.width
            height: 174
            radius: 8
            color: Theme.deepBackground
            Row {
                anchors.left: parent.left
                anchors.leftMargin: 16
                y: 16
                spacing: 16
                Rectangle {
                    width: 142
                    height: 142
                    radius: 4
                    color: body.hasAddress ? "white" : Theme.panel
                    QrCode {
                        objectName: "pegInQr"
                        visible: body.hasAddress
                        anchors.fill: parent
                        margin: 8
                        text: body.depositAddress
                    }
                    KitIcon {
                        visible: !body.hasAddress
                        anchors.centerIn: parent
                        name: "currency"
                        size: 64
                        color: Theme.secondaryText
                    }
                }
                Column {
                    width: column.width - 142 - 48
                    spacing: 10
                    Label {
                        objectName: "pegInMinimum"
                        width: parent.width
                        wrapMode: Text.Wrap
                        // Nothing, in the line's place, until the server has sent it.
                        text: Pegs.pegInMinimumText
                        color: Theme.secondaryText
                        font.pixelSize: 13
                    }
                    EmptyTextContainer { visible: !body.hasAddress; width: parent.width; barHeight: 12 }
                    EmptyTextContainer { visible: !body.hasAddress; width: parent.width * 0.7; barHeight: 12 }
                    TextEdit {
                        objectName: "pegInAddress"
                        visible: body.hasAddress
                        width: parent.width
                        readOnly: true
                        selectByMouse: true
                        wrapMode: TextEdit.WrapAnywhere
                        text: body.depositAddress
                        color: "white"
                        font.pixelSize: 14
                    }
                    Row {
                        anchors.left: parent.left
                        spacing: 12
                        DCustomFilledBigButton {
                            objectName: "generateAddress"
                            visible: !body.hasAddress
                            width: 220
                            height: 44
                            text: qsTr("Generate address")
                            enabled: !Pegs.swapSent && !body.checking
                            onClicked: Pegs.requestPegInAddress()
                        }
                        ProgressCircle {
                            objectName: "pegInProgress"
                            width: 32
                            height: 32
                            visible: !body.hasAddress && (Pegs.swapSent || body.checking)
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        DCustomTextBigButton {
                            id: copyButton
                            objectName: "copyPegInAddress"
                            visible: body.hasAddress
                            width: 220
                            height: 44
                            Accessible.name: qsTr("Copy address")
                            onClicked: Services.copyToClipboard(body.depositAddress, true, body.depositAddress)
                            Row {
                                anchors.centerIn: parent
                                spacing: 8
                                KitIcon {
                                    objectName: "copyPegInAddressIcon"
                                    anchors.verticalCenter: parent.verticalCenter
                                    name: "copy"
                                    size: 20
                                    color: copyButton.foreground
                                }
                                Label {
                                    objectName: "copyPegInAddressLabel"
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: qsTr("Copy address")
                                    color: copyButton.foreground
                                    font: copyButton.look.font
                                }
                            }
                        }
                    }
                }
            }
        }
        Label {
            objectName: "pegInAddressRefused"
            visible: body.refused
            width: column.width
            wrapMode: Text.Wrap
            color: Theme.error
            font.pixelSize: 14
            text: Pegs.pegInCheck === Pegs.PegInCheck.Foreign
                  ? qsTr("This peg-in would not pay your wallet: its receive address is not one of yours. Do not send BTC for it.")
                  : qsTr("Unable to check that this peg-in pays your wallet. Do not send BTC for it; try again later.")
        }
        PegInInfoLines {
            objectName: "pegInDescription"
            width: column.width
            gap: 11
        }
    }
}
