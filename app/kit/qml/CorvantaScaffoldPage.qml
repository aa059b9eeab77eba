// The frame of every full desktop page: the top toolbar (`topToolbar`) above the body
// (children), the bottom bar (`bottomBar`) under both, over the page background. From
// the moment it is shown until it goes away it sees every key press of the window,
// without taking it from the focused control: Escape emits `escapePressed`, the main
// Enter key `enterPressed` (the keypad's Enter, repeats and releases do nothing). Every
// live page hears the same key.
import QtQuick
import Corvanta.Kit

Item {
    id: page
    property Component topToolbar: null
    property Component bottomBar: null
    property real topPadding: 0
    property bool paintsBackground: true
    signal escapePressed()
    signal enterPressed()
    default property alias body: bodyHolder.data

    KeyWatcher {
        onReturnPressed: page.enterPressed()
        onEscapePressed: page.escapePressed()
    }
    Rectangle {
        visible: page.paintsBackground
        anchors.fill: parent
        color: Theme.background
    }
    Loader {
        id: toolbar
        y: page.topPadding
        width: page.width
        active: page.topToolbar !== null
        sourceComponent: page.topToolbar
    }
    Item {
        id: bodyHolder
        y: page.topPadding + toolbar.height
        width: page.width
        height: page.height - y - bottom.height
    }
    Loader {
        id: bottom
        width: page.width
        anchors.bottom: parent.bottom
        active: page.bottomBar !== null
        sourceComponent: page.bottomBar
    }
}
