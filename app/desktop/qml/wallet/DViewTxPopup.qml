// The unsigned transaction before its export: the first addressee with a copy button;
// EXPORT FILE writes the reviewed transaction's addressees as an outputs file.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.Desktop

DPopupWithClose {
    id: popup
    objectName: "DViewTxPopup"
    signal closed(var result)
    panelWidth: 580
    panelHeight: 272
    onCloseRequested: closed(DesktopDialog.DialogReturnValue.Cancelled)
    readonly property string firstAddress: WalletScreens.reviewAddressees.length > 0 ? WalletScreens.reviewAddressees[0].address : ""

    Column {
        anchors.left: parent.left
        anchors.leftMargin: 40
        y: 40
        width: 500
        spacing: 20
        Label { anchors.left: parent.left; text: qsTr("Unsigned transaction (PSET)"); color: "white"; font.pixelSize: 22; font.weight: Font.Medium }
        Rectangle {
            width: parent.width
            height: 48
            radius: 8
            color: "white"
            Label {
                objectName: "firstAddressee"
                anchors.left: parent.left
                anchors.leftMargin: 12
                anchors.right: copy.left
                anchors.verticalCenter: parent.verticalCenter
                text: popup.firstAddress
                color: "black"
                elide: Text.ElideMiddle
                font.pixelSize: 14
            }
            DIconButton {
                id: copy
                anchors.right: parent.right
                anchors.rightMargin: 6
                anchors.verticalCenter: parent.verticalCenter
                icon: "copy2"
                iconColor: "#1C6086"
                Accessible.name: qsTr("Copy")
                onClicked: Services.copyToClipboard(popup.firstAddress)
            }
        }
    }
    Row {
        anchors.left: parent.left
        anchors.leftMargin: 40
        y: 272 - 40 - 44
        spacing: 10
        DCustomButton { width: 245; height: 44; text: qsTr("BACK"); onClicked: popup.closed(DesktopDialog.DialogReturnValue.Cancelled) }
        DCustomButton {
            objectName: "exportFileButton"
            width: 245
            height: 44
            filled: true
            text: qsTr("EXPORT FILE")
            onClicked: if (WalletScreens.exportReviewed()) popup.closed(DesktopDialog.DialogReturnValue.Accepted)
        }
    }
}
