// Two titles at the two ends of a line ("Asset" / "Amount").
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

Item {
    property string left
    property string right
    implicitHeight: 22
    Label { text: parent.left; color: Theme.accent; font.pixelSize: 15; font.weight: Font.Medium }
    Label { anchors.right: parent.right; text: parent.right; color: Theme.accent; font.pixelSize: 15; font.weight: Font.Medium }
}
