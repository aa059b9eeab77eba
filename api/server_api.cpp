/*
 * Turns typed trading API values into JSON text and server frames back into typed values. An
 * outgoing request is paired with its id by serialize_request_message; an incoming frame goes
 * through parse_response_message, which relies on the ResponseFrame codec below for the [id,
 * result] pair. An error found in such a result can then be rendered as text or mapped to the
 * common RequestError. The functions share no state between calls.
 */
#include "api/server_api.h"

namespace corvanta::api {

namespace market_api {

std::string serialize_market_request(const Request& request) { return json::write_text(request); }

namespace {
// Nests the event under its side, so equal event bodies from client and server give different
// text: {"Client":{"event":...}} against {"Server":{"event":...}}. Key names and nesting are part
// of the result, so changing either changes anything computed from it.
template <class E>
std::string hash_text(std::string_view side, const E& event)
{
    json::Writer w;
    w.begin_object();
    w.key(side);
    w.begin_object();
    w.key("event");
    json::write(w, event);
    w.end_object();
    w.end_object();
    return w.take();
}
}  // namespace

std::string event_hash_text(const ClientEvent& event) { return hash_text("Client", event); }
std::string event_hash_text(const ServerEvent& event) { return hash_text("Server", event); }

}  // namespace market_api

namespace server_api {

// Declaring the moves suppresses the implicit copies, so a Request, like a Response, can be moved
// but not copied; Notification declares its copies as well.
Request::Request(Request&& other) noexcept(std::is_nothrow_move_constructible_v<Variant>) = default;
Request& Request::operator=(Request&& other) noexcept(std::is_nothrow_move_assignable_v<Variant>) = default;
Request::~Request() = default;
bool Request::equal(const Request& a, const Request& b) { return a.value == b.value; }

Response::Response(Response&& other) noexcept(std::is_nothrow_move_constructible_v<Variant>) = default;
Response& Response::operator=(Response&& other) noexcept(std::is_nothrow_move_assignable_v<Variant>) = default;
Response::~Response() = default;
// The variant compares its index before its content, so null answers to different methods stay
// unequal, e.g. PegReturnAddress at index 7 and PegEdit at index 8.
bool Response::equal(const Response& a, const Response& b) { return a.value == b.value; }

Notification::Notification(const Notification& other) = default;
Notification::Notification(Notification&& other) noexcept(std::is_nothrow_move_constructible_v<Variant>) = default;
Notification& Notification::operator=(const Notification& other) = default;
Notification& Notification::operator=(Notification&& other) noexcept(std::is_nothrow_move_assignable_v<Variant>) =
    default;
Notification::~Notification() = default;
bool Notification::equal(const Notification& a, const Notification& b) { return a.value == b.value; }

std::string to_text(const Error& error)
{
    return std::string{json::Codec<ErrorCode>::name_of(error.code)} + ": " + error.message;
}

common::types::RequestError to_request_error(const Error& error)
{
    using Code = common::types::RequestError::ServerCode;
    switch (error.code) {
    case ErrorCode::UnregisteredGaid: return common::types::RequestError::from_server(Code::unregistered_gaid, error.message);
    case ErrorCode::UnknownUtxo: return common::types::RequestError::from_server(Code::unknown_utxo, error.message);
    // Listed without a default label so that a compiler can warn when a new ErrorCode has no case.
    // These leave the switch and share Code::other below.
    case ErrorCode::ParseError:
    case ErrorCode::InvalidRequest:
    case ErrorCode::MethodNotFound:
    case ErrorCode::InvalidParams:
    case ErrorCode::InternalError:
    case ErrorCode::ServerError:
    case ErrorCode::UnknownToken:
    case ErrorCode::Unknown: break;
    }
    return common::types::RequestError::from_server(Code::other, error.message);
}

std::string serialize_request(const Request& request) { return json::write_text(request); }

std::string serialize_request_message(const RequestId& id, const Request& request)
{
    json::Writer w{128};
    w.begin_object();
    w.key("Request");
    // The id comes first, then the request: id 7 with Ping gives
    // {"Request":[{"Int":7},{"Ping":null}]}.
    w.begin_array();
    json::write(w, id);
    json::write(w, request);
    w.end_array();
    w.end_object();
    return w.take();
}

base::Result<ResponseMessage> parse_response_message(std::string_view text, std::optional<liquid::Network> address_network)
{
    ResponseMessage msg;
    std::string error;
    if (!json::read_text(text, msg, error, json::Mode::text, address_network)) {
        // A message filled in part before the failure is dropped; the caller gets the reader's
        // text.
        return base::fail(base::ErrorCode::invalid_input, std::move(error));
    }
    return msg;
}

}  // namespace server_api

namespace json {

bool Codec<server_api::ResponseFrame>::read(Reader& r, server_api::ResponseFrame& v)
{
    static constexpr std::string_view expected = "tuple variant ResponseMessage::Response";
    if (r.failed()) return false;
    if (r.peek() != '[') return r.fail_invalid_type(expected);
    if (!r.begin_array()) return false;
    Cursor cur;
    bool done = false;
    if (!r.next_element(cur, done)) return false;
    // Here done means the array ended early: [] fails with length 0, and an array holding just an
    // id fails below with length 1. An absent id therefore still needs its own element.
    if (done) return r.fail("invalid length 0, expected " + std::string{expected} + " with 2 elements");
    if (!json::read(r, v.id)) return false;
    if (!r.next_element(cur, done)) return false;
    if (done) return r.fail("invalid length 1, expected " + std::string{expected} + " with 2 elements");
    if (!json::read(r, v.result)) return false;
    return r.end_fixed_array(2);
}

void Codec<server_api::ResponseFrame>::write(Writer& w, const server_api::ResponseFrame& v)
{
    w.begin_array();
    json::write(w, v.id);
    json::write(w, v.result);
    w.end_array();
}

void Codec<server_api::ResponseFrame>::diag(std::string& out, const server_api::ResponseFrame& v)
{
    // Adds no brackets of its own around the pair.
    json::diag(out, v.id);
    out += ", ";
    json::diag(out, v.result);
}

}  // namespace json
}  // namespace corvanta::api
