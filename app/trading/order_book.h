#pragma once
// The public order book: the orders the library streams per market, and the rows the
// book views show for the subscribed market (bids and asks sorted by price, the user's
// own orders marked, each row with its depth). UI thread. Variable time.

#include <cstdint>
#include <map>
#include <string>
#include <unordered_set>
#include <vector>

#include "app/messages/message_glue.h"
#include "app/money/decimal.h"
#include "app/trading/assets_view.h"

namespace corvanta::app::trading {

/// The public orders of every market for which a book or an order arrived.
class PublicOrderStore {
public:
    /// The market's list becomes `orders`, in message order; other markets stay.
    void setOrders(const proto::AssetPair& pair, const google::protobuf::RepeatedPtrField<proto::PublicOrder>& orders);
    /// In the list of the order's own market, the first order with its id is replaced in
    /// place; without one the order is appended.
    void orderCreated(const proto::PublicOrder& order);
    /// Every order with the id goes, from every market's list. Whether one went.
    bool removeOrder(const proto::OrderId& id);
    /// The list of a market (by pairKey), or null when none arrived.
    [[nodiscard]] const std::vector<proto::PublicOrder>* ordersOf(const std::string& pairKey) const;
    void clear() { m_books.clear(); }

private:
    std::map<std::string, std::vector<proto::PublicOrder>> m_books;
};

/// One row of the book: numbers only (the texts are made when a view reads them).
struct BookRow {
    std::uint64_t orderId = 0;
    double price = 0.0;
    std::uint64_t amount = 0;
    bool own = false;
    bool twoStep = false;
    /// The row's share of the larger side's total, 0 to 1.
    double amountPercent = 0.0;

    friend bool operator==(const BookRow&, const BookRow&) = default;
};

struct BookSides {
    /// BUY rows, highest price first.
    std::vector<BookRow> bids;
    /// SELL rows, lowest price first.
    std::vector<BookRow> asks;
    /// The larger of the two sides' summed amounts.
    money::Decimal maxOrderAmount;
};

/// The rows of one market's list (null: no list yet, no rows). A row whose id is one of
/// `ownIds` is marked own. Equal prices are ordered by order id. A second order with an
/// id already listed is left out: rows are keyed by id. Depth: amount x 100 / max,
/// exact when that terminates, else cut to 4 decimals, then / 100.
[[nodiscard]] BookSides buildBook(const std::vector<proto::PublicOrder>* orders,
                                  const std::unordered_set<std::uint64_t>& ownIds);

/// The depth fraction of `amount` against `max` (0 when max is 0).
[[nodiscard]] double depthFraction(std::uint64_t amount, const money::Decimal& max);

/// Price text of a row: on the desktop the price rounded into smallest units of the
/// quote asset and written with the number formatter at its precision; on the phone
/// layout the mobile amount format at the quote precision.
[[nodiscard]] std::string bookPriceText(double price, const std::string& quoteAssetId, const AssetLookup& assets,
                                        bool desktop);

/// Amount text of a row: the base amount at the base precision, no trailing zeros.
[[nodiscard]] std::string bookAmountText(std::uint64_t amount, const std::string& baseAssetId,
                                         const AssetLookup& assets);

}  // namespace corvanta::app::trading
