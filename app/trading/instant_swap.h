#pragma once
// The instant swap between two assets of a stable-coin market: which assets can be
// delivered and received, how the chosen pair maps onto a market, and what a quote
// request for a typed amount asks for. Pure functions. Variable time.

#include <optional>
#include <string>
#include <vector>

#include "app/messages/message_glue.h"
#include "app/trading/assets_view.h"
#include "app/trading/market_rules.h"

namespace corvanta::app::trading {

/// How the deliver/receive pair maps onto a market. buy: a market has the deliver asset
/// as base and the receive asset as quote (`assetId` is the receive asset); sell: every
/// other case (`assetId` is the deliver asset).
struct ExchangeSide {
    enum class Kind { buy, sell };
    Kind kind = Kind::sell;
    std::string assetId;
    friend bool operator==(const ExchangeSide&, const ExchangeSide&) = default;
};

/// Every known asset with a ticker among the stable markets' bases and quotes, once,
/// sorted by ticker.
[[nodiscard]] std::vector<std::string> exchangeTopAssetList(const std::vector<MarketEntry>& stable,
                                                            const AssetLookup& assets);
/// The counter assets of `deliverId` in the stable markets whose both assets are known,
/// once, sorted by ticker; empty without a deliver asset.
[[nodiscard]] std::vector<std::string> exchangeBottomAssetList(const std::vector<MarketEntry>& stable,
                                                               const std::string& deliverId, const AssetLookup& assets);
/// The list's entry `preferred` when listed, else its first entry, else empty.
[[nodiscard]] std::string defaultExchangeAsset(const std::vector<std::string>& list, const std::string& preferred);

[[nodiscard]] std::optional<ExchangeSide> exchangeSide(const std::vector<MarketEntry>& stable,
                                                       const std::string& deliverId, const std::string& receiveId);
/// The pair of the first stable market that matches the side's candidate pair.
[[nodiscard]] std::optional<proto::AssetPair> exchangeAssetPair(const std::optional<ExchangeSide>& side,
                                                                const std::string& deliverId,
                                                                const std::string& receiveId,
                                                                const std::vector<MarketEntry>& stable);
[[nodiscard]] std::optional<proto::MarketInfo> exchangeMarketInfo(const std::optional<proto::AssetPair>& pair,
                                                                  const std::vector<MarketEntry>& stable);

/// A quote request of the instant swap.
struct ExchangeQuoteRequest {
    std::uint64_t amount = 0;
    proto::AssetPair pair;
    proto::AssetType assetType = proto::BASE;
    proto::TradeDir tradeDir = proto::SELL;
};

/// Deliver amount typed (SELL; asset type BASE for buy, QUOTE for sell); receive amount
/// typed (BUY; QUOTE for buy, BASE for sell); index price only (amount 0, as the deliver
/// amount). None without a side and a pair.
[[nodiscard]] std::optional<ExchangeQuoteRequest> sellQuoteRequest(std::uint64_t amount,
                                                                   const std::optional<ExchangeSide>& side,
                                                                   const std::optional<proto::AssetPair>& pair);
[[nodiscard]] std::optional<ExchangeQuoteRequest> buyQuoteRequest(std::uint64_t amount,
                                                                  const std::optional<ExchangeSide>& side,
                                                                  const std::optional<proto::AssetPair>& pair);

}  // namespace corvanta::app::trading
