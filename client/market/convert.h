#pragma once
// The server's market records as the UI's records: enumerations one higher (Sell -> 1, Buy -> 2),
// asset ids as display hex, two_step = not online, ttl in whole seconds. Variable time.

#include "api/market_api.h"
#include "base/error.h"
#include "client/protocol/messages.h"

namespace corvanta::client::market {

[[nodiscard]] protocol::AssetPair to_ui(const api::AssetPair& pair);
[[nodiscard]] protocol::OwnOrder to_ui(const api::server_api::OwnOrder& order);
[[nodiscard]] protocol::PublicOrder to_ui(const api::server_api::PublicOrder& order);
[[nodiscard]] protocol::HistoryOrder to_ui(const api::server_api::HistoryOrder& order);
[[nodiscard]] protocol::MarketInfo to_ui(const api::server_api::MarketInfo& market);
[[nodiscard]] protocol::ChartPoint to_ui(const api::server_api::ChartPoint& point);

/// The UI's pair as the server's. Errors (invalid_input): either text is not 64 hex digits.
[[nodiscard]] base::Result<api::AssetPair> from_ui(const protocol::AssetPair& pair);
/// 1 -> Sell, 2 -> Buy. Errors (invalid_input): any other value ("invalid trade_dir: <n>").
[[nodiscard]] base::Result<api::TradeDir> trade_dir_from_ui(std::int32_t value);

}  // namespace corvanta::client::market
