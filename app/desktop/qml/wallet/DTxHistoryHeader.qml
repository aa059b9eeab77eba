// The titles of a transaction table in the weights of its rows.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

DFlexesRow {
    implicitHeight: 24
    Repeater {
        model: [qsTr("Date"), qsTr("Type"), qsTr("Sent"), qsTr("Received"), qsTr("Confirmations"), qsTr("Link")]
        Label {
            required property string modelData
            text: modelData
            color: "#709EB9"
            font.pixelSize: 13
        }
    }
}
