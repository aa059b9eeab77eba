/*
 * Holds the order book, the user's own orders, the order history and a started order, and
 * publishes them to QML as row lists and signals. Incoming messages are written to a store first
 * and the rows are derived from it: own orders at once, the book a turn later, because it joins
 * the public orders with the ids of the own ones. A started order is paired with the current quote
 * by order id, whichever of the two arrives first, and ends in a preview or an outcome. wire() has
 * to run before changes in markets, balances, quotes and wallet data reach this class.
 */
#include "app/state/order_state.h"

#include "app/logger/logger.h"
#include "app/state/app_state.h"
#include "app/state/trading_context.h"
#include "app/state/view_scopes.h"

#include <QCoreApplication>
#include <QList>

#include <unordered_set>

namespace corvanta::app {

namespace {

QString q(const std::string& text)
{
    return QString::fromStdString(text);
}

// The context must match the one in the QT_TRANSLATE_NOOP marks below, since Qt looks a text up by
// context and source text together.
QString tr(const char* text)
{
    return QCoreApplication::translate("Orders", text);
}

// The texts are worked out when a role is read, from the subscribed pair and the wallet's assets,
// and are not stored in the row. A change of assets therefore leaves the rows equal, and wire()
// has to announce the text roles itself. The lambdas hold `trading` by reference, so it must
// outlive the lists.
std::vector<RowList<trading::BookRow, std::uint64_t>::Role> bookRoles(TradingContext& trading)
{
    using R = trading::BookRow;
    // Asked at each read instead of captured once, so the same roles serve whichever market is
    // subscribed. Without a market an empty pair goes to the text functions.
    const auto pair = [&trading] {
        const auto& subscribed = trading.state().markets().subscribedPair();
        return subscribed ? *subscribed : proto::AssetPair{};
    };
    // Order ids and amounts leave as text because a QML number is a double, exact for integers
    // only up to 2^53: the id 9007199254740993 would arrive as 9007199254740992 and name another
    // order.
    return {
        {"orderId", [](const R& r) { return QVariant{QString::number(r.orderId)}; }},
        {"price", [](const R& r) { return QVariant{r.price}; }},
        {"priceString",
         [&trading, pair](const R& r) {
             return QVariant{q(trading::bookPriceText(r.price, pair().quote(), trading.assets(), trading.isDesktop()))};
         }},
        {"amount", [](const R& r) { return QVariant{QString::number(r.amount)}; }},
        {"amountString",
         [&trading, pair](const R& r) { return QVariant{q(trading::bookAmountText(r.amount, pair().base(), trading.assets()))}; }},
        {"amountPercent", [](const R& r) { return QVariant{r.amountPercent}; }},
        {"own", [](const R& r) { return QVariant{r.own}; }},
        {"twoStep", [](const R& r) { return QVariant{r.twoStep}; }},
    };
}

// Computes from the decimal total kept with the row's texts, not from the formatted string.
// Without a default rate it passes on nullopt and leaves the result to the trading function.
QString totalInDefaultCurrency(TradingContext& trading, const Orders::OwnRow& row)
{
    const Balances& balances = trading.state().balances();
    const auto rate = balances.defaultRate();
    return q(trading::ownOrderTotalInDefaultCurrency(row.texts->totalDecimal,
                                                     balances.portfolioPriceUsd(q(row.order.asset_pair().quote())),
                                                     rate ? std::optional<money::Decimal>{rate->rate} : std::nullopt));
}

// Most values come from the texts that publishOwnOrders prepared for the row. The exceptions are
// the two time roles, which read the clock, and the two translated descriptions, which are looked
// up at each read; these change while the row itself stays the same.
std::vector<RowList<Orders::OwnRow, std::uint64_t>::Role> orderRoles(TradingContext& trading)
{
    using R = Orders::OwnRow;
    return {
        {"orderId", [](const R& r) { return QVariant{QString::number(r.order.order_id().id())}; }},
        {"base", [](const R& r) { return QVariant{q(r.order.asset_pair().base())}; }},
        {"quote", [](const R& r) { return QVariant{q(r.order.asset_pair().quote())}; }},
        {"sell", [](const R& r) { return QVariant{r.order.trade_dir() == proto::SELL}; }},
        {"productName", [](const R& r) { return QVariant{q(r.texts->productName)}; }},
        {"amountTicker", [](const R& r) { return QVariant{q(r.texts->amountTicker)}; }},
        {"priceTicker", [](const R& r) { return QVariant{q(r.texts->priceTicker)}; }},
        {"amountString", [](const R& r) { return QVariant{q(r.texts->amountString)}; }},
        {"amountMobileString", [](const R& r) { return QVariant{q(r.texts->amountMobileString)}; }},
        {"priceString", [](const R& r) { return QVariant{q(r.texts->priceString)}; }},
        {"priceMobileString", [](const R& r) { return QVariant{q(r.texts->priceMobileString)}; }},
        {"total", [](const R& r) { return QVariant{q(r.texts->total)}; }},
        {"totalMobileString", [](const R& r) { return QVariant{q(r.texts->totalMobileString)}; }},
        {"origAmount", [](const R& r) { return QVariant{QString::number(r.order.orig_amount())}; }},
        {"activeAmount", [](const R& r) { return QVariant{QString::number(r.order.active_amount())}; }},
        {"price", [](const R& r) { return QVariant{r.order.price()}; }},
        {"isPrivate", [](const R& r) { return QVariant{r.texts->isPrivate}; }},
        {"orderTypeDescription",
         [](const R& r) { return QVariant{tr(r.texts->isPrivate ? QT_TRANSLATE_NOOP("Orders", "Private") : QT_TRANSLATE_NOOP("Orders", "Public"))}; }},
        {"twoStep", [](const R& r) { return QVariant{r.texts->twoStep}; }},
        {"offlineSwapTypeDescription",
         [](const R& r) { return QVariant{tr(r.texts->twoStep ? QT_TRANSLATE_NOOP("Orders", "Offline") : QT_TRANSLATE_NOOP("Orders", "Online"))}; }},
        {"isAmp", [](const R& r) { return QVariant{r.texts->isAmp}; }},
        {"exclamationMark", [](const R& r) { return QVariant{r.texts->exclamationMark}; }},
        {"questionMark", [](const R& r) { return QVariant{r.texts->questionMark}; }},
        {"isPriceTracking", [](const R& r) { return QVariant{r.texts->isPriceTracking}; }},
        {"priceTrackingPercent",
         [](const R& r) { return QVariant{std::strtod(r.texts->priceTrackingPercent.toString().c_str(), nullptr)}; }},
        {"expireDescription",
         [&trading](const R& r) {
             return QVariant{q(trading::expireDescription(r.order, r.firstSeen, trading.clock().now()))};
         }},
        {"ttl",
         [&trading](const R& r) {
             // No value from ttlLeft becomes an empty text, which QML can tell apart from "0".
             const auto left = trading::ttlLeft(r.order, r.firstSeen, trading.clock().now());
             return QVariant{left ? QString::number(*left) : QString{}};
         }},
        {"shareLink", [](const R& r) { return QVariant{q(trading::orderShareLink(r.order))}; }},
    };
}

/// The order's own texts and the roles that also read the wallet's prices.
std::vector<RowList<Orders::OwnRow, std::uint64_t>::Role> ownRoles(TradingContext& trading)
{
    auto roles = orderRoles(trading);
    // Prices and rates move this value without touching the order, so wire() announces it on its
    // own. It finds the role by this name; the two strings must stay the same.
    roles.push_back({"totalDefaultCurrency",
                     [&trading](const Orders::OwnRow& r) { return QVariant{totalInDefaultCurrency(trading, r)}; }});
    return roles;
}

std::vector<RowList<proto::HistoryOrder, std::uint64_t>::Role> historyRoles(TradingContext& trading)
{
    using H = proto::HistoryOrder;
    return {
        {"id", [](const H& h) { return QVariant{QString::number(h.id())}; }},
        {"orderId", [](const H& h) { return QVariant{QString::number(h.order_id().id())}; }},
        {"base", [](const H& h) { return QVariant{q(h.asset_pair().base())}; }},
        {"quote", [](const H& h) { return QVariant{q(h.asset_pair().quote())}; }},
        {"sell", [](const H& h) { return QVariant{h.trade_dir() == proto::SELL}; }},
        {"tradeDirDescription", [](const H& h) { return QVariant{tr(trading::tradeDirText(h.trade_dir()))}; }},
        {"sentAssetId", [](const H& h) { return QVariant{q(h.asset_pair().base())}; }},
        {"sentAmountString", [&trading](const H& h) { return QVariant{q(trading::historySentAmount(h, trading.assets()))}; }},
        {"receivedAssetId", [](const H& h) { return QVariant{q(h.asset_pair().quote())}; }},
        {"receivedAmountString",
         [&trading](const H& h) { return QVariant{q(trading::historyReceivedAmount(h, trading.assets()))}; }},
        {"price", [](const H& h) { return QVariant{h.price()}; }},
        {"status",
         [](const H& h) {
             // Only a text that is not empty is looked up; a status without one gives an empty
             // string.
             const char* text = trading::historyStatusText(h.status());
             return QVariant{*text != '\0' ? tr(text) : QString{}};
         }},
        {"statusDescription",
         [](const H& h) {
             const char* text = trading::historyStatusDescription(h.status());
             return QVariant{*text != '\0' ? tr(text) : QString{}};
         }},
        {"txId", [](const H& h) { return QVariant{q(h.has_txid() ? h.txid() : std::string{})}; }},
        {"date", [](const H& h) { return QVariant{q(trading::historyDate(h))}; }},
    };
}

}  // namespace

// Each list gets its roles, the id that identifies a row and the test that tells whether a row
// changed. History rows are keyed by their own id, not by the order id, which is a separate field
// of the entry.
Orders::Orders(StateJournal& journal, ViewScopes& scopes, TradingContext& trading, QObject* parent)
    : Family{journal, parent},
      m_scopes{scopes},
      m_trading{trading},
      m_bids{bookRoles(trading), [](const trading::BookRow& r) { return r.orderId; },
             [](const trading::BookRow& a, const trading::BookRow& b) { return a == b; }, this},
      m_asks{bookRoles(trading), [](const trading::BookRow& r) { return r.orderId; },
             [](const trading::BookRow& a, const trading::BookRow& b) { return a == b; }, this},
      m_own{ownRoles(trading), [](const OwnRow& r) { return r.order.order_id().id(); },
            [](const OwnRow& a, const OwnRow& b) {
                // `texts` is compared by pointer, not by content. publishOwnOrders makes new texts
                // for each row, so a republished row counts as changed even if its order is the
                // same; this is how texts that depend on the wallet's assets reach the view.
                return a.firstSeen == b.firstSeen && a.texts == b.texts && messagesEqual(a.order, b.order);
            },
            this},
      m_history{historyRoles(trading), [](const proto::HistoryOrder& h) { return h.id(); },
                [](const proto::HistoryOrder& a, const proto::HistoryOrder& b) { return messagesEqual(a, b); }, this}
{
    scopes.onRelease(Scope::OrderEntry, [this] {
        // resetStartOrder writes its journal note even with no order held, so the check keeps an
        // empty release out of the journal.
        if (m_startOrder) {
            resetStartOrder();
        }
        clearStartOrderError();
        clearStartOrderOutcome();
    });
    // Drops the public orders of every pair, and the book follows as empty on the next turn. The
    // own orders stay, since they do not belong to this scope.
    scopes.onRelease(Scope::Market, [this] {
        m_public.clear();
        scheduleBook();
    });
    scopes.onRelease(Scope::History, [this] {
        m_historyStore.clear();
        // The loaded count, the total and the stored entries have to go together:
        // requestMoreHistory derives the next page from the two numbers, and a leftover count
        // would skip entries that are no longer held.
        m_historyLoaded = 0;
        m_history.clear();
        if (m_historyTotal != 0) {
            m_historyTotal = 0;
        }
        emit historyChanged();
    });
}

Orders::~Orders() = default;

Orders* Orders::create(QQmlEngine*, QJSEngine*)
{
    return AppState::qmlInstance<Orders>();
}

// Reaches markets, balances and quotes through the state, so these must exist by now; the
// constructor touches none of them. Call it once, as a second call would connect the lambdas again
// and run each handler twice.
void Orders::wire()
{
    connect(&m_trading.state().markets(), &Markets::subscribedPairChanged, this, &Orders::scheduleBook);
    connect(&m_trading, &TradingContext::walletDataChanged, this, [this] {
        m_bids.touchAll({m_bids.roleOf("priceString"), m_bids.roleOf("amountString")});
        m_asks.touchAll({m_asks.roleOf("priceString"), m_asks.roleOf("amountString")});
        // Own rows carry finished texts, so announcing the roles is not enough here: the texts
        // have to be built anew with the current assets.
        publishOwnOrders();
        m_history.touchAll();
    });
    // Prices, rates and the chosen currency move the orders' default-currency values.
    connect(&m_trading.state().balances(), &Balances::pricesChanged, this,
            [this] { m_own.touchAll({m_own.roleOf("totalDefaultCurrency")}); });
    Quotes& quotes = m_trading.state().quotes();
    connect(&quotes, &Quotes::quoteChanged, this, &Orders::refreshStartOrderResults);
    connect(&quotes, &Quotes::previewClosed, this, [this] {
        // The signal comes for any closed preview, also one opened by the market form. The flag
        // limits the clean-up to a preview that a started order opened.
        if (!m_startPreviewShown) {
            return;
        }
        // Lowered before the calls below, so that a further close signal raised by them would stop
        // at the check above.
        m_startPreviewShown = false;
        m_trading.state().quotes().stopQuotes();
        resetStartOrder();
    });
    connect(&m_scopes, &ViewScopes::opened, this, [this](Scope scope) {
        // A started order or its quote may arrive while no market view is open, and
        // refreshStartOrderResults then shows nothing. Opening a view runs it again and brings up
        // the waiting result.
        if (scope == Scope::Market) {
            refreshStartOrderResults();
        }
    });
}

// Changes to the book go through here and not straight to refreshBook. Three created orders in one
// turn set the flag once and queue a single rebuild.
void Orders::scheduleBook()
{
    if (m_bookScheduled) {
        return;
    }
    m_bookScheduled = true;
    // The rows follow on the next turn: a burst of book events is one update.
    m_trading.defer(this, [this] { refreshBook(); });
}

void Orders::refreshBook()
{
    // Cleared before the work, so a change asked for during the rebuild queues another one instead
    // of being lost.
    m_bookScheduled = false;
    // Read at the rebuild, not when it was scheduled: if the market changed in between, the book
    // shows the new one.
    const auto& pair = m_trading.state().markets().subscribedPair();
    std::unordered_set<std::uint64_t> own;
    for (const auto& order : m_ownStore.orders()) {
        own.insert(order.order_id().id());
    }
    // The own ids let the builder mark the user's orders among the public ones. Without a
    // subscribed pair it gets a null list.
    trading::BookSides sides =
        trading::buildBook(pair ? m_public.ordersOf(trading::pairKey(*pair)) : nullptr, own);
    m_bids.setRows(std::move(sides.bids));
    m_asks.setRows(std::move(sides.asks));
    // Compared before the member is overwritten. The rows report their own changes, so bookChanged
    // is needed only when the largest amount differs.
    const bool maxChanged = !(sides.maxOrderAmount == m_maxOrderAmount);
    m_maxOrderAmount = sides.maxOrderAmount;
    if (maxChanged) {
        emit bookChanged();
    }
}

void Orders::setPublicOrders(const proto::From_PublicOrders& orders)
{
    note("marketPublicOrders", QStringLiteral(".setOrders"));
    // Stored under the message's own pair, which need not be the subscribed one; refreshBook picks
    // out the subscribed pair's orders.
    m_public.setOrders(orders.asset_pair(), orders.list());
    m_scopes.written(Scope::Market);
    scheduleBook();
}

void Orders::publicOrderCreated(const proto::PublicOrder& order)
{
    note("marketPublicOrders", QStringLiteral(".orderCreated"));
    m_public.orderCreated(order);
    m_scopes.written(Scope::Market);
    scheduleBook();
}

void Orders::removePublicOrder(const proto::OrderId& id)
{
    note("marketPublicOrders", QStringLiteral(".removeOrder"));
    m_public.removeOrder(id);
    m_scopes.written(Scope::Market);
    scheduleBook();
}

// Rebuilds all own rows from the store, after a store write as well as after a change of wallet
// data. One reading of the clock serves all rows, so they agree on the time.
void Orders::publishOwnOrders()
{
    const trading::AssetLookup assets = m_trading.assets();
    const TimeMs now = m_trading.clock().now();
    std::vector<OwnRow> rows;
    rows.reserve(m_ownStore.orders().size());
    bool ticking = false;
    for (const auto& order : m_ownStore.orders()) {
        const std::uint64_t id = order.order_id().id();
        rows.push_back({order, m_ownStore.firstSeen(id, now),
                        std::make_shared<const trading::OwnOrderTexts>(trading::ownOrderTexts(order, assets))});
        // A time limit of 0 counts as none. With limits of none, 0 and 3600 seconds, the third
        // order alone starts the ticking.
        ticking |= order.has_ttl_seconds() && order.ttl_seconds() != 0;
    }
    m_own.setRows(std::move(rows));
    // One subscription serves the whole list: an active one is kept across publications, and it
    // ends with the last order that has a time limit.
    if (ticking && !m_ownTick.active()) {
        m_ownTick = m_trading.ticker().subscribe([this] { tickOwnOrders(); });
    } else if (!ticking) {
        m_ownTick.reset();
    }
    emit ownOrdersChanged();
}

// Announces only the two roles that read the clock; nothing is rebuilt. The subscription lasts
// only while an order with a time limit is listed, so the row range is not empty.
void Orders::tickOwnOrders()
{
    m_own.touch(0, m_own.rowCount() - 1, {m_own.roleOf("expireDescription"), m_own.roleOf("ttl")});
}

void Orders::setOwnOrders(const proto::From_OwnOrders& orders)
{
    note("marketOwnOrders", QStringLiteral(".setState"));
    // The arrival time goes along because the remaining time is reckoned from when an order was
    // first seen here.
    m_ownStore.setState(orders.list(), m_trading.clock().now());
    publishOwnOrders();
    // The book marks own orders, so a change to their ids can alter book rows even when the public
    // orders stay the same.
    scheduleBook();
}

void Orders::ownOrderCreated(const proto::OwnOrder& order)
{
    note("marketOwnOrders", QStringLiteral(".orderCreated"));
    m_ownStore.orderCreated(order, m_trading.clock().now());
    publishOwnOrders();
    scheduleBook();
}

void Orders::removeOwnOrder(const proto::OrderId& id)
{
    note("marketOwnOrders", QStringLiteral(".removeOrder"));
    m_ownStore.removeOrder(id);
    publishOwnOrders();
    scheduleBook();
}

// Gives the same text as the list's role, for a single order outside the list. An unknown id gives
// an empty text.
QString Orders::expireDescription(std::uint64_t orderId) const
{
    const proto::OwnOrder* order = m_ownStore.find(orderId);
    if (order == nullptr) {
        return {};
    }
    const TimeMs now = m_trading.clock().now();
    return q(trading::expireDescription(*order, m_ownStore.firstSeen(orderId, now), now));
}

// True means that the request was sent, not that the order is gone. The store is left alone, and
// the row goes when the own orders are next updated. Text that is not a number sends nothing.
bool Orders::cancelOrder(const QString& orderId)
{
    bool ok = false;
    const quint64 id = orderId.toULongLong(&ok);
    if (!ok) {
        return false;
    }
    proto::To to;
    to.mutable_order_cancel()->mutable_order_id()->set_id(id);
    return m_trading.send(to).has_value();
}

QString Orders::shareLink(const QString& orderId) const
{
    const proto::OwnOrder* order = m_ownStore.find(orderId.toULongLong());
    return order != nullptr ? q(trading::orderShareLink(*order)) : QString{};
}

void Orders::setHistoryTotal(qint64 total)
{
    note("marketHistoryTotal", QLatin1Char('=') + QString::number(total));
    m_scopes.written(Scope::History);
    if (assign(m_historyTotal, total)) {
        emit historyChanged();
    }
}

void Orders::loadHistory(const proto::From_LoadHistory& history)
{
    note("marketHistoryOrder", QStringLiteral(".loadHistory"));
    const auto merge = m_historyStore.merge(history.list());
    // Counts entries received, not rows added, because it serves as the skip of the next request.
    // If a page of 20 holds 2 known entries, 18 rows are appended but the count rises by 20.
    // Entries from historyUpdated do not count.
    m_historyLoaded += history.list_size();
    for (const std::size_t at : merge.replaced) {
        // The row list keeps the store's order, so an index from the merge is valid in both.
        // Replacing in place leaves the row where it is.
        m_history.replace(static_cast<int>(at), m_historyStore.entries()[at]);
    }
    const auto& entries = m_historyStore.entries();
    m_history.append(std::vector<proto::HistoryOrder>(entries.begin() + static_cast<std::ptrdiff_t>(merge.appendedFirst),
                                                      entries.end()));
    m_scopes.written(Scope::History);
    emit historyChanged();
}

void Orders::historyUpdated(const proto::From_HistoryUpdated& update)
{
    note("marketHistoryOrder", QStringLiteral(".historyUpdated"));
    const auto merge = m_historyStore.merge(update.order());
    for (const std::size_t at : merge.replaced) {
        m_history.replace(static_cast<int>(at), m_historyStore.entries()[at]);
    }
    // An update carries a single order, so at most one entry is new, and it is the last in the
    // store.
    if (merge.appended > 0) {
        m_history.append({m_historyStore.entries().back()});
    }
    m_scopes.written(Scope::History);
    emit historyChanged();
}

void Orders::requestHistory(int skip, int count)
{
    proto::To to;
    auto* load = to.mutable_load_history();
    // Negative values are raised to 0 first, since a cast of -1 to 32 bits without sign would ask
    // for 4294967295.
    load->set_skip(static_cast<std::uint32_t>(std::max(skip, 0)));
    load->set_count(static_cast<std::uint32_t>(std::max(count, 0)));
    (void)m_trading.send(to);
}

void Orders::requestMoreHistory()
{
    // The count comes from how much was received and how much exists; zero or less means there is
    // nothing further to ask for.
    const int count = trading::historyPageCount(m_historyLoaded, m_historyTotal);
    if (count > 0) {
        requestHistory(m_historyLoaded, count);
    }
}

// Only sends the request. The answer comes back through setStartOrder or setStartOrderError, and
// an id that is not a number is dropped without either.
void Orders::startOrder(const QString& orderId, const QString& privateId)
{
    bool ok = false;
    const quint64 id = orderId.toULongLong(&ok);
    if (!ok) {
        return;
    }
    proto::To to;
    to.mutable_start_order()->set_order_id(id);
    // The field stays unset for an order without a private id, instead of being sent as empty
    // text.
    if (!privateId.isEmpty()) {
        to.mutable_start_order()->set_private_id(ptext(privateId));
    }
    (void)m_trading.send(to);
}

void Orders::startOrderFromBook(const QString& orderId)
{
    // Switched before the request goes out, so the limit form is already up when the answer
    // arrives.
    m_trading.state().orderEntry().setFormType(OrderEntry::FormType::Limit);
    startOrder(orderId);
}

void Orders::resetStartOrder()
{
    note("marketStartOrder", QStringLiteral(".reset"));
    if (m_startOrder) {
        m_startOrder.reset();
        emit startOrderChanged();
        // With no started order this only drops the success built from it, so a quote still held
        // cannot open a preview.
        refreshStartOrderResults();
    }
}

void Orders::setStartOrder(const proto::From_StartOrder& order)
{
    note("marketStartOrder", QStringLiteral(".setState"));
    m_startOrder = order;
    emit startOrderChanged();
    m_scopes.written(Scope::OrderEntry);
    // The quote for this order may be here already, in which case no further quote signal is
    // needed to show the result.
    refreshStartOrderResults();
}

void Orders::setStartOrderError(const QString& error, quint64 orderId)
{
    note("marketStartOrderError", QStringLiteral(".setState"));
    m_startError = error;
    // 64-bit id as text, never a QML number.
    m_startErrorOrderId = QString::number(orderId);
    emit startOrderErrorChanged();
    m_scopes.written(Scope::OrderEntry);
    // The error dialog replaces the started order.
    m_trading.defer(this, [this] { resetStartOrder(); });
}

void Orders::clearStartOrderError()
{
    if (!m_startError && m_startErrorOrderId.isEmpty()) {
        return;
    }
    note("marketStartOrderError", QStringLiteral(".reset"));
    m_startError.reset();
    m_startErrorOrderId.clear();
    emit startOrderErrorChanged();
}

void Orders::dismissStartOrderError()
{
    // With no error shown the quote is left alone, as it may belong to something else by then.
    // Clearing on a scope release goes through clearStartOrderError, which does not reset the
    // quote.
    if (!m_startError) {
        return;
    }
    clearStartOrderError();
    m_trading.state().quotes().resetQuote();
}

// Starts from nothing on each run and builds the result from what is held now, so it can be called
// on any change of the quote, the started order or the open views.
void Orders::refreshStartOrderResults()
{
    m_startSuccess.reset();
    const auto& quote = m_trading.state().quotes().quote();
    // Only a quote that names the started order counts. With order 7 started, a quote for order 9
    // or one without an order id leaves the success empty and shows nothing.
    if (!quote || !m_startOrder || !quote->has_order_id() || quote->order_id() != m_startOrder->order_id()) {
        return;
    }
    // Both halves are needed: the quote brings the terms, the started order the fee asset. A
    // success of the quote alone gives neither a preview nor an outcome.
    if (quote->has_success() && m_startOrder->has_success()) {
        const auto& started = m_startOrder->success();
        m_startSuccess = std::make_shared<trading::QuoteSuccess>(
            quote->success(), started, m_trading.clock().now(),
            trading::PairAssets::of(quote->asset_pair(), m_trading.assets()), quote->asset_type(), quote->trade_dir(),
            started.fee_asset());
    }
    // The success is kept even with no market view open, but nothing is shown; the handler for
    // opened views calls this method again.
    if (m_scopes.openViews(Scope::Market) == 0) {
        return;
    }
    Quotes& quotes = m_trading.state().quotes();
    if (m_startSuccess) {
        const trading::QuoteSuccessPtr success = m_startSuccess;
        m_trading.defer(this, [this, success, &quotes] {
            // Each run makes a new object, so a pointer that differs means that a newer quote or a
            // reset came in the meantime. Of two quotes in one turn only the second opens the
            // preview, and a preview already open is not replaced.
            if (m_startSuccess != success || quotes.previewQuote()) {
                return;
            }
            // Tells the previewClosed handler that this preview is the started order's, so closing
            // it stops the quotes and ends the order.
            m_startPreviewShown = true;
            quotes.prepareSwapTrade(std::nullopt, success);
        });
        return;
    }
    std::optional<std::pair<StartOrderOutcome, QString>> outcome;
    QuoteLowBalanceView lowBalance;
    if (quote->has_low_balance()) {
        lowBalance = QuoteLowBalanceView::of(std::make_shared<trading::QuoteLowBalance>(
            quote->low_balance(), trading::PairAssets::of(quote->asset_pair(), m_trading.assets()), quote->asset_type(),
            quote->trade_dir()));
        // The text stays empty because the view carries the details; the other two outcomes are
        // told by their text alone.
        outcome = {StartOrderOutcome::LowBalance, QString{}};
    } else if (quote->has_error()) {
        outcome = {StartOrderOutcome::QuoteError, q(quote->error())};
    } else if (quote->has_unregistered_gaid()) {
        outcome = {StartOrderOutcome::UnregisteredGaid, q(quote->unregistered_gaid().domain_agent())};
    }
    if (outcome) {
        m_trading.defer(this, [this, outcome, lowBalance] {
            // The order goes first: the refresh inside the reset then finds none and stops, so the
            // same quote does not raise the outcome a second time.
            resetStartOrder();
            setOutcome(outcome->first, outcome->second, lowBalance);
        });
    }
}

// Writes kind, text and balance view before the one signal, so a reader never meets the parts of
// two outcomes. Clearing comes through here too, with None and empty parts.
void Orders::setOutcome(StartOrderOutcome outcome, const QString& text, QuoteLowBalanceView lowBalance)
{
    note("marketStartOrderOutcome", QLatin1Char('=') + QString::number(static_cast<int>(outcome)));
    m_outcome = outcome;
    m_outcomeText = text;
    m_outcomeLowBalance = std::move(lowBalance);
    emit startOrderOutcomeChanged();
}

void Orders::clearStartOrderOutcome()
{
    if (m_outcome != StartOrderOutcome::None) {
        setOutcome(StartOrderOutcome::None, {});
    }
}

void Orders::dismissStartOrderOutcome()
{
    // Closing a dialog whose outcome a scope release already cleared must not reset a quote that
    // may have been requested since.
    if (m_outcome == StartOrderOutcome::None) {
        return;
    }
    clearStartOrderOutcome();
    m_trading.state().quotes().resetQuote();
}

void Orders::setEditOrderError(const QString& error)
{
    note("marketEditOrderError", QLatin1Char('=') + error);
    // Each refusal is news, also one with the same text as the last.
    m_editError = error;
    emit editOrderErrorChanged();
}

void Orders::dismissEditOrderError()
{
    if (!m_editError) {
        return;
    }
    note("marketEditOrderError", QStringLiteral(".reset"));
    m_editError.reset();
    emit editOrderErrorChanged();
}

// The own and history roles look up their words when read, so having the rows read again is
// enough. The book roles translate no words here and are left as they are.
void Orders::retranslate()
{
    m_own.refreshAll();
    m_history.refreshAll();
}

void Orders::reset()
{
    m_public.clear();
    m_bids.clear();
    m_asks.clear();
    m_maxOrderAmount = {};
    m_ownStore.clear();
    m_own.clear();
    m_ownTick.reset();
    m_historyStore.clear();
    m_historyLoaded = 0;
    m_history.clear();
    m_historyTotal = 0;
    m_startOrder.reset();
    m_startSuccess.reset();
    m_startError.reset();
    m_startErrorOrderId.clear();
    m_outcome = StartOrderOutcome::None;
    m_outcomeText.clear();
    m_editError.reset();
    // The signals wait until everything above is cleared, so a handler that reads several values
    // finds none left over. They go out even where nothing was held.
    emit bookChanged();
    emit ownOrdersChanged();
    emit historyChanged();
    emit editOrderErrorChanged();
    emit startOrderChanged();
    emit startOrderErrorChanged();
    emit startOrderOutcomeChanged();
}

}  // namespace corvanta::app
