/*
 * Turns each wallet-connect input into calls on the ports. Relay events, login and sign answers,
 * and session stops all enter through process, which runs the state machine on m_state and hands
 * the resulting effects one by one to carry_out. Most effects become one message to the UI or the
 * relay, but a new sign request first passes through check_sign_request, so the UI receives
 * amounts worked out by m_sign_requests. The UI's answer comes back through signer_response, which
 * finds the stored request by its id and feeds the outcome into process again.
 */
#include "client/wallet_connect/wallet_connect_side.h"

#include <fmt/format.h>

#include "common/log/log.h"

namespace corvanta::client::wallet_connect {

namespace wc = common::wallet_connect;
using protocol::From;

// sign_requests is kept as a reference, so its owner must outlive this object. The ports are
// called without a test for an empty function, so all three must be set.
WalletConnectSide::WalletConnectSide(wc::WalletConnectState state, Ports ports, SignRequests& sign_requests)
    : m_state{std::move(state)}, m_ports{std::move(ports)}, m_sign_requests{sign_requests}
{
}

void WalletConnectSide::process(wc::WalletConnectInput input)
{
    CORVANTA_LOG(debug, MODULE, "input: {}", common::log::debug_print(wc::debug_form(input), LOG_LIMIT));
    // The state has already advanced when the first effect is carried out, and nothing here rolls
    // it back if a port call has no result. The order of the effects is the order in which the UI
    // and the relay hear of them.
    auto effects = wc::handle_wallet_connect_request(m_state, std::move(input));
    for (auto& effect : effects) {
        CORVANTA_LOG(debug, MODULE, "effect: {}", common::log::debug_print(wc::debug_form(effect), LOG_LIMIT));
        carry_out(effect);
    }
}

namespace {

protocol::Session to_ui(const api::connect_api::Session& session)
{
    return protocol::Session{.session_id = session.session_id, .domain = session.domain, .is_local = session.is_local};
}

template <class Alt>
From make_from(Alt alt)
{
    From from;
    from.msg = std::move(alt);
    return from;
}

}  // namespace

void WalletConnectSide::carry_out(wc::WalletConnectEffect& effect)
{
    // There is no catch-all overload, so a new kind of effect fails to compile until it is handled
    // here. The overloads take the effect by mutable reference because Transport moves its command
    // out; process does not use the effect again afterwards.
    struct Visitor {
        WalletConnectSide& self;
        void operator()(wc::effect::Transport& t) const { self.m_ports.send_relay(std::move(t.command)); }
        void operator()(wc::effect::AddLoginRequest& e) const
        {
            From::SignerRequest request;
            request.req_id = e.request.request_id;
            request.origin = e.request.domain;
            request.ttl_milliseconds = e.request.ttl.millis();
            request.msg = From::SignerRequest::Msg::Connect{};
            self.m_ports.send_ui(make_from(From::Msg::SignerRequest{.value = std::move(request)}));
        }
        void operator()(wc::effect::RemoveLoginRequest& e) const { cancel(e.request_id); }
        void operator()(wc::effect::AddSignRequest& e) const { self.check_sign_request(e.request); }
        void operator()(wc::effect::RemoveSignRequest& e) const { cancel(e.request_id); }
        void operator()(wc::effect::SessionList& e) const
        {
            From::SessionList list;
            for (const auto& session : e.sessions) list.sessions.push_back(to_ui(session));
            self.m_ports.send_ui(make_from(From::Msg::SessionList{.value = std::move(list)}));
        }
        void operator()(wc::effect::SessionCreated& e) const
        {
            self.m_ports.send_ui(make_from(From::Msg::SessionAdded{.value = From::SessionAdded{.session = to_ui(e.session)}}));
        }
        void operator()(wc::effect::SessionRemoved& e) const
        {
            self.m_ports.send_ui(
                make_from(From::Msg::SessionRemoved{.value = From::SessionRemoved{.session_id = e.session_id}}));
        }
        void operator()(wc::effect::MinimizeMobileApp&) const
        {
            self.m_ports.send_ui(make_from(From::Msg::SignerReturn{}));
        }
        void operator()(wc::effect::LoginRefused& e) const
        {
            // Retries are silent; the user hears of it when the client gives up on this connection.
            if (!e.retrying) self.m_ports.show_message(fmt::format("wallet-connect login failed: {}", e.message));
        }
        void operator()(wc::effect::ActionFailed& e) const
        {
            self.m_ports.show_message(fmt::format("wallet-connect request {} failed: {}", e.subject, e.message));
        }
        // Shared by withdrawn login and sign requests: the message carries just the id, so the UI
        // has to match it against the req_id of the earlier SignerRequest.
        void cancel(const std::string& request_id) const
        {
            self.m_ports.send_ui(make_from(From::Msg::SignerCancel{.value = From::SignerCancel{.req_id = request_id}}));
        }
    };
    std::visit(Visitor{*this}, effect.value);
}

void WalletConnectSide::check_sign_request(const api::connect_api::SignRequest& request)
{
    auto sign = m_sign_requests.inspect(request);
    // A request that cannot be evaluated is reported as a message and never becomes a prompt, so
    // the user is not asked to accept amounts that could not be worked out.
    if (!sign) {
        m_ports.show_message(fmt::format("invalid sign request from {}: {}", request.domain, sign.error().text()));
        return;
    }
    From::SignerRequest shown;
    shown.req_id = request.request_id;
    shown.origin = request.domain;
    shown.ttl_milliseconds = request.ttl.millis();
    shown.msg = From::SignerRequest::Msg::Sign{.value = std::move(*sign)};
    m_ports.send_ui(make_from(From::Msg::SignerRequest{.value = std::move(shown)}));
}

void WalletConnectSide::signer_response(const std::string& request_id, bool accept)
{
    // Login requests are looked up first, and a match ends the call, so an id is answered as a
    // login or as a sign request but not as both.
    if (wc::find_login_request(m_state, request_id)) {
        if (accept) {
            process({wc::input::LoginAccepted{request_id}});
        } else {
            process({wc::input::LoginRejected{request_id}});
        }
        return;
    }
    const auto* stored = wc::find_sign_request(m_state, request_id);
    if (!stored) return;
    if (!accept) {
        process({wc::input::SignRejected{request_id}});
        return;
    }
    // Copied: the state machine may drop the stored request while handling the answer.
    const api::connect_api::SignRequest request = *stored;
    // Signing comes before the state machine hears of the acceptance, because SignAccepted has to
    // carry the signed PSET. On failure no input is sent, so m_state stays as it was.
    auto signed_pset = m_sign_requests.sign(request);
    if (!signed_pset) {
        m_ports.show_message(fmt::format("PSET sign failed: {}", signed_pset.error().text()));
        return;
    }
    process({wc::input::SignAccepted{request_id, request.pset, std::move(*signed_pset)}});
}

void WalletConnectSide::stop_session(const std::string& session_id) { process({wc::input::StopSession{session_id}}); }

// The callback owns post and touches no WalletConnectSide, which is what lets it run on a
// different thread from the one that calls process.
std::function<void(common::ws_client::Event)> make_event_callback(std::function<void(wc::WalletConnectInput)> post)
{
    return [post = std::move(post)](common::ws_client::Event event) {
        post(wc::WalletConnectInput{wc::input::Transport{std::move(event)}});
    };
}

}  // namespace corvanta::client::wallet_connect
