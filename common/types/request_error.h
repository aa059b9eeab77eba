#pragma once
// Why a request to the trading server produced no usable answer.

#include <string>

namespace corvanta::common::types {

/// One of six kinds; Backend and UnregisteredGaid carry the server's message. Plain value.
class RequestError {
public:
    enum class Kind { Backend, UnregisteredGaid, UnknownUtxo, Timeout, UnexpectedResponse, Disconnected };

    /// The server's error class as far as this mapping cares; everything else is `other`.
    enum class ServerCode { unregistered_gaid, unknown_utxo, other };

    [[nodiscard]] static RequestError backend(std::string message) { return {Kind::Backend, std::move(message)}; }
    [[nodiscard]] static RequestError unregistered_gaid(std::string m) { return {Kind::UnregisteredGaid, std::move(m)}; }
    [[nodiscard]] static RequestError unknown_utxo() { return {Kind::UnknownUtxo, {}}; }
    [[nodiscard]] static RequestError timeout() { return {Kind::Timeout, {}}; }
    [[nodiscard]] static RequestError unexpected_response() { return {Kind::UnexpectedResponse, {}}; }
    [[nodiscard]] static RequestError disconnected() { return {Kind::Disconnected, {}}; }
    /// UnregisteredGaid keeps the message, UnknownUtxo drops it, every other code is Backend.
    [[nodiscard]] static RequestError from_server(ServerCode code, std::string message);

    [[nodiscard]] Kind kind() const { return m_kind; }
    [[nodiscard]] const std::string& message() const { return m_message; }
    /// "Server error: {m}", the bare message, "Unknown UTXO, wait for wallet sync",
    /// "Request timeout", "Unexpected response" or "Disconnected".
    [[nodiscard]] std::string display() const;
    /// Kind name, plus ("message") for Backend and UnregisteredGaid: Backend("x").
    [[nodiscard]] std::string diagnostic() const;

    friend bool operator==(const RequestError&, const RequestError&) = default;

private:
    RequestError(Kind kind, std::string message) : m_kind{kind}, m_message{std::move(message)} {}
    Kind m_kind;
    std::string m_message;
};

}  // namespace corvanta::common::types
