// The swap and peg page of the pegs family: its assets and type, amounts, address,
// fee choice and submission, and the library's peg-out amounts.
#include "app/state/peg_state.h"

#include "app/money/amount_text.h"
#include "app/money/satoshi.h"
#include "app/state/app_state.h"
#include "app/state/trading_context.h"
#include "app/state/view_scopes.h"

namespace corvanta::app {

namespace {

QString q(const std::string& text)
{
    return QString::fromStdString(text);
}

QString bitcoinId()
{
    return QString(64, QLatin1Char('0'));
}

}  // namespace

trading::PegAssetIds Pegs::pegIds() const
{
    return {ptext(bitcoinId()), ptext(m_trading.state().assets().liquidAssetId())};
}

std::vector<trading::SwapListAsset> Pegs::swapAssets() const
{
    std::vector<trading::SwapListAsset> out;
    for (const auto& [id, asset] : m_trading.state().assets().assets().rows()) {
        out.push_back({asset.asset_id(), asset.instant_swaps()});
    }
    return out;
}

QString Pegs::sendAssetId() const
{
    return m_sendAssetId.value_or(m_trading.state().assets().liquidAssetId());
}

QString Pegs::recvAssetId() const
{
    const auto ids = pegIds();
    const std::string send = ptext(sendAssetId());
    const auto list = trading::swapReceiveAssetIds(m_pegMode, send, ids, swapAssets());
    const QString stored = m_recvAssetId.value_or(m_trading.state().assets().tetherAssetId());
    return q(trading::swapReceiveAssetId(m_pegMode, send, ptext(stored), list, ids));
}

QStringList Pegs::deliverAssetIds() const
{
    QStringList out;
    for (const auto& id : trading::swapDeliverAssetIds(m_pegMode, pegIds(), swapAssets())) {
        out.append(q(id));
    }
    return out;
}

QStringList Pegs::receiveAssetIds() const
{
    QStringList out;
    for (const auto& id : trading::swapReceiveAssetIds(m_pegMode, ptext(sendAssetId()), pegIds(), swapAssets())) {
        out.append(q(id));
    }
    return out;
}

trading::SwapType Pegs::type() const
{
    return trading::swapType(ptext(sendAssetId()), ptext(recvAssetId()), pegIds());
}

Pegs::SwapType Pegs::swapType() const
{
    switch (type()) {
    case trading::SwapType::atomic:
        return SwapType::Atomic;
    case trading::SwapType::pegIn:
        return SwapType::PegIn;
    case trading::SwapType::pegOut:
        return SwapType::PegOut;
    }
    return SwapType::Atomic;
}

QString Pegs::swapTypeString() const
{
    switch (type()) {
    case trading::SwapType::pegOut:
        return tr("Peg-Out");
    case trading::SwapType::pegIn:
        return tr("Peg-In");
    case trading::SwapType::atomic:
        return tr("Swap");
    }
    return {};
}

bool Pegs::sendWalletExternal() const
{
    return trading::sendWallet(type()) == trading::SwapWallet::external;
}

bool Pegs::recvWalletExternal() const
{
    return trading::recvWallet(type()) == trading::SwapWallet::external;
}

Pegs::AddrType Pegs::addrType() const
{
    return trading::swapAddrType(type()) == trading::AddrType::bitcoin ? AddrType::Bitcoin : AddrType::Elements;
}

QString Pegs::addrTypeString() const
{
    return addrType() == AddrType::Bitcoin ? QStringLiteral("Bitcoin") : QStringLiteral("Liquid");
}

std::int64_t Pegs::sendSatoshi() const
{
    if (m_sendText.isEmpty()) {
        return 0;
    }
    const QString id = sendAssetId();
    const proto::Asset* asset = m_trading.asset(id);
    return money::satoshiForAmount(ptext(m_sendText), asset != nullptr ? static_cast<int>(asset->precision()) : 8);
}

std::int64_t Pegs::recvSatoshi() const
{
    if (m_recvText.isEmpty()) {
        return 0;
    }
    const proto::Asset* asset = m_trading.asset(recvAssetId());
    return money::satoshiForAmount(ptext(m_recvText), asset != nullptr ? static_cast<int>(asset->precision()) : 8);
}

QString Pegs::addressError() const
{
    // The outside address is checked as what the page needs: a Bitcoin address for a
    // peg-out, a Liquid one otherwise.
    if (m_recvAddressExternal.isEmpty() || m_trading.addressValid(m_recvAddressExternal, trading::swapAddrType(type()))) {
        return {};
    }
    return tr("Wrong address");
}

bool Pegs::showAddressLabel() const
{
    return !m_recvAddressExternal.isEmpty() &&
           m_trading.addressValid(m_recvAddressExternal, trading::swapAddrType(type()));
}

bool Pegs::showInsufficientFunds() const
{
    if (!m_swapNetworkError.isEmpty()) {
        return false;
    }
    const std::int64_t amount = sendSatoshi();
    return amount > 0 && amount > m_trading.availableBalance(sendAssetId());
}

bool Pegs::swapEnabled() const
{
    trading::SwapSubmitState state;
    state.idle = !m_sent;
    state.type = type();
    state.sendAmount = sendSatoshi();
    state.recvAmount = recvSatoshi();
    state.insufficientFunds = showInsufficientFunds();
    state.addressEmpty = m_recvAddressExternal.isEmpty();
    state.addressError = !addressError().isEmpty();
    state.pegOutAnswered = pegOutAnswered();
    return trading::swapEnabled(state);
}

QString Pegs::swapPriceText() const
{
    const double percent = type() == trading::SwapType::pegIn ? m_pegInFeePercent : m_pegOutFeePercent;
    const auto text = trading::swapPriceText(percent);
    return text ? q(*text) : QString{};
}

bool Pegs::pegOutAnswered() const
{
    return m_pegOutQuote && m_pegOutQuestions == 0 && m_feeRate &&
        m_pegOutQuote->is_send_entered() == (m_typed == TypedSide::Send) && m_pegOutQuote->fee_rate() == *m_feeRate;
}

void Pegs::editSendAmount(const QString& text)
{
    // The other side's figure belonged to the amount before: "0" until the library
    // answers for this one.
    if (m_sent) resetSwapState();
    m_recvText = QStringLiteral("0");
    m_sendText = text;
    m_typed = TypedSide::Send;
    written();
    emit pageChanged();
    getPegOutAmount();
}

void Pegs::editRecvAmount(const QString& text)
{
    // Not asked for at once: the next question (a fee rate, the server's status, MAX, an
    // edit of the deliver side) carries this amount.
    if (m_sent) resetSwapState();
    m_sendText = QStringLiteral("0");
    m_recvText = text;
    m_typed = TypedSide::Recv;
    written();
    emit pageChanged();
}

void Pegs::setRecvAddressExternal(const QString& address)
{
    if (address == m_recvAddressExternal) {
        return;
    }
    m_recvAddressExternal = address;
    written();
    emit pegAddressesChanged();
    emit pageChanged();
}

void Pegs::setFeeRate(double feeRate)
{
    note("bitcoinCurrentFeeRate", QLatin1Char('=') + QString::number(feeRate, 'g', 17));
    m_feeRate = feeRate;
    written();
    emit pageChanged();
    getPegOutAmount();
}

void Pegs::chooseDefaultFeeRate()
{
    // The same rate again changes nothing, so the amounts are not asked for again.
    const double rate = defaultFeeRate();
    if (m_feeRate != rate) {
        setFeeRate(rate);
    }
}

void Pegs::clearNetworkStates()
{
    setSwapNetworkError({});
}

void Pegs::swapReset()
{
    note("swapHelper", QStringLiteral(".swapReset"));
    clearNetworkStates();
    resetSwapState();
}

void Pegs::clearSwapAmounts()
{
    note("swapHelper", QStringLiteral(".clearAmounts"));
    clearNetworkStates();
    m_sendText.clear();
    m_recvText.clear();
    m_typed = TypedSide::Empty;
    m_pegOutQuote.reset();
    emit pageChanged();
}

void Pegs::setSendAssetId(const QString& id)
{
    swapReset();
    m_sendAssetId = id;
    emit pageChanged();
}

void Pegs::setRecvAssetId(const QString& id)
{
    swapReset();
    m_recvAssetId = id;
    written();
    emit pageChanged();
}

void Pegs::setDeliverAsset(const QString& assetId)
{
    clearSwapAmounts();
    setSendAssetId(assetId);
}

void Pegs::setReceiveAsset(const QString& assetId)
{
    clearSwapAmounts();
    setRecvAssetId(assetId);
}

void Pegs::toggleAssets()
{
    const QString send = sendAssetId();
    const QString recv = recvAssetId();
    setSendAssetId(recv);
    setRecvAssetId(send);
    setRecvAddressExternal({});
    clearSwapAmounts();
}

void Pegs::switchToPegs()
{
    note("swapHelper", QStringLiteral(".switchToPegs"));
    m_pegMode = true;
    setSendAssetId(bitcoinId());
    setRecvAddressExternal({});
    clearSwapAmounts();
    swapReset();
}

void Pegs::selectPegPage(ActivePage page)
{
    setActivePage(page);
    if (!m_pegMode) {
        switchToPegs();
    }
    const QString deliver = page == ActivePage::PegOut ? m_trading.state().assets().liquidAssetId() : bitcoinId();
    if (sendAssetId() == deliver) {
        return;
    }
    // The other direction: what was typed for this one means nothing there.
    setRecvAddressExternal({});
    setDeliverAsset(deliver);
}

void Pegs::switchToSwaps()
{
    note("swapHelper", QStringLiteral(".switchToSwaps"));
    m_pegMode = false;
    m_sendAssetId.reset();
    m_recvAssetId.reset();
    setRecvAddressExternal({});
    clearSwapAmounts();
    swapReset();
}

void Pegs::onMaxSendPressed()
{
    const QString id = sendAssetId();
    const proto::Asset* asset = m_trading.asset(id);
    const int precision = asset != nullptr ? static_cast<int>(asset->precision()) : 8;
    m_typed = TypedSide::Send;
    m_sendText = q(money::amountToString(
        {.amount = m_trading.availableBalance(id), .precision = precision, .trailingZeroes = true}));
    written();
    emit pageChanged();
    getPegOutAmount();
}

void Pegs::swapAccept()
{
    // Everything the request carries is read now, before the wait for the user: what
    // was checked is what is sent.
    const trading::SwapType swap = type();
    const std::int64_t send = sendSatoshi();
    const QString sendId = sendAssetId();
    const bool sendEntered = m_typed == TypedSide::Send;
    const QString address = m_recvAddressExternal;
    const std::optional<double> feeRate = m_feeRate;
    const std::optional<proto::From_PegOutAmount_Amounts> quote = m_pegOutQuote;
    Dialogs& dialogs = m_trading.state().dialogs();
    if (swap != trading::SwapType::pegIn && (send < 1 || send > m_trading.availableBalance(sendId))) {
        dialogs.showErrorDialog(tr("Please enter correct amount"));
        return;
    }
    if (swap == trading::SwapType::pegOut && !m_trading.addressValid(address, trading::swapAddrType(swap))) {
        //: A peg-out's receive address is not valid; {} is the network ("Bitcoin").
        dialogs.showErrorDialog(tr("PLEASE_ENTER_CORRECT_ADDRESS").replace(QStringLiteral("{}"), addrTypeString()));
        return;
    }
    // A peg-out goes out with the amounts of the library's answer to what the page
    // shows; until that answer is in there is nothing to send.
    if (swap == trading::SwapType::pegOut && !pegOutAnswered()) {
        return;
    }
    note("swapHelper", QStringLiteral(".swapAccept"));
    m_trading.authorize([=, this](bool granted) {
        if (!granted) {
            return;
        }
        proto::To to;
        if (swap == trading::SwapType::pegIn) {
            to.mutable_peg_in_request();
        } else if (swap == trading::SwapType::pegOut && feeRate) {
            auto* request = to.mutable_peg_out_request();
            request->set_send_amount(quote->send_amount());
            request->set_recv_amount(quote->recv_amount());
            request->set_is_send_entered(sendEntered);
            request->set_fee_rate(*feeRate);
            request->set_recv_addr(ptext(address));
        } else {
            return;
        }
        if (m_trading.send(to)) {
            markSwapSent();
        }
    });
}

void Pegs::markSwapSent()
{
    note("swapState", QStringLiteral("=sent"));
    m_sent = true;
    written();
    emit pageChanged();
}

void Pegs::requestPegInAddress()
{
    if (m_sent) {
        return;
    }
    proto::To to;
    to.mutable_peg_in_request();
    if (m_trading.send(to)) {
        markSwapSent();
    }
}

void Pegs::clearPegInAddress()
{
    setPegAddresses({}, m_recvAddressExternal);
}

void Pegs::pegStop()
{
    swapReset();
    m_trading.state().pageStatus().set(Status::Registered);
}

base::Result<void> Pegs::onPegOutAmountReceived(const proto::From_PegOutAmount& amount)
{
    note("swapHelper", QStringLiteral(".onPegOutAmountReceived"));
    // The library answers in the order it was asked: only the answer to the latest
    // question counts, and only while the page still shows what was asked. An earlier
    // one (for an amount, side or fee rate the user has since changed) would fill in a
    // wrong figure.
    if (m_pegOutQuestions > 0) {
        --m_pegOutQuestions;
    }
    const bool current = m_pegOutQuestions == 0 && m_pegOutAnswerWanted && type() == trading::SwapType::pegOut;
    switch (amount.result_case()) {
    case proto::From_PegOutAmount::kErrorMsg:
        if (current) {
            m_pegOutAnswerWanted = false;
            setSwapNetworkError(q(amount.error_msg()));
        }
        return {};
    case proto::From_PegOutAmount::kAmounts: {
        const auto& amounts = amount.amounts();
        if (!current || amounts.is_send_entered() != (m_typed == TypedSide::Send) ||
            amounts.fee_rate() != m_feeRate.value_or(-1.0)) {
            return {};
        }
        m_pegOutAnswerWanted = false;
        m_pegOutQuote = amounts;
        if (amounts.is_send_entered()) {
            m_recvText = q(trading::pegOutAmountText(amounts.recv_amount()));
        } else {
            m_sendText = q(trading::pegOutAmountText(amounts.send_amount()));
        }
        written();
        emit pageChanged();
        return {};
    }
    case proto::From_PegOutAmount::RESULT_NOT_SET:
        break;
    }
    return base::fail(base::ErrorCode::invalid_input, "unexpected message");
}

}  // namespace corvanta::app
