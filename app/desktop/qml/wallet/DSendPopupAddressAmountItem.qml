// One output row: the fee-deduction radio (with several outputs), the address shortened
// in the middle, the amount, the asset's icon and ticker, the AMP flag, a remove button.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State

Item {
    id: item
    property string address
    property string amount
    property string assetId
    property string ticker
    property bool amp: false
    property int rowIndex: 0
    property bool showRadio: false
    property bool removable: false
    signal removeRequested()
    height: 44

    Rectangle { visible: item.rowIndex > 0; width: parent.width; height: 1; color: "#2B6F95" }
    Row {
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        spacing: 0
        Item {
            width: 185
            height: 44
            DRadioButton {
                id: radio
                objectName: "deductRadio"
                visible: item.showRadio
                outputsList: true
                checked: Payments.deductIndex === item.rowIndex
                anchors.verticalCenter: parent.verticalCenter
                onToggled: Payments.deductIndex = item.rowIndex
            }
            MiddleEllipsisText {
                x: item.showRadio ? 30 : 0
                width: 155
                anchors.verticalCenter: parent.verticalCenter
                fullText: item.address
                color: "white"
                font.pixelSize: 13
            }
        }
        Label {
            width: 120
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignRight
            text: item.amount
            color: "white"
            font.pixelSize: 14
        }
        Item { width: 8; height: 1 }
        AssetIcon {
            anchors.verticalCenter: parent.verticalCenter
            assetId: item.assetId
            width: 24
            height: 24
            sourceSize.width: 24; sourceSize.height: 24
        }
        Item { width: 8; height: 1 }
        Label { width: 50; anchors.verticalCenter: parent.verticalCenter; text: item.ticker; color: "white"; font.pixelSize: 14 }
        AmpFlag { visible: item.amp; anchors.verticalCenter: parent.verticalCenter }
    }
    DIconButton {
        visible: item.removable
        objectName: "removeOutput"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        icon: "close"
        Accessible.name: qsTr("Remove")
        onClicked: item.removeRequested()
    }
}
