#pragma once
// Block-explorer link texts. The explorer's base address is configuration; the links add
// the network's path and the item's. Opening them is the kit's URL service's job.
// Pure functions, any thread. Variable time.

#include <string>
#include <string_view>

namespace corvanta::app::kit::rules {

/// The explorer that serves Bitcoin and Liquid under one address.
inline constexpr std::string_view DEFAULT_EXPLORER_BASE = "https://blockstream.info";

/// base + "/liquid" (main) or "/liquidtestnet"; Bitcoin: base or base + "/testnet".
[[nodiscard]] std::string networkExplorerBase(bool isLiquid, bool isTestnet,
                                              std::string_view explorerBase = DEFAULT_EXPLORER_BASE);

/// Liquid base + "/asset/" + asset id.
[[nodiscard]] std::string generateAssetUrl(std::string_view assetId, bool isTestnet,
                                           std::string_view explorerBase = DEFAULT_EXPLORER_BASE);

/// Liquid base + "/address/" + address.
[[nodiscard]] std::string generateAddressUrl(std::string_view address, bool isTestnet,
                                             std::string_view explorerBase = DEFAULT_EXPLORER_BASE);

/// Network base + "/tx/" + txid, then "/#blinded=" + blindedValues when there are any
/// (Liquid testnet, "abc": ".../liquidtestnet/tx/<txid>/#blinded=abc").
[[nodiscard]] std::string generateTxidUrl(std::string_view txid, bool isLiquid, bool isTestnet,
                                          std::string_view blindedValues = {},
                                          std::string_view explorerBase = DEFAULT_EXPLORER_BASE);

}  // namespace corvanta::app::kit::rules
