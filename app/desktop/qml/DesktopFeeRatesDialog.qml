// "Fee Rate" of a peg-out being prepared: a slider from 1.0 to 1.5 times the two-block
// estimate, quick picks of the server's estimates, and Save, which keeps the choice for
// the peg-out request. Opened with `startEdit(itemId)` it changes the fee of an existing
// peg-out order instead: it starts at the order's rate (numbers with two decimals) and
// Save sends only a raised rate, for an item of a known order, after the user's consent.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Corvanta.Kit
import Corvanta.State

KitDialog {
    id: dialog
    objectName: "desktopFeeRatesDialog"
    dialogWidth: Theme.isDesktop ? 580 : Window.width
    dialogHeight: Theme.isDesktop ? 371 : 360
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

    // The desktop's pop-up, 580 x 371, Cancel and Save side by side; the phone's frame is
    // the window's width and 360 high, Save over Cancel.
    readonly property bool desktop: Theme.isDesktop
    readonly property real inner: dialogWidth - 48

    Column {
        x: 24
        y: 16
        width: dialog.inner
        spacing: dialog.desktop ? 12 : 16
        Item {
            width: parent.width
            height: 32
            Label { anchors.verticalCenter: parent.verticalCenter; text: qsTr("Fee Rate"); color: "white"; font.pixelSize: 20 }
            DIconButton {
                visible: dialog.desktop
                anchors.right: parent.right
                icon: "close"
                onClicked: dialog.close(DialogReturnValue.Cancelled)
            }
        }
        Rectangle {
            width: parent.width
            height: dialog.desktop ? 200 : 165
            radius: 8
            color: Theme.deepBackground
            Column {
                x: 12
                y: 12
                width: parent.width - 24
                spacing: dialog.desktop ? 8 : 6
                Label { text: qsTr("Custom fee rate:"); color: "white"; font.pixelSize: 14 }
                CorvantaSlider {
                    id: feeSlider
                    objectName: "feeSlider"
                    width: parent.width
                    height: implicitHeight
                    min: dialog.minimum
                    max: dialog.maximum
                    // A quick pick beyond the range shows at the nearer end; the fee keeps it.
                    value: Math.max(dialog.minimum, Math.min(dialog.maximum, dialog.newFee))
                    trackHeight: 3
                    trackDots: true
                    axisInteraction: CorvantaSlider.Axis.Center
                    hatchSpacing: 0
                    hatchMarkHeight: 0
                    // Reddish toward the low end, teal toward the high end.
                    startGradientFrom: "#FF7878"
                    startGradientTo: "#1A1B8BC8"
                    endGradientFrom: "#1A1B8BC8"
                    endGradientTo: "#2CCCBF"
                    activeTrackColor: "#FF7878"
                    inactiveTrackColor: "#1B8BC8"
                    activeTrackMarkColor: "white"
                    inactiveTrackMarkColor: "#2CCCBF"
                    onChanged: (position) => dialog.newFee = feeSlider.valueAt(position, 2)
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
                    height: dialog.desktop ? 30 : 29
                    orientation: ListView.Horizontal
                    spacing: dialog.desktop ? 8 : 4
                    clip: true
                    model: { void Pegs.bitcoinFeeRateCount; return Pegs.quickFeeRates() }
                    ScrollBar.horizontal: ScrollBar { policy: ScrollBar.AlwaysOn }
                    delegate: DButton {
                        required property double modelData
                        objectName: "quickFee:" + modelData
                        width: dialog.desktop ? 84 : 73
                        height: dialog.desktop ? 24 : 23
                        text: dialog.label(modelData) + qsTr(" sat")
                        style: Theme.dMaxButtonStyle
                        onClicked: dialog.newFee = modelData
                    }
                }
            }
        }
        Item {
            width: parent.width
            height: dialog.desktop ? 44 : 2 * 44 + 16
            DCustomButton {
                objectName: "feeCancel"
                y: dialog.desktop ? 0 : 44 + 16
                width: dialog.desktop ? (parent.width - 12) / 2 : parent.width
                height: 44
                text: qsTr("Cancel")
                onClicked: dialog.close(DialogReturnValue.Cancelled)
            }
            DCustomButton {
                objectName: "feeSave"
                x: dialog.desktop ? (parent.width + 12) / 2 : 0
                filled: true
                width: dialog.desktop ? (parent.width - 12) / 2 : parent.width
                height: 44
                text: qsTr("Save")
                enabled: dialog.canSave
                onClicked: dialog.save()
            }
        }
    }
}
