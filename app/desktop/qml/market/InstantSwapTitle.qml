// "Instant Swap", the page's title.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

Label {
    height: 36
    verticalAlignment: Text.AlignVCenter
    text: qsTr("Instant Swap")
    font: Theme.titleLarge.font
    color: "white"
}
