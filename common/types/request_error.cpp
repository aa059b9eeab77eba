/*
 * Maps server error codes to request errors and renders them in two forms, one to show to people
 * and one that names the kind.
 */
#include "common/types/request_error.h"

namespace corvanta::common::types {

RequestError RequestError::from_server(ServerCode code, std::string message)
{
    switch (code) {
    case ServerCode::unregistered_gaid: return unregistered_gaid(std::move(message));
    case ServerCode::unknown_utxo: return unknown_utxo();
    case ServerCode::other: return backend(std::move(message));
    }
    // Reached only by a value outside the enumerators, which is treated as a backend error and
    // keeps its message.
    return backend(std::move(message));
}

std::string RequestError::display() const
{
    switch (m_kind) {
    case Kind::Backend: return "Server error: " + m_message;
    // Shown without the "Server error: " prefix that Backend gets.
    case Kind::UnregisteredGaid: return m_message;
    case Kind::UnknownUtxo: return "Unknown UTXO, wait for wallet sync";
    case Kind::Timeout: return "Request timeout";
    case Kind::UnexpectedResponse: return "Unexpected response";
    case Kind::Disconnected: return "Disconnected";
    }
    return {};
}

std::string RequestError::diagnostic() const
{
    // Puts a backslash before quotes and backslashes so the end of the message stays unambiguous:
    // a"b becomes ("a\"b"). Other characters, line breaks included, pass through unchanged.
    auto quoted = [this] {
        std::string out = "(\"";
        for (char c : m_message) {
            if (c == '"' || c == '\\') out.push_back('\\');
            out.push_back(c);
        }
        return out + "\")";
    };
    switch (m_kind) {
    case Kind::Backend: return "Backend" + quoted();
    case Kind::UnregisteredGaid: return "UnregisteredGaid" + quoted();
    case Kind::UnknownUtxo: return "UnknownUtxo";
    case Kind::Timeout: return "Timeout";
    case Kind::UnexpectedResponse: return "UnexpectedResponse";
    case Kind::Disconnected: return "Disconnected";
    }
    return {};
}

}  // namespace corvanta::common::types
