#pragma once
// The user's own orders: the list the library reports, when each order was first seen
// (its countdown runs from there), and the texts of an order's row. UI thread.
// Variable time.

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/messages/message_glue.h"
#include "app/money/decimal.h"
#include "app/platform/clock.h"
#include "app/trading/assets_view.h"

namespace corvanta::app::trading {

/// The own-order list in the library's order, with the moment each order id was first
/// seen. A new list keeps the first-seen times of the ids it still holds, so a list,
/// asset or locale change does not restart any countdown.
class OwnOrderStore {
public:
    void setState(const google::protobuf::RepeatedPtrField<proto::OwnOrder>& orders, TimeMs now);
    /// The first order with the id is replaced in place; without one it is appended.
    void orderCreated(const proto::OwnOrder& order, TimeMs now);
    /// Every order with the id goes. Whether one went.
    bool removeOrder(const proto::OrderId& id);

    [[nodiscard]] const std::vector<proto::OwnOrder>& orders() const { return m_orders; }
    [[nodiscard]] const proto::OwnOrder* find(std::uint64_t orderId) const;
    /// When the id was first seen; `fallback` for an id not listed.
    [[nodiscard]] TimeMs firstSeen(std::uint64_t orderId, TimeMs fallback) const;
    void clear();

private:
    std::vector<proto::OwnOrder> m_orders;
    std::unordered_map<std::uint64_t, TimeMs> m_firstSeen;
};

/// Everything an own-order row shows besides its countdown. Precisions of unknown
/// assets are 8; texts of unknown assets are empty ("0.0" for the totals).
struct OwnOrderTexts {
    std::string productName;
    std::string amountTicker;
    std::string priceTicker;
    /// origAmount at the base precision, trailing zeros, number formatter.
    std::string amountString;
    std::string amountMobileString;
    /// The amount as a plain decimal without trailing zeros (prefills the edit field).
    std::string amountTextInputString;
    std::string priceString;
    std::string priceMobileString;
    std::string total;
    std::string totalMobileString;
    /// The total as `total` reads, as a number (zero for an unknown quote asset).
    money::Decimal totalDecimal;
    bool isPrivate = false;
    bool twoStep = false;
    bool isAmp = false;
    /// Nothing of the order is open any more.
    bool exclamationMark = false;
    /// Part of the order is filled.
    bool questionMark = false;
    bool isPriceTracking = false;
    /// (factor - 1) x 100; 0 without tracking.
    money::Decimal priceTrackingPercent;
    /// The market type by the quote asset (STABLECOIN when it is unknown).
    proto::MarketType marketType = proto::STABLECOIN;
};

[[nodiscard]] OwnOrderTexts ownOrderTexts(const proto::OwnOrder& order, const AssetLookup& assets);

/// The order's total in the user's default currency, for the line under the total: the
/// total times the quote asset's USD price times the currency's rate, with 2 decimals
/// ("0.0" when that rounds to zero). Empty when the total is zero, and when the price or
/// the rate is not known: "≈ 0.0" for an order of real value would misstate it.
[[nodiscard]] std::string ownOrderTotalInDefaultCurrency(const money::Decimal& total,
                                                         std::optional<double> quotePriceUsd,
                                                         const std::optional<money::Decimal>& rateMultiplier);

/// The amount of the order as a decimal of whole base units.
[[nodiscard]] money::Decimal ownOrderAmountDecimal(const proto::OwnOrder& order, const AssetLookup& assets);

/// Seconds until the order ends, counted from `firstSeen`; none without a time to live
/// (ttlSeconds 0 or absent) or when nothing is left.
[[nodiscard]] std::optional<std::int64_t> ttlLeft(const proto::OwnOrder& order, TimeMs firstSeen, TimeMs now);

/// "∞" without a time to live; else the time left ("1m 30s", "59s", "1d 1h"; an ended
/// order the negative seconds, "-5s").
[[nodiscard]] std::string expireDescription(const proto::OwnOrder& order, TimeMs firstSeen, TimeMs now);

/// The link to share an order: the product's web host, "/swap/", "?order_id=<id>" and,
/// for a private order, "&private_id=<id>" (percent-encoded).
[[nodiscard]] std::string orderShareLink(const proto::OwnOrder& order);

}  // namespace corvanta::app::trading
