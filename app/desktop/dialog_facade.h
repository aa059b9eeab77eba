#pragma once
// The desktop dialog facade: every pop-up of the desktop wallet and trading screens
// that is not a named route opens here, under a fixed route name, on the navigator
// its table row names. Views reach it as the singleton `DesktopDialog` of
// `import Corvanta.Desktop`; C++ through the mounted DesktopShell.

#include "app/desktop/desktop_shell.h"

#include <QJSValue>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace corvanta::app::desktop {

/// Stateless: each call goes to the mounted shell (a call without one is a
/// programming error: logged, nothing opens, a callback is not called).
class DesktopDialog : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// What a pop-up that asks for a decision closed with.
    enum class DialogReturnValue { Accepted, Cancelled };
    Q_ENUM(DialogReturnValue)

    using QObject::QObject;

    // Each `closed` is an optional function called with the pop-up's result (undefined
    // when it closed without one) once its route is gone.

    /// Closes the open pop-ups, makes `itemId` (a key of Transactions.items) the shown
    /// transaction and opens the peg or the transaction pop-up.
    Q_INVOKABLE void showTx(const QString& itemId, bool isPeg, const QJSValue& closed = {});
    Q_INVOKABLE void showSendTx();
    /// Pushes the named route (a route of the table) on the named-route navigator; its
    /// view closes it.
    Q_INVOKABLE void openRoute(const QString& name);
    /// Closes the named routes above the first (the main page) and pushes the named
    /// route in their place; the page status stays (the settings' delete dialog).
    Q_INVOKABLE void openOverFirst(const QString& name);
    /// PIN protection was switched off from the settings: the main page alone, then
    /// "/pinDisableSuccess" over it (its OK brings the settings back).
    Q_INVOKABLE void showPinDisableSuccess();
    Q_INVOKABLE void openTxImport();
    Q_INVOKABLE void showGenerateAddress();
    Q_INVOKABLE void showRecvAddress();
    Q_INVOKABLE void showSelectInputs();
    /// Shows the accept-quote error (`message`, when given, in place of the library's).
    Q_INVOKABLE void showAcceptQuoteErrorDialog(const QJSValue& closed = {}, const QString& message = {});
    /// The trading desk's dialogs: the market order preview (Quotes.preview), the limit
    /// order review, the edit of OrderEntry.editOrder, the outcome of a submission.
    Q_INVOKABLE void showOrderPreview(const QJSValue& closed = {});
    Q_INVOKABLE void showLimitReview(const QJSValue& closed = {});
    Q_INVOKABLE void showOrderEdit(const QJSValue& closed = {});
    Q_INVOKABLE void showOrderSubmitResult(const QJSValue& closed = {});
    /// The dialog of a started order's outcome (`Orders.StartOrderOutcome`: low
    /// balance, unregistered AMP ID, quote error); nothing for None.
    Q_INVOKABLE void showStartOrderOutcome(int outcome, const QJSValue& closed = {});
    /// Why an opened order could not start (`Orders.startOrderError`); only its own
    /// buttons close it.
    Q_INVOKABLE void showStartOrderError(const QJSValue& closed = {});
    /// Why the library refused an edit (`Orders.editOrderError`).
    Q_INVOKABLE void showEditOrderError(const QJSValue& closed = {});
    Q_INVOKABLE void showAssetInfoDialog(const QString& assetId);
    Q_INVOKABLE void showExportCsv(const QJSValue& closed = {});
    /// `closed` gets a DialogReturnValue: Cancelled when the pop-up gave none.
    Q_INVOKABLE void openViewTx(const QJSValue& closed = {});
    Q_INVOKABLE void openExportTxSuccess(const QJSValue& closed = {});
    Q_INVOKABLE void showNeedRestartDialog(const QJSValue& closed = {});
    Q_INVOKABLE void closePopups();

private:
    [[nodiscard]] DesktopShell::Closed callbackOf(const QJSValue& closed, bool decision) const;
    void open(Popup popup, const QVariantMap& arguments, const QJSValue& closed, bool decision = false);
};

}  // namespace corvanta::app::desktop
