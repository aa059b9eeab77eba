#pragma once
// Registration of the wallet's addresses with the trading server, so the server can notify
// the client about payments to them: one batch at a time, the counters kept in the settings.
//
// Owner: the worker thread. Variable time.

#include "client/worker/worker_message.h"

namespace corvanta::client::worker {

struct WorkerState;

/// Sends the next batch of single-signature addresses when a wallet is loaded, the server is
/// connected, the device is known and no batch is in flight; the answer stores the counter and
/// goes on with the next batch. A failure is logged and waits for the next trigger.
void register_addresses(WorkerState& state);

}  // namespace corvanta::client::worker
