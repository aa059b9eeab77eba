// The book's column titles in two halves: "Amount" outside and "Bid" towards the middle,
// "Offer" towards the middle and "Amount" outside.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

Row {
    id: header
    height: 24
    Repeater {
        model: [[qsTr("Amount"), qsTr("Bid")], [qsTr("Offer"), qsTr("Amount")]]
        Item {
            id: half
            required property var modelData
            required property int index
            width: header.width / 2
            height: 24
            Label { objectName: "outerTitle" + half.index; anchors.left: parent.left; anchors.leftMargin: 8; text: half.modelData[0]; font: Theme.labelSmall.font; color: Theme.accent }
            Label { anchors.right: parent.right; anchors.rightMargin: 8; text: half.modelData[1]; font: Theme.labelSmall.font; color: Theme.accent }
        }
    }
}
