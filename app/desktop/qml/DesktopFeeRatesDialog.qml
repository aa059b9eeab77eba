// "Fee Rate" of a peg-out being prepared: a slider from 1.0 to 1.5 times the two-block
// estimate, quick picks of the server's estimates, and Save, which keeps the choice for
// the peg-out request. Opened with `startEdit(itemId)` it changes the fee of an existing
// peg-out order instead: it starts at the order's rate (numbers with two decimals) and
// Save sends only a raised rate, for an item of a known order, after the user's consent.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State

KitDialog {
    id: dialog
    objectName: "desktopFeeRatesDialog"
    dialogWidth: 580
    dialogHeight: 371
    dismissOnOutsideClick: true

    property var values: [1, 1.5, 1]
    readonly property double minimum: values[2]
    readonly property double maximum: values[1]
    property double newFee: 1
    /// The peg-out item whose order's fee is changed; empty for a peg-out being prepared.
    property string editItemId: ""
    readonly property bool editing: editItemId !== ""
    property string currentRate: ""
    readonly property bool canSave: !editing || Pegs.isPegFeeRaise(Pegs.pegOrderIdOf(editItemId), newFee)

    function label(rate) { return Pegs.feeRateLabel(rate, editing) }
    function startEdit(itemId) {
        editItemId = itemId
        currentRate = Pegs.pegOrderFeeRateOf(itemId)
        values = Pegs.sliderValues(currentRate)
        newFee = values[0]
        open()
    }
    function save() {
        if (!editing) {
            Pegs.setFeeRate(newFee)
            close(DialogReturnValue.Accepted)
            return
        }
        const orderId = Pegs.pegOrderIdOf(editItemId)
        // An item of no known order keeps the dialog open; a rate that is not higher
        // would not move a stuck peg-out.
        if (orderId === "" || !canSave)
            return
        Pegs.editPegFee(orderId, newFee)
        close(DialogReturnValue.Accepted)
    }
    function start() {
        editItemId = ""
        currentRate = ""
        values = Pegs.sliderValues("")
        const starting = values[0]
        newFee = Pegs.hasCurrentFeeRate ? Math.max(Pegs.currentFeeRate, starting) : starting
        if (newFee > maximum)
            newFee = maximum
        open()
    }
    Connections {
        target: Pegs
        function onBitcoinFeeRatesChanged() {
            dialog.values = Pegs.sliderValues(dialog.currentRate)
            if (dialog.newFee > dialog.maximum)
                dialog.newFee = dialog.maximum
        }
    }

    Column {
        x: 24
        y: 16
        width: 580 - 48
        spacing: 12
        Item {
            width: parent.width
            height: 32
            Label { text: qsTr("Fee Rate"); color: "white"; font.pixelSize: 20 }
            DIconButton {
                anchors.right: parent.right
                icon: "close"
                onClicked: dialog.close(DialogReturnValue.Cancelled)
            }
        }
        Rectangle {
            width: parent.width
            height: 200
            radius: 8
            color: Theme.deepBackground
            Column {
                x: 12
                y: 12
                width: parent.width - 24
                spacing: 8
                Label { text: qsTr("Custom fee rate:"); color: "white"; font.pixelSize: 14 }
                Slider {
                    objectName: "feeSlider"
                    width: parent.width
                    from: 0
                    to: 1
                    value: dialog.maximum > dialog.minimum
                        ? Math.max(0, Math.min(1, (dialog.newFee - dialog.minimum) / (dialog.maximum - dialog.minimum))) : 0
                    onMoved: dialog.newFee = Math.round((dialog.minimum + value * (dialog.maximum - dialog.minimum)) * 100) / 100
                }
                Item {
                    width: parent.width
                    height: 20
                    Label { objectName: "feeMinimum"; text: dialog.label(dialog.minimum) + qsTr(" sats"); color: Theme.secondaryText; font.pixelSize: 13 }
                    Label {
                        objectName: "newFee"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: qsTr("New fee: %1").arg(dialog.label(dialog.newFee) + qsTr(" sats"))
                        color: "white"
                        font.pixelSize: 13
                    }
                    Label {
                        anchors.right: parent.right
                        objectName: "feeMaximum"
                        text: dialog.label(dialog.maximum) + qsTr(" sats")
                        color: Theme.secondaryText
                        font.pixelSize: 13
                    }
                }
                Rectangle { width: parent.width; height: 1; color: Theme.outline }
                ListView {
                    width: parent.width
                    height: 30
                    orientation: ListView.Horizontal
                    spacing: 8
                    clip: true
                    model: { void Pegs.bitcoinFeeRateCount; return Pegs.quickFeeRates() }
                    ScrollBar.horizontal: ScrollBar { policy: ScrollBar.AlwaysOn }
                    delegate: DButton {
                        required property double modelData
                        objectName: "quickFee:" + modelData
                        width: 84
                        height: 24
                        text: dialog.label(modelData) + qsTr(" sat")
                        style: Theme.dMaxButtonStyle
                        onClicked: dialog.newFee = modelData
                    }
                }
            }
        }
        Row {
            spacing: 12
            DCustomButton {
                objectName: "feeCancel"
                width: (580 - 48 - 12) / 2
                height: 44
                text: qsTr("Cancel")
                onClicked: dialog.close(DialogReturnValue.Cancelled)
            }
            DCustomButton {
                objectName: "feeSave"
                filled: true
                width: (580 - 48 - 12) / 2
                height: 44
                text: qsTr("Save")
                enabled: dialog.canSave
                onClicked: dialog.save()
            }
        }
    }
}
