// The page of a route name the route table does not know.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

CorvantaScaffoldPage {
    objectName: "errorPage"

    Label {
        anchors.centerIn: parent
        // Deliberately not translated.
        text: "ERROR"
        color: "white"
        font.pixelSize: 20
    }
}
