#pragma once
// The routing of wallet notifications, which the sessions' own threads post to the worker
// (wallet_notifications.cpp). Called by the loop only.

#include "client/worker/worker_message.h"

namespace corvanta::client::worker {

/// Handles one wallet notification of `account`; one of a wallet that has gone meanwhile is
/// dropped with a debug line.
void process_wallet_notification(WorkerState& state, Account account, WalletNotificationKind kind);

}  // namespace corvanta::client::worker
