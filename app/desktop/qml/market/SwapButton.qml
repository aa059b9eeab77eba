// A half of the bars of two choices (Peg-In / Peg-Out, Markets / Orders): a box 36 high
// with corners 8 and 2 free around it, holding a flat one-line text button.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

DHoverButton {
    id: button
    property color color: "transparent"
    property color textColor: "white"
    property string text
    height: 36
    Accessible.name: text
    Rectangle {
        x: 2
        y: 2
        width: button.width - 4
        height: button.height - 4
        radius: 8
        color: button.color
    }
    Label {
        anchors.centerIn: parent
        width: Math.min(implicitWidth, button.width - 12)
        elide: Text.ElideRight
        maximumLineCount: 1
        text: button.text
        color: button.textColor
        font.pixelSize: 14
        font.weight: Font.Medium
    }
}
