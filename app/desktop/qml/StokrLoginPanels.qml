// STOKR's two steps: the account with its KYC, then the AMP ID to hand in through the
// STOKR portal, on a panel that copies the ID when pressed ("Copied: <AMP ID>"). Both
// layouts show it; the desktop takes its dialog's text styles.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

Column {
    id: panels
    property string ampId
    spacing: 10

    readonly property int bodySize: Theme.isDesktop ? 16 : 15
    readonly property color panelColor: Theme.panel

    Rectangle {
        objectName: "stokrStepKyc"
        width: panels.width
        height: 65
        radius: 8
        color: panels.panelColor
        Column {
            anchors.verticalCenter: parent.verticalCenter
            x: 16
            width: parent.width - 32
            spacing: 2
            Label {
                width: parent.width
                elide: Text.ElideRight
                text: qsTr("1. Register an account with STOKR")
                color: "white"
                font.pixelSize: panels.bodySize
            }
            Label {
                width: parent.width
                elide: Text.ElideRight
                text: qsTr("You must complete KYC")
                color: Theme.secondaryText
                font.pixelSize: 13
                lineHeight: 1.4
            }
        }
    }
    Column {
        width: panels.width
        spacing: 1
        // Only the upper corners rounded: it joins the AMP ID panel below.
        Rectangle {
            objectName: "stokrStepSubmit"
            width: panels.width
            height: 42
            radius: 8
            color: panels.panelColor
            Rectangle { y: parent.height - parent.radius; width: parent.width; height: parent.radius; color: parent.color }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                x: 16
                width: parent.width - 32
                elide: Text.ElideRight
                text: qsTr("2. Submit AMP ID through STOKR portal")
                color: "white"
                font.pixelSize: panels.bodySize
            }
        }
        // Only the lower corners rounded; lighter while pressed.
        Rectangle {
            id: copyPanel
            objectName: "stokrAmpIdCopy"
            width: panels.width
            height: 57
            radius: 8
            color: copyArea.pressed ? Theme.lerp(panels.panelColor, "white", 0.2) : panels.panelColor
            Rectangle { width: parent.width; height: parent.radius; color: parent.color }
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Copy")
            // "AMP ID: " and the ID are shown as they are, left to right, in every language.
            LeftToRightRow {
                anchors.verticalCenter: parent.verticalCenter
                anchors.left: parent.left
                anchors.leftMargin: 16
                spacing: 0
                Label {
                    id: ampLabel
                    text: "AMP ID: "
                    color: Theme.accent
                    font.pixelSize: 13
                    font.weight: Font.Medium
                }
                Label {
                    objectName: "stokrAmpIdText"
                    width: Math.min(implicitWidth, copyPanel.width - 16 - ampLabel.width - 16 - copyIcon.width - 16)
                    elide: Text.ElideMiddle
                    text: panels.ampId
                    color: Theme.accent
                    font.pixelSize: 13
                    font.weight: Font.Medium
                }
            }
            KitIcon {
                id: copyIcon
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                name: "copy2"
                size: 22
                color: "white"
            }
            MouseArea {
                id: copyArea
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: Services.copyToClipboard(panels.ampId, true, panels.ampId)
            }
        }
    }
}
