/*
 * Turns asset ids into precisions and tickers through the caller's look-up, and builds, compares
 * and names base/quote pairs. An unset look-up or an unknown asset gives a default instead of an
 * error.
 */
#include "app/trading/assets_view.h"

#include "app/money/satoshi.h"

namespace corvanta::app::trading {

int precisionOf(const AssetLookup& assets, std::string_view assetId)
{
    // Calling an empty std::function throws, so the look-up is tested first; an empty id skips the
    // call.
    const proto::Asset* asset = (assets && !assetId.empty()) ? assets(assetId) : nullptr;
    return asset != nullptr ? static_cast<int>(asset->precision()) : money::DEFAULT_ASSET_PRECISION;
}

std::string tickerOf(const AssetLookup& assets, std::string_view assetId)
{
    const proto::Asset* asset = assets ? assets(assetId) : nullptr;
    return asset != nullptr ? asset->ticker() : std::string{};
}

std::string pairKey(const proto::AssetPair& pair)
{
    return pair.base() + "/" + pair.quote();
}

bool samePair(const proto::AssetPair& a, const proto::AssetPair& b)
{
    return a.base() == b.base() && a.quote() == b.quote();
}

proto::AssetPair makePair(std::string base, std::string quote)
{
    proto::AssetPair pair;
    pair.set_base(std::move(base));
    pair.set_quote(std::move(quote));
    return pair;
}

}  // namespace corvanta::app::trading
