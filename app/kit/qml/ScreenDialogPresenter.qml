// Shows the program's three modal dialogs over whatever page is open: the error dialog,
// the insufficient-funds dialog and the settings (restart) notice. Place one in the
// root view. With `followsState` (the default) it shows what the Dialogs family asks
// for. Each show function returns the dialog; `closed(kind, result)` reports its end
// (kind "error", "insufficientFunds" or "settings"; result a DialogReturnValue).
import QtQuick
import Corvanta.Kit
import Corvanta.State

Item {
    id: presenter
    signal closed(string kind, int result)
    property bool followsState: true
    /// Dialogs open now, oldest first.
    property list<QtObject> openDialogs

    function showErrorDialog(message, buttonText) {
        return presenter.present(errorDialog, { message: message, buttonText: presenter.buttonLabel(buttonText) }, "error")
    }
    function showInsufficientFundsDialog(assetId, available, required) {
        return presenter.present(fundsDialog, { assetId: assetId, available: available, required: required },
                                 "insufficientFunds")
    }
    /// `action(dialog)` runs on the button; without one the button closes the dialog.
    function showSettingsErrorDialog(buttonText, action, title) {
        const dialog = presenter.present(settingsDialog, { buttonText: buttonText, title: title }, "settings")
        dialog.buttonPressed.connect(() => {
            if (action)
                action(dialog)
            else
                dialog.close(DialogReturnValue.Accepted)
        })
        return dialog
    }

    // The button keys the library's messages name, translated.
    function buttonLabel(key) {
        if (key === "CONTINUE")
            return qsTr("CONTINUE")
        return key ? key : ""
    }

    function present(component, properties, kind) {
        const dialog = component.createObject(presenter, properties)
        const list = Array.from(presenter.openDialogs)
        list.push(dialog)
        presenter.openDialogs = list
        dialog.closed.connect((result) => {
            presenter.openDialogs = Array.from(presenter.openDialogs).filter((d) => d !== dialog)
            presenter.closed(kind, result)
            Qt.callLater(() => dialog.destroy())
        })
        dialog.open()
        return dialog
    }

    Connections {
        target: Dialogs
        enabled: presenter.followsState
        function onErrorDialogRequested(text, button, ticket) {
            const dialog = presenter.showErrorDialog(text, button)
            // Whoever asked for it waits until the user has closed it.
            if (ticket > 0)
                dialog.closed.connect(() => Dialogs.errorDialogClosed(ticket))
        }
        function onQuoteExpiredRequested() { presenter.present(quoteExpiredDialog, {}, "quoteExpired") }
        function onInsufficientFundsRequested(assetId, available, required) {
            presenter.showInsufficientFundsDialog(assetId, available, required)
        }
    }

    Component { id: errorDialog; ErrorDialog {} }
    Component { id: fundsDialog; InsufficientFundsDialog {} }
    Component { id: settingsDialog; SettingsDialog {} }
    Component { id: quoteExpiredDialog; QuoteExpiredDialog {} }
}
