#pragma once
// Accepting a stored quote from start to finish, with the two server requests passed in
// by the market worker: the quote is taken out of the book (an accepted quote cannot be
// accepted again), the server's PSET is fetched, checked against the quote and signed,
// the signed swap is remembered for later broadcast requests, and the signatures go back.

#include <chrono>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "api/market_api_records.h"
#include "base/error.h"
#include "client/swap/maker.h"
#include "client/swap/quotes.h"
#include "client/swap/sign.h"

namespace corvanta::client::swap {

/// The two requests ("get_quote" and "taker_sign") for a caller that waits on their
/// answers; their errors are the request errors' own texts. The worker sends them without
/// waiting and uses sign_quote_offer in between.
struct AcceptRequests {
    std::function<base::Result<api::market_api::GetQuoteResponse>(std::uint64_t quote_id)> get_quote;
    std::function<base::Result<api::market_api::TakerSignResponse>(std::uint64_t quote_id,
                                                                   const std::string& pset_base64)>
        taker_sign;
};

/// The middle step of an acceptance, for callers that send the two requests themselves: the
/// server's offer for `quote` decoded, checked and signed; the signed swap is remembered for
/// later broadcast requests. Returns the signed PSET as the "taker_sign" request carries it.
/// Errors: the offer's decoding errors and every refusal of check_and_sign_taker_swap.
[[nodiscard]] base::Result<std::string> sign_quote_offer(const StoredQuote& quote, SignedSwaps& signed_swaps,
                                                         const api::market_api::GetQuoteResponse& offer,
                                                         std::span<const WalletOutput> wallet, const SigningKey& key);

/// Errors: "Quote expired" (unknown, timed out or already accepted; no request is
/// sent), the requests' errors, the offer's decoding errors, and every refusal of
/// check_and_sign_taker_swap (then "taker_sign" is never sent). Returns the swap's txid.
/// Timing: dominated by the two requests; the check and signing take a few ms.
[[nodiscard]] base::Result<api::Txid> accept_quote(QuoteBook& quotes, SignedSwaps& signed_swaps,
                                                   std::uint64_t quote_id, std::chrono::steady_clock::time_point now,
                                                   std::span<const WalletOutput> wallet, const SigningKey& key,
                                                   const AcceptRequests& requests);

}  // namespace corvanta::client::swap
