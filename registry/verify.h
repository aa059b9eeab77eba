#pragma once
// The check of a registry entry against its own contract: the asset id must follow
// from the issuance outpoint and the contract's canonical hash (Elements issuance), and
// the display fields must be the contract's.

#include "registry/records.h"

namespace corvanta::registry::asset_entry {

/// Compact canonical JSON of a contract: keys sorted, numbers as written, minimal escapes.
/// Errors: Json when `contract` is not an object.
[[nodiscard]] RegistryResult<std::string> canonical_contract(const JsonValue& contract);

/// True when the entry agrees with its contract (asset id, version, issuer_pubkey, name,
/// ticker, precision, entity, checked in this order); false when it does not; Json when
/// the contract is not an object (a null contract included). `issuance_txin` takes no
/// part. Variable time.
[[nodiscard]] RegistryResult<bool> verify(const AssetEntry& entry);

}  // namespace corvanta::registry::asset_entry
