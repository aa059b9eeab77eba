// The settings' Jade page ("/settingsJadeDevice", over the settings dialog): whether the
// wallet's Jade is connected, searched every second while the page is open (the library
// reports ports only when asked, so a listed device that is unplugged shows only through
// the next search). Closing it returns to the settings.
import QtQuick
import Corvanta.Core
import Corvanta.Kit

CorvantaPopupPage {
    id: page
    objectName: "settingsJadeDevice"
    signal closed(var result)
    // The settings entry that opens it stays untranslated; the dialog's title is a text.
    title: qsTr("Jade device")
    maximumWidth: 580
    maximumHeight: 605
    onCloseRequested: page.closed(undefined)
    onEscapePressed: page.closed(undefined)

    JadeRescanListener {}

    JadeWaiting {
        id: waiting
        anchors.horizontalCenter: parent.horizontalCenter
        width: 344
        height: Math.max(implicitHeight + 24, 400)
        showRegister: false
    }
}
