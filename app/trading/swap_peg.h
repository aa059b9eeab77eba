#pragma once
// The swap and peg page: which assets each side offers, what the chosen pair does (a
// swap, a peg-in or a peg-out), when the submit acts, the peg values the server
// subscribes the page to, the peg-out fee rate control and the peg orders' fee data.
// Pure functions. Variable time.

#include <array>
#include <functional>
#include <string_view>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/messages/message_glue.h"
#include "app/money/decimal.h"

namespace corvanta::app::trading {

enum class SwapType { atomic, pegIn, pegOut };
enum class SwapWallet { local, external };
/// The kind of address the outside side of the page takes.
enum class AddrType { elements, bitcoin };

/// "SwapType.atomic()", "SwapType.pegIn()", "SwapType.pegOut()".
[[nodiscard]] std::string toText(SwapType type);

/// The ids the page uses: Bitcoin (the 64-zero pseudo id) and L-BTC of the network.
struct PegAssetIds {
    std::string bitcoin;
    std::string liquid;
};

/// The asset as the swap lists see it: its id and whether it may be swapped instantly.
struct SwapListAsset {
    std::string assetId;
    bool instantSwaps = false;
};

/// Peg mode: Bitcoin then L-BTC. Swap mode: every known asset (in the map's order) that
/// is L-BTC or allows instant swaps.
[[nodiscard]] std::vector<std::string> swapDeliverAssetIds(bool pegMode, const PegAssetIds& ids,
                                                           const std::vector<SwapListAsset>& assets);
/// Peg mode: Bitcoin alone when sending L-BTC, else L-BTC alone. Swap mode: the instant
/// swap assets when sending L-BTC, else L-BTC alone.
[[nodiscard]] std::vector<std::string> swapReceiveAssetIds(bool pegMode, const std::string& sendId,
                                                           const PegAssetIds& ids,
                                                           const std::vector<SwapListAsset>& assets);
/// Swap mode sending L-BTC: the stored receive id; otherwise the list's first id.
[[nodiscard]] std::string swapReceiveAssetId(bool pegMode, const std::string& sendId, const std::string& storedRecvId,
                                             const std::vector<std::string>& receiveList, const PegAssetIds& ids);

[[nodiscard]] SwapType swapType(const std::string& sendId, const std::string& recvId, const PegAssetIds& ids);
[[nodiscard]] SwapWallet sendWallet(SwapType type);
[[nodiscard]] SwapWallet recvWallet(SwapType type);
/// Bitcoin for a peg-out (the user types a Bitcoin address), else Liquid.
[[nodiscard]] AddrType swapAddrType(SwapType type);

/// What the submit depends on.
struct SwapSubmitState {
    bool idle = true;
    SwapType type = SwapType::atomic;
    std::int64_t sendAmount = 0;
    std::int64_t recvAmount = 0;
    bool insufficientFunds = false;
    bool addressEmpty = true;
    bool addressError = false;
    /// A peg-out: the library's answer to the amounts on screen is in (what a press
    /// sends); until then the button does nothing, so it is off.
    bool pegOutAnswered = false;
};
[[nodiscard]] bool swapEnabled(const SwapSubmitState& state);

/// "Conversion rate 99.90%" for a fee percent of 0.1; none for 0.
[[nodiscard]] std::optional<std::string> swapPriceText(double feePercent);
/// The figure of it: 100 less the fee percent with two decimals ("99.90"); none for 0.
[[nodiscard]] std::optional<std::string> conversionRatePercent(double feePercent);

/// An amount of a peg-out answer: 8 decimals, trailing zeros kept.
[[nodiscard]] std::string pegOutAmountText(std::int64_t amount);

/// The peg values the server subscribes the peg pages to.
struct PegSubscribedValues {
    std::uint64_t pegInMinimumAmount = 0;
    /// The server has sent the peg-in minimum: until then the 0 above is no minimum.
    bool pegInMinimumAmountLoaded = false;
    std::uint64_t pegInWalletBalance = 0;
    bool pegInWalletBalanceLoaded = false;
    std::uint64_t pegOutMinimumAmount = 0;
    std::uint64_t pegOutWalletBalance = 0;
    double pegOutNextBlockFeeRate = 0.0;
    friend bool operator==(const PegSubscribedValues&, const PegSubscribedValues&) = default;
};
/// The values with the one field the message carries changed.
[[nodiscard]] PegSubscribedValues applySubscribedValue(PegSubscribedValues values,
                                                       const proto::From_SubscribedValue& value);

/// A fee rate as the page writes it: its shortest text, a whole value with ".0".
[[nodiscard]] std::string feeRateText(double rate);

/// The fee rates sorted by value, lowest first.
[[nodiscard]] std::vector<proto::FeeRate> sortedFeeRates(const google::protobuf::RepeatedPtrField<proto::FeeRate>& rates);

/// The peg-out fee rate control, for a new peg-out (no current rate) or an order's
/// current rate text.
class PegOutFeeRateHelper {
public:
    PegOutFeeRateHelper(const std::vector<proto::FeeRate>& sortedRates, std::optional<std::string> currentRate);
    /// The first two-block rate, 1.0 without one.
    [[nodiscard]] double twoBlockRate() const { return m_twoBlock; }
    /// The slider's top: 1.5 x the two-block rate, but never at or under the 1.0 floor
    /// (at least 1.01, so the range is never empty or upside down) and never under an
    /// order's current rate (the control must not offer only lower fees than it has).
    [[nodiscard]] double cap() const;
    /// Without a current rate the two-block rate, but never under the 1.0 floor; with one
    /// that rate (the two-block rate when it does not read) capped at `cap`.
    [[nodiscard]] double defaultFeeRate() const;
    /// Start, maximum, minimum, each rounded to 2 decimals.
    [[nodiscard]] std::array<double, 3> sliderValues() const;

private:
    double m_twoBlock = 1.0;
    std::optional<std::string> m_current;
};

/// The fee data of a peg order, from its update: none when the fee rate is 0 or not a
/// finite number.
struct PegOrderFeeData {
    money::Decimal feeRate;
    std::uint64_t bitcoinNetworkFee = 0;
    friend bool operator==(const PegOrderFeeData&, const PegOrderFeeData&) = default;
};
[[nodiscard]] std::optional<PegOrderFeeData> pegOrderFeeData(const proto::From_UpdatedPegs& pegs);

/// A peg-out not yet paid out: its fee may still be raised.
[[nodiscard]] bool pegFeeChangeAvailable(const proto::TransItem& item);

/// A new fee rate for a peg-out order: only a finite rate above the order's current one
/// (above 0 while the order's rate is unknown) would move a stuck peg-out.
[[nodiscard]] bool isPegFeeRaise(const std::optional<money::Decimal>& current, double newRate);

/// The text a peg page shows for an L-BTC amount: the mobile amount format at L-BTC's
/// precision; empty while the L-BTC asset is unknown (null).
[[nodiscard]] std::string pegAmountText(std::uint64_t amount, const proto::Asset* liquid);
/// The peg-in minimum as the peg pages show it; empty, like an amount of an unknown
/// L-BTC asset, until the server has sent it.
[[nodiscard]] std::string pegInMinimumText(const PegSubscribedValues& values, const proto::Asset* liquid);

/// One bullet of the peg-in explanation beside a deposit address: a plain text (`lead`
/// alone) or a lead, an amount the view highlights and a tail.
struct PegInInfoLine {
    bool gapBefore = false;  ///< begins a new group of lines
    std::string lead;
    std::string amount;
    std::string tail;
    friend bool operator==(const PegInInfoLine&, const PegInInfoLine&) = default;
};

/// The explanation's lines, their texts already translated by `translate` (English keys
/// in, shown texts out; "{}" is filled after translation). None until the server has
/// reported the instant peg-in balance (and, when there is one, while `balanceText` is
/// empty: L-BTC not yet known). Then what a peg-in does, the conversion rate when
/// the server takes a fee, and either why the instant path is closed (no balance) or up
/// to which amount (`balanceText`) it applies.
[[nodiscard]] std::vector<PegInInfoLine> pegInInfoLines(const PegSubscribedValues& values, double feePercent,
                                                        const std::string& balanceText,
                                                        const std::function<std::string(std::string_view)>& translate);

/// Whether a peg-in pays its L-BTC to this wallet. With the deposit address the library
/// names the receive address the peg-in pays to; BTC sent to the deposit address becomes
/// L-BTC for whoever owns that receive address. So the deposit address is given out only
/// once the receive address is found, text for text (script and blinding key), among the
/// regular account's addresses handed out so far.
class PegInReceiveCheck {
public:
    enum class State {
        none,      ///< no peg-in address
        checking,  ///< the wallet's addresses are asked for
        own,       ///< the receive address is the wallet's: the deposit address may be shown
        foreign,   ///< it is not the wallet's
        failed,    ///< the addresses could not be listed (or not asked for)
    };

    /// A peg-in was answered. True: ask the regular account's addresses now (an empty
    /// receive address is refused at once).
    [[nodiscard]] bool started(std::string depositAddress, std::string receiveAddress);
    /// The request for the addresses could not be sent.
    void askFailed();
    /// An address list arrived. Lists of the other account, or while nothing is being
    /// checked, change nothing. True when the state changed.
    bool answered(const proto::From_LoadAddresses& loaded);
    /// Forgets the peg-in (its deposit address went).
    void reset();

    [[nodiscard]] State state() const { return m_state; }
    /// The deposit address once the receive address is the wallet's; empty otherwise.
    [[nodiscard]] const std::string& depositAddress() const;

private:
    State m_state = State::none;
    std::string m_deposit;
    std::string m_receive;
};

}  // namespace corvanta::app::trading
