/*
 * Turns a market's chart points into candles held newest first, and derives from them the
 * statistics and texts of the asset figures. Both candlesOf and applyCandle put the latest arrival
 * at the front, and chartStats relies on that order for the last price and for its window. The
 * AssetChartFigures methods then combine those statistics with the asset's precision and its issue
 * details, and fall back to zero amounts while the details are absent.
 */
#include "app/trading/charts.h"

#include "app/kit/rules/numbers.h"
#include "app/money/amount_text.h"
#include "app/money/fiat.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace corvanta::app::trading {

base::Result<Candle> candleOf(const proto::ChartPoint& point)
{
    const QString text = QString::fromStdString(point.time());
    QDateTime date = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!date.isValid()) {
        date = QDateTime::fromString(text, Qt::ISODate);
    }
    if (!date.isValid()) {
        return base::fail(base::ErrorCode::invalid_input, "invalid chart time: " + point.time());
    }
    // The initialiser is positional and follows the field order of Candle, with close ahead of
    // high and low; reordering those fields would silently swap prices.
    return Candle{TimeMs{date.toMSecsSinceEpoch()}, point.open(), point.close(), point.high(), point.low(),
                  point.volume()};
}

base::Result<std::vector<Candle>> candlesOf(const google::protobuf::RepeatedPtrField<proto::ChartPoint>& points)
{
    std::vector<Candle> out;
    out.reserve(static_cast<std::size_t>(points.size()));
    for (auto it = points.rbegin(); it != points.rend(); ++it) {
        auto candle = candleOf(*it);
        if (!candle) {
            // One unreadable time fails the whole list, so no partial chart is returned.
            return std::unexpected{candle.error()};
        }
        out.push_back(*candle);
    }
    return out;
}

void applyCandle(std::vector<Candle>& candles, const Candle& candle)
{
    // Erasing first lets a repeated update replace the earlier candle of its time. The argument
    // must not refer into the vector, since erasing moves or destroys elements before the insert
    // reads it.
    std::erase_if(candles, [&](const Candle& c) { return c.date == candle.date; });
    candles.insert(candles.begin(), candle);
}

ChartStats chartStats(const std::vector<Candle>& newestFirst, int quotePrecision)
{
    ChartStats stats;
    if (newestFirst.empty()) {
        return stats;
    }
    stats.last = newestFirst.front().close;
    // The infinities give way to the first real price; the early return above guarantees at least
    // one pass, so an empty list cannot leak them into the result.
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();
    std::int64_t volumeUnits = 0;
    double open = 0.0;
    const std::size_t count = std::min<std::size_t>(newestFirst.size(), 30);
    for (std::size_t i = 0; i < count; ++i) {
        const Candle& c = newestFirst[i];
        low = std::min(low, c.low);
        high = std::max(high, c.high);
        // Summing whole units avoids floating-point drift; a volume that does not convert counts
        // as 0.
        volumeUnits += kit::rules::toIntAmount(quotePrecision, c.volume).value_or(0);
        // Overwritten on each pass, so it ends as the open of the oldest candle in the window:
        // with 50 there and a last close of 55, the change is 10 percent.
        open = c.open;
    }
    stats.low = low;
    stats.high = high;
    // An opening price of 0 has no change to speak of (rather than a division by zero).
    stats.changePercent = open == 0.0 ? 0.0 : (stats.last / open - 1.0) * 100.0;
    stats.volume = kit::rules::toFloat(volumeUnits, quotePrecision);
    return stats;
}

int changeDirection(double changePercent)
{
    if (changePercent > 0) {
        return 1;
    }
    // NaN fails both comparisons and therefore ends at -1.
    return changePercent == 0 ? 0 : -1;
}

std::string approximateValueText(double amount, std::optional<double> priceUsd, const money::Decimal& rateMultiplier,
                                 std::string_view currency)
{
    if (!priceUsd) {
        return {};
    }
    const money::Decimal usd = money::amountUsd(priceUsd, money::decimalOfDouble(amount));
    const std::string value = money::fiatText(money::amountUsdInDefaultCurrency(usd, rateMultiplier));
    return "\u2248 " + money::withCurrencyCode(value, currency);
}

std::optional<std::string> AssetChartFigures::priceAssetId() const
{
    if (!priceAsset) {
        return std::nullopt;
    }
    return priceAsset->asset_id();
}

int AssetChartFigures::priceAssetPrecision() const
{
    return priceAsset ? static_cast<int>(priceAsset->precision()) : 8;
}

std::int64_t AssetChartFigures::circulatingAmount() const
{
    if (!details) {
        return 0;
    }
    // With 1000 issued, 200 offline and 50 burned this gives 1150, in smallest units.
    return details->issued_amount() + details->offline_amount() - details->burned_amount();
}

namespace {

std::string formatted(std::int64_t amount, int precision)
{
    return money::amountToString({.amount = amount, .precision = precision, .useNumberFormatter = true});
}

std::string twoDecimals(double value)
{
    char text[64];
    // Infinity and NaN print as 0.00, and the size argument keeps the write inside the buffer.
    std::snprintf(text, sizeof text, "%.2f", std::isfinite(value) ? value : 0.0);
    return text;
}

}  // namespace

double AssetChartFigures::marketCap() const
{
    // The amount is scaled to whole units before pricing: 1150 at precision 2 is 11.5, and at a
    // last price of 4 the cap is 46.
    return kit::rules::toFloat(circulatingAmount(), static_cast<int>(asset.precision())) * stats.last;
}

std::string AssetChartFigures::marketCapString() const
{
    return twoDecimals(marketCap());
}

std::string AssetChartFigures::totalAmountString() const
{
    return formatted(circulatingAmount(), static_cast<int>(asset.precision()));
}

std::string AssetChartFigures::floatAmountString() const
{
    // Offline amounts are left out here, so 1000 issued and 50 burned give 950 whatever is
    // offline.
    const std::int64_t amount = details ? details->issued_amount() - details->burned_amount() : 0;
    return formatted(amount, static_cast<int>(asset.precision()));
}

std::string AssetChartFigures::statsVolumeString() const
{
    const int precision = static_cast<int>(asset.precision());
    return formatted(kit::rules::toIntAmount(precision, stats.volume).value_or(0), precision);
}

std::string AssetChartFigures::statsChangePercentString() const
{
    return twoDecimals(stats.changePercent) + "%";
}

std::string AssetChartFigures::statsLastString() const
{
    // Prices scale by the price asset's precision, not the charted asset's; one that does not
    // convert shows as 0.
    return formatted(kit::rules::toIntAmount(priceAssetPrecision(), stats.last).value_or(0), priceAssetPrecision());
}

std::string AssetChartFigures::statsHighString() const
{
    return formatted(kit::rules::toIntAmount(priceAssetPrecision(), stats.high).value_or(0), priceAssetPrecision());
}

std::string AssetChartFigures::statsLowString() const
{
    return formatted(kit::rules::toIntAmount(priceAssetPrecision(), stats.low).value_or(0), priceAssetPrecision());
}

}  // namespace corvanta::app::trading
