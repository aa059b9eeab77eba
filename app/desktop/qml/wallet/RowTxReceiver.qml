// One recipient of a created transaction, in the desktop's review and the phone's
// confirmation (a delegate of their lists): its amount with the asset's icon and ticker,
// and its whole address, over as many lines as it needs (the user checks every character
// of whom they pay). Each layout draws its own row; the phone's divides it from the one
// above. Both rows are built and one shows: Qt 6.4 does not load a bound component inside
// a delegate.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.Desktop

Item {
    id: row
    required property receiverRow modelData
    required property int index
    objectName: Theme.isDesktop ? "recipient" : "addresseeRow" + index
    height: Theme.isDesktop ? desktopRow.height : phoneRow.height

    // The desktop review's row.
    Item {
        id: desktopRow
        visible: Theme.isDesktop
        width: row.width
        height: Math.max(52, desktopAddress.implicitHeight + 16)
        Rectangle { visible: row.index > 0; width: parent.width; height: 1; color: "#2B6F95" }
        Label {
            id: desktopAddress
            objectName: "recipientAddress"
            anchors.left: parent.left
            anchors.leftMargin: 12
            width: 290
            anchors.verticalCenter: parent.verticalCenter
            text: row.modelData.address
            color: "white"
            font.pixelSize: 13
            wrapMode: Text.WrapAnywhere
        }
        LeftToRightRow {
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6
            Label { objectName: "recipientAmount"; text: row.modelData.amount; color: "white"; font.pixelSize: 14 }
            AssetIcon {
                assetId: row.modelData.assetId
                width: 20
                height: 20
                sourceSize.width: 20; sourceSize.height: 20
            }
            Label { text: row.modelData.ticker; color: "white"; font.pixelSize: 14 }
        }
    }

    // The phone's row (its send confirmation's recipient item).
    Item {
        id: phoneRow
        visible: !Theme.isDesktop
        width: row.width
        height: Math.max(79, rowColumn.implicitHeight + 10)
        Rectangle {
            objectName: "addresseeDivider"
            visible: row.index > 0
            x: 8
            y: 1
            width: parent.width - 16
            height: 1
            color: Theme.outline
        }
        Column {
            id: rowColumn
            x: 8
            y: 10
            width: parent.width - 16
            spacing: 13
            Item {
                width: parent.width
                height: 24
                Label {
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Amount")
                    color: Theme.accent
                    font.pixelSize: 14
                }
                LeftToRightRow {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 8
                    Label {
                        objectName: "addresseeAmount"
                        anchors.verticalCenter: parent.verticalCenter
                        text: row.modelData.amount
                        color: Theme.error
                        font.pixelSize: 14
                    }
                    AssetIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 24
                        height: 24
                        sourceSize.width: 24
                        sourceSize.height: 24
                        assetId: row.modelData.assetId
                    }
                    Label {
                        objectName: "addresseeTicker"
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.max(40, implicitWidth)
                        horizontalAlignment: Text.AlignRight
                        text: row.modelData.ticker
                        color: "white"
                        font.pixelSize: 14
                    }
                }
            }
            Item {
                width: parent.width
                height: addressText.implicitHeight
                Label {
                    id: addressLabel
                    anchors.left: parent.left
                    text: qsTr("Address")
                    color: Theme.accent
                    font.pixelSize: 14
                }
                Label {
                    id: addressText
                    objectName: "addresseeAddress"
                    anchors.right: parent.right
                    width: parent.width - addressLabel.implicitWidth - 16
                    horizontalAlignment: Text.AlignRight
                    wrapMode: Text.WrapAnywhere
                    text: row.modelData.address
                    color: "white"
                    font.pixelSize: 13
                }
            }
        }
    }
}
