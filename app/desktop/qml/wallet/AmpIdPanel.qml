// The wallet's AMP ID on a rounded panel: the label "AMP ID:", the id, and at the right
// end a copy button, or the owner's `trailing` view in its place (a ROZi dialog's mark).
// The label and the id run `tapped` when the panel is tappable.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

Rectangle {
    id: panel
    property string ampId
    property bool tappable: false
    /// Shown at the right end instead of the copy button.
    property Component trailing: null
    property color labelColor: Theme.accent
    property color idColor: "white"
    signal tapped()
    objectName: "ampIdPanel"
    implicitWidth: 360
    implicitHeight: 36
    radius: 8
    color: Theme.panel

    // Shown as it is, left to right, in every language.
    LeftToRightRow {
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        Label { id: ampLabel; text: "AMP ID:"; color: panel.labelColor; font.pixelSize: 13; font.weight: Font.Medium }
        Label {
            objectName: "ampIdText"
            text: panel.ampId
            color: panel.idColor
            font.pixelSize: 12
            elide: Text.ElideMiddle
            // What the label and the end's view leave.
            width: Math.min(implicitWidth, panel.width - 12 - ampLabel.width - 8 - 8 - end.width - 4)
        }
    }
    MouseArea {
        anchors.fill: parent
        anchors.rightMargin: end.width + 8
        enabled: panel.tappable
        cursorShape: panel.tappable ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: panel.tapped()
    }
    Item {
        id: end
        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        width: panel.trailing !== null ? trailingView.width : copy.width
        height: panel.trailing !== null ? trailingView.height : copy.height
        DIconButton {
            id: copy
            objectName: "ampIdCopy"
            visible: panel.trailing === null
            icon: "copy2"
            style: Theme.mainBottomNavigationBarButtonStyle
            Accessible.name: qsTr("Copy")
            onClicked: Services.copyToClipboard(panel.ampId)
        }
        Loader {
            id: trailingView
            objectName: "ampIdTrailing"
            active: panel.trailing !== null
            sourceComponent: panel.trailing
        }
    }
}
