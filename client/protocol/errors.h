#pragma once
// Error values of the app-protocol codec.

#include <cstddef>
#include <expected>
#include <string>
#include <utility>
#include <vector>

#include "base/error.h"

namespace corvanta::client::protocol {

/// Why a message could not be decoded: the exact description text plus the
/// (message name, field name) pairs the failure travelled through, innermost
/// first. A failed enumeration conversion has an empty path.
class DecodeError {
public:
    using PathEntry = std::pair<std::string, std::string>;

    explicit DecodeError(std::string description) : m_description{std::move(description)} {}

    [[nodiscard]] const std::string& description() const { return m_description; }
    /// Innermost first; the outermost entry of a `To` is ("To", "msg").
    [[nodiscard]] const std::vector<PathEntry>& path() const { return m_path; }

    /// Adds the next outer (message, field) pair.
    void push(std::string message, std::string field) { m_path.emplace_back(std::move(message), std::move(field)); }

    /// Diagnostic form: the description, then the path outermost first, e.g.
    /// "buffer underflow (in To.msg > Login.phone_key)".
    [[nodiscard]] std::string text() const;

    /// The same as a base::Error (ErrorCode::invalid_input, text()).
    [[nodiscard]] base::Error to_error() const { return base::Error{base::ErrorCode::invalid_input, text()}; }

    friend bool operator==(const DecodeError&, const DecodeError&) = default;

private:
    std::string m_description;
    std::vector<PathEntry> m_path;
};

template <typename T>
using DecodeResult = std::expected<T, DecodeError>;

/// The output buffer cannot take the encoding.
class EncodeError {
public:
    EncodeError(std::size_t required, std::size_t remaining) : m_required{required}, m_remaining{remaining} {}

    [[nodiscard]] std::size_t required() const { return m_required; }
    [[nodiscard]] std::size_t remaining() const { return m_remaining; }
    /// "insufficient buffer capacity (required: R, remaining: N)".
    [[nodiscard]] std::string text() const;

    friend bool operator==(const EncodeError&, const EncodeError&) = default;

private:
    std::size_t m_required;
    std::size_t m_remaining;
};

}  // namespace corvanta::client::protocol
