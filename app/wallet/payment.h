#pragma once
// Turning a payment into one `To.createTx` request, and the texts of the transaction the
// library proposes. The state objects send what these functions build; nothing here sends.
//
// UI thread only. Variable time.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "app/messages/message_glue.h"
#include "app/money/decimal.h"
#include "app/wallet/addresses.h"
#include "app/wallet/assets.h"
#include "app/wallet/outputs_file.h"

namespace corvanta::app::wallet {

/// Whether an address is a valid Liquid address of the running client's network.
using LiquidAddressCheck = std::function<bool(std::string_view address)>;

/// Why a single payment was not requested.
struct PaymentRefusal {
    enum class Kind { invalidAddress, incorrectAmount };
    Kind kind;
    /// The log line: "Invalid address <address>" or "Incorrect amount <amount text>".
    std::string logText;
    friend bool operator==(const PaymentRefusal&, const PaymentRefusal&) = default;
};

/// One payment of `amountText` (whole units of the asset) to `address`: the request with
/// one addressee, no outpoints, no fee asset and no deduction. Refused when the address is
/// not a Liquid address (checked first) or when the amount does not parse with the asset's
/// precision, is not above 0 or is above `availableBalance` (the whole balance itself is
/// accepted; the fee is the library's concern).
[[nodiscard]] std::variant<proto::CreateTx, PaymentRefusal> buildSinglePayment(
    std::string_view amountText, const proto::Asset& asset, std::string_view address, std::int64_t availableBalance,
    const LiquidAddressCheck& isLiquidAddress);

/// The fee choices a send carries.
struct FeeChoices {
    bool deductFeeFromOutput = false;
    std::optional<std::size_t> deductIndex;  ///< the output the fee comes out of; none after its row was removed
    std::optional<std::string> feeAssetId;   ///< the chosen fee asset, none when none is chosen
};

/// What outputsPaymentSend does.
struct OutputsPaymentResult {
    enum class Kind { send, nothing, error };
    Kind kind = Kind::nothing;
    proto::CreateTx request;            ///< for send
    std::optional<std::string> message;  ///< for error: the error's message (some errors carry none)
};

/// The request of the send form's outputs: an error state returns its message and sends
/// nothing; data without a receivers list sends nothing; otherwise one addressee per
/// receiver in order (satoshi 0 when absent; address and asset id only when present), one
/// outpoint per selected input in order, `feeAssetId` only for a fee asset other than the
/// policy asset, `deductFeeOutput` only when the deduction is on and its index names an
/// existing output.
[[nodiscard]] OutputsPaymentResult buildOutputsPayment(const OutputsState& outputs,
                                                       std::span<const UtxosItem> selectedInputs,
                                                       const FeeChoices& fees, std::string_view policyAssetId);

/// The deduction index after the output row `removedRow` was removed: a later row moves up
/// with its output, the removed row's choice is cleared (the fee must not silently come out
/// of another recipient), an earlier row's choice stays.
[[nodiscard]] std::optional<std::size_t> deductIndexAfterRemoval(std::optional<std::size_t> index,
                                                                 std::size_t removedRow);

/// Texts of a created transaction; a missing transaction gives the zero forms.
struct CreatedTxTexts {
    std::string networkFee;  ///< "0.00000250 L-BTC"
    std::string serverFee;   ///< the server fee with 8 decimals, a blank, the fee asset's ticker
    std::string feePerByte;  ///< "2.346 s/b"
    std::string txSize;      ///< "<size> Bytes / <vsize> VBytes"
    std::string vsize;       ///< "<discount vsize> vB", " vB" without a transaction
    std::string inputCount;
    std::string outputCount;
    bool hasServerFee = false;
};

[[nodiscard]] CreatedTxTexts createdTxTexts(const proto::CreatedTx* created, const AssetUtils& assets);

/// A percentage 0..100 as a fraction, through the shortest text of value / 100; zero for
/// a value that is not finite.
[[nodiscard]] money::Decimal mapRange(double percent);

}  // namespace corvanta::app::wallet
