#pragma once
// The worker's side of wallet-connect: runs the relay state machine for one logged-in wallet,
// carries out its effects (relay commands, From messages to the UI), checks sign requests
// against the wallet before the user sees them and answers the UI's signer responses.
//
//   WalletConnectSide side{std::move(state), ports, sign_requests};
//   side.process(WalletConnectInput{input::Transport{event}});   // from the worker channel
//   side.signer_response("req-1", true);                         // To.SignerResponse
//
// Owner: the worker thread; not thread-safe. `make_event_callback` is the one piece that runs
// on a runtime thread.

#include <functional>
#include <string>

#include "api/connect_api.h"
#include "client/protocol/messages.h"
#include "common/wallet_connect/state.h"
#include "common/ws_client/events.h"

namespace corvanta::client::wallet_connect {

/// Logger target of the lines written here.
inline constexpr std::string_view MODULE = "corvanta_client::wallet_connect";
/// Debug forms of inputs and effects are cut to this many bytes in log lines.
inline constexpr std::size_t LOG_LIMIT = 256;

/// Where the effects go. Each is called on the worker thread.
struct Ports {
    /// UiSender::send.
    std::function<void(protocol::From)> send_ui;
    /// ws_client::send on the relay connection.
    std::function<void(common::ws_client::Command)> send_relay;
    /// The worker's show_message (info line and From.ShowMessage).
    std::function<void(std::string)> show_message;
};

/// What the wallet makes of a sign request. Owner: the worker; called on the worker thread.
class SignRequests {
public:
    virtual ~SignRequests() = default;
    /// The amounts the UI shows. Errors: the PSET does not decode or cannot be evaluated.
    [[nodiscard]] virtual base::Result<protocol::From::SignerRequest::Sign> inspect(
        const api::connect_api::SignRequest& request) = 0;
    /// Signs the inputs that inspect counted; returns the signed PSET as base64.
    [[nodiscard]] virtual base::Result<std::string> sign(const api::connect_api::SignRequest& request) = 0;
};

class WalletConnectSide {
public:
    WalletConnectSide(common::wallet_connect::WalletConnectState state, Ports ports, SignRequests& sign_requests);

    /// `process_wallet_connect_request`: one input through the state machine, every effect
    /// carried out in order. Logs "input: " and "effect: " with log-safe debug forms.
    void process(common::wallet_connect::WalletConnectInput input);

    /// To.SignerResponse: a stored login request is accepted or rejected; a stored sign
    /// request is rejected, or signed and accepted (a failed signing shows "PSET sign failed: {}"
    /// and answers nothing). An unknown id changes nothing.
    void signer_response(const std::string& request_id, bool accept);

    /// To.StopSession.
    void stop_session(const std::string& session_id);

    [[nodiscard]] const common::wallet_connect::WalletConnectState& state() const { return m_state; }

private:
    void carry_out(common::wallet_connect::WalletConnectEffect& effect);
    void check_sign_request(const api::connect_api::SignRequest& request);

    common::wallet_connect::WalletConnectState m_state;
    Ports m_ports;
    SignRequests& m_sign_requests;
};

/// `send_wallet_connect_event`: the callback for ws_client::start. Each relay event becomes
/// one Transport input handed to `post` (which queues it on the worker channel and drops it
/// silently when the worker is gone). Runs on a runtime thread; must not block.
[[nodiscard]] std::function<void(common::ws_client::Event)> make_event_callback(
    std::function<void(common::wallet_connect::WalletConnectInput)> post);

}  // namespace corvanta::client::wallet_connect
