/*
 * Turns a stored quote into a signed swap, step by step, stopping at the first error. accept_quote
 * runs the signing step between its two requests, while sign_quote_offer works alone on a quote
 * the caller already holds.
 */
#include "client/swap/accept.h"

#include "client/swap/market_records.h"
#include "client/swap/taker.h"

namespace corvanta::client::swap {

base::Result<std::string> sign_quote_offer(const StoredQuote& quote, SignedSwaps& signed_swaps,
                                           const api::market_api::GetQuoteResponse& offer,
                                           std::span<const WalletOutput> wallet, const SigningKey& key)
{
    auto swap = swap_offer(offer);
    if (!swap) return std::unexpected(swap.error());
    auto signed_pset = check_and_sign_taker_swap(*swap, quote, wallet, key);
    if (!signed_pset) return std::unexpected(signed_pset.error());
    // Reached only once the offer passed the check and was signed, so a refused offer is not
    // remembered. A swap stays remembered even if taker_sign then fails.
    signed_swaps.remember(*signed_pset);
    return pset_text(*signed_pset);
}

base::Result<api::Txid> accept_quote(QuoteBook& quotes, SignedSwaps& signed_swaps, std::uint64_t quote_id,
                                     std::chrono::steady_clock::time_point now, std::span<const WalletOutput> wallet,
                                     const SigningKey& key, const AcceptRequests& requests)
{
    // The quote is used up before the first request, so a failed get_quote is not retried with the
    // same id.
    auto quote = quotes.take(quote_id, now);
    if (!quote) return base::fail(base::ErrorCode::invalid_input, "Quote expired");
    auto answer = requests.get_quote(quote_id);
    if (!answer) return std::unexpected(answer.error());
    auto pset = sign_quote_offer(*quote, signed_swaps, *answer, wallet, key);
    if (!pset) return std::unexpected(pset.error());
    auto sent = requests.taker_sign(quote_id, *pset);
    if (!sent) return std::unexpected(sent.error());
    return sent->txid;
}

}  // namespace corvanta::client::swap
