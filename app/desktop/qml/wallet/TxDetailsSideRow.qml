// Two titles at the two ends of a line ("Asset" / "Amount").
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

Item {
    property string leftText
    property string rightText
    implicitHeight: 22
    Label { anchors.left: parent.left; text: parent.leftText; color: Theme.accent; font.pixelSize: 15; font.weight: Font.Medium }
    Label { anchors.right: parent.right; text: parent.rightText; color: Theme.accent; font.pixelSize: 15; font.weight: Font.Medium }
}
