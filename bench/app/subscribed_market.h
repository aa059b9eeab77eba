#pragma once
// The trading state of an open market page, for the benchmarks of the markets' families
// and of the chart: L-BTC / USDt known, listed and subscribed, on a clock the benchmark
// moves.

#include "app/platform/clock.h"
#include "app/state/app_state.h"
#include "bench/app/network_assets.h"

#include <utility>

namespace corvanta::app::bench {

inline proto::AssetPair pair()
{
    proto::AssetPair p;
    p.set_base(LBTC);
    p.set_quote(USDT);
    return p;
}

/// A state with L-BTC, USDt and their market subscribed on an open market page.
struct Market {
    Market()
    {
        state.setClock(clock);
        state.assets().setSpecialAssetIds(LBTC, USDT, {});
        for (const auto& [id, ticker] : {std::pair{LBTC, "L-BTC"}, std::pair{USDT, "USDt"}}) {
            proto::Asset asset;
            asset.set_asset_id(id);
            asset.set_ticker(ticker);
            asset.set_precision(8);
            state.assets().insertAsset(asset);
        }
        proto::From_MarketList list;
        auto* market = list.add_markets();
        *market->mutable_asset_pair() = pair();
        market->set_type(proto::STABLECOIN);
        market->set_fee_asset(proto::QUOTE);
        state.markets().setMarkets(list);
        state.scopes().open(Scope::Market);
        state.markets().setSubscribedPair(pair());
    }
    ManualClock clock;
    AppState state;
};

}  // namespace corvanta::app::bench
