// One side of the instant swap (both layouts): its label, the asset button (icon,
// ticker, and an arrow unless the asset is fixed) that opens the asset chooser, the
// amount entry with MAX when asked, the rule under them (red on an error, bright while
// typing), the error line and the wallet's balance of the asset. The chooser is this
// field's "Select currency" pop-up on the desktop; on the phone the owner shows its
// picker page on `chooserRequested` and hands the choice back through `assetSelected`.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

Column {
    id: view
    property var availableAssetIds: []
    property string assetId
    property string label
    property bool disabledAmount: false
    property bool disabledDropdown: false
    property string errorText
    property bool showMaxButton: false
    property bool showBalance: true
    property bool menuChooser: Theme.isDesktop
    property alias field: input
    signal maxPressed()
    signal assetSelected(string assetId)
    signal chooserRequested()
    signal amountChanged(string text)
    signal amountSubmitted(string text)

    readonly property string ticker: assetId === "" ? "" : Assets.ticker(assetId)
    readonly property bool known: ticker !== ""
    readonly property bool focused: input.activeFocus && !disabledAmount
    spacing: 0

    Label {
        anchors.left: parent.left
        objectName: "fieldLabel"
        text: view.label
        font: Theme.labelLarge.font
        color: Theme.accent
    }
    Item {
        width: view.width
        height: 56
        AssetTickerButton {
            id: assetButton
            anchors.left: parent.left
            objectName: "assetTickerButton"
            height: parent.height
            width: tickerRow.width + 8
            enabled: !view.disabledDropdown
            Accessible.name: view.ticker
            onClicked: view.menuChooser ? assetPicker.show(view.availableAssetIds, []) : view.chooserRequested()
            Row {
                id: tickerRow
                anchors.left: parent.left
                anchors.leftMargin: 4
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                AssetIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 32
                    height: 32
                    sourceSize.width: 64
                    sourceSize.height: 64
                    assetId: view.assetId
                }
                Label {
                    objectName: "ticker"
                    visible: view.known
                    anchors.verticalCenter: parent.verticalCenter
                    text: view.ticker
                    font.family: Theme.titleLarge.font.family
                    font.pixelSize: Theme.titleLarge.font.pixelSize
                    font.weight: Font.Normal
                    color: "white"
                }
                KitIcon {
                    objectName: "tickerArrow"
                    visible: !view.disabledDropdown
                    anchors.verticalCenter: parent.verticalCenter
                    name: "arrow_down"
                    size: 18
                }
            }
            DPaymentSelectAsset {
                id: assetPicker
                onSelected: (id) => view.assetSelected(id)
            }
        }
        AmountTextField {
            id: input
            visible: view.known
            anchors.left: assetButton.right
            anchors.leftMargin: 8
            anchors.right: maxButton.visible ? maxButton.left : parent.right
            anchors.rightMargin: maxButton.visible ? 16 : 0
            anchors.verticalCenter: parent.verticalCenter
            precision: Assets.precision(view.assetId)
            readOnly: view.disabledAmount
            onTextEdited: view.amountChanged(text)
            onSubmitted: (text) => view.amountSubmitted(text)
        }
        Item {
            id: maxButton
            visible: view.showMaxButton && view.known
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.isDesktop ? desktopMax.width : phoneMax.width
            height: 24
            DMaxButton {
                id: desktopMax
                objectName: Theme.isDesktop ? "maxButton" : ""
                visible: Theme.isDesktop
                anchors.verticalCenter: parent.verticalCenter
                onClicked: view.maxPressed()
            }
            MaxButton {
                id: phoneMax
                objectName: Theme.isDesktop ? "" : "maxButton"
                visible: !Theme.isDesktop
                anchors.verticalCenter: parent.verticalCenter
                onClicked: view.maxPressed()
            }
        }
        Rectangle {
            objectName: "fieldRule"
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: view.errorText !== "" && !view.disabledAmount ? "#FF7878"
                 : view.focused ? "#00C5FF" : "#2B6F95"
        }
    }
    TextEdit {
        id: errorLine
        objectName: "errorLine"
        visible: view.errorText !== ""
        width: view.width
        readOnly: true
        selectByMouse: true
        wrapMode: TextEdit.NoWrap
        clip: true
        text: view.errorText
        font: Theme.titleSmall.font
        color: Theme.error
        selectionColor: Theme.selection
        HoverHandler { id: errorHover }
        HintToolTip { shown: errorHover.hovered && view.errorText !== ""; text: view.errorText }
    }
    DropdownAmountBalanceLine {
        visible: view.showBalance && view.known
        width: view.width
        assetId: view.assetId
        alignment: Qt.AlignRight
    }
    Item { width: 1; height: 8 }
}
