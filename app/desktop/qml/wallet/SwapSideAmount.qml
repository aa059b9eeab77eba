// One side of a transfer as the send pop-up uses it: the label with the AMP flag,
// "Insufficient funds" or the value in the default currency, the amount row, and under
// it the balance with the SELECT INPUTS and MAX buttons.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.Desktop

Column {
    id: side
    property string title
    property string assetId
    property var availableAssets: []
    property string balance
    property bool showInsufficientFunds: false
    property string conversion
    property bool showMaxButton: true
    property bool showSelectInputs: true
    property int selectedInputs: 0
    property alias amountRow: amountRow
    signal assetSelected(string assetId)
    /// The phone's amount row asks its owner for the asset picker.
    signal chooserRequested()
    signal amountEdited(string text)
    signal maxPressed()
    signal selectInputsPressed()
    signal submitted()
    spacing: 6

    Item {
        width: side.width
        height: 20
        Row {
            spacing: 8
            Label { text: side.title; color: "#86A2BE"; font.pixelSize: 15 }
            AmpFlag { visible: side.assetId !== "" && WalletScreens.isAmpAsset(side.assetId); height: 18 }
        }
        Label {
            objectName: "insufficientFunds"
            visible: side.showInsufficientFunds
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Insufficient funds")
            color: Theme.error
            font.pixelSize: 14
        }
        Label {
            objectName: "conversion"
            visible: side.conversion !== ""
            anchors.right: parent.right
            text: "≈ " + side.conversion
            color: "#86A2BE"
            font.pixelSize: 14
        }
    }
    TickerAmountTextField {
        id: amountRow
        width: side.width
        assetId: side.assetId
        availableAssets: side.availableAssets
        showError: side.showInsufficientFunds
        onAssetSelected: (id) => side.assetSelected(id)
        onChooserRequested: side.chooserRequested()
        onEdited: (text) => side.amountEdited(text)
        onSubmitted: side.submitted()
    }
    Item {
        width: side.width
        height: 28
        Label {
            objectName: "balance"
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Balance: {}").replace("{}", side.balance)
            color: "#86A2BE"
            font.pixelSize: 14
        }
        Row {
            anchors.right: parent.right
            spacing: 8
            DButton {
                id: inputsButton
                objectName: "selectInputsButton"
                visible: side.showSelectInputs
                height: 24
                implicitWidth: inputsLabel.implicitWidth + 20
                style: side.selectedInputs > 0 ? Theme.buttonFilledStyle : Theme.buttonDefaultStyle
                // The text as a child: the styles' labels are larger than a 24-high button.
                readonly property string label: side.selectedInputs > 0 ? qsTr("%n INPUTS", "", side.selectedInputs) : qsTr("SELECT INPUTS")
                Accessible.name: label
                onClicked: side.selectInputsPressed()
                Label {
                    id: inputsLabel
                    anchors.centerIn: parent
                    text: inputsButton.label
                    color: inputsButton.foreground
                    font.pixelSize: 12
                    font.weight: Font.Medium
                }
            }
            DButton {
                objectName: "maxButton"
                visible: side.showMaxButton
                width: 54
                height: 24
                style: Theme.dMaxButtonStyle
                text: qsTr("MAX")
                onClicked: side.maxPressed()
            }
        }
    }
}
