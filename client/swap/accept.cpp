#include "client/swap/accept.h"

#include "client/swap/market_records.h"
#include "client/swap/taker.h"

namespace corvanta::client::swap {

base::Result<api::Txid> accept_quote(QuoteBook& quotes, SignedSwaps& signed_swaps, std::uint64_t quote_id,
                                     std::chrono::steady_clock::time_point now, std::span<const WalletOutput> wallet,
                                     const SigningKey& key, const AcceptRequests& requests)
{
    auto quote = quotes.take(quote_id, now);
    if (!quote) return base::fail(base::ErrorCode::invalid_input, "Quote expired");
    auto answer = requests.get_quote(quote_id);
    if (!answer) return std::unexpected(answer.error());
    auto offer = swap_offer(*answer);
    if (!offer) return std::unexpected(offer.error());
    auto signed_pset = check_and_sign_taker_swap(*offer, *quote, wallet, key);
    if (!signed_pset) return std::unexpected(signed_pset.error());
    signed_swaps.remember(*signed_pset);
    auto sent = requests.taker_sign(quote_id, pset_text(*signed_pset));
    if (!sent) return std::unexpected(sent.error());
    return sent->txid;
}

}  // namespace corvanta::client::swap
