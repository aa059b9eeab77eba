// One side of the instant swap: the caption, the asset chooser and the amount, with
// MAX on the deliver side while there is something to deliver.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State

Column {
    id: side
    property string caption
    property var assets: []
    property string assetId
    property string amount
    property bool showMax: false
    property bool locked: false
    property string errorText
    property alias field: input
    signal assetChosen(string assetId)
    signal edited(string text)
    signal maxRequested()
    signal returnPressed()
    spacing: 6

    Label {
        anchors.left: parent.left
        text: side.caption
        font: Theme.labelSmall.font
        color: Theme.accent
    }
    Row {
        spacing: 8
        ComboBox {
            id: chooser
            objectName: "assetChooser"
            width: 150
            height: 52
            enabled: !side.locked
            model: side.assets
            currentIndex: side.assets.indexOf(side.assetId)
            displayText: Assets.ticker(side.assetId)
            delegate: ItemDelegate {
                required property string modelData
                width: chooser.width
                text: Assets.ticker(modelData)
            }
            onActivated: (index) => side.assetChosen(side.assets[index])
        }
        CorvantaTextField {
            id: input
            objectName: "amountField"
            width: side.width - chooser.width - 8
            height: 52
            hintText: "0"
            topPadding: 12
            bottomPadding: 12
            readOnly: side.locked
            readonly property real endPadding: max.visible ? max.width + 16 : 10
            leftPadding: LayoutMirroring.enabled ? endPadding : 10
            rightPadding: LayoutMirroring.enabled ? 10 : endPadding
            format: (oldText, oldCursor, newText, newCursor) =>
                Formatters.amount(oldText, oldCursor, newText, newCursor, Assets.precision(side.assetId), false)
            onTextEdited: side.edited(text)
            Keys.onReturnPressed: side.returnPressed()
            DButton {
                id: max
                objectName: "maxButton"
                visible: side.showMax
                anchors.right: parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                width: 51
                height: 21
                text: qsTr("MAX")
                style: Theme.dMaxButtonStyle
                cursorShape: Qt.PointingHandCursor
                onClicked: side.maxRequested()
            }
        }
    }
    // The state's text wins when it changes by itself (the counter-amount, MAX, resets).
    Connections {
        target: side
        function onAmountChanged() {
            if (input.text !== side.amount) {
                input.text = side.amount
                input.remember()
            }
        }
    }
    Component.onCompleted: { input.text = side.amount; input.remember() }
    Label {
        visible: side.errorText !== ""
        width: side.width
        wrapMode: Text.Wrap
        text: side.errorText
        color: Theme.error
        font.pixelSize: 13
    }
}
