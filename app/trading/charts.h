#pragma once
// Candles of a market's chart and the figures derived from them (low, high, last,
// change, volume), and the asset figures beside the chart. Pure. Variable time.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/messages/message_glue.h"
#include "app/money/decimal.h"
#include "app/platform/clock.h"
#include "base/error.h"

namespace corvanta::app::trading {

struct Candle {
    /// The point's time, milliseconds since the epoch (UTC).
    TimeMs date{0};
    double open = 0.0;
    double close = 0.0;
    double high = 0.0;
    double low = 0.0;
    double volume = 0.0;
    friend bool operator==(const Candle&, const Candle&) = default;
};

/// A chart point as a candle; fails ("invalid chart time: <text>") when its time is no
/// ISO 8601 date-time.
[[nodiscard]] base::Result<Candle> candleOf(const proto::ChartPoint& point);

/// The candles of a subscription, newest first (the message lists them oldest first).
[[nodiscard]] base::Result<std::vector<Candle>> candlesOf(
    const google::protobuf::RepeatedPtrField<proto::ChartPoint>& points);

/// One candle more: every candle of the same time goes and the new one is put first
/// (an update for an older time also goes to the front).
void applyCandle(std::vector<Candle>& candles, const Candle& candle);

struct ChartStats {
    double low = 0.0;
    double high = 0.0;
    double last = 0.0;
    double changePercent = 0.0;
    double volume = 0.0;
    friend bool operator==(const ChartStats&, const ChartStats&) = default;
};

/// Last: the newest close. Over the 30 newest candles: the least low, the greatest high,
/// the volume (each candle's volume in smallest units of the quote precision, summed and
/// scaled back) and the change from the oldest one's open to the last close, in percent;
/// the change is 0 when that open is 0. All 0 without candles.
[[nodiscard]] ChartStats chartStats(const std::vector<Candle>& newestFirst, int quotePrecision);

/// How the change reads: 1 above 0 (the buy colour), -1 below 0 or not a number (the
/// sell colour), 0 at exactly 0 (uncoloured).
[[nodiscard]] int changeDirection(double changePercent);

/// The "≈" line under a chart figure: `amount` whole units of an asset at `priceUsd` in
/// the default currency, exactly 2 decimals, thousands grouped by blanks, then a blank and
/// the currency code ("≈ 1 234.50 EUR"). Empty while the asset has no price: an unknown
/// value is not "≈ 0.00".
[[nodiscard]] std::string approximateValueText(double amount, std::optional<double> priceUsd,
                                               const money::Decimal& rateMultiplier, std::string_view currency);

/// The asset figures beside a chart.
struct AssetChartFigures {
    /// The asset and the asset its price is in: the asset itself for a swap-market
    /// asset, else L-BTC (none when unknown).
    proto::Asset asset;
    std::optional<proto::Asset> priceAsset;
    /// Issued, offline and burned amounts; none while the details are not loaded.
    std::optional<proto::From_AssetDetails_Stats> details;
    ChartStats stats;

    [[nodiscard]] bool isNotSwapMarket() const { return !asset.swap_market(); }
    [[nodiscard]] std::optional<std::string> priceAssetId() const;
    /// 8 without a price asset.
    [[nodiscard]] int priceAssetPrecision() const;
    /// issued + offline - burned (each 0 without details).
    [[nodiscard]] std::int64_t circulatingAmount() const;
    [[nodiscard]] double marketCap() const;
    [[nodiscard]] std::string marketCapString() const;
    [[nodiscard]] std::string totalAmountString() const;
    [[nodiscard]] std::string floatAmountString() const;
    [[nodiscard]] std::string statsVolumeString() const;
    [[nodiscard]] std::string statsChangePercentString() const;
    [[nodiscard]] std::string statsLastString() const;
    [[nodiscard]] std::string statsHighString() const;
    [[nodiscard]] std::string statsLowString() const;
};

}  // namespace corvanta::app::trading
