/*
 * Gates a server-built swap behind the accepted quote before any signature exists. The amounts are
 * first recovered from the PSET with the quote's own UTXOs and addresses, then compared with the
 * quote, and only then does sign_wallet_inputs run, limited to the offered outpoints. Keep that
 * order, since signing earlier would commit the wallet to unchecked amounts.
 */
#include "client/swap/taker.h"

#include <vector>

#include "client/market/error.h"
#include "common/log/log.h"

namespace corvanta::client::swap {
namespace {

constexpr std::string_view LOG_MODULE = "corvanta_client::swap";

}  // namespace

base::Result<liquid::Pset> check_and_sign_taker_swap(const SwapOffer& offer, const StoredQuote& quote,
                                                     std::span<const WalletOutput> wallet, const SigningKey& key)
{
    const TakerTerms& terms = *quote.terms;
    auto actual = common::swap_amount::verify_swap_amounts(offer.pset, terms.utxos, terms.receive_address,
                                                           terms.change_address, offer.receive_ephemeral_sk,
                                                           offer.change_ephemeral_sk);
    const auto checked = market::swap_amount_context(actual ? base::Result<void>{} : std::unexpected(actual.error()));
    if (!checked) {
        // The user is shown the outer text; which part of the swap was bent goes to the log.
        CORVANTA_LOG(warn, LOG_MODULE, "{}: {}", checked.error().display(), checked.error().cause().value_or(""));
        // The caller gets the original error code with the wrapped text, so code that branches on
        // the code is unaffected by the wrapping.
        return std::unexpected(base::Error{actual.error().code(), checked.error().display()});
    }
    if (*actual != quote.expected()) {
        return std::unexpected(base::Error{base::ErrorCode::invalid_input,
                                           "Condition failed: `actual_swap_amounts == expected_swap_amount`"});
    }
    std::vector<liquid::OutPoint> offered;
    offered.reserve(terms.utxos.size());
    for (const auto& utxo : terms.utxos) offered.push_back(utxo.outpoint);
    // Signing works on a copy, so the caller's offer stays unsigned whatever the outcome.
    liquid::Pset signed_pset = offer.pset;
    auto count = sign_wallet_inputs(signed_pset, wallet, key, std::span<const liquid::OutPoint>{offered});
    if (!count) return std::unexpected(count.error());
    return signed_pset;
}

}  // namespace corvanta::client::swap
