/*
 * Classifies the chosen pair of assets as a swap, a peg-in or a peg-out, and lets that type decide
 * which side lies outside the wallet, which kind of address applies and when the submit acts.
 * Server messages are folded one at a time into a PegSubscribedValues, which then feeds the
 * minimum and the peg-in explanation. Fee rates are sorted first and then handed to
 * PegOutFeeRateHelper, which derives the slider's range from them. PegInReceiveCheck is the one
 * type here that changes after construction: started comes first, answered or askFailed settles
 * it, and the deposit address stays hidden unless the result is State::own.
 */
#include "app/trading/swap_peg.h"

#include "app/money/amount_text.h"
#include "app/trading/market_rules.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace corvanta::app::trading {

std::string toText(SwapType type)
{
    switch (type) {
    case SwapType::atomic:
        return "SwapType.atomic()";
    case SwapType::pegIn:
        return "SwapType.pegIn()";
    case SwapType::pegOut:
        return "SwapType.pegOut()";
    }
    return {};
}

std::vector<std::string> swapDeliverAssetIds(bool pegMode, const PegAssetIds& ids,
                                             const std::vector<SwapListAsset>& assets)
{
    if (pegMode) {
        return {ids.bitcoin, ids.liquid};
    }
    std::vector<std::string> out;
    for (const auto& asset : assets) {
        // L-BTC is kept even when its own instantSwaps flag is off, but it is not added when
        // `assets` lacks it.
        if (asset.assetId == ids.liquid || asset.instantSwaps) {
            out.push_back(asset.assetId);
        }
    }
    return out;
}

std::vector<std::string> swapReceiveAssetIds(bool pegMode, const std::string& sendId, const PegAssetIds& ids,
                                             const std::vector<SwapListAsset>& assets)
{
    if (pegMode) {
        return {sendId == ids.liquid ? ids.bitcoin : ids.liquid};
    }
    // Outside peg mode a swap always has L-BTC on one side, so any other sent asset, an empty id
    // included, leaves a single choice.
    if (sendId != ids.liquid) {
        return {ids.liquid};
    }
    std::vector<std::string> out;
    for (const auto& asset : assets) {
        if (asset.instantSwaps) {
            out.push_back(asset.assetId);
        }
    }
    return out;
}

std::string swapReceiveAssetId(bool pegMode, const std::string& sendId, const std::string& storedRecvId,
                               const std::vector<std::string>& receiveList, const PegAssetIds& ids)
{
    // Only a swap that sends L-BTC offers a choice of what to receive, so only there does the
    // stored id count; it is returned as stored, without consulting receiveList.
    if (!pegMode && sendId == ids.liquid) {
        return storedRecvId;
    }
    return receiveList.empty() ? std::string{} : receiveList.front();
}

SwapType swapType(const std::string& sendId, const std::string& recvId, const PegAssetIds& ids)
{
    // Both ids must match for a peg. Bitcoin paired with anything but L-BTC falls through to
    // atomic.
    if (sendId == ids.bitcoin && recvId == ids.liquid) {
        return SwapType::pegIn;
    }
    if (sendId == ids.liquid && recvId == ids.bitcoin) {
        return SwapType::pegOut;
    }
    return SwapType::atomic;
}

SwapWallet sendWallet(SwapType type)
{
    return type == SwapType::pegIn ? SwapWallet::external : SwapWallet::local;
}

SwapWallet recvWallet(SwapType type)
{
    return type == SwapType::pegOut ? SwapWallet::external : SwapWallet::local;
}

AddrType swapAddrType(SwapType type)
{
    return type == SwapType::pegOut ? AddrType::bitcoin : AddrType::elements;
}

bool swapEnabled(const SwapSubmitState& s)
{
    if (!s.idle) {
        return false;
    }
    switch (s.type) {
    case SwapType::atomic:
        return s.sendAmount > 0 && s.recvAmount > 0 && !s.insufficientFunds;
    case SwapType::pegIn:
        // A peg-in is paid from outside the wallet (see sendWallet), so amounts, funds and address
        // play no part; being idle is enough.
        return true;
    case SwapType::pegOut:
        // recvAmount is not tested for a peg-out; pegOutAnswered stands for the library's reply
        // instead.
        return s.sendAmount > 0 && !s.insufficientFunds && !s.addressEmpty && !s.addressError && s.pegOutAnswered;
    }
    return false;
}

std::optional<std::string> conversionRatePercent(double feePercent)
{
    // NaN and infinities are turned away before decimalOf sees them, so callers get no text
    // instead of a meaningless figure. A fee of 0.25 gives "99.75".
    if (feePercent == 0.0 || !std::isfinite(feePercent)) {
        return std::nullopt;
    }
    const auto rate = money::Decimal{100}.subtract(decimalOf(feePercent));
    if (!rate) {
        return std::nullopt;
    }
    return rate->toFixed(2);
}

std::optional<std::string> swapPriceText(double feePercent)
{
    const auto percent = conversionRatePercent(feePercent);
    if (!percent) {
        return std::nullopt;
    }
    return "Conversion rate " + *percent + "%";
}

std::string pegOutAmountText(std::int64_t amount)
{
    // The precision is fixed, so no asset has to be known: 150000 becomes "0.00150000".
    return money::amountToString({.amount = amount, .precision = 8, .trailingZeroes = true});
}

// Works on its own copy, and a message with no result set returns that copy unchanged. The two
// Loaded flags are only ever raised here, which lets a 0 sent by the server be told apart from the
// initial 0.
PegSubscribedValues applySubscribedValue(PegSubscribedValues values, const proto::From_SubscribedValue& value)
{
    using V = proto::From_SubscribedValue;
    switch (value.result_case()) {
    case V::kPegInMinAmount:
        values.pegInMinimumAmount = value.peg_in_min_amount();
        values.pegInMinimumAmountLoaded = true;
        break;
    case V::kPegInWalletBalance:
        values.pegInWalletBalance = value.peg_in_wallet_balance();
        values.pegInWalletBalanceLoaded = true;
        break;
    case V::kPegOutMinAmount:
        values.pegOutMinimumAmount = value.peg_out_min_amount();
        break;
    case V::kPegOutWalletBalance:
        values.pegOutWalletBalance = value.peg_out_wallet_balance();
        break;
    case V::kPegOutNextBlockFeeRate:
        values.pegOutNextBlockFeeRate = value.peg_out_next_block_fee_rate();
        break;
    case V::RESULT_NOT_SET:
        break;
    }
    return values;
}

std::string feeRateText(double rate) { return shortestDecimalText(rate); }

std::vector<proto::FeeRate> sortedFeeRates(const google::protobuf::RepeatedPtrField<proto::FeeRate>& rates)
{
    std::vector<proto::FeeRate> out(rates.begin(), rates.end());
    std::stable_sort(out.begin(), out.end(),
                     [](const proto::FeeRate& a, const proto::FeeRate& b) { return a.value() < b.value(); });
    return out;
}

namespace {

/// The lowest fee rate the peg-out controls offer, in sat/vB.
constexpr double FEE_RATE_FLOOR = 1.0;

double roundedTo2(double value)
{
    // Rounds by writing and reading back, so 1.4567 becomes "1.46" and then the double nearest to
    // 1.46. Both calls follow the same C locale, so the decimal separator agrees.
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    return std::strtod(text, nullptr);
}

std::optional<double> readRate(const std::string& text)
{
    if (text.empty()) {
        return std::nullopt;
    }
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // The whole text must be a number: "2.5x" and "2.5 " are refused. "inf" does read, which is
    // why cap tests for a finite value itself.
    if (end == text.c_str() || *end != '\0' || std::isnan(value)) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

PegOutFeeRateHelper::PegOutFeeRateHelper(const std::vector<proto::FeeRate>& sortedRates,
                                         std::optional<std::string> currentRate)
    : m_current{std::move(currentRate)}
{
    // Takes the first match, so with rates in ascending order the lowest one wins if several
    // entries are for two blocks.
    const auto it = std::find_if(sortedRates.begin(), sortedRates.end(),
                                 [](const proto::FeeRate& r) { return r.blocks() == 2; });
    m_twoBlock = it != sortedRates.end() ? it->value() : 1.0;
}

double PegOutFeeRateHelper::cap() const
{
    // A two-block rate of 4.0 gives a top of 6.0; one of 0.5 gives 0.75, which loses to 1.01. A
    // current rate of "9" then lifts either top to 9, while unreadable or infinite text leaves it
    // alone.
    double top = std::max(m_twoBlock * 1.5, FEE_RATE_FLOOR + 0.01);
    if (m_current) {
        if (const auto current = readRate(*m_current); current && std::isfinite(*current)) {
            top = std::max(top, *current);
        }
    }
    return top;
}

double PegOutFeeRateHelper::defaultFeeRate() const
{
    if (!m_current) {
        // A quiet network's estimate can sit under the floor; a new peg-out starts at a
        // rate the slider offers.
        return std::max(m_twoBlock, FEE_RATE_FLOOR);
    }
    // cap already covers a finite current rate, so such a rate comes back unchanged; the limit
    // takes effect for one that reads as infinite.
    const double current = readRate(*m_current).value_or(m_twoBlock);
    return current < cap() ? current : cap();
}

std::array<double, 3> PegOutFeeRateHelper::sliderValues() const
{
    // For a new peg-out with a two-block rate of 0.5 this gives 1.0, 1.01 and 1.0: the start sits
    // on the minimum.
    return {roundedTo2(defaultFeeRate()), roundedTo2(cap()), roundedTo2(FEE_RATE_FLOOR)};
}

std::optional<PegOrderFeeData> pegOrderFeeData(const proto::From_UpdatedPegs& pegs)
{
    if (!pegs.has_fee_rate() || !std::isfinite(pegs.fee_rate())) {
        return std::nullopt;
    }
    const money::Decimal rate = decimalOf(pegs.fee_rate());
    // A zero rate is reported as no data at all; isPegFeeRaise in turn treats a missing rate as
    // zero, so the two agree.
    if (rate.isZero()) {
        return std::nullopt;
    }
    return PegOrderFeeData{rate, pegs.bitcoin_network_fee()};
}

bool pegFeeChangeAvailable(const proto::TransItem& item)
{
    return item.has_peg() && !item.peg().is_peg_in() && item.peg().txid_recv().empty();
}

bool isPegFeeRaise(const std::optional<money::Decimal>& current, double newRate)
{
    if (!std::isfinite(newRate)) {
        return false;
    }
    // The comparison is strict, so repeating the current rate is no raise. With no current rate
    // 0.5 passes and 0 does not.
    return decimalOf(newRate) > current.value_or(money::Decimal{});
}

std::string pegAmountText(std::uint64_t amount, const proto::Asset* liquid)
{
    if (liquid == nullptr) {
        return {};
    }
    const int precision = static_cast<int>(liquid->precision());
    const std::string text = money::amountToString({.amount = static_cast<std::int64_t>(amount),
                                                    .precision = precision,
                                                    .trailingZeroes = true,
                                                    .useNumberFormatter = true});
    // The amount is first written at full precision and read back as a decimal, because the mobile
    // format takes a decimal. Text that does not parse is shown as a zero amount.
    const auto decimal = money::Decimal::parse(text);
    return money::amountToMobileFormatted(decimal ? *decimal : money::Decimal{}, precision);
}

std::string pegInMinimumText(const PegSubscribedValues& values, const proto::Asset* liquid)
{
    return values.pegInMinimumAmountLoaded ? pegAmountText(values.pegInMinimumAmount, liquid) : std::string{};
}

std::vector<PegInInfoLine> pegInInfoLines(const PegSubscribedValues& values, double feePercent,
                                          const std::string& balanceText,
                                          const std::function<std::string(std::string_view)>& lookUp)
{
    std::vector<PegInInfoLine> lines;
    if (!values.pegInWalletBalanceLoaded) return lines;
    // An instant balance that cannot be written yet (L-BTC not known) would read " BTC".
    if (values.pegInWalletBalance >= 1 && balanceText.empty()) return lines;
    // Only the first "{}" is replaced, and only after the lookup, so a translation has to keep the
    // placeholder for the value to appear.
    const auto fill = [&](std::string_view key, const std::string& value) {
        std::string text = lookUp(key);
        if (const auto at = text.find("{}"); at != std::string::npos) text.replace(at, 2, value);
        return text;
    };
    const auto plain = [&](bool gapBefore, std::string_view key) {
        return PegInInfoLine{gapBefore, lookUp(key), {}, {}};
    };
    // QT_TRANSLATE_NOOP only marks the literal for Qt's translation tools and yields it
    // untranslated; the lookup at run time is what translates it.
    lines.push_back(
        plain(false, QT_TRANSLATE_NOOP("PegInInfoLines", "Send BTC to this address to receive L-BTC in your wallet.")));
    lines.push_back(plain(
        true,
        QT_TRANSLATE_NOOP("PegInInfoLines",
                          "Any amount above the minimum is pegged in once the Bitcoin transaction is confirmed.")));
    if (const auto percent = conversionRatePercent(feePercent)) {
        lines.push_back({true, fill(QT_TRANSLATE_NOOP("PegInInfoLines", "Conversion rate: {}%"), *percent), {}, {}});
    }
    // The balance is unsigned, so this means exactly 0. The branch returns before balanceText is
    // used, which is why the check at the top asks for that text only when there is a balance.
    if (values.pegInWalletBalance < 1) {
        lines.push_back(
            plain(true, QT_TRANSLATE_NOOP("PegInInfoLines", "Instant peg-ins are not available at the moment.")));
        lines.push_back(
            plain(false,
                  QT_TRANSLATE_NOOP("PegInInfoLines",
                                    "Your L-BTC is released after 102 confirmations on the Bitcoin network.")));
        return lines;
    }
    const std::string upTo = fill(QT_TRANSLATE_NOOP("PegInInfoLines", "{} BTC"), balanceText);
    // Whole sentences reach the translator, so each language puts the amount where its
    // word order wants it; the line is split at the placeholder to highlight the amount.
    const auto around = [&](bool gapBefore, std::string_view key) {
        std::string text = lookUp(key);
        const auto at = text.find("{}");
        // A translation without the placeholder still shows the amount, after the whole sentence.
        if (at == std::string::npos) return PegInInfoLine{gapBefore, std::move(text), upTo, {}};
        // With a balance text of "0.5" the first line splits into "Amounts of up to ", "0.5 BTC"
        // and " are paid out instantly, ...". Skipping 2 drops the braces; a sentence that ends in
        // them gets an empty tail.
        return PegInInfoLine{gapBefore, text.substr(0, at), upTo, text.substr(at + 2)};
    };
    lines.push_back(
        around(true,
               QT_TRANSLATE_NOOP(
                   "PegInInfoLines",
                   "Amounts of up to {} are paid out instantly, after 2 confirmations on the Bitcoin network.")));
    lines.push_back(around(
        false,
        QT_TRANSLATE_NOOP("PegInInfoLines",
                          "Amounts of more than {} are released after 102 confirmations on the Bitcoin network.")));
    lines.push_back(
        around(false,
               QT_TRANSLATE_NOOP(
                   "PegInInfoLines",
                   "The instant balance of {} is shared by every user and may be lower when your payment arrives.")));
    return lines;
}

bool PegInReceiveCheck::started(std::string depositAddress, std::string receiveAddress)
{
    // A new peg-in overwrites the previous one whatever its state, so an address shown before is
    // withheld again until the new check ends in own.
    m_deposit = std::move(depositAddress);
    m_receive = std::move(receiveAddress);
    m_state = m_receive.empty() ? State::foreign : State::checking;
    return m_state == State::checking;
}

void PegInReceiveCheck::askFailed()
{
    // A late failure cannot overturn a check that has already been settled.
    if (m_state == State::checking) m_state = State::failed;
}

bool PegInReceiveCheck::answered(const proto::From_LoadAddresses& loaded)
{
    // The account is tested before the error, so a failed listing of another account leaves the
    // check waiting for the regular one.
    if (m_state != State::checking || loaded.account() != proto::REG) return false;
    if (loaded.has_error_msg()) {
        m_state = State::failed;
        return true;
    }
    const auto& addresses = loaded.addresses();
    // An exact text match is required, and an empty list has none, so it ends in foreign. Since a
    // settled check ignores later lists, a new call to started is needed to check again.
    const bool own = std::any_of(addresses.begin(), addresses.end(),
                                 [&](const proto::From_LoadAddresses_Address& a) { return a.address() == m_receive; });
    m_state = own ? State::own : State::foreign;
    return true;
}

void PegInReceiveCheck::reset() { *this = PegInReceiveCheck{}; }

const std::string& PegInReceiveCheck::depositAddress() const
{
    // The function returns a reference, so the empty result needs storage that outlives the call.
    // The other reference is to the member itself, whose text changes with started and reset.
    static const std::string none;
    return m_state == State::own ? m_deposit : none;
}

}  // namespace corvanta::app::trading
