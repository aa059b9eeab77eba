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

    // The desktop's pop-up, 580 x 371, Cancel and Save side by side at its foot; the
    // phone's frame is the window's width and 360 high, Save over Cancel. The panel holds
    // the slider and the quick picks with the same gaps in both (on the phone in a box
    // 165 high, on the desktop as high as they are).
    readonly property bool desktop: Theme.isDesktop
    readonly property real inner: dialogWidth - 48

    Column {
        id: column
        anchors.left: parent.left
        anchors.leftMargin: 24
        y: 16
        width: dialog.inner
        spacing: 16
        Item {
            width: parent.width
            height: 32
            Label { anchors.left: parent.left; anchors.verticalCenter: parent.verticalCenter; text: qsTr("Fee Rate"); color: "white"; font.pixelSize: 20 }
            DIconButton {
                visible: dialog.desktop
                anchors.right: parent.right
                icon: "close"
                onClicked: dialog.close(DialogReturnValue.Cancelled)
            }
        }
        Rectangle {
            objectName: "feePanel"
            width: parent.width
            height: dialog.desktop ? panelBody.height + 14 : 165
            radius: 8
            color: Theme.deepBackground
            Column {
                id: panelBody
                x: 12
                width: parent.width - 24
                Item { width: 1; height: 14 }
                Label { anchors.left: parent.left; text: qsTr("Custom fee rate:"); color: "white"; font.pixelSize: 14 }
                Item { width: 1; height: 14 }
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
                Item { width: 1; height: 6 }
                Item {
                    width: parent.width
                    height: 20
                    Label { anchors.left: parent.left; objectName: "feeMinimum"; text: dialog.label(dialog.minimum) + qsTr(" sats"); color: Theme.secondaryText; font.pixelSize: 13 }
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
                Item { width: 1; height: 14 }
                Rectangle { width: parent.width; height: 1; color: Theme.outline }
                Item { width: 1; height: 6 }
                ListView {
                    id: quickPicks
                    objectName: "quickFeeRates"
                    width: parent.width
                    // The picks, and under them the room of the scroll bar they may need.
                    height: (dialog.desktop ? 24 : 23) + 6
                    orientation: ListView.Horizontal
                    spacing: dialog.desktop ? 8 : 4
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    model: { void Pegs.bitcoinFeeRateCount; return Pegs.quickFeeRates() }
                    // Shown whenever the picks are wider than the row: then always, not
                    // only while scrolling.
                    ScrollBar.horizontal: ScrollBar {
                        objectName: "quickFeeRatesBar"
                        policy: quickPicks.contentWidth > quickPicks.width ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                    }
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
    }
    // The phone's buttons follow right under the panel, Save over Cancel; the desktop's
    // stand side by side at the pop-up's foot.
    Item {
        anchors.left: parent.left
        anchors.leftMargin: 24
        y: dialog.desktop ? dialog.dialogHeight - 24 - height : column.y + column.height + 16
        width: dialog.inner
        height: dialog.desktop ? 44 : 2 * 44 + 16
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
        // The desktop's default look; on the phone transparent with the accent's text,
        // as the phone's other second choices.
        DCustomButton {
            objectName: dialog.desktop ? "feeCancel" : ""
            visible: dialog.desktop
            width: (parent.width - 12) / 2
            height: 44
            text: qsTr("Cancel")
            onClicked: dialog.close(DialogReturnValue.Cancelled)
        }
        CustomBigButton {
            objectName: dialog.desktop ? "" : "feeCancel"
            visible: !dialog.desktop
            y: 44 + 16
            width: parent.width
            height: 44
            backgroundColor: "transparent"
            foregroundColor: Theme.accent
            text: qsTr("Cancel")
            onClicked: dialog.close(DialogReturnValue.Cancelled)
        }
    }
}
