#pragma once
// The decisions of a quote start, apart from its I/O: from the UI's StartQuotes message
// (and what the worker looked up for it) to the trading server's StartQuotesRequest. The
// worker finds the wallet's outputs and addresses and sends the request
// (client/worker/swap_wiring.cpp); these functions only decide. Variable time.
//
//   auto report = quote_report(request, order_id);          // the UI's answer header
//   auto sides = quote_sides(request.asset_pair, asset_type, trade_dir);
//   auto terms = quote_terms(request, *sides, minimums, assets);
//   ... the worker gathers the outputs and the addresses ...
//   auto server_request = start_quotes_request(*sides, *terms, request.instant_swap, offer);

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "api/market_api.h"
#include "base/error.h"
#include "client/protocol/messages.h"

namespace corvanta::client::swap {

/// The header of every `From.Quote` answer to `request`: its pair, amount and sub id, the
/// order it takes, and its side and direction as the protocol reads them (an unknown
/// asset_type counts as BASE, an unknown trade_dir as SELL). No result set.
[[nodiscard]] protocol::From::Quote quote_report(const protocol::To::StartQuotes& request,
                                                 std::optional<std::uint64_t> order_id);

/// The pair of a quote start and the side the user receives.
struct QuoteSides {
    api::AssetId base;
    api::AssetId quote;
    /// The user receives the base asset and sends the quote asset (else the other way).
    bool receive_base = false;

    [[nodiscard]] const api::AssetId& send_asset() const { return receive_base ? quote : base; }
    [[nodiscard]] const api::AssetId& recv_asset() const { return receive_base ? base : quote; }
};

/// The sides of a start over `pair`: the user receives the base asset when buying an amount
/// given in the base asset or selling one given in the quote asset. Errors: an asset id
/// that does not read (its text; the base asset's first).
[[nodiscard]] base::Result<QuoteSides> quote_sides(const protocol::AssetPair& pair, protocol::AssetType asset_type,
                                                   protocol::TradeDir trade_dir);

/// The assets whose minimum order amounts the server publishes (api::MinOrderAmounts), as
/// display hex: the network's policy asset, USDt and EURx.
struct MinAmountAssets {
    std::string_view policy_asset;
    std::string_view usdt;
    std::string_view eurx;
};

/// What a start asks the server for.
struct QuoteTerms {
    protocol::AssetType asset_type = protocol::AssetType::BASE;
    protocol::TradeDir trade_dir = protocol::TradeDir::SELL;
    std::uint64_t amount = 0;
    /// An instant swap of amount 0: the UI wants a price, never a trade.
    bool price_only = false;
    friend bool operator==(const QuoteTerms&, const QuoteTerms&) = default;
};

/// The terms of `request` over `sides` (its side and direction read as quote_report does).
/// A price-only start asks for the smallest order instead: the minimum amount of the first
/// of the policy asset, USDt and EURx that is in the pair, given in that asset, in the
/// direction that still brings the user the asset it receives. Errors (price-only only):
/// "min_order_amounts is not known" without `minimums`, "can't find asset in
/// min_order_amounts" when the pair holds none of the three.
[[nodiscard]] base::Result<QuoteTerms> quote_terms(const protocol::To::StartQuotes& request, const QuoteSides& sides,
                                                   const std::optional<api::MinOrderAmounts>& minimums,
                                                   const MinAmountAssets& assets);

/// What the server is offered with the terms: the wallet's outputs of the send asset (none
/// for a price-only start), the addresses the swap pays to, and the order taken from the
/// book, if any.
struct QuoteOffer {
    std::vector<api::market_api::Utxo> utxos;
    api::Address receive_address;
    api::Address change_address;
    std::optional<std::uint64_t> order_id;
    std::optional<std::string> private_id;
};

/// The server's request for `terms` over `sides`, with `offer`.
[[nodiscard]] api::market_api::StartQuotesRequest start_quotes_request(const QuoteSides& sides, const QuoteTerms& terms,
                                                                       bool instant_swap, QuoteOffer offer);

}  // namespace corvanta::client::swap
