/*
 * Drives the instant swap page: it picks a deliver (top) and a receive (bottom) asset, turns typed
 * amounts into quote requests, fills the other field from the answer and accepts a quote. wire()
 * connects the market, wallet and quote signals, which lead to followLists(),
 * refreshQuoteResults() and followAcceptResult(). m_currentEdit names the asset whose field the
 * user typed in; only that side asks for quotes, which keeps the filled-in amount from starting a
 * request of its own. m_inProgress locks the inputs from accept() until the swap ends or its error
 * is dismissed, while m_accepting covers the shorter time between sending the acceptance and its
 * outcome.
 */
#include "app/state/instant_swap_state.h"

#include "app/money/amount_text.h"
#include "app/money/satoshi.h"
#include "app/state/app_state.h"
#include "app/state/trading_context.h"
#include "app/state/view_scopes.h"

#include <QCoreApplication>

namespace corvanta::app {

namespace {

QString q(const std::string& text)
{
    return QString::fromStdString(text);
}

QStringList listOf(const std::vector<std::string>& ids)
{
    QStringList out;
    for (const auto& id : ids) {
        out.append(q(id));
    }
    return out;
}

// A missing asset gives an empty id, so callers that compare the result with a selection must also
// check that the selection is not empty.
QString idOf(const std::optional<proto::Asset>& asset)
{
    return asset ? q(asset->asset_id()) : QString{};
}

}  // namespace

InstantSwap::InstantSwap(StateJournal& journal, ViewScopes& scopes, TradingContext& trading, QObject* parent)
    : Family{journal, parent}, m_scopes{scopes}, m_trading{trading}
{
}

InstantSwap* InstantSwap::create(QQmlEngine*, QJSEngine*)
{
    return AppState::qmlInstance<InstantSwap>();
}

// Call once: a second call would connect the signals again and run the handlers twice. The closing
// followLists() takes in lists that were loaded before the connections existed.
void InstantSwap::wire()
{
    connect(&m_trading.state().markets(), &Markets::marketsChanged, this, &InstantSwap::followLists);
    connect(&m_trading.state().assets(), &Assets::specialAssetIdsChanged, this, &InstantSwap::followLists);
    connect(&m_trading, &TradingContext::walletDataChanged, this, [this] {
        followLists();
        // The price text is made with the assets it names: it is written again with the
        // wallet's current ones. Dropping it instead would leave the line empty after
        // every balance change (a finished swap brings one) until the user types.
        if (m_indexPrice) {
            m_indexPrice = std::make_shared<trading::QuoteIndexPrice>(
                m_indexPrice->indexPrice(), trading::PairAssets::of(m_indexPrice->assetPair(), m_trading.assets()));
            emit indexPriceChanged();
        }
        refreshQuoteResults();
    });
    Quotes& quotes = m_trading.state().quotes();
    connect(&quotes, &Quotes::quoteChanged, this, [this, &quotes] {
        // When the quote goes away the last price line stays. Only a quote that carries no index
        // price clears it.
        if (const auto& quote = quotes.quote()) {
            const auto price = trading::quoteIndexPrice(*quote);
            m_indexPrice = price ? std::make_shared<trading::QuoteIndexPrice>(
                                       *price, trading::PairAssets::of(quote->asset_pair(), m_trading.assets()))
                                 : nullptr;
            emit indexPriceChanged();
        }
        refreshQuoteResults();
    });
    connect(&quotes, &Quotes::acceptResultChanged, this, &InstantSwap::followAcceptResult);
    // The accepted transaction id and the wallet's own listing of that transaction can arrive in
    // either order, so both signals lead to the same check.
    connect(&m_trading, &TradingContext::transactionsChanged, this, &InstantSwap::followAcceptResult);
    // The button's text depends on whether the wallet is unlocked, so a lock change is passed on
    // for the views to read it again.
    connect(&m_trading.state().jade(), &Jade::lockStateChanged, this, &InstantSwap::quoteResultsChanged);
    followLists();
}

std::vector<trading::MarketEntry> InstantSwap::stable() const
{
    return m_trading.state().markets().stableMarkets();
}

void InstantSwap::pageShown()
{
    // Must be set before the price request below, which does nothing while the page is hidden.
    m_shown = true;
    // A quote the markets page asked for is not this page's: its Swap would take it.
    m_trading.state().quotes().newStream();
    followLists();
    requestIndexPriceLater();
}

void InstantSwap::pageHidden()
{
    // Cleared before reset(), because reset() selects the default assets again and that would
    // otherwise schedule a price request for a hidden page.
    m_shown = false;
    reset();
}

QStringList InstantSwap::topAssetList() const
{
    return m_topList;
}

QStringList InstantSwap::bottomAssetList() const
{
    return m_bottomList;
}

// Runs on every list or wallet change and acts only on a difference from what it last saw. A new
// top list or liquid id resets the top asset, and setTop() then chooses the bottom one, so the
// function returns early. Otherwise only the bottom list and the tether id are checked. A plain
// balance change that alters neither list keeps the user's selection.
void InstantSwap::followLists()
{
    const Assets& assets = m_trading.state().assets();
    const auto markets = stable();
    const auto topIds = trading::exchangeTopAssetList(markets, m_trading.assets());
    const QStringList top = listOf(topIds);
    // Each holder returns to its default whenever its list or its preferred id changes.
    if (top != m_topList || assets.liquidAssetId() != m_liquidSeen) {
        m_topList = top;
        m_liquidSeen = assets.liquidAssetId();
        // setTop() below already applies this id to the bottom asset. Without noting it here, the
        // next call would take it for a change and reset the bottom choice again.
        m_tetherSeen = assets.tetherAssetId();
        setTop(q(trading::defaultExchangeAsset(topIds, ptext(m_liquidSeen))));
        return;
    }
    const auto bottomIds = trading::exchangeBottomAssetList(markets, ptext(m_top), m_trading.assets());
    const QStringList bottom = listOf(bottomIds);
    if (bottom != m_bottomList || assets.tetherAssetId() != m_tetherSeen) {
        m_bottomList = bottom;
        m_tetherSeen = assets.tetherAssetId();
        setBottom(q(trading::defaultExchangeAsset(bottomIds, ptext(m_tetherSeen))));
    }
}

// Selects the deliver asset and puts the receive asset back to its default, even when the id is
// unchanged; callers that want another receive asset call setBottom() afterwards. An id outside
// the list is ignored, but an empty one is accepted and means no selection. Both members are
// updated before assetsChanged is emitted, so views do not see the new top asset beside the old
// bottom one.
void InstantSwap::setTop(const QString& id)
{
    if (!id.isEmpty() && !m_topList.contains(id)) {
        return;
    }
    const bool changed = id != m_top;
    m_top = id;
    // The receive list depends on the deliver asset: the receive asset starts again.
    const auto bottom = trading::exchangeBottomAssetList(stable(), ptext(m_top), m_trading.assets());
    m_bottomList = listOf(bottom);
    const QString newBottom =
        q(trading::defaultExchangeAsset(bottom, ptext(m_trading.state().assets().tetherAssetId())));
    const bool bottomChanged = newBottom != m_bottom;
    m_bottom = newBottom;
    emit assetsChanged();
    if (changed || bottomChanged) {
        note("exchangeAssets", QLatin1Char('=') + m_top + QLatin1Char('/') + m_bottom);
        setTopAmount({});
        setBottomAmount({});
        requestIndexPriceLater();
        refreshQuoteResults();
    }
}

void InstantSwap::setBottom(const QString& id)
{
    // An id that is not offered falls back to the first entry: with the list B, C, asking for D
    // selects B. An empty list gives no selection.
    const QString chosen = m_bottomList.contains(id) ? id : (m_bottomList.isEmpty() ? QString{} : m_bottomList.front());
    if (chosen == m_bottom) {
        // Emitted although nothing changed, so that views read the kept choice again after a
        // request that fell back to it.
        emit assetsChanged();
        return;
    }
    m_bottom = chosen;
    note("exchangeAssets", QLatin1Char('=') + m_top + QLatin1Char('/') + m_bottom);
    emit assetsChanged();
    setTopAmount({});
    setBottomAmount({});
    requestIndexPriceLater();
    refreshQuoteResults();
}

std::optional<trading::ExchangeSide> InstantSwap::side() const
{
    return trading::exchangeSide(stable(), ptext(m_top), ptext(m_bottom));
}

// Computed from the current selection and markets on each call and not cached. It may be empty,
// and then no quote can be matched to the page.
std::optional<proto::AssetPair> InstantSwap::pair() const
{
    return trading::exchangeAssetPair(side(), ptext(m_top), ptext(m_bottom), stable());
}

// An asset the trading context does not know counts as 0, the same as no amount, because the text
// cannot be converted without its precision.
std::int64_t InstantSwap::topSatoshi() const
{
    const proto::Asset* asset = m_trading.asset(m_top);
    return asset == nullptr ? 0 : money::satoshiForAmount(ptext(m_topAmount), static_cast<int>(asset->precision()));
}

std::int64_t InstantSwap::bottomSatoshi() const
{
    const proto::Asset* asset = m_trading.asset(m_bottom);
    return asset == nullptr ? 0 : money::satoshiForAmount(ptext(m_bottomAmount), static_cast<int>(asset->precision()));
}

void InstantSwap::setTopAmount(const QString& text)
{
    if (text != m_topAmount) {
        m_topAmount = text;
        emit amountsChanged();
    }
    // Called even when the text is the same, because the satoshi amount also depends on the
    // selected asset's precision. topSatoshiChanged() filters out amounts that did not change.
    topSatoshiChanged();
}

void InstantSwap::setBottomAmount(const QString& text)
{
    if (text != m_bottomAmount) {
        m_bottomAmount = text;
        emit amountsChanged();
    }
    bottomSatoshiChanged();
}

void InstantSwap::editTopAmount(const QString& text)
{
    if (m_inProgress) {
        return;
    }
    // Must come before setTopAmount(), which asks for a quote only if this side is the edited one.
    m_currentEdit = m_top;
    setTopAmount(text);
    if (text.isEmpty()) {
        setBottomAmount({});
    }
}

void InstantSwap::editBottomAmount(const QString& text)
{
    if (m_inProgress) {
        return;
    }
    m_currentEdit = m_bottom;
    setBottomAmount(text);
    if (text.isEmpty()) {
        setTopAmount({});
    }
}

void InstantSwap::maxTopAmount()
{
    const proto::Asset* asset = m_trading.asset(m_top);
    if (asset == nullptr || m_inProgress) {
        return;
    }
    // Filling in the maximum counts as typing in the top field, so it asks for a sell quote in the
    // same way.
    m_currentEdit = m_top;
    setTopAmount(q(money::amountToString(
        {.amount = m_trading.availableBalance(m_top), .precision = static_cast<int>(asset->precision())})));
}

// Turns a new top amount into a quote request. Text that changes without changing the amount, such
// as 1.5 to 1.50, asks for nothing.
void InstantSwap::topSatoshiChanged()
{
    const std::int64_t amount = topSatoshi();
    if (amount == m_lastTopSatoshi) {
        return;
    }
    // Stored before the edit check, so an amount filled in from a quote is also remembered and not
    // taken for a new one later.
    m_lastTopSatoshi = amount;
    if (m_top.isEmpty() || m_currentEdit != m_top) {
        return;
    }
    if (amount != 0) {
        if (amount > m_trading.availableBalance(m_top)) {
            // The receive amount no longer fits an amount above the balance, so it is cleared. The
            // quote is still requested below.
            m_trading.defer(this, [this] { setBottomAmount({}); });
        }
        // The clamp keeps a negative amount from wrapping in the unsigned cast, where -1 would
        // become 18446744073709551615.
        startQuotes(trading::sellQuoteRequest(static_cast<std::uint64_t>(std::max<std::int64_t>(amount, 0)), side(),
                                              pair()));
        return;
    }
    m_trading.defer(this, [this] {
        // The page may have been hidden between scheduling and running; a hidden page must not
        // start a stream.
        if (!m_shown) {
            return;
        }
        m_trading.state().quotes().stopQuotes();
        startQuotes(trading::sellQuoteRequest(0, side(), pair()));
    });
}

void InstantSwap::bottomSatoshiChanged()
{
    const std::int64_t amount = bottomSatoshi();
    if (amount == m_lastBottomSatoshi) {
        return;
    }
    m_lastBottomSatoshi = amount;
    if (m_bottom.isEmpty() || m_currentEdit != m_bottom) {
        return;
    }
    if (amount != 0) {
        startQuotes(trading::buyQuoteRequest(static_cast<std::uint64_t>(std::max<std::int64_t>(amount, 0)), side(),
                                             pair()));
        return;
    }
    // With no amount left the typed quote is stopped, and a sell request for 0 takes its place to
    // keep the price line supplied.
    m_trading.state().quotes().stopQuotes();
    startQuotes(trading::sellQuoteRequest(0, side(), pair()));
}

void InstantSwap::startQuotes(const std::optional<trading::ExchangeQuoteRequest>& request)
{
    if (!request) {
        return;
    }
    // Set before the request goes out, so that refreshQuoteResults() judges the answer by the
    // right kind of request. An amount of 0 asks for the price alone.
    m_priceOnly = request->amount == 0;
    (void)m_trading.state().quotes().startQuotes(request->amount, request->pair, request->assetType,
                                                 request->tradeDir, true);
}

// Merges several triggers into one request. exchangeAssets() may schedule through both setTop()
// and setBottom(), yet a single request goes out, and since side and pair are read when it runs,
// it is for the final selection.
void InstantSwap::requestIndexPriceLater()
{
    if (!m_shown || m_indexRequestScheduled) {
        return;
    }
    m_indexRequestScheduled = true;
    m_trading.defer(this, [this] {
        // Cleared before the visibility check; otherwise a page hidden in the meantime could not
        // schedule a request when shown again.
        m_indexRequestScheduled = false;
        if (m_shown) {
            startQuotes(trading::sellQuoteRequest(0, side(), pair()));
        }
    });
}

void InstantSwap::chooseTopAsset(const QString& assetId)
{
    if (m_inProgress || !m_topList.contains(assetId)) {
        return;
    }
    const QString previousTop = m_top;
    const QString previousBottom = m_bottom;
    setTop(assetId);
    if (!previousTop.isEmpty() && !previousBottom.isEmpty()) {
        // Keeps the receive asset if it is still offered and otherwise tries the old deliver
        // asset. With A/B selected, choosing B on top gives B/A when B has A but not itself in its
        // receive list.
        setBottom(m_bottomList.contains(previousBottom) ? previousBottom : previousTop);
    }
}

void InstantSwap::chooseBottomAsset(const QString& assetId)
{
    if (m_inProgress) {
        return;
    }
    setBottom(assetId);
}

void InstantSwap::exchangeAssets()
{
    if (m_inProgress) {
        return;
    }
    const QString previousTop = m_top;
    // The parameter refers to m_bottom itself. This works because setTop() copies it into m_top
    // before it assigns m_bottom; changing that order would select the wrong asset.
    setTop(m_bottom);
    setBottom(previousTop);
}

// Rebuilds everything the page shows from the current quote: the success or low balance result,
// the amount in the field not being edited, and the error. An answer for a pair that is no longer
// selected is ignored, so a late quote cannot fill the fields of a new selection.
void InstantSwap::refreshQuoteResults()
{
    const auto& quote = m_trading.state().quotes().quote();
    const auto currentPair = pair();
    const auto info = trading::exchangeMarketInfo(currentPair, stable());
    trading::QuoteSuccessPtr success;
    trading::QuoteLowBalancePtr lowBalance;
    // The answer to a price request (nothing typed) prices a probe amount the library
    // picked: it gives the price line only, never a quote the page shows or fills from.
    if (quote && !m_priceOnly && currentPair && info && trading::samePair(quote->asset_pair(), *currentPair)) {
        const auto assets = trading::PairAssets::of(quote->asset_pair(), m_trading.assets());
        if (quote->has_success()) {
            success = std::make_shared<trading::QuoteSuccess>(quote->success(), std::nullopt, m_trading.clock().now(),
                                                              assets, quote->asset_type(), quote->trade_dir(),
                                                              info->fee_asset());
        } else if (quote->has_low_balance()) {
            lowBalance = std::make_shared<trading::QuoteLowBalance>(quote->low_balance(), assets, quote->asset_type(),
                                                                    quote->trade_dir());
        }
    }
    // Read before m_success is overwritten, to detect below that a quote has gone.
    const bool hadSuccess = m_success != nullptr;
    m_success = success;
    m_lowBalance = lowBalance;

    if (!m_success) {
        m_frozenSuccess.reset();
    } else if (!m_inProgress) {
        // Follows the newest quote only while no swap is in progress. During a swap it stays at
        // the one last shown.
        m_frozenSuccess = m_success;
    }
    // Fills the field the user did not type in: a buy quote gives the deliver amount at the top, a
    // sell quote the receive amount at the bottom. The empty checks matter because idOf() returns
    // an empty id for a missing asset, which would equal an empty selection.
    const auto fillCounterAmounts = [this](const std::optional<proto::Asset>& deliver,
                                           const std::optional<proto::Asset>& receive, proto::TradeDir dir,
                                           const std::string& deliverAmount, const std::string& receiveAmount) {
        if (dir == proto::BUY && idOf(deliver) == m_top && !m_top.isEmpty()) {
            setTopAmount(q(deliverAmount));
        }
        if (dir == proto::SELL && idOf(receive) == m_bottom && !m_bottom.isEmpty()) {
            setBottomAmount(q(receiveAmount));
        }
    };
    // Each refresh creates a new success object, so during a swap the two pointers differ and the
    // amounts stay still while newer quotes arrive.
    if (m_frozenSuccess && m_frozenSuccess == m_success) {
        fillCounterAmounts(m_frozenSuccess->deliverAsset(), m_frozenSuccess->receiveAsset(),
                           m_frozenSuccess->tradeDir(), m_frozenSuccess->deliverAmount(),
                           m_frozenSuccess->receiveAmount());
    }
    if (m_lowBalance) {
        fillCounterAmounts(m_lowBalance->deliverAsset(), m_lowBalance->receiveAsset(), m_lowBalance->tradeDir(),
                           m_lowBalance->deliverAmount(), m_lowBalance->receiveAmount());
    }
    if (hadSuccess && !m_success) {
        // The quote went while the edited field is empty: the other field follows.
        const bool editedTop = !m_currentEdit.isEmpty() && m_currentEdit == m_top;
        const bool editedBottom = !m_currentEdit.isEmpty() && m_currentEdit == m_bottom;
        if ((editedTop && topSatoshi() == 0) || (editedBottom && bottomSatoshi() == 0)) {
            m_trading.defer(this, [this, editedTop] {
                if (editedTop) {
                    setBottomAmount({});
                } else {
                    setTopAmount({});
                }
            });
        }
    }
    const auto error = quoteError();
    // Only a new error clears the filled-in amount; the same error repeated by later quotes does
    // not clear it again.
    if (error && !(m_lastError && *m_lastError == *error) && !error->error.empty() && !m_currentEdit.isEmpty() &&
        !m_top.isEmpty()) {
        if (m_currentEdit != m_top) {
            setTopAmount({});
        } else {
            setBottomAmount({});
        }
    }
    m_lastError = error;
    emit quoteResultsChanged();
}

std::optional<trading::QuoteError> InstantSwap::quoteError() const
{
    const Quotes& quotes = m_trading.state().quotes();
    // A present quote decides alone, so an earlier acceptance error is reported only when there is
    // no quote.
    if (const auto& quote = quotes.quote()) {
        if (quote->has_error()) {
            return trading::QuoteError{quote->error(), quote->order_id()};
        }
        return std::nullopt;
    }
    if (const auto error = quotes.acceptError()) {
        return trading::QuoteError{ptext(*error), 0};
    }
    return std::nullopt;
}

void InstantSwap::retranslate() { emit quoteResultsChanged(); }

QString InstantSwap::topDropdownError() const
{
    if (m_lowBalance) {
        return QCoreApplication::translate("InstantSwap", "Low balance");
    }
    const auto error = quoteError();
    return error ? q(error->error) : QString{};
}

QString InstantSwap::indexPriceText() const
{
    return m_indexPrice ? q(m_indexPrice->priceString()) : QString{};
}

bool InstantSwap::swapButtonEnabled() const
{
    // The quote of the index price (asked with no amount typed) is no trade the user
    // asked for: only a quote for a typed amount is taken.
    const bool typed = !m_currentEdit.isEmpty() &&
        ((m_currentEdit == m_top && topSatoshi() > 0) || (m_currentEdit == m_bottom && bottomSatoshi() > 0));
    return !m_accepting && m_success != nullptr && typed;
}

QString InstantSwap::swapButtonText() const
{
    return m_trading.walletUnlocked() ? QCoreApplication::translate("InstantSwap", "Swap")
                                      : QCoreApplication::translate("InstantSwap", "Unlock");
}

QString InstantSwap::acceptError() const
{
    // An error from the quote service comes first; the notice about a late transaction shows only
    // when there is none.
    return m_trading.state().quotes().acceptError().value_or(m_swapTxLateError);
}

// Asks for authorization, sends the acceptance and then leaves the outcome to
// followAcceptResult(). The local copy of the quote keeps it alive and fixed: newer quotes may
// replace m_success during authorization, but the id that is sent belongs to the quote the user
// accepted.
void InstantSwap::accept()
{
    const trading::QuoteSuccessPtr quote = m_success;
    if (!quote || !swapButtonEnabled() || m_inProgress) {
        return;
    }
    if (!m_trading.walletUnlocked()) {
        // The user accepts again once the device is unlocked.
        m_trading.refreshJadeLockState();
        return;
    }
    note("exchangeQuote", QStringLiteral(".acceptQuote"));
    m_swapTxLateError.clear();
    // Set before authorization starts, so that assets and amounts cannot be edited and a second
    // accept is refused while it is pending.
    m_inProgress = true;
    emit stateChanged();
    m_trading.authorizeTrade([this, quote](bool granted) {
        if (!granted) {
            m_inProgress = false;
            emit stateChanged();
            return;
        }
        Quotes& quotes = m_trading.state().quotes();
        quotes.setPreviewQuote(quote);
        proto::To to;
        to.mutable_accept_quote()->set_quote_id(quote->quoteId());
        if (!m_trading.send(to)) {
            // Nothing left: the page is the user's again.
            m_inProgress = false;
            emit stateChanged();
            return;
        }
        // From here followAcceptResult() treats an acceptance result as this page's own.
        setAccepting(true);
        if (!m_trading.isJadeWallet()) {
            quotes.stopQuotes();
            quotes.cleanupAfterDialog();
        }
    });
}

void InstantSwap::setAccepting(bool accepting)
{
    if (accepting == m_accepting) {
        return;
    }
    m_accepting = accepting;
    emit stateChanged();
    emit quoteResultsChanged();
    if (!accepting) {
        // The swap attempt is over whether it succeeded or failed, so both amounts are cleared.
        setTopAmount({});
        setBottomAmount({});
    }
}

void InstantSwap::followAcceptResult()
{
    // The acceptance of a quote the markets page took is that page's to show: only the
    // page's own acceptance ends here.
    if (!m_accepting) {
        return;
    }
    Quotes& quotes = m_trading.state().quotes();
    if (quotes.acceptError()) {
        m_swapTxWait.reset();
        // m_inProgress stays set, which keeps the inputs locked until dismissAcceptError()
        // releases them.
        setAccepting(false);
        refreshQuoteResults();
        emit stateChanged();
        return;
    }
    const auto txid = quotes.acceptSuccessTxid();
    if (!txid) {
        return;
    }
    if (!m_trading.walletHasTx(*txid)) {
        // The library has swapped; the wallet lists the transaction on its own time,
        // which on a stalled connection may be never: the page waits only so long.
        if (m_accepting && !m_swapTxWait) {
            // Started once per acceptance: further transaction changes find the timer set and do
            // not extend the wait. The id is captured by value for the comparison in swapTxLate().
            m_swapTxWait =
                m_trading.clock().once(m_trading.swapTxTimeout(), [this, late = *txid] { swapTxLate(late); });
        }
        return;
    }
    m_swapTxWait.reset();
    const QString done = *txid;
    m_trading.defer(this, [this, done] {
        Quotes& stream = m_trading.state().quotes();
        // Several signals may have scheduled this step. The first run resets the result, so a
        // later one finds a different id and leaves without finishing twice.
        if (stream.acceptSuccessTxid() != done) {
            return;
        }
        stream.resetAcceptResult();
        m_completedTxid = done;
        setAccepting(false);
        m_inProgress = false;
        emit stateChanged();
    });
}

void InstantSwap::swapTxLate(const QString& txid)
{
    m_swapTxWait.reset();
    Quotes& quotes = m_trading.state().quotes();
    // Nothing is late if the result has been replaced or reset, or if the wallet has listed the
    // transaction by now.
    if (quotes.acceptSuccessTxid() != txid || m_trading.walletHasTx(txid)) {
        return;
    }
    note("exchangeQuote", QStringLiteral(".swapTxLate"));
    quotes.resetAcceptResult();
    // The swap went through: the user must not take it for a failure and swap again.
    m_swapTxLateError =
        QCoreApplication::translate("InstantSwap",
                                    "The swap was accepted, but its transaction %1 has not reached the wallet yet. "
                                    "Check your transactions before you swap again.")
            .arg(txid);
    // Ends the tracking, so the transaction appearing later no longer completes the swap on this
    // page; the notice stays until it is dismissed, another quote is accepted or the page is
    // reset.
    setAccepting(false);
    m_inProgress = false;
    refreshQuoteResults();
    emit stateChanged();
}

// Clears both sources that acceptError() reads and unlocks the inputs for another attempt.
void InstantSwap::dismissAcceptError()
{
    m_trading.state().quotes().resetAcceptResult();
    m_swapTxLateError.clear();
    m_inProgress = false;
    refreshQuoteResults();
    emit stateChanged();
}

void InstantSwap::dismissCompleted()
{
    if (!m_completedTxid.isEmpty()) {
        m_completedTxid.clear();
        emit stateChanged();
    }
}

// Writes the members directly because the setters would ask for quotes along the way. Clearing the
// lists and seen ids makes followLists() notice a difference and choose the defaults again. The
// remaining signals follow once the state is consistent.
void InstantSwap::reset()
{
    m_currentEdit.clear();
    m_topAmount.clear();
    m_bottomAmount.clear();
    m_lastTopSatoshi = 0;
    m_lastBottomSatoshi = 0;
    m_indexPrice.reset();
    m_success.reset();
    m_lowBalance.reset();
    m_lastError.reset();
    m_frozenSuccess.reset();
    // An answer still arriving for an earlier request is then used for the price line only and not
    // shown as a quote.
    m_priceOnly = true;
    m_inProgress = false;
    m_accepting = false;
    m_completedTxid.clear();
    m_swapTxWait.reset();
    m_swapTxLateError.clear();
    m_top.clear();
    m_bottom.clear();
    m_topList.clear();
    m_bottomList.clear();
    m_liquidSeen.clear();
    m_tetherSeen.clear();
    followLists();
    emit amountsChanged();
    emit indexPriceChanged();
    emit quoteResultsChanged();
    emit stateChanged();
}

}  // namespace corvanta::app
