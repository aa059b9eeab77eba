// Debug forms for log lines. Descriptors reveal every address of the wallet, PSETs the user's
// coins and push tokens address the phone: all of them appear only as their length.

#include <fmt/format.h>

#include "base/secret.h"
#include "common/wallet_connect/state.h"

namespace corvanta::common::wallet_connect {

namespace cap = api::connect_api;

namespace {

// Keeps only the length, so a log can still tell an empty value from a full one.
std::string masked(std::string_view text) { return base::mask_length(text.size()); }

// Gives the inner part of the UserAction form, which debug_form for cap::To wraps. Ids pass
// through {:?}, which quotes and escapes them, so a line break inside an id cannot split the log
// line.
std::string describe(const cap::UserAction& action)
{
    // There is no catch-all overload, so a new alternative of UserAction will not compile until
    // somebody decides here which of its fields may be logged.
    struct Visitor {
        std::string operator()(const cap::LinkLoginRequest& a) const
        {
            return fmt::format("LinkLoginRequest(request_id={:?})", a.request_id);
        }
        std::string operator()(const cap::AcceptLoginRequest& a) const
        {
            return fmt::format("AcceptLoginRequest(request_id={:?}, descriptor={})", a.request_id,
                               masked(a.descriptor));
        }
        std::string operator()(const cap::CancelLoginRequest& a) const
        {
            return fmt::format("CancelLoginRequest(request_id={:?})", a.request_id);
        }
        std::string operator()(const cap::AcceptSignRequest& a) const
        {
            // This pset is the signed one that Handler took from SignAccepted; it is masked just
            // like the unsigned one in SignRequest.
            return fmt::format("AcceptSignRequest(request_id={:?}, pset={})", a.request_id, masked(a.pset));
        }
        std::string operator()(const cap::CancelSignRequest& a) const
        {
            return fmt::format("CancelSignRequest(request_id={:?})", a.request_id);
        }
        std::string operator()(const cap::StopSession& a) const
        {
            return fmt::format("StopSession(session_id={:?})", a.session_id);
        }
    };
    return std::visit(Visitor{}, action.value);
}

// Builds the form by hand, where AddLoginRequest uses api::json::diag_text, and so can reduce the
// PSET to its length. The ttl is printed as plain milliseconds.
std::string describe(const cap::SignRequest& r)
{
    return fmt::format("SignRequest(request_id={:?}, domain={:?}, pset={}, ttl={})", r.request_id, r.domain,
                       masked(r.pset), r.ttl.millis());
}

}  // namespace

// Handler::send_request stores this text as the summary of each frame it sends, so whatever must
// not be logged has to be masked here.
std::string debug_form(const cap::To& request)
{
    // Expects a ToReq: with another alternative std::get would throw std::bad_variant_access.
    const auto& req = std::get<cap::ToReq>(request.value);
    struct Visitor {
        std::string operator()(const cap::ChallengeReq&) const { return "Challenge"; }
        std::string operator()(const cap::LoginReq& r) const
        {
            // Names only the public key; the signature and install id that LoginReq also carries
            // are left out. A field added to that struct stays out of the log unless it is added
            // here.
            return fmt::format("Login(public_key={})", r.public_key.to_hex());
        }
        std::string operator()(const cap::UserActionReq& r) const
        {
            return fmt::format("UserAction({})", describe(r.action));
        }
        std::string operator()(const cap::RegisterFcmReq& r) const
        {
            return fmt::format("RegisterFcm(token={})", masked(r.token.view()));
        }
    };
    // A challenge with id 1 reads Send(Req(id=1, Challenge)). The answer carries the same id, so
    // the two can be matched in a log.
    return fmt::format("Send(Req(id={}, {}))", req.id, std::visit(Visitor{}, req.req.value));
}

// Format an input before moving it into handle_wallet_connect_request, since a moved-from string
// or token would no longer show its real length.
std::string debug_form(const WalletConnectInput& input)
{
    struct Visitor {
        std::string operator()(const input::Transport& t) const
        {
            struct Events {
                std::string operator()(const ws_client::event::Connected&) const { return "Connected"; }
                std::string operator()(const ws_client::event::Recv& r) const
                {
                    // A received frame can hold a whole PSET, so not even its beginning is shown.
                    return fmt::format("Recv({})", masked(r.text));
                }
                std::string operator()(const ws_client::event::Disconnected&) const { return "Disconnected"; }
            };
            return fmt::format("Transport({})", std::visit(Events{}, t.event));
        }
        std::string operator()(const input::AppLink& l) const
        {
            return fmt::format("AppLink({}, request_id={:?}, is_mobile={})",
                               l.app_link.link_type == LinkType::Login ? "Login" : "Sign", l.app_link.request_id,
                               l.app_link.is_mobile);
        }
        std::string operator()(const input::LoginAccepted& a) const
        {
            return fmt::format("LoginAccepted(request_id={:?})", a.request_id);
        }
        std::string operator()(const input::LoginRejected& a) const
        {
            return fmt::format("LoginRejected(request_id={:?})", a.request_id);
        }
        std::string operator()(const input::SignAccepted& a) const
        {
            // The input's other PSET, which Handler compares with the stored request, is left out
            // altogether.
            return fmt::format("SignAccepted(request_id={:?}, signed_pset={})", a.request_id, masked(a.signed_pset));
        }
        std::string operator()(const input::SignRejected& a) const
        {
            return fmt::format("SignRejected(request_id={:?})", a.request_id);
        }
        std::string operator()(const input::RegisterFcmToken& t) const
        {
            return fmt::format("RegisterFcmToken({})", masked(t.token.view()));
        }
        std::string operator()(const input::StopSession& s) const
        {
            return fmt::format("StopSession(session_id={:?})", s.session_id);
        }
    };
    return std::visit(Visitor{}, input.value);
}

std::string debug_form(const WalletConnectEffect& effect)
{
    struct Visitor {
        // Prints the summary made when the effect was built and not the command, whose Send text
        // is the raw frame with its signature, descriptor or token.
        std::string operator()(const effect::Transport& t) const { return fmt::format("Transport({})", t.summary); }
        std::string operator()(const effect::AddLoginRequest& e) const
        {
            return fmt::format("AddLoginRequest({})", api::json::diag_text(e.request));
        }
        std::string operator()(const effect::RemoveLoginRequest& e) const
        {
            return fmt::format("RemoveLoginRequest({:?})", e.request_id);
        }
        std::string operator()(const effect::AddSignRequest& e) const
        {
            return fmt::format("AddSignRequest({})", describe(e.request));
        }
        std::string operator()(const effect::RemoveSignRequest& e) const
        {
            return fmt::format("RemoveSignRequest({:?})", e.request_id);
        }
        std::string operator()(const effect::SessionList& e) const
        {
            std::string out = "SessionList([";
            for (std::size_t i = 0; i < e.sessions.size(); ++i) {
                // The separator goes before each entry but the first, so an empty list prints as
                // SessionList([]).
                if (i) out += ", ";
                out += api::json::diag_text(e.sessions[i]);
            }
            return out + "])";
        }
        std::string operator()(const effect::SessionCreated& e) const
        {
            return fmt::format("SessionCreated({})", api::json::diag_text(e.session));
        }
        std::string operator()(const effect::SessionRemoved& e) const
        {
            return fmt::format("SessionRemoved({:?})", e.session_id);
        }
        std::string operator()(const effect::MinimizeMobileApp&) const { return "MinimizeMobileApp"; }
        std::string operator()(const effect::LoginRefused& e) const
        {
            return fmt::format("LoginRefused({:?}, retrying={})", e.message, e.retrying);
        }
        std::string operator()(const effect::ActionFailed& e) const
        {
            // The subject is the request or session id the failed action was about. Both strings
            // are escaped, since the message can be the relay's own text.
            return fmt::format("ActionFailed({:?}, {:?})", e.subject, e.message);
        }
    };
    return std::visit(Visitor{}, effect.value);
}

}  // namespace corvanta::common::wallet_connect
