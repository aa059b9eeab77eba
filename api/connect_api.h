/*
 * Describes each relay message as a plain struct whose field list drives the JSON codec, so no
 * message has reading or writing code of its own. A request is nested from the outside in: To
 * holds ToReq, which pairs an id with a Req, which holds one request body. Incoming text unfolds
 * the same way from From into a response, an error or a notification. The structs that hold a
 * variant depend on NAMES following the order of the alternatives, because the codec maps one to
 * the other by index.
 */
#pragma once
// The wallet-connect relay: the client sends To ({"Req":{"id":..,"req":..}}) and reads From
// (Resp, Error or Notif). Same reading and writing rules as the main API.
//
//   auto text = connect_api::serialize_to(connect_api::To{0, connect_api::Req{connect_api::ChallengeReq{}}});
//   auto from = connect_api::parse_from(frame);   // base::Result<connect_api::From>

#include <string>
#include <vector>

#include "api/shared.h"

namespace corvanta::api::connect_api {

// Short alias for the field lists below, undefined again at the end so that it does not reach the
// units that include this header.
#define CV_F CORVANTA_FIELD

// Has no members, so inside Req it travels as {"Challenge":{}}.
struct ChallengeReq {
    CORVANTA_RECORD(ChallengeReq, "ChallengeReq")
};
struct LoginReq {
    XOnlyPublicKey public_key;
    Signature64 signature;
    // An empty install_id is written as null, since the field has no OMIT_NONE flag; when reading,
    // a missing member is accepted too.
    std::optional<InstallId> install_id;
    CORVANTA_RECORD(LoginReq, "LoginReq", CV_F(public_key), CV_F(signature), CV_F(install_id))
};

// In this and the other actions, the part of the name after "::" is what the diagnostic form
// shows, while the wire name comes from UserAction::NAMES, so a rename has to touch both.
struct LinkLoginRequest {
    std::string request_id;
    CORVANTA_VARIANT_RECORD(LinkLoginRequest, "UserAction::LinkLoginRequest", CV_F(request_id))
};
struct AcceptLoginRequest {
    std::string request_id;
    std::string descriptor;
    // The descriptor reveals every address of the wallet: kept out of log lines.
    CORVANTA_VARIANT_RECORD(AcceptLoginRequest, "UserAction::AcceptLoginRequest", CV_F(request_id),
                            CV_F(descriptor, json::REDACT))
};
struct CancelLoginRequest {
    std::string request_id;
    CORVANTA_VARIANT_RECORD(CancelLoginRequest, "UserAction::CancelLoginRequest", CV_F(request_id))
};
struct AcceptSignRequest {
    std::string request_id;
    std::string pset;
    CORVANTA_VARIANT_RECORD(AcceptSignRequest, "UserAction::AcceptSignRequest", CV_F(request_id), CV_F(pset))
};
struct CancelSignRequest {
    std::string request_id;
    CORVANTA_VARIANT_RECORD(CancelSignRequest, "UserAction::CancelSignRequest", CV_F(request_id))
};
struct StopSession {
    std::string session_id;
    CORVANTA_VARIANT_RECORD(StopSession, "UserAction::StopSession", CV_F(session_id))
};
/// The user's decision or command.
struct UserAction {
    using Variant = std::variant<LinkLoginRequest, AcceptLoginRequest, CancelLoginRequest, AcceptSignRequest,
                                 CancelSignRequest, StopSession>;
    Variant value;
    static constexpr std::string_view NAME = "UserAction";
    // Entry i names alternative i of Variant. The codec checks only that the counts agree, so two
    // swapped names would still build and send the wrong action.
    static constexpr std::array<std::string_view, 6> NAMES{"LinkLoginRequest",  "AcceptLoginRequest",
                                                           "CancelLoginRequest", "AcceptSignRequest",
                                                           "CancelSignRequest", "StopSession"};
    friend bool operator==(const UserAction&, const UserAction&) = default;
};
struct UserActionReq {
    // Adds a level of its own: inside Req, stopping session s1 is
    // {"UserAction":{"action":{"StopSession":{"session_id":"s1"}}}}.
    UserAction action;
    CORVANTA_RECORD(UserActionReq, "UserActionReq", CV_F(action))
};
struct RegisterFcmReq {
    SecretText token;
    CORVANTA_RECORD(RegisterFcmReq, "RegisterFcmReq", CV_F(token, json::REDACT))
};

struct Req {
    using Variant = std::variant<ChallengeReq, LoginReq, UserActionReq, RegisterFcmReq>;
    Variant value;
    static constexpr std::string_view NAME = "Req";
    // The names and their order are the same as in Resp, where they stand for the matching
    // answers.
    static constexpr std::array<std::string_view, 4> NAMES{"Challenge", "Login", "UserAction", "RegisterFcm"};
    friend bool operator==(const Req&, const Req&) = default;
};

// With id 7, a whole challenge frame is {"Req":{"id":7,"req":{"Challenge":{}}}}.
struct ToReq {
    std::int32_t id = 0;
    Req req;
    CORVANTA_VARIANT_RECORD(ToReq, "To::Req", CV_F(id), CV_F(req))
};
/// Client to server: one kind, Req.
struct To {
    using Variant = std::variant<ToReq>;
    // A variant even with one alternative, because the codec takes the outer "Req" member from it.
    Variant value;
    static constexpr std::string_view NAME = "To";
    static constexpr std::array<std::string_view, 1> NAMES{"Req"};
    friend bool operator==(const To&, const To&) = default;
};

struct Session {
    std::string session_id;
    std::string domain;
    bool is_local = false;
    CORVANTA_RECORD(Session, "Session", CV_F(session_id), CV_F(domain), CV_F(is_local))
};
struct LoginRequest {
    std::string request_id;
    std::string domain;
    DurationMs ttl;
    CORVANTA_RECORD(LoginRequest, "LoginRequest", CV_F(request_id), CV_F(domain), CV_F(ttl))
};
struct SignRequest {
    std::string request_id;
    std::string domain;
    std::string pset;
    DurationMs ttl;
    CORVANTA_RECORD(SignRequest, "SignRequest", CV_F(request_id), CV_F(domain), CV_F(pset), CV_F(ttl))
};

struct ChallengeResp {
    std::string challenge;
    CORVANTA_RECORD(ChallengeResp, "ChallengeResp", CV_F(challenge))
};
// Lists sessions and sign requests but no login requests; here those arrive only through
// LoginRequestCreatedNotif.
struct LoginResp {
    std::vector<Session> sessions;
    std::vector<SignRequest> sign_requests;
    CORVANTA_RECORD(LoginResp, "LoginResp", CV_F(sessions), CV_F(sign_requests))
};
// An empty record reads from {} or []; null in its place is refused.
struct UserActionResp {
    CORVANTA_RECORD(UserActionResp, "UserActionResp")
};
struct RegisterFcmResp {
    CORVANTA_RECORD(RegisterFcmResp, "RegisterFcmResp")
};
struct Resp {
    using Variant = std::variant<ChallengeResp, LoginResp, UserActionResp, RegisterFcmResp>;
    Variant value;
    static constexpr std::string_view NAME = "Resp";
    static constexpr std::array<std::string_view, 4> NAMES{"Challenge", "Login", "UserAction", "RegisterFcm"};
    friend bool operator==(const Resp&, const Resp&) = default;
};

struct SessionCreatedNotif {
    Session session;
    CORVANTA_RECORD(SessionCreatedNotif, "SessionCreatedNotif", CV_F(session))
};
// Carries only the id, where the created notification has the whole session, so a client must keep
// sessions by id to know which one went away.
struct SessionRemovedNotif {
    std::string session_id;
    CORVANTA_RECORD(SessionRemovedNotif, "SessionRemovedNotif", CV_F(session_id))
};
struct LoginRequestCreatedNotif {
    LoginRequest request;
    CORVANTA_RECORD(LoginRequestCreatedNotif, "LoginRequestCreatedNotif", CV_F(request))
};
struct LoginRequestRemovedNotif {
    std::string request_id;
    CORVANTA_RECORD(LoginRequestRemovedNotif, "LoginRequestRemovedNotif", CV_F(request_id))
};
struct SignRequestCreatedNotif {
    SignRequest request;
    CORVANTA_RECORD(SignRequestCreatedNotif, "SignRequestCreatedNotif", CV_F(request))
};
struct SignRequestRemovedNotif {
    std::string request_id;
    CORVANTA_RECORD(SignRequestRemovedNotif, "SignRequestRemovedNotif", CV_F(request_id))
};
struct Notif {
    using Variant = std::variant<SessionCreatedNotif, SessionRemovedNotif, LoginRequestCreatedNotif,
                                 LoginRequestRemovedNotif, SignRequestCreatedNotif, SignRequestRemovedNotif>;
    Variant value;
    static constexpr std::string_view NAME = "Notif";
    static constexpr std::array<std::string_view, 6> NAMES{"SessionCreated",      "SessionRemoved",
                                                           "LoginRequestCreated", "LoginRequestRemoved",
                                                           "SignRequestCreated",  "SignRequestRemoved"};
    friend bool operator==(const Notif&, const Notif&) = default;
};

/// The relay's error classes; any other name (including "Unknown") reads as Unknown.
enum class ErrorCode { InvalidRequest, Server, Unknown };
// Found by argument-dependent lookup, so it has to stay in the namespace of ErrorCode.
constexpr auto enum_info(ErrorCode)
{
    auto info = unit_enum("ErrorCode", "InvalidRequest", "Server");
    // 2 is the value of Unknown, right after the two listed names. "Timeout" is not in the list,
    // so it reads as 2 and would be written back as "Unknown". A new class goes before Unknown, is
    // added to the list and moves this number.
    info.catch_all = 2;
    info.catch_all_name = "Unknown";
    return info;
}
struct Error {
    // The default does not make the member optional: a frame without code is still refused.
    ErrorCode code = ErrorCode::Unknown;
    std::string message;
    CORVANTA_RECORD(Error, "Error", CV_F(code), CV_F(message))
};

struct FromResp {
    std::int32_t id = 0;
    Resp resp;
    CORVANTA_VARIANT_RECORD(FromResp, "From::Resp", CV_F(id), CV_F(resp))
};
struct FromError {
    std::int32_t id = 0;
    Error err;
    CORVANTA_VARIANT_RECORD(FromError, "From::Error", CV_F(id), CV_F(err))
};
// Has no id, unlike FromResp and FromError, so it cannot be matched to a request.
struct FromNotif {
    Notif notif;
    CORVANTA_VARIANT_RECORD(FromNotif, "From::Notif", CV_F(notif))
};
/// Server to client.
struct From {
    using Variant = std::variant<FromResp, FromError, FromNotif>;
    Variant value;
    static constexpr std::string_view NAME = "From";
    static constexpr std::array<std::string_view, 3> NAMES{"Resp", "Error", "Notif"};
    friend bool operator==(const From&, const From&) = default;
};

#undef CV_F

/// Compact JSON of one request frame. Never fails.
[[nodiscard]] std::string serialize_to(const To& to);
/// Reads one whole frame as From; errors (invalid_input) carry the reader's text.
[[nodiscard]] base::Result<From> parse_from(std::string_view text);

}  // namespace corvanta::api::connect_api
