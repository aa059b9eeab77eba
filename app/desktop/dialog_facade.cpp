/*
 * Turns calls from the views into routes on the newest mounted shell. Most show methods only pick
 * a Popup value and go through open, which wraps the script callback with callbackOf and hands
 * both to the shell's openPopup; there popupSpec supplies the view, route name and navigator. The
 * shell keeps the wrapped callback under the stack and route key and runs it when that route is
 * removed. The calls for named routes skip the table and work on the named-route navigator
 * directly. No state is kept here between calls, so each one looks the shell up again.
 */
#include "app/desktop/dialog_facade.h"

#include "app/desktop/route_table.h"
#include "app/logger/logger.h"
#include "app/state/order_state.h"

#include <QJSEngine>
#include <QPointer>
#include <QQmlEngine>

namespace corvanta::app::desktop {

// The navigator chosen here decides which stack openPopup pushes on, and the route name decides
// how the pop-up can be cleared: the shell's closePopups takes only routes named POPUP_ROUTE off
// the top of each stack.
PopupSpec popupSpec(Popup popup)
{
    constexpr QStringView POPUP = POPUP_ROUTE;
    switch (popup) {
    case Popup::Tx:
        return {u"DTxPopup", POPUP, Navigator::Outer};
    case Popup::PegTx:
        return {u"DPegPopup", POPUP, Navigator::Outer};
    case Popup::SendTx:
        return {u"DSendPopup", POPUP, Navigator::Route};
    case Popup::TxImport:
        return {u"DOpenTxImport", POPUP, Navigator::Outer};
    case Popup::GenerateAddress:
        return {u"DGenerateAddressPopup", POPUP, Navigator::Outer};
    case Popup::RecvAddress:
        return {u"DReceiveAddressDialog", POPUP, Navigator::Outer};
    case Popup::SelectInputs:
        return {u"DSelectInputsPopup", POPUP, Navigator::Route};
    case Popup::AcceptQuoteError:
        // Has a route name of its own, so closePopups does not remove it, and while it is on top
        // it also shields pop-ups lying below it on the same navigator.
        return {u"DAcceptQuoteErrorDialog", QUOTE_ERROR_ROUTE, Navigator::Route};
    case Popup::AssetInfo:
        return {u"DAssetInfo", POPUP, Navigator::Outer};
    case Popup::ExportCsv:
        return {u"DExportCsvPopup", POPUP, Navigator::Route};
    case Popup::ViewTx:
        return {u"DViewTxPopup", POPUP, Navigator::Outer};
    case Popup::ExportTxSuccess:
        return {u"DExportTxSuccess", POPUP, Navigator::Outer};
    case Popup::NeedRestart:
        return {u"DNeedRestartPopupDialog", POPUP, Navigator::Outer};
    // The trading dialogs lie over the trading desk and go with it.
    case Popup::OrderPreview:
        return {u"DPreviewOrderDialog", u"/desktopOrderPreview", Navigator::Route};
    case Popup::LimitReview:
        return {u"DLimitPanelReviewOrderDialog", u"/desktopLimitPanelReviewOrder", Navigator::Route};
    case Popup::OrderEdit:
        return {u"DEditOrderDialog", u"/desktopOrderEdit", Navigator::Route};
    case Popup::OrderSubmitResult:
        // The trailing false is barrierCloses: a click beside the dialog must not dismiss it.
        return {u"DOrderSubmitDialog", u"/orderSubmitDialog", Navigator::Route, false};
    case Popup::StartOrderLowBalance:
        return {u"DStartOrderLowBalanceErrorDialog", u"/startOrderLowBalanceErrorDialog", Navigator::Route};
    case Popup::StartOrderUnregisteredGaid:
        return {u"DStartOrderUnregisteredGaidDialog", u"/startOrderUnregisteredGaidDialog", Navigator::Route};
    case Popup::StartOrderQuoteError:
        return {u"DStartOrderQuoteErrorDialog", u"/startOrderQuoteErrorDialog", Navigator::Route};
    case Popup::StartOrderError:
        return {u"DStartOrderErrorDialog", u"/startOrderErrorDialog", Navigator::Route, false};
    case Popup::EditOrderError:
        return {u"EditOrderErrorDialog", u"/desktopEditOrderError", Navigator::Route};
    }
    // Reached only by a value that matches no case; the caller still gets a complete spec, so a
    // route is pushed and has a key.
    return {u"ERROR", POPUP, Navigator::Outer};
}

namespace {

// Answers null after logging, so callers only need to return. The operation name serves the log
// line alone.
DesktopShell* shellFor(const char* operation)
{
    DesktopShell* shell = DesktopShell::mounted();
    if (shell == nullptr) {
        logger().e(QStringLiteral("DesktopDialog.%1 without a mounted desktop root").arg(QLatin1String(operation)));
    }
    return shell;
}

}  // namespace

// Wraps a script function for the shell's Closed type. With decision set, the result is reduced to
// Accepted or Cancelled; otherwise it is passed on as it came.
DesktopShell::Closed DesktopDialog::callbackOf(const QJSValue& closed, bool decision) const
{
    // An empty Closed makes openPopup store nothing, so a call without a callback leaves no entry
    // behind.
    if (!closed.isCallable()) {
        return {};
    }
    // Results reach the callback as values of the engine the facade belongs to.
    return [closed, decision, self = QPointer<const DesktopDialog>{this}](const QVariant& result) mutable {
        // The pop-up may close after the facade is gone; the QPointer then reads null and no
        // engine is asked for.
        QJSEngine* engine = self.isNull() ? nullptr : qjsEngine(self.data());
        QJSValue value;
        if (decision) {
            // The isValid test matters because Accepted is 0 and an invalid QVariant also gives 0
            // from toInt: without it, a pop-up closed by its barrier would count as accepted.
            const bool accepted = result.isValid() && result.toInt() == static_cast<int>(DialogReturnValue::Accepted);
            value = QJSValue{static_cast<int>(accepted ? DialogReturnValue::Accepted : DialogReturnValue::Cancelled)};
        } else if (result.isValid() && engine != nullptr) {
            // If there is no result or no engine, value stays undefined and the callback still
            // runs.
            value = engine->toScriptValue(result);
        }
        (void)closed.call({value});
    };
}

void DesktopDialog::open(Popup popup, const QVariantMap& arguments, const QJSValue& closed, bool decision)
{
    if (DesktopShell* shell = shellFor("open")) {
        shell->openPopup(popup, arguments, callbackOf(closed, decision));
    }
}

void DesktopDialog::showTx(const QString& itemId, bool isPeg, const QJSValue& closed)
{
    DesktopShell* shell = shellFor("showTx");
    AppState* state = AppState::current();
    if (shell == nullptr || state == nullptr) {
        return;
    }
    // Looked up before the shell is called, because the shell's showTx begins by closing the open
    // pop-ups: an unknown id leaves them as they are.
    const proto::TransItem* item = state->transactions().store().find(itemId.toStdString());
    if (item == nullptr) {
        logger().w(QStringLiteral("DesktopDialog.showTx: no transaction ") + itemId);
        return;
    }
    shell->showTx(*item, isPeg, callbackOf(closed, false));
}

void DesktopDialog::showSendTx()
{
    open(Popup::SendTx, {}, {});
}

void DesktopDialog::openRoute(const QString& name)
{
    if (DesktopShell* shell = shellFor("openRoute")) {
        shell->pushNamed(name);
    }
}

void DesktopDialog::openOverFirst(const QString& name)
{
    DesktopShell* shell = shellFor("openOverFirst");
    AppState* state = AppState::current();
    if (shell == nullptr || state == nullptr) {
        return;
    }
    shell->routes()->overFirst(routeFor(name, state->login().firstLaunch()));
}

void DesktopDialog::showPinDisableSuccess()
{
    DesktopShell* shell = shellFor("showPinDisableSuccess");
    AppState* state = AppState::current();
    if (shell == nullptr || state == nullptr) {
        return;
    }
    // Set before the lambda below is queued, so the mapping this change schedules is ahead of it
    // in the event queue.
    state->pageStatus().set(Status::Registered);
    // The status maps on the next turn and would clear a dialog pushed now: the
    // dialog goes over what the mapping leaves.
    QMetaObject::invokeMethod(
        shell,
        [shell] {
            // Does nothing if the queued mapping has already run. If a change is still waiting, it
            // is mapped here first, and its own queued call later finds nothing pending. The shell
            // is the context object, so the lambda is dropped if the shell is destroyed before its
            // turn.
            shell->mapPending();
            shell->pushNamed(QStringLiteral("/pinDisableSuccess"));
        },
        Qt::QueuedConnection);
}

void DesktopDialog::openTxImport()
{
    open(Popup::TxImport, {}, {});
}

void DesktopDialog::showGenerateAddress()
{
    open(Popup::GenerateAddress, {}, {});
}

void DesktopDialog::showRecvAddress()
{
    open(Popup::RecvAddress, {}, {});
}

void DesktopDialog::showSelectInputs()
{
    open(Popup::SelectInputs, {}, {});
}

void DesktopDialog::showAcceptQuoteErrorDialog(const QJSValue& closed, const QString& message)
{
    QVariantMap arguments;
    // An empty message leaves the key out, so the view receives "message" only when there is text
    // to show.
    if (!message.isEmpty()) {
        arguments.insert(QStringLiteral("message"), message);
    }
    open(Popup::AcceptQuoteError, arguments, closed);
}

void DesktopDialog::showOrderPreview(const QJSValue& closed)
{
    open(Popup::OrderPreview, {}, closed);
}

void DesktopDialog::showLimitReview(const QJSValue& closed)
{
    open(Popup::LimitReview, {}, closed);
}

void DesktopDialog::showOrderEdit(const QJSValue& closed)
{
    open(Popup::OrderEdit, {}, closed);
}

void DesktopDialog::showOrderSubmitResult(const QJSValue& closed)
{
    open(Popup::OrderSubmitResult, {}, closed);
}

void DesktopDialog::showStartOrderOutcome(int outcome, const QJSValue& closed)
{
    // The outcome arrives from script as a plain int. A number that matches no case behaves like
    // None: nothing opens and closed is not called.
    switch (static_cast<Orders::StartOrderOutcome>(outcome)) {
    case Orders::StartOrderOutcome::LowBalance:
        open(Popup::StartOrderLowBalance, {}, closed);
        return;
    case Orders::StartOrderOutcome::UnregisteredGaid:
        open(Popup::StartOrderUnregisteredGaid, {}, closed);
        return;
    case Orders::StartOrderOutcome::QuoteError:
        open(Popup::StartOrderQuoteError, {}, closed);
        return;
    case Orders::StartOrderOutcome::None:
        break;
    }
}

void DesktopDialog::showStartOrderError(const QJSValue& closed) { open(Popup::StartOrderError, {}, closed); }

void DesktopDialog::showEditOrderError(const QJSValue& closed) { open(Popup::EditOrderError, {}, closed); }

void DesktopDialog::showAssetInfoDialog(const QString& assetId)
{
    open(Popup::AssetInfo, {{QStringLiteral("assetId"), assetId}}, {});
}

void DesktopDialog::showExportCsv(const QJSValue& closed)
{
    open(Popup::ExportCsv, {}, closed);
}

void DesktopDialog::openViewTx(const QJSValue& closed)
{
    // The true asks callbackOf for a decision, so closed gets a DialogReturnValue and never
    // undefined.
    open(Popup::ViewTx, {}, closed, true);
}

void DesktopDialog::openExportTxSuccess(const QJSValue& closed)
{
    open(Popup::ExportTxSuccess, {}, closed);
}

void DesktopDialog::showNeedRestartDialog(const QJSValue& closed)
{
    open(Popup::NeedRestart, {}, closed);
}

void DesktopDialog::closePopups()
{
    // Stops on each navigator at the first route with another name, so a trading dialog on top
    // stays open.
    if (DesktopShell* shell = shellFor("closePopups")) {
        shell->closePopups();
    }
}

}  // namespace corvanta::app::desktop
