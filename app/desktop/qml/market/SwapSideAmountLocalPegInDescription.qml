// What happens on the wallet's own side of a peg-in, in place of a balance.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

Label {
    objectName: "localPegInDescription"
    height: 36
    wrapMode: Text.Wrap
    maximumLineCount: 2
    verticalAlignment: Text.AlignTop
    text: qsTr("Your Corvanta wallet will auto-generate a L-BTC address with which to receive the Peg-In amount")
    font.pixelSize: 12
    color: "#86A2BE"
}
