/*
 * Keeps the peg page's state and the peg orders, and turns them into texts and lists for QML.
 * Server messages enter through setters such as updatePegs, setLimits and setSubscribedValue, and
 * signals tell readers to read again. Fee edits, peg-out amount questions, address loading and the
 * active page leave through the trading context's send. The page last sent is remembered to avoid
 * repeats, and forgotten when the connection, the special assets or the subscribed values change.
 * Clearing is layered: reset calls forgetWallet, which calls releasePage.
 */
#include "app/state/key_translation.h"
#include "app/state/peg_state.h"

#include "app/logger/logger.h"
#include "app/money/amount_text.h"
#include "app/money/satoshi.h"
#include "app/state/app_state.h"
#include "app/state/symbolic_text.h"
#include "app/state/trading_context.h"
#include "app/state/view_scopes.h"

#include <QCoreApplication>

#include <algorithm>

namespace corvanta::app {

namespace {

QString q(const std::string& text)
{
    return QString::fromStdString(text);
}

}  // namespace

Pegs::Pegs(StateJournal& journal, ViewScopes& scopes, TradingContext& trading, QObject* parent)
    : Family{journal, parent}, m_scopes{scopes}, m_trading{trading}
{
    // Leaving the peg page's scope clears its inputs; peg orders and server limits are not touched
    // by releasePage.
    scopes.onRelease(Scope::SwapPeg, [this] { releasePage(); });
    // The explanation reads the subscribed balance, the L-BTC asset and the fee percent.
    connect(this, &Pegs::subscribedValueChanged, this, &Pegs::pegInInfoLinesChanged);
    connect(this, &Pegs::limitsChanged, this, &Pegs::pegInInfoLinesChanged);
}

Pegs* Pegs::create(QQmlEngine*, QJSEngine*)
{
    return AppState::qmlInstance<Pegs>();
}

void Pegs::wire()
{
    ClientState& client = m_trading.state().client();
    // A new peg service after each of these: the library hears the page again.
    connect(&client, &ClientState::initializedChanged, this, &Pegs::forgetActivePage);
    // These slots just forget the page that was sent. Sending waits for the next
    // announceActivePage, which setActivePage and pegDetailsShown call.
    connect(&client, &ClientState::serverConnectedChanged, this, &Pegs::forgetActivePage);
    // The chosen assets are held by id, so a new set of special ids makes both choices stale and
    // they are dropped.
    connect(&m_trading.state().assets(), &Assets::specialAssetIdsChanged, this, [this] {
        forgetActivePage();
        m_sendAssetId.reset();
        m_recvAssetId.reset();
        emit pageChanged();
        emit subscribedValueChanged();
    });
    // Nothing is stored here: the balance and amount texts are built when read, so the signals
    // alone bring them up to date.
    connect(&m_trading, &TradingContext::walletDataChanged, this, [this] {
        emit pageChanged();
        emit subscribedValueChanged();
    });
}

void Pegs::forgetActivePage()
{
    // Unknown rather than OTHER: the next page asked for goes out even when it is
    // OTHER, so leaving a peg page is never swallowed after its values arrived.
    m_sentPage.reset();
}

void Pegs::written()
{
    m_scopes.written(Scope::SwapPeg);
}

// An order's items are replaced as a whole, not merged, so an item missing from the new message
// disappears. An order not seen before goes to the end, which keeps the list in order of first
// arrival.
void Pegs::updatePegs(const proto::From_UpdatedPegs& pegs)
{
    note("allPegsNotifier", QStringLiteral(".update"));
    const QString id = q(pegs.order_id());
    std::vector<proto::TransItem> items(pegs.items().begin(), pegs.items().end());
    const auto it = std::find_if(m_pegOrders.begin(), m_pegOrders.end(), [&](const auto& e) { return e.first == id; });
    if (it != m_pegOrders.end()) {
        it->second = std::move(items);
    } else {
        m_pegOrders.emplace_back(id, std::move(items));
    }
    note("pegOrderFeesNotifier", QStringLiteral(".setState"));
    // A message without fee data leaves the fee stored earlier for this order in place.
    if (const auto fee = trading::pegOrderFeeData(pegs)) {
        m_fees[id] = *fee;
    }
    emit pegOrdersChanged();
}

// Orders and fees go together because the fees are keyed by order id.
void Pegs::clearPegOrders()
{
    note("allPegsNotifier", QStringLiteral(".reset"));
    m_pegOrders.clear();
    m_fees.clear();
    emit pegOrdersChanged();
}

// Matches an item's own id as well as the transaction ids of both sides of a peg.
bool Pegs::knowsPegTx(const QString& txid) const
{
    const std::string id = ptext(txid);
    for (const auto& [order, items] : m_pegOrders) {
        for (const auto& item : items) {
            if (item.id() == id || (item.has_peg() && (item.peg().txid_send() == id || item.peg().txid_recv() == id))) {
                return true;
            }
        }
    }
    return false;
}

// Compares whole messages, not ids: an item copied before a later update changed it no longer
// matches, and the result is then empty.
std::optional<QString> Pegs::pegOrderIdForTransItem(const proto::TransItem& item) const
{
    for (const auto& [order, items] : m_pegOrders) {
        for (const auto& listed : items) {
            if (messagesEqual(listed, item)) {
                return order;
            }
        }
    }
    return std::nullopt;
}

std::optional<trading::PegOrderFeeData> Pegs::pegOrderFeeRates(const proto::TransItem& item) const
{
    const auto order = pegOrderIdForTransItem(item);
    if (!order) {
        return std::nullopt;
    }
    const auto it = m_fees.find(*order);
    return it == m_fees.end() ? std::nullopt : std::optional{it->second};
}

// Peg orders are searched before the wallet's transactions, so a transaction known to both yields
// the peg item. Unlike knowsPegTx, the first search ignores the item's own id. The result is a
// copy and stays valid after an update.
std::optional<proto::TransItem> Pegs::pegDetailsTransItem(const QString& txid) const
{
    const std::string id = ptext(txid);
    for (const auto& [order, items] : m_pegOrders) {
        for (const auto& item : items) {
            if (item.has_peg() && (item.peg().txid_recv() == id || item.peg().txid_send() == id)) {
                return item;
            }
        }
    }
    if (const proto::TransItem* item = m_trading.state().transactions().store().find(id)) {
        return *item;
    }
    return std::nullopt;
}

QString Pegs::pegDetailsItemId(const QString& txid) const
{
    // An unset protobuf string reads as empty, so an empty txid would match the first peg that
    // still lacks one of its two transaction ids.
    if (txid.isEmpty()) return {};
    const auto item = pegDetailsTransItem(txid);
    return item ? qtext(item->id()) : QString{};
}

namespace {

// The pointer refers into the caller's list and is valid until that list changes; updatePegs and
// clearPegOrders both end its life, so use it at once and do not store it.
const proto::TransItem* itemById(const std::vector<std::pair<QString, std::vector<proto::TransItem>>>& orders,
                                 const QString& itemId)
{
    const std::string id = ptext(itemId);
    for (const auto& [order, items] : orders) {
        for (const auto& item : items) {
            if (item.id() == id) {
                return &item;
            }
        }
    }
    return nullptr;
}

}  // namespace

bool Pegs::feeChangeAvailable(const QString& itemId) const
{
    const proto::TransItem* item = itemById(m_pegOrders, itemId);
    return item != nullptr && trading::pegFeeChangeAvailable(*item);
}

QString Pegs::pegOrderIdOf(const QString& itemId) const
{
    const proto::TransItem* item = itemById(m_pegOrders, itemId);
    return item != nullptr ? pegOrderIdForTransItem(*item).value_or(QString{}) : QString{};
}

// Empty both for an unknown item and for an order whose fee has not arrived.
QString Pegs::pegOrderFeeRateOf(const QString& itemId) const
{
    const proto::TransItem* item = itemById(m_pegOrders, itemId);
    const auto fee = item != nullptr ? pegOrderFeeRates(*item) : std::nullopt;
    return fee ? q(fee->feeRate.toString()) : QString{};
}

bool Pegs::isPegFeeRaise(const QString& orderId, double feeRate) const
{
    const auto it = m_fees.find(orderId);
    // An order without a stored fee is passed on as no current rate, which leaves that case to the
    // trading helper.
    return trading::isPegFeeRaise(it == m_fees.end() ? std::nullopt : std::optional{it->second.feeRate}, feeRate);
}

// The rate is checked first, so the user is not asked to approve an edit that would be refused
// anyway.
void Pegs::editPegFee(const QString& orderId, double feeRate)
{
    // A rate that is not higher would not move a stuck peg-out, yet costs the user a
    // confirmation and the server a request.
    if (!isPegFeeRaise(orderId, feeRate)) {
        logger().w(QStringLiteral("editPegFee: a rate that does not raise the order's fee is refused"));
        return;
    }
    // The message is completed before authorization and captured by copy, so the callback does not
    // depend on this function's locals or arguments.
    proto::To to;
    to.mutable_peg_edit()->set_order_id(ptext(orderId));
    to.mutable_peg_edit()->set_fee_rate(feeRate);
    // A higher fee is paid out of the user's peg-out: only with the user's consent.
    m_trading.authorize([this, to](bool granted) {
        if (granted) {
            (void)m_trading.send(to);
        }
    });
}

// Signals even when the result equals the last one, so a second identical failure is announced
// too. The result stays until releasePage clears it.
void Pegs::setPegOutEditResult(EditResult result, const QString& error)
{
    note("pegOutEditFeeRateResult", QStringLiteral(".setResult"));
    m_editResult = result;
    m_editError = error;
    written();
    emit pegOutEditResultChanged();
}

// A status may carry some of the limits: an absent field keeps its earlier value. Changes are
// gathered in one flag, so four new values cause one limitsChanged, not four.
void Pegs::setLimits(const proto::ServerStatus& status)
{
    bool changed = false;
    if (status.has_min_peg_in_amount()) {
        note("pegInMinimumAmount", QLatin1Char('=') + QString::number(status.min_peg_in_amount()));
        changed |= assign(m_pegInMinimum, std::optional<qint64>{status.min_peg_in_amount()});
    }
    if (status.has_server_fee_percent_peg_in()) {
        // Seventeen significant digits are enough to restore a double exactly; 0.1 is noted as
        // 0.10000000000000001.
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
        emit pageChanged();
    }
}

// The plain integer without unit or formatting; empty until a status has brought a minimum, so
// unknown and 0 stay distinct.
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
    // Kept in two forms that must change together: the sorted messages feed feeRateHelper, and the
    // FeeRate copies feed quickFeeRates.
    m_sortedRates = trading::sortedFeeRates(status.bitcoin_fee_rates());
    m_feeRates.clear();
    for (const auto& rate : m_sortedRates) {
        m_feeRates.push_back(FeeRate{rate.blocks(), rate.value()});
    }
    emit bitcoinFeeRatesChanged();
}

// An empty text stands for no current rate. The helper is built anew for each call, so it works
// with the latest rates.
trading::PegOutFeeRateHelper Pegs::feeRateHelper(const QString& currentRate) const
{
    return trading::PegOutFeeRateHelper{m_sortedRates,
                                        currentRate.isEmpty() ? std::nullopt : std::optional{ptext(currentRate)}};
}

double Pegs::defaultFeeRate(const QString& currentRate) const
{
    return feeRateHelper(currentRate).defaultFeeRate();
}

QVariantList Pegs::quickFeeRates() const
{
    QVariantList out;
    for (const FeeRate& rate : m_feeRates) {
        // Compares with the last value added, so just neighbouring repeats collapse: 5, 5, 3 gives
        // 5, 3, while 5, 3, 5 would stay as it is.
        if (out.isEmpty() || out.back().toDouble() != rate.satPerVbyte) {
            out.append(rate.satPerVbyte);
        }
    }
    return out;
}

QString Pegs::feeRateLabel(double rate, bool twoDecimals) const
{
    // With two decimals 1.5 reads "1.50"; otherwise the shared fee rate format applies.
    return twoDecimals ? QString::number(rate, 'f', 2) : QString::fromStdString(trading::feeRateText(rate));
}

QVariantList Pegs::sliderValues(const QString& currentRate) const
{
    const auto values = feeRateHelper(currentRate).sliderValues();
    // Exactly three entries are read, so the helper's result must hold at least three.
    return {values[0], values[1], values[2]};
}

void Pegs::refreshPegOutAmount()
{
    note("pegRepository", QStringLiteral(".getPegOutAmount"));
    // Emitted before the request, so directly connected slots have finished by the time
    // getPegOutAmount reads the amounts and the fee rate.
    emit pegOutAmountWanted();
    getPegOutAmount();
}

void Pegs::setSubscribedValue(const proto::From_SubscribedValue& value)
{
    note("pegSubscribedValue", QStringLiteral(".setState"));
    // The update is applied to the current values and the result compared, so a message that
    // changes nothing neither signals nor forgets the sent page.
    const auto next = trading::applySubscribedValue(m_subscribed, value);
    if (next == m_subscribed) {
        return;
    }
    m_subscribed = next;
    forgetActivePage();
    emit subscribedValueChanged();
}

QString Pegs::pegInMinAmount() const
{
    return q(trading::pegInMinimumText(m_subscribed, m_trading.asset(m_trading.state().assets().liquidAssetId())));
}

QString Pegs::pegInMinimumText() const
{
    const QString minimum = pegInMinAmount();
    // Without a known minimum the whole line is empty, instead of a label with a gap where the
    // amount belongs.
    if (minimum.isEmpty()) {
        return {};
    }
    return symbolicText("Pegs", QT_TRANSLATE_NOOP("Pegs", "PEGIN_MINIMUM_BTC_AMOUNT"), "Minimum amount: {} BTC",
                        minimum);
}

QString Pegs::pegInWalletBalance() const
{
    return q(trading::pegAmountText(m_subscribed.pegInWalletBalance,
                                    m_trading.asset(m_trading.state().assets().liquidAssetId())));
}

QString Pegs::pegOutNextBlockFeeRate() const
{
    return q(trading::feeRateText(m_subscribed.pegOutNextBlockFeeRate));
}

void Pegs::setActivePage(ActivePage page)
{
    // Stored even when nothing can be sent now, so a later announcement still knows which page is
    // shown.
    m_shownPage = page;
    announceActivePage();
}

// The count stops at zero. If an unmatched close took it to -1, the next open would reach just 0
// and the pop-up would not count as open.
void Pegs::pegDetailsShown(bool shown)
{
    // Counted, so a pop-up replacing another does not hand the page back in between.
    m_pegDetailsOpen = std::max(0, m_pegDetailsOpen + (shown ? 1 : -1));
    announceActivePage();
}

void Pegs::announceActivePage()
{
    // An open details pop-up counts as the peg-out page, whatever page lies beneath it; once the
    // last one closes, the shown page applies again.
    const ActivePage page = m_pegDetailsOpen > 0 ? ActivePage::PegOut : m_shownPage;
    // An empty m_sentPage equals no page, not even Other, so after forgetActivePage this test lets
    // the next announcement through.
    if (page == m_sentPage) {
        return;
    }
    const ClientState& client = m_trading.state().client();
    if (!client.initialized() || !client.serverConnected()) {
        return;
    }
    proto::To to;
    // Converted by number, so the values of ActivePage must stay in step with those of
    // proto::ActivePage.
    to.set_active_page(static_cast<proto::ActivePage>(page));
    // Remembered after a successful send; a failed one leaves m_sentPage alone, and the next
    // announcement tries again.
    if (m_trading.send(to)) {
        m_sentPage = page;
    }
}

// Asks the server for the other side of a peg-out. The old quote is dropped before the checks, so
// an early return leaves no quote that belongs to earlier input.
void Pegs::getPegOutAmount()
{
    clearNetworkStates();
    // Whatever was asked before no longer matches what the page shows.
    m_pegOutAnswerWanted = false;
    m_pegOutQuote.reset();
    if (type() != trading::SwapType::pegOut) {
        return;
    }
    std::optional<std::int64_t> send;
    std::optional<std::int64_t> recv;
    // At most one side is filled, the one the user typed; with neither typed, both stay empty and
    // no question is sent.
    if (m_typed == TypedSide::Send) {
        send = sendSatoshi();
    } else if (m_typed == TypedSide::Recv) {
        recv = recvSatoshi();
    }
    // The amount must be at least 1 satoshi: an unreadable, empty or zero amount stops here.
    if (!(send && *send >= 1) && !(recv && *recv >= 1)) {
        return;
    }
    if (!m_feeRate) {
        return;
    }
    proto::To to;
    auto* request = to.mutable_peg_out_amount();
    request->set_fee_rate(*m_feeRate);
    // Tells the server which side the amount belongs to: true for the send amount, false for the
    // receive amount.
    request->set_is_send_entered(send.has_value());
    request->set_amount(send ? *send : *recv);
    if (m_trading.send(to)) {
        // Counted after a successful send, so a question that never left does not wait for an
        // answer.
        ++m_pegOutQuestions;
        m_pegOutAnswerWanted = true;
    }
}

void Pegs::setPegAddresses(const QString& pegAddressServer, const QString& recvAddressExternal)
{
    note("swapPegAddressServer", QLatin1Char('=') + pegAddressServer);
    note("swapRecvAddressExternal", QLatin1Char('=') + recvAddressExternal);
    // The single | is deliberate: || would skip the second assignment whenever the first address
    // changed.
    bool changed = assign(m_pegAddressServer, pegAddressServer) | assign(m_recvAddressExternal, recvAddressExternal);
    if (pegAddressServer.isEmpty()) {
        // The state is read before the reset, so ending a check is announced even when both
        // addresses were already empty.
        changed = changed || m_receiveCheck.state() != trading::PegInReceiveCheck::State::none;
        m_receiveCheck.reset();
    } else {
        // Announced even for the same addresses, since starting the check can alter the deposit
        // address and the check state that QML reads.
        changed = true;
        if (m_receiveCheck.started(ptext(pegAddressServer), ptext(recvAddressExternal))) {
            // Every receive address handed out so far, the fresh one of this peg-in included.
            proto::To to;
            to.set_load_addresses(proto::REG);
            // The check is told that its question did not go out, as no answer will come for it.
            if (!m_trading.send(to)) m_receiveCheck.askFailed();
        }
    }
    if (changed) {
        written();
        emit pegAddressesChanged();
        emit pageChanged();
    }
}

void Pegs::retranslate()
{
    emit pageChanged();
    // The minimum's text and the info lines (which follow this signal) are made in C++.
    emit subscribedValueChanged();
}

QList<PegInInfoLineView> Pegs::pegInInfoLines() const
{
    const auto translate = translatorOf("PegInInfoLines");
    QList<PegInInfoLineView> lines;
    // Built afresh on each read from the subscribed values, the peg-in fee percent and the wallet
    // balance text, in the current language.
    for (const auto& line :
         trading::pegInInfoLines(m_subscribed, m_pegInFeePercent, ptext(pegInWalletBalance()), translate)) {
        lines.append(
            {.gapBefore = line.gapBefore, .lead = q(line.lead), .amount = q(line.amount), .tail = q(line.tail)});
    }
    return lines;
}

// Taken from the check and not from m_pegAddressServer, so the check decides whether an address is
// shown.
QString Pegs::pegInDepositAddress() const { return q(m_receiveCheck.depositAddress()); }

// Converted by number: PegInCheck must list its values in the same order as
// PegInReceiveCheck::State.
Pegs::PegInCheck Pegs::pegInCheck() const { return static_cast<PegInCheck>(static_cast<int>(m_receiveCheck.state())); }

void Pegs::addressesAnswered(const proto::From_LoadAddresses& loaded)
{
    // Answers the check does not take up end here, without a signal. One that it does is announced
    // whether or not the address proved to be the wallet's own.
    if (m_receiveCheck.answered(loaded)) {
        if (m_receiveCheck.state() != trading::PegInReceiveCheck::State::own) {
            logger().w(QStringLiteral(
                "the peg-in's receive address is not one of the wallet's: the deposit address is withheld"));
        }
        emit pegAddressesChanged();
    }
}

void Pegs::setSwapNetworkError(const QString& error)
{
    // Repeating the held error does nothing. An empty text clears the error but does not end a
    // waiting request.
    if (assign(m_swapNetworkError, error)) {
        note("swapNetworkError", QLatin1Char('=') + error);
        if (!error.isEmpty()) {
            written();
            // A failure ends the request that was waiting: its button acts again.
            if (m_sent) {
                resetSwapState();
            }
        }
        emit swapNetworkErrorChanged();
        emit pageChanged();
    }
}

void Pegs::resetSwapState()
{
    note("swapState", QStringLiteral(".reset"));
    // The signal is sent just when a request was waiting, so calling this at other times is
    // harmless to readers.
    if (m_sent) {
        m_sent = false;
        emit pageChanged();
    }
}

// The server's deposit address and its check are not cleared here; forgetWallet does that. All
// fields are reset before the first signal, so no reader sees a half-cleared page.
void Pegs::releasePage()
{
    m_recvAssetId.reset();
    m_sendText.clear();
    m_recvText.clear();
    m_typed = TypedSide::Empty;
    // Goes back to a usable rate and not to none, so getPegOutAmount does not stop for want of a
    // fee rate on the next visit.
    m_feeRate = 1.0;
    m_recvAddressExternal.clear();
    m_swapNetworkError.clear();
    m_sent = false;
    m_editResult = EditResult::None;
    m_editError.clear();
    emit pegAddressesChanged();
    emit swapNetworkErrorChanged();
    emit pegOutEditResultChanged();
    emit pageChanged();
}

void Pegs::forgetWallet()
{
    clearPegOrders();
    m_pegOutAnswerWanted = false;
    // The pending answer is disowned along with the quote, since it would belong to the wallet
    // being left.
    m_pegOutQuote.reset();
    m_shownPage = ActivePage::Other;
    // Cleared along with the shown page, so the next wallet's first page goes out even if it is
    // the one sent last.
    m_sentPage.reset();
    m_pegMode = false;
    m_sendAssetId.reset();
    m_pegAddressServer.clear();
    m_receiveCheck.reset();
    // Called after the asset, address and check resets, because its signals also announce those.
    releasePage();
    emit pegOrdersChanged();
}

// Adds what forgetWallet keeps: limits, fee percents, Bitcoin fee rates and subscribed values.
// Their signals follow once all are cleared, so the info lines are not rebuilt from a mix of old
// and new values.
void Pegs::reset()
{
    forgetWallet();
    m_pegInMinimum.reset();
    m_pegOutMinimum.reset();
    m_pegInFeePercent = 0.0;
    m_pegOutFeePercent = 0.0;
    m_feeRates.clear();
    m_sortedRates.clear();
    m_subscribed = {};
    emit limitsChanged();
    emit bitcoinFeeRatesChanged();
    emit subscribedValueChanged();
}

}  // namespace corvanta::app
