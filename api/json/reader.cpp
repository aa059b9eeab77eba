#include "api/json/reader.h"

#include <charconv>
#include <cmath>

#include "api/json/writer.h"

namespace corvanta::api::json {
namespace {

bool is_ws(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

void append_utf8(std::string& out, std::uint32_t cp)
{
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xc0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3f)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xe0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3f)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3f)));
    } else {
        out.push_back(static_cast<char>(0xf0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3f)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3f)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3f)));
    }
}

// Length of a valid UTF-8 sequence starting at s[0], or 0.
std::size_t utf8_sequence(std::string_view s)
{
    const auto b0 = static_cast<unsigned char>(s[0]);
    std::size_t len;
    std::uint32_t cp;
    if (b0 < 0x80) return 1;
    if ((b0 & 0xe0) == 0xc0) { len = 2; cp = b0 & 0x1f; }
    else if ((b0 & 0xf0) == 0xe0) { len = 3; cp = b0 & 0x0f; }
    else if ((b0 & 0xf8) == 0xf0) { len = 4; cp = b0 & 0x07; }
    else return 0;
    if (s.size() < len) return 0;
    for (std::size_t i = 1; i < len; ++i) {
        const auto b = static_cast<unsigned char>(s[i]);
        if ((b & 0xc0) != 0x80) return 0;
        cp = (cp << 6) | (b & 0x3f);
    }
    if ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000)) return 0;
    if (cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) return 0;
    return len;
}

int hex_digit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string describe_integer(std::string_view digits) { return "integer `" + std::string{digits} + "`"; }

std::string describe_float(double v)
{
    if (std::isnan(v)) return "floating point `NaN`";
    if (std::isinf(v)) return v > 0 ? "floating point `inf`" : "floating point `-inf`";
    return "floating point `" + format_f64(v) + "`";
}

std::string describe_string(std::string_view s)
{
    std::string out = "string \"";
    for (char c : s) {
        if (c == '"' || c == '\\') out.push_back('\\');
        if (c == '\n') { out += "\\n"; continue; }
        out.push_back(c);
    }
    return out + "\"";
}

std::string unknown_variant_text(std::string_view name, const std::string_view* names, std::size_t count)
{
    std::string out = "unknown variant `" + std::string{name} + "`";
    if (count == 0) return out + ", there are no variants";
    out += ", expected ";
    if (count == 1) return out + "`" + std::string{names[0]} + "`";
    if (count == 2) return out + "`" + std::string{names[0]} + "` or `" + std::string{names[1]} + "`";
    out += "one of ";
    for (std::size_t i = 0; i < count; ++i) {
        if (i) out += ", ";
        out += "`" + std::string{names[i]} + "`";
    }
    return out;
}

std::string Reader::position_suffix(std::size_t at) const
{
    std::size_t line = 1;
    std::size_t line_start = 0;
    for (std::size_t i = 0; i < at && i < m_text.size(); ++i) {
        if (m_text[i] == '\n') {
            ++line;
            line_start = i + 1;
        }
    }
    return " at line " + std::to_string(line) + " column " + std::to_string(at - line_start);
}

bool Reader::fail(std::string message)
{
    if (!m_error) m_error = std::move(message) + position_suffix(m_pos);
    return false;
}

bool Reader::fail_invalid_type(std::string_view expected)
{
    if (m_error) return false;
    std::string found = describe_next();
    if (m_error) return false;
    return fail("invalid type: " + found + ", expected " + std::string{expected});
}

bool Reader::fail_invalid_value(std::string_view found, std::string_view expected)
{
    return fail("invalid value: " + std::string{found} + ", expected " + std::string{expected});
}

std::string Reader::describe_next()
{
    const char c = peek();
    switch (c) {
    case 'n': return "null";
    case 't': return "boolean `true`";
    case 'f': return "boolean `false`";
    case '[': ++m_pos; return "sequence";
    case '{': ++m_pos; return "map";
    case '"': {
        std::string_view s;
        if (!scan_string(s, true)) return {};
        return describe_string(s);
    }
    default: {
        NumberToken tok;
        if (!scan_number(tok)) return {};
        if (tok.integer) return describe_integer(tok.text);
        double v = 0;
        if (!number_to_f64(*this, tok, v)) return {};
        return describe_float(v);
    }
    }
}

char Reader::peek()
{
    while (m_pos < m_text.size() && is_ws(m_text[m_pos])) ++m_pos;
    return m_pos < m_text.size() ? m_text[m_pos] : '\0';
}

bool Reader::enter()
{
    if (--m_depth == 0) return fail("recursion limit exceeded");
    return true;
}

bool Reader::begin_object()
{
    if (failed()) return false;
    if (peek() != '{') return fail_invalid_type("map");
    ++m_pos;
    return enter();
}

bool Reader::begin_array()
{
    if (failed()) return false;
    if (peek() != '[') return fail_invalid_type("a sequence");
    ++m_pos;
    return enter();
}

bool Reader::next_key(Cursor& cur, std::string_view& key, bool& done)
{
    if (failed()) return false;
    char c = peek();
    done = false;
    if (c == '}') {
        ++m_pos;
        leave();
        done = true;
        return true;
    }
    if (!cur.first) {
        if (c != ',') return c == '\0' ? fail("EOF while parsing an object") : fail("expected `,` or `}`");
        ++m_pos;
        c = peek();
        if (c == '}') return fail("trailing comma");
    }
    cur.first = false;
    if (c != '"') return c == '\0' ? fail("EOF while parsing an object") : fail("key must be a string");
    if (!scan_string(key, true)) return false;
    if (peek() != ':') return peek() == '\0' ? fail("EOF while parsing an object") : fail("expected `:`");
    ++m_pos;
    return true;
}

bool Reader::next_element(Cursor& cur, bool& done)
{
    if (failed()) return false;
    char c = peek();
    done = false;
    if (c == ']') {
        ++m_pos;
        leave();
        done = true;
        return true;
    }
    if (!cur.first) {
        if (c != ',') return c == '\0' ? fail("EOF while parsing a list") : fail("expected `,` or `]`");
        ++m_pos;
        if (peek() == ']') return fail("trailing comma");
    }
    cur.first = false;
    if (peek() == '\0') return fail("EOF while parsing a list");
    return true;
}

bool Reader::end_fixed_array(std::size_t count)
{
    if (failed()) return false;
    const char c = peek();
    if (c == ']') {
        ++m_pos;
        leave();
        return true;
    }
    if (c == '\0') return fail("EOF while parsing a list");
    if (m_mode == Mode::value) {
        // Count what remains, as a stored value knows its length.
        std::size_t extra = 0;
        Cursor cur{false};
        bool done = false;
        while (next_element(cur, done) && !done) {
            if (!skip_value()) return false;
            ++extra;
        }
        if (failed()) return false;
        m_error.reset();
        return fail("invalid length " + std::to_string(count + extra) + ", expected fewer elements in array");
    }
    return fail("trailing characters");
}

bool Reader::end_single_member_object()
{
    if (failed()) return false;
    if (peek() == '}') {
        ++m_pos;
        leave();
        return true;
    }
    return fail("invalid value: map, expected map with a single key");
}

bool Reader::expect_literal(std::string_view word)
{
    if (m_text.substr(m_pos, word.size()) != word) {
        if (m_pos + word.size() > m_text.size() && word.starts_with(m_text.substr(m_pos))) {
            return fail("EOF while parsing a value");
        }
        return fail("expected ident");
    }
    m_pos += word.size();
    return true;
}

bool Reader::read_null()
{
    if (failed()) return false;
    if (peek() != 'n') return fail_invalid_type("unit");
    return expect_literal("null");
}

bool Reader::read_bool(bool& out)
{
    if (failed()) return false;
    const char c = peek();
    if (c == 't') {
        out = true;
        return expect_literal("true");
    }
    if (c == 'f') {
        out = false;
        return expect_literal("false");
    }
    return fail_invalid_type("a boolean");
}

bool Reader::read_string(std::string_view& out)
{
    if (failed()) return false;
    if (peek() != '"') return fail_invalid_type("a string");
    return scan_string(out, true);
}

bool Reader::read_string(std::string& out)
{
    std::string_view v;
    if (!read_string(v)) return false;
    out.assign(v);
    return true;
}

bool Reader::scan_string(std::string_view& out, bool decode)
{
    ++m_pos;  // opening quote
    const std::size_t start = m_pos;
    bool escaped = false;
    // Fast path: find the closing quote while checking bytes; decode only when escapes occur.
    while (true) {
        if (m_pos >= m_text.size()) return fail("EOF while parsing a string");
        const auto c = static_cast<unsigned char>(m_text[m_pos]);
        if (c == '"') break;
        if (c == '\\') {
            escaped = true;
            m_pos += 2;
            continue;
        }
        if (c < 0x20) return fail("control character (\\u0000-\\u001F) found while parsing a string");
        if (c >= 0x80) {
            const auto n = utf8_sequence(m_text.substr(m_pos));
            if (n == 0) return fail("invalid unicode code point");
            m_pos += n;
            continue;
        }
        ++m_pos;
    }
    const std::size_t end = m_pos;
    ++m_pos;  // closing quote
    if (!escaped || !decode) {
        out = m_text.substr(start, end - start);
        return true;
    }
    m_scratch.clear();
    for (std::size_t i = start; i < end; ++i) {
        const char c = m_text[i];
        if (c != '\\') {
            m_scratch.push_back(c);
            continue;
        }
        const char e = m_text[++i];
        switch (e) {
        case '"': m_scratch.push_back('"'); break;
        case '\\': m_scratch.push_back('\\'); break;
        case '/': m_scratch.push_back('/'); break;
        case 'b': m_scratch.push_back('\b'); break;
        case 'f': m_scratch.push_back('\f'); break;
        case 'n': m_scratch.push_back('\n'); break;
        case 'r': m_scratch.push_back('\r'); break;
        case 't': m_scratch.push_back('\t'); break;
        case 'u': {
            auto read4 = [&](std::size_t at, std::uint32_t& v) {
                if (at + 4 > end) return false;
                v = 0;
                for (std::size_t k = 0; k < 4; ++k) {
                    const int d = hex_digit(m_text[at + k]);
                    if (d < 0) return false;
                    v = (v << 4) | static_cast<std::uint32_t>(d);
                }
                return true;
            };
            std::uint32_t cp = 0;
            if (!read4(i + 1, cp)) return fail("invalid escape");
            i += 4;
            if (cp >= 0xd800 && cp <= 0xdbff) {
                std::uint32_t low = 0;
                if (i + 2 >= end || m_text[i + 1] != '\\' || m_text[i + 2] != 'u' || !read4(i + 3, low) ||
                    low < 0xdc00 || low > 0xdfff) {
                    return fail("lone leading surrogate in hex escape");
                }
                i += 6;
                cp = 0x10000 + ((cp - 0xd800) << 10) + (low - 0xdc00);
            } else if (cp >= 0xdc00 && cp <= 0xdfff) {
                return fail("lone leading surrogate in hex escape");
            }
            append_utf8(m_scratch, cp);
            break;
        }
        default: return fail("invalid escape");
        }
    }
    out = m_scratch;
    return true;
}

bool Reader::scan_number(NumberToken& tok)
{
    const std::size_t start = m_pos;
    auto digit = [&] { return m_pos < m_text.size() && m_text[m_pos] >= '0' && m_text[m_pos] <= '9'; };
    tok.negative = false;
    tok.integer = true;
    if (m_pos < m_text.size() && m_text[m_pos] == '-') {
        tok.negative = true;
        ++m_pos;
    }
    if (!digit()) return m_pos >= m_text.size() ? fail("EOF while parsing a value") : fail("expected value");
    if (m_text[m_pos] == '0') {
        ++m_pos;
        if (digit()) return fail("invalid number");
    } else {
        while (digit()) ++m_pos;
    }
    if (m_pos < m_text.size() && m_text[m_pos] == '.') {
        tok.integer = false;
        ++m_pos;
        if (!digit()) return fail("invalid number");
        while (digit()) ++m_pos;
    }
    if (m_pos < m_text.size() && (m_text[m_pos] == 'e' || m_text[m_pos] == 'E')) {
        tok.integer = false;
        ++m_pos;
        if (m_pos < m_text.size() && (m_text[m_pos] == '+' || m_text[m_pos] == '-')) ++m_pos;
        if (!digit()) return fail("invalid number");
        while (digit()) ++m_pos;
    }
    tok.text = m_text.substr(start, m_pos - start);
    return true;
}

bool Reader::read_number(NumberToken& out)
{
    if (failed()) return false;
    const char c = peek();
    if (c != '-' && (c < '0' || c > '9')) return fail_invalid_type("a number");
    return scan_number(out);
}

bool number_to_f64(Reader& r, const NumberToken& tok, double& out)
{
    const char* b = tok.text.data();
    const char* e = b + tok.text.size();
    const auto res = std::from_chars(b, e, out);
    if (res.ec == std::errc::result_out_of_range) {
        // Decide overflow vs underflow from the decimal magnitude of the lexeme.
        std::string_view t = tok.text;
        if (!t.empty() && t.front() == '-') t.remove_prefix(1);
        const auto epos = t.find_first_of("eE");
        long exp = 0;
        if (epos != std::string_view::npos) {
            auto et = t.substr(epos + 1);
            bool neg = false;
            if (!et.empty() && (et.front() == '+' || et.front() == '-')) {
                neg = et.front() == '-';
                et.remove_prefix(1);
            }
            for (char c : et) {
                exp = exp * 10 + (c - '0');
                if (exp > 100000) break;
            }
            if (neg) exp = -exp;
            t = t.substr(0, epos);
        }
        const auto dot = t.find('.');
        const auto int_part = t.substr(0, dot);
        long magnitude;
        if (int_part != "0") {
            magnitude = static_cast<long>(int_part.size()) + exp;
        } else {
            const auto frac = dot == std::string_view::npos ? std::string_view{} : t.substr(dot + 1);
            const auto nz = frac.find_first_not_of('0');
            magnitude = (nz == std::string_view::npos ? -100000 : -static_cast<long>(nz)) + exp;
        }
        if (magnitude > 0) return r.fail("number out of range");
        out = tok.negative ? -0.0 : 0.0;
        return true;
    }
    if (res.ec != std::errc{}) return r.fail("invalid number");
    return true;
}

bool Reader::skip_value()
{
    if (failed()) return false;
    // Iterative so that a deep unknown member cannot exhaust the stack. Its levels still count
    // toward the frame's depth limit: a value too deep to read is refused even where nobody
    // reads it, so what a record accepts never depends on which members it declares.
    std::string open;
    std::vector<Cursor> cursors;
    while (true) {
        const char c = peek();
        switch (c) {
        case '{':
        case '[':
            ++m_pos;
            if (!enter()) return false;
            open.push_back(c);
            cursors.push_back(Cursor{});
            break;
        case '"': {
            std::string_view s;
            if (!scan_string(s, false)) return false;
            break;
        }
        case 't': if (!expect_literal("true")) return false; break;
        case 'f': if (!expect_literal("false")) return false; break;
        case 'n': if (!expect_literal("null")) return false; break;
        case '\0': return fail("EOF while parsing a value");
        default: {
            if (c != '-' && (c < '0' || c > '9')) return fail("expected value");
            NumberToken tok;
            if (!scan_number(tok)) return false;
        }
        }
        // Close finished containers and position on the next value.
        while (!open.empty()) {
            Cursor& cur = cursors.back();
            const char kind = open.back();
            char n = peek();
            const char closer = kind == '{' ? '}' : ']';
            if (n == closer) {
                ++m_pos;
                leave();
                open.pop_back();
                cursors.pop_back();
                continue;
            }
            if (!cur.first) {
                if (n != ',') {
                    if (n == '\0') return fail(kind == '{' ? "EOF while parsing an object" : "EOF while parsing a list");
                    return fail(kind == '{' ? "expected `,` or `}`" : "expected `,` or `]`");
                }
                ++m_pos;
                n = peek();
                if (n == closer) return fail("trailing comma");
            }
            cur.first = false;
            if (kind == '{') {
                if (n != '"') return n == '\0' ? fail("EOF while parsing an object") : fail("key must be a string");
                std::string_view k;
                if (!scan_string(k, false)) return false;
                if (peek() != ':') return fail("expected `:`");
                ++m_pos;
            }
            break;  // a value follows
        }
        if (open.empty()) return true;
    }
}

bool Reader::capture_value(std::string_view& raw)
{
    (void)peek();
    const std::size_t start = m_pos;
    if (!skip_value()) return false;
    raw = m_text.substr(start, m_pos - start);
    return true;
}

bool Reader::finish()
{
    if (failed()) return false;
    if (peek() != '\0') {
        ++m_pos;
        return fail("trailing characters");
    }
    return true;
}

}  // namespace corvanta::api::json
