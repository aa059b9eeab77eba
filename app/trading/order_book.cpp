/*
 * Stores the streamed public orders per market and turns one market's list into sorted bid and ask
 * rows with their depth. PublicOrderStore is keyed by pairKey; the list from ordersOf is what
 * buildBook takes, null included. buildBook reads all orders before it can set a depth, since each
 * row is measured against the larger side's total.
 */
#include "app/trading/order_book.h"

#include "app/money/amount_text.h"
#include "app/money/satoshi.h"
#include "app/trading/market_rules.h"

#include <algorithm>
#include <cstdlib>

namespace corvanta::app::trading {

// The book is created even for an empty message, so ordersOf then returns an empty list instead of
// null.
void PublicOrderStore::setOrders(const proto::AssetPair& pair,
                                 const google::protobuf::RepeatedPtrField<proto::PublicOrder>& orders)
{
    m_books[pairKey(pair)] = std::vector<proto::PublicOrder>(orders.begin(), orders.end());
}

void PublicOrderStore::orderCreated(const proto::PublicOrder& order)
{
    auto& list = m_books[pairKey(order.asset_pair())];
    const auto it = std::find_if(list.begin(), list.end(),
                                 [&](const proto::PublicOrder& o) { return o.order_id().id() == order.order_id().id(); });
    if (it != list.end()) {
        *it = order;
    } else {
        list.push_back(order);
    }
}

// An order id names no market, so each book is searched. A book that loses its last order stays in
// the map.
bool PublicOrderStore::removeOrder(const proto::OrderId& id)
{
    bool removed = false;
    for (auto& [key, list] : m_books) {
        removed |= std::erase_if(list, [&](const proto::PublicOrder& o) { return o.order_id().id() == id.id(); }) > 0;
    }
    return removed;
}

// Map nodes do not move, so the pointer survives the arrival of other books, but not clear().
const std::vector<proto::PublicOrder>* PublicOrderStore::ordersOf(const std::string& pairKey) const
{
    const auto it = m_books.find(pairKey);
    return it == m_books.end() ? nullptr : &it->second;
}

double depthFraction(std::uint64_t amount, const money::Decimal& max)
{
    if (max.isZero()) {
        return 0.0;
    }
    // Widening to 128 bits comes before the multiplication, because a large 64-bit amount times
    // 100 would overflow.
    const auto scaled = money::Decimal::fromParts(static_cast<money::Int128>(amount) * 100, 0);
    if (!scaled) {
        return 0.0;
    }
    // Percent of the larger side, exact when it terminates, else cut to 4 decimals.
    const int decimals = scaled->quotientTerminates(max) ? 30 : 4;
    const auto percent = scaled->divide(max, decimals, money::Rounding::towardZero);
    if (!percent) {
        return 0.0;
    }
    // An amount of 1 against 8 gives 12.5 percent and 0.125; against 3 it gives 33.3333 and
    // 0.333333.
    const auto fraction = percent->divide(money::Decimal{100}, 34, money::Rounding::towardZero);
    if (!fraction) {
        return 0.0;
    }
    return std::strtod(fraction->normalized().toString().c_str(), nullptr);
}

BookSides buildBook(const std::vector<proto::PublicOrder>* orders, const std::unordered_set<std::uint64_t>& ownIds)
{
    BookSides sides;
    if (orders == nullptr) {
        return sides;
    }
    std::unordered_set<std::uint64_t> seen;
    money::Int128 bidSum = 0;
    money::Int128 askSum = 0;
    for (const auto& order : *orders) {
        const std::uint64_t id = order.order_id().id();
        // Duplicates are skipped before the sums, so a repeated order cannot inflate the total and
        // shrink the other rows' depth.
        if (!seen.insert(id).second) {
            continue;
        }
        BookRow row{id, order.price(), order.amount(), ownIds.contains(id), order.two_step(), 0.0};
        if (order.trade_dir() == proto::BUY) {
            bidSum += order.amount();
            sides.bids.push_back(row);
        } else {
            askSum += order.amount();
            sides.asks.push_back(row);
        }
    }
    // The id decides between equal prices because std::sort is not stable; without it such rows
    // could change places between rebuilds.
    std::sort(sides.bids.begin(), sides.bids.end(), [](const BookRow& a, const BookRow& b) {
        return a.price != b.price ? a.price > b.price : a.orderId < b.orderId;
    });
    std::sort(sides.asks.begin(), sides.asks.end(), [](const BookRow& a, const BookRow& b) {
        return a.price != b.price ? a.price < b.price : a.orderId < b.orderId;
    });
    // Bids of 30 and 10 against asks of 25 give a maximum of 40, so the bid of 10 gets 0.25 and
    // the ask 0.625.
    const auto max = money::Decimal::fromParts(std::max(bidSum, askSum), 0);
    sides.maxOrderAmount = max ? *max : money::Decimal{};
    for (auto* side : {&sides.bids, &sides.asks}) {
        for (auto& row : *side) {
            row.amountPercent = depthFraction(row.amount, sides.maxOrderAmount);
        }
    }
    return sides;
}

std::string bookPriceText(double price, const std::string& quoteAssetId, const AssetLookup& assets, bool desktop)
{
    const int precision = precisionOf(assets, quoteAssetId);
    const money::Decimal decimal = decimalOf(price);
    if (!desktop) {
        return money::amountToMobileFormatted(decimal, precision);
    }
    const std::int64_t units = money::satoshiForAmount(decimal.toString(), precision);
    return money::amountToString({.amount = units, .precision = precision, .useNumberFormatter = true});
}

// The amount must fit a signed 64-bit integer, which is what it is converted to.
std::string bookAmountText(std::uint64_t amount, const std::string& baseAssetId, const AssetLookup& assets)
{
    return money::amountToString(
        {.amount = static_cast<std::int64_t>(amount), .precision = precisionOf(assets, baseAssetId)});
}

}  // namespace corvanta::app::trading
