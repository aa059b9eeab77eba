#pragma once
// The AMP account's part in the market: AMP assets are received on the address the trading
// server resolves for the account's AMP ID (checked as the account's own), and the account's
// inputs of a swap the wallet takes, signed by the wallet with a placeholder in the service's
// slot, are co-signed by the Green backend before the signatures go to the trading server.
//
// Owner: the worker thread. Variable time; blocks on the AMP session (bounded by its limits).

#include <functional>
#include <string>

#include "api/market_api_records.h"
#include "base/error.h"
#include "client/market/market_session.h"
#include "client/market/session_link.h"
#include "client/swap/quotes.h"

namespace corvanta::client::worker {

struct WorkerState;

/// Whether the server's asset list names `id` an AMP asset (traded from the AMP account).
[[nodiscard]] bool is_amp_asset(const WorkerState& state, const api::AssetId& id);
/// Sends "resolve_gaid" for the AMP account's ID on the market session's `link` and answers
/// `done` on the worker thread: the
/// address when it is the account's own (amp_own_address), the asset's domain agent for an
/// unregistered ID, or the error ("no wallet_data", "no gaid", "can't find asset <id>",
/// "domain_agent is empty for asset <id>", the request's, amp_own_address's). Variable time.
void resolve_amp_receive(WorkerState& state, market::SessionMarketLink& link, const api::AssetId& asset,
                         std::function<void(market::AmpReceive)> done);

/// `signed_text`, the swap PSET (base64) with the wallet's signatures (the AMP inputs' user
/// signature included), unchanged when it spends no output of the AMP account; otherwise
/// with the backend's signature on those inputs. The backend gets the blinding nonces of the
/// outputs paying the quote's receive and change addresses (from the server's ephemeral
/// keys); the other outputs' stay empty.
/// Errors: the PSET's and the offer's decoding errors, and amp_cosign's ("wallet not
/// found", the session's).
[[nodiscard]] base::Result<std::string> cosign_amp_inputs(const WorkerState& state, const swap::StoredQuote& quote,
                                                          const api::market_api::GetQuoteResponse& offer,
                                                          std::string signed_text);

}  // namespace corvanta::client::worker
