#include "app/wallet/tx_item.h"

#include <limits>
#include <unordered_set>

#include <QDateTime>
#include <QtGlobal>

#include "app/money/amount_text.h"
#include "app/money/swap_price.h"

namespace corvanta::app::wallet {

namespace {

std::int64_t negated(std::int64_t amount)
{
    return amount == std::numeric_limits<std::int64_t>::min() ? std::numeric_limits<std::int64_t>::max() : -amount;
}

bool isFeeBalance(const proto::Balance& balance, std::string_view liquidAssetId, std::int64_t fee)
{
    return balance.asset_id() == liquidAssetId && balance.amount() == negated(fee);
}

const proto::Balance* firstWhere(const proto::TransItem& item, auto predicate)
{
    if (!item.has_tx()) return nullptr;
    for (const auto& balance : item.tx().balances()) {
        if (predicate(balance)) return &balance;
    }
    return nullptr;
}

std::string signedUnits(std::int64_t amount, int precision, bool forceSign)
{
    return money::amountToString({.amount = amount, .forceSign = forceSign, .precision = precision,
                                  .trailingZeroes = true, .useNumberFormatter = false});
}

}  // namespace

const Translate& untranslated()
{
    static const Translate identity = [](std::string_view key) { return std::string{key}; };
    return identity;
}

std::string_view toText(TxType type)
{
    switch (type) {
    case TxType::received: return "TxType.received";
    case TxType::sent: return "TxType.sent";
    case TxType::swap: return "TxType.swap";
    case TxType::internal: return "TxType.internal";
    case TxType::unknown: return "TxType.unknown";
    case TxType::pegIn: return "TxType.pegIn";
    case TxType::pegOut: return "TxType.pegOut";
    }
    return {};
}

TxType txType(const proto::TransItem& item, std::string_view liquidAssetId)
{
    if (item.has_peg()) return item.peg().is_peg_in() ? TxType::pegIn : TxType::pegOut;
    if (!item.has_tx()) return TxType::unknown;
    const proto::Tx& tx = item.tx();
    std::vector<const proto::Balance*> rest;
    bool hadFee = false;
    for (const auto& balance : tx.balances()) {
        if (isFeeBalance(balance, liquidAssetId, tx.network_fee())) {
            hadFee = true;
        } else {
            rest.push_back(&balance);
        }
    }
    if (rest.empty() && hadFee) return TxType::internal;
    bool pos = false;
    bool neg = false;
    for (const auto* balance : rest) {
        pos = pos || balance->amount() > 0;
        neg = neg || balance->amount() < 0;
    }
    if (rest.size() == 2 && pos && neg && rest[0]->asset_id() != rest[1]->asset_id()) return TxType::swap;
    if (pos && !neg) return TxType::received;
    if (neg && !pos) return TxType::sent;
    return TxType::unknown;
}

std::string_view txTypeName(TxType type)
{
    switch (type) {
    case TxType::received:
        return QT_TRANSLATE_NOOP("TransItemHelper", "Received");
    case TxType::sent:
        return QT_TRANSLATE_NOOP("TransItemHelper", "Sent");
    case TxType::swap:
        return QT_TRANSLATE_NOOP("TransItemHelper", "Swap");
    case TxType::internal:
        return QT_TRANSLATE_NOOP("TransItemHelper", "Internal");
    case TxType::unknown:
        return QT_TRANSLATE_NOOP("TransItemHelper", "Unknown");
    case TxType::pegIn:
        return QT_TRANSLATE_NOOP("TransItemHelper", "Peg-In");
    case TxType::pegOut:
        return QT_TRANSLATE_NOOP("TransItemHelper", "Peg-Out");
    }
    return {};
}

std::string_view txImageAssetName(TxType type)
{
    switch (type) {
    case TxType::received: return "assets/tx_icons/recv.svg";
    case TxType::sent: return "assets/tx_icons/sent.svg";
    case TxType::swap: return "assets/tx_icons/swap.svg";
    case TxType::internal: return "assets/tx_icons/internal.svg";
    case TxType::unknown: return "assets/tx_icons/unknown.svg";
    case TxType::pegIn: return "assets/tx_icons/pegin.svg";
    case TxType::pegOut: return "assets/tx_icons/pegout.svg";
    }
    return {};
}

std::string_view txFromAction(TxType type)
{
    switch (type) {
    case TxType::swap:
    case TxType::internal:
    case TxType::unknown:
    case TxType::sent:
        return QT_TRANSLATE_NOOP("TransItemHelper", "Sent");
    case TxType::received:
        return QT_TRANSLATE_NOOP("TransItemHelper", "From");
    case TxType::pegIn:
        return QT_TRANSLATE_NOOP("TransItemHelper", "Received");
    case TxType::pegOut:
        return QT_TRANSLATE_NOOP("TransItemHelper", "To");
    }
    return {};
}

std::string_view txToAction(TxType type)
{
    switch (type) {
    case TxType::swap:
    case TxType::internal:
    case TxType::unknown:
    case TxType::received:
        return QT_TRANSLATE_NOOP("TransItemHelper", "Received");
    case TxType::sent:
        return QT_TRANSLATE_NOOP("TransItemHelper", "To");
    case TxType::pegIn:
        return QT_TRANSLATE_NOOP("TransItemHelper", "From");
    case TxType::pegOut:
        return QT_TRANSLATE_NOOP("TransItemHelper", "To");
    }
    return {};
}

bool pegHasRecv(const proto::Peg& peg)
{
    return peg.has_txid_recv() && !peg.txid_recv().empty();
}

std::string formatLocalTime(std::int64_t createdAtMs, const char* pattern, const QLocale& locale)
{
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(createdAtMs, Qt::LocalTime);
    QString text = locale.toString(local, QString::fromLatin1(pattern));
    // Names come from the language; digits stay 0-9, as in every amount: a date of the
    // language's own digits between right-to-left words and separators is reordered
    // into something else ("22:18:2014-11-2023"), and the export must stay readable.
    for (QChar& c : text) {
        if (c.isDigit() && c.unicode() > 0x7F) {
            c = QChar{u'0' + c.digitValue()};
        }
    }
    return text.toStdString();
}

std::int64_t localDay(std::int64_t createdAtMs)
{
    return QDateTime::fromMSecsSinceEpoch(createdAtMs, Qt::LocalTime).date().toJulianDay();
}

TransItemHelper::TransItemHelper(const proto::TransItem& item, const TxContext& context)
    : m_item{&item}, m_context{&context}, m_type{wallet::txType(item, context.liquidAssetId)}
{
}

TxStatus TransItemHelper::txStatus(const Translate& lookUp) const
{
    if (m_item->has_peg() && !m_item->has_confs()) {
        const bool done = pegHasRecv(m_item->peg());
        return TxStatus{done,
                        lookUp(done ? QT_TRANSLATE_NOOP("TransItemHelper", "Complete")
                                    : QT_TRANSLATE_NOOP("TransItemHelper", "Initiated"))};
    }
    if (m_item->has_confs()) {
        return TxStatus{false,
                        lookUp(QT_TRANSLATE_NOOP("TransItemHelper", "Unconfirmed")) + " " +
                            std::to_string(m_item->confs().count()) + "/" + std::to_string(m_item->confs().total())};
    }
    return TxStatus{true, lookUp(QT_TRANSLATE_NOOP("TransItemHelper", "Confirmed")) + " 2/2"};
}

std::string TransItemHelper::txDateTimeStr(const QLocale& locale) const
{
    return formatLocalTime(m_item->created_at(), "MMM d, yyyy 'at' HH:mm", locale);
}

TransItemHelper::TxId TransItemHelper::txId() const
{
    if (m_item->has_peg()) return TxId{m_item->peg().is_peg_in(), m_item->peg().txid_recv(), true};
    return TxId{true, m_item->has_tx() ? m_item->tx().txid() : std::string{}, false};
}

std::string TransItemHelper::detailsTxid() const
{
    if (m_item->has_peg()) return m_item->peg().is_peg_in() ? m_item->peg().txid_recv() : m_item->peg().txid_send();
    return m_item->has_tx() ? m_item->tx().txid() : std::string{};
}

TxBalance TransItemHelper::sentBalance() const
{
    const std::string& liquid = m_context->liquidAssetId;
    if (m_item->has_peg()) {
        const auto& peg = m_item->peg();
        return TxBalance{peg.is_peg_in() ? m_context->bitcoinAssetId : liquid, peg.amount_send()};
    }
    switch (m_type) {
    case TxType::sent: {
        const auto& balances = m_item->tx().balances();
        const proto::Balance* chosen = nullptr;
        if (balances.size() == 1) {
            chosen = &balances[0];
        } else {
            chosen = firstWhere(*m_item, [&](const proto::Balance& b) { return b.asset_id() != liquid; });
            // Several balances all in L-BTC: the first one stands for the payment.
            if (chosen == nullptr && !balances.empty()) chosen = &balances[0];
        }
        if (chosen == nullptr) return {};
        if (chosen->asset_id() == liquid)
            return TxBalance{chosen->asset_id(), negated(chosen->amount()) - m_item->tx().network_fee()};
        return TxBalance{chosen->asset_id(), negated(chosen->amount())};
    }
    case TxType::swap:
    case TxType::internal: {
        const proto::Balance* given = firstWhere(*m_item, [](const proto::Balance& b) { return b.amount() < 0; });
        return given == nullptr ? TxBalance{} : TxBalance{given->asset_id(), negated(given->amount())};
    }
    case TxType::received:
    case TxType::unknown:
    case TxType::pegIn:
    case TxType::pegOut: return {};
    }
    return {};
}

TxBalance TransItemHelper::recvBalance() const
{
    if (m_item->has_peg()) {
        const auto& peg = m_item->peg();
        return TxBalance{peg.is_peg_in() ? m_context->liquidAssetId : m_context->bitcoinAssetId, peg.amount_recv()};
    }
    if (m_type != TxType::received && m_type != TxType::swap) return {};
    const proto::Balance* received = firstWhere(*m_item, [](const proto::Balance& b) { return b.amount() > 0; });
    return received == nullptr ? TxBalance{} : TxBalance{received->asset_id(), received->amount()};
}

std::string TransItemHelper::tickerOrEmpty(std::string_view assetId) const
{
    const proto::Asset* asset = m_context->assets->find(assetId);
    return asset == nullptr ? std::string{} : asset->ticker();
}

std::string TransItemHelper::assetAmountToString(std::string_view assetId, std::int64_t amount) const
{
    const int precision = AssetUtils{*m_context->assets}.precisionForAssetId(assetId);
    return money::amountToStringNamed({.amount = amount, .ticker = tickerOrEmpty(assetId), .forceSign = true,
                                       .precision = precision, .trailingZeroes = true, .useNumberFormatter = false});
}

std::string TransItemHelper::txSendBalance() const
{
    const TxBalance sent = sentBalance();
    return assetAmountToString(sent.assetId, negated(sent.amount));
}

std::pair<bool, std::string> TransItemHelper::txReceivedBalance(const Translate& lookUp) const
{
    if (!recvMultipleOutputs()) {
        const TxBalance received = recvBalance();
        return {false, assetAmountToString(received.assetId, received.amount)};
    }
    std::vector<std::string> tickers;
    std::unordered_set<std::string> seen;
    for (const auto& balance : m_item->tx().balances()) {
        const proto::Asset* asset = m_context->assets->find(balance.asset_id());
        if (asset != nullptr && seen.insert(balance.asset_id()).second) tickers.push_back(asset->ticker());
        if (tickers.size() == 3) break;
    }
    // No known asset among several received ones: the list's own words.
    if (tickers.empty()) return {true, lookUp(MULTIPLE_OUTPUTS_TEXT)};
    std::string text;
    for (std::size_t i = 0; i < tickers.size(); ++i) {
        text += tickers[i];
        text += i + 1 < tickers.size() ? ", " : "...";
    }
    return {true, text};
}

std::pair<std::string, std::string> TransItemHelper::txSwapBalancesString() const
{
    const TxBalance received = recvBalance();
    const TxBalance sent = sentBalance();
    return {received.amount == 0 ? std::string{} : assetAmountToString(received.assetId, received.amount),
            assetAmountToString(sent.assetId, negated(sent.amount))};
}

AssetAmountText TransItemHelper::txPegInBalance() const
{
    const TxBalance received = recvBalance();
    return AssetAmountText{assetAmountToString(received.assetId, received.amount), received.assetId,
                           tickerOrEmpty(received.assetId)};
}

AssetAmountText TransItemHelper::txPegOutBalance() const
{
    const TxBalance sent = sentBalance();
    return AssetAmountText{assetAmountToString(sent.assetId, negated(sent.amount)), sent.assetId,
                           tickerOrEmpty(sent.assetId)};
}

AssetAmountText TransItemHelper::plainAmount(const TxBalance& balance, bool forceSign) const
{
    const int precision = AssetUtils{*m_context->assets}.precisionForAssetId(balance.assetId);
    return AssetAmountText{signedUnits(balance.amount, precision, forceSign), balance.assetId,
                           tickerOrEmpty(balance.assetId)};
}

AssetAmountText TransItemHelper::swapReceivedAmount() const
{
    return plainAmount(recvBalance(), true);
}

AssetAmountText TransItemHelper::swapDeliveredAmount() const
{
    const TxBalance sent = sentBalance();
    return plainAmount(TxBalance{sent.assetId, negated(sent.amount)}, true);
}

AssetAmountText TransItemHelper::networkFee() const
{
    const std::int64_t fee = m_item->has_tx() ? m_item->tx().network_fee() : 0;
    return plainAmount(TxBalance{m_context->liquidAssetId, negated(fee)}, fee != 0);
}

std::vector<AssetAmountText> TransItemHelper::balances(bool withoutFee) const
{
    std::vector<AssetAmountText> list;
    if (!m_item->has_tx()) return list;
    const proto::Tx& tx = m_item->tx();
    const AssetUtils utils{*m_context->assets};
    for (const auto& balance : tx.balances()) {
        const bool feeLike = balance.asset_id() == m_context->liquidAssetId &&
                             (balance.amount() == tx.network_fee() || balance.amount() == negated(tx.network_fee()));
        if (withoutFee && feeLike) continue;
        const proto::Asset* asset = m_context->assets->find(balance.asset_id());
        list.push_back(AssetAmountText{signedUnits(balance.amount(), utils.precisionForAssetId(balance.asset_id()), true),
                                       balance.asset_id(), asset == nullptr ? "???" : asset->ticker()});
    }
    return list;
}

std::vector<AssetAmountText> TransItemHelper::txBalances() const
{
    std::vector<AssetAmountText> list;
    if (!m_item->has_tx()) return list;
    const AssetUtils utils{*m_context->assets};
    for (const auto& balance : m_item->tx().balances()) {
        const proto::Asset* asset = m_context->assets->find(balance.asset_id());
        list.push_back(
            AssetAmountText{signedUnits(balance.amount(), utils.precisionForAssetId(balance.asset_id()), false),
                            balance.asset_id(), asset == nullptr ? "???" : asset->ticker()});
    }
    return list;
}

bool TransItemHelper::recvMultipleOutputs() const
{
    if (!m_item->has_tx()) return false;
    int positive = 0;
    for (const auto& balance : m_item->tx().balances()) positive += balance.amount() > 0 ? 1 : 0;
    return positive > 1;
}

bool TransItemHelper::sentMultipleOutputs() const
{
    if (m_type != TxType::sent) return false;
    int rest = 0;
    for (const auto& balance : m_item->tx().balances()) {
        if (!isFeeBalance(balance, m_context->liquidAssetId, m_item->tx().network_fee())) ++rest;
    }
    return rest > 1;
}

std::string TransItemHelper::txTargetPrice() const
{
    return m_type == TxType::swap ? price() : std::string{};
}

std::string TransItemHelper::price() const
{
    const proto::Balance* given = firstWhere(*m_item, [](const proto::Balance& b) { return b.amount() < 0; });
    const proto::Balance* received = firstWhere(*m_item, [](const proto::Balance& b) { return b.amount() >= 0; });
    const AssetUtils utils{*m_context->assets};
    const auto side = [&](const proto::Balance* balance) {
        if (balance == nullptr) return money::SwapSide{0, 8, ""};
        return money::SwapSide{balance->amount(), utils.precisionForAssetId(balance->asset_id()),
                               tickerOrEmpty(balance->asset_id())};
    };
    money::SwapPriceInput input;
    input.given = side(given);
    input.received = side(received);
    input.givenIsLbtc = given != nullptr && given->asset_id() == m_context->liquidAssetId;
    input.networkFee = m_item->has_tx() ? m_item->tx().network_fee() : 0;
    return money::swapPriceText(input);
}

std::string TransItemHelper::txPegInConversionRate() const
{
    if (!m_item->has_peg()) return "0.00%";
    const std::int64_t sent = m_item->peg().amount_send();
    const std::int64_t received = m_item->peg().amount_recv();
    if (sent == 0 || received == 0) return "0.00%";
    // received * 100 / sent, exactly, rounded once to the two decimals shown.
    const auto hundredfold = money::Decimal{received}.multiply(money::Decimal{100});
    if (!hundredfold) return "0.00%";
    const auto rate = hundredfold->divide(money::Decimal{sent}, 2, money::Rounding::halfAwayFromZero);
    return (rate ? rate->toFixed(2) : std::string{"0.00"}) + "%";
}

std::optional<TransItemHelper::PegTexts> TransItemHelper::pegTexts() const
{
    if (!m_item->has_peg()) return std::nullopt;
    const proto::Peg& peg = m_item->peg();
    const std::string sentTicker = peg.is_peg_in() ? "BTC" : "L-BTC";
    const std::string recvTicker = peg.is_peg_in() ? "L-BTC" : "BTC";
    const auto named = [](std::int64_t amount, const std::string& ticker) {
        return money::amountToStringNamed({.amount = amount, .ticker = ticker, .forceSign = false, .precision = 8});
    };
    std::string rate = txPegInConversionRate();
    rate.pop_back();  // the "%" goes before the blank
    PegTexts texts{named(peg.amount_send(), sentTicker), named(peg.amount_recv(), recvTicker),
                   "1 " + sentTicker + " = " + rate + "% " + recvTicker};
    if (!peg.is_peg_in()) texts.received += " - txFee";
    return texts;
}

std::string TransItemHelper::txPegInAddress() const
{
    return m_item->has_peg() ? m_item->peg().addr_send() : std::string{};
}

std::string TransItemHelper::txPegOutAddress() const
{
    return m_item->has_peg() ? m_item->peg().addr_recv() : std::string{};
}

std::optional<std::string> TransItemHelper::selectedFeeRate() const
{
    if (!m_context->pegFee) return std::nullopt;
    return m_context->pegFee->feeRate.normalized().toString();
}

std::optional<std::string> TransItemHelper::bitcoinNetworkFee() const
{
    if (!m_context->pegFee) return std::nullopt;
    return std::to_string(m_context->pegFee->bitcoinNetworkFee);
}

}  // namespace corvanta::app::wallet
