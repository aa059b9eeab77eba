#pragma once
// What one history entry (a wallet transaction or a peg) is and how it reads: its kind,
// status, amounts, fee, price, addresses and labels. Computes only; holds no state.
//
// User-visible texts are translation keys; where a key is joined with numbers the caller's
// `Translate` turns the key into the shown text first (identity by default).
//
// UI thread only (dates use the current locale and time zone). Variable time.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QLocale>
#include <QtGlobal>

#include "app/messages/message_glue.h"
#include "app/money/decimal.h"
#include "app/wallet/assets.h"

namespace corvanta::app::wallet {

/// A translation look-up: key in, shown text out.
using Translate = std::function<std::string(std::string_view key)>;

/// The identity look-up (English keys as they are).
[[nodiscard]] const Translate& untranslated();

enum class TxType { received, sent, swap, internal, unknown, pegIn, pegOut };

/// "TxType.received" and so on.
[[nodiscard]] std::string_view toText(TxType type);

/// The kind of an entry: pegs by direction; otherwise from the balances without the fee
/// balance (L-BTC, exactly minus the network fee): only the fee is internal, one given and
/// one received asset a swap, only positive received, only negative sent, else unknown.
[[nodiscard]] TxType txType(const proto::TransItem& item, std::string_view liquidAssetId);

/// "Received", "Sent", "Swap", "Internal", "Unknown", "Peg-In", "Peg-Out" (keys).
[[nodiscard]] std::string_view txTypeName(TxType type);
/// "assets/tx_icons/recv.svg" and so on.
[[nodiscard]] std::string_view txImageAssetName(TxType type);
/// Side labels (keys).
[[nodiscard]] std::string_view txFromAction(TxType type);
[[nodiscard]] std::string_view txToAction(TxType type);

/// The text shown instead of an amount when a transaction has several recipients.
inline constexpr std::string_view MULTIPLE_OUTPUTS_TEXT = QT_TRANSLATE_NOOP("TransItemHelper", "Multiple outputs");

/// A balance: an asset id and an amount of its smallest units. The empty balance has an
/// empty id and 0.
struct TxBalance {
    std::string assetId;
    std::int64_t amount = 0;
    friend bool operator==(const TxBalance&, const TxBalance&) = default;
};

/// An amount text with the asset it is in.
struct AssetAmountText {
    std::string amount;
    std::string assetId;
    std::string ticker;
    friend bool operator==(const AssetAmountText&, const AssetAmountText&) = default;
};

/// The status of an entry.
struct TxStatus {
    bool done = false;
    std::string text;  ///< "Unconfirmed 0/2", "Confirmed 2/2", "Initiated", "Complete" (translated)
    friend bool operator==(const TxStatus&, const TxStatus&) = default;
};

/// The fee data of the peg order an entry belongs to, when the trading state knows it.
struct PegOrderFeeData {
    money::Decimal feeRate;
    std::int64_t bitcoinNetworkFee = 0;
};

/// What a helper needs besides the entry.
struct TxContext {
    std::string liquidAssetId;
    std::string bitcoinAssetId{BITCOIN_ASSET_ID};
    const AssetMap* assets = nullptr;  ///< required
    std::optional<PegOrderFeeData> pegFee;
};

class TransItemHelper {
public:
    /// `item` and `context` must outlive the helper.
    TransItemHelper(const proto::TransItem& item, const TxContext& context);

    [[nodiscard]] TxType txType() const { return m_type; }
    [[nodiscard]] TxStatus txStatus(const Translate& translate = untranslated()) const;
    /// `createdAt` in local time, "MMM d, yyyy 'at' HH:mm" in the locale.
    [[nodiscard]] std::string txDateTimeStr(const QLocale& locale = QLocale{}) const;

    struct TxId {
        bool isLiquid = true;
        std::string txid;
        bool isPeg = false;
        friend bool operator==(const TxId&, const TxId&) = default;
    };
    /// Peg-in: the receiving Liquid transaction; peg-out: the receiving Bitcoin one;
    /// otherwise the wallet transaction.
    [[nodiscard]] TxId txId() const;
    /// The id whose details the popup shows: receiving txid of a peg-in, sending txid of a
    /// peg-out, the transaction id otherwise.
    [[nodiscard]] std::string detailsTxid() const;

    [[nodiscard]] TxBalance sentBalance() const;
    [[nodiscard]] TxBalance recvBalance() const;

    /// Signed amount with the asset's decimals, a blank and the ticker ("+0.01000000 L-BTC").
    [[nodiscard]] std::string assetAmountToString(std::string_view assetId, std::int64_t amount) const;
    [[nodiscard]] std::string txSendBalance() const;
    /// (several outputs, text): the received amount, or for several received balances up
    /// to three known tickers ("L-BTC, USDt..."), or, with none known, the translated
    /// MULTIPLE_OUTPUTS_TEXT.
    [[nodiscard]] std::pair<bool, std::string> txReceivedBalance(const Translate& lookUp = untranslated()) const;
    /// (received text or empty when nothing was received, sent text).
    [[nodiscard]] std::pair<std::string, std::string> txSwapBalancesString() const;
    [[nodiscard]] AssetAmountText txPegInBalance() const;
    [[nodiscard]] AssetAmountText txPegOutBalance() const;
    [[nodiscard]] AssetAmountText swapReceivedAmount() const;
    [[nodiscard]] AssetAmountText swapDeliveredAmount() const;
    /// The fee as a signed L-BTC amount ("-0.00000250"; "0.00000000" for none).
    [[nodiscard]] AssetAmountText networkFee() const;
    /// Every balance (optionally without the fee) with a forced sign; "???" for an
    /// unknown ticker.
    [[nodiscard]] std::vector<AssetAmountText> balances(bool withoutFee) const;
    /// The entry's balances as they stand, in order, without a forced sign ("-0.50000000",
    /// "0.50000000"); "???" for an unknown ticker. Empty for a peg.
    [[nodiscard]] std::vector<AssetAmountText> txBalances() const;
    [[nodiscard]] bool recvMultipleOutputs() const;
    [[nodiscard]] bool sentMultipleOutputs() const;
    /// "1 L-BTC = 38 500.00 USDt" for a swap, empty otherwise.
    [[nodiscard]] std::string txTargetPrice() const;
    [[nodiscard]] std::string price() const;
    /// received / sent of a peg as a percentage with two decimals ("99.90%", "0.00%").
    [[nodiscard]] std::string txPegInConversionRate() const;
    [[nodiscard]] std::string txPegInAddress() const;
    [[nodiscard]] std::string txPegOutAddress() const;
    /// The phone's peg view: what was sent and received with eight decimals and the
    /// side's ticker ("0.00100000 BTC"; a peg-out's received side ends in " - txFee", as
    /// the Bitcoin fee still comes off it) and the rate "1 BTC = 99.90% L-BTC".
    struct PegTexts {
        std::string sent;
        std::string received;
        std::string conversionRate;
        friend bool operator==(const PegTexts&, const PegTexts&) = default;
    };
    /// Empty for an entry that is no peg.
    [[nodiscard]] std::optional<PegTexts> pegTexts() const;
    [[nodiscard]] std::optional<std::string> selectedFeeRate() const;
    [[nodiscard]] std::optional<std::string> bitcoinNetworkFee() const;

private:
    [[nodiscard]] AssetAmountText plainAmount(const TxBalance& balance, bool forceSign) const;
    [[nodiscard]] std::string tickerOrEmpty(std::string_view assetId) const;

    const proto::TransItem* m_item;
    const TxContext* m_context;
    TxType m_type;
};

/// Whether a peg has its receiving transaction (a non-empty receiving id).
[[nodiscard]] bool pegHasRecv(const proto::Peg& peg);

/// Local date and time of milliseconds since the epoch, by a QDateTime pattern: the
/// locale's names (months, days) with the digits 0-9 whatever digits the locale has.
[[nodiscard]] std::string formatLocalTime(std::int64_t createdAtMs, const char* pattern,
                                          const QLocale& locale = QLocale{});

/// The local calendar day of a time (days since the epoch in local time): entries whose
/// days differ get a date heading between them.
[[nodiscard]] std::int64_t localDay(std::int64_t createdAtMs);

}  // namespace corvanta::app::wallet
