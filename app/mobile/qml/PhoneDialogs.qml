// The phone's own modal dialogs that a page opens over every page (the QR scanner's
// place, the active sessions), by name, newest last. `PhoneDialogHost` in the root shows
// them over the pages and under the program's questions, so a PIN one of them asks for
// lies on top of it; the system back closes the newest, and a new page status closes
// them all (the page that opened them has gone or lies covered).
pragma Singleton
import QtQml
import QtQml.Models

QtObject {
    readonly property string qrScanner: "QrScanner"
    readonly property string sessions: "TolvaneSessionsDialog"
    /// The network settings opened from the first-launch page (no page status of theirs).
    readonly property string networkSettings: "SettingsNetwork"
    /// The personal Electrum server's page, over the network settings.
    readonly property string customHost: "SettingsCustomHost"

    /// The open dialogs, oldest first (role `name`, the file of the view without ".qml");
    /// a dialog that stays keeps its view.
    readonly property ListModel shown: ListModel {}

    function indexOf(name) {
        for (let i = 0; i < shown.count; ++i) {
            if (shown.get(i).name === name)
                return i
        }
        return -1
    }
    function show(name) {
        if (indexOf(name) < 0)
            shown.append({ name: name })
    }
    function close(name) {
        const i = indexOf(name)
        if (i >= 0)
            shown.remove(i)
    }
    function closeAll() {
        if (shown.count > 0)
            shown.clear()
    }
    /// Closes the newest; false when none was open.
    function back() {
        if (shown.count === 0)
            return false
        shown.remove(shown.count - 1)
        return true
    }
}
