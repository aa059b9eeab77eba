#include "client/swap/taker.h"

#include <vector>

namespace corvanta::client::swap {

base::Result<liquid::Pset> check_and_sign_taker_swap(const SwapOffer& offer, const StoredQuote& quote,
                                                     std::span<const WalletOutput> wallet, const SigningKey& key)
{
    const TakerTerms& terms = *quote.terms;
    auto actual = common::swap_amount::verify_swap_amounts(offer.pset, terms.utxos, terms.receive_address,
                                                           terms.change_address, offer.receive_ephemeral_sk,
                                                           offer.change_ephemeral_sk);
    if (!actual) return std::unexpected(actual.error());
    if (*actual != quote.expected()) {
        return std::unexpected(base::Error{base::ErrorCode::invalid_input,
                                           "Condition failed: `actual_swap_amounts == expected_swap_amount`"});
    }
    std::vector<liquid::OutPoint> offered;
    offered.reserve(terms.utxos.size());
    for (const auto& utxo : terms.utxos) offered.push_back(utxo.outpoint);
    liquid::Pset signed_pset = offer.pset;
    auto count = sign_wallet_inputs(signed_pset, wallet, key, std::span<const liquid::OutPoint>{offered});
    if (!count) return std::unexpected(count.error());
    return signed_pset;
}

}  // namespace corvanta::client::swap
