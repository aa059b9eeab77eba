/*
 * Renders an error as text in two forms: a sentence for people and a structured form that shows
 * the kind's name and its payload. The error's kind decides which of the shared members m_text,
 * m_context, m_found and m_minimum are read, and what they mean, so a new kind needs a case in
 * each of the three switches. The structured form takes its leading name from variant_name(),
 * while display() stands alone. Nothing here changes the error.
 */
#include "amp/wamp/error.h"

#include <fmt/format.h>

namespace corvanta::amp {
namespace {

// Puts a backslash before each double quote and backslash so the payload's end stays recognisable:
// a"b becomes "a\"b". Other bytes, line breaks included, pass through as they are.
std::string quoted(const std::string& text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

}  // namespace

std::string Error::display() const
{
    switch (m_kind) {
    case ErrorKind::send_error: return "channel was closed sending " + m_text;
    case ErrorKind::recv_error: return "channel was closed receiving";
    case ErrorKind::backend_msgpack_error: return "parsing failed for " + m_context + ": " + m_text;
    case ErrorKind::backend_unexpected_count:
        return fmt::format("unexpected arguments count: {}, expected at least {} elements", m_found, m_minimum);
    case ErrorKind::zero_send_amount: return "send amount can't be 0";
    case ErrorKind::amount_overflow: return "amount overflow";
    case ErrorKind::not_enough_amount:
        // The two counters are reused here: m_found holds the required amount and m_minimum the
        // available one, with the asset in m_text.
        return fmt::format("not enough amount for asset {}, required: {}, available: {}", m_text, m_found, m_minimum);
    case ErrorKind::blind_error: return "blind error: " + m_text;
    case ErrorKind::ws_error: return "WS error: " + m_text;
    case ErrorKind::protocol_error: return "protocol error: " + m_text;
    case ErrorKind::wamp_error: return "wamp error: " + m_context + ": " + m_text;
    case ErrorKind::pset_error: return "PSET error: " + m_text;
    case ErrorKind::request_timeout: return "request timeout";
    case ErrorKind::http_connection_error: return "HTTP connection error: " + m_text;
    case ErrorKind::signer: return "signer error: " + m_text;
    case ErrorKind::insufficient_funds: return "insufficient funds";
    case ErrorKind::wrong_watch_only_password: return "user not found or invalid password";
    case ErrorKind::proxy_error: return "proxy error: " + m_text;
    }
    // Reached only for a kind with no case above; without it, control would run off the end of a
    // non-void function, which is undefined behaviour.
    return m_text;
}

// The view refers to a string literal, so it stays valid after the error is destroyed.
std::string_view Error::variant_name() const
{
    switch (m_kind) {
    case ErrorKind::send_error: return "SendError";
    case ErrorKind::recv_error: return "RecvError";
    case ErrorKind::backend_msgpack_error: return "BackendMsgPackError";
    case ErrorKind::backend_unexpected_count: return "BackendUnexpectedCount";
    case ErrorKind::zero_send_amount: return "ZeroSendAmount";
    case ErrorKind::amount_overflow: return "AmountOverflow";
    case ErrorKind::not_enough_amount: return "NotEnoughAmount";
    case ErrorKind::blind_error: return "BlindError";
    case ErrorKind::ws_error: return "WsError";
    case ErrorKind::protocol_error: return "ProtocolError";
    case ErrorKind::wamp_error: return "WampError";
    case ErrorKind::pset_error: return "PsetError";
    case ErrorKind::request_timeout: return "RequestTimeout";
    case ErrorKind::http_connection_error: return "HttpConnectionError";
    case ErrorKind::signer: return "Signer";
    case ErrorKind::insufficient_funds: return "InsufficientFunds";
    case ErrorKind::wrong_watch_only_password: return "WrongWatchOnlyPassword";
    case ErrorKind::proxy_error: return "ProxyError";
    }
    return "Error";
}

std::string Error::debug() const
{
    const std::string name{variant_name()};
    switch (m_kind) {
    case ErrorKind::send_error:
    case ErrorKind::blind_error:
    case ErrorKind::ws_error:
    case ErrorKind::protocol_error:
    case ErrorKind::pset_error:
    case ErrorKind::http_connection_error:
    case ErrorKind::signer:
    case ErrorKind::proxy_error: return name + "(" + quoted(m_text) + ")";
    // Text comes before context here, the reverse of display(): m_text "bad" with m_context "Utxo"
    // gives BackendMsgPackError("bad", "Utxo"), but "parsing failed for Utxo: bad" there.
    case ErrorKind::backend_msgpack_error: return name + "(" + quoted(m_text) + ", " + quoted(m_context) + ")";
    case ErrorKind::backend_unexpected_count: return fmt::format("{}({}, {})", name, m_found, m_minimum);
    case ErrorKind::not_enough_amount:
        // Doubled braces are fmt's escape for literal ones; the asset is printed without quotes.
        return fmt::format("{} {{ asset_id: {}, required: {}, available: {} }}", name, m_text, m_found, m_minimum);
    case ErrorKind::wamp_error: return name + " { context: " + quoted(m_context) + ", error: " + quoted(m_text) + " }";
    case ErrorKind::recv_error:
    case ErrorKind::zero_send_amount:
    case ErrorKind::amount_overflow:
    case ErrorKind::request_timeout:
    case ErrorKind::insufficient_funds:
    case ErrorKind::wrong_watch_only_password: return name;
    }
    return name;
}

}  // namespace corvanta::amp
