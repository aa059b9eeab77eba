/*
 * Keeps what the user typed and switched on the order form, and derives amounts, totals, checks
 * and button states from it against the subscribed market whenever they are read. wire() ties the
 * form to market, wallet, quote and order signals. A limit order passes through submitLimitOrder,
 * authorization and sending; its answer returns through setOrderSubmit and checkSubmitAnswer,
 * which waits for the order to be listed before reporting success. A market order runs on quotes
 * instead: the typed amount starts them, and refreshMarketResults turns the held quote into the
 * result that the trade button and preview use.
 */
#include "app/state/order_entry_state.h"

#include "app/logger/logger.h"
#include "app/money/amount_text.h"
#include "app/state/app_state.h"
#include "app/state/symbolic_text.h"
#include "app/state/trading_context.h"
#include "app/state/view_scopes.h"

#include <QCoreApplication>

namespace corvanta::app {

namespace {

QString q(const std::string& text)
{
    return QString::fromStdString(text);
}

proto::TradeDir protoDir(OrderEntry::TradeDir dir)
{
    return dir == OrderEntry::TradeDir::Sell ? proto::SELL : proto::BUY;
}

trading::MarketSide sideOf(OrderEntry::MarketSide side)
{
    return side == OrderEntry::MarketSide::Base ? trading::MarketSide::base : trading::MarketSide::quote;
}

// Converts by number, so both TtlFlag enums must give a flag the same value; a flag added to one
// of them alone would come out as something else.
trading::TtlFlag ttlOf(OrderEntry::TtlFlag flag)
{
    return static_cast<trading::TtlFlag>(static_cast<int>(flag));
}

/// Shown when the library's answer to an order says nothing usable: an empty error, or
/// a created order that never reaches the own-order list.
constexpr const char* GENERIC_SUBMIT_ERROR =
    QT_TRANSLATE_NOOP("corvanta::app::OrderEntry", "The order could not be confirmed. Please check your orders.");

}  // namespace

// The subscribed market's pair, info and assets as one bundle. market() builds it afresh per call
// and nothing stores it, so a check never runs on the assets of an earlier subscription.
struct OrderEntry::Market {
    std::optional<proto::AssetPair> pair;
    trading::LimitMarket limit;
};

OrderEntry::OrderEntry(StateJournal& journal, ViewScopes& scopes, TradingContext& trading, QObject* parent)
    : Family{journal, parent}, m_scopes{scopes}, m_trading{trading}
{
    scopes.onRelease(Scope::OrderEntry, [this] { releaseScope(); });
}

OrderEntry::~OrderEntry() = default;

OrderEntry* OrderEntry::create(QQmlEngine*, QJSEngine*)
{
    return AppState::qmlInstance<OrderEntry>();
}

// Reaches the other states through m_trading.state(), so those must exist before this is called.
void OrderEntry::wire()
{
    Markets& markets = m_trading.state().markets();
    // The typed texts were meant for the old pair, so they go before results and quotes are worked
    // out for the new one. An order edit can cause this change itself, as it subscribes the market
    // of a tracking order.
    connect(&markets, &Markets::subscribedPairChanged, this, [this] {
        clearTexts();
        refreshMarketResults();
        if (marketQuotesLive()) {
            startMarketQuotes();
        }
        followEditTexts();
    });
    for (const auto signal : {&Markets::subscribedMarketChanged, &Markets::minimalAmountsChanged}) {
        connect(&markets, signal, this, [this] {
            refreshMarketResults();
            emit formChanged();
        });
    }
    // An edited order that tracks the index price has no typed price: its price moves with the
    // market, so the edited copy has to be brought up to date here too.
    connect(&markets, &Markets::pricesChanged, this, [this] {
        emit formChanged();
        followEditTexts();
    });
    connect(&m_trading, &TradingContext::walletDataChanged, this, [this] {
        refreshMarketResults();
        emit formChanged();
        followEditTexts();
    });
    Quotes& quotes = m_trading.state().quotes();
    connect(&quotes, &Quotes::quoteChanged, this, &OrderEntry::refreshMarketResults);
    connect(&quotes, &Quotes::acceptResultChanged, this, [this, &quotes] {
        // The market amount starts again after an accepted or refused quote.
        if (quotes.acceptSuccessTxid() || quotes.acceptError()) {
            clearMarketAmount();
        }
        emit formChanged();
        emit marketAcceptedTxChanged();
    });
    // marketAcceptedTxId stays empty until the accepted transaction is in the store, so a change
    // of the transactions can fill it in without any change of the accept result.
    connect(&m_trading, &TradingContext::transactionsChanged, this, &OrderEntry::marketAcceptedTxChanged);
    Orders& orders = m_trading.state().orders();
    // The answer to a submit can arrive before the new order is in the own-order list; a change of
    // that list is what lets a waiting answer turn into a success.
    connect(&orders, &Orders::ownOrdersChanged, this, &OrderEntry::checkSubmitAnswer);
    // A quote is not taken as this form's result while a start order is set, so setting or ending
    // one changes what the form may show.
    connect(&orders, &Orders::startOrderChanged, this, &OrderEntry::refreshMarketResults);
    connect(&m_trading.state().configuration(), &Configuration::settingsChanged, this, [this] { emit optionsChanged(); });
    connect(&m_trading.state().jade(), &Jade::lockStateChanged, this, [this] { emit formChanged(); });
}

OrderEntry::Market OrderEntry::market() const
{
    const Markets& markets = m_trading.state().markets();
    Market out;
    out.pair = markets.subscribedPair();
    out.limit.info = markets.subscribedMarketInfo();
    out.limit.base = markets.subscribedBaseAsset();
    out.limit.quote = markets.subscribedQuoteAsset();
    return out;
}

// The direction is not reported to the scope as the other switches are: releaseScope leaves it
// alone, and reset() is what puts it back to Buy. A quote for the old direction is of no use, so
// quotes stop and the amount is emptied.
void OrderEntry::setTradeDir(TradeDir dir)
{
    if (dir == m_tradeDir) {
        return;
    }
    note("tradeDirState", dir == TradeDir::Sell ? QStringLiteral("=SELL") : QStringLiteral("=BUY"));
    m_tradeDir = dir;
    emit switchesChanged();
    stopMarketQuotes();
    clearMarketAmount();
    emit formChanged();
}

void OrderEntry::setMarketSide(MarketSide side)
{
    if (side == m_side) {
        return;
    }
    note("marketSideState", side == MarketSide::Base ? QStringLiteral("=base") : QStringLiteral("=quote"));
    // Read before the quotes are stopped below, since the decision further down is about the quote
    // as it stood when the user switched.
    const bool quoteHeld = m_trading.state().quotes().hasQuote();
    m_side = side;
    m_scopes.written(Scope::OrderEntry);
    emit switchesChanged();
    stopMarketQuotes();
    clearMarketAmount();
    // The limit price's asset is derived from the side, so a switch made with a quote held empties
    // the price too. The setters are used in the deferred call so that the scope and the signals
    // follow as for typed text.
    if (quoteHeld && !m_trading.state().orders().startOrder()) {
        m_trading.defer(this, [this] {
            setLimitPriceText({});
            setMarketAmountText({});
        });
    }
    emit formChanged();
}

// Clears the texts of both forms, so an amount typed for a limit order does not reappear when the
// user comes back from the market form.
void OrderEntry::setFormType(FormType type)
{
    if (type == m_formType) {
        return;
    }
    note("marketTypeSwitchState", type == FormType::Limit ? QStringLiteral("=limit") : QStringLiteral("=market"));
    m_formType = type;
    m_scopes.written(Scope::OrderEntry);
    emit switchesChanged();
    stopMarketQuotes();
    clearTexts();
}

void OrderEntry::setLimitAmountText(const QString& text)
{
    if (text == m_limitAmountText) {
        return;
    }
    m_limitAmountText = text;
    m_scopes.written(Scope::OrderEntry);
    emit textsChanged();
    emit formChanged();
}

void OrderEntry::setLimitPriceText(const QString& text)
{
    if (text == m_limitPriceText) {
        return;
    }
    m_limitPriceText = text;
    m_scopes.written(Scope::OrderEntry);
    emit textsChanged();
    emit formChanged();
}

void OrderEntry::setMarketAmountText(const QString& text)
{
    if (text == m_marketAmountText) {
        return;
    }
    m_marketAmountText = text;
    m_scopes.written(Scope::OrderEntry);
    emit textsChanged();
    const trading::OrderAmount amount = marketOrderAmount();
    // Compares the parsed amount and not the text, so an edit that leaves the amount as it was
    // does not restart running quotes. The new text must already be stored, because
    // marketOrderAmount reads it from the field.
    if (!(amount == m_lastMarketAmount)) {
        m_lastMarketAmount = amount;
        if (marketQuotesLive()) {
            startMarketQuotes();
        }
    }
    emit formChanged();
}

void OrderEntry::setIndexPrice(const QString& priceText)
{
    note("indexPriceButtonAsync", QStringLiteral(".setIndexPrice"));
    setLimitPriceText(priceText);
}

// Gives the whole available balance of one side of the pair, scaled by the asset's precision: a
// balance of 150000000 at precision 8 stands for 1.5. With no market or an unknown asset there is
// no text, and the fill methods then leave the field as it is.
std::optional<QString> OrderEntry::maxAmountText(bool quoteSide) const
{
    const auto pair = m_trading.state().markets().subscribedPair();
    if (!pair) {
        return std::nullopt;
    }
    const QString id = q(quoteSide ? pair->quote() : pair->base());
    const proto::Asset* asset = m_trading.asset(id);
    if (asset == nullptr) {
        return std::nullopt;
    }
    return q(money::amountToString(
        {.amount = m_trading.availableBalance(id), .precision = static_cast<int>(asset->precision())}));
}

void OrderEntry::fillMaxLimitAmount()
{
    if (const auto text = maxAmountText(false)) {
        setLimitAmountText(*text);
    }
}

// A market amount is counted in the base or the quote asset depending on the side, so the maximum
// is taken from that same asset. Going through the setter starts quotes just as typing would.
void OrderEntry::fillMaxMarketAmount()
{
    if (const auto text = maxAmountText(m_side == MarketSide::Quote)) {
        setMarketAmountText(*text);
    }
}

// Writes the fields directly, so that one round of signals covers the three texts. It neither
// stops nor starts quotes; a caller that needs this does it itself, as setFormType and the pair
// handler in wire() do.
void OrderEntry::clearTexts()
{
    if (m_limitAmountText.isEmpty() && m_limitPriceText.isEmpty() && m_marketAmountText.isEmpty()) {
        return;
    }
    m_limitAmountText.clear();
    m_limitPriceText.clear();
    m_marketAmountText.clear();
    // Must follow the emptied text: with the old amount left here, typing 5 again after a cleared
    // 5 would look unchanged in setMarketAmountText and no quotes would start.
    m_lastMarketAmount = marketOrderAmount();
    emit textsChanged();
    emit formChanged();
}

void OrderEntry::clearMarketAmount()
{
    if (m_marketAmountText.isEmpty()) {
        return;
    }
    m_marketAmountText.clear();
    m_lastMarketAmount = marketOrderAmount();
    emit textsChanged();
    emit formChanged();
}

// Parsed anew from the text on each call, in the base asset whatever the side. Without a
// subscribed pair an empty asset id is passed on.
trading::OrderAmount OrderEntry::limitOrderAmount() const
{
    const auto pair = m_trading.state().markets().subscribedPair();
    return trading::orderAmountOf(ptext(m_limitAmountText), pair, pair ? pair->base() : std::string{},
                                  m_trading.assets());
}

// Unlike the amount, the price's asset depends on the side, so switching the side can change how
// the same text is read.
trading::OrderAmount OrderEntry::limitOrderPrice() const
{
    const auto pair = m_trading.state().markets().subscribedPair();
    return trading::orderAmountOf(ptext(m_limitPriceText), pair,
                                  pair ? trading::limitPriceAssetId(*pair, sideOf(m_side)) : std::string{},
                                  m_trading.assets());
}

trading::OrderAmount OrderEntry::marketOrderAmount() const
{
    const auto pair = m_trading.state().markets().subscribedPair();
    return trading::orderAmountOf(ptext(m_marketAmountText), pair,
                                  pair ? trading::marketAmountAssetId(*pair, sideOf(m_side)) : std::string{},
                                  m_trading.assets());
}

QString OrderEntry::feeAssetId() const
{
    const proto::Asset* fee = trading::feeAsset(market().limit);
    return fee != nullptr ? q(fee->asset_id()) : QString{};
}

QString OrderEntry::minimumFeeAmount() const
{
    return q(trading::minimumFeeAmountText(market().limit, m_trading.state().markets().minimalAmounts()));
}

// The translated texts are built when they are read, so the signal is enough to make their readers
// fetch them in the new language.
void OrderEntry::retranslate() { emit formChanged(); }

QString OrderEntry::minimumFeeText() const
{
    //: The minimum amount of an order under its amount field; {} is the amount.
    return symbolicText("OrderEntry", QT_TRANSLATE_NOOP("OrderEntry", "MINIMUM_FEE"), "Minimum amount: {}",
                        minimumFeeAmount());
}

QString OrderEntry::minimumMulFeeText() const
{
    //: The minimum total (amount times price) of an order under its price field; {} is the amount.
    return symbolicText("OrderEntry", QT_TRANSLATE_NOOP("OrderEntry", "MINIMUM_MUL_FEE"), "Minimum total: {}",
                        minimumFeeAmount());
}

bool OrderEntry::insufficientAmount() const
{
    return trading::insufficientAmount(market().limit, limitOrderAmount(), m_trading.state().markets().minimalAmounts());
}

bool OrderEntry::insufficientPrice() const
{
    return trading::insufficientPrice(market().limit, limitOrderAmount(), limitOrderPrice(),
                                      m_trading.state().markets().minimalAmounts());
}

// Amount times price is a sum in the quote asset, hence the quote's precision: 0.5 at a price of
// 30000 makes 15000. With no quote asset known the precision is 0.
trading::AggregateVolume OrderEntry::limitAggregateVolume() const
{
    const proto::Asset* quote = m_trading.state().markets().subscribedQuoteAsset();
    return {limitOrderAmount().amount, limitOrderPrice().amount, quote != nullptr ? static_cast<int>(quote->precision()) : 0};
}

QString OrderEntry::aggregateVolume() const
{
    return q(limitAggregateVolume().asString());
}

bool OrderEntry::aggregateVolumeTooHigh() const
{
    const proto::Asset* quote = m_trading.state().markets().subscribedQuoteAsset();
    return trading::aggregateVolumeTooHigh(limitAggregateVolume(), quote,
                                           quote != nullptr ? ptext(m_trading.balanceText(q(quote->asset_id()))) : "");
}

QString OrderEntry::amountBalance() const
{
    const proto::Asset* base = m_trading.state().markets().subscribedBaseAsset();
    return base != nullptr ? m_trading.balanceText(q(base->asset_id())) : QString{};
}

QString OrderEntry::priceBalance() const
{
    const proto::Asset* quote = m_trading.state().markets().subscribedQuoteAsset();
    return quote != nullptr ? m_trading.balanceText(q(quote->asset_id())) : QString{};
}

// m_submit keeps the last answer until it is dismissed or the scope is released, so a new order
// has to wait for that. An order still in flight is a separate state, m_submitting, which
// limitOrderActionable and submitLimitOrder check in addition.
bool OrderEntry::limitTradeButtonEnabled() const
{
    return !insufficientAmount() && !insufficientPrice() && !m_submit && !limitOrderAmount().amount.isZero() &&
           !limitOrderPrice().amount.isZero();
}

bool OrderEntry::jadeLocked() const { return !m_trading.walletUnlocked(); }

// With a locked wallet the button stays usable even on an empty form, because pressing it then
// unlocks the wallet and places no order.
bool OrderEntry::limitOrderActionable() const { return jadeLocked() || (limitTradeButtonEnabled() && !m_submitting); }

bool OrderEntry::marketOrderActionable() const { return jadeLocked() || marketTradeButtonEnabled(); }

// A press on a locked wallet is spent on unlocking: the order is not remembered, and the user has
// to press again afterwards.
void OrderEntry::pressLimitOrder()
{
    if (jadeLocked()) {
        unlockWallet();
        return;
    }
    submitLimitOrder(false);
}

void OrderEntry::setTtlFlag(TtlFlag flag)
{
    if (flag == m_ttl) {
        return;
    }
    note("limitTtlFlag", QLatin1Char('=') + q(trading::toText(ttlOf(flag))));
    m_ttl = flag;
    m_scopes.written(Scope::OrderEntry);
    emit optionsChanged();
}

bool OrderEntry::twoStep() const
{
    // Offline by default for a Jade wallet and on the phone; a Jade cannot go online.
    if (twoStepLocked()) {
        return true;
    }
    // The choice stays empty until the user makes one, so the platform's default applies without
    // being stored.
    return m_twoStepChoice.value_or(!m_trading.isDesktop());
}

bool OrderEntry::twoStepLocked() const
{
    return m_trading.isJadeWallet();
}

void OrderEntry::setTwoStep(bool twoStep)
{
    // Compared with the effective value and not the stored choice, so picking what already applies
    // by default stores nothing.
    if (twoStepLocked() || twoStep == this->twoStep()) {
        return;
    }
    note("marketLimitOfflineSwap", twoStep ? QStringLiteral("=twoStep") : QStringLiteral("=empty"));
    m_twoStepChoice = twoStep;
    m_scopes.written(Scope::OrderEntry);
    if (twoStep) {
        // Tracking is for online orders only.
        m_tracking = false;
        m_trackingValue = {};
    }
    emit optionsChanged();
    emit formChanged();
}

void OrderEntry::setPrivateOrder(bool isPrivate)
{
    if (isPrivate == m_private) {
        return;
    }
    note("marketLimitOrderType", isPrivate ? QStringLiteral("=private") : QStringLiteral("=public"));
    m_private = isPrivate;
    m_scopes.written(Scope::OrderEntry);
    emit optionsChanged();
}

// Turning tracking on is refused for a two-step order, while turning it off works for both kinds.
// The percentage survives being switched off and on again; it is setTwoStep(true) that clears it.
void OrderEntry::setTrackIndexPrice(bool on)
{
    if (on == m_tracking || (on && twoStep())) {
        return;
    }
    note("marketLimitTrackIndexPriceState", on ? QStringLiteral("=true") : QStringLiteral("=false"));
    m_tracking = on;
    m_scopes.written(Scope::OrderEntry);
    emit optionsChanged();
    emit formChanged();
}

void OrderEntry::setTrackingPercent(double percent)
{
    if (percent == m_trackingValue.percent) {
        return;
    }
    m_trackingValue.percent = percent;
    m_scopes.written(Scope::OrderEntry);
    emit optionsChanged();
    emit formChanged();
}

double OrderEntry::trackingPercentAt(double position) const
{
    return trading::toRangeWithPrecision(position);
}

QString OrderEntry::trackingPercentText(double percent) const
{
    return QString::fromStdString(trading::trackingPercentText(percent));
}

OrderEntry::TrackingSide OrderEntry::trackingSide(double percent, bool buy) const
{
    switch (trading::trackingSide(percent, buy)) {
    case trading::TrackingSide::worse:
        return TrackingSide::Worse;
    case trading::TrackingSide::neutral:
        return TrackingSide::Neutral;
    case trading::TrackingSide::better:
        return TrackingSide::Better;
    }
    // Reached only by a value outside the three cases. The switch has no default, so a compiler
    // can warn when a side is added and not mapped here.
    return TrackingSide::Neutral;
}

// The price the review works with: the typed one, or with tracking on, the one worked out from the
// percentage and the market's index and last prices. It can therefore move while the review is
// open.
trading::OrderAmount OrderEntry::reviewOrderPrice() const
{
    const Markets& markets = m_trading.state().markets();
    return trading::reviewPrice(limitOrderPrice(), m_tracking, m_trackingValue, markets.decimalIndexPrice(),
                                markets.decimalLastPrice(), m_trading.assets());
}

QString OrderEntry::reviewAmountText() const { return q(limitOrderAmount().asString()); }

QString OrderEntry::reviewPriceText() const
{
    return q(reviewOrderPrice().asString());
}

// The same minimum check as insufficientPrice, but on the review's price: a typed price can pass
// on the form while the tracked price falls below the minimum here.
bool OrderEntry::reviewInsufficientPrice() const
{
    return trading::insufficientPrice(market().limit, limitOrderAmount(), reviewOrderPrice(),
                                      m_trading.state().markets().minimalAmounts());
}

// Takes the form's total and swaps in the tracked price alone; amount and precision stay those of
// the form. reviewAggregateVolumeTooHigh builds its total the same way, so the warning matches the
// figure shown.
QString OrderEntry::reviewAggregateVolume() const
{
    trading::AggregateVolume volume = limitAggregateVolume();
    if (m_tracking) {
        volume.price = reviewOrderPrice().amount;
    }
    return q(volume.asString());
}

bool OrderEntry::reviewAggregateVolumeTooHigh() const
{
    trading::AggregateVolume volume = limitAggregateVolume();
    if (m_tracking) {
        volume.price = reviewOrderPrice().amount;
    }
    const proto::Asset* quote = m_trading.state().markets().subscribedQuoteAsset();
    return trading::aggregateVolumeTooHigh(volume, quote,
                                           quote != nullptr ? ptext(m_trading.balanceText(q(quote->asset_id()))) : "");
}

// Differs from limitTradeButtonEnabled in one point: the minimum is checked against the review's
// price.
bool OrderEntry::reviewSubmitEnabled() const
{
    // The typed price must be non-zero even when tracking replaces it.
    return !insufficientAmount() && !reviewInsufficientPrice() && !m_submit && !limitOrderAmount().amount.isZero() &&
           !limitOrderPrice().amount.isZero();
}

void OrderEntry::submitLimitOrder(bool fromReview)
{
    if (m_submitting || !(fromReview ? reviewSubmitEnabled() : limitTradeButtonEnabled())) {
        return;
    }
    note("orderSubmit", QStringLiteral(".submit"));
    // Set before authorization is asked for, so a second press while the user is still confirming
    // returns at the check above. It is freed on refusal, on a failed send, by the library's
    // answer or when the scope is released.
    m_submitting = true;
    emit submitChanged();
    emit formChanged();
    // The order as it is on screen now: what changes while the user confirms is not
    // what they agreed to.
    std::optional<trading::LimitOrderInput> shown;
    // Without a subscribed pair nothing is captured, and the callback below then ends the attempt
    // as if it had been refused.
    if (const auto pair = m_trading.state().markets().subscribedPair()) {
        trading::LimitOrderInput input;
        input.pair = *pair;
        input.amount = limitOrderAmount();
        input.price = limitOrderPrice();
        input.tradeDir = protoDir(m_tradeDir);
        input.ttl = ttlOf(m_ttl);
        input.twoStep = twoStep();
        input.isPrivate = m_private;
        // Tracking goes along only from the review, whose checks ran on the tracked price; a
        // submit from the form itself carries the typed price alone.
        if (fromReview && m_tracking) {
            input.tracking = m_trackingValue;
        }
        shown = std::move(input);
    }
    // Works on the captured order and does not read the form again, so edits made during the
    // confirmation cannot slip into the request.
    auto send = [this, shown = std::move(shown)](bool granted) {
        if (!granted || !shown) {
            m_submitting = false;
            emit submitChanged();
            emit formChanged();
            return;
        }
        // The order stays in flight until the library answers, so that the review's
        // button and the amount's Enter cannot place it twice.
        if (!m_trading.send(trading::orderSubmitRequest(*shown))) {
            m_submitting = false;
            emit submitChanged();
            emit formChanged();
            return;
        }
        // Tells that the request has gone out, not that the order was accepted; that is known only
        // when setOrderSubmit gets the answer.
        emit limitOrderSent();
    };
    m_trading.authorizeOrder(std::move(send));
}

// Hands the block on new orders over from m_submitting to m_submit: the order is no longer in
// flight, but its result has yet to be dismissed.
void OrderEntry::setOrderSubmit(const proto::From_OrderSubmit& answer)
{
    note("orderSubmit", QStringLiteral(".setState"));
    m_submit = answer;
    m_submitting = false;
    // A wait started for an earlier answer must not run out and report a failure against this one.
    m_confirmTimer.reset();
    m_scopes.written(Scope::OrderEntry);
    emit submitChanged();
    emit formChanged();
    checkSubmitAnswer();
}

// Runs for a new answer and again on each change of the own-order list while an answer is held, so
// it has to bear repetition. The setters it defers to check m_submit again, as the result may be
// dismissed in between, and ignore what they already hold.
void OrderEntry::checkSubmitAnswer()
{
    if (!m_submit) {
        return;
    }
    const proto::From_OrderSubmit answer = *m_submit;
    switch (answer.result_case()) {
    // Success is reported from the list and not from the answer alone. While the order is not
    // listed, one timer waits for it; further list changes do not restart a running timer, so they
    // cannot put off the message by arriving often.
    case proto::From_OrderSubmit::kSubmitSucceed: {
        const proto::OwnOrder* listed = m_trading.state().orders().ownOrder(answer.submit_succeed().order_id().id());
        if (listed != nullptr) {
            m_confirmTimer.reset();
            m_trading.defer(this, [this, order = answer.submit_succeed()] { setSubmitSuccess(order); });
        } else if (!m_confirmTimer && !m_submitSuccess) {
            // The order has to reach the own-order list to be shown; when it never does,
            // say so instead of leaving the form waiting.
            m_confirmTimer = m_trading.clock().once(m_trading.orderConfirmTimeout(), [this] {
                m_confirmTimer.reset();
                if (m_submit && !m_submitSuccess) {
                    setSubmitError(tr(GENERIC_SUBMIT_ERROR));
                }
            });
        }
        break;
    }
    case proto::From_OrderSubmit::kError: {
        const QString error = answer.error().empty() ? tr(GENERIC_SUBMIT_ERROR) : q(answer.error());
        m_trading.defer(this, [this, error] { setSubmitError(error); });
        break;
    }
    case proto::From_OrderSubmit::kUnregisteredGaid: {
        const QString agent = q(answer.unregistered_gaid().domain_agent());
        m_trading.defer(this, [this, agent] {
            // Compared with the stored agent so that a repeated check of the same answer does not
            // emit again.
            if (m_submit && agent != m_submitGaid) {
                note("orderSubmitUnregisteredGaid", QLatin1Char('=') + agent);
                m_submitGaid = agent;
                emit submitChanged();
            }
        });
        break;
    }
    case proto::From_OrderSubmit::RESULT_NOT_SET:
        m_trading.defer(this, [this] { setSubmitError(tr(GENERIC_SUBMIT_ERROR)); });
        break;
    }
}

void OrderEntry::setSubmitSuccess(const proto::OwnOrder& order)
{
    // The own-order list keeps changing after a success and brings the same order here again.
    // Without the id check, each such change would empty the form while the user types the next
    // order.
    if (!m_submit || (m_submitSuccess && m_submitSuccess->order_id().id() == order.order_id().id())) {
        return;
    }
    note("orderSubmitSuccess", QStringLiteral(".setState"));
    m_submitSuccess = order;
    emit submitChanged();
    // A submitted order empties the form.
    clearTexts();
}

void OrderEntry::setSubmitError(const QString& error)
{
    if (!m_submit || error == m_submitError) {
        return;
    }
    note("orderSubmitError", QLatin1Char('=') + error);
    m_submitError = error;
    emit submitChanged();
}

OwnOrderView OrderEntry::submitSuccess() const
{
    return m_submitSuccess ? OwnOrderView::of(*m_submitSuccess, m_trading.assets()) : OwnOrderView{};
}

// Ends the result state and so lets the form submit again, since both submit checks refuse while
// m_submit is set.
void OrderEntry::dismissSubmitResult()
{
    if (!m_submit && !m_submitSuccess && m_submitError.isEmpty() && m_submitGaid.isEmpty()) {
        return;
    }
    note("orderSubmit", QStringLiteral(".reset"));
    m_confirmTimer.reset();
    // Read before the reset below. After a success the form is emptied once more, in case
    // something was typed while the result was showing; after an error the texts stay, so the user
    // can correct them and send again.
    const bool hadSuccess = m_submitSuccess.has_value();
    m_submit.reset();
    m_submitSuccess.reset();
    m_submitError.clear();
    m_submitGaid.clear();
    emit submitChanged();
    emit formChanged();
    if (hadSuccess) {
        clearTexts();
    }
}

// Gates both the start and the stop of quotes from this form: with no view of it open, changes to
// its state leave the quotes alone.
bool OrderEntry::marketQuotesLive() const
{
    return m_scopes.openViews(Scope::OrderEntry) > 0;
}

void OrderEntry::stopMarketQuotes()
{
    if (marketQuotesLive()) {
        m_trading.state().quotes().stopQuotes();
    }
}

// Replaces the running request by one for the current amount, side and direction. Callers check
// marketQuotesLive first; this method does not.
void OrderEntry::startMarketQuotes()
{
    Quotes& quotes = m_trading.state().quotes();
    const auto pair = m_trading.state().markets().subscribedPair();
    if (!pair) {
        quotes.stopQuotes();
        return;
    }
    // A held quote answers the previous input, so it is stopped even if the new amount turns out
    // to be unusable below. While a start order is set, the quote is left alone.
    if (quotes.hasQuote() && !m_trading.state().orders().startOrder()) {
        quotes.stopQuotes();
    }
    const std::string expected = trading::marketAmountAssetId(*pair, sideOf(m_side));
    const trading::OrderAmount amount = marketOrderAmount();
    // The amount must belong to this pair and to the side's asset, and it must be positive: the
    // request takes an unsigned number, where -1 would become 18446744073709551615.
    if (!trading::samePair(amount.assetPair, *pair) || amount.assetId != expected || amount.satoshi <= 0) {
        return;
    }
    (void)quotes.startQuotes(static_cast<std::uint64_t>(amount.satoshi), *pair,
                             m_side == MarketSide::Base ? proto::BASE : proto::QUOTE, protoDir(m_tradeDir));
}

// Rebuilds both results from the held quote. They are dropped first, so a quote that is gone, is
// for another pair than the subscribed one or comes while a start order is set leaves none behind,
// and the trade button goes off with it.
void OrderEntry::refreshMarketResults()
{
    m_marketSuccess.reset();
    m_marketLowBalance.reset();
    const auto& quote = m_trading.state().quotes().quote();
    const Markets& markets = m_trading.state().markets();
    if (quote && !m_trading.state().orders().startOrder() && markets.subscribedPair() &&
        trading::samePair(*markets.subscribedPair(), quote->asset_pair())) {
        const auto info = markets.subscribedMarketInfo();
        if (info && quote->has_success()) {
            m_marketSuccess = std::make_shared<trading::QuoteSuccess>(
                quote->success(), std::nullopt, m_trading.clock().now(),
                trading::PairAssets::of(quote->asset_pair(), m_trading.assets()), quote->asset_type(),
                quote->trade_dir(), info->fee_asset());
        } else if (info && quote->has_low_balance()) {
            m_marketLowBalance = std::make_shared<trading::QuoteLowBalance>(
                quote->low_balance(), trading::PairAssets::of(quote->asset_pair(), m_trading.assets()),
                quote->asset_type(), quote->trade_dir());
        }
    }
    emit formChanged();
}

// Read straight from the held quote and not stored. Like the results above, it is empty while a
// start order is set, so that order's quote does not put a message on this form.
QString OrderEntry::marketQuoteError() const
{
    const auto& quote = m_trading.state().quotes().quote();
    if (!quote || m_trading.state().orders().startOrder() || !quote->has_error()) {
        return {};
    }
    return q(quote->error());
}

QString OrderEntry::marketUnregisteredGaid() const
{
    const auto& quote = m_trading.state().quotes().quote();
    if (!quote || m_trading.state().orders().startOrder() || !quote->has_unregistered_gaid()) {
        return {};
    }
    return q(quote->unregistered_gaid().domain_agent());
}

bool OrderEntry::marketTradeButtonEnabled() const
{
    // The amount is checked as well, because the text can be emptied while the last quote is still
    // held.
    return m_marketSuccess && !marketOrderAmount().amount.isZero();
}

QString OrderEntry::marketButtonText() const
{
    return m_trading.walletUnlocked() ? tr("Continue").toUpper() : tr("Unlock").toUpper();
}

QString OrderEntry::marketAcceptSuccessTxid() const
{
    return m_trading.state().quotes().acceptSuccessTxid().value_or(QString{});
}

QString OrderEntry::marketAcceptError() const
{
    return m_trading.state().quotes().acceptError().value_or(QString{});
}

// Asks for the lock state to be refreshed and does not wait for the outcome; the form follows
// through the lockStateChanged connection made in wire().
void OrderEntry::unlockWallet()
{
    if (jadeLocked()) {
        m_trading.refreshJadeLockState();
    }
}

// Differs from marketAcceptSuccessTxid in that the transaction must already be in the store, so a
// non-empty id can be looked up at once, as marketAcceptedTxIsPeg does.
QString OrderEntry::marketAcceptedTxId() const
{
    const auto txid = m_trading.state().quotes().acceptSuccessTxid();
    if (!txid || m_trading.state().transactions().store().find(ptext(*txid)) == nullptr) {
        return {};
    }
    return *txid;
}

bool OrderEntry::marketAcceptedTxIsPeg() const
{
    const QString id = marketAcceptedTxId();
    const proto::TransItem* item = id.isEmpty() ? nullptr : m_trading.state().transactions().store().find(ptext(id));
    if (item == nullptr || !item->has_peg()) {
        return false;
    }
    const auto& peg = item->peg();
    // Being marked as a peg is not enough, the peg states must know it too. A peg-in is looked up
    // by its receiving transaction and a peg-out by its sending one.
    return m_trading.state().pegs().knowsPegTx(qtext(peg.is_peg_in() ? peg.txid_recv() : peg.txid_send()));
}

void OrderEntry::finishMarketAccept()
{
    note("marketQuote", QStringLiteral(".reset"));
    Quotes& quotes = m_trading.state().quotes();
    quotes.resetQuote();
    quotes.resetAcceptResult();
}

void OrderEntry::openMarketPreview(bool showOrderType)
{
    if (jadeLocked()) {
        unlockWallet();
        return;
    }
    if (!marketTradeButtonEnabled()) {
        return;
    }
    // The result is shared, so a later refreshMarketResults replaces the form's pointer and does
    // not alter the quote that was handed over here.
    m_trading.state().quotes().prepareSwapTrade(showOrderType, m_marketSuccess);
}

// Puts the form back to its defaults, apart from the trade direction. Fields are written directly
// and the signals wait until the end, so that a listener does not read a half-reset form.
void OrderEntry::releaseScope()
{
    m_side = MarketSide::Base;
    m_formType = FormType::Limit;
    m_limitAmountText.clear();
    m_limitPriceText.clear();
    m_marketAmountText.clear();
    m_lastMarketAmount = {};
    m_ttl = TtlFlag::Unlimited;
    m_twoStepChoice.reset();
    m_private = false;
    m_tracking = false;
    m_trackingValue = {};
    m_submitting = false;
    m_confirmTimer.reset();
    m_submit.reset();
    m_submitSuccess.reset();
    m_submitError.clear();
    m_submitGaid.clear();
    m_edit.reset();
    m_editAmountText.clear();
    m_editPriceText.clear();
    m_editTracking = {};
    // Comes after the texts and the edit are cleared: restoring the earlier pair can run the pair
    // handler from wire(), which then finds no edit left to follow.
    releaseEditMarket();
    m_trading.forgetTradeAuthorization();
    emit switchesChanged();
    emit textsChanged();
    emit optionsChanged();
    emit submitChanged();
    emit editChanged();
    // Last, because it judges the held quote anew and emits formChanged, which covers the fields
    // reset above.
    refreshMarketResults();
}

void OrderEntry::reset()
{
    // Set before releaseScope, whose switchesChanged then announces the direction along with the
    // other switches.
    m_tradeDir = TradeDir::Buy;
    releaseScope();
}

}  // namespace corvanta::app
