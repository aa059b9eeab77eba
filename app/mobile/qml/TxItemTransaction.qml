// One history card's content, 108 high with an inset of 12: the kind's image and name,
// the status with a chevron (accent once confirmed), and the amounts of its kind: a
// swap's given and received sides, a payment's amount or "Multiple outputs", a
// receipt's amount (or the tickers of several), a peg's amount and address.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop
import Corvanta.Mobile

Item {
    id: card
    property int kind: TransactionList.Kind.Unknown
    property string icon
    property string typeName
    property string statusText
    property bool done: false
    property string fromAction
    property string toAction
    property string sent
    property string received
    property string swapSent
    property string swapReceived
    property bool sentMultiple: false
    property bool receivedMultiple: false
    property string pegAmount
    property string pegAddress
    implicitHeight: 108

    readonly property color secondary: "#87C1E1"
    readonly property color statusColor: done ? Theme.accent : secondary
    function amountColor(text) { return text.indexOf("+") >= 0 ? "#B3FF85" : "white" }
    readonly property bool isSwap: kind === TransactionList.Kind.Swap || kind === TransactionList.Kind.Unknown
    readonly property bool isSent: kind === TransactionList.Kind.Sent
    readonly property bool isReceived: kind === TransactionList.Kind.Received
    readonly property bool isInternal: kind === TransactionList.Kind.Internal
    readonly property bool isPeg: kind === TransactionList.Kind.PegIn || kind === TransactionList.Kind.PegOut

    Item {
        x: 12
        y: 12
        width: card.width - 24
        height: 24
        Row {
            anchors.left: parent.left
            spacing: 8
            anchors.verticalCenter: parent.verticalCenter
            TxImageSmall { path: card.icon; anchors.verticalCenter: parent.verticalCenter }
            Label {
                objectName: "typeName"
                text: card.typeName
                color: "white"
                font.pixelSize: 16
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        Row {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            Label {
                objectName: "statusText"
                text: card.statusText
                color: card.statusColor
                font.pixelSize: 14
                anchors.verticalCenter: parent.verticalCenter
            }
            KitIcon { name: "chevron_right"; size: 16; color: card.statusColor; anchors.verticalCenter: parent.verticalCenter }
        }
    }

    // The two lines of the amounts, 16 below the first line.
    Item {
        objectName: "amountArea"
        x: 12
        y: 12 + 24 + 16
        width: card.width - 24
        height: 44
        // The first line: the side words.
        Label {
            anchors.left: parent.left
            objectName: "fromAction"
            visible: !card.isReceived
            text: card.fromAction
            color: card.secondary
            font.pixelSize: 14
        }
        Label {
            objectName: "toAction"
            visible: card.isReceived || card.isPeg || card.isInternal || (card.isSwap && card.swapReceived !== "")
            anchors.right: parent.right
            text: card.toAction
            color: card.secondary
            font.pixelSize: 14
        }
        // The second line.
        Item {
            y: 22
            width: parent.width
            height: 22
            // A swap: given at the left, received at the right.
            Label {
                anchors.left: parent.left
                objectName: "swapSentText"
                visible: card.isSwap || card.isInternal
                anchors.verticalCenter: parent.verticalCenter
                text: card.swapSent
                color: "white"
                font.pixelSize: 15
            }
            Label {
                objectName: "swapReceivedText"
                visible: (card.isSwap || card.isInternal) && card.swapReceived !== ""
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: card.swapReceived
                color: card.amountColor(card.swapReceived)
                font.pixelSize: 15
            }
            // A payment out: its amount, or the mark of several recipients.
            Row {
                anchors.left: parent.left
                visible: card.isSent
                spacing: 8
                anchors.verticalCenter: parent.verticalCenter
                MultipleOutputsIcon { visible: card.sentMultiple; anchors.verticalCenter: parent.verticalCenter }
                Label {
                    objectName: "sentText"
                    text: card.sentMultiple ? qsTr("Multiple outputs") : card.sent
                    color: card.sentMultiple ? "white" : card.amountColor(card.sent)
                    font.pixelSize: 15
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
            // A receipt: at the right, its amount or the tickers of several.
            Row {
                visible: card.isReceived
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                Label {
                    objectName: "receivedText"
                    text: card.received
                    color: card.receivedMultiple ? "#B3FF85" : card.amountColor(card.received)
                    font.pixelSize: 15
                    anchors.verticalCenter: parent.verticalCenter
                }
                MultipleOutputsIcon { visible: card.receivedMultiple; anchors.verticalCenter: parent.verticalCenter }
            }
            // A peg: its amount at the left, its address shortened in the middle at the right.
            Label {
                anchors.left: parent.left
                objectName: "pegAmount"
                visible: card.isPeg
                anchors.verticalCenter: parent.verticalCenter
                text: card.pegAmount
                color: card.amountColor(card.pegAmount)
                font.pixelSize: 15
            }
            MiddleEllipsisText {
                objectName: "pegAddress"
                visible: card.isPeg
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 100
                fullText: card.pegAddress
                horizontalAlignment: Text.AlignRight
                color: card.secondary
                font.pixelSize: 14
            }
        }
    }
}
