/*
 * Keeps assets in insertion order with an index by id, and derives from them the precision,
 * ticker, default pairs, swap offer and icon source. A built-in asset map, made once on first use,
 * takes precedence over the store wherever icons are chosen. The pair set uses the same idea as
 * the asset map: a list for order next to a hash index for lookup, and the two must change
 * together.
 */
#include "app/wallet/assets.h"

#include "client/assets/default_icon.h"

#include <QByteArray>

#include <cmath>
#include <functional>

namespace corvanta::app::wallet {

namespace {

std::size_t combine(std::size_t seed, std::size_t value)
{
    return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

// The built-in token's icon: a small palette PNG drawn for the program (the registry's
// icon replaces nothing here: the built-in record wins).
constexpr std::string_view EXO_TOKEN_ICON =
    "iVBORw0KGgoAAAANSUhEUgAAAEAAAABACAMAAACdt4HsAAAACVBMVEX///8UPFrm8PVScxitAAAAA3RSTlMA//9EUNYhAAAAx0lEQVR42u2XOQ6AMAwE2fz/0TQUHL7IGCEhtgzeUZAcH8vynLQTMk9A5AjaiwglgvYMITGCxAgSI0iMIDGCFTU2VQiu2YXE/mEoJBT8F4LvH65cQtF/IuT+4OhIsP35aXiBUk4EF6hl1R1/QDCC7PwvAEK/9bkFcI3wH7H5D52AzG9E/IAPAl7KxPdfY2tBmStpuKjyso4bC29tuLny9o4HDD7i4CGLj3l80OSjLh+2+bjPFw6+8vClq2Hta1g8G1bfhuW7rhWiDA5ZFFw4AwAAAABJRU5ErkJggg==";

AssetMap makeBuiltinAssets()
{
    proto::Asset exo;
    exo.set_asset_id(std::string{EXO_TOKEN_ASSET_ID});
    exo.set_name("EXO Token");
    exo.set_ticker("");
    exo.set_icon(std::string{EXO_TOKEN_ICON});
    exo.set_precision(0);
    exo.set_swap_market(false);
    exo.set_domain("");
    exo.set_unregistered(false);
    exo.set_amp_market(true);
    exo.set_domain_agent("");
    exo.set_instant_swaps(false);
    AssetMap map;
    map.addAsset(exo.asset_id(), exo);
    return map;
}

// Whole pixels, rounded up; sizes that are not finite or not positive count as 0.
long long wholePixels(double size)
{
    // This test must come before the cast, since converting NaN or infinity to an integer is
    // undefined.
    if (!std::isfinite(size) || size <= 0) return 0;
    const double up = std::ceil(size);
    // The cap keeps huge sizes within the integer's range: 23.2 gives 24, and 5e12 gives
    // 1000000000.
    return up >= 1e9 ? 1'000'000'000LL : static_cast<long long>(up);
}

}  // namespace

std::string toText(const AccountAsset& accountAsset)
{
    return "AccountAsset(account: " + enumName(accountAsset.account).toStdString() + ", assetId: " +
           accountAsset.assetId + ")";
}

std::size_t AccountAssetHash::operator()(const AccountAsset& key) const noexcept
{
    return combine(std::hash<int>{}(static_cast<int>(key.account)), std::hash<std::string>{}(key.assetId));
}

// The index decides whether the pair is new; only then does it join the ordered list, so both hold
// the same pairs. A repeat returns false and keeps its first position.
bool AccountAssetSet::insert(const AccountAsset& pair)
{
    if (!m_index.insert(pair).second) return false;
    m_items.push_back(pair);
    return true;
}

void AccountAssetSet::clear()
{
    m_items.clear();
    m_index.clear();
}

SpecialAssetIds specialAssetIdsOf(const proto::From_EnvSettings& settings)
{
    return SpecialAssetIds{settings.policy_asset_id(), settings.usdt_asset_id(), settings.eurx_asset_id()};
}

// Adds or updates by id. An update overwrites in place, so the asset keeps its position and the
// index needs no change. The result tells a real change from a repeat: adding the same record
// twice gives appended, then none.
AssetMap::Change AssetMap::addAsset(const std::string& assetId, const proto::Asset& asset)
{
    const auto found = m_index.find(assetId);
    if (found == m_index.end()) {
        // The size is read before the push, so it is exactly the position the new asset will take.
        m_index.emplace(assetId, m_assets.size());
        m_ids.push_back(assetId);
        m_assets.push_back(asset);
        return Change::appended;
    }
    proto::Asset& stored = m_assets[found->second];
    if (messagesEqual(stored, asset)) return Change::none;
    stored = asset;
    return Change::replaced;
}

// The pointer leads into the store itself: a later replacement changes what it shows, and clear
// ends its life. Look it up again rather than keeping it.
const proto::Asset* AssetMap::find(std::string_view assetId) const
{
    const auto found = m_index.find(std::string{assetId});
    return found == m_index.end() ? nullptr : &m_assets[found->second];
}

void AssetMap::clear()
{
    m_ids.clear();
    m_assets.clear();
    m_index.clear();
}

int AssetUtils::precisionForAssetId(std::optional<std::string_view> assetId) const
{
    if (!assetId) return 8;
    const proto::Asset* asset = m_assets->find(*assetId);
    if (asset == nullptr) return 8;
    // The library never sends more than 8; a larger number is clamped so that no amount
    // text is ever asked for an impossible scale.
    return asset->precision() > 8U ? 8 : static_cast<int>(asset->precision());
}

std::string AssetUtils::tickerForAssetId(std::string_view assetId) const
{
    const proto::Asset* asset = m_assets->find(assetId);
    return asset == nullptr ? std::string{} : asset->ticker();
}

// The two markets are tested independently, so an asset with both yields its REG pair and then its
// AMP_ pair, and one with neither yields nothing.
std::vector<AccountAsset> defaultPairsOfNewAsset(const proto::Asset& asset)
{
    std::vector<AccountAsset> pairs;
    if (asset.swap_market()) pairs.push_back({proto::REG, asset.asset_id()});
    if (asset.amp_market()) pairs.push_back({proto::AMP_, asset.asset_id()});
    return pairs;
}

// L-BTC and swap-market assets outside the AMP market are offered regardless of balance or
// registration. The rest must be registered, and then need either an AMP market or a balance:
// without any market, an available amount of 5 is offered and 0 is not.
bool assetSwapOffered(const proto::Asset& asset, bool isLiquid, std::int64_t available)
{
    if ((isLiquid || asset.swap_market()) && !asset.amp_market()) {
        return true;
    }
    return !asset.unregistered() && (asset.amp_market() || available > 0);
}

proto::Asset bitcoinAsset(std::string iconBase64)
{
    proto::Asset btc;
    btc.set_asset_id(std::string{BITCOIN_ASSET_ID});
    btc.set_name("Bitcoin");
    btc.set_ticker("BTC");
    btc.set_icon(std::move(iconBase64));
    btc.set_precision(8);
    btc.set_instant_swaps(false);
    btc.set_swap_market(false);
    btc.set_amp_market(false);
    btc.set_unregistered(false);
    return btc;
}

// Starts from the ids already present and keeps order: [a] with incoming b, a, b becomes [a, b]
// and returns true. Repeats within the incoming ids are caught too, because each one is recorded
// as it is met.
bool insertAmpAssetIds(std::vector<std::string>& ids, std::span<const std::string> incoming)
{
    std::unordered_set<std::string> seen{ids.begin(), ids.end()};
    bool added = false;
    for (const auto& id : incoming) {
        if (seen.insert(id).second) {
            ids.push_back(id);
            added = true;
        }
    }
    return added;
}

const AssetMap& builtinAssets()
{
    // Built on the first call and kept until the program ends, so the reference stays valid for
    // callers.
    static const AssetMap map = makeBuiltinAssets();
    return map;
}

AssetMap iconAssets(const AssetMap& store)
{
    AssetMap merged = store;
    const AssetMap& builtins = builtinAssets();
    // Adding the built-ins last makes them replace store records of the same id, in place; the
    // others go at the end. The store itself is not changed, since merged is a copy.
    for (std::size_t i = 0; i < builtins.size(); ++i) merged.addAsset(builtins.ids()[i], builtins.assets()[i]);
    return merged;
}

namespace {

std::string iconSourceOf(std::string_view assetId, const proto::Asset* stored)
{
    static constexpr std::string_view BASE = "image://asset/";
    if (assetId.empty()) {
        return std::string{BASE};
    }
    const proto::Asset* asset = builtinAssets().find(assetId);
    if (asset == nullptr) {
        asset = stored;
    }
    std::string source = std::string{BASE} + std::string{assetId};
    if (asset == nullptr || asset->icon().empty()) {
        source += "/help";
    }
    return source;
}

}  // namespace

bool isLibraryDefaultIcon(std::string_view icon)
{
    // Asset icons are held as base64 text, so the PNG is encoded once and kept for comparing.
    // fromRawData does not copy the bytes; they are needed just until toBase64 has made its own
    // array.
    static const std::string defaultIcon = [] {
        const auto png = client::assets::default_icon_png();
        return QByteArray::fromRawData(reinterpret_cast<const char*>(png.data()), static_cast<qsizetype>(png.size()))
            .toBase64()
            .toStdString();
    }();
    return icon == defaultIcon;
}

proto::Asset withOwnPolicyIcon(const proto::Asset& asset, std::string_view policyAssetId,
                               std::string_view ownPolicyIcon)
{
    // The empty policy id needs its own test: otherwise an asset with an empty id would match it
    // and receive the icon. An icon that is neither empty nor the library's default is kept.
    if (ownPolicyIcon.empty() || policyAssetId.empty() || asset.asset_id() != policyAssetId ||
        !(asset.icon().empty() || isLibraryDefaultIcon(asset.icon()))) {
        return asset;
    }
    proto::Asset own = asset;
    own.set_icon(std::string{ownPolicyIcon});
    return own;
}

std::string assetIconSource(const AssetMap& store, std::string_view assetId)
{
    return iconSourceOf(assetId, store.find(assetId));
}

// Uses the given record instead of a store lookup; a built-in of the same id still wins.
std::string assetIconSource(const proto::Asset& stored) { return iconSourceOf(stored.asset_id(), &stored); }

// Sizes that round up to the same pixels share a key: 15.2 by 16 and 16 by 16 both end in
// "_16x16".
std::string iconCacheKey(std::string_view assetId, double width, double height)
{
    return std::string{assetId} + "_" + std::to_string(wholePixels(width)) + "x" + std::to_string(wholePixels(height));
}

}  // namespace corvanta::app::wallet
