#pragma once
// The pop-ups of the desktop dialog facade: the view, route name and navigator of each.

#include <QStringView>

namespace corvanta::app::desktop {

/// The pop-ups the facade opens.
enum class Popup {
    Tx,
    PegTx,
    SendTx,
    TxImport,
    GenerateAddress,
    RecvAddress,
    SelectInputs,
    AcceptQuoteError,
    AssetInfo,
    ExportCsv,
    ViewTx,
    ExportTxSuccess,
    NeedRestart,
    OrderPreview,
    LimitReview,
    OrderEdit,
    OrderSubmitResult,
    StartOrderLowBalance,
    StartOrderUnregisteredGaid,
    StartOrderQuoteError,
    StartOrderError,
    EditOrderError,
};

/// The outer navigator covers everything and outlives page-status changes; a pop-up on
/// the named-route navigator lies over the current route and goes with it.
enum class Navigator { Outer, Route };

struct PopupSpec {
    QStringView view;
    /// "/desktopPopup", "/desktopQuoteError" for the accept-quote error, or the trading
    /// dialogs' own names ("/desktopOrderPreview", ...).
    QStringView route;
    Navigator navigator;
    /// A click beside the pop-up closes it; the start-order error and the outcome of a
    /// placed order must be read, so they wait for their own buttons.
    bool barrierCloses = true;
};

[[nodiscard]] PopupSpec popupSpec(Popup popup);

}  // namespace corvanta::app::desktop
