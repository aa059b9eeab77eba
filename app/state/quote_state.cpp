/*
 * Follows one quote request at a time and the preview in which a quote is accepted. Incoming
 * quotes are matched against the current sub-id, so drawing a new one is how a request is
 * abandoned. The preview holds its own quote, which lives on when the stream is cleared, and
 * counts its seconds on a shared ticker. Acceptance runs from acceptPreview() through the user's
 * authorization to a sent request, and setAcceptResult() brings the answer back. The accept state
 * is computed from the step and that answer; followPreview() must run after either changes so that
 * listeners hear of it.
 */
#include "app/state/quote_state.h"

#include "app/logger/logger.h"
#include "app/state/app_state.h"
#include "app/state/trading_context.h"
#include "app/state/view_scopes.h"

namespace corvanta::app {

Quotes::Quotes(StateJournal& journal, ViewScopes& scopes, TradingContext& trading, QObject* parent)
    : Family{journal, parent}, m_scopes{scopes}, m_trading{trading}
{
    // Runs when the Quotes scope is released. The preview quote and its countdown are not touched
    // here, only the stream, the accept answer and the trade authorization.
    scopes.onRelease(Scope::Quotes, [this] {
        // The next watcher starts a new request: late quotes of this one are dropped.
        m_subId = m_trading.newSubId();
        clearStream();
        if (m_accept) {
            m_accept.reset();
            emit acceptResultChanged();
            emit previewAcceptStateChanged();
        }
        m_trading.forgetTradeAuthorization();
    });
}

Quotes* Quotes::create(QQmlEngine*, QJSEngine*)
{
    return AppState::qmlInstance<Quotes>();
}

void Quotes::wire()
{
    // Replaces the initial 0 with a drawn sub-id before any request has been made.
    m_subId = m_trading.newSubId();
    connect(&m_trading, &TradingContext::transactionsChanged, this, &Quotes::followPreview);
}

void Quotes::clearStream()
{
    if (m_quote) {
        m_quote.reset();
        emit quoteChanged();
    }
}

base::Result<void> Quotes::startQuotes(std::uint64_t amount, const proto::AssetPair& pair, proto::AssetType assetType,
                                       proto::TradeDir tradeDir, bool instantSwap)
{
    note("quoteEvent", QStringLiteral(".startQuotes"));
    // The id changes before the send, so a quote of the previous request that arrives from here on
    // fails the check in setQuote(), even if this send fails.
    m_subId = m_trading.newSubId();
    // The previous quote disappears before the new request leaves.
    m_quote.reset();
    // Emitted even when no quote was held, because clientSubId is announced by the same signal and
    // has just changed.
    emit quoteChanged();
    proto::To to;
    auto* start = to.mutable_start_quotes();
    *start->mutable_asset_pair() = pair;
    start->set_asset_type(assetType);
    start->set_amount(amount);
    start->set_trade_dir(tradeDir);
    start->set_instant_swap(instantSwap);
    start->set_client_sub_id(m_subId);
    return m_trading.send(to);
}

void Quotes::stopQuotes()
{
    proto::To to;
    to.mutable_stop_quotes();
    // The id and the quote change only once the stop has left. After a failed send the stream may
    // still be running, and its quotes must keep matching.
    if (!m_trading.send(to)) {
        return;
    }
    note("quoteEvent", QStringLiteral(".stopQuotes"));
    m_subId = m_trading.newSubId();
    m_quote.reset();
    emit quoteChanged();
}

void Quotes::newStream()
{
    m_subId = m_trading.newSubId();
    clearStream();
}

void Quotes::setQuote(const proto::From_Quote& quote)
{
    // With current id 7, a quote marked 6 is dropped, while one marked 7 or carrying no id is
    // stored.
    if (quote.has_client_sub_id() && quote.client_sub_id() != m_subId) {
        return;
    }
    note("quoteEvent", QStringLiteral(".setQuote"));
    m_quote = quote;
    emit quoteChanged();
    m_scopes.written(Scope::Quotes);
}

void Quotes::resetQuote()
{
    if (m_quote) {
        note("quoteEvent", QStringLiteral(".reset"));
    }
    clearStream();
}

void Quotes::setAcceptResult(const proto::From_AcceptQuote& result)
{
    note("acceptQuote", QStringLiteral(".setState"));
    m_accept = result;
    emit acceptResultChanged();
    m_scopes.written(Scope::Quotes);
    // Applies only to an answer that carries a success or an error while the preview is open. A
    // success leaves the preview open to show the txid; an error closes it.
    if (m_preview && m_previewOpen && (result.has_success() || result.has_error())) {
        // The library answered the preview's acceptance: no more quotes for it.
        stopQuotes();
        if (result.has_error()) {
            closePreview();
        }
    }
    // Runs last, after a possible closePreview(), so it compares against the final preview state.
    followPreview();
}

std::optional<QString> Quotes::acceptSuccessTxid() const
{
    if (m_accept && m_accept->has_success()) {
        return QString::fromStdString(m_accept->success().txid());
    }
    return std::nullopt;
}

std::optional<QString> Quotes::acceptError() const
{
    if (m_accept && m_accept->has_error()) {
        return QString::fromStdString(m_accept->error());
    }
    return std::nullopt;
}

void Quotes::resetAcceptResult()
{
    if (!m_accept) {
        return;
    }
    note("acceptQuote", QStringLiteral(".reset"));
    m_accept.reset();
    emit acceptResultChanged();
    followPreview();
}

void Quotes::prepareSwapTrade(std::optional<bool> showOrderType, const trading::QuoteSuccessPtr& quote)
{
    note("marketTrade", QStringLiteral(".prepareSwapTrade"));
    // Set before setPreviewQuote(), whose previewChanged then announces the option and the quote
    // together. Without a quote that call is skipped, so the signal is sent here instead.
    m_showOrderType = showOrderType.value_or(true);
    if (quote) {
        m_previewOpen = true;
        setPreviewQuote(quote);
    } else {
        emit previewChanged();
    }
}

void Quotes::setPreviewQuote(const trading::QuoteSuccessPtr& quote)
{
    note("previewOrderQuoteSuccess", QStringLiteral(".setState"));
    m_preview = quote;
    // A new quote starts its acceptance from the beginning; an authorization still pending for
    // another quote finds a different m_preview and leaves this step alone.
    m_acceptStep = AcceptStep::None;
    if (m_preview) {
        // One subscription serves successive quotes. Subscribing again while it is active is not
        // needed, as the callback reads whichever quote is current.
        if (!m_tick.active()) {
            m_tick = m_trading.ticker().subscribe([this] { updateSecondsLeft(); });
        }
    } else {
        m_tick.reset();
    }
    // The seconds are brought up to date before previewChanged, so its listeners don't read the
    // count of the previous quote.
    updateSecondsLeft();
    emit previewChanged();
    followPreview();
}

void Quotes::cleanupAfterDialog()
{
    note("previewOrderQuoteSuccess", QStringLiteral(".reset"));
    if (!m_preview && !m_previewOpen) {
        return;
    }
    m_previewOpen = false;
    m_preview.reset();
    m_acceptStep = AcceptStep::None;
    m_tick.reset();
    updateSecondsLeft();
    emit previewChanged();
    followPreview();
}

Quotes::OrderTtlState Quotes::orderTtl() const
{
    if (!m_preview) {
        return TtlEmpty{};
    }
    // Whole seconds, halves away from zero: 1,500 ms is 2 s, 1,499 ms is 1 s.
    const auto seconds = static_cast<std::int64_t>((m_preview->ttlMilliseconds() + 500) / 1000);
    return TtlData{seconds, m_preview->timestamp()};
}

int Quotes::previewTtlSeconds() const
{
    const auto ttl = orderTtl();
    const auto* data = std::get_if<TtlData>(&ttl);
    // The cap keeps the 64-bit count inside the range of int.
    return data != nullptr ? static_cast<int>(std::min<std::int64_t>(data->seconds, 1 << 30)) : 0;
}

void Quotes::updateSecondsLeft()
{
    const auto ttl = orderTtl();
    int left = 0;
    if (const auto* data = std::get_if<TtlData>(&ttl)) {
        const auto end = data->timestamp + std::chrono::seconds{data->seconds};
        // The cast drops part seconds, so 9,900 ms left shows 9 and 900 ms left shows 0.
        // acceptPreview() refuses at 0, which means acceptance ends up to a second before the
        // limit. Times already past are negative and clamp to 0.
        const auto remaining = std::chrono::duration_cast<std::chrono::seconds>(end - m_trading.clock().now()).count();
        left = static_cast<int>(std::clamp<std::int64_t>(remaining, 0, 1 << 30));
    }
    if (left != m_secondsLeft) {
        m_secondsLeft = left;
        emit previewSecondsLeftChanged();
    }
}

Quotes::AcceptState Quotes::previewAcceptState() const
{
    // An answer counts only after this preview's own request has left; before that, a held answer
    // belongs to something else.
    if (!m_preview || m_acceptStep != AcceptStep::Requested) {
        return AcceptState::Empty;
    }
    // The library's answer ends the acceptance: its transaction reaches the wallet
    // (and its details open) on its own time, which may be long or never on a stalled
    // connection.
    if (!m_accept) {
        return AcceptState::Accepting;
    }
    return acceptSuccessTxid() ? AcceptState::Accepted : AcceptState::Empty;
}

QString Quotes::previewAcceptedTxid() const
{
    return previewAcceptState() == AcceptState::Accepted ? acceptSuccessTxid().value_or(QString{}) : QString{};
}

void Quotes::followPreview()
{
    // The state is derived, so it is compared with the last one announced. Callers may therefore
    // call this freely, and a signal goes out only on a real change.
    const AcceptState state = previewAcceptState();
    if (state != m_lastAcceptState) {
        m_lastAcceptState = state;
        emit previewAcceptStateChanged();
    }
}

void Quotes::acceptPreview()
{
    // The stored count is as old as the last tick, so it is refreshed before the time check.
    updateSecondsLeft();
    if (!m_preview || !m_previewOpen || m_secondsLeft <= 0 || m_acceptStep != AcceptStep::None ||
        previewAcceptState() != AcceptState::Empty) {
        return;
    }
    // While the wallet is locked the step stays at None, so the user can press accept again
    // afterwards.
    if (!m_trading.walletUnlocked()) {
        m_trading.refreshJadeLockState();
        return;
    }
    // Set before the question is asked: a second press during it fails the None check above and
    // cannot start another acceptance.
    m_acceptStep = AcceptStep::Authorizing;
    // The callback compares this captured quote with the one then shown, so a grant given for one
    // quote is not used to accept its successor.
    const trading::QuoteSuccessPtr quote = m_preview;
    m_trading.authorizeTrade([this, quote](bool granted) {
        // Another quote is previewed meanwhile: its own acceptance (if any) owns the step.
        if (m_preview != quote) {
            return;
        }
        // The question may have taken longer than the quote lives, or the preview may
        // have closed meanwhile: only the quote still shown, with time left, is taken.
        updateSecondsLeft();
        if (!granted || !m_previewOpen || m_secondsLeft <= 0) {
            m_acceptStep = AcceptStep::None;
            return;
        }
        // An earlier answer belongs to an earlier quote.
        if (m_accept) {
            m_accept.reset();
            emit acceptResultChanged();
        }
        proto::To to;
        to.mutable_accept_quote()->set_quote_id(quote->quoteId());
        // A failed send puts the step back to None, which lets the user try again while time
        // remains.
        if (!m_trading.send(to)) {
            m_acceptStep = AcceptStep::None;
            return;
        }
        m_acceptStep = AcceptStep::Requested;
        followPreview();
    });
}

void Quotes::closePreview()
{
    note("previewOrderDialog", QStringLiteral(".close"));
    const bool wasOpen = m_previewOpen;
    m_previewOpen = false;
    // For a Jade wallet the quote, step and ticker stay, and a later cleanupAfterDialog() clears
    // them. An authorization answered in between still sees the same quote but finds the preview
    // closed, so nothing is sent.
    if (!m_trading.isJadeWallet()) {
        cleanupAfterDialog();
    } else {
        emit previewChanged();
    }
    // Closing an already closed preview does not repeat previewClosed.
    if (wasOpen) {
        emit previewClosed();
    }
}

void Quotes::reset()
{
    clearStream();
    if (m_accept) {
        m_accept.reset();
        emit acceptResultChanged();
    }
    m_showOrderType = true;
    if (m_preview || m_previewOpen) {
        cleanupAfterDialog();
    }
    // Brings the remembered state in line with the cleared preview, so the next followPreview()
    // compares against Empty.
    m_lastAcceptState = AcceptState::Empty;
}

}  // namespace corvanta::app
