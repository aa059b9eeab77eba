// Closes a dialog with the Enter key in the desktop flavour: while it has the focus (it
// takes it when shown), a press of the main Enter key (Qt.Key_Return) emits `dismiss`.
// The keypad's Enter, repeats and releases, every other key, and every key in the
// phone layout do nothing.
import QtQuick
import Corvanta.Kit

FocusScope {
    id: scope
    signal dismiss()
    property bool active: Theme.isDesktop
    focus: true

    Keys.onPressed: (event) => {
        if (scope.active && event.key === Qt.Key_Return && !event.isAutoRepeat) {
            event.accepted = true
            scope.dismiss()
        }
    }
}
