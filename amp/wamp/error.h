#pragma once
// The one error type of the Green backend client. Every operation of the client returns
// it; its display texts are the ones the wallet session logs and the worker shows.
// Plain value; any thread.

#include <cstdint>
#include <expected>
#include <string>
#include <string_view>

namespace corvanta::amp {

/// The variants, in declaration order.
enum class ErrorKind : std::uint8_t {
    send_error,                 ///< a command could not be queued: the connection has ended
    recv_error,                 ///< a command's reply channel closed without an answer
    backend_msgpack_error,      ///< a message or record did not decode
    backend_unexpected_count,   ///< too few arguments in an answer
    zero_send_amount,
    amount_overflow,
    not_enough_amount,
    blind_error,
    ws_error,                   ///< the WebSocket failed (connecting, sending, reading)
    protocol_error,             ///< the backend did something the client does not expect
    wamp_error,                 ///< the backend answered with an error
    pset_error,
    request_timeout,
    http_connection_error,
    signer,
    insufficient_funds,
    wrong_watch_only_password,
    proxy_error,
};

class Error {
public:
    /// "channel was closed sending <what>".
    [[nodiscard]] static Error send_error(std::string what) { return {ErrorKind::send_error, std::move(what)}; }
    [[nodiscard]] static Error recv_error() { return {ErrorKind::recv_error, {}}; }
    /// "parsing failed for <type_name>: <decode_error>".
    [[nodiscard]] static Error backend_msgpack(std::string decode_error, std::string type_name)
    {
        return {ErrorKind::backend_msgpack_error, std::move(decode_error), std::move(type_name)};
    }
    [[nodiscard]] static Error unexpected_count(std::uint64_t found, std::uint64_t minimum)
    {
        Error e{ErrorKind::backend_unexpected_count, {}};
        e.m_found = found;
        e.m_minimum = minimum;
        return e;
    }
    [[nodiscard]] static Error zero_send_amount() { return {ErrorKind::zero_send_amount, {}}; }
    [[nodiscard]] static Error amount_overflow() { return {ErrorKind::amount_overflow, {}}; }
    /// `asset_id` in its 64-digit display form.
    [[nodiscard]] static Error not_enough_amount(std::string asset_id, std::uint64_t required, std::uint64_t available)
    {
        Error e{ErrorKind::not_enough_amount, std::move(asset_id)};
        e.m_found = required;
        e.m_minimum = available;
        return e;
    }
    [[nodiscard]] static Error blind_error(std::string text) { return {ErrorKind::blind_error, std::move(text)}; }
    [[nodiscard]] static Error ws(std::string text) { return {ErrorKind::ws_error, std::move(text)}; }
    [[nodiscard]] static Error protocol(std::string text) { return {ErrorKind::protocol_error, std::move(text)}; }
    [[nodiscard]] static Error wamp(std::string context, std::string error)
    {
        return {ErrorKind::wamp_error, std::move(error), std::move(context)};
    }
    [[nodiscard]] static Error pset(std::string text) { return {ErrorKind::pset_error, std::move(text)}; }
    [[nodiscard]] static Error request_timeout() { return {ErrorKind::request_timeout, {}}; }
    [[nodiscard]] static Error http(std::string text) { return {ErrorKind::http_connection_error, std::move(text)}; }
    [[nodiscard]] static Error signer(std::string text) { return {ErrorKind::signer, std::move(text)}; }
    [[nodiscard]] static Error insufficient_funds() { return {ErrorKind::insufficient_funds, {}}; }
    [[nodiscard]] static Error wrong_watch_only_password() { return {ErrorKind::wrong_watch_only_password, {}}; }
    [[nodiscard]] static Error proxy(std::string text) { return {ErrorKind::proxy_error, std::move(text)}; }

    [[nodiscard]] ErrorKind kind() const { return m_kind; }
    /// The exact display text of the variant.
    [[nodiscard]] std::string display() const;
    /// The variant name with its payload, e.g. `ProtocolError("no wo account found")`.
    [[nodiscard]] std::string debug() const;
    /// The variant's name as declared ("SendError", "ProtocolError", ...).
    [[nodiscard]] std::string_view variant_name() const;

    /// The payload text: the protocol text, the backend's error text of a WampError, the
    /// wrapped library's text, the signer's text.
    [[nodiscard]] const std::string& text() const { return m_text; }
    /// WampError's context; BackendMsgPackError's type name.
    [[nodiscard]] const std::string& context() const { return m_context; }

    /// Marks a login failure that no retry can mend (an account the backend does not have,
    /// a registration it refused): the wallet session then stops reconnecting. Not part of
    /// the texts.
    [[nodiscard]] Error permanent() &&
    {
        m_permanent = true;
        return std::move(*this);
    }
    [[nodiscard]] bool is_permanent() const { return m_permanent; }

    friend bool operator==(const Error&, const Error&) = default;

private:
    Error(ErrorKind kind, std::string text, std::string context = {})
        : m_kind{kind}, m_text{std::move(text)}, m_context{std::move(context)}
    {
    }

    ErrorKind m_kind;
    std::string m_text;
    std::string m_context;
    std::uint64_t m_found = 0;
    std::uint64_t m_minimum = 0;
    bool m_permanent = false;
};

template <typename T>
using Result = std::expected<T, Error>;

[[nodiscard]] inline std::unexpected<Error> fail(Error error) { return std::unexpected<Error>{std::move(error)}; }

}  // namespace corvanta::amp
