// "Insufficient funds": the available and the required amount of one asset, written
// with the asset's precision and ticker (precision 8 and no ticker for an unknown
// asset), and "OK". Amounts are smallest units as decimal text. Closes like the error
// dialog.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

KitDialog {
    id: dialog
    property string assetId
    property string available
    property string required
    dismissOnOutsideClick: Theme.isDesktop
    dismissOnEnter: Theme.isDesktop
    dialogWidth: 343
    dialogHeight: 378

    AssetAmount { id: availableAmount; assetId: dialog.assetId; amount: dialog.available }
    AssetAmount { id: requiredAmount; assetId: dialog.assetId; amount: dialog.required }

    component AmountRow: Item {
        id: row
        property string label
        property AssetAmount value
        width: parent ? parent.width : 0
        height: 20
        Label {
            anchors.left: parent.left
            text: row.label
            color: Theme.mutedLabel
            font.pixelSize: 16
            anchors.verticalCenter: parent.verticalCenter
        }
        Row {
            spacing: 12
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            AssetIcon {
                objectName: "assetIcon"
                anchors.verticalCenter: parent.verticalCenter
                width: 20
                height: 20
                sourceSize.width: 40
                sourceSize.height: 40
                assetId: row.value ? row.value.assetId : ""
            }
            Label {
                objectName: "amountText"
                text: row.value ? row.value.text : ""
                color: "white"
                font.pixelSize: 16
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }

    Item {
        id: frame
        objectName: "insufficientFundsDialog"
        anchors.fill: parent
        anchors.margins: 32
        readonly property real share: (height - badge.height - 32 - 16) / 10

        ErrorBadge { id: badge; anchors.horizontalCenter: parent.horizontalCenter }
        Column {
            y: badge.height + 32
            width: parent.width
            spacing: 0
            Label {
                text: qsTr("Insufficient funds")
                color: "white"
                font.pixelSize: 18
                anchors.horizontalCenter: parent.horizontalCenter
            }
            Item { width: 1; height: 20 }
            AmountRow { objectName: "availableRow"; label: qsTr("Available"); value: availableAmount }
            Item { width: 1; height: 12 }
            AmountRow { objectName: "requiredRow"; label: qsTr("Required"); value: requiredAmount }
        }
        CustomBigButton {
            objectName: "insufficientFundsButton"
            y: badge.height + 32 + frame.share * 7 + 16
            width: 279
            height: 54
            anchors.horizontalCenter: parent.horizontalCenter
            backgroundColor: Theme.accent
            text: qsTr("OK")
            onClicked: dialog.close(DialogReturnValue.Accepted)
        }
    }
}
