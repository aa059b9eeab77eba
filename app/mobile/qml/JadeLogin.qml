// While the program logs in with a Jade: the ring with the Jade logo and "Logging in...".
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

CorvantaScaffold {
    id: page
    objectName: "jadeLogin"
    withBackground: true

    function systemBack() {}  // the page has no way back

    Column {
        y: 86
        width: parent.width
        spacing: 24
        JadeCircularProgressIndicator {
            anchors.horizontalCenter: parent.horizontalCenter
            showLogo: true
        }
        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Logging in...")
            color: "white"
            font: Theme.titleLarge.font
        }
    }
}
