#pragma once
// Block-explorer links. The explorer's base address is build configuration
// (CORVANTA_EXPLORER_BASE, default "https://blockstream.info"): it serves Bitcoin at its
// root and under "/testnet", Liquid under "/liquid" and "/liquidtestnet". Ids and
// addresses often come from the library or the server, so each goes into the link as
// one percent-encoded path segment and can never reach another path, a query or a host.

#include <QList>
#include <QString>
#include <QUrl>

namespace corvanta::app {

/// The configured explorer base address.
[[nodiscard]] QUrl explorerBase();
/// The four network bases under it (Liquid, Liquid testnet, Bitcoin, Bitcoin testnet):
/// the only non-https places the kit's URL opener accepts, should the base not be https.
[[nodiscard]] QList<QUrl> explorerNetworkBases();

/// The explorer link of `txid`: the Bitcoin or Liquid, mainnet or testnet explorer,
/// "/tx/" and the id, then "/#blinded=" and `blindedValues` when given.
[[nodiscard]] QString generateTxidUrl(const QString& txid, bool isLiquid, bool isTestnet,
                                      const QString& blindedValues = {});
/// The Liquid explorer's page of an asset ("/asset/" and the id).
[[nodiscard]] QString generateAssetUrl(const QString& assetId, bool isTestnet);
/// The Liquid explorer's page of an address ("/address/" and the address).
[[nodiscard]] QString generateAddressUrl(const QString& address, bool isTestnet);

}  // namespace corvanta::app
