/*
 * Keeps the latest peg, market, order and quote data from the library and signals changes to the
 * interface. A setter typically notes the write in the journal, stores the message and then emits,
 * so handlers read the new value. Lists are replaced by full snapshots and adjusted by single-row
 * updates in between, with text keys built by shared helpers. Order entry and quotes are also tied
 * to view scopes: writes are reported to the scope, and its release clears them. The `reset`
 * methods empty a whole family.
 */
#include "app/state/trading_state.h"

#include "app/state/app_state.h"
#include "app/state/view_scopes.h"

namespace corvanta::app {

// The engine arguments stay unused, because the instance comes from `AppState`; the other families
// do the same.
Pegs* Pegs::create(QQmlEngine*, QJSEngine*)
{
    return AppState::qmlInstance<Pegs>();
}

void Pegs::updatePegs(const proto::From_UpdatedPegs& pegs)
{
    note("allPegsNotifier", QStringLiteral(".update"));
    note("pegOrderFeesNotifier", QStringLiteral(".setState"));
    // Keyed by order id, so a later message for the same order replaces the earlier one whole and
    // nothing is merged.
    m_pegOrders[qtext(pegs.order_id())] = pegs;
    emit pegOrdersChanged();
}

void Pegs::addPegTx(const QString& txid, const proto::TransItem& item)
{
    note("allPegsById", QLatin1Char('+') + txid);
    m_pegTxIds[txid] = item;
    emit pegOrdersChanged();
}

// Only fields present in the status are taken over; a status carrying just the peg-in minimum
// leaves the other three values as they were. However many of the four change, a single
// `limitsChanged` goes out, after all of them are stored.
void Pegs::setLimits(const proto::ServerStatus& status)
{
    bool changed = false;
    if (status.has_min_peg_in_amount()) {
        note("pegInMinimumAmount", QLatin1Char('=') + QString::number(status.min_peg_in_amount()));
        changed |= assign(m_pegInMinimum, std::optional<qint64>{status.min_peg_in_amount()});
    }
    if (status.has_server_fee_percent_peg_in()) {
        // Seventeen significant digits are enough to restore a double exactly, so the journal
        // shows 0.1 as 0.10000000000000001.
        note("pegInServerFeePercent", QLatin1Char('=') + QString::number(status.server_fee_percent_peg_in(), 'g', 17));
        changed |= assign(m_pegInFeePercent, status.server_fee_percent_peg_in());
    }
    if (status.has_min_peg_out_amount()) {
        note("pegOutMinimumAmount", QLatin1Char('=') + QString::number(status.min_peg_out_amount()));
        changed |= assign(m_pegOutMinimum, std::optional<qint64>{status.min_peg_out_amount()});
    }
    if (status.has_server_fee_percent_peg_out()) {
        note("pegOutServerFeePercent",
             QLatin1Char('=') + QString::number(status.server_fee_percent_peg_out(), 'g', 17));
        changed |= assign(m_pegOutFeePercent, status.server_fee_percent_peg_out());
    }
    if (changed) {
        emit limitsChanged();
    }
}

// Empty text means that no minimum has been received yet, while a received minimum of zero gives
// "0".
QString Pegs::pegInMinimumAmountText() const
{
    return m_pegInMinimum ? QString::number(*m_pegInMinimum) : QString{};
}

QString Pegs::pegOutMinimumAmountText() const
{
    return m_pegOutMinimum ? QString::number(*m_pegOutMinimum) : QString{};
}

void Pegs::setBitcoinFeeRates(const proto::ServerStatus& status)
{
    note("bitcoinFeeRates", QStringLiteral(".setState"));
    // The list is rebuilt on every status, so an empty list from the server leaves no rates
    // behind.
    m_feeRates.clear();
    for (const auto& rate : status.bitcoin_fee_rates()) {
        m_feeRates.push_back(FeeRate{rate.blocks(), rate.value()});
    }
    emit bitcoinFeeRatesChanged();
}

// Stores nothing and only signals that an amount is wanted; the amount itself is stored by
// `setPegOutAmount`.
void Pegs::refreshPegOutAmount()
{
    note("pegRepository", QStringLiteral(".getPegOutAmount"));
    emit pegOutAmountWanted();
}

void Pegs::setPegAddresses(const QString& pegAddressServer, const QString& recvAddressExternal)
{
    note("swapPegAddressServer", QLatin1Char('=') + pegAddressServer);
    note("swapRecvAddressExternal", QLatin1Char('=') + recvAddressExternal);
    // The single `|` is deliberate: both assignments must run. With `||`, a changed server address
    // would skip storing the receiving address.
    if (assign(m_pegAddressServer, pegAddressServer) | assign(m_recvAddressExternal, recvAddressExternal)) {
        emit pegAddressesChanged();
    }
}

void Pegs::setSwapNetworkError(const QString& error)
{
    note("swapNetworkError", QLatin1Char('=') + error);
    // An unchanged error is still noted in the journal, but it is not signalled again.
    if (assign(m_swapNetworkError, error)) {
        emit swapNetworkErrorChanged();
    }
}

void Pegs::setSubscribedValue(const proto::From_SubscribedValue& value)
{
    note("pegSubscribedValue", QStringLiteral(".setState"));
    m_subscribed = value;
    emit subscribedValueChanged();
}

void Pegs::setPegOutAmount(const proto::From_PegOutAmount& amount)
{
    note("swapHelper", QStringLiteral(".onPegOutAmountReceived"));
    m_pegOutAmount = amount;
    emit pegOutAmountChanged();
}

// Result and error text are both stored before the one signal, so a handler never pairs a new
// result with the previous error.
void Pegs::setPegOutEditResult(EditResult result, const QString& error)
{
    note("pegOutEditFeeRateResult", QStringLiteral(".setResult"));
    m_editResult = result;
    m_editError = error;
    emit pegOutEditResultChanged();
}

// Like the swap start and the mode switches below, this keeps no state here; the signal carries
// the request to whoever is connected.
void Pegs::resetSwapState()
{
    note("swapState", QStringLiteral(".reset"));
    emit swapStateReset();
}

void Pegs::swapReset()
{
    note("swapHelper", QStringLiteral(".swapReset"));
    emit swapStarted();
}

void Pegs::switchToPegs()
{
    note("swapHelper", QStringLiteral(".switchToPegs"));
    // The argument selects the mode: true for pegs, false for swaps.
    emit pegModeRequested(true);
}

void Pegs::switchToSwaps()
{
    note("swapHelper", QStringLiteral(".switchToSwaps"));
    emit pegModeRequested(false);
}

void Pegs::clearSwapAmounts()
{
    note("swapHelper", QStringLiteral(".clearAmounts"));
    // Dropped before the signal, so a handler of `swapAmountsCleared` no longer finds the old
    // amount.
    m_pegOutAmount.reset();
    emit swapAmountsCleared();
}

void Pegs::reset()
{
    m_pegOrders.clear();
    m_pegTxIds.clear();
    m_pegInMinimum.reset();
    m_pegOutMinimum.reset();
    m_pegInFeePercent = 0.0;
    m_pegOutFeePercent = 0.0;
    m_feeRates.clear();
    m_subscribed.reset();
    m_pegOutAmount.reset();
    m_editResult = EditResult::None;
    m_editError.clear();
    // The two setters signal only if a value was really cleared, while the signals emitted below
    // go out even when nothing was stored.
    setPegAddresses({}, {});
    setSwapNetworkError({});
    emit pegOrdersChanged();
    emit limitsChanged();
    emit bitcoinFeeRatesChanged();
    emit pegOutEditResultChanged();
}

namespace {

// The one text form of a pair, used as row key, price key and the order book's pair. Order
// matters: base "a" with quote "b" gives "a/b", which is a different key from "b/a".
QString pairText(const proto::AssetPair& pair)
{
    return qtext(pair.base()) + QLatin1Char('/') + qtext(pair.quote());
}

// Each entry names a role and the function that reads it from the record. `pairKey` yields the
// same text as the row key, so it can be passed on to `marketPrice`.
std::vector<KeyedRecordList<proto::MarketInfo>::Role> marketRoles()
{
    using M = proto::MarketInfo;
    return {
        {"base", [](const M& m) { return QVariant{qtext(m.asset_pair().base())}; }},
        {"quote", [](const M& m) { return QVariant{qtext(m.asset_pair().quote())}; }},
        {"pairKey", [](const M& m) { return QVariant{pairText(m.asset_pair())}; }},
    };
}

// Both order lists build their keys here, so a removal that carries only the id finds the row
// inserted earlier.
QString orderKey(const proto::OrderId& id)
{
    return QString::number(id.id());
}

// Ids and amounts leave as decimal text, because a QML number is a double and holds whole numbers
// exactly only up to 2^53.
std::vector<KeyedRecordList<proto::PublicOrder>::Role> publicOrderRoles()
{
    using O = proto::PublicOrder;
    return {
        {"orderId", [](const O& o) { return QVariant{orderKey(o.order_id())}; }},
        {"base", [](const O& o) { return QVariant{qtext(o.asset_pair().base())}; }},
        {"quote", [](const O& o) { return QVariant{qtext(o.asset_pair().quote())}; }},
        {"amount", [](const O& o) { return QVariant{QString::number(o.amount())}; }},
        {"price", [](const O& o) { return QVariant{o.price()}; }},
        {"twoStep", [](const O& o) { return QVariant{o.two_step()}; }},
    };
}

std::vector<KeyedRecordList<proto::OwnOrder>::Role> ownOrderRoles()
{
    using O = proto::OwnOrder;
    return {
        {"orderId", [](const O& o) { return QVariant{orderKey(o.order_id())}; }},
        {"base", [](const O& o) { return QVariant{qtext(o.asset_pair().base())}; }},
        {"quote", [](const O& o) { return QVariant{qtext(o.asset_pair().quote())}; }},
        {"origAmount", [](const O& o) { return QVariant{QString::number(o.orig_amount())}; }},
        {"activeAmount", [](const O& o) { return QVariant{QString::number(o.active_amount())}; }},
        {"price", [](const O& o) { return QVariant{o.price()}; }},
    };
}

}  // namespace

Markets::Markets(StateJournal& journal, QObject* parent) : Family{journal, parent}, m_markets{marketRoles(), this} {}

Markets* Markets::create(QQmlEngine*, QJSEngine*)
{
    return AppState::qmlInstance<Markets>();
}

QString Markets::pairKey(const proto::AssetPair& pair)
{
    return pairText(pair);
}

void Markets::setMarkets(const proto::From_MarketList& list)
{
    note("markets", QStringLiteral(".setState"));
    // The rows are collected first and handed over in one call, so a market missing from the new
    // list disappears with the old rows.
    std::vector<std::pair<QString, proto::MarketInfo>> rows;
    for (const auto& market : list.markets()) {
        rows.emplace_back(pairKey(market.asset_pair()), market);
    }
    m_markets.replaceAll(std::move(rows));
}

void Markets::addMarketInfo(const proto::MarketInfo& market)
{
    note("markets", QStringLiteral(".addMarketInfo"));
    // A pair already listed has its record replaced; a new pair gets a row of its own.
    m_markets.upsert(pairKey(market.asset_pair()), market);
}

void Markets::removeAssetPair(const proto::AssetPair& pair)
{
    note("markets", QStringLiteral(".removeAssetPair"));
    m_markets.remove(pairKey(pair));
}

// Prices live in a map beside the market list, so a price can arrive before its market is listed
// and a new price touches no row. The signal carries the key, which lets views of other pairs
// ignore it.
void Markets::setMarketPrice(const proto::From_MarketPrice& price)
{
    note("marketPrice", QStringLiteral(".setState"));
    const QString key = pairKey(price.asset_pair());
    m_prices[key] = price;
    emit marketPriceChanged(key);
}

// Null until a price for the pair has arrived. The pointer leads into the map, so it must not be
// kept across `reset`.
const proto::From_MarketPrice* Markets::marketPrice(const QString& pairKey) const
{
    const auto it = m_prices.find(pairKey);
    return it == m_prices.end() ? nullptr : &it->second;
}

void Markets::setMinimalAmounts(const proto::From_MinMarketAmounts& amounts)
{
    note("marketMinimalAmounts", QStringLiteral(".setState"));
    m_minimal = amounts;
    emit minimalAmountsChanged();
}

void Markets::setChartsData(const proto::From_ChartsSubscribe& data)
{
    note("charts", QStringLiteral(".setChartsData"));
    m_charts = data;
    // The collected updates belong to the previous snapshot; left in place, they would be read on
    // top of the new one.
    m_chartUpdates.clear();
    emit chartsChanged();
}

void Markets::updateChartsData(const proto::From_ChartsUpdate& update)
{
    note("charts", QStringLiteral(".updateChartsData"));
    // Updates are appended in order of arrival and not merged into the snapshot. After a snapshot
    // and two updates, the reader finds the snapshot plus two entries.
    m_chartUpdates.push_back(update);
    emit chartsChanged();
}

void Markets::insertAssetDetails(const proto::From_AssetDetails& details)
{
    note("tokenMarket", QStringLiteral(".insertAssetDetails"));
    const QString id = qtext(details.asset_id());
    m_assetDetails[id] = details;
    emit assetDetailsChanged(id);
}

// Null when no details for this asset have arrived; as with prices, the pointer ends with `reset`.
const proto::From_AssetDetails* Markets::assetDetails(const QString& assetId) const
{
    const auto it = m_assetDetails.find(assetId);
    return it == m_assetDetails.end() ? nullptr : &it->second;
}

void Markets::reset()
{
    m_markets.clear();
    m_prices.clear();
    m_minimal.reset();
    m_charts.reset();
    m_chartUpdates.clear();
    m_assetDetails.clear();
    // Both signals follow the clearing of every member, so their handlers find the whole family
    // empty.
    emit minimalAmountsChanged();
    emit chartsChanged();
}

Orders::Orders(StateJournal& journal, ViewScopes& scopes, QObject* parent)
    : Family{journal, parent},
      m_scopes{scopes},
      m_publicOrders{publicOrderRoles(), this},
      m_ownOrders{ownOrderRoles(), this}
{
    // Releasing the order entry scope drops only what belongs to the form: the started order and
    // the two errors. The order lists, the submit result and the history stay.
    scopes.onRelease(Scope::OrderEntry, [this] {
        resetStartOrder();
        // Again a single `|`, so the text and the order id are both cleared even when the first
        // one changed.
        if (assign(m_startError, QString{}) | assign(m_startErrorOrderId, QString{})) {
            emit startOrderErrorChanged();
        }
        // Checked first so that a release with no error pending writes no journal note.
        if (!m_editError.isEmpty()) {
            setEditOrderError({});
        }
    });
}

Orders* Orders::create(QQmlEngine*, QJSEngine*)
{
    return AppState::qmlInstance<Orders>();
}

void Orders::setPublicOrders(const proto::From_PublicOrders& orders)
{
    note("marketPublicOrders", QStringLiteral(".setOrders"));
    // Set before the rows change, so a view woken by the list already reads the pair they belong
    // to.
    m_publicPair = pairText(orders.asset_pair());
    std::vector<std::pair<QString, proto::PublicOrder>> rows;
    for (const auto& order : orders.list()) {
        rows.emplace_back(orderKey(order.order_id()), order);
    }
    m_publicOrders.replaceAll(std::move(rows));
}

void Orders::publicOrderCreated(const proto::PublicOrder& order)
{
    note("marketPublicOrders", QStringLiteral(".orderCreated"));
    // An order whose id is already listed is updated rather than shown twice.
    m_publicOrders.upsert(orderKey(order.order_id()), order);
}

void Orders::removePublicOrder(const proto::OrderId& id)
{
    note("marketPublicOrders", QStringLiteral(".removeOrder"));
    m_publicOrders.remove(orderKey(id));
}

void Orders::setOwnOrders(const proto::From_OwnOrders& orders)
{
    note("marketOwnOrders", QStringLiteral(".setState"));
    std::vector<std::pair<QString, proto::OwnOrder>> rows;
    for (const auto& order : orders.list()) {
        rows.emplace_back(orderKey(order.order_id()), order);
    }
    // The snapshot replaces all rows; between snapshots, `ownOrderCreated` and `removeOwnOrder`
    // keep the list current.
    m_ownOrders.replaceAll(std::move(rows));
}

void Orders::ownOrderCreated(const proto::OwnOrder& order)
{
    note("marketOwnOrders", QStringLiteral(".orderCreated"));
    m_ownOrders.upsert(orderKey(order.order_id()), order);
}

void Orders::removeOwnOrder(const proto::OrderId& id)
{
    note("marketOwnOrders", QStringLiteral(".removeOrder"));
    m_ownOrders.remove(orderKey(id));
}

// No comparison with the previous result: two equal answers are two separate events, and both are
// signalled.
void Orders::setOrderSubmit(const proto::From_OrderSubmit& result)
{
    note("orderSubmit", QStringLiteral(".setState"));
    m_submit = result;
    emit orderSubmitChanged();
}

void Orders::setEditOrderError(const QString& error)
{
    note("marketEditOrderError", QLatin1Char('=') + error);
    if (assign(m_editError, error)) {
        emit editOrderErrorChanged();
    }
    // Only a real error counts as a write to the scope. The release handler clears the error
    // through this same method, and that must not mark the scope as written again.
    if (!error.isEmpty()) {
        m_scopes.written(Scope::OrderEntry);
    }
}

void Orders::resetStartOrder()
{
    note("previewOrderQuoteSuccess", QStringLiteral(".reset"));
    note("marketStartOrder", QStringLiteral(".reset"));
    // Signals only when an order was held, so repeated resets do not disturb the views.
    if (m_startOrder) {
        m_startOrder.reset();
        emit startOrderChanged();
    }
}

void Orders::setStartOrder(const proto::From_StartOrder& order)
{
    note("marketStartOrder", QStringLiteral(".setState"));
    m_startOrder = order;
    emit startOrderChanged();
    m_scopes.written(Scope::OrderEntry);
}

// Signalled even when the text equals the last one, so a second failure of the same kind is still
// noticed. As a QML number, the id 9007199254740993 would turn into 9007199254740992.
void Orders::setStartOrderError(const QString& error, quint64 orderId)
{
    note("marketStartOrderError", QStringLiteral(".setState"));
    m_startError = error;
    // 64-bit id as text, never a QML number.
    m_startErrorOrderId = QString::number(orderId);
    emit startOrderErrorChanged();
    m_scopes.written(Scope::OrderEntry);
}

void Orders::setHistoryTotal(qint64 total)
{
    note("marketHistoryTotal", QLatin1Char('=') + QString::number(total));
    // The total shares `historyChanged` with the loaded entries, so it is compared first to spare
    // the views a needless refresh.
    if (assign(m_historyTotal, total)) {
        emit historyChanged();
    }
}

void Orders::loadHistory(const proto::From_LoadHistory& history)
{
    note("marketHistoryOrder", QStringLiteral(".loadHistory"));
    m_history = history;
    // The newly loaded history replaces the old one, so the updates collected for that one are
    // dropped with it.
    m_historyUpdates.clear();
    emit historyChanged();
}

void Orders::historyUpdated(const proto::From_HistoryUpdated& update)
{
    note("marketHistoryOrder", QStringLiteral(".historyUpdated"));
    m_historyUpdates.push_back(update);
    emit historyChanged();
}

// Goes further than the scope release: lists, submit result and history are emptied too. The
// members are cleared directly rather than through the setters, so all five signals go out whether
// or not anything was stored.
void Orders::reset()
{
    m_publicOrders.clear();
    m_publicPair.clear();
    m_ownOrders.clear();
    m_submit.reset();
    m_startOrder.reset();
    m_startError.clear();
    m_startErrorOrderId.clear();
    m_editError.clear();
    m_historyTotal = 0;
    m_history.reset();
    m_historyUpdates.clear();
    emit orderSubmitChanged();
    emit editOrderErrorChanged();
    emit startOrderChanged();
    emit startOrderErrorChanged();
    emit historyChanged();
}

Quotes::Quotes(StateJournal& journal, ViewScopes& scopes, QObject* parent) : Family{journal, parent}, m_scopes{scopes}
{
    // Nothing in this family outlives its scope, so the release simply runs the full reset.
    scopes.onRelease(Scope::Quotes, [this] { reset(); });
}

Quotes* Quotes::create(QQmlEngine*, QJSEngine*)
{
    return AppState::qmlInstance<Quotes>();
}

void Quotes::setQuote(const proto::From_Quote& quote)
{
    note("quoteEvent", QStringLiteral(".setQuote"));
    m_quote = quote;
    emit quoteChanged();
    m_scopes.written(Scope::Quotes);
}

void Quotes::setAcceptResult(const proto::From_AcceptQuote& result)
{
    note("acceptQuote", QStringLiteral(".setState"));
    m_accept = result;
    emit acceptResultChanged();
    m_scopes.written(Scope::Quotes);
}

// Each part signals only if it held something, so a reset after a scope release stays silent. A
// quote and its accept result are cleared independently, since either can be present without the
// other.
void Quotes::reset()
{
    if (m_quote) {
        m_quote.reset();
        emit quoteChanged();
    }
    if (m_accept) {
        m_accept.reset();
        emit acceptResultChanged();
    }
}

}  // namespace corvanta::app
