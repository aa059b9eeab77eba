#pragma once
// The UI requests that log a wallet in and out and read it, and the reload that follows
// every wallet notification. All on the worker thread; session queries run as jobs.

#include <optional>
#include <string>

#include "client/protocol/messages.h"
#include "client/worker/worker_state.h"

namespace corvanta::client::worker {

/// Reloads `account`'s outputs and transactions from its session's stores.
void sync_wallet(WorkerState& state, Account account);

/// `request_wallet_sync`: the single-signature wallets scan the chain at once (polling on
/// or off), and the stores are reloaded; the scan's findings follow as wallet
/// notifications. For news of the wallet from elsewhere: a server message, a swap.
void request_wallet_sync(WorkerState& state);

/// Timings of the update threads of sessions created by login; tests shorten them.
void set_wallet_update_timings(const wallet::UpdateTimings& timings);

/// `To.Login`: answers `From.Login` (descriptors or error_msg). A mnemonic login builds
/// the single-signature session and starts its first sync.
void process_login(WorkerState& state, protocol::To::Login&& request);
/// `To.Logout`: drops the wallet and its per-wallet state, answers `From.Logout`.
void process_logout(WorkerState& state);
/// `To.NetworkSettings`: stores the choice; when the Electrum server it selects changes,
/// the wallet's session is built again with the same keys.
void process_network_settings(WorkerState& state, protocol::To::NetworkSettings&& settings);
/// A new proxy in force (proxy_choice.h), the wallet's side: stores it; when it changed, the
/// wallet's session is built again so that its Electrum connection goes through it.
void process_proxy_settings(WorkerState& state, std::optional<common::types::ProxyAddress> proxy);
/// `To.AppState`: stores the flag and turns the update threads' polling on or off.
void process_app_state(WorkerState& state, bool active);
void process_get_recv_address(WorkerState& state, Account account);
void process_load_utxos(WorkerState& state, Account account);
void process_load_addresses(WorkerState& state, Account account);
void process_load_transactions(WorkerState& state);
/// `To.SetMemo`: stores the memo (replacing an older one) and saves the settings. A txid
/// that does not read stores nothing and is shown as "invalid txid: <txid>".
void process_set_memo(WorkerState& state, const std::string& txid, std::string memo);
/// `To.BlindedValues`: the unblinding data of the wallet's outputs of a transaction and
/// of the outputs it created for others. A txid that does not read is answered with the
/// error "invalid txid: <txid>".
void process_blinded_values(WorkerState& state, const std::string& txid);
/// `To.ShowTransaction`: the transaction sent again with every reload (none: no longer
/// shown). Ignored without a wallet; otherwise a txid that does not read leaves the shown
/// transaction as it was and is shown as "invalid txid: <txid>".
void process_show_transaction(WorkerState& state, const std::optional<std::string>& txid);

}  // namespace corvanta::client::worker
