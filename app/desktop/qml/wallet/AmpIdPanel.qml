// The wallet's AMP ID with a copy button; the label and the id run `tapped` when the
// panel is tappable.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

Rectangle {
    id: panel
    property string ampId
    property bool tappable: false
    property real iconSize: 20
    signal tapped()
    objectName: "ampIdPanel"
    implicitWidth: 360
    implicitHeight: 36
    radius: 8
    color: Theme.panel

    Row {
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        Label { id: ampLabel; text: "AMP ID:"; color: Theme.accent; font.pixelSize: 13; font.weight: Font.Medium }
        Label {
            objectName: "ampIdText"
            text: panel.ampId
            color: "white"
            font.pixelSize: 12
            elide: Text.ElideMiddle
            // What the label and the copy button leave.
            width: Math.min(implicitWidth, panel.width - 12 - ampLabel.width - 8 - 8 - copy.width - 4)
        }
    }
    MouseArea {
        anchors.fill: parent
        anchors.rightMargin: copy.width + 8
        enabled: panel.tappable
        cursorShape: panel.tappable ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: panel.tapped()
    }
    DIconButton {
        id: copy
        objectName: "ampIdCopy"
        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        icon: "copy2"
        style: Theme.mainBottomNavigationBarButtonStyle
        Accessible.name: qsTr("Copy")
        onClicked: Services.copyToClipboard(panel.ampId)
    }
}
