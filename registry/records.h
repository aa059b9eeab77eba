#pragma once
// Records of the Liquid asset registry: entries, the asset and icon lists, their
// freshness and the per-wallet cache, with their JSON form (as downloaded and compiled
// in) and the registry's error type. The CBOR form is in cbor.h.
//
// Values; any thread. Variable time throughout: registry data is public.

#include <cstdint>
#include <expected>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "api/json/value.h"
#include "api/types.h"
#include "liquid/crypto/bip32.h"

namespace corvanta::registry {

using AssetId = api::AssetId;
using Txid = api::Txid;
/// A JSON value as published: numbers keep their text, object keys are kept in
/// ascending byte order (a repeated key keeps the later value), so equal values
/// compare equal whatever order they were written in.
using JsonValue = api::json::Value;

struct Txin {
    Txid txid;
    std::uint32_t vin = 0;
    friend bool operator==(const Txin&, const Txin&) = default;
};

struct Prevout {
    Txid txid;
    std::uint32_t vout = 0;
    friend bool operator==(const Prevout&, const Prevout&) = default;
};

/// One asset of the registry. Fields in alphabetical order, as written.
struct AssetEntry {
    AssetId asset_id;
    JsonValue contract;  ///< null when the asset has none (a policy asset)
    JsonValue entity;    ///< {"domain": text} in the registry
    Prevout issuance_prevout;
    Txin issuance_txin;
    std::string issuer_pubkey;
    std::string name;
    std::uint8_t precision = 0;
    std::optional<std::string> ticker;
    std::uint8_t version = 0;
    friend bool operator==(const AssetEntry&, const AssetEntry&) = default;
};

using AssetsMap = std::map<AssetId, AssetEntry>;
/// Asset id to the base64 text of its icon image.
using IconsMap = std::map<AssetId, std::string>;

/// The "Last-Modified" values of the latest stored downloads; empty when none.
struct LastModified {
    std::string assets;
    std::string icons;
    friend bool operator==(const LastModified&, const LastModified&) = default;
};

/// What one wallet has taken from the registry. `xpub` is held in memory only.
struct Cache {
    AssetsMap assets;
    IconsMap icons;
    std::vector<AssetId> missing_assets;
    std::vector<AssetId> missing_icons;
    std::optional<liquid::ExtendedPublicKey> xpub;
};

enum class RegistryFileKind : std::uint8_t { assets = 0, icons = 1 };
enum class RegistryNetwork : std::uint8_t { liquid = 0, liquid_testnet = 1, elements_regtest = 2 };

/// "assets", "icons": also the list's file name.
[[nodiscard]] std::string_view display(RegistryFileKind kind);
/// "liquid", "liquid-testnet", "elements-regtest": also the network's directory name.
[[nodiscard]] std::string_view display(RegistryNetwork network);

enum class RegistryErrorKind : std::uint8_t {
    AlreadyInitialized,
    BothAssetsIconsFalse,
    BtcBip32Error,
    Common,
    GetAssetsIdNotAlone,
    GetAssetsNoFields,
    InvalidNetwork,
    Io,
    MutexBusy,
    Poison,
    CacheNotCreated,
    RegistryUninitialized,
    Json,
    Download,
    Cbor,
    Generic,
};

/// The registry's one error type: a kind and, for the wrapping kinds, the wrapped text.
struct RegistryError {
    RegistryErrorKind kind;
    std::string detail;
    /// The kind's fixed text ("Cannot call `init` more than once", ...), or the wrapped
    /// error's own text for the wrapping kinds.
    [[nodiscard]] std::string display() const;
};

template <typename T>
using RegistryResult = std::expected<T, RegistryError>;

[[nodiscard]] inline std::unexpected<RegistryError> registry_fail(RegistryErrorKind kind, std::string detail = {})
{
    return std::unexpected<RegistryError>{RegistryError{kind, std::move(detail)}};
}

/// Sorts object keys (recursively) and keeps the later of repeated keys.
void normalize(JsonValue& value);

/// Reads an asset list from JSON text. A key repeated inside one record makes the list
/// unreadable; one unreadable entry or key makes the whole list unreadable (Json).
[[nodiscard]] RegistryResult<AssetsMap> assets_from_json(std::string_view text);
/// As assets_from_json, from an already parsed value: a repeated key keeps the later value.
[[nodiscard]] RegistryResult<AssetsMap> assets_from_value(const JsonValue& value);
[[nodiscard]] RegistryResult<IconsMap> icons_from_json(std::string_view text);
[[nodiscard]] RegistryResult<IconsMap> icons_from_value(const JsonValue& value);
/// One entry from its JSON object or array form; `strict`: repeated keys refused.
[[nodiscard]] RegistryResult<AssetEntry> entry_from_value(const JsonValue& value, bool strict);

/// Compact JSON of an entry (keys in table order, ids in display hex). For tests and the doubles.
[[nodiscard]] std::string entry_to_json(const AssetEntry& entry);

/// Debug rendering for log lines: "Cache { assets: {...}, icons: {...}, missing_assets: [...],
/// missing_icons: [...] }", entries with their fields, contracts and entities as compact JSON.
/// The key is left out; icons show as their size ("<N bytes>"), since the base64 of a few
/// images would fill the line without telling anything.
[[nodiscard]] std::string debug_text(const Cache& cache);

}  // namespace corvanta::registry
