/*
 * Advances the wallet's side of the relay conversation by one input at a time: each call changes
 * the state and returns effects, in order, for the caller to carry out. A connection runs from
 * Connected to a challenge request, a signed login and the login answer, and only then do user
 * answers go out. Pending answers and known sign requests outlive a disconnect, and the login
 * answer brings them in line with the relay's list.
 */
#include "common/wallet_connect/state.h"

#include <fmt/format.h>
#include <openssl/crypto.h>

#include <algorithm>
#include <limits>

#include "common/log/log.h"
#include "common/wallet_key/wallet_key.h"

namespace corvanta::common::wallet_connect {

namespace cap = api::connect_api;

// Members are initialised before the body runs, so the by-value descriptor can be wiped here.
// OPENSSL_cleanse is used because a compiler may drop a plain memset on a dying string.
WalletConnectState::WalletConnectState(std::string descriptor, api::InstallId install_id, liquid::PrivateKey key)
    : m_descriptor{std::string_view{descriptor}}, m_install_id{install_id}, m_key{std::move(key)}
{
    OPENSSL_cleanse(descriptor.data(), descriptor.size());
}

std::vector<std::int32_t> WalletConnectState::pending_action_ids() const
{
    std::vector<std::int32_t> ids;
    for (const auto& [id, action] : m_pending_actions) ids.push_back(id);
    return ids;
}

// Returns null for an unknown id. The pointer leads into the state's own container, so look the
// request up again after handling an input, which may erase it.
const cap::SignRequest* find_sign_request(const WalletConnectState& state, std::string_view request_id)
{
    auto it = state.m_sign_requests.find(request_id);
    return it == state.m_sign_requests.end() ? nullptr : &it->second;
}

const cap::LoginRequest* find_login_request(const WalletConnectState& state, std::string_view request_id)
{
    auto it = state.m_login_requests.find(request_id);
    return it == state.m_login_requests.end() ? nullptr : &it->second;
}

namespace {

/// The request or session id an answer is about.
std::string_view subject_of(const cap::UserAction& action)
{
    return std::visit(
        [](const auto& a) -> std::string_view {
            // StopSession is the one action named by a session id; any other alternative must have
            // a request_id or this does not compile. The returned view points into the action and
            // dies with it.
            if constexpr (std::is_same_v<std::decay_t<decltype(a)>, cap::StopSession>) {
                return a.session_id;
            } else {
                return a.request_id;
            }
        },
        action.value);
}

/// The reader quotes offending values in its errors ("string \"...\"", "variant `...`"); in a
/// relay frame those can be a PSET, so quoted values are replaced by their length. Short
/// back-quoted names (expected variants and fields) stay readable.
std::string mask_quoted(std::string_view text)
{
    constexpr std::size_t NAME_LIMIT = 32;
    std::string out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const auto open = text.find_first_of("\"`", pos);
        if (open == std::string_view::npos) break;
        const char quote = text[open];
        // The search wants the same kind of quote that opened the value, and a backslash skips two
        // characters so an escaped quote does not end it. That skip can pass the end, hence the
        // clamp below.
        auto close = open + 1;
        while (close < text.size() && text[close] != quote) close += text[close] == '\\' ? 2 : 1;
        close = std::min(close, text.size());
        const auto inner = text.substr(open + 1, close - open - 1);
        out.append(text.substr(pos, open - pos));
        // A back-quoted name of 32 characters is kept with its quotes; one of 33 is masked, as is
        // anything in double quotes, and then the quotes go too.
        if (quote == '`' && inner.size() <= NAME_LIMIT) {
            out.append(text.substr(open, std::min(close + 1, text.size()) - open));
        } else {
            out += base::mask_length(inner.size());
        }
        pos = close + 1;
    }
    // After an unclosed quote pos is text.size() + 1, which would make substr throw; this test
    // avoids that.
    if (pos < text.size()) out.append(text.substr(pos));
    return out;
}

bool is_login_action(const cap::UserAction& action)
{
    return std::holds_alternative<cap::LinkLoginRequest>(action.value) ||
           std::holds_alternative<cap::AcceptLoginRequest>(action.value) ||
           std::holds_alternative<cap::CancelLoginRequest>(action.value);
}

bool is_sign_action(const cap::UserAction& action)
{
    return std::holds_alternative<cap::AcceptSignRequest>(action.value) ||
           std::holds_alternative<cap::CancelSignRequest>(action.value);
}

}  // namespace

/// The handling of one input; a friend so it can reach the state's fields.
struct Handler {
    WalletConnectState& s;
    std::vector<WalletConnectEffect> out;

    template <class E>
    void emit(E e)
    {
        out.push_back(WalletConnectEffect{std::move(e)});
    }

    // Challenges, logins, user actions and push registrations all draw from this counter, which is
    // how the id in an answer or error leads back to its request.
    std::int32_t take_id()
    {
        const auto id = s.m_next_request_id;
        // Wrapping instead of overflowing; two billion requests never share one connection.
        s.m_next_request_id = id == std::numeric_limits<std::int32_t>::max() ? 1 : id + 1;
        return id;
    }

    void send_request(std::int32_t id, cap::Req req)
    {
        const cap::To to{cap::ToReq{id, std::move(req)}};
        emit(effect::Transport{ws_client::command::Send{cap::serialize_to(to)}, debug_form(to)});
    }

    // Starts a login round. The new challenge id replaces the old one and the login id is cleared,
    // so late answers from an earlier round no longer match.
    void send_challenge()
    {
        s.m_challenge_id = take_id();
        s.m_login_id.reset();
        send_request(*s.m_challenge_id, cap::Req{cap::ChallengeReq{}});
    }

    void send_action(cap::UserAction action)
    {
        const auto id = take_id();
        // Stored first and sent from the stored entry, because action has been moved from. The
        // entry stays until a UserActionResp or an error with this id arrives, or its request or
        // session is removed.
        auto [it, inserted] = s.m_pending_actions.emplace(id, std::move(action));
        (void)inserted;
        // Only a logged-in connection can carry answers; the rest go out at the next login.
        if (s.m_logged_in) send_request(id, cap::Req{cap::UserActionReq{it->second}});
    }

    void register_fcm()
    {
        // Called both when a token arrives and after each login, so whichever comes second sends
        // it. The state keeps its token and sends a clone, which lets a later login register it
        // again.
        if (!s.m_push_token || !s.m_connected || !s.m_logged_in) return;
        send_request(take_id(), cap::Req{cap::RegisterFcmReq{s.m_push_token->clone()}});
    }

    void step_back(std::string_view request_id)
    {
        auto it = s.m_mobile_requests.find(request_id);
        if (it == s.m_mobile_requests.end()) return;
        s.m_mobile_requests.erase(it);
        emit(effect::MinimizeMobileApp{});
    }

    /// Answers about a request the relay no longer has can never succeed.
    template <class Pred>
    void drop_actions(std::string_view subject, Pred kind)
    {
        // subject must not be a view into a pending action, as the entry it points to could be
        // erased during the scan.
        std::erase_if(s.m_pending_actions,
                      [&](const auto& entry) { return kind(entry.second) && subject_of(entry.second) == subject; });
    }

    // ------------------------------------------------------------ transport

    void operator()(input::Transport& t)
    {
        std::visit([this](auto& e) { on_event(e); }, t.event);
    }

    void on_event(ws_client::event::Connected&)
    {
        s.m_connected = true;
        s.m_logged_in = false;
        s.m_login_attempts = 0;
        emit(effect::Transport{ws_client::command::ConnectAck{}, "ConnectAck"});
        send_challenge();
    }

    void on_event(ws_client::event::Disconnected&)
    {
        s.m_connected = false;
        s.m_logged_in = false;
        // Empty ids match no answer. Requests, pending actions and the push token are kept for the
        // next login.
        s.m_challenge_id.reset();
        s.m_login_id.reset();
    }

    void on_event(ws_client::event::Recv& recv)
    {
        auto from = cap::parse_from(recv.text);
        if (!from) {
            CORVANTA_LOG(error, MODULE, "invalid server response: {} (frame of {} bytes)",
                         log::bounded_display(mask_quoted(from.error().text()), 256), recv.text.size());
            return;
        }
        std::visit([this](auto& f) { on_from(f); }, from->value);
    }

    void on_from(cap::FromResp& resp)
    {
        std::visit([this, id = resp.id](auto& r) { on_resp(id, r); }, resp.resp.value);
    }

    void on_resp(std::int32_t id, cap::ChallengeResp& challenge)
    {
        // An empty optional never equals an id, so this also turns away answers when no challenge
        // is open.
        if (!s.m_connected || s.m_challenge_id != id) {
            CORVANTA_LOG(debug, MODULE, "ignore challenge answer with id {}", id);
            return;
        }
        auto signature = wallet_key::login_signature(s.m_key, challenge.challenge);
        if (!signature) {
            CORVANTA_LOG(error, MODULE, "wallet-connect login signature failed: {}", signature.error().text());
            return;
        }
        cap::LoginReq login;
        login.public_key = api::XOnlyPublicKey{s.m_key.x_only_public_key().bytes()};
        login.signature = api::Signature64{*signature};
        login.install_id = s.m_install_id;
        s.m_login_id = take_id();
        send_request(*s.m_login_id, cap::Req{std::move(login)});
    }

    void on_resp(std::int32_t id, cap::LoginResp& login)
    {
        if (!s.m_connected || s.m_login_id != id) {
            CORVANTA_LOG(debug, MODULE, "ignore login answer with id {}", id);
            return;
        }
        s.m_logged_in = true;
        s.m_login_attempts = 0;
        // Ids are gathered first because erasing inside the loop would invalidate the iterator it
        // runs on. With A and B stored and B and C in the answer, A is removed, C is added and B
        // stays as stored.
        std::vector<std::string> removed;
        for (const auto& [request_id, request] : s.m_sign_requests) {
            const bool still_there = std::any_of(login.sign_requests.begin(), login.sign_requests.end(),
                                                 [&](const auto& r) { return r.request_id == request_id; });
            if (!still_there) removed.push_back(request_id);
        }
        for (const auto& request_id : removed) {
            s.m_sign_requests.erase(request_id);
            drop_actions(request_id, is_sign_action);
        }
        // Runs after the drops above, so no answer goes out for a vanished request. The old action
        // ids are reused, which lets the reply clear the same entry; an action whose reply was
        // lost is therefore sent again.
        for (const auto& [action_id, action] : s.m_pending_actions) {
            send_request(action_id, cap::Req{cap::UserActionReq{action}});
        }
        for (auto& request_id : removed) emit(effect::RemoveSignRequest{std::move(request_id)});
        for (auto& request : login.sign_requests) {
            if (s.m_sign_requests.contains(request.request_id)) continue;
            s.m_sign_requests.emplace(request.request_id, request);
            emit(effect::AddSignRequest{std::move(request)});
        }
        emit(effect::SessionList{std::move(login.sessions)});
        register_fcm();
    }

    void on_resp(std::int32_t id, cap::UserActionResp&) { s.m_pending_actions.erase(id); }

    void on_resp(std::int32_t, cap::RegisterFcmResp&) {}

    void on_from(cap::FromError& error)
    {
        CORVANTA_LOG(debug, MODULE, "wallet-connect request failed: id={}, err={}", error.id,
                     api::json::diag_text(error.err));
        // An error about a push registration matches neither this test nor a pending action, so it
        // ends with the log line above.
        if (s.m_connected && (s.m_challenge_id == error.id || s.m_login_id == error.id)) {
            ++s.m_login_attempts;
            // The refusal is counted before the test: if MAX_LOGIN_ATTEMPTS were 3, the first two
            // would start a new challenge and the third would not. A new connection or a
            // successful login sets the count back to 0.
            const bool retrying = s.m_login_attempts < MAX_LOGIN_ATTEMPTS;
            CORVANTA_LOG(error, MODULE, "wallet-connect login refused: {}{}", error.err.message,
                         retrying ? ", retrying" : ", waiting for the next connection");
            emit(effect::LoginRefused{error.err.message, retrying});
            if (retrying) {
                send_challenge();
            } else {
                s.m_challenge_id.reset();
                s.m_login_id.reset();
            }
            return;
        }
        auto it = s.m_pending_actions.find(error.id);
        if (it == s.m_pending_actions.end()) return;
        // Sending it again would only be refused again, after every login, forever.
        std::string subject{subject_of(it->second)};
        // subject is a string of its own because subject_of returns a view into the entry erased
        // here.
        s.m_pending_actions.erase(it);
        emit(effect::ActionFailed{std::move(subject), error.err.message});
    }

    void on_from(cap::FromNotif& notif)
    {
        std::visit([this](auto& n) { on_notif(n); }, notif.notif.value);
    }

    void on_notif(cap::SessionCreatedNotif& n) { emit(effect::SessionCreated{std::move(n.session)}); }

    void on_notif(cap::SessionRemovedNotif& n)
    {
        drop_actions(n.session_id,
                     [](const cap::UserAction& a) { return std::holds_alternative<cap::StopSession>(a.value); });
        emit(effect::SessionRemoved{std::move(n.session_id)});
    }

    void on_notif(cap::LoginRequestCreatedNotif& n)
    {
        // A repeated login request replaces the stored one, unlike a sign request, where the first
        // is kept.
        s.m_login_requests.insert_or_assign(n.request.request_id, n.request);
        emit(effect::AddLoginRequest{std::move(n.request)});
    }

    void on_notif(cap::LoginRequestRemovedNotif& n)
    {
        s.m_login_requests.erase(n.request_id);
        drop_actions(n.request_id, is_login_action);
        emit(effect::RemoveLoginRequest{std::move(n.request_id)});
    }

    void on_notif(cap::SignRequestCreatedNotif& n)
    {
        if (s.m_sign_requests.contains(n.request.request_id)) {
            // The user may be looking at the stored one; swapping the PSET under them would make
            // an acceptance sign something they never saw.
            CORVANTA_LOG(info, MODULE, "ignore repeated sign request {}", n.request.request_id);
            return;
        }
        s.m_sign_requests.emplace(n.request.request_id, n.request);
        emit(effect::AddSignRequest{std::move(n.request)});
    }

    void on_notif(cap::SignRequestRemovedNotif& n)
    {
        s.m_sign_requests.erase(n.request_id);
        drop_actions(n.request_id, is_sign_action);
        emit(effect::RemoveSignRequest{std::move(n.request_id)});
    }

    // ------------------------------------------------------------ user and app inputs

    void operator()(input::AppLink& link)
    {
        // Remembered for both link types and used up by step_back when the user answers. A sign
        // link sends nothing itself: the request comes from the relay, by notification or in the
        // login answer.
        if (link.app_link.is_mobile) s.m_mobile_requests.insert(link.app_link.request_id);
        if (link.app_link.link_type == LinkType::Login) {
            send_action(cap::UserAction{cap::LinkLoginRequest{link.app_link.request_id}});
        }
    }

    void operator()(input::LoginAccepted& a)
    {
        // The descriptor is held as bytes, so a string is built from it here. That string stays in
        // the pending action until the relay answers or the login request is removed.
        send_action(cap::UserAction{cap::AcceptLoginRequest{
            a.request_id, std::string{reinterpret_cast<const char*>(s.m_descriptor.data()), s.m_descriptor.size()}}});
        step_back(a.request_id);
    }

    void operator()(input::LoginRejected& a)
    {
        send_action(cap::UserAction{cap::CancelLoginRequest{a.request_id}});
        step_back(a.request_id);
    }

    void operator()(input::SignAccepted& a)
    {
        auto stored = s.m_sign_requests.find(a.request_id);
        // The signature is worth sending only if the PSET it was made for equals the stored one.
        // Otherwise the caller gets ActionFailed and no answer is queued.
        if (stored == s.m_sign_requests.end() || stored->second.pset != a.pset) {
            CORVANTA_LOG(info, MODULE, "drop the signature for sign request {}: the request changed or is gone",
                         a.request_id);
            emit(effect::ActionFailed{a.request_id, "the sign request changed or is gone"});
            return;
        }
        send_action(cap::UserAction{cap::AcceptSignRequest{a.request_id, std::move(a.signed_pset)}});
        step_back(a.request_id);
    }

    void operator()(input::SignRejected& a)
    {
        send_action(cap::UserAction{cap::CancelSignRequest{a.request_id}});
        step_back(a.request_id);
    }

    void operator()(input::RegisterFcmToken& t)
    {
        s.m_push_token = std::move(t.token);
        register_fcm();
    }

    void operator()(input::StopSession& stop) { send_action(cap::UserAction{cap::StopSession{stop.session_id}}); }
};

std::vector<WalletConnectEffect> handle_wallet_connect_request(WalletConnectState& state, WalletConnectInput input)
{
    Handler handler{state, {}};
    // The handler is passed as an lvalue, so effects gather in this object, and input is this
    // function's own, so the overloads may move from it.
    std::visit(handler, input.value);
    return std::move(handler.out);
}

}  // namespace corvanta::common::wallet_connect
