/*
 * Keeps market data as messages deliver it and turns it into list rows, price texts and chart
 * figures. Prices and candles are stored per pair key, and the subscribed pair selects which of
 * them show. Changing that pair sends the subscription and refreshes the candle rows; releasing
 * the market scope clears the pair along with prices, candles and the chart switch. Product names
 * and price texts also depend on asset data held by the trading context, so wire() has to connect
 * to it before changes there reach the listeners.
 */
#include "app/state/market_state.h"

#include "app/state/app_state.h"
#include "app/state/trading_context.h"
#include "app/state/view_scopes.h"
#include "app/state/wallet_state.h"
#include "app/wallet/rates.h"

#include <QCoreApplication>
#include <QDateTime>

#include <algorithm>

namespace corvanta::app {

namespace {

QString q(const std::string& text)
{
    return QString::fromStdString(text);
}

// The productName role captures the context by reference and reads its assets when asked, so the
// context must outlive the row lists. The other roles depend on the entry alone.
std::vector<RowList<trading::MarketEntry, std::uint64_t>::Role> marketRoles(TradingContext& trading)
{
    using E = trading::MarketEntry;
    return {
        {"base", [](const E& e) { return QVariant{q(e.info.asset_pair().base())}; }},
        {"quote", [](const E& e) { return QVariant{q(e.info.asset_pair().quote())}; }},
        {"pairKey", [](const E& e) { return QVariant{Markets::pairKey(e.info.asset_pair())}; }},
        {"type", [](const E& e) { return QVariant::fromValue(static_cast<Markets::MarketType>(e.info.type())); }},
        {"feeAssetBase", [](const E& e) { return QVariant{e.info.fee_asset() == proto::BASE}; }},
        {"productName",
         [&trading](const E& e) { return QVariant{q(trading::productName(e.info.asset_pair(), trading.assets()))}; }},
    };
}

// Compares the market message only. A product name that changes through asset data goes unnoticed
// here, which is why wire() touches that role itself.
bool sameMarket(const trading::MarketEntry& a, const trading::MarketEntry& b)
{
    return messagesEqual(a.info, b.info);
}

std::vector<RowList<trading::Candle, qint64>::Role> candleRoles()
{
    using C = trading::Candle;
    // The date's count is read as milliseconds since the epoch, so 60000 becomes 00:01 UTC on 1
    // January 1970.
    return {
        {"date", [](const C& c) { return QVariant{QDateTime::fromMSecsSinceEpoch(c.date.count(), Qt::UTC)}; }},
        {"open", [](const C& c) { return QVariant{c.open}; }},
        {"close", [](const C& c) { return QVariant{c.close}; }},
        {"high", [](const C& c) { return QVariant{c.high}; }},
        {"low", [](const C& c) { return QVariant{c.low}; }},
        {"volume", [](const C& c) { return QVariant{c.volume}; }},
    };
}

}  // namespace

// Market rows are keyed by their entry number and candle rows by their time. The trading context
// is only stored or captured here; reading its state waits for wire().
Markets::Markets(StateJournal& journal, ViewScopes& scopes, TradingContext& trading, QObject* parent)
    : Family{journal, parent},
      m_scopes{scopes},
      m_trading{trading},
      m_marketRows{marketRoles(trading), [](const trading::MarketEntry& e) { return e.entry; }, sameMarket, this},
      m_stableRows{marketRoles(trading), [](const trading::MarketEntry& e) { return e.entry; }, sameMarket, this},
      m_candleRows{candleRoles(), [](const trading::Candle& c) { return static_cast<qint64>(c.date.count()); },
                   [](const trading::Candle& a, const trading::Candle& b) { return a == b; }, this}
{
    scopes.onRelease(Scope::Market, [this] { releaseMarketScope(); });
}

Markets* Markets::create(QQmlEngine*, QJSEngine*)
{
    return AppState::qmlInstance<Markets>();
}

// Call it once: a second call would connect the lambdas again and run each of them twice per
// signal.
void Markets::wire()
{
    // Neither the stored markets nor the stored prices change with wallet data, yet the texts made
    // from them do, so the affected role and signals are raised by hand.
    connect(&m_trading, &TradingContext::walletDataChanged, this, [this] {
        m_marketRows.touchAll({m_marketRows.roleOf("productName")});
        m_stableRows.touchAll({m_stableRows.roleOf("productName")});
        emit subscribedMarketChanged();
        emit pricesChanged();
        // The volume is counted in units of the quote asset's precision.
        refreshCandles();
    });
    connect(&m_trading.state().assets(), &Assets::specialAssetIdsChanged, this, &Markets::rekeyMinimalAmounts);
    // A view may open after the market list has arrived, or before it. Trying here and in
    // publishMarkets() covers both orders.
    connect(&m_scopes, &ViewScopes::opened, this, [this](Scope scope) {
        if (scope == Scope::Market) {
            pickFirstStableMarket();
        }
    });
}

QString Markets::pairKey(const proto::AssetPair& pair)
{
    return q(trading::pairKey(pair));
}

// Shared last step of each change to the market list. The subscribed market is announced although
// the pair stays the same, because the pair may just have entered or left the list.
void Markets::publishMarkets()
{
    m_marketRows.setRows(m_markets.entries());
    m_stableRows.setRows(stableMarkets());
    emit marketsChanged();
    emit subscribedMarketChanged();
    pickFirstStableMarket();
}

void Markets::setMarkets(const proto::From_MarketList& list)
{
    note("markets", QStringLiteral(".setState"));
    m_markets.set(list);
    publishMarkets();
}

void Markets::addMarketInfo(const proto::MarketInfo& market)
{
    note("markets", QStringLiteral(".addMarketInfo"));
    m_markets.add(market);
    publishMarkets();
}

void Markets::removeAssetPair(const proto::AssetPair& pair)
{
    note("markets", QStringLiteral(".removeAssetPair"));
    m_markets.removePair(pair);
    publishMarkets();
}

QString Markets::marketTypeName(MarketType type) const
{
    // The translation is looked up on each call, so a newly installed language shows the next time
    // the name is read.
    return QCoreApplication::translate("Markets", trading::marketTypeName(static_cast<int>(type)));
}

Markets::MarketType Markets::assetMarketType(const QString& assetId) const
{
    return static_cast<MarketType>(trading::assetMarketType(m_trading.asset(assetId)));
}

QList<MarketPairView> Markets::marketsOfType(MarketType type) const
{
    QList<MarketPairView> out;
    // The cast keeps the number, so Token is searched for as 3; the values of MarketType must stay
    // in step with proto::MarketType.
    for (const trading::MarketEntry& entry : m_markets.ofType(static_cast<proto::MarketType>(type))) {
        out.append({.base = QString::fromStdString(entry.info.asset_pair().base()),
                    .quote = QString::fromStdString(entry.info.asset_pair().quote())});
    }
    return out;
}

void Markets::subscribe(const QString& base, const QString& quote)
{
    setSubscribedPair(trading::makePair(ptext(base), ptext(quote)));
}

// Subscribing the current pair again ends here without a note, message or signal. The pair need
// not be in the market list: it is stored all the same, and the subscribedMarketInfo() readers
// stay empty until the list contains it.
void Markets::setSubscribedPair(const proto::AssetPair& pair)
{
    if (m_pair && trading::samePair(*m_pair, pair)) {
        return;
    }
    note("marketSubscribedAssetPair", QLatin1Char('=') + pairKey(pair));
    m_pair = pair;
    m_scopes.written(Scope::Market);
    proto::To to;
    *to.mutable_market_subscribe() = pair;
    (void)m_trading.send(to);
    // Must follow the assignment of m_pair, which selects the series. Candles already stored for
    // the new pair show at once; otherwise the rows become empty until chart data arrives.
    refreshCandles();
    emit subscribedPairChanged();
    emit subscribedMarketChanged();
    emit pricesChanged();
}

// Also returns true when the market found is already subscribed, although nothing is sent then.
bool Markets::subscribeForAsset(const QString& assetId)
{
    const proto::Asset* asset = m_trading.asset(assetId);
    if (asset == nullptr) {
        return false;
    }
    const auto pair = trading::marketForAsset(*asset, m_markets.entries());
    if (!pair) {
        return false;
    }
    setSubscribedPair(*pair);
    return true;
}

QString Markets::subscribedBase() const
{
    return m_pair ? q(m_pair->base()) : QString{};
}

QString Markets::subscribedQuote() const
{
    return m_pair ? q(m_pair->quote()) : QString{};
}

// Returns a copy, so the result stays usable after the market list changes.
std::optional<proto::MarketInfo> Markets::subscribedMarketInfo() const
{
    if (!m_pair) {
        return std::nullopt;
    }
    const proto::MarketInfo* info = m_markets.firstOf(*m_pair);
    return info != nullptr ? std::optional{*info} : std::nullopt;
}

// Goes through the market list, so it is null for an unlisted pair even when the asset itself is
// known; subscribedBase() still gives the id in that case.
const proto::Asset* Markets::subscribedBaseAsset() const
{
    const auto info = subscribedMarketInfo();
    return info ? m_trading.asset(q(info->asset_pair().base())) : nullptr;
}

const proto::Asset* Markets::subscribedQuoteAsset() const
{
    const auto info = subscribedMarketInfo();
    return info ? m_trading.asset(q(info->asset_pair().quote())) : nullptr;
}

QString Markets::subscribedProductName() const
{
    const auto info = subscribedMarketInfo();
    return info ? q(trading::productName(info->asset_pair(), m_trading.assets())) : QString{};
}

// Token doubles as the fallback for no pair or an unlisted one. Use subscribedMarketKnown() to
// tell these apart from a real Token market.
Markets::MarketType Markets::subscribedMarketType() const
{
    const auto info = subscribedMarketInfo();
    return info ? static_cast<MarketType>(info->type()) : MarketType::Token;
}

// Stores the price under its own pair, subscribed or not, replacing both earlier figures. The
// signal goes out for any pair, so listeners may read an unchanged subscribed price.
void Markets::setMarketPrice(const proto::From_MarketPrice& price)
{
    note("marketPrice", QStringLiteral(".setState"));
    m_prices[trading::pairKey(price.asset_pair())] = {price.ind_price(), price.last_price()};
    m_scopes.written(Scope::Market);
    emit pricesChanged();
}

// The member pointer lets index and last price share one lookup. The quote asset is fetched on
// each call, so a price stored earlier is formatted with the asset data known now.
std::optional<trading::PriceForms> Markets::priceFormsOf(const proto::AssetPair& pair,
                                                         double trading::MarketPrices::*which) const
{
    const auto it = m_prices.find(trading::pairKey(pair));
    if (it == m_prices.end()) {
        return std::nullopt;
    }
    return trading::priceForms(it->second.*which, m_trading.asset(q(pair.quote())));
}

std::optional<trading::PriceForms> Markets::indexPriceForms() const
{
    return m_pair ? priceFormsOf(*m_pair, &trading::MarketPrices::index) : std::nullopt;
}

std::optional<trading::PriceForms> Markets::lastPriceForms() const
{
    return m_pair ? priceFormsOf(*m_pair, &trading::MarketPrices::last) : std::nullopt;
}

// Empty in two cases: no price is stored for the pair, or the price forms carry no decimal.
std::optional<money::Decimal> Markets::decimalIndexPrice() const
{
    const auto forms = indexPriceForms();
    return forms ? forms->decimal : std::nullopt;
}

std::optional<money::Decimal> Markets::decimalLastPrice() const
{
    const auto forms = lastPriceForms();
    return forms ? forms->decimal : std::nullopt;
}

std::optional<money::Decimal> Markets::decimalIndexPriceOf(const proto::AssetPair& pair) const
{
    const auto forms = priceFormsOf(pair, &trading::MarketPrices::index);
    return forms ? forms->decimal : std::nullopt;
}

std::optional<money::Decimal> Markets::decimalLastPriceOf(const proto::AssetPair& pair) const
{
    const auto forms = priceFormsOf(pair, &trading::MarketPrices::last);
    return forms ? forms->decimal : std::nullopt;
}

QString Markets::indexPrice() const
{
    const auto forms = indexPriceForms();
    return forms ? q(forms->text) : QString{};
}

QString Markets::lastPrice() const
{
    const auto forms = lastPriceForms();
    return forms ? q(forms->text) : QString{};
}

// Reads the ids as they are at this moment. Amounts keyed with them must be rebuilt when the ids
// change.
trading::SpecialIds Markets::specialIds() const
{
    const Assets& assets = m_trading.state().assets();
    return {ptext(assets.liquidAssetId()), ptext(assets.tetherAssetId()), ptext(assets.eurxAssetId())};
}

void Markets::setMinimalAmounts(const proto::From_MinMarketAmounts& amounts)
{
    note("marketMinimalAmounts", QStringLiteral(".setState"));
    // The message is kept beside the map derived from it, because rekeyMinimalAmounts() needs the
    // original to build the keys again.
    m_minimalMessage = amounts;
    m_minimal = trading::minimalAmounts(amounts, specialIds());
    emit minimalAmountsChanged();
}

void Markets::rekeyMinimalAmounts()
{
    // Amounts that arrived before the network named its asset ids move to those ids.
    if (!m_minimalMessage) {
        return;
    }
    auto rekeyed = trading::minimalAmounts(*m_minimalMessage, specialIds());
    // Ids that leave the amounts as they were cause neither a note nor a signal.
    if (rekeyed == m_minimal) {
        return;
    }
    note("marketMinimalAmounts", QStringLiteral(".rekey"));
    m_minimal = std::move(rekeyed);
    emit minimalAmountsChanged();
}

QString Markets::minimalAmount(const QString& assetId) const
{
    const auto it = m_minimal.find(ptext(assetId));
    // A missing entry and a stored minimum of 0 read the same.
    return QString::number(it == m_minimal.end() ? 0 : it->second);
}

// The flag makes repeated calls harmless: while it is set, no second message is sent. It can be
// set without a pair, and then no message leaves from here.
void Markets::subscribeCharts()
{
    if (m_chartsSubscribed) {
        return;
    }
    note("chartsSubscriptionFlag", QStringLiteral("=subscribed"));
    m_chartsSubscribed = true;
    m_scopes.written(Scope::Market);
    emit chartsSubscribedChanged();
    if (m_pair) {
        proto::To to;
        *to.mutable_charts_subscribe() = *m_pair;
        (void)m_trading.send(to);
    }
}

// Stored candles are left in place, so the rows keep showing the last data received.
void Markets::unsubscribeCharts()
{
    if (!m_chartsSubscribed) {
        return;
    }
    note("chartsSubscriptionFlag", QStringLiteral("=unsubscribed"));
    m_chartsSubscribed = false;
    emit chartsSubscribedChanged();
    proto::To to;
    // Calling the mutable accessor is what selects this request in the message; there is no field
    // to fill in.
    to.mutable_charts_unsubscribe();
    (void)m_trading.send(to);
}

base::Result<void> Markets::setChartsData(const proto::From_ChartsSubscribe& data)
{
    note("charts", QStringLiteral(".setChartsData"));
    // The whole series is converted before the map is touched, so one unreadable point discards
    // the new data and not the old. The note above has been made by then, so a failed message is
    // noted too.
    auto candles = trading::candlesOf(data.data());
    if (!candles) {
        return std::unexpected{candles.error()};
    }
    m_candles[trading::pairKey(data.asset_pair())] = std::move(*candles);
    m_scopes.written(Scope::Market);
    // Shows only the subscribed pair's series; data for another pair is stored and waits until
    // that pair is subscribed.
    refreshCandles();
    emit chartsChanged();
    return {};
}

base::Result<void> Markets::updateChartsData(const proto::From_ChartsUpdate& update)
{
    note("charts", QStringLiteral(".updateChartsData"));
    auto candle = trading::candleOf(update.update());
    if (!candle) {
        return std::unexpected{candle.error()};
    }
    // Indexing creates an empty series when an update comes before any full data for its pair. The
    // candle was checked first, so a failed update adds no such entry.
    trading::applyCandle(m_candles[trading::pairKey(update.asset_pair())], *candle);
    m_scopes.written(Scope::Market);
    refreshCandles();
    emit chartsChanged();
    return {};
}

// Never returns null: an unknown pair gets a shared empty series. A pointer to a stored series
// holds until the market scope is released, which clears the map.
const std::vector<trading::Candle>* Markets::candlesOf(const proto::AssetPair& pair) const
{
    static const std::vector<trading::Candle> none;
    const auto it = m_candles.find(trading::pairKey(pair));
    return it == m_candles.end() ? &none : &it->second;
}

// Has to run after a change to the pair, its candles or the quote asset's precision, as the rows
// and figures are derived from these three. Without a pair it empties the rows.
void Markets::refreshCandles()
{
    static const std::vector<trading::Candle> none;
    const std::vector<trading::Candle>& candles = m_pair ? *candlesOf(*m_pair) : none;
    m_candleRows.setRows(candles);
    const auto stats =
        trading::chartStats(candles, trading::precisionOf(m_trading.assets(), m_pair ? m_pair->quote() : ""));
    // Figures that come out equal raise no signal, so frequent refreshes do not disturb their
    // listeners.
    if (!(stats == m_stats)) {
        m_stats = stats;
        emit chartStatsChanged();
    }
}

void Markets::requestAssetDetails(const QString& assetId)
{
    proto::To to;
    to.mutable_asset_details()->set_asset_id(ptext(assetId));
    (void)m_trading.send(to);
}

// Keeps one entry per asset id: a later message overwrites the earlier one in place, and a new id
// goes to the end. The signal is sent in both cases.
void Markets::insertAssetDetails(const proto::From_AssetDetails& details)
{
    note("tokenMarket", QStringLiteral(".insertAssetDetails"));
    const QString id = q(details.asset_id());
    const auto it = std::find_if(m_assetDetails.begin(), m_assetDetails.end(),
                                 [&](const auto& entry) { return entry.first == id; });
    if (it != m_assetDetails.end()) {
        it->second = details;
    } else {
        m_assetDetails.emplace_back(id, details);
    }
    emit assetDetailsChanged(id);
}

// The pointer leads into a vector, so it must not be held across insertAssetDetails() or reset(),
// which may move or destroy the entries.
const proto::From_AssetDetails* Markets::assetDetails(const QString& assetId) const
{
    const auto it = std::find_if(m_assetDetails.begin(), m_assetDetails.end(),
                                 [&](const auto& entry) { return entry.first == assetId; });
    return it == m_assetDetails.end() ? nullptr : &it->second;
}

AssetChartView Markets::assetChart(const QString& assetId) const
{
    const proto::Asset* asset = m_trading.asset(assetId);
    if (asset == nullptr) {
        return {};
    }
    trading::AssetChartFigures figures;
    figures.asset = *asset;
    // An asset with a swap market is its own price asset; the others use the liquid asset. If that
    // one is not known yet, priceAsset keeps its default.
    const proto::Asset* price =
        asset->swap_market() ? asset : m_trading.asset(m_trading.state().assets().liquidAssetId());
    if (price != nullptr) {
        figures.priceAsset = *price;
    }
    const proto::From_AssetDetails* details = assetDetails(assetId);
    if (details != nullptr && details->has_stats()) {
        figures.details = details->stats();
    }
    figures.stats = m_stats;
    // The last two arguments depend on details having arrived: before that they are false and an
    // empty address.
    return AssetChartView::of(figures, details != nullptr && details->has_stats() && details->stats().has_blinded_issuances(),
                              details != nullptr && details->has_chart_url() ? q(details->chart_url()) : QString{});
}

QString Markets::approximateValue(double amount, const QString& assetId) const
{
    const Balances& balances = m_trading.state().balances();
    // Read once, so that the multiplier and the ticker belong to the same currency.
    const auto rate = balances.defaultRate();
    return q(trading::approximateValueText(amount, balances.portfolioPriceUsd(assetId),
                                           wallet::defaultConversionRateMultiplier(rate),
                                           wallet::defaultCurrencyTicker(rate)));
}

// Staying in a section does nothing, and going from Markets to InstantSwap takes the first branch
// only, so quotes are stopped once. The locally held pair, prices and candles are not touched
// here; releaseMarketScope() clears them.
void Markets::sectionChanged(Section from, Section to)
{
    note("uiStates", QStringLiteral(".sectionChanged"));
    Quotes& quotes = m_trading.state().quotes();
    if (from == Section::Markets && to != Section::Markets) {
        proto::To charts;
        charts.mutable_charts_unsubscribe();
        (void)m_trading.send(charts);
        quotes.stopQuotes();
        proto::To market;
        market.mutable_market_unsubscribe();
        (void)m_trading.send(market);
    } else if (from == Section::InstantSwap && to != Section::InstantSwap) {
        quotes.stopQuotes();
    }
}

// Schedules a choice only while no pair is set, a market view is open and a stable market exists.
// The flag allows one pending choice, however many list changes and opened views ask for it.
void Markets::pickFirstStableMarket()
{
    if (m_pickScheduled || m_pair || m_scopes.openViews(Scope::Market) == 0 || stableMarkets().empty()) {
        return;
    }
    m_pickScheduled = true;
    m_trading.defer(this, [this] {
        // Cleared before the checks, so that a later call can schedule again even if nothing is
        // chosen now.
        m_pickScheduled = false;
        const auto stable = stableMarkets();
        // The conditions are tested again because they may have changed since scheduling. If a
        // page opens and subscribes its own pair before this runs, m_pair is set and that choice
        // stands.
        if (!m_pair && m_scopes.openViews(Scope::Market) > 0 && !stable.empty()) {
            setSubscribedPair(stable.front().info.asset_pair());
        }
    });
}

// Clears local state only and sends no unsubscribe message. It is run both by the scope's release
// and by reset().
void Markets::releaseMarketScope()
{
    // Remembered before the pair is cleared, so that the pair signals go out only if there was
    // one.
    const bool hadPair = m_pair.has_value();
    m_pair.reset();
    m_prices.clear();
    m_candles.clear();
    // With the pair already gone, this takes the empty path and clears the rows and figures. Run
    // before m_pair.reset(), it would still look up the old pair.
    refreshCandles();
    if (m_chartsSubscribed) {
        m_chartsSubscribed = false;
        emit chartsSubscribedChanged();
    }
    if (hadPair) {
        emit subscribedPairChanged();
        emit subscribedMarketChanged();
    }
    emit pricesChanged();
}

// The market data is cleared before releaseMarketScope() emits its signals, so their listeners
// already find an empty list. A choice still pending from pickFirstStableMarket() then picks
// nothing, unless a new list has arrived by the time it runs.
void Markets::reset()
{
    m_markets.clear();
    m_marketRows.clear();
    m_stableRows.clear();
    m_minimalMessage.reset();
    m_minimal.clear();
    m_assetDetails.clear();
    releaseMarketScope();
    emit marketsChanged();
    emit minimalAmountsChanged();
}

}  // namespace corvanta::app
