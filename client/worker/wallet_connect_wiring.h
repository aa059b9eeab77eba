#pragma once
// Wallet-connect inside the worker. A software-wallet login builds the relay client state with
// the wallet's key pair and descriptor and opens the relay connection through the user's proxy;
// the connection's events come back through the worker channel; the UI's links, signer
// responses, session ends, push token and active state reach the state machine (through the
// handlers below, which the worker's routing table calls); a logout drops it all.
//
//   state.wallet_connect = make_wallet_connect_wiring(self_sender);   // once, at worker start
//   start_wallet_connect(state);                                       // after each login
//   ... worker loop: process_wallet_connect_message(state, std::move(m));
//
// Owner: the worker thread. The relay connection's callback runs on the runtime thread and
// only queues a message. Variable time.

#include <memory>
#include <string>

#include "base/secret.h"
#include "client/protocol/messages.h"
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

/// `To.AppLink`: a wallet-connect link goes to the relay client; a link that does not read is
/// shown with its text. Without a wallet: "Create or import a new wallet" is shown.
void process_app_link(WorkerState& state, const std::string& url);
/// `To.SignerResponse` and `To.StopSession`: the user's answer to a sign request, the end
/// of a session. Without a wallet they are dropped with a debug line.
void process_signer_response(WorkerState& state, const protocol::To::SignerResponse& response);
void process_stop_session(WorkerState& state, const protocol::To::StopSession& request);
/// Wallet-connect's part of `To.UpdatePushToken`: a non-empty token is registered with
/// the relay client.
void wallet_connect_push_token(WorkerState& state, const base::SecretBytes& token);
/// Wallet-connect's part of `To.AppState`: the relay connection follows the app's state.
void wallet_connect_app_state(WorkerState& state, bool active);

}  // namespace corvanta::client::worker
