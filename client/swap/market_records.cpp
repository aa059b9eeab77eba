/*
 * Converts market API records to the swap code's types and a PSET to its wire text. A quote answer
 * is decoded and parsed before its keys are copied, so bad text returns early.
 */
#include "client/swap/market_records.h"

#include "common/types/text_forms.h"

namespace corvanta::client::swap {

common::swap_amount::OfferedUtxo offered_utxo(const api::market_api::Utxo& utxo)
{
    return {liquid::OutPoint{utxo.txid, utxo.vout}, utxo.asset, utxo.value};
}

base::Result<SwapOffer> swap_offer(const api::market_api::GetQuoteResponse& response)
{
    auto bytes = common::types::base64_decode(response.pset);
    if (!bytes) return std::unexpected(bytes.error());
    auto pset = liquid::Pset::parse(*bytes);
    if (!pset) return std::unexpected(pset.error());
    std::optional<base::Secret<32>> change;
    // The response is const, so its keys are cloned, not moved out; an absent change key stays
    // empty.
    if (response.change_ephemeral_sk) change = response.change_ephemeral_sk->secret().clone();
    return SwapOffer{std::move(*pset), response.receive_ephemeral_sk.secret().clone(), std::move(change)};
}

std::string pset_text(const liquid::Pset& pset) { return common::types::base64_encode(pset.serialize()); }

}  // namespace corvanta::client::swap
