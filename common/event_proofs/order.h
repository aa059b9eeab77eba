#pragma once
// One order as the order-book event log describes it, in the form the market session also
// stores in the settings file.

#include <cstdint>
#include <optional>
#include <string>

#include "api/shared.h"

namespace corvanta::common::event_proofs {

/// The content of a client AddOrder plus the creation time (0 while the server has not
/// confirmed the order).
struct Order {
    api::AssetPair asset_pair;
    std::uint64_t base_amount = 0;
    std::optional<api::NormalFloat> price;
    std::optional<api::NormalFloat> price_tracking;
    std::optional<api::NormalFloat> min_price;
    std::optional<api::NormalFloat> max_price;
    api::TradeDir trade_dir = api::TradeDir::Sell;
    std::optional<api::DurationMs> ttl;
    api::Address receive_address;
    api::Address change_address;
    bool private_ = false;
    std::optional<std::string> client_order_id;
    api::TimestampMs created_at;
    CORVANTA_RECORD(Order, "Order", CORVANTA_FIELD(asset_pair), CORVANTA_FIELD(base_amount), CORVANTA_FIELD(price),
                    CORVANTA_FIELD(price_tracking), CORVANTA_FIELD(min_price), CORVANTA_FIELD(max_price),
                    CORVANTA_FIELD(trade_dir), CORVANTA_FIELD(ttl), CORVANTA_FIELD(receive_address),
                    CORVANTA_FIELD(change_address), api::json::field(&Self::private_, "private"),
                    CORVANTA_FIELD(client_order_id), CORVANTA_FIELD(created_at))
};

}  // namespace corvanta::common::event_proofs
