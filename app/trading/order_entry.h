#pragma once
// The order form's rules: typed amounts from field texts, the limit checks, the order
// options, the effective price of the review and of an edit, and the requests that
// submit and edit an order. Pure functions; UI thread or any. Variable time.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "app/messages/message_glue.h"
#include "app/money/decimal.h"
#include "app/trading/assets_view.h"

namespace corvanta::app::trading {

/// A typed order amount: the decimal the user typed (whole units), the same in the
/// asset's smallest units, the asset and the market. The empty amount (no market) has
/// empty ids everywhere.
struct OrderAmount {
    money::Decimal amount;
    std::int64_t satoshi = 0;
    std::string assetId;
    proto::AssetPair assetPair;

    [[nodiscard]] double asDouble() const;
    /// The decimal's canonical text: every digit, no trailing zeros.
    [[nodiscard]] std::string asString() const { return amount.normalized().toString(); }
    [[nodiscard]] bool isEmpty() const { return assetPair.base().empty() && assetPair.quote().empty(); }
    friend bool operator==(const OrderAmount& a, const OrderAmount& b);
};

/// Which asset a market-order amount is typed in.
enum class MarketSide { base, quote };

/// The text of a field as an amount of `assetId` in `pair` (none: no market, the empty
/// amount). An empty or unreadable text is 0; the satoshi value is the decimal rounded
/// to the asset's precision (0 when it does not fit); the decimal keeps every digit.
[[nodiscard]] OrderAmount orderAmountOf(const std::string& text, const std::optional<proto::AssetPair>& pair,
                                        const std::string& assetId, const AssetLookup& assets);

/// The limit amount is in the base asset; the limit price in the quote asset for side
/// base and in the base asset for side quote; the market amount in the side's asset.
[[nodiscard]] std::string limitPriceAssetId(const proto::AssetPair& pair, MarketSide side);
[[nodiscard]] std::string marketAmountAssetId(const proto::AssetPair& pair, MarketSide side);

/// Time to live of a limit order.
enum class TtlFlag { oneHour, sixHours, twelveHours, twentyFourHours, threeDays, oneWeek, oneMonth, unlimited };

/// Seconds sent with the order; none for unlimited. One month is 30 days.
[[nodiscard]] std::optional<std::uint64_t> ttlSeconds(TtlFlag flag);
/// "LimitTtlFlag.oneHour()" ...
[[nodiscard]] std::string toText(TtlFlag flag);

/// The index-price tracking percent: +2.5 is 2.5 % above the index price.
struct TrackingValue {
    double percent = 0.0;
    /// The percent from its shortest text; 0 when it has none.
    [[nodiscard]] money::Decimal asDecimal() const;
    /// 1 + percent / 100 (2.5 gives 1.025, -5 gives 0.95).
    [[nodiscard]] money::Decimal asDecimalPercent() const;
    friend bool operator==(const TrackingValue&, const TrackingValue&) = default;
};

/// The tracking control's percent: "+" above 0, its shortest text with at least one
/// decimal, "%" ("+1.25%", "0.0%", "-0.5%", "+5.0%").
[[nodiscard]] std::string trackingPercentText(double percent);

/// Where a tracking percent puts the user against the index price: selling below it or
/// buying above it is the worse price, 0 neither.
enum class TrackingSide { worse, neutral, better };
[[nodiscard]] TrackingSide trackingSide(double percent, bool buy);

/// Linear map of x from [origMin, origMax] to [newMin, newMax], written with
/// `precision` decimals and read back (0 when that fails). Defaults: a slider position
/// from 0 to 1 becomes -5.00 .. +5.00.
[[nodiscard]] double toRangeWithPrecision(double x, double origMin = 0.0, double origMax = 1.0, double newMin = -5.0,
                                          double newMax = 5.0, int precision = 2);

/// The market the form checks an order against.
struct LimitMarket {
    std::optional<proto::MarketInfo> info;
    const proto::Asset* base = nullptr;
    const proto::Asset* quote = nullptr;
};

/// The fee asset: base or quote by MarketInfo.feeAsset, when the market and both its
/// assets are known.
[[nodiscard]] const proto::Asset* feeAsset(const LimitMarket& market);

/// The minimum of an asset id (0 without an entry).
[[nodiscard]] std::uint64_t minimumOf(const std::map<std::string, std::uint64_t>& minimums, const std::string& assetId);

/// The fee asset's minimum at its precision with trailing zeros; empty without one.
[[nodiscard]] std::string minimumFeeAmountText(const LimitMarket& market,
                                               const std::map<std::string, std::uint64_t>& minimums);

/// The amount is below the fee asset's minimum and the fee is taken from the base side.
[[nodiscard]] bool insufficientAmount(const LimitMarket& market, const OrderAmount& amount,
                                      const std::map<std::string, std::uint64_t>& minimums);

/// The total (amount x price) is below the fee asset's minimum and the fee is taken from
/// the quote side (and `price` is an amount of it).
[[nodiscard]] bool insufficientPrice(const LimitMarket& market, const OrderAmount& amount, const OrderAmount& price,
                                     const std::map<std::string, std::uint64_t>& minimums);

/// The total of a limit order in the quote asset: amount x price rounded (half away from
/// zero) to the quote asset's precision p (0 when the quote asset is unknown).
struct AggregateVolume {
    money::Decimal amount;
    money::Decimal price;
    int precision = 0;

    /// amount x price at p decimals; 0 when it does not fit.
    [[nodiscard]] money::Decimal asDecimal() const;
    /// asDecimal with exactly p decimals (its integer part when p is 0).
    [[nodiscard]] std::string asString() const;
    [[nodiscard]] double asDouble() const;
    friend bool operator==(const AggregateVolume&, const AggregateVolume&) = default;
};

/// Yes when the quote asset is unknown, or its balance text reads as a number below the
/// volume. An unreadable balance counts as 0.
[[nodiscard]] bool aggregateVolumeTooHigh(const AggregateVolume& volume, const proto::Asset* quote,
                                          const std::string& quoteBalanceText);

/// The review's price: the typed price, or with tracking on (and a typed non-zero price
/// of some asset) the index price (else the last price, else 0) times the tracking
/// factor, with its units for the typed price's asset.
[[nodiscard]] OrderAmount reviewPrice(const OrderAmount& typedPrice, bool tracking, const TrackingValue& value,
                                      const std::optional<money::Decimal>& indexPrice,
                                      const std::optional<money::Decimal>& lastPrice, const AssetLookup& assets);

/// The tracked price of an edited tracking order: the reference price (index, else
/// last, else 0) times the factor, for the order's quote asset. The empty amount when
/// the order does not track, its amount is 0, or its quote asset is unknown.
[[nodiscard]] OrderAmount editTrackedPrice(const proto::OwnOrder& order, const money::Decimal& orderAmount,
                                           const TrackingValue& value, const std::optional<money::Decimal>& indexPrice,
                                           const std::optional<money::Decimal>& lastPrice, const AssetLookup& assets);

/// What a limit order is submitted with.
struct LimitOrderInput {
    proto::AssetPair pair;
    OrderAmount amount;
    OrderAmount price;
    proto::TradeDir tradeDir = proto::BUY;
    TtlFlag ttl = TtlFlag::unlimited;
    bool twoStep = false;
    bool isPrivate = false;
    /// Set: the order tracks the index price with this value and carries no price.
    std::optional<TrackingValue> tracking;
};

/// `To.orderSubmit`: the amount's units, the price as a double or the tracking factor,
/// the direction, ttlSeconds unless unlimited, twoStep and private.
[[nodiscard]] proto::To orderSubmitRequest(const LimitOrderInput& input);

/// Whether an edit asks more of the user than the listed order: a larger amount, or
/// for a buy (which pays amount times price) a higher price or tracking factor. Such an
/// edit needs the user's authorization; a sell's price and any lowering do not.
[[nodiscard]] bool editRaisesCommitment(const proto::OwnOrder& listed, const proto::To_OrderEdit& edit);

/// `To.orderEdit` of an order: the new amount's units and either the price or, for an
/// order that tracks, the tracking factor.
[[nodiscard]] proto::To orderEditRequest(std::uint64_t orderId, const OrderAmount& amount, const OrderAmount& price,
                                         bool tracks, const TrackingValue& value);

}  // namespace corvanta::app::trading
