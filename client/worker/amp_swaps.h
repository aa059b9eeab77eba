#pragma once
// The AMP account's part in a swap the wallet takes: its inputs, signed by the wallet with a
// placeholder in the service's slot, are co-signed by the Green backend before the signatures
// go to the trading server.
//
// Owner: the worker thread. Variable time; blocks on the AMP session (bounded by its limits).

#include <string>

#include "api/market_api_records.h"
#include "base/error.h"
#include "client/swap/quotes.h"

namespace corvanta::client::worker {

struct WorkerState;

/// `signed_text`, the swap PSET (base64) with the wallet's signatures, unchanged when it spends
/// no output of the AMP account; otherwise with the backend's signature on those inputs. The
/// backend gets the blinding nonces of the outputs paying the quote's receive and change
/// addresses (from the server's ephemeral keys); the other outputs' stay empty.
/// Errors: the PSET's and the offer's decoding errors, and sign_amp_inputs' ("wallet not
/// found", "xprivs are not set", the session's).
[[nodiscard]] base::Result<std::string> cosign_amp_inputs(const WorkerState& state, const swap::StoredQuote& quote,
                                                          const api::market_api::GetQuoteResponse& offer,
                                                          std::string signed_text);

}  // namespace corvanta::client::worker
