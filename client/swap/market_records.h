#pragma once
// The seam to the market API records: the offered UTXO records and the server's
// "get_quote" answer in the swap check's terms, and the signed PSET's wire text.

#include <string>

#include "api/market_api_records.h"
#include "base/error.h"
#include "client/swap/taker.h"
#include "common/swap_amount/swap_amount.h"

namespace corvanta::client::swap {

/// The outpoint, asset and value of an offered record (the wallet's own opened values).
[[nodiscard]] common::swap_amount::OfferedUtxo offered_utxo(const api::market_api::Utxo& utxo);

/// Decodes the answer's base64 PSET and takes its ephemeral keys. Errors: the base64
/// decoder's, the PSET parser's ("invalid PSET: ...").
[[nodiscard]] base::Result<SwapOffer> swap_offer(const api::market_api::GetQuoteResponse& response);

/// The PSET as "taker_sign"/"maker_sign" carry it (base64).
[[nodiscard]] std::string pset_text(const liquid::Pset& pset);

}  // namespace corvanta::client::swap
