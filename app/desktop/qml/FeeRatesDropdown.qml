// The peg-out's fee-rate selector (both layouts): "Fee rate: {} sat/vbyte" with the rate
// chosen for the next peg-out (nothing while none is chosen) and a down arrow; a press
// opens the fee-rate dialog, whose Save changes the choice.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State

DHoverButton {
    id: dropdown
    objectName: "feeRateButton"
    readonly property string text: qsTr("Fee rate: %1 sat/vbyte").arg(Pegs.hasCurrentFeeRate ? Pegs.feeRateLabel(Pegs.currentFeeRate) : "")

    // Its own text's width: the label clips to what the owner gives.
    implicitWidth: label.implicitWidth + 4 + 16 + 16
    implicitHeight: 36
    cursorShape: Qt.PointingHandCursor
    Accessible.role: Accessible.ComboBox
    Accessible.name: text
    onClicked: dialog.start()

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: dropdown.hovering ? Theme.withOpacity(Theme.accent, 0.12) : "transparent"
    }
    Row {
        id: row
        anchors.left: parent.left
        anchors.leftMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
        Label {
            id: label
            objectName: "feeRateText"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(0, Math.min(implicitWidth, dropdown.width - 16 - 20))
            text: dropdown.text
            color: "white"
            font.pixelSize: 13
            maximumLineCount: 1
            clip: true
        }
        KitIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "arrow_down"
            size: 16
            color: "white"
        }
    }

    DesktopFeeRatesDialog { id: dialog }
}
