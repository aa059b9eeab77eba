// One candidate of a quiz row: the word, its letters after the first in lower case.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

DHoverButton {
    id: button
    property bool selected: false
    property string word
    width: 109
    height: 39
    accessibleRole: Accessible.RadioButton
    Accessible.checked: selected

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: button.selected ? "white" : Theme.panel
        border.width: button.selected ? 0 : 1
        border.color: Theme.outline
        Behavior on color { ColorAnimation { duration: Theme.fastDuration; easing.type: Easing.InOutQuad } }
    }
    Label {
        anchors.centerIn: parent
        text: button.word.length > 0 ? button.word.charAt(0) + button.word.substring(1).toLowerCase() : ""
        color: button.selected ? "#002241" : "white"
        font.pixelSize: 14
    }
    DFocusBorder { anchors.fill: parent; focused: button.focusedVisual }
}
