#pragma once
// The auto-sign limit: a sign request of a session the user granted auto-sign is
// answered without asking only when everything it takes out of the wallet, network
// fee included, is worth at most 100 US dollars, valued exactly at the portfolio
// prices. A request that cannot be valued is shown to the user.

#include "app/messages/message_glue.h"

#include <QString>

#include <functional>
#include <optional>

namespace corvanta::app {

class Assets;

/// Why a sign request of an auto-signing session is still shown to the user.
enum class AutosignFallthrough {
    /// No balance changes: nothing tells what the request moves.
    emptyPayload,
    /// A balance of an asset the wallet does not know (or the fee's asset unknown).
    unknownAsset,
    /// An outgoing balance (or the fee) of an asset without a USD price.
    missingPrice,
    /// The outflow with the fee is worth more than the limit (or cannot be computed).
    overLimit,
};

/// The log text after "Autosign fallthrough: ".
[[nodiscard]] QString autosignFallthroughText(AutosignFallthrough reason);

/// The limit in whole US dollars.
inline constexpr int AUTOSIGN_LIMIT_USD = 100;

/// The USD price of an asset's whole unit, or none.
using PriceUsd = std::function<std::optional<double>(const QString& assetId)>;

/// None when `sign` may be auto-signed. Every balance's asset must be known; the
/// outgoing balances (negative amounts) and the fee (in `policyAssetId`) are valued
/// at their prices and summed; incoming balances do not offset them.
[[nodiscard]] std::optional<AutosignFallthrough> checkAutosign(const proto::From_SignerRequest_Sign& sign,
                                                               const Assets& assets, const QString& policyAssetId,
                                                               const PriceUsd& priceUsd);

}  // namespace corvanta::app
