#pragma once
// Compact JSON writer with the exact number texts the trading server and the event proofs expect.

#include <cstdint>
#include <string>
#include <string_view>

namespace corvanta::api::json {

/// Shortest text that reads back to `x`: plain with at least one digit after the point when
/// 1e-5 <= |x| < 1e16 (0.25, 7.0, -0.0, 0.00001), exponent form otherwise without "+" or leading
/// zeros (1.5e-7, 1e16). Only for finite values. Variable time.
[[nodiscard]] std::string format_f64(double x);

/// Appends compact JSON (no whitespace) to a string; commas are placed automatically.
/// Writing never fails. Not thread-safe; one writer per output.
class Writer {
public:
    explicit Writer(std::size_t reserve = 128) { m_out.reserve(reserve); }

    void null();
    void boolean(bool v);
    void u64(std::uint64_t v);
    void i64(std::int64_t v);
    /// Non-finite values are written as null.
    void f64(double v);
    void string(std::string_view text);
    /// An already encoded JSON value, copied verbatim.
    void raw_value(std::string_view json);

    void begin_object();
    void key(std::string_view name);
    void end_object();
    void begin_array();
    void end_array();

    [[nodiscard]] const std::string& text() const { return m_out; }
    [[nodiscard]] std::string take() { return std::move(m_out); }

private:
    void separate()
    {
        if (m_comma) m_out.push_back(',');
        m_comma = true;
    }
    std::string m_out;
    bool m_comma = false;
};

/// JSON string escaping: quote, backslash and control characters; other bytes as they are.
void append_escaped(std::string& out, std::string_view text);

}  // namespace corvanta::api::json
