/*
 * Splits a URL string into scheme, credentials, host, port, path, query and fragment, normalising
 * each part, and can write the result back as text. parse reads left to right and settles the
 * scheme first, because whether it is special decides how slashes, backslashes, hosts and the
 * query are treated afterwards. Hosts go through parse_host, which picks IPv6, IPv4, domain or
 * opaque handling, and paths go through parse_path, which resolves dot segments. form_pairs is a
 * separate step that a caller applies to a query to get decoded names and values. The functions
 * share no state, and refusals come back as error values.
 */
#include "common/wallet_connect/web_url.h"

#include <algorithm>

namespace corvanta::common::wallet_connect::web_url {
namespace {

// Every refusal here has the same code, so only the text tells the causes apart.
base::Error fail(std::string_view text) { return base::Error{base::ErrorCode::invalid_input, std::string{text}}; }

bool is_alpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
// Gives -1 for a non-digit, so callers must test the sign before using the value. ipv4_number also
// uses it for decimal and octal and compares the result with the radix itself.
int hex_value(char c)
{
    if (is_digit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
// Folds ASCII letters only, independent of the locale; every other byte passes through unchanged.
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::optional<std::uint16_t> default_port(std::string_view scheme)
{
    if (scheme == "http" || scheme == "ws") return 80;
    if (scheme == "https" || scheme == "wss") return 443;
    if (scheme == "ftp") return 21;
    return std::nullopt;
}

// "file" needs its own test because it is special without having a default port.
bool is_special(std::string_view scheme) { return default_port(scheme).has_value() || scheme == "file"; }

// The percent-encode sets, over bytes; every byte from 0x80 up is in all of them.
enum class EncodeSet { c0_control, fragment, query, special_query, path, userinfo };

// '%' is in none of the sets, so escapes already in the input survive and are not encoded twice:
// "a%20b c" becomes "a%20b%20c" in a path.
bool in_set(unsigned char b, EncodeSet set)
{
    // Control bytes, DEL and all non-ASCII bytes are settled here, so the cases below deal with
    // printable ASCII only.
    if (b < 0x20 || b > 0x7e) return true;
    const char c = static_cast<char>(b);
    switch (set) {
    case EncodeSet::c0_control:
        return false;
    case EncodeSet::fragment:
        return c == ' ' || c == '"' || c == '<' || c == '>' || c == '`';
    case EncodeSet::query:
        return c == ' ' || c == '"' || c == '#' || c == '<' || c == '>';
    case EncodeSet::special_query:
        return c == ' ' || c == '"' || c == '#' || c == '<' || c == '>' || c == '\'';
    case EncodeSet::path:
        return c == ' ' || c == '"' || c == '#' || c == '<' || c == '>' || c == '?' || c == '`' || c == '{' || c == '}';
    case EncodeSet::userinfo:
        return c == ' ' || c == '"' || c == '#' || c == '<' || c == '>' || c == '?' || c == '`' || c == '{' ||
            c == '}' || c == '/' || c == ':' || c == ';' || c == '=' || c == '@' || c == '[' || c == '\\' || c == ']' ||
            c == '^' || c == '|';
    }
    return true;
}

void encode_into(std::string& out, std::string_view text, EncodeSet set)
{
    static constexpr char HEX[] = "0123456789ABCDEF";
    for (char c : text) {
        // The unsigned copy matters: with a signed char, a byte such as 0xC3 would be negative and
        // the shift below would index outside HEX.
        const auto b = static_cast<unsigned char>(c);
        if (in_set(b, set)) {
            out.push_back('%');
            out.push_back(HEX[b >> 4]);
            out.push_back(HEX[b & 15]);
        } else {
            out.push_back(c);
        }
    }
}

std::string encoded(std::string_view text, EncodeSet set)
{
    std::string out;
    encode_into(out, text, set);
    return out;
}

// Decodes to raw bytes, which need not be valid UTF-8. A '%' without two hex digits after it is
// kept as it is, so "100%" and "%zz" come out unchanged while "%41" gives "A".
std::string percent_decode(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && hex_value(text[i + 1]) >= 0 && hex_value(text[i + 2]) >= 0) {
            out.push_back(static_cast<char>(hex_value(text[i + 1]) * 16 + hex_value(text[i + 2])));
            i += 2;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

// Invalid sequences become U+FFFD, one per maximal invalid subpart, as the Encoding Standard's
// UTF-8 decoder does.
std::string utf8_with_replacement(std::string_view bytes)
{
    static constexpr std::string_view REPLACEMENT = "\xEF\xBF\xBD";
    std::string out;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto b0 = static_cast<unsigned char>(bytes[i]);
        if (b0 < 0x80) {
            out.push_back(bytes[i++]);
            continue;
        }
        std::size_t need = 0;
        // The allowed range of the next continuation byte. It is narrowed for some lead bytes and
        // applies in that form only to the first continuation byte.
        unsigned char low = 0x80;
        unsigned char high = 0xbf;
        if (b0 >= 0xc2 && b0 <= 0xdf) {
            need = 1;
        } else if (b0 >= 0xe0 && b0 <= 0xef) {
            need = 2;
            // A lead of E0 with a second byte below A0 would be an overlong form, and ED with one
            // above 9F would be a UTF-16 surrogate.
            if (b0 == 0xe0) low = 0xa0;
            if (b0 == 0xed) high = 0x9f;
        } else if (b0 >= 0xf0 && b0 <= 0xf4) {
            need = 3;
            // F0 followed by less than 90 would be overlong; F4 followed by more than 8F would lie
            // beyond U+10FFFF.
            if (b0 == 0xf0) low = 0x90;
            if (b0 == 0xf4) high = 0x8f;
        } else {
            // A stray continuation byte, C0, C1 or anything from F5 up can't start a sequence, so
            // it is replaced alone.
            out += REPLACEMENT;
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        bool ok = true;
        for (std::size_t k = 0; k < need; ++k, ++j) {
            const auto b = j < bytes.size() ? static_cast<unsigned char>(bytes[j]) : 0;
            if (j >= bytes.size() || b < low || b > high) {
                ok = false;
                break;
            }
            low = 0x80;
            high = 0xbf;
        }
        if (ok) {
            out.append(bytes.substr(i, j - i));
        } else {
            out += REPLACEMENT;
        }
        // On failure j stands at the byte that did not fit, which is then read afresh as a
        // possible start. E2 82 41 therefore gives one U+FFFD followed by "A", and the letter
        // isn't swallowed.
        i = j;
    }
    return out;
}

// ---------------------------------------------------------------- hosts

// One part of an IPv4 address: decimal, 0x-hexadecimal or 0-octal; none when not a number.
// Values are capped above 2^32, which is out of range for every position anyway.
std::optional<std::uint64_t> ipv4_number(std::string_view part)
{
    if (part.empty()) return std::nullopt;
    unsigned radix = 10;
    if (part.size() >= 2 && part[0] == '0' && (part[1] == 'x' || part[1] == 'X')) {
        radix = 16;
        // "0x" with nothing after it leaves an empty part and so counts as 0.
        part.remove_prefix(2);
    } else if (part.size() >= 2 && part[0] == '0') {
        // Only reached with two or more characters, so a plain "0" stays decimal. "010" is 8, and
        // "08" is no number at all.
        radix = 8;
        part.remove_prefix(1);
    }
    std::uint64_t value = 0;
    for (char c : part) {
        const int digit = hex_value(c);
        if (digit < 0 || static_cast<unsigned>(digit) >= radix) return std::nullopt;
        // Capping at each digit also keeps the multiplication from wrapping, however long the part
        // is.
        value = std::min<std::uint64_t>(value * radix + static_cast<unsigned>(digit), std::uint64_t{1} << 40);
    }
    return value;
}

// Always returns at least one part, which is what lets callers use back() unchecked. Empty parts
// are kept: "a." gives "a" and "". The views point into `text`.
std::vector<std::string_view> split_dots(std::string_view text)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const auto dot = text.find('.', start);
        parts.push_back(text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos) return parts;
        start = dot + 1;
    }
}

// Decides whether a host must be read as IPv4. Once this is true, parse_host does not fall back to
// a domain, so "foo.1" is refused instead of being taken as a name.
bool ends_in_a_number(std::string_view domain)
{
    auto parts = split_dots(domain);
    // One trailing dot is ignored, so "1.2.3.4." still counts as an address.
    if (parts.back().empty()) {
        if (parts.size() == 1) return false;
        parts.pop_back();
    }
    const auto last = parts.back();
    // Catches digits that ipv4_number rejects, such as "09", so that they fail as an address and
    // don't pass as a domain.
    if (!last.empty() && std::all_of(last.begin(), last.end(), is_digit)) return true;
    return ipv4_number(last).has_value();
}

base::Result<std::uint32_t> parse_ipv4(std::string_view text)
{
    auto parts = split_dots(text);
    if (parts.back().empty() && parts.size() > 1) parts.pop_back();
    if (parts.size() > 4) return std::unexpected(fail("invalid IPv4 address"));
    std::vector<std::uint64_t> numbers;
    for (auto part : parts) {
        const auto n = ipv4_number(part);
        if (!n) return std::unexpected(fail("invalid IPv4 address"));
        numbers.push_back(*n);
    }
    for (std::size_t i = 0; i + 1 < numbers.size(); ++i) {
        if (numbers[i] > 255) return std::unexpected(fail("invalid IPv4 address"));
    }
    // Four parts leave 8 bits for the last, and a single part has all 32. With "1.2.3" the last
    // may be up to 65535.
    const auto rest_bits = 8 * (5 - numbers.size());
    if (numbers.back() >= (std::uint64_t{1} << rest_bits)) return std::unexpected(fail("invalid IPv4 address"));
    std::uint64_t address = numbers.back();
    // Each earlier part goes to its own byte from the top; the bytes between them and the last
    // number stay zero.
    for (std::size_t i = 0; i + 1 < numbers.size(); ++i) address += numbers[i] << (8 * (3 - i));
    return static_cast<std::uint32_t>(address);
}

std::string ipv4_text(std::uint32_t address)
{
    return std::to_string(address >> 24) + "." + std::to_string((address >> 16) & 255) + "." +
        std::to_string((address >> 8) & 255) + "." + std::to_string(address & 255);
}

// Takes the address without its brackets. Pieces are stored from the left as they are read, and
// `compress` remembers where "::" stood so that the pieces after it can be moved to the right end
// afterwards.
base::Result<std::array<std::uint16_t, 8>> parse_ipv6(std::string_view input)
{
    const auto bad = [] { return std::unexpected(fail("invalid IPv6 address")); };
    std::array<std::uint16_t, 8> address{};
    std::size_t piece = 0;
    std::optional<std::size_t> compress;
    std::size_t p = 0;
    // Reading past the end gives '\0', which is neither a digit nor a separator, so the lookaheads
    // below need no bounds checks.
    const auto at = [&](std::size_t i) { return i < input.size() ? input[i] : '\0'; };
    if (at(p) == ':') {
        if (at(p + 1) != ':') return bad();
        p += 2;
        // The "::" takes up one piece itself, which stays zero; `compress` is the index of the
        // piece after it.
        compress = ++piece;
    }
    while (p < input.size()) {
        if (piece == 8) return bad();
        if (at(p) == ':') {
            // A second "::" would make the number of omitted zeros ambiguous.
            if (compress) return bad();
            ++p;
            compress = ++piece;
            continue;
        }
        unsigned value = 0;
        std::size_t length = 0;
        while (length < 4 && hex_value(at(p)) >= 0) {
            value = value * 16 + static_cast<unsigned>(hex_value(at(p)));
            ++p;
            ++length;
        }
        if (at(p) == '.') {
            if (length == 0) return bad();
            // The digits just read as hex were the first decimal number of an embedded IPv4
            // address, so step back and read them again.
            p -= length;
            // The embedded address fills two pieces, so it must start at piece 6 or earlier.
            if (piece > 6) return bad();
            std::size_t numbers_seen = 0;
            while (p < input.size()) {
                std::optional<unsigned> v4;
                if (numbers_seen > 0) {
                    if (at(p) == '.' && numbers_seen < 4) ++p;
                    else return bad();
                }
                if (!is_digit(at(p))) return bad();
                while (is_digit(at(p))) {
                    const auto digit = static_cast<unsigned>(at(p) - '0');
                    // A second digit is accepted only after a nonzero first one, so "0" is fine
                    // but "01" is refused; there is no octal here.
                    if (!v4) v4 = digit;
                    else if (*v4 == 0) return bad();
                    else v4 = *v4 * 10 + digit;
                    if (*v4 > 255) return bad();
                    ++p;
                }
                // Two decimal numbers share one piece: 1 and 2 give 0x0102. The index therefore
                // moves on after the second and the fourth number.
                address[piece] = static_cast<std::uint16_t>(address[piece] * 0x100 + *v4);
                ++numbers_seen;
                if (numbers_seen == 2 || numbers_seen == 4) ++piece;
            }
            if (numbers_seen != 4) return bad();
            break;
        }
        if (at(p) == ':') {
            ++p;
            // A single ':' at the end is refused. In "1::" the first colon is followed by another,
            // which the next round takes as the compression.
            if (p >= input.size()) return bad();
        } else if (p < input.size()) {
            return bad();
        }
        address[piece] = static_cast<std::uint16_t>(value);
        ++piece;
    }
    if (compress) {
        // Moves the pieces after "::" to the end, last one first, swapping them with zeros. For
        // "::1", `compress` is 1 and one piece follows it, so address[1] is swapped with
        // address[7].
        std::size_t swaps = piece - *compress;
        piece = 7;
        while (piece != 0 && swaps > 0) {
            std::swap(address[piece], address[*compress + swaps - 1]);
            --piece;
            --swaps;
        }
    } else if (piece != 8) {
        return bad();
    }
    return address;
}

std::string ipv6_text(const std::array<std::uint16_t, 8>& address)
{
    // The first longest run of two or more zero pieces is written "::".
    std::size_t best_start = 8;
    // Starting at 1 means a lone zero piece is never shortened, and the strict comparison below
    // keeps the first of equally long runs.
    std::size_t best_length = 1;
    for (std::size_t i = 0; i < 8;) {
        if (address[i] != 0) {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < 8 && address[j] == 0) ++j;
        if (j - i > best_length) {
            best_start = i;
            best_length = j - i;
        }
        i = j;
    }
    static constexpr char HEX[] = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; i < 8; ++i) {
        if (i == best_start) {
            // After an earlier piece its own ':' is already written, so one more completes the
            // "::". At the start both are needed.
            out += i == 0 ? "::" : ":";
            // Goes to the last zero of the run; the loop's own increment then steps past it.
            i += best_length - 1;
            continue;
        }
        std::string piece;
        // Writes hex without leading zeros; the empty() test makes a zero piece come out as "0".
        for (unsigned v = address[i]; v != 0 || piece.empty(); v >>= 4) piece.insert(piece.begin(), HEX[v & 15]);
        out += piece;
        if (i != 7) out += ":";
    }
    return out;
}

bool forbidden_host(char c)
{
    switch (c) {
    case '\0':
    case '\t':
    case '\n':
    case '\r':
    case ' ':
    case '#':
    case '/':
    case ':':
    case '<':
    case '>':
    case '?':
    case '@':
    case '[':
    case '\\':
    case ']':
    case '^':
    case '|':
        return true;
    default:
        return false;
    }
}

// Runs on the decoded host, so a '%' found here was either escaped as "%25" or part of a malformed
// escape.
bool forbidden_domain(char c)
{
    const auto b = static_cast<unsigned char>(c);
    return forbidden_host(c) || b < 0x20 || c == '%' || b == 0x7f;
}

// Brackets mean IPv6 for any scheme. Other hosts of a non-special scheme stay opaque: they are not
// decoded, lowercased or read as IPv4, and may be empty.
base::Result<Host> parse_host(std::string_view input, bool special)
{
    if (!input.empty() && input.front() == '[') {
        if (input.back() != ']' || input.size() < 2) return std::unexpected(fail("invalid IPv6 address"));
        auto address = parse_ipv6(input.substr(1, input.size() - 2));
        if (!address) return std::unexpected(address.error());
        return Host{HostKind::ipv6, ipv6_text(*address)};
    }
    if (!special) {
        if (std::any_of(input.begin(), input.end(), forbidden_host))
            return std::unexpected(fail("invalid domain character"));
        if (input.empty()) return Host{HostKind::empty, {}};
        return Host{HostKind::opaque, encoded(input, EncodeSet::c0_control)};
    }
    // Decoding comes before the checks, so an escaped character meets the same rules as a plain
    // one: "a%2Fb" is refused because of its '/'.
    const std::string decoded = percent_decode(input);
    // International names are refused, not converted; a name already in ASCII "xn--" form passes
    // as an ordinary domain.
    if (std::any_of(decoded.begin(), decoded.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
        return std::unexpected(fail("invalid international domain name"));
    std::string domain;
    for (char c : decoded) domain.push_back(lower(c));
    if (domain.empty()) return std::unexpected(fail("empty host"));
    if (std::any_of(domain.begin(), domain.end(), forbidden_domain))
        return std::unexpected(fail("invalid domain character"));
    if (ends_in_a_number(domain)) {
        auto address = parse_ipv4(domain);
        if (!address) return std::unexpected(address.error());
        return Host{HostKind::ipv4, ipv4_text(*address)};
    }
    return Host{HostKind::domain, std::move(domain)};
}

// ---------------------------------------------------------------- paths

bool single_dot(std::string_view s) { return s == "." || s == "%2e" || s == "%2E"; }
// The escaped spellings count too, so "%2E%2e" climbs a level just like "..". The longest form has
// six characters, hence the early size test.
bool double_dot(std::string_view s)
{
    if (s.size() < 2 || s.size() > 6) return false;
    std::string l;
    for (char c : s) l.push_back(lower(c));
    return l == ".." || l == ".%2e" || l == "%2e." || l == "%2e%2e";
}

// `raw` is the path from its first '/' (or empty); a special scheme's backslashes already are
// slashes. Gives the serialised path.
std::string parse_path(std::string_view raw, bool special)
{
    if (raw.empty()) return special ? "/" : "";
    std::vector<std::string> segments;
    std::size_t start = raw.front() == '/' ? 1 : 0;
    while (true) {
        const auto slash = raw.find('/', start);
        const bool last = slash == std::string_view::npos;
        const auto segment = raw.substr(start, last ? std::string_view::npos : slash - start);
        if (double_dot(segment)) {
            // At the root there is nothing to remove, so extra ".." segments are dropped and
            // "/../a" becomes "/a".
            if (!segments.empty()) segments.pop_back();
            // A dot segment at the end leaves an empty segment, which keeps the closing slash:
            // "/a/b/.." becomes "/a/".
            if (last) segments.emplace_back();
        } else if (single_dot(segment)) {
            if (last) segments.emplace_back();
        } else {
            // Encoded only after the dot checks; '%' is left alone, so an escaped slash stays
            // "%2F" and does not split the segment.
            segments.push_back(encoded(segment, EncodeSet::path));
        }
        if (last) break;
        start = slash + 1;
    }
    std::string out;
    for (const auto& s : segments) out += "/" + s;
    return out;
}

}  // namespace

bool Url::special() const { return is_special(scheme); }

// The components are already encoded by parse, so they are joined as they are.
std::string Url::text() const
{
    std::string out = scheme + ":";
    if (host) {
        out += "//";
        if (!username.empty() || !password.empty()) {
            out += username;
            if (!password.empty()) out += ":" + password;
            out += "@";
        }
        out += host->kind == HostKind::ipv6 ? "[" + host->text + "]" : host->text;
        if (port) out += ":" + std::to_string(*port);
    } else if (!opaque_path && path.starts_with("//")) {
        // Without it, the path's empty first segment would read back as a host.
        out += "/.";
    }
    out += path;
    if (query) out += "?" + *query;
    if (fragment) out += "#" + *fragment;
    return out;
}

base::Result<Url> parse(std::string_view input)
{
    // Leading and trailing C0 controls and spaces go, and tabs and newlines anywhere.
    while (!input.empty() && static_cast<unsigned char>(input.front()) <= 0x20) input.remove_prefix(1);
    while (!input.empty() && static_cast<unsigned char>(input.back()) <= 0x20) input.remove_suffix(1);
    std::string text;
    for (char c : input) {
        if (c != '\t' && c != '\n' && c != '\r') text.push_back(c);
    }

    Url url;
    std::size_t p = 0;
    // No base URL is supported, so the input must begin with its own scheme.
    if (text.empty() || !is_alpha(text[0])) return std::unexpected(fail("relative URL without a base"));
    while (p < text.size() &&
           (is_alpha(text[p]) || is_digit(text[p]) || text[p] == '+' || text[p] == '-' || text[p] == '.')) {
        url.scheme.push_back(lower(text[p]));
        ++p;
    }
    if (p >= text.size() || text[p] != ':') return std::unexpected(fail("relative URL without a base"));
    ++p;
    // Must come after the scheme loop, because special() looks at url.scheme.
    const bool special = url.special();
    // A view into the local `text`; whatever goes into `url` is copied from it, so the result
    // doesn't depend on this buffer.
    std::string_view rest{text};
    rest.remove_prefix(p);

    // Where the host, path, query and fragment start.
    const auto ends_authority = [&](char c) { return c == '/' || c == '?' || c == '#' || (special && c == '\\'); };
    bool has_authority = false;
    // Any number of slashes or backslashes, even none, may precede a special scheme's host:
    // "https:example.com" and "https:\\example.com" both have one.
    if (special) {
        while (!rest.empty() && (rest.front() == '/' || rest.front() == '\\')) rest.remove_prefix(1);
        has_authority = true;
    } else if (rest.starts_with("//")) {
        rest.remove_prefix(2);
        has_authority = true;
    }
    if (has_authority) {
        std::size_t end = 0;
        while (end < rest.size() && !ends_authority(rest[end])) ++end;
        std::string_view authority = rest.substr(0, end);
        rest.remove_prefix(end);
        if (const auto at = authority.rfind('@'); at != std::string_view::npos) {
            const auto userinfo = authority.substr(0, at);
            // The first ':' splits name from password; later ones belong to the password and are
            // encoded as "%3A".
            const auto colon = userinfo.find(':');
            url.username = encoded(userinfo.substr(0, colon), EncodeSet::userinfo);
            if (colon != std::string_view::npos)
                url.password = encoded(userinfo.substr(colon + 1), EncodeSet::userinfo);
            authority.remove_prefix(at + 1);
            if (authority.empty()) return std::unexpected(fail("empty host"));
        }
        // The port starts at the first ':' outside brackets.
        std::size_t colon = std::string_view::npos;
        // Colons inside "[::1]" belong to the address, so in "[::1]:8080" only the last one starts
        // the port.
        bool in_brackets = false;
        for (std::size_t i = 0; i < authority.size(); ++i) {
            if (authority[i] == '[') in_brackets = true;
            if (authority[i] == ']') in_brackets = false;
            if (authority[i] == ':' && !in_brackets) {
                colon = i;
                break;
            }
        }
        const auto host_text = authority.substr(0, colon);
        // A non-special scheme may have an empty host, but not together with a port separator.
        if (host_text.empty() && (special || colon != std::string_view::npos))
            return std::unexpected(fail("empty host"));
        auto host = parse_host(host_text, special);
        if (!host) return std::unexpected(host.error());
        url.host = std::move(*host);
        if (colon != std::string_view::npos) {
            const auto digits = authority.substr(colon + 1);
            if (!std::all_of(digits.begin(), digits.end(), is_digit))
                return std::unexpected(fail("invalid port number"));
            // A ':' with no digits after it is accepted and means no port.
            if (!digits.empty()) {
                std::uint32_t value = 0;
                for (char c : digits) {
                    value = value * 10 + static_cast<std::uint32_t>(c - '0');
                    // Checked after each digit, so a long run of digits is refused before `value`
                    // can wrap.
                    if (value > 65535) return std::unexpected(fail("invalid port number"));
                }
                if (value != default_port(url.scheme)) url.port = static_cast<std::uint16_t>(value);
            }
        }
    }

    // Whichever comes first ends the path; a '?' after the '#' is part of the fragment.
    const auto query_at = rest.find_first_of("?#");
    std::string raw_path{rest.substr(0, query_at)};
    rest.remove_prefix(query_at == std::string_view::npos ? rest.size() : query_at);
    // Only the path is changed; backslashes in the query and fragment stay.
    if (special) std::replace(raw_path.begin(), raw_path.end(), '\\', '/');
    if (!has_authority && !raw_path.starts_with('/') && !raw_path.empty()) {
        // Without a host or a leading slash, as in "mailto:a@b", the path is one opaque string:
        // dot segments are not resolved, and only control, DEL and non-ASCII bytes are encoded.
        url.opaque_path = true;
        url.path = encoded(raw_path, EncodeSet::c0_control);
    } else if (!has_authority && raw_path.empty()) {
        url.opaque_path = true;
    } else {
        url.path = parse_path(raw_path, special);
    }
    if (!rest.empty() && rest.front() == '?') {
        const auto hash = rest.find('#');
        // `hash` counts from the '?', so taking one off gives the length without it: in "?a=1#f"
        // it is 4 and the query is "a=1". A bare "?" sets an empty query, which differs from
        // having none.
        url.query = encoded(rest.substr(1, hash == std::string_view::npos ? std::string_view::npos : hash - 1),
                            special ? EncodeSet::special_query : EncodeSet::query);
        rest.remove_prefix(hash == std::string_view::npos ? rest.size() : hash);
    }
    if (!rest.empty() && rest.front() == '#') url.fragment = encoded(rest.substr(1), EncodeSet::fragment);
    return url;
}

// Takes the query without its '?'. Pairs keep their order and duplicates, so the caller decides
// what a repeated name means. "a=1&&b" gives ("a", "1") and ("b", ""), as empty sequences are
// skipped.
std::vector<std::pair<std::string, std::string>> form_pairs(std::string_view query)
{
    std::vector<std::pair<std::string, std::string>> pairs;
    std::size_t start = 0;
    while (start <= query.size()) {
        const auto amp = query.find('&', start);
        const auto sequence = query.substr(start, amp == std::string_view::npos ? std::string_view::npos : amp - start);
        if (!sequence.empty()) {
            // Only the first '=' separates, so "k=a=b" has the value "a=b".
            const auto eq = sequence.find('=');
            std::string name{sequence.substr(0, eq)};
            std::string value{eq == std::string_view::npos ? std::string_view{} : sequence.substr(eq + 1)};
            // Must happen before percent-decoding: '+' means a space, but "%2B" has to come out as
            // a real '+'.
            std::replace(name.begin(), name.end(), '+', ' ');
            std::replace(value.begin(), value.end(), '+', ' ');
            pairs.emplace_back(utf8_with_replacement(percent_decode(name)),
                               utf8_with_replacement(percent_decode(value)));
        }
        if (amp == std::string_view::npos) break;
        start = amp + 1;
    }
    return pairs;
}

}  // namespace corvanta::common::wallet_connect::web_url
