#pragma once
// The peg requests of the UI: served over the trading-server link by its peg tracker, and paid
// from the wallet (a peg-in's payout address, a peg-out's payment and its fee). Above the
// server wiring and the payments, which they use both.
//
// Owner: the worker thread. Variable time.

#include "client/protocol/messages.h"

namespace corvanta::client::worker {

struct WorkerState;

/// `To.PegInRequest`, `To.PegOutRequest`, `To.PegOutAmount`. Without a server link each gets
/// the worker's answer for that state: a SwapFailed "not connected" (peg-in, peg-out) or a
/// PegOutAmount error "not connected".
void process_server_request(WorkerState& state, protocol::To::Msg::PegInRequest&& msg);
void process_server_request(WorkerState& state, protocol::To::Msg::PegOutRequest&& msg);
void process_server_request(WorkerState& state, protocol::To::Msg::PegOutAmount&& msg);

}  // namespace corvanta::client::worker
