// The suggestion list under a word field: rows 54 high, the highlighted one (keyboard
// navigation, `highlightedIndex`) in #1B8BC8, the others #062D44; it starts at its
// bottom and keeps the highlighted row in view. A tap emits `selected(option)`.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

Rectangle {
    id: panel
    property list<string> options
    property int highlightedIndex: -1
    property real rowWidth: 200
    property real maximumHeight: 200
    property color textColor: "white"
    property real fontSize: 17
    signal selected(string option)

    implicitWidth: rowWidth
    implicitHeight: Math.min(maximumHeight, list.contentHeight)
    radius: 8
    clip: true
    color: "#062D44"

    ListView {
        id: list
        anchors.fill: parent
        model: panel.options
        verticalLayoutDirection: ListView.BottomToTop
        currentIndex: panel.highlightedIndex
        onCurrentIndexChanged: if (currentIndex >= 0) positionViewAtIndex(currentIndex, ListView.Contain)
        delegate: Rectangle {
            id: option
            required property string modelData
            required property int index
            width: panel.rowWidth
            height: 54
            color: index === panel.highlightedIndex ? Theme.highlight : "#062D44"
            Label {
                anchors.left: parent.left
                anchors.leftMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                text: option.modelData
                color: panel.textColor
                font.pixelSize: panel.fontSize
            }
            TapHandler { onTapped: panel.selected(option.modelData) }
        }
    }
}
