// An amount field of the order forms: caption, the field with the asset's ticker (and
// MAX while selling), and the balance line. `text` follows the state's text; the
// user's edits go out through `edited`.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State

Column {
    id: amount
    property string caption
    property string assetId
    property string text
    property string balance
    property bool showMax: false
    property string errorText
    property alias field: input
    signal edited(string text)
    signal maxRequested()
    signal returnPressed()

    spacing: 6

    Label {
        text: amount.caption
        font: Theme.labelSmall.font
        color: Theme.accent
    }
    CorvantaTextField {
        id: input
        objectName: "amountField"
        width: amount.width
        hintText: "0"
        topPadding: 12
        bottomPadding: 12
        rightPadding: tail.width + 16
        format: (oldText, oldCursor, newText, newCursor) =>
            Formatters.amount(oldText, oldCursor, newText, newCursor, Assets.precision(amount.assetId), false)
        onTextEdited: amount.edited(text)
        Keys.onReturnPressed: amount.returnPressed()
        Row {
            id: tail
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            DButton {
                objectName: "maxButton"
                visible: amount.showMax
                anchors.verticalCenter: parent.verticalCenter
                width: 51
                height: 21
                text: qsTr("MAX")
                style: Theme.dMaxButtonStyle
                onClicked: amount.maxRequested()
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: Assets.ticker(amount.assetId)
                color: "black"
                font.pixelSize: 14
            }
        }
    }
    // The state's text wins whenever it changes (resets, MAX, the index price).
    Connections {
        target: amount
        function onTextChanged() {
            if (input.text !== amount.text) {
                input.text = amount.text
                input.remember()
            }
        }
    }
    Component.onCompleted: { input.text = amount.text; input.remember() }
    Label {
        visible: amount.balance !== ""
        text: qsTr("Balance: %1").arg(amount.balance)
        font.pixelSize: 12
        color: Theme.secondaryText
    }
    Label {
        visible: amount.errorText !== ""
        width: amount.width
        wrapMode: Text.Wrap
        text: amount.errorText
        font.pixelSize: 12
        color: Theme.error
    }
}
