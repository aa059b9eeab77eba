#pragma once
// Errors as values: every fallible function returns Result<T>.

#include <expected>
#include <string>
#include <utility>

namespace corvanta::base {

/// Broad kind of a failure; the text carries the exact, user-facing message.
enum class ErrorCode {
    invalid_input,  ///< outside data that does not parse or fails a check
    not_found,
    io,
    network,
    crypto,
    unsupported,
    internal,  ///< a broken invariant inside our own code
};

/// An error value: a kind plus the exact text that callers show or log.
class Error {
public:
    Error(ErrorCode code, std::string text) : m_code{code}, m_text{std::move(text)} {}

    [[nodiscard]] ErrorCode code() const { return m_code; }
    [[nodiscard]] const std::string& text() const { return m_text; }

    /// Prefixes the text with context, e.g. "reading settings: " + text.
    [[nodiscard]] Error context(std::string_view prefix) const
    {
        return Error{m_code, std::string{prefix} + m_text};
    }

    friend bool operator==(const Error&, const Error&) = default;

private:
    ErrorCode m_code;
    std::string m_text;
};

template <typename T>
using Result = std::expected<T, Error>;

/// Shorthand for `return fail(ErrorCode::x, "text");` in functions returning Result<T>.
[[nodiscard]] inline std::unexpected<Error> fail(ErrorCode code, std::string text)
{
    return std::unexpected<Error>{Error{code, std::move(text)}};
}

}  // namespace corvanta::base
