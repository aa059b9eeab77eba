#pragma once
// The markets the trading server offers, the server's minimum order amounts and the
// prices of the subscribed market. Plain values and pure functions; the Markets state
// object owns one of each. UI thread. Variable time.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/messages/message_glue.h"
#include "app/money/decimal.h"
#include "app/trading/assets_view.h"

namespace corvanta::app::trading {

/// One market of the list. `entry` tells two announcements of the same pair apart: the
/// list keeps both (the server may repeat one) and one removal of the pair drops both.
struct MarketEntry {
    std::uint64_t entry = 0;
    proto::MarketInfo info;
};

/// The market list in the order the library reported it.
class MarketList {
public:
    /// The whole list, in message order.
    void set(const proto::From_MarketList& list);
    /// Appended at the end, also when the pair is listed already.
    void add(const proto::MarketInfo& market);
    /// Every entry of the pair goes; the number removed (0 for a pair not listed).
    std::size_t removePair(const proto::AssetPair& pair);

    [[nodiscard]] const std::vector<MarketEntry>& entries() const { return m_entries; }
    /// The first entry of the pair, or null.
    [[nodiscard]] const proto::MarketInfo* firstOf(const proto::AssetPair& pair) const;
    /// The entries of one type, in list order.
    [[nodiscard]] std::vector<MarketEntry> ofType(proto::MarketType type) const;
    void clear() { m_entries.clear(); }

private:
    std::vector<MarketEntry> m_entries;
    std::uint64_t m_next = 1;
};

/// The English text (a translation key) of a market type: "Stablecoins", "AMP Listings",
/// and "Token Market" for TOKEN and any other value.
[[nodiscard]] const char* marketTypeName(int type);

/// STABLECOIN for an asset with swapMarket, else AMP for one with ampMarket, else TOKEN
/// (also for no asset).
[[nodiscard]] proto::MarketType assetMarketType(const proto::Asset* asset);

/// "<base ticker> / <quote ticker>", or empty when either asset is unknown.
[[nodiscard]] std::string productName(const proto::AssetPair& pair, const AssetLookup& assets);

/// The market a page opened from an asset's details shows: for an asset with
/// swapMarket the first market whose quote is the asset; for one with ampMarket or
/// without swapMarket the first whose base is the asset (with both flags that choice is
/// made last and wins). None when no market fits.
[[nodiscard]] std::optional<proto::AssetPair> marketForAsset(const proto::Asset& asset,
                                                             const std::vector<MarketEntry>& markets);

/// The network's L-BTC, USDt and EURx ids (empty until the library names them).
struct SpecialIds {
    std::string liquid;
    std::string tether;
    std::string eurx;
    friend bool operator==(const SpecialIds&, const SpecialIds&) = default;
};

/// Minimum order amounts by asset id, built in the order L-BTC, USDt, EURx; where two ids
/// are equal (both still empty) the later one wins. Rebuilt whenever the ids change, so
/// amounts that arrived before the ids were known move to them.
[[nodiscard]] std::map<std::string, std::uint64_t> minimalAmounts(const proto::From_MinMarketAmounts& amounts,
                                                                  const SpecialIds& ids);

/// The index and the last price of one market; 0 stands for no price.
struct MarketPrices {
    double index = 0.0;
    double last = 0.0;
    friend bool operator==(const MarketPrices&, const MarketPrices&) = default;
};

/// One price of the subscribed market in the forms the screens use.
struct PriceForms {
    /// Smallest units of the quote asset: the price rounded to its precision; 0 when the
    /// quote asset is unknown or the price does not convert.
    std::int64_t satoshi = 0;
    /// The price at the quote asset's precision without trailing zeros; empty when
    /// `satoshi` is 0.
    std::string text;
    /// The text as a decimal; none when the text is empty.
    std::optional<money::Decimal> decimal;
};

/// None for a price of 0 (no price); otherwise its forms for the quote asset (null when
/// unknown).
[[nodiscard]] std::optional<PriceForms> priceForms(double price, const proto::Asset* quoteAsset);

/// The shortest decimal text of a double ("1.5", "0.0001"; "0" for values that are not
/// finite or do not fit).
[[nodiscard]] std::string shortestText(double value);
/// The shortest text with at least one decimal: a whole value gets ".0" ("1.0", "2.25").
[[nodiscard]] std::string shortestDecimalText(double value);

/// The decimal of a double's shortest text; 0 when it has none.
[[nodiscard]] money::Decimal decimalOf(double value);

}  // namespace corvanta::app::trading
