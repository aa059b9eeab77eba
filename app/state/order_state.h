#pragma once
// The orders family: the public order book of the subscribed market, the user's own
// orders with their countdowns, the order history, and orders started from the book or
// from a link.

#include "app/messages/message_glue.h"
#include "app/platform/clock.h"
#include "app/state/family.h"
#include "app/state/row_list.h"
#include "app/state/trading_views.h"
#include "app/trading/history.h"
#include "app/trading/order_book.h"
#include "app/trading/own_orders.h"
#include "app/trading/quote_results.h"

#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

class QQmlEngine;
class QJSEngine;

namespace corvanta::app {

class TradingContext;
class ViewScopes;

/// Orders: the public books ("marketPublicOrders", scoped to StateScope.Market) and the
/// rows of the subscribed market ("ordersPanelBids", "ordersPanelAsks", made on the turn
/// after a change so that a burst of events becomes one update), the own orders
/// ("marketOwnOrders", kept; their countdowns tick on the shared one-second ticker and
/// run from the moment each order was first seen), the history ("marketHistoryTotal",
/// "marketHistoryOrder", scoped to StateScope.History, merged by entry id), the started
/// order ("marketStartOrder", its error "marketStartOrderError" and the outcome of its
/// quote), and the edit error ("marketEditOrderError").
///
/// Scoped (StateScope.OrderEntry): the started order, its error and outcome. The edit
/// error is kept until its dialog closes: the answer to an edit may arrive after the
/// view that sent it went. Order ids are 64-bit and reach QML as decimal text.
class Orders : public corvanta::app::Family {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// Roles: orderId (text), price, priceString, amount (text), amountString,
    /// amountPercent (0 to 1), own, twoStep.
    Q_PROPERTY(corvanta::app::KeyedList* bids READ bidList CONSTANT)
    Q_PROPERTY(corvanta::app::KeyedList* asks READ askList CONSTANT)
    Q_PROPERTY(QString maxOrderAmount READ maxOrderAmount NOTIFY bookChanged)
    /// Roles: orderId (text), base, quote, sell, productName, amountTicker, priceTicker,
    /// amountString, amountMobileString, priceString, priceMobileString, total,
    /// totalMobileString, totalDefaultCurrency (the total in the default currency; empty
    /// when it is 0 or not known), origAmount (text), activeAmount (text), price, isPrivate,
    /// orderTypeDescription, twoStep, offlineSwapTypeDescription, isAmp, exclamationMark,
    /// questionMark, isPriceTracking, priceTrackingPercent, expireDescription, ttl (text;
    /// empty without a time limit or when none is left), shareLink.
    Q_PROPERTY(corvanta::app::KeyedList* ownOrders READ ownOrderList CONSTANT)
    /// Roles: id (text), orderId (text), base, quote, sell, tradeDirDescription,
    /// sentAssetId, sentAmountString, receivedAssetId, receivedAmountString, price,
    /// status, statusDescription, txId, date.
    Q_PROPERTY(corvanta::app::KeyedList* history READ historyList CONSTANT)
    Q_PROPERTY(QString historyTotal READ historyTotalText NOTIFY historyChanged)
    /// A refused edit is held (its text may be empty).
    Q_PROPERTY(bool hasEditOrderError READ hasEditOrderError NOTIFY editOrderErrorChanged)
    Q_PROPERTY(QString editOrderError READ editOrderError NOTIFY editOrderErrorChanged)
    Q_PROPERTY(bool startOrderPending READ startOrderPending NOTIFY startOrderChanged)
    /// A failed start is held (its text may be empty).
    Q_PROPERTY(bool hasStartOrderError READ hasStartOrderError NOTIFY startOrderErrorChanged)
    Q_PROPERTY(QString startOrderError READ startOrderError NOTIFY startOrderErrorChanged)
    Q_PROPERTY(QString startOrderErrorOrderId READ startOrderErrorOrderId NOTIFY startOrderErrorChanged)
    Q_PROPERTY(StartOrderOutcome startOrderOutcome READ startOrderOutcome NOTIFY startOrderOutcomeChanged)
    Q_PROPERTY(QString startOrderOutcomeText READ startOrderOutcomeText NOTIFY startOrderOutcomeChanged)
    Q_PROPERTY(corvanta::app::QuoteLowBalanceView startOrderLowBalance READ startOrderLowBalance NOTIFY startOrderOutcomeChanged)

public:
    /// What the quote of a started order turned out to be, for its dialog.
    enum class StartOrderOutcome { None, LowBalance, QuoteError, UnregisteredGaid };
    Q_ENUM(StartOrderOutcome)

    struct OwnRow {
        proto::OwnOrder order;
        TimeMs firstSeen{0};
        std::shared_ptr<const trading::OwnOrderTexts> texts;
    };

    Orders(StateJournal& journal, ViewScopes& scopes, TradingContext& trading, QObject* parent = nullptr);
    ~Orders() override;
    static Orders* create(QQmlEngine*, QJSEngine*);
    void wire();

    // The public book.
    [[nodiscard]] KeyedList* bidList() { return &m_bids; }
    [[nodiscard]] KeyedList* askList() { return &m_asks; }
    [[nodiscard]] const std::vector<trading::BookRow>& bids() const { return m_bids.rows(); }
    [[nodiscard]] const std::vector<trading::BookRow>& asks() const { return m_asks.rows(); }
    [[nodiscard]] QString maxOrderAmount() const { return QString::fromStdString(m_maxOrderAmount.toString()); }
    [[nodiscard]] const trading::PublicOrderStore& publicOrders() const { return m_public; }
    void setPublicOrders(const proto::From_PublicOrders& orders);
    void publicOrderCreated(const proto::PublicOrder& order);
    void removePublicOrder(const proto::OrderId& id);
    /// Makes the book's rows now (they are otherwise made on the next turn).
    void refreshBook();

    // Own orders.
    [[nodiscard]] KeyedList* ownOrderList() { return &m_own; }
    [[nodiscard]] const std::vector<proto::OwnOrder>& ownOrders() const { return m_ownStore.orders(); }
    [[nodiscard]] const proto::OwnOrder* ownOrder(std::uint64_t orderId) const { return m_ownStore.find(orderId); }
    [[nodiscard]] const std::vector<OwnRow>& ownRows() const { return m_own.rows(); }
    void setOwnOrders(const proto::From_OwnOrders& orders);
    void ownOrderCreated(const proto::OwnOrder& order);
    void removeOwnOrder(const proto::OrderId& id);
    /// The row's countdown now ("1m 30s", "∞"); empty for an order not listed.
    [[nodiscard]] QString expireDescription(std::uint64_t orderId) const;
    /// Sends `To.orderCancel` (the order goes when the library says it went). False for
    /// an id that does not read.
    Q_INVOKABLE bool cancelOrder(const QString& orderId);
    /// The link to share an own order; empty for one not listed.
    Q_INVOKABLE [[nodiscard]] QString shareLink(const QString& orderId) const;

    // History.
    [[nodiscard]] KeyedList* historyList() { return &m_history; }
    [[nodiscard]] const trading::HistoryStore& historyStore() const { return m_historyStore; }
    void setHistoryTotal(qint64 total);
    [[nodiscard]] qint64 historyTotal() const { return m_historyTotal; }
    [[nodiscard]] QString historyTotalText() const { return QString::number(m_historyTotal); }
    void loadHistory(const proto::From_LoadHistory& history);
    void historyUpdated(const proto::From_HistoryUpdated& update);
    /// Sends `To.loadHistory` with skip and count.
    Q_INVOKABLE void requestHistory(int skip, int count);
    /// The history list was scrolled to its end: asks for the next page after the rows
    /// the server has sent (none once its total is reached).
    Q_INVOKABLE void requestMoreHistory();

    // Started orders.
    /// Sends `To.startOrder` with the id and, when given, the private id.
    Q_INVOKABLE void startOrder(const QString& orderId, const QString& privateId = {});
    /// A row of the book: the form goes back to limit orders, then the order starts.
    Q_INVOKABLE void startOrderFromBook(const QString& orderId);
    /// The started order goes.
    void resetStartOrder();
    void setStartOrder(const proto::From_StartOrder& order);
    [[nodiscard]] const std::optional<proto::From_StartOrder>& startOrder() const { return m_startOrder; }
    [[nodiscard]] bool startOrderPending() const { return m_startOrder.has_value(); }
    void setStartOrderError(const QString& error, quint64 orderId);
    [[nodiscard]] bool hasStartOrderError() const { return m_startError.has_value(); }
    /// The held error's text; empty when none is held or the library gave none.
    [[nodiscard]] QString startOrderError() const { return m_startError.value_or(QString{}); }
    [[nodiscard]] const QString& startOrderErrorOrderId() const { return m_startErrorOrderId; }
    /// The start-order error dialog closed: the error goes, and with it the market's
    /// held quote.
    Q_INVOKABLE void dismissStartOrderError();
    /// The quote results of the started order (none unless the held quote is of it).
    [[nodiscard]] trading::QuoteSuccessPtr startOrderQuoteSuccess() const { return m_startSuccess; }
    [[nodiscard]] StartOrderOutcome startOrderOutcome() const { return m_outcome; }
    [[nodiscard]] const QString& startOrderOutcomeText() const { return m_outcomeText; }
    [[nodiscard]] QuoteLowBalanceView startOrderLowBalance() const { return m_outcomeLowBalance; }
    /// The outcome's dialog closed: the outcome goes, and with it the market's held
    /// quote (the started order's).
    Q_INVOKABLE void dismissStartOrderOutcome();

    /// The library refused an edit; `error` is its text, empty when it gave none.
    void setEditOrderError(const QString& error);
    [[nodiscard]] bool hasEditOrderError() const { return m_editError.has_value(); }
    [[nodiscard]] QString editOrderError() const { return m_editError.value_or(QString{}); }
    /// The edit error dialog closed.
    Q_INVOKABLE void dismissEditOrderError();

    void reset() override;
    /// The own orders' and the history's words are looked up when read.
    void retranslate() override;

signals:
    void bookChanged();
    void ownOrdersChanged();
    void historyChanged();
    void editOrderErrorChanged();
    void startOrderChanged();
    void startOrderErrorChanged();
    void startOrderOutcomeChanged();

private:
    void scheduleBook();
    void publishOwnOrders();
    void tickOwnOrders();
    void refreshStartOrderResults();
    void setOutcome(StartOrderOutcome outcome, const QString& text, QuoteLowBalanceView lowBalance = {});
    void clearStartOrderError();
    void clearStartOrderOutcome();

    ViewScopes& m_scopes;
    TradingContext& m_trading;
    trading::PublicOrderStore m_public;
    RowList<trading::BookRow, std::uint64_t> m_bids;
    RowList<trading::BookRow, std::uint64_t> m_asks;
    money::Decimal m_maxOrderAmount;
    bool m_bookScheduled = false;
    trading::OwnOrderStore m_ownStore;
    RowList<OwnRow, std::uint64_t> m_own;
    SecondTicker::Subscription m_ownTick;
    trading::HistoryStore m_historyStore;
    RowList<proto::HistoryOrder, std::uint64_t> m_history;
    qint64 m_historyTotal = 0;
    /// Rows the server has sent in pages (the next page's offset).
    int m_historyLoaded = 0;
    std::optional<proto::From_StartOrder> m_startOrder;
    std::optional<QString> m_startError;
    QString m_startErrorOrderId;
    trading::QuoteSuccessPtr m_startSuccess;
    bool m_startPreviewShown = false;
    StartOrderOutcome m_outcome = StartOrderOutcome::None;
    QString m_outcomeText;
    QuoteLowBalanceView m_outcomeLowBalance;
    std::optional<QString> m_editError;
};

}  // namespace corvanta::app
