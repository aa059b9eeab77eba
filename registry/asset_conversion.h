#pragma once
// The worker's asset record for an asset the trading server does not list, made from
// its registry entry and icon.

#include <optional>

#include "api/server_api.h"
#include "registry/registry.h"

namespace corvanta::registry {

/// The record of `asset_id`: name, ticker (the first four characters of the id's display
/// hex when the entry has none), icon when the icon list has one, precision, the
/// entity's "domain" when it is a text, issuance outpoint, issuer key and contract; the
/// other fields absent, `instant_swaps` false. Nothing when there is no entry, or when
/// its precision is above 8 (such an asset cannot be shown or entered). Variable time.
[[nodiscard]] std::optional<api::server_api::Asset> asset_from_registry(const RegistryInfo& registry,
                                                                        const AssetId& asset_id);

/// The worker's registry lookup: the ids through `xpub`'s cache on the process-wide
/// registry, converted by asset_from_registry (ids without an entry are left out).
/// Errors: the registry's error as base::Error (network kind for Download, io otherwise)
/// with its display text. Blocking (file work; waits for a running download of a list).
[[nodiscard]] base::Result<std::vector<api::server_api::Asset>> lookup_assets(RegistryNetwork network,
                                                                             const liquid::ExtendedPublicKey& xpub,
                                                                             const std::vector<AssetId>& ids);

}  // namespace corvanta::registry
