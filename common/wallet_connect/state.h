#pragma once
// The client side of the wallet-connect relay as a pure state machine: every input (a relay
// connection event, an opened link, the user's answer, the push token, the end of a session)
// becomes an ordered list of effects (relay commands and events for the UI). No I/O here.
//
//   WalletConnectState state{descriptor, install_id, std::move(key)};
//   for (auto& effect : handle_wallet_connect_request(state, WalletConnectInput{input::Transport{event}})) ...
//
// Owner: the worker thread; one state per logged-in wallet. Not thread-safe.

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "api/connect_api.h"
#include "base/secret.h"
#include "base/secret.h"
#include "common/wallet_connect/link.h"
#include "common/ws_client/events.h"
#include "liquid/crypto/keys.h"

namespace corvanta::common::wallet_connect {

namespace input {
struct Transport {
    ws_client::Event event;
};
struct AppLink {
    wallet_connect::AppLink app_link;
};
struct LoginAccepted {
    std::string request_id;
};
struct LoginRejected {
    std::string request_id;
};
/// `pset` names the stored request's PSET the user was shown (base64); `signed_pset` is the
/// signed result. An acceptance whose `pset` is not the stored one is dropped.
struct SignAccepted {
    std::string request_id;
    std::string pset;
    std::string signed_pset;
};
struct SignRejected {
    std::string request_id;
};
struct RegisterFcmToken {
    api::SecretText token;
};
struct StopSession {
    std::string session_id;
};
}  // namespace input
struct WalletConnectInput {
    std::variant<input::Transport, input::AppLink, input::LoginAccepted, input::LoginRejected, input::SignAccepted,
                 input::SignRejected, input::RegisterFcmToken, input::StopSession>
        value;
};

namespace effect {
/// Pass the command to the relay connection.
struct Transport {
    ws_client::Command command;
    /// Log-safe description of the command (descriptors, PSETs and tokens masked).
    std::string summary;
    friend bool operator==(const Transport& a, const Transport& b) { return a.command == b.command; }
};
struct AddLoginRequest {
    api::connect_api::LoginRequest request;
    friend bool operator==(const AddLoginRequest&, const AddLoginRequest&) = default;
};
struct RemoveLoginRequest {
    std::string request_id;
    friend bool operator==(const RemoveLoginRequest&, const RemoveLoginRequest&) = default;
};
struct AddSignRequest {
    api::connect_api::SignRequest request;
    friend bool operator==(const AddSignRequest&, const AddSignRequest&) = default;
};
struct RemoveSignRequest {
    std::string request_id;
    friend bool operator==(const RemoveSignRequest&, const RemoveSignRequest&) = default;
};
struct SessionList {
    std::vector<api::connect_api::Session> sessions;
    friend bool operator==(const SessionList&, const SessionList&) = default;
};
struct SessionCreated {
    api::connect_api::Session session;
    friend bool operator==(const SessionCreated&, const SessionCreated&) = default;
};
struct SessionRemoved {
    std::string session_id;
    friend bool operator==(const SessionRemoved&, const SessionRemoved&) = default;
};
struct MinimizeMobileApp {
    friend bool operator==(const MinimizeMobileApp&, const MinimizeMobileApp&) = default;
};
/// The relay refused this client's login (the Challenge or the Login request). `retrying` tells
/// whether a fresh Challenge went out with it; after MAX_LOGIN_ATTEMPTS refusals on one
/// connection the client waits for the next connection.
struct LoginRefused {
    std::string message;
    bool retrying = false;
    friend bool operator==(const LoginRefused&, const LoginRefused&) = default;
};
/// The relay refused one of the user's answers; it is dropped, not sent again.
/// `subject` is the request or session id the answer was about.
struct ActionFailed {
    std::string subject;
    std::string message;
    friend bool operator==(const ActionFailed&, const ActionFailed&) = default;
};
}  // namespace effect
struct WalletConnectEffect {
    std::variant<effect::Transport, effect::AddLoginRequest, effect::RemoveLoginRequest, effect::AddSignRequest,
                 effect::RemoveSignRequest, effect::SessionList, effect::SessionCreated, effect::SessionRemoved,
                 effect::MinimizeMobileApp, effect::LoginRefused, effect::ActionFailed>
        value;
    friend bool operator==(const WalletConnectEffect&, const WalletConnectEffect&) = default;
};

/// Refusals of the relay login answered with a fresh Challenge on one connection.
inline constexpr int MAX_LOGIN_ATTEMPTS = 3;
/// Logger target of the state machine's lines.
inline constexpr std::string_view MODULE = "corvanta_common::wallet_connect";

class WalletConnectState {
public:
    /// `descriptor` is handed to sites whose login the user accepts; `key` is the wallet key
    /// pair that logs in to the relay.
    WalletConnectState(std::string descriptor, api::InstallId install_id, liquid::PrivateKey key);

    [[nodiscard]] bool connected() const { return m_connected; }
    [[nodiscard]] bool logged_in() const { return m_logged_in; }
    /// Ids of the answers not yet acknowledged by the relay, ascending.
    [[nodiscard]] std::vector<std::int32_t> pending_action_ids() const;

private:
    friend std::vector<WalletConnectEffect> handle_wallet_connect_request(WalletConnectState&, WalletConnectInput);
    friend const api::connect_api::SignRequest* find_sign_request(const WalletConnectState&, std::string_view);
    friend const api::connect_api::LoginRequest* find_login_request(const WalletConnectState&, std::string_view);
    friend struct Handler;

    /// Holds the master blinding key (slip77), which reveals every amount of the wallet.
    base::SecretBytes m_descriptor;
    api::InstallId m_install_id;
    liquid::PrivateKey m_key;
    std::optional<api::SecretText> m_push_token;
    std::map<std::string, api::connect_api::LoginRequest, std::less<>> m_login_requests;
    std::map<std::string, api::connect_api::SignRequest, std::less<>> m_sign_requests;
    std::map<std::int32_t, api::connect_api::UserAction> m_pending_actions;
    std::set<std::string, std::less<>> m_mobile_requests;
    /// One counter for every request, so each answer names what it answers.
    std::int32_t m_next_request_id = 1;
    std::optional<std::int32_t> m_challenge_id;
    std::optional<std::int32_t> m_login_id;
    int m_login_attempts = 0;
    bool m_connected = false;
    bool m_logged_in = false;
};

/// Handles one input to completion; returns the effects in the order the worker must carry
/// them out. Never fails: unreadable relay frames and relay errors are logged (and reported as
/// effects where the user must know). Variable time.
[[nodiscard]] std::vector<WalletConnectEffect> handle_wallet_connect_request(WalletConnectState& state,
                                                                              WalletConnectInput input);

/// The stored request with this id, or null. The pointer lives until the next handled input.
[[nodiscard]] const api::connect_api::SignRequest* find_sign_request(const WalletConnectState& state,
                                                                     std::string_view request_id);
[[nodiscard]] const api::connect_api::LoginRequest* find_login_request(const WalletConnectState& state,
                                                                       std::string_view request_id);

/// Log-safe debug forms: descriptors, PSETs and push tokens appear only as their length.
[[nodiscard]] std::string debug_form(const WalletConnectInput& input);
[[nodiscard]] std::string debug_form(const WalletConnectEffect& effect);
/// Log-safe form of one relay request.
[[nodiscard]] std::string debug_form(const api::connect_api::To& request);

}  // namespace corvanta::common::wallet_connect
