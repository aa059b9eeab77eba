// The fee block of the send pop-up: deduct the fee from an output or not, and the asset
// that pays it (L-BTC, or another asset through payjoin). Dismissing the asset menu
// without a pick keeps the asset shown; the choices go back to their defaults once the
// block leaves the screen.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State

Column {
    id: block
    objectName: "DSendPopupDeductFee"
    spacing: 10
    StateScope { scope: StateScope.SendFee }
    CustomCheckBoxRow {
        objectName: "deductFee"
        checked: Payments.deductFee
        enabled: Payments.deductFeeEnabled
        text: qsTr("Deduct fee from output")
        onToggled: (value) => Payments.deductFee = value
    }
    CustomHintBorderContainer {
        width: parent.width
        height: 56
        label: qsTr("Fee asset")
        DButton {
            id: feeButton
            objectName: "feeAssetButton"
            anchors.fill: parent
            anchors.margins: 6
            style: Theme.payjoinFeeAssetButtonStyle
            onClicked: if (Payments.feeAssetId !== "") feeMenu.open()
            Row {
                anchors.left: parent.left
                anchors.leftMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                AssetIcon {
                    visible: Payments.feeAssetId !== ""
                    assetId: Payments.feeAssetId
                    width: 18
                    height: 18
                    sourceSize.width: 18; sourceSize.height: 18
                }
                Label {
                    objectName: "feeAssetTicker"
                    text: Payments.feeAssetId === "" ? "" : Assets.ticker(Payments.feeAssetId)
                    color: "white"
                    font.pixelSize: 14
                }
            }
            AnimatedDropdownArrow {
                target: feeMenu.visible ? 0 : 1
                anchors.right: parent.right
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
            }
            Menu {
                id: feeMenu
                objectName: "feeMenu"
                y: -implicitHeight
                Repeater {
                    model: Payments.feeAssetIds
                    MenuItem {
                        required property string modelData
                        objectName: "feeChoice:" + Assets.ticker(modelData)
                        text: Assets.ticker(modelData)
                        icon.source: Assets.iconSource(modelData)
                        onTriggered: Payments.setFeeAsset(modelData)
                    }
                }
            }
        }
    }
}
