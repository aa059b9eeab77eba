// The peg pages' Peg-In / Peg-Out switch (both layouts): a bar of two equal halves, the
// one of the current direction lit. A press tells the library which page shows and turns
// the page to that direction (`Pegs.selectPegPage`); the page hears `pegInPressed` /
// `pegOutPressed` afterwards for its own keyboard focus.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State

Rectangle {
    id: bar
    objectName: "topPegButtons"
    signal pegInPressed()
    signal pegOutPressed()

    implicitHeight: 40
    radius: 10
    color: Theme.deepBackground

    component Half: Rectangle {
        id: half
        property bool current: false
        property string label
        signal pressed()
        height: 36
        radius: 8
        color: current ? "#1F7EB1" : "transparent"
        Accessible.role: Accessible.Button
        Accessible.name: label
        Label {
            anchors.centerIn: parent
            text: half.label
            color: half.current ? "white" : "#78AECC"
            font.pixelSize: 14
            font.weight: Font.Medium
        }
        TapHandler { onTapped: half.pressed() }
    }

    Row {
        x: 2
        y: 2
        Half {
            objectName: "pegInButton"
            width: (bar.width - 4) / 2
            label: qsTr("Peg-In")
            current: Pegs.swapType === Pegs.SwapType.PegIn
            onPressed: {
                Pegs.selectPegPage(Pegs.ActivePage.PegIn)
                bar.pegInPressed()
            }
        }
        Half {
            objectName: "pegOutButton"
            width: (bar.width - 4) / 2
            label: qsTr("Peg-Out")
            current: Pegs.swapType === Pegs.SwapType.PegOut
            onPressed: {
                Pegs.selectPegPage(Pegs.ActivePage.PegOut)
                bar.pegOutPressed()
            }
        }
    }
}
