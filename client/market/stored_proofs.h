#pragma once
// The event log in the form the settings file keeps it, and back.

#include "client/records/market_state.h"
#include "common/event_proofs/event_proofs.h"

namespace corvanta::client::market {

/// Never fails. Variable time.
[[nodiscard]] records::EventProofs to_record(const common::event_proofs::EventProofs& proofs);
/// Errors (invalid_input): the stored public key is not a valid point ("invalid public key").
[[nodiscard]] base::Result<common::event_proofs::EventProofs> from_record(const records::EventProofs& stored);

}  // namespace corvanta::client::market
