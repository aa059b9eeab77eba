// The peg pages' Peg-In / Peg-Out switch (both layouts): a bar 40 high of two equal
// halves, the one of the current direction lit. A press tells the library which page
// shows and turns the page to that direction (`Pegs.selectPegPage`); the page hears
// `pegInPressed` / `pegOutPressed` afterwards for its own keyboard focus.
import QtQuick
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

Rectangle {
    id: bar
    objectName: "topPegButtons"
    signal pegInPressed()
    signal pegOutPressed()
    readonly property bool pegOut: Pegs.swapType === Pegs.SwapType.PegOut

    implicitHeight: 40
    radius: 10
    color: Theme.deepBackground

    Row {
        anchors.left: parent.left
        anchors.leftMargin: 2
        y: 2
        SwapButton {
            objectName: "pegInButton"
            width: (bar.width - 4) / 2
            text: qsTr("Peg-In")
            color: bar.pegOut ? bar.color : "#1F7EB1"
            textColor: bar.pegOut ? "#78AECC" : "white"
            onClicked: {
                Pegs.selectPegPage(Pegs.ActivePage.PegIn)
                bar.pegInPressed()
            }
        }
        SwapButton {
            objectName: "pegOutButton"
            width: (bar.width - 4) / 2
            text: qsTr("Peg-Out")
            color: bar.pegOut ? "#1F7EB1" : bar.color
            textColor: bar.pegOut ? "white" : "#78AECC"
            onClicked: {
                Pegs.selectPegPage(Pegs.ActivePage.PegOut)
                bar.pegOutPressed()
            }
        }
    }
}
