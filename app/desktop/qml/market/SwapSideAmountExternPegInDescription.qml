// What happens on the outside side of a peg-in, in place of a balance.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

Label {
    objectName: "externPegInDescription"
    height: 36
    wrapMode: Text.Wrap
    maximumLineCount: 2
    verticalAlignment: Text.AlignTop
    text: qsTr("Corvanta will generate a Peg-In address for you to deliver BTC into")
    font.pixelSize: 12
    color: "#86A2BE"
}
