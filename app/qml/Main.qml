// The program's one window. It opens empty; start-up sizes and places it, shows it,
// and two seconds later activates the root of the chosen layout.
import QtQuick
import QtQuick.Controls
import Corvanta.Core

ApplicationWindow {
    id: window
    objectName: "mainWindow"
    title: qsTr("Corvanta")
    visible: false
    color: "#0a1724"

    Loader {
        id: rootLoader
        objectName: "rootLoader"
        anchors.fill: parent
        active: false
        source: Flavor.isDesktop ? "DesktopRoot.qml" : "MobileRoot.qml"
    }
}
