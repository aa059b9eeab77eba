// The steps a user completes on STOKR's site, one dot row each.
pragma ComponentBehavior: Bound
import QtQuick
import Corvanta.Kit

Rectangle {
    id: box
    objectName: "stokrSteps"
    implicitHeight: steps.implicitHeight + 32
    radius: 8
    color: Theme.panel
    Column {
        id: steps
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 12
        Repeater {
            model: [qsTr("KYC"), qsTr("Risk questionnaire"), qsTr("Register your AMP ID"), qsTr("Tax ID")]
            DotRowText {
                anchors.left: parent.left
                required property string modelData
                text: modelData
                font: Theme.bodyLarge.font
            }
        }
    }
}
