#pragma once
// Small builders of protocol records for the wallet rule tests.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

#include "app/messages/message_glue.h"
#include "app/wallet/assets.h"

namespace corvanta::app::wallet::testing {

/// A 64-character asset id made of one repeated hex digit ('a' gives "aaaa...").
std::string assetIdOf(char digit);

inline const std::string LBTC = assetIdOf('1');
inline const std::string USDT = assetIdOf('2');

proto::Asset makeAsset(const std::string& id, const std::string& ticker, unsigned precision,
                       const std::string& name = {});

/// A map with L-BTC (precision 8) and USDt (precision 2).
AssetMap standardAssets();

using Balances = std::initializer_list<std::pair<std::string, std::int64_t>>;

proto::TransItem makeTx(const std::string& txid, std::int64_t createdAt, Balances balances, std::int64_t fee = 0,
                        std::optional<std::pair<unsigned, unsigned>> confs = std::nullopt,
                        const std::string& memo = {});

proto::TransItem makePeg(const std::string& id, std::int64_t createdAt, bool isPegIn, const std::string& txidSend,
                         std::optional<std::string> txidRecv = std::nullopt, std::int64_t amountSend = 100000,
                         std::int64_t amountRecv = 99900);

}  // namespace corvanta::app::wallet::testing
