// "Quote error": why taking a quote failed, in the library's words, or the opener's
// own `message` (the instant swap's, when its transaction did not arrive). Without an
// error (closed meanwhile) it shows an empty box that the barrier or the close control
// ends.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

TradeDialogFrame {
    id: dialog
    objectName: "dAcceptQuoteErrorDialog"
    title: qsTr("Quote error")
    boxWidth: 450
    boxHeight: 260
    buttonSpacing: 0

    property var routeArguments: ({})
    readonly property string error: routeArguments && routeArguments.message ? routeArguments.message
                                                                             : OrderEntry.marketAcceptError
    onCloseRequested: close()
    Keys.onReturnPressed: close()
    Keys.onEscapePressed: close()
    focus: true

    Label {
        objectName: "acceptErrorText"
        visible: dialog.error !== ""
        width: parent.width
        wrapMode: Text.Wrap
        text: dialog.error
        color: "white"
        font.pixelSize: 14
    }

    buttons: [
        DCustomFilledBigButton {
            objectName: "acceptErrorClose"
            visible: dialog.error !== ""
            width: 266
            height: 49
            text: qsTr("Close")
            onClicked: dialog.close()
        }
    ]
}
