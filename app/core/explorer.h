#pragma once
// Block-explorer links of transactions.

#include <QString>

namespace corvanta::app {

/// The explorer link of `txid`: the Bitcoin or Liquid, mainnet or testnet explorer,
/// "/tx/" and the id, then "/#blinded=" and `blindedValues` when given.
[[nodiscard]] QString generateTxidUrl(const QString& txid, bool isLiquid, bool isTestnet,
                                      const QString& blindedValues = {});

/// Env codes 5 and 6 are the test networks.
[[nodiscard]] inline bool isTestnetEnv(int env)
{
    return env == 5 || env == 6;
}

/// Display name of a network code ("Liquid", "Local Liquid", "Testnet", "Local Testnet");
/// empty for an unknown code.
[[nodiscard]] QString envName(int env);

}  // namespace corvanta::app
