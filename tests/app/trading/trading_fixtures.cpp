/*
 * Builds the assets and markets that trading rules are tested with, and answers lookups by asset
 * id from a map. Assets enter the table through chained add calls, and a repeated id replaces the
 * earlier asset. A lookup reads the table itself, so assets added later are found too.
 */
#include "tests/app/trading/trading_fixtures.h"

namespace corvanta::app::trading::test {

proto::Asset makeAsset(const std::string& id, const std::string& ticker, int precision, bool swapMarket,
                       bool ampMarket)
{
    proto::Asset asset;
    asset.set_asset_id(id);
    asset.set_ticker(ticker);
    asset.set_precision(static_cast<std::uint32_t>(precision));
    asset.set_swap_market(swapMarket);
    asset.set_amp_market(ampMarket);
    return asset;
}

AssetTable& AssetTable::add(const proto::Asset& asset)
{
    m_assets[asset.asset_id()] = asset;
    return *this;
}

AssetLookup AssetTable::lookup() const
{
    // Keeps the table's address, not a copy, so the table must outlive the lookup; an unknown id
    // gives null.
    return [this](std::string_view id) -> const proto::Asset* {
        const auto it = m_assets.find(id);
        return it == m_assets.end() ? nullptr : &it->second;
    };
}

AssetTable standardAssets()
{
    AssetTable table;
    table.add(makeAsset(LBTC, "L-BTC", 8, true)).add(makeAsset(USDT, "USDt", 8, true)).add(makeAsset(EUR2, "EUR2", 2));
    return table;
}

proto::MarketInfo makeMarket(const std::string& base, const std::string& quote, proto::MarketType type,
                             proto::AssetType fee)
{
    proto::MarketInfo market;
    *market.mutable_asset_pair() = makePair(base, quote);
    market.set_type(type);
    market.set_fee_asset(fee);
    return market;
}

}  // namespace corvanta::app::trading::test
