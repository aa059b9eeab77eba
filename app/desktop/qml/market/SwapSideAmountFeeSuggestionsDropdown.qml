// The peg-out's fee row on the outside side: "Fee suggestions" with the fee-rate
// selector, and once a rate is chosen the warning that the peg-out is broadcast only
// once that rate suffices. As the row first shows, the new peg-out's default rate (the
// two-block estimate, never under the floor) becomes the chosen one.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

Column {
    id: row
    objectName: "feeSuggestions"
    spacing: 4
    Timer {
        interval: 0
        running: true
        onTriggered: Pegs.chooseDefaultFeeRate()
    }
    Item {
        width: row.width
        height: 40
        Label {
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Fee suggestions")
            color: Theme.secondaryText
            font.pixelSize: 14
        }
        FeeRatesDropdown {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, row.width - 140)
        }
    }
    WarningRowText {
        objectName: "pegOutBroadcastWarning"
        visible: Pegs.hasCurrentFeeRate
        wrapWidth: row.width
        text: qsTr("Your peg-out transaction will only be broadcast to the Bitcoin network once the network fee you have selected is sufficient to be processed by miners and included in a block.")
    }
}
