/*
 * Builds compact JSON in one growing string. Values and keys go through separate(), which adds a
 * comma when m_comma says a sibling came before; opening a container or writing a key clears that
 * flag, and closing a container sets it. Nesting is not checked, so callers must pair begin and
 * end calls and call key() before each member's value.
 */
#include "api/json/writer.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace corvanta::api::json {

std::string format_f64(double x)
{
    if (x == 0.0) return std::signbit(x) ? "-0.0" : "0.0";
    // Shortest round-trip digits and the decimal exponent, from the scientific form "d.ddde-07".
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific);
    std::string_view sci{buf, static_cast<std::size_t>(res.ptr - buf)};
    std::string out;
    if (sci.front() == '-') {
        out.push_back('-');
        sci.remove_prefix(1);
    }
    const auto e_pos = sci.find('e');
    std::string digits;
    for (char c : sci.substr(0, e_pos))
        if (c != '.') digits.push_back(c);
    int exp10 = std::atoi(std::string{sci.substr(e_pos + 1)}.c_str());
    const int len = static_cast<int>(digits.size());
    // For 1234.5 the scientific text is 1.2345e+03: digits 12345, exp10 3, kk 4, so the point goes
    // after four digits. For 0.25, kk is 0 and the digits follow "0." directly.
    const int kk = exp10 + 1;  // value = 0.DIGITS * 10^kk
    // 1e15 has kk 16 and gets fifteen zeros plus ".0"; 1e16 has kk 17 and takes the exponent form.
    if (kk > 0 && kk <= 16) {
        if (len <= kk) {
            out += digits;
            out.append(static_cast<std::size_t>(kk - len), '0');
            out += ".0";
        } else {
            out += digits.substr(0, static_cast<std::size_t>(kk));
            out.push_back('.');
            out += digits.substr(static_cast<std::size_t>(kk));
        }
    } else if (kk > -5 && kk <= 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-kk), '0');
        out += digits;
    } else {
        out.push_back(digits[0]);
        if (len > 1) {
            out.push_back('.');
            out += digits.substr(1);
        }
        out.push_back('e');
        out += std::to_string(kk - 1);
    }
    return out;
}

void append_escaped(std::string& out, std::string_view text)
{
    static constexpr char HEX[] = "0123456789abcdef";
    out.push_back('"');
    std::size_t run = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Where char is signed, UTF-8 bytes from 0x80 up would be negative without this cast and
        // be escaped as control characters.
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        // Copies the pending run of plain bytes in one piece; the next run starts after the
        // escaped byte.
        out.append(text.data() + run, i - run);
        run = i + 1;
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            out += "\\u00";
            out.push_back(HEX[c >> 4]);
            out.push_back(HEX[c & 15]);
        }
    }
    out.append(text.data() + run, text.size() - run);
    out.push_back('"');
}

void Writer::null()
{
    separate();
    m_out += "null";
}

void Writer::boolean(bool v)
{
    separate();
    m_out += v ? "true" : "false";
}

void Writer::u64(std::uint64_t v)
{
    separate();
    char buf[24];
    const auto res = std::to_chars(buf, buf + sizeof buf, v);
    m_out.append(buf, res.ptr);
}

void Writer::i64(std::int64_t v)
{
    separate();
    char buf[24];
    const auto res = std::to_chars(buf, buf + sizeof buf, v);
    m_out.append(buf, res.ptr);
}

void Writer::f64(double v)
{
    // null() places its own comma, so this must return before separate() or the output would get
    // two.
    if (!std::isfinite(v)) return null();
    separate();
    m_out += format_f64(v);
}

void Writer::string(std::string_view text)
{
    separate();
    append_escaped(m_out, text);
}

void Writer::raw_value(std::string_view json)
{
    separate();
    m_out += json;
}

void Writer::begin_object()
{
    separate();
    m_out.push_back('{');
    m_comma = false;
}

void Writer::key(std::string_view name)
{
    separate();
    append_escaped(m_out, name);
    m_out.push_back(':');
    m_comma = false;
}

// No separate() here, as a closing brace takes no comma before it. Setting m_comma also covers an
// empty object, where it was still false.
void Writer::end_object()
{
    m_out.push_back('}');
    m_comma = true;
}

void Writer::begin_array()
{
    separate();
    m_out.push_back('[');
    m_comma = false;
}

void Writer::end_array()
{
    m_out.push_back(']');
    m_comma = true;
}

}  // namespace corvanta::api::json
