/*
 * Converts between Item trees and CBOR bytes, and prints trees as text for people. Encoding walks
 * the variant recursively and appends to one buffer, with head() writing the type and length in
 * front of the contents. Decoding runs a single-use Decoder over a byte view; its helpers return
 * an empty optional on trouble and record whether bytes ran out or the input is malformed.
 * decode_front() turns that record into three outcomes, and decode_all() narrows them to an item
 * or an error. Re-encoding a decoded item need not reproduce its input, since indefinite lengths
 * and overlong heads come back in definite, shortest form.
 */
#include "jade/cbor.h"

#include <bit>
#include <cmath>
#include <cstring>

#include <fmt/format.h>

#include "base/utf8.h"

namespace corvanta::jade::cbor {

bool Item::is_absent() const
{
    const auto* s = std::get_if<Simple>(&data);
    return s != nullptr && (s->value == 22 || s->value == 23);
}

// An empty result means the item is not a boolean at all, null included, so callers must not read
// it as false.
std::optional<bool> Item::boolean() const
{
    const auto* s = std::get_if<Simple>(&data);
    if (s == nullptr || (s->value != 20 && s->value != 21)) return std::nullopt;
    return s->value == 21;
}

// Scans in order, so with duplicate keys the first entry wins, and keys that are not text are
// passed over. The pointer refers into this item's map and lasts only while that map is unchanged.
const Item* Item::find(std::string_view key) const
{
    const auto* m = map();
    if (m == nullptr) return nullptr;
    for (const auto& [k, v] : *m) {
        if (const auto* t = k.text(); t != nullptr && *t == key) return &v;
    }
    return nullptr;
}

// Neither sorts nor removes duplicates; the entries are encoded just as they were passed in.
Item text_map(std::vector<std::pair<std::string, Item>> entries)
{
    Map m;
    m.reserve(entries.size());
    for (auto& [k, v] : entries) m.emplace_back(Item{std::move(k)}, std::move(v));
    return Item{std::move(m)};
}

namespace {

// Writes the major type in the top three bits and the value in the shortest form that fits,
// big-endian. For major 0, 10 becomes 0a and 500 becomes 19 01 f4.
void head(base::Bytes& out, std::uint8_t major, std::uint64_t value)
{
    const auto m = static_cast<std::uint8_t>(major << 5);
    if (value < 24) {
        out.push_back(static_cast<std::uint8_t>(m | value));
    } else if (value <= 0xff) {
        out.push_back(m | 24);
        out.push_back(static_cast<std::uint8_t>(value));
    } else if (value <= 0xffff) {
        out.push_back(m | 25);
        for (int s = 8; s >= 0; s -= 8) out.push_back(static_cast<std::uint8_t>(value >> s));
    } else if (value <= 0xffffffffu) {
        out.push_back(m | 26);
        for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<std::uint8_t>(value >> s));
    } else {
        out.push_back(m | 27);
        for (int s = 56; s >= 0; s -= 8) out.push_back(static_cast<std::uint8_t>(value >> s));
    }
}

// Half precision when it holds the value exactly (normal, subnormal, zero, inf, NaN).
std::optional<std::uint16_t> to_half(double d)
{
    // Every NaN becomes this one pattern, so its sign and payload are not kept.
    if (std::isnan(d)) return std::uint16_t{0x7e00};
    if (std::isinf(d)) return static_cast<std::uint16_t>(d > 0 ? 0x7c00 : 0xfc00);
    const std::uint16_t sign = std::signbit(d) ? 0x8000 : 0;
    const double a = std::fabs(d);
    if (a == 0.0) return sign;
    int exp = 0;
    const double frac = std::frexp(a, &exp);  // a = frac * 2^exp, frac in [0.5, 1)
    // Normal half: exponent -14..15 (frexp's exp - 1), 10 mantissa bits.
    if (exp - 1 >= -14 && exp - 1 <= 15) {
        // Scales the fraction to 10 mantissa bits and refuses any remainder. For 1.5, frexp gives
        // 0.75 and exponent 1, so mant is 512 and the result is 0x3c00 | 0x200 = 0x3e00.
        const double mant = (frac * 2.0 - 1.0) * 1024.0;
        if (mant != std::floor(mant)) return std::nullopt;
        return static_cast<std::uint16_t>(sign | ((exp - 1 + 15) << 10) | static_cast<int>(mant));
    }
    // Subnormal half: a multiple of 2^-24 below 2^-14.
    if (exp - 1 < -14) {
        // Counts units of 2^-24: that value itself gives 1 and encodes as 0x0001, while 2^-25
        // gives 0.5 and is refused as inexact.
        const double units = std::ldexp(a, 24);
        if (units != std::floor(units) || units >= 1024.0) return std::nullopt;
        return static_cast<std::uint16_t>(sign | static_cast<int>(units));
    }
    return std::nullopt;
}

void encode_float(base::Bytes& out, double d)
{
    // NaN has to be caught here: it never equals itself, so the float comparison below would send
    // it on to the nine-byte form.
    if (const auto h = to_half(d)) {
        out.push_back(0xf9);
        out.push_back(static_cast<std::uint8_t>(*h >> 8));
        out.push_back(static_cast<std::uint8_t>(*h));
        return;
    }
    const auto f = static_cast<float>(d);
    // Single precision is used only when the round trip is exact. 100000.0 is too large for a half
    // but fits here as fa 47 c3 50 00, whereas 0.1 needs the full double.
    if (static_cast<double>(f) == d) {
        const auto bits = std::bit_cast<std::uint32_t>(f);
        out.push_back(0xfa);
        for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<std::uint8_t>(bits >> s));
        return;
    }
    const auto bits = std::bit_cast<std::uint64_t>(d);
    out.push_back(0xfb);
    for (int s = 56; s >= 0; s -= 8) out.push_back(static_cast<std::uint8_t>(bits >> s));
}

}  // namespace

// Appends to `out` without clearing it, so nested items and successive calls build up one buffer.
// The generic visitor picks its branch by type at compile time.
void encode_into(base::Bytes& out, const Item& item)
{
    std::visit(
        [&]<typename T>(const T& v) {
            if constexpr (std::same_as<T, std::uint64_t>) {
                head(out, 0, v);
            } else if constexpr (std::same_as<T, Negative>) {
                head(out, 1, v.n);
            } else if constexpr (std::same_as<T, base::Bytes>) {
                head(out, 2, v.size());
                out.insert(out.end(), v.begin(), v.end());
            } else if constexpr (std::same_as<T, std::string>) {
                head(out, 3, v.size());
                out.insert(out.end(), v.begin(), v.end());
            } else if constexpr (std::same_as<T, Array>) {
                head(out, 4, v.size());
                for (const auto& e : v) encode_into(out, e);
            } else if constexpr (std::same_as<T, Map>) {
                // The head counts pairs, not items, so a map of two entries says 2 and is followed
                // by four items.
                head(out, 5, v.size());
                for (const auto& [k, e] : v) {
                    encode_into(out, k);
                    encode_into(out, e);
                }
            } else if constexpr (std::same_as<T, Tagged>) {
                head(out, 6, v.tag);
                if (v.inner.empty()) {
                    // A tag must be followed by one item, so an empty `inner` is written as null;
                    // otherwise the next item in the output would be taken as the tagged one.
                    out.push_back(0xf6);
                } else {
                    encode_into(out, v.inner.front());
                }
            } else if constexpr (std::same_as<T, Simple>) {
                if (v.value < 24) {
                    out.push_back(static_cast<std::uint8_t>(0xe0 | v.value));
                } else {
                    out.push_back(0xf8);
                    out.push_back(v.value);
                }
            } else {
                // Double is the one alternative left for this branch; a type added to the variant
                // would also land here unless it gets its own branch above.
                encode_float(out, v);
            }
        },
        item.data);
}

base::Bytes encode(const Item& item)
{
    base::Bytes out;
    encode_into(out, item);
    return out;
}

namespace {

struct NeedMore {};

// Reads forward through a view it does not own. An empty optional from a reading method means that
// m_incomplete or m_failure has been set, and callers pass it straight up. It cannot resume: when
// more bytes arrive, a new Decoder starts again from the front.
class Decoder {
public:
    Decoder(base::ByteSpan data, std::size_t max_depth) : m_data{data}, m_max_depth{max_depth} {}

    // Throws nothing: failures are carried in m_failure / m_incomplete.
    std::optional<Item> item(std::size_t depth)
    {
        // The outermost item has depth 0 and an item at depth m_max_depth still passes. With a
        // limit of 1, an array of integers is accepted, but an array inside an array only if the
        // inner one is empty. The test comes before any read, so nesting too deep is malformed
        // even where the data stops.
        if (depth > m_max_depth) return malformed("CBOR nesting too deep");
        const auto initial = byte();
        if (!initial) return std::nullopt;
        // The top three bits are the type and the low five the argument: 0x82 gives major 4 and
        // info 2, an array of two.
        const std::uint8_t major = *initial >> 5;
        const std::uint8_t info = *initial & 0x1f;
        // Major 7 must branch off first: its info selects a simple value, a float width or the
        // break, not a length.
        if (major == 7) return simple_or_float(info);
        if (info == 31) {
            if (major == 2 || major == 3) return indefinite_string(major);
            if (major == 4) return indefinite_array(depth);
            if (major == 5) return indefinite_map(depth);
            return malformed(fmt::format("invalid indefinite length for major type {}", major));
        }
        const auto arg = argument(info);
        if (!arg) return std::nullopt;
        switch (major) {
        case 0:
            return Item{*arg};
        case 1:
            // The argument is stored as it stands, since -1 - n can lie below the int64 range:
            // 0x20 gives n = 0, meaning -1.
            return Item{Negative{*arg}};
        case 2: {
            auto b = take(*arg);
            if (!b) return std::nullopt;
            // take() returns a view into the input; the copy lets the item outlive that buffer.
            return Item{base::Bytes{b->begin(), b->end()}};
        }
        case 3: {
            auto b = take(*arg);
            if (!b) return std::nullopt;
            std::string s{b->begin(), b->end()};
            if (base::utf8_error_position(s)) return malformed("invalid UTF-8 in text string");
            return Item{std::move(s)};
        }
        case 4: {
            // The count is only a claim by the input, so it is capped before the loop, and the
            // vector grows with the elements really read instead of being reserved up front.
            if (*arg > MAX_LENGTH) return malformed("CBOR array too long");
            Array a;
            for (std::uint64_t i = 0; i < *arg; ++i) {
                auto e = item(depth + 1);
                if (!e) return std::nullopt;
                a.push_back(std::move(*e));
            }
            return Item{std::move(a)};
        }
        case 5: {
            if (*arg > MAX_LENGTH) return malformed("CBOR map too long");
            Map m;
            // Pairs keep their input order, and duplicate keys are kept too. Data that ends
            // between a key and its value is incomplete, not malformed.
            for (std::uint64_t i = 0; i < *arg; ++i) {
                auto k = item(depth + 1);
                if (!k) return std::nullopt;
                auto v = item(depth + 1);
                if (!v) return std::nullopt;
                m.emplace_back(std::move(*k), std::move(*v));
            }
            return Item{std::move(m)};
        }
        default: {  // 6: tag
            // Any tag number is accepted without interpretation, and the tagged item counts as one
            // nesting level deeper.
            auto inner = item(depth + 1);
            if (!inner) return std::nullopt;
            Tagged t{*arg, {}};
            t.inner.push_back(std::move(*inner));
            return Item{std::move(t)};
        }
        }
    }

    // Gives the length of the item only after item(0) has succeeded; after a failure it is just
    // where reading stopped.
    [[nodiscard]] std::size_t position() const { return m_pos; }
    [[nodiscard]] bool incomplete() const { return m_incomplete; }
    [[nodiscard]] const std::string& failure() const { return m_failure; }

private:
    // Keeps the first reason, which is the innermost cause. The empty return lets callers that
    // yield an Item report and leave in one statement; the others call it for its effect and
    // return their own empty optional.
    std::optional<Item> malformed(std::string reason)
    {
        if (m_failure.empty()) m_failure = std::move(reason);
        return std::nullopt;
    }
    std::optional<std::uint8_t> byte()
    {
        if (m_pos >= m_data.size()) {
            m_incomplete = true;
            return std::nullopt;
        }
        return m_data[m_pos++];
    }
    std::optional<base::ByteSpan> take(std::uint64_t n)
    {
        // The limit is tested before availability, so a string head claiming 5,000,000 bytes fails
        // at once instead of asking for more data.
        if (n > MAX_LENGTH) {
            malformed("CBOR string too long");
            return std::nullopt;
        }
        // m_pos never passes the end, so the subtraction cannot wrap, and comparing the remainder
        // avoids overflow in m_pos + n.
        if (m_data.size() - m_pos < n) {
            m_incomplete = true;
            return std::nullopt;
        }
        auto s = m_data.subspan(m_pos, static_cast<std::size_t>(n));
        m_pos += static_cast<std::size_t>(n);
        return s;
    }
    // Returns info itself below 24, otherwise the big-endian integer in the next 1, 2, 4 or 8
    // bytes. Longer forms than needed are accepted: 18 05 reads as 5.
    std::optional<std::uint64_t> argument(std::uint8_t info)
    {
        if (info < 24) return info;
        std::size_t len = 0;
        switch (info) {
        case 24: len = 1; break;
        case 25: len = 2; break;
        case 26: len = 4; break;
        case 27: len = 8; break;
        // Only 28 to 30 get here, because both callers deal with 31 beforehand.
        default:
            malformed(fmt::format("reserved additional information {}", info));
            return std::nullopt;
        }
        auto b = take(len);
        if (!b) return std::nullopt;
        std::uint64_t v = 0;
        for (auto x : *b) v = (v << 8) | x;
        return v;
    }
    std::optional<Item> simple_or_float(std::uint8_t info)
    {
        if (info < 24) return Item{Simple{info}};
        if (info == 24) {
            auto b = byte();
            if (!b) return std::nullopt;
            // Values below 24 belong in the one-byte form and 24 to 31 are reserved, so the
            // two-byte form starts at 32.
            if (*b < 32) return malformed("invalid two-byte simple value");
            return Item{Simple{*b}};
        }
        if (info == 25) {
            auto b = take(2);
            if (!b) return std::nullopt;
            const unsigned h = (static_cast<unsigned>((*b)[0]) << 8) | (*b)[1];
            const unsigned exp = (h >> 10) & 0x1f;
            const unsigned mant = h & 0x3ff;
            double v = 0;
            if (exp == 0) {
                // Exponent zero covers zero and the subnormals, which have no implicit leading
                // bit.
                v = std::ldexp(mant, -24);
            } else if (exp != 31) {
                // Adds the implicit bit as 1024 and scales: 0x3e00 has exponent 15 and mantissa
                // 512, so 1536 * 2^-10 = 1.5, undoing to_half().
                v = std::ldexp(mant + 1024, static_cast<int>(exp) - 25);
            } else {
                v = mant == 0 ? INFINITY : NAN;
            }
            // Negating, rather than subtracting from zero, keeps negative zero intact.
            return Item{(h & 0x8000) ? -v : v};
        }
        if (info == 26) {
            auto b = take(4);
            if (!b) return std::nullopt;
            std::uint32_t bits = 0;
            for (auto x : *b) bits = (bits << 8) | x;
            return Item{static_cast<double>(std::bit_cast<float>(bits))};
        }
        if (info == 27) {
            auto b = take(8);
            if (!b) return std::nullopt;
            std::uint64_t bits = 0;
            for (auto x : *b) bits = (bits << 8) | x;
            return Item{std::bit_cast<double>(bits)};
        }
        // Indefinite containers consume their own break through at_break(), so one seen here
        // stands where an item is required, such as inside a definite array or after a map key.
        if (info == 31) return malformed("unexpected break");
        return malformed(fmt::format("reserved simple value {}", info));
    }
    // Consumes the break byte if it is next and otherwise leaves the position alone. False can
    // also mean that the data ran out, so callers must check m_incomplete before reading on.
    bool at_break()
    {
        if (m_pos >= m_data.size()) {
            m_incomplete = true;
            return false;
        }
        if (m_data[m_pos] == 0xff) {
            ++m_pos;
            return true;
        }
        return false;
    }
    std::optional<Item> indefinite_string(std::uint8_t major)
    {
        base::Bytes all;
        for (;;) {
            if (at_break()) break;
            if (m_incomplete) return std::nullopt;
            const auto chunk_head = byte();
            if (!chunk_head) return std::nullopt;
            // Chunks must be definite-length strings of the same major type, so 5f 41 01 41 02 ff
            // yields the bytes 01 02, while a nested indefinite string is refused.
            if ((*chunk_head >> 5) != major || (*chunk_head & 0x1f) == 31) {
                return malformed("invalid chunk in indefinite-length string");
            }
            const auto n = argument(*chunk_head & 0x1f);
            if (!n) return std::nullopt;
            auto b = take(*n);
            if (!b) return std::nullopt;
            all.insert(all.end(), b->begin(), b->end());
            // take() limits each chunk by itself; this limits their sum.
            if (all.size() > MAX_LENGTH) return malformed("CBOR string too long");
        }
        if (major == 2) return Item{std::move(all)};
        std::string s{all.begin(), all.end()};
        // Checked on the joined text, so a character split across two chunks is accepted.
        if (base::utf8_error_position(s)) return malformed("invalid UTF-8 in text string");
        return Item{std::move(s)};
    }
    std::optional<Item> indefinite_array(std::size_t depth)
    {
        Array a;
        for (;;) {
            if (at_break()) break;
            if (m_incomplete) return std::nullopt;
            // Tested after the break, so an array of exactly MAX_LENGTH elements can still end
            // normally.
            if (a.size() >= MAX_LENGTH) return malformed("CBOR array too long");
            auto e = item(depth + 1);
            if (!e) return std::nullopt;
            a.push_back(std::move(*e));
        }
        return Item{std::move(a)};
    }
    std::optional<Item> indefinite_map(std::size_t depth)
    {
        Map m;
        for (;;) {
            // A break is looked for only before a key; after a key it reaches item() and fails as
            // unexpected, so no entry lacks its value.
            if (at_break()) break;
            if (m_incomplete) return std::nullopt;
            if (m.size() >= MAX_LENGTH) return malformed("CBOR map too long");
            auto k = item(depth + 1);
            if (!k) return std::nullopt;
            auto v = item(depth + 1);
            if (!v) return std::nullopt;
            m.emplace_back(std::move(*k), std::move(*v));
        }
        return Item{std::move(m)};
    }

    // A view: the bytes must stay alive and unchanged while the decoder runs.
    base::ByteSpan m_data;
    std::size_t m_max_depth;
    std::size_t m_pos = 0;
    bool m_incomplete = false;
    // Empty as long as nothing malformed was found; decode_front() relies on that to tell the two
    // kinds of failure apart.
    std::string m_failure;
};

}  // namespace

// Bytes after the item are left for the caller: 82 01 02 05 gives an array and consumed = 3, while
// 82 01 or an empty buffer gives Incomplete.
DecodeResult decode_front(base::ByteSpan data, std::size_t max_depth)
{
    Decoder d{data, max_depth};
    auto item = d.item(0);
    if (item) return Decoded{std::move(*item), d.position()};
    if (!d.failure().empty()) return Malformed{d.failure()};
    return Incomplete{};
}

// For input known to be whole: running out of bytes is an error here, not a reason to wait, and so
// is anything left over.
base::Result<Item> decode_all(base::ByteSpan data, std::size_t max_depth)
{
    auto r = decode_front(data, max_depth);
    if (auto* m = std::get_if<Malformed>(&r)) return base::fail(base::ErrorCode::invalid_input, m->reason);
    if (std::holds_alternative<Incomplete>(r)) return base::fail(base::ErrorCode::invalid_input, "incomplete CBOR item");
    auto& d = std::get<Decoded>(r);
    if (d.consumed != data.size()) return base::fail(base::ErrorCode::invalid_input, "trailing bytes after CBOR item");
    return std::move(d.item);
}

namespace {

void dump_into(std::string& out, const Item& item)
{
    std::visit(
        [&]<typename T>(const T& v) {
            if constexpr (std::same_as<T, std::uint64_t>) {
                out += std::to_string(v);
            } else if constexpr (std::same_as<T, Negative>) {
                // The value is -(n + 1), and at the largest n the addition would wrap to zero, so
                // that case is spelled out.
                out += v.n == UINT64_MAX ? std::string{"-18446744073709551616"} : "-" + std::to_string(v.n + 1);
            } else if constexpr (std::same_as<T, base::Bytes>) {
                out += "h'" + base::to_hex(v) + "'";
            } else if constexpr (std::same_as<T, std::string>) {
                out += '"';
                for (char c : v) {
                    if (c == '"' || c == '\\') out += '\\';
                    if (static_cast<unsigned char>(c) < 0x20) {
                        out += fmt::format("\\u{:04x}", static_cast<unsigned>(c));
                    } else {
                        out += c;
                    }
                }
                out += '"';
            } else if constexpr (std::same_as<T, Array>) {
                out += '[';
                for (std::size_t i = 0; i < v.size(); ++i) {
                    if (i) out += ", ";
                    dump_into(out, v[i]);
                }
                out += ']';
            } else if constexpr (std::same_as<T, Map>) {
                out += '{';
                for (std::size_t i = 0; i < v.size(); ++i) {
                    if (i) out += ", ";
                    dump_into(out, v[i].first);
                    out += ": ";
                    dump_into(out, v[i].second);
                }
                out += '}';
            } else if constexpr (std::same_as<T, Tagged>) {
                out += std::to_string(v.tag) + "(";
                if (!v.inner.empty()) dump_into(out, v.inner.front());
                out += ')';
            } else if constexpr (std::same_as<T, Simple>) {
                switch (v.value) {
                case 20: out += "false"; break;
                case 21: out += "true"; break;
                case 22: out += "null"; break;
                case 23: out += "undefined"; break;
                default: out += fmt::format("simple({})", v.value);
                }
            } else {
                out += fmt::format("{}", v);
            }
        },
        item.data);
}

}  // namespace

// Meant for reading only; nothing here parses the text back.
std::string dump(const Item& item)
{
    std::string out;
    dump_into(out, item);
    return out;
}

}  // namespace corvanta::jade::cbor
