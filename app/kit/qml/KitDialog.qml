// A modal dialog over the whole window, the base of the kit's dialogs. `open()` shows
// it; `close(result)` closes it, and `closed(result)` reports how (a DialogReturnValue:
// closing without a choice counts as Cancelled). `dismissOnOutsideClick` lets a click
// beside it (and Escape) close it; `dismissOnEnter` lets the main Enter key close it.
// Declare it inside any item of the window; it places itself over the page.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

Item {
    id: dialog
    signal closed(int result)

    property bool dismissOnOutsideClick: false
    property bool dismissOnEnter: false
    property real dialogWidth: 343
    /// -1: as high as the content.
    property real dialogHeight: -1
    property color color: Theme.dialogBackground
    property real radius: 8
    readonly property bool opened: popup.opened
    default property alias content: body.data

    property int result: DialogReturnValue.Cancelled

    function open() {
        result = DialogReturnValue.Cancelled
        popup.open()
    }
    function close(value) {
        result = value === undefined ? DialogReturnValue.Cancelled : value
        popup.close()
    }

    Popup {
        id: popup
        objectName: "kitDialogPopup"
        parent: Overlay.overlay
        modal: true
        dim: true
        focus: true
        padding: 0
        x: parent ? Math.round((parent.width - width) / 2) : 0
        y: parent ? Math.round((parent.height - height) / 2) : 0
        width: dialog.dialogWidth
        height: dialog.dialogHeight >= 0 ? dialog.dialogHeight : body.childrenRect.height
        closePolicy: dialog.dismissOnOutsideClick ? (Popup.CloseOnPressOutside | Popup.CloseOnEscape) : Popup.NoAutoClose
        background: Rectangle { color: dialog.color; radius: dialog.radius }
        Overlay.modal: Rectangle { color: "#80000000" }
        onClosed: dialog.closed(dialog.result)

        EnterToDismiss {
            id: keys
            anchors.fill: parent
            active: dialog.dismissOnEnter
            onDismiss: dialog.close(DialogReturnValue.Cancelled)
            Item {
                id: body
                anchors.fill: parent
            }
        }
        onOpened: keys.forceActiveFocus()
    }
}
