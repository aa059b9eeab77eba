// A `RoundedButton` with its label below it.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

Column {
    id: labelled
    property alias fillColor: round.fillColor
    property alias iconSource: round.iconSource
    property alias buttonWidth: round.buttonWidth
    property alias buttonHeight: round.buttonHeight
    property alias iconSize: round.iconSize
    property string label
    signal clicked()
    spacing: 8

    RoundedButton {
        id: round
        objectName: labelled.objectName + "Round"
        anchors.horizontalCenter: parent.horizontalCenter
        Accessible.name: labelled.label
        onClicked: labelled.clicked()
    }
    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        text: labelled.label
        color: "white"
        font.pixelSize: 14
    }
}
