#pragma once
// Assets and messages the trading rule tests share.

#include <map>
#include <string>

#include "app/messages/message_glue.h"
#include "app/trading/assets_view.h"

namespace corvanta::app::trading::test {

inline constexpr const char* LBTC = "6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d";
inline constexpr const char* USDT = "ce091c998b83c78bb71a632313ba3760f1763d9cfcffae02258ffa9865a37bd2";
inline constexpr const char* EUR2 = "18729918ab4bca843656f08d4dd877bed6641fbd596a0a963abbf199cfeb3cec";

[[nodiscard]] proto::Asset makeAsset(const std::string& id, const std::string& ticker, int precision,
                                     bool swapMarket = false, bool ampMarket = false);

/// A map of assets behind an AssetLookup.
class AssetTable {
public:
    AssetTable& add(const proto::Asset& asset);
    [[nodiscard]] AssetLookup lookup() const;

private:
    std::map<std::string, proto::Asset, std::less<>> m_assets;
};

/// L-BTC and USDt at 8 decimals, EUR2 at 2.
[[nodiscard]] AssetTable standardAssets();

[[nodiscard]] proto::MarketInfo makeMarket(const std::string& base, const std::string& quote, proto::MarketType type,
                                           proto::AssetType fee = proto::QUOTE);

}  // namespace corvanta::app::trading::test
