#pragma once
// The program's registry of Liquid assets: an insertion-ordered map from asset id to
// the library's `Asset` record, the network's special ids, the account-asset pairs that
// are always listed, the AMP asset ids, the built-in assets and the look-ups that every
// amount text uses (ticker, precision). Plain values: the state objects own one of each
// and publish a change only when a function here says something changed.
//
// Everything runs on the UI thread; nothing here is shared between threads. Variable time.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "app/messages/message_glue.h"

namespace corvanta::app::wallet {

/// The pseudo asset id under which Bitcoin on the main chain is shown (64 zeros).
inline constexpr std::string_view BITCOIN_ASSET_ID = "0000000000000000000000000000000000000000000000000000000000000000";

/// An account of the wallet and an asset id: the key of balances and of the listed pairs.
struct AccountAsset {
    proto::Account account = proto::REG;
    std::string assetId;

    friend bool operator==(const AccountAsset&, const AccountAsset&) = default;
};

/// "AccountAsset(account: REG, assetId: <id>)".
[[nodiscard]] std::string toText(const AccountAsset& accountAsset);

struct AccountAssetHash {
    std::size_t operator()(const AccountAsset& key) const noexcept;
};

/// An insertion-ordered set of account-asset pairs.
class AccountAssetSet {
public:
    /// Appends the pair unless present. True when it was added.
    bool insert(const AccountAsset& pair);
    [[nodiscard]] bool contains(const AccountAsset& pair) const { return m_index.contains(pair); }
    [[nodiscard]] const std::vector<AccountAsset>& items() const { return m_items; }
    [[nodiscard]] std::size_t size() const { return m_items.size(); }
    void clear();

private:
    std::vector<AccountAsset> m_items;
    std::unordered_set<AccountAsset, AccountAssetHash> m_index;
};

/// The network's special asset ids; empty until the library's environment settings arrive.
struct SpecialAssetIds {
    std::string liquid;  ///< the policy asset, L-BTC
    std::string tether;
    std::string eurx;

    friend bool operator==(const SpecialAssetIds&, const SpecialAssetIds&) = default;
};

/// The special ids of one environment-settings event.
[[nodiscard]] SpecialAssetIds specialAssetIdsOf(const proto::From_EnvSettings& settings);

/// Insertion-ordered map from asset id to `Asset`. An entry keeps its position when it is
/// replaced; nothing is ever removed except by clear() (a new client start).
class AssetMap {
public:
    /// What addAsset did.
    enum class Change { none, appended, replaced };

    /// Adds the asset under `assetId`, or replaces the entry in place when the stored
    /// record differs field by field. `Change::none` for an equal record: publish nothing.
    Change addAsset(const std::string& assetId, const proto::Asset& asset);
    /// The asset under the id, or null. The pointer lives until the next change.
    [[nodiscard]] const proto::Asset* find(std::string_view assetId) const;
    [[nodiscard]] bool contains(std::string_view assetId) const { return find(assetId) != nullptr; }
    /// Assets in insertion order.
    [[nodiscard]] const std::vector<proto::Asset>& assets() const { return m_assets; }
    /// Ids in insertion order, parallel to assets().
    [[nodiscard]] const std::vector<std::string>& ids() const { return m_ids; }
    [[nodiscard]] std::size_t size() const { return m_assets.size(); }
    void clear();

private:
    std::vector<std::string> m_ids;
    std::vector<proto::Asset> m_assets;
    std::unordered_map<std::string, std::size_t> m_index;
};

/// Ticker and precision of an asset id over one map.
class AssetUtils {
public:
    explicit AssetUtils(const AssetMap& assets) : m_assets{&assets} {}
    /// The asset's precision; 8 when the id is absent or unknown; 0 for a known asset
    /// whose precision field is unset.
    [[nodiscard]] int precisionForAssetId(std::optional<std::string_view> assetId) const;
    /// The asset's ticker; empty for an unknown id.
    [[nodiscard]] std::string tickerForAssetId(std::string_view assetId) const;

private:
    const AssetMap* m_assets;
};

/// The default pairs that a new asset from the library adds: (REG, id) when it has a swap
/// market, (AMP_, id) when it has an AMP market, in that order.
[[nodiscard]] std::vector<AccountAsset> defaultPairsOfNewAsset(const proto::Asset& asset);

/// The asset's details offer "Swap": L-BTC or a swap-market asset that is not an AMP
/// asset, or a registered asset that is an AMP asset or has something to spend.
[[nodiscard]] bool assetSwapOffered(const proto::Asset& asset, bool isLiquid, std::int64_t available);

/// The built-in Bitcoin entry: "Bitcoin", "BTC", precision 8, under BITCOIN_ASSET_ID, with
/// the given icon (base64 PNG).
[[nodiscard]] proto::Asset bitcoinAsset(std::string iconBase64);

/// Appends the ids that the list does not hold yet, each once. True when any was added.
bool insertAmpAssetIds(std::vector<std::string>& ids, std::span<const std::string> incoming);

// ---- Built-in assets and icons -----------------------------------------------------

/// The library's default icon (the plain coin it sends for an asset the registry gave
/// no icon), in the base64 form it sends.
[[nodiscard]] bool isLibraryDefaultIcon(std::string_view icon);

/// `asset` as the program keeps it: the policy asset (`policyAssetId`) without an icon of
/// its own (none, or the library's default) takes the program's Liquid Bitcoin icon
/// `ownPolicyIcon` (base64; empty: none to give); every other asset stays as it came.
[[nodiscard]] proto::Asset withOwnPolicyIcon(const proto::Asset& asset, std::string_view policyAssetId,
                                             std::string_view ownPolicyIcon);

/// The id of the built-in AMP security token "EXO Token".
inline constexpr std::string_view EXO_TOKEN_ASSET_ID = "0db21df3ca7d71f0fb9aafb019e67d0a23c3c79a11eb9e8c4e32e1cb5910e2da";

/// The assets the program carries itself, by id (one: "EXO Token", ticker empty,
/// precision 0, AMP market, its own icon).
[[nodiscard]] const AssetMap& builtinAssets();

/// The assets whose icons can be shown: the store's, then the built-ins it lacks; where
/// both hold an id the built-in record wins (so the token's icon shows before, and
/// whatever, the library announces).
[[nodiscard]] AssetMap iconAssets(const AssetMap& store);

/// The image source of an asset's icon for a view ("image://asset/..."; the provider
/// answers every one with an image). An empty id gives "image://asset/" (the help
/// outline). An asset whose icon can be shown, the built-ins included, gives
/// "image://asset/<id>"; any other id (unknown, or no icon yet) "image://asset/<id>/help",
/// which no asset is named, so the view shows the filled help icon and loads again, from
/// a new source, once the asset's icon arrives.
[[nodiscard]] std::string assetIconSource(const AssetMap& store, std::string_view assetId);
/// The same for the store's record of one asset.
[[nodiscard]] std::string assetIconSource(const proto::Asset& stored);

/// Cache key of one scaled icon: the full asset id, "_", width and height each rounded up
/// to whole pixels ("<id>_21x20"). The full id keeps two assets from ever sharing an icon.
[[nodiscard]] std::string iconCacheKey(std::string_view assetId, double width, double height);

}  // namespace corvanta::app::wallet
