#pragma once
// How the trading rules see the wallet's assets: a look-up by asset id. The state
// objects hand in their own asset store; tests hand in a map.

#include <functional>
#include <string>
#include <string_view>

#include "app/messages/message_glue.h"

namespace corvanta::app::trading {

/// The asset of an id, or null when it is not known. The pointer is read at once, never
/// kept.
using AssetLookup = std::function<const proto::Asset*(std::string_view assetId)>;

/// Decimals of an asset id: its precision when known, else 8 (also for an empty id).
[[nodiscard]] int precisionOf(const AssetLookup& assets, std::string_view assetId);

/// The asset's ticker, or the empty text.
[[nodiscard]] std::string tickerOf(const AssetLookup& assets, std::string_view assetId);

/// "<base>/<quote>": the key of a market.
[[nodiscard]] std::string pairKey(const proto::AssetPair& pair);

/// Field by field.
[[nodiscard]] bool samePair(const proto::AssetPair& a, const proto::AssetPair& b);

[[nodiscard]] proto::AssetPair makePair(std::string base, std::string quote);

}  // namespace corvanta::app::trading
