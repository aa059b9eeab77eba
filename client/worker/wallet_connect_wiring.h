#pragma once
// Wallet-connect inside the worker. A software-wallet login builds the relay client state with
// the wallet's key pair and descriptor and opens the relay connection through the user's proxy;
// the connection's events come back through the worker channel; the UI's links, signer
// responses, session ends and push token reach the state machine; a logout drops it all.
//
//   state.wallet_connect = make_wallet_connect_wiring(self_sender);   // once, at worker start
//   start_wallet_connect(state);                                       // after each login
//   ... worker loop: process_wallet_connect_message(state, std::move(m));
//
// Owner: the worker thread. The relay connection's callback runs on the runtime thread and
// only queues a message. Variable time.

#include <memory>

#include "client/worker/worker_message.h"

namespace corvanta::client::worker {

struct WorkerState;
struct WalletConnectWiring;

/// The wiring with no wallet: inputs are dropped until a login starts the relay client.
[[nodiscard]] std::shared_ptr<WalletConnectWiring> make_wallet_connect_wiring(WorkerSender self_sender);

/// After a login request: when the login brought a new software wallet, the previous relay
/// client goes and a new one starts (install id created and saved on first use, the push token
/// handed over, the connection made active after the app's state). A wallet without software
/// keys gets no relay client. Without a server runtime nothing starts.
void start_wallet_connect(WorkerState& state);

/// Logout: the relay client and its connection go; later events of it are dropped.
void stop_wallet_connect(WorkerState& state);

/// A new proxy is in force: the relay connection (if any) is made again through it.
void restart_wallet_connect_relay(WorkerState& state);

/// One message of the worker channel: an input of the current relay client runs through the
/// state machine and its effects are carried out; an input of an earlier one is dropped.
void process_wallet_connect_message(WorkerState& state, message::WalletConnect&& m);

/// The UI requests wallet-connect takes part in. Returns true when it handled `msg` fully
/// (AppLink, SignerResponse and StopSession while a wallet is logged in); false leaves it to
/// the other handlers (UpdatePushToken and AppState are also seen there).
bool process_wallet_connect_ui_request(WorkerState& state, protocol::To::Msg::Variant& msg);

}  // namespace corvanta::client::worker
