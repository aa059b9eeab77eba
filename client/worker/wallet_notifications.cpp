/*
 * Turns one event from a wallet session into changes of the worker's state, messages to the UI
 * and, for most kinds, a reload of the account. The reload goes through sync_wallet, which only
 * starts a job: the outputs arrive later in on_wallet_utxos, which then asks for the recent
 * transactions. So a message sent here can reach the UI before the balances and transactions it
 * announces. The flags kept in the wallet's data make the loading messages go out once per login.
 */
#include "client/worker/wallet_notifications.h"

#include <algorithm>
#include <variant>

#include "client/worker/amp_wiring.h"
#include "client/worker/registration_wiring.h"
#include "client/worker/wallet_requests.h"
#include "client/worker/worker_state.h"
#include "common/log/log.h"
#include "common/log/panic_handler.h"

namespace corvanta::client::worker {

void process_wallet_notification(WorkerState& state, Account account, WalletNotificationKind kind)
{
    if (!get_wallet_session(state, account)) {
        CORVANTA_LOG(debug, MODULE, "ignore notification from a deleted wallet, account: {}", account_log_name(account));
        return;
    }
    // The session found above belongs to the wallet's data, so its absence here is a broken
    // invariant, not a late notification.
    if (!state.wallet_data) common::panic("must be set");
    WalletData& wallet = *state.wallet_data;
    using protocol::From;
    std::visit(
        [&](auto&& n) {
            using N = std::decay_t<decltype(n)>;
            if constexpr (std::same_as<N, notification::NewTx>) {
                sync_wallet(state, account);
                state.ui.send_msg(From::Msg::NewTx{});
            } else if constexpr (std::same_as<N, notification::NewBlock>) {
                // Before the first full sync the session still needs every chance to catch up;
                // afterwards only listed transactions can gain confirmations.
                const bool has_txs = std::any_of(wallet.txs.begin(), wallet.txs.end(),
                                                 [](const auto& entry) { return !entry.second.txs.empty(); });
                // The lists of both accounts count, but only the notifying one is reloaded: with
                // no transaction for REG and two for AMP_, a block seen by REG still reloads REG.
                if (has_txs || !wallet.sync_complete) sync_wallet(state, account);
                state.ui.send_msg(From::Msg::NewBlock{});
            } else if constexpr (std::same_as<N, notification::SyncComplete>) {
                CORVANTA_LOG(debug, MODULE, "sync_complete, account_id: {}", account_log_name(account));
                if (!wallet.sync_complete) {
                    wallet.sync_complete = true;
                    // finish_login usually has sent WalletLoaded already; then the first sync adds
                    // only SyncComplete.
                    if (!wallet.wallet_loaded_sent) {
                        wallet.wallet_loaded_sent = true;
                        state.ui.send_msg(From::Msg::WalletLoaded{});
                    }
                    state.ui.send_msg(From::Msg::SyncComplete{});
                }
                // Outside the check, so a repeated event reloads too, without messages.
                sync_wallet(state, account);
            } else if constexpr (std::same_as<N, notification::ShowMessage>) {
                show_message(state, std::move(n.text));
            } else if constexpr (std::same_as<N, notification::AmpConnected>) {
                wallet.amp_subaccount = n.amp_subaccount;
                wallet.amp_id = n.amp_id;
                From::RegisterAmp amp;
                amp.result = From::RegisterAmp::Result::AmpId{.value = n.amp_id};
                state.ui.send_msg(From::Msg::RegisterAmp{.value = std::move(amp)});
                CORVANTA_LOG(debug, MODULE, "AMP connected");
                state.amp_connected = true;
                // The registration data first: the AMP account's addresses are registered from them.
                on_amp_connected(state, n.amp_subaccount);
                register_addresses(state);
                sync_wallet(state, account);
            } else if constexpr (std::same_as<N, notification::AmpDisconnected>) {
                CORVANTA_LOG(debug, MODULE, "AMP disconnected");
                // The loaded outputs and transactions stay: process_load_utxos and
                // process_load_transactions can still answer from them.
                state.amp_connected = false;
            } else if constexpr (std::same_as<N, notification::AmpFailed>) {
                CORVANTA_LOG(warn, MODULE, "AMP failed: {}", n.error);
                show_message(state, "AMP connection failed: " + n.error);
                state.amp_connected = false;
            } else {
                // A new alternative without its own branch stops the build here instead of passing
                // as a plain reload.
                static_assert(std::same_as<N, notification::Resync>);
                sync_wallet(state, account);
            }
        },
        std::move(kind));
}

}  // namespace corvanta::client::worker
