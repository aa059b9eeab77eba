#include "app/trading/own_orders.h"

#include "app/kit/rules/duration_text.h"
#include "app/money/amount_text.h"
#include "app/money/fiat.h"
#include "app/money/satoshi.h"
#include "app/trading/market_rules.h"

#include <QUrl>

#include <algorithm>
#include <unordered_set>

#ifndef CORVANTA_APP_WEB_HOST
#define CORVANTA_APP_WEB_HOST "corvanta.app"
#endif

namespace corvanta::app::trading {

void OwnOrderStore::setState(const google::protobuf::RepeatedPtrField<proto::OwnOrder>& orders, TimeMs now)
{
    m_orders.assign(orders.begin(), orders.end());
    std::unordered_map<std::uint64_t, TimeMs> seen;
    for (const auto& order : m_orders) {
        const std::uint64_t id = order.order_id().id();
        const auto it = m_firstSeen.find(id);
        seen.emplace(id, it != m_firstSeen.end() ? it->second : now);
    }
    m_firstSeen = std::move(seen);
}

void OwnOrderStore::orderCreated(const proto::OwnOrder& order, TimeMs now)
{
    const std::uint64_t id = order.order_id().id();
    const auto it = std::find_if(m_orders.begin(), m_orders.end(),
                                 [&](const proto::OwnOrder& o) { return o.order_id().id() == id; });
    if (it != m_orders.end()) {
        *it = order;
    } else {
        m_orders.push_back(order);
    }
    m_firstSeen.try_emplace(id, now);
}

bool OwnOrderStore::removeOrder(const proto::OrderId& id)
{
    const auto removed = std::erase_if(m_orders, [&](const proto::OwnOrder& o) { return o.order_id().id() == id.id(); });
    if (removed > 0) {
        m_firstSeen.erase(id.id());
    }
    return removed > 0;
}

const proto::OwnOrder* OwnOrderStore::find(std::uint64_t orderId) const
{
    const auto it = std::find_if(m_orders.begin(), m_orders.end(),
                                 [&](const proto::OwnOrder& o) { return o.order_id().id() == orderId; });
    return it == m_orders.end() ? nullptr : &*it;
}

TimeMs OwnOrderStore::firstSeen(std::uint64_t orderId, TimeMs fallback) const
{
    const auto it = m_firstSeen.find(orderId);
    return it == m_firstSeen.end() ? fallback : it->second;
}

void OwnOrderStore::clear()
{
    m_orders.clear();
    m_firstSeen.clear();
}

std::string ownOrderTotalInDefaultCurrency(const money::Decimal& total, std::optional<double> quotePriceUsd,
                                           const std::optional<money::Decimal>& rateMultiplier)
{
    if (total.isZero() || !quotePriceUsd || !rateMultiplier) {
        return {};
    }
    const money::Decimal value = money::valueInDefaultCurrency(total, quotePriceUsd, *rateMultiplier);
    return money::defaultCurrencyConversionText(value.rounded(money::FIAT_DECIMALS, money::Rounding::halfAwayFromZero),
                                                true);
}

money::Decimal ownOrderAmountDecimal(const proto::OwnOrder& order, const AssetLookup& assets)
{
    const int precision = precisionOf(assets, order.asset_pair().base());
    const auto decimal =
        money::Decimal::fromUnits(static_cast<std::int64_t>(order.orig_amount()), std::clamp(precision, 0, 38));
    return decimal ? *decimal : money::Decimal{};
}

OwnOrderTexts ownOrderTexts(const proto::OwnOrder& order, const AssetLookup& assets)
{
    OwnOrderTexts t;
    const std::string& baseId = order.asset_pair().base();
    const std::string& quoteId = order.asset_pair().quote();
    const proto::Asset* base = assets ? assets(baseId) : nullptr;
    const proto::Asset* quote = assets ? assets(quoteId) : nullptr;
    const int amountPrecision = precisionOf(assets, baseId);
    const int pricePrecision = precisionOf(assets, quoteId);
    const auto amount = static_cast<std::int64_t>(order.orig_amount());

    t.productName = productName(order.asset_pair(), assets);
    t.amountTicker = base != nullptr ? base->ticker() : std::string{};
    t.priceTicker = quote != nullptr ? quote->ticker() : std::string{};
    t.amountString = money::amountToString(
        {.amount = amount, .precision = amountPrecision, .trailingZeroes = true, .useNumberFormatter = true});
    const money::Decimal amountDecimal = ownOrderAmountDecimal(order, assets);
    t.amountMobileString = money::amountToMobileFormatted(amountDecimal, amountPrecision);
    t.amountTextInputString = amountDecimal.normalized().toString();

    const money::Decimal priceDecimal = decimalOf(order.price());
    const std::int64_t priceUnits = money::satoshiForAmount(priceDecimal.toString(), pricePrecision);
    t.priceString = money::amountToString(
        {.amount = priceUnits, .precision = pricePrecision, .trailingZeroes = true, .useNumberFormatter = true});
    t.priceMobileString = money::amountToMobileFormatted(priceDecimal, pricePrecision);

    if (quote == nullptr) {
        t.total = "0.0";
        t.totalMobileString = "0.0";
    } else {
        const auto product = amountDecimal.multiply(priceDecimal);
        const money::Decimal total = product ? *product : money::Decimal{};
        const std::int64_t totalUnits = money::satoshiForAmount(total.toString(), pricePrecision);
        t.total = money::amountToString({.amount = totalUnits, .precision = pricePrecision, .trailingZeroes = true});
        const auto totalDecimal = money::Decimal::fromUnits(totalUnits, pricePrecision);
        t.totalDecimal = totalDecimal ? *totalDecimal : money::Decimal{};
        t.totalMobileString = money::amountToMobileFormatted(total, pricePrecision, false);
    }

    t.isPrivate = order.has_private_id() && !order.private_id().empty();
    t.twoStep = order.two_step();
    t.isAmp = quote != nullptr && quote->amp_market();
    t.exclamationMark = order.active_amount() == 0;
    t.questionMark = order.active_amount() != 0 && order.active_amount() < order.orig_amount();
    t.isPriceTracking = order.has_price_tracking();
    if (t.isPriceTracking) {
        const auto minusOne = decimalOf(order.price_tracking()).subtract(money::Decimal{1});
        const auto percent = minusOne ? minusOne->multiply(money::Decimal{100}) : minusOne;
        t.priceTrackingPercent = percent ? percent->normalized() : money::Decimal{};
    }
    t.marketType = quote != nullptr ? assetMarketType(quote) : proto::STABLECOIN;
    return t;
}

namespace {

std::optional<TimeMs> endOf(const proto::OwnOrder& order, TimeMs firstSeen)
{
    if (!order.has_ttl_seconds() || order.ttl_seconds() == 0) {
        return std::nullopt;
    }
    const auto seconds = static_cast<std::int64_t>(std::min<std::uint64_t>(order.ttl_seconds(), 1ULL << 40));
    return firstSeen + std::chrono::seconds{seconds};
}

}  // namespace

std::optional<std::int64_t> ttlLeft(const proto::OwnOrder& order, TimeMs firstSeen, TimeMs now)
{
    const auto end = endOf(order, firstSeen);
    if (!end) {
        return std::nullopt;
    }
    const auto left = std::chrono::duration_cast<std::chrono::seconds>(*end - now).count();
    if (left <= 0) {
        return std::nullopt;
    }
    return left;
}

std::string expireDescription(const proto::OwnOrder& order, TimeMs firstSeen, TimeMs now)
{
    const auto end = endOf(order, firstSeen);
    if (!end) {
        return "\u221E";
    }
    return kit::rules::toStringCustom(*end - now);
}

std::string orderShareLink(const proto::OwnOrder& order)
{
    std::string link = "https://" CORVANTA_APP_WEB_HOST "/swap/?order_id=" + std::to_string(order.order_id().id());
    if (order.has_private_id() && !order.private_id().empty()) {
        link += "&private_id=" + QUrl::toPercentEncoding(QString::fromStdString(order.private_id())).toStdString();
    }
    return link;
}

}  // namespace corvanta::app::trading
