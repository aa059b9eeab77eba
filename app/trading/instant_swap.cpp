/*
 * Turns a choice of deliver and receive asset into a market and a quote request. The two asset
 * lists offer the choices and defaultExchangeAsset picks an entry from one. exchangeSide then
 * decides the orientation, exchangeAssetPair turns that into a listed pair, and the two request
 * builders need both results. Nothing is stored between calls, so side, pair and request agree
 * only when they are derived from the same market list and ids.
 */
#include "app/trading/instant_swap.h"

#include <algorithm>
#include <unordered_set>

namespace corvanta::app::trading {

namespace {

// The sort is stable, so assets with equal tickers keep the order in which the markets named them.
void sortByTicker(std::vector<std::string>& ids, const AssetLookup& assets)
{
    std::stable_sort(ids.begin(), ids.end(), [&](const std::string& a, const std::string& b) {
        return tickerOf(assets, a) < tickerOf(assets, b);
    });
}

// An unset lookup counts as knowing no asset; it is tested first because calling it would fail.
bool known(const AssetLookup& assets, const std::string& id)
{
    return assets && assets(id) != nullptr;
}

}  // namespace

std::vector<std::string> exchangeTopAssetList(const std::vector<MarketEntry>& stable, const AssetLookup& assets)
{
    std::vector<std::string> out;
    std::unordered_set<std::string> seen;
    for (const auto& market : stable) {
        for (const std::string* id : {&market.info.asset_pair().base(), &market.info.asset_pair().quote()}) {
            const proto::Asset* asset = assets ? assets(*id) : nullptr;
            // The insert both tests for and records the id, so markets A/B and A/C yield A, B, C
            // before sorting.
            if (asset != nullptr && !asset->ticker().empty() && seen.insert(*id).second) {
                out.push_back(*id);
            }
        }
    }
    sortByTicker(out, assets);
    return out;
}

std::vector<std::string> exchangeBottomAssetList(const std::vector<MarketEntry>& stable, const std::string& deliverId,
                                                 const AssetLookup& assets)
{
    std::vector<std::string> out;
    if (stable.empty() || deliverId.empty()) {
        return out;
    }
    std::unordered_set<std::string> seen;
    for (const auto& market : stable) {
        const auto& pair = market.info.asset_pair();
        if (!known(assets, pair.base()) || !known(assets, pair.quote())) {
            continue;
        }
        // The deliver asset may stand on either side of a market, so both sides are tested against
        // one shared set: with L delivered, L/U and E/L give U and E, and a further U/L adds
        // nothing.
        if (pair.base() == deliverId && seen.insert(pair.quote()).second) {
            out.push_back(pair.quote());
        }
        if (pair.quote() == deliverId && seen.insert(pair.base()).second) {
            out.push_back(pair.base());
        }
    }
    sortByTicker(out, assets);
    return out;
}

std::string defaultExchangeAsset(const std::vector<std::string>& list, const std::string& preferred)
{
    if (std::find(list.begin(), list.end(), preferred) != list.end()) {
        return preferred;
    }
    return list.empty() ? std::string{} : list.front();
}

// Sell is also the answer when no market trades the two assets; exchangeAssetPair finds that out
// by returning none. When both orientations are listed, buy wins.
std::optional<ExchangeSide> exchangeSide(const std::vector<MarketEntry>& stable, const std::string& deliverId,
                                         const std::string& receiveId)
{
    if (stable.empty() || deliverId.empty() || receiveId.empty()) {
        return std::nullopt;
    }
    const bool buy = std::any_of(stable.begin(), stable.end(), [&](const MarketEntry& m) {
        return m.info.asset_pair().base() == deliverId && m.info.asset_pair().quote() == receiveId;
    });
    if (buy) {
        return ExchangeSide{ExchangeSide::Kind::buy, receiveId};
    }
    return ExchangeSide{ExchangeSide::Kind::sell, deliverId};
}

std::optional<proto::AssetPair> exchangeAssetPair(const std::optional<ExchangeSide>& side, const std::string& deliverId,
                                                  const std::string& receiveId, const std::vector<MarketEntry>& stable)
{
    if (!side || deliverId.empty() || receiveId.empty()) {
        return std::nullopt;
    }
    // Delivering L for U gives the candidate L/U on the buy side and U/L on the sell side, because
    // a sell-side market has the received asset as its base.
    const proto::AssetPair candidate = side->kind == ExchangeSide::Kind::buy ? makePair(deliverId, receiveId)
                                                                             : makePair(receiveId, deliverId);
    for (const auto& market : stable) {
        if (samePair(market.info.asset_pair(), candidate)) {
            return market.info.asset_pair();
        }
    }
    return std::nullopt;
}

std::optional<proto::MarketInfo> exchangeMarketInfo(const std::optional<proto::AssetPair>& pair,
                                                    const std::vector<MarketEntry>& stable)
{
    if (!pair) {
        return std::nullopt;
    }
    for (const auto& market : stable) {
        if (samePair(market.info.asset_pair(), *pair)) {
            return market.info;
        }
    }
    return std::nullopt;
}

// The typed amount is in the deliver asset, which is the pair's base on the buy side and its quote
// on the sell side.
std::optional<ExchangeQuoteRequest> sellQuoteRequest(std::uint64_t amount, const std::optional<ExchangeSide>& side,
                                                     const std::optional<proto::AssetPair>& pair)
{
    if (!side || !pair) {
        return std::nullopt;
    }
    return ExchangeQuoteRequest{amount, *pair, side->kind == ExchangeSide::Kind::buy ? proto::BASE : proto::QUOTE,
                                proto::SELL};
}

// This mirrors sellQuoteRequest: the amount is in the receive asset, so the asset type flips for
// the same side.
std::optional<ExchangeQuoteRequest> buyQuoteRequest(std::uint64_t amount, const std::optional<ExchangeSide>& side,
                                                    const std::optional<proto::AssetPair>& pair)
{
    if (!side || !pair) {
        return std::nullopt;
    }
    return ExchangeQuoteRequest{amount, *pair, side->kind == ExchangeSide::Kind::buy ? proto::QUOTE : proto::BASE,
                                proto::BUY};
}

}  // namespace corvanta::app::trading
