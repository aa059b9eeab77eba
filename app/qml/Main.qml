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

    // A right-to-left language mirrors the whole window: the window's root item carries
    // the mirroring to every item below it, the pop-ups on its overlay included.
    readonly property bool rightToLeft: Translations.rightToLeft
    onRightToLeftChanged: mirror()
    Component.onCompleted: mirror()
    function mirror() {
        const root = window.contentItem.parent
        root.LayoutMirroring.enabled = window.rightToLeft
        root.LayoutMirroring.childrenInherit = true
    }

    Loader {
        id: rootLoader
        objectName: "rootLoader"
        anchors.fill: parent
        active: false
        source: Flavor.isDesktop ? "DesktopRoot.qml" : "MobileRoot.qml"
    }
}
