/*
 * Turns items into CBOR bytes, bytes back into items, and items into readable text. Writing and
 * dumping walk an item recursively, with one branch per kind of value. Reading is driven by a loop
 * in decode_front: libcbor decodes one head and calls back into a Builder, which keeps the open
 * containers on a stack, and finish() hands completed items to the container below. The Builder
 * lives for one decode_front call, so no reading state survives between calls. A broken rule is
 * recorded in the Builder instead of thrown, and the loop ends when it sees either a failure or a
 * finished item.
 */
#include "base/cbor/cbor.h"

#include <cbor.h>
#include <fmt/format.h>

#include <cmath>

#include "base/utf8.h"

namespace corvanta::cbor {

bool Item::is_null() const
{
    const auto* s = std::get_if<Simple>(&data);
    return s != nullptr && s->value == 22;
}

bool Item::is_absent() const
{
    const auto* s = std::get_if<Simple>(&data);
    return s != nullptr && (s->value == 22 || s->value == 23);
}

// An empty result means "not a boolean", which keeps a false value apart from a number, a null or
// another simple value.
std::optional<bool> Item::boolean() const
{
    const auto* s = std::get_if<Simple>(&data);
    if (s == nullptr || (s->value != 20 && s->value != 21)) return std::nullopt;
    return s->value == 21;
}

// Linear scan that skips keys that are not text, so a map with mixed keys can still be searched.
// The pointer leads into this item's own entries and dies when the item is changed or destroyed.
// Null also results when the item is not a map at all.
const Item* Item::find(std::string_view key) const
{
    const auto* m = map();
    if (m == nullptr) return nullptr;
    for (const auto& [k, v] : *m) {
        if (const auto* t = k.text(); t != nullptr && *t == key) return &v;
    }
    return nullptr;
}

Item text_map(std::vector<std::pair<std::string, Item>> entries)
{
    Map m;
    m.reserve(entries.size());
    // Keys are neither sorted nor checked for repeats, so the caller's order is the order that
    // encode_into writes.
    for (auto& [k, v] : entries) m.emplace_back(Item{std::move(k)}, std::move(v));
    return Item{std::move(m)};
}

// ---------------------------------------------------------------- writing

namespace {

/// One of libcbor's encoders into the end of `out`; nine bytes hold any head.
template <typename Encoder, typename... Args>
void put(base::Bytes& out, Encoder encoder, Args... args)
{
    // Nine bytes are one initial byte plus the longest argument, eight bytes. The encoder returns
    // how many it used, and just those are appended.
    unsigned char head[9];
    const std::size_t n = encoder(args..., head, sizeof head);
    out.insert(out.end(), head, head + n);
}

// The half-precision bits of `d` when half precision holds it exactly (normal,
// subnormal, zero, infinite or NaN).
std::optional<std::uint16_t> to_half(double d)
{
    // NaNs of whatever sign and payload collapse into this one pattern, so a NaN's payload does
    // not survive writing.
    if (std::isnan(d)) return std::uint16_t{0x7e00};
    if (std::isinf(d)) return static_cast<std::uint16_t>(d > 0 ? 0x7c00 : 0xfc00);
    const std::uint16_t sign = std::signbit(d) ? 0x8000 : 0;
    const double a = std::fabs(d);
    // Zero must leave here: frexp gives it exponent 0, which would pass the normal range test
    // below and produce a mantissa of -1024. The sign is kept, so -0.0 gives 0x8000.
    if (a == 0.0) return sign;
    int exp = 0;
    const double frac = std::frexp(a, &exp);  // a = frac * 2^exp, frac in [0.5, 1)
    // Normal half: exponent -14..15 (frexp's exp - 1), 10 mantissa bits.
    if (exp - 1 >= -14 && exp - 1 <= 15) {
        // Rescales frac to 1.xxx and takes the ten bits after the point. For 1.5, frexp gives 0.75
        // and exp 1, so mant is 512 and the result is 15 << 10 | 512 = 0x3e00. A value such as 0.1
        // leaves a fraction here and does not fit.
        const double mant = (frac * 2.0 - 1.0) * 1024.0;
        if (mant != std::floor(mant)) return std::nullopt;
        return static_cast<std::uint16_t>(sign | ((exp - 1 + 15) << 10) | static_cast<int>(mant));
    }
    // Subnormal half: a multiple of 2^-24 below 2^-14.
    if (exp - 1 < -14) {
        // Counts steps of 2^-24, which is the stored mantissa itself as the exponent bits are
        // zero. 3 * 2^-24 gives 3 and the bits 0x0003, while 2^-25 gives 0.5 and is turned down.
        const double units = std::ldexp(a, 24);
        if (units != std::floor(units) || units >= 1024.0) return std::nullopt;
        return static_cast<std::uint16_t>(sign | static_cast<int>(units));
    }
    // Too large for half precision: 65536 has exp - 1 = 16, one above the limit.
    return std::nullopt;
}

}  // namespace

void write_uint(base::Bytes& out, std::uint64_t n) { put(out, cbor_encode_uint, n); }

void write_int(base::Bytes& out, std::int64_t n)
{
    if (n >= 0) return write_uint(out, static_cast<std::uint64_t>(n));
    // CBOR stores a negative value as -1 - n, so -1 goes out as 0 and -500 as 499. Adding 1 before
    // negating keeps INT64_MIN in range, since its plain negation does not fit in 64 signed bits.
    put(out, cbor_encode_negint, static_cast<std::uint64_t>(-(n + 1)));
}

void write_bytes(base::Bytes& out, base::ByteSpan data)
{
    put(out, cbor_encode_bytestring_start, data.size());
    out.insert(out.end(), data.begin(), data.end());
}

void write_text(base::Bytes& out, std::string_view text)
{
    put(out, cbor_encode_string_start, text.size());
    out.insert(out.end(), text.begin(), text.end());
}

void write_array(base::Bytes& out, std::size_t count) { put(out, cbor_encode_array_start, count); }
void write_map(base::Bytes& out, std::size_t count) { put(out, cbor_encode_map_start, count); }
void write_bool(base::Bytes& out, bool value) { put(out, cbor_encode_bool, value); }
void write_null(base::Bytes& out) { put(out, cbor_encode_null); }

void write_float(base::Bytes& out, double value)
{
    if (const auto half = to_half(value)) {
        // libcbor 0.8 keeps only the leading bit of a subnormal half (3 * 2^-24 becomes
        // 2 * 2^-24), so those few values are written from their bits here.
        if ((*half & 0x7c00) == 0 && (*half & 0x03ff) != 0) {
            out.push_back(0xf9);
            out.push_back(static_cast<std::uint8_t>(*half >> 8));
            out.push_back(static_cast<std::uint8_t>(*half));
            return;
        }
        // The cast to float loses nothing, because a value that fits half precision also fits
        // single.
        return put(out, cbor_encode_half, static_cast<float>(value));
    }
    // The round trip through float is the exactness test: 100000.0 survives it and takes single
    // precision, 0.1 does not and takes double. NaN, which would fail the comparison with itself,
    // has already left through to_half.
    if (const auto single = static_cast<float>(value); static_cast<double>(single) == value) {
        return put(out, cbor_encode_single, single);
    }
    put(out, cbor_encode_double, value);
}

void encode_into(base::Bytes& out, const Item& item)
{
    // The last branch takes whatever the tests before it did not name, at present double. A new
    // alternative in Item::data needs its own branch above it, here and in dump_into.
    std::visit(
        [&]<typename T>(const T& v) {
        if constexpr (std::same_as<T, std::uint64_t>) {
            write_uint(out, v);
        } else if constexpr (std::same_as<T, Negative>) {
            // Negative holds n exactly as it stands on the wire, so values down to -2^64, beyond
            // the reach of write_int, can be written.
            put(out, cbor_encode_negint, v.n);
        } else if constexpr (std::same_as<T, base::Bytes>) {
            write_bytes(out, v);
        } else if constexpr (std::same_as<T, std::string>) {
            write_text(out, v);
        } else if constexpr (std::same_as<T, Array>) {
            write_array(out, v.size());
            for (const auto& e : v) encode_into(out, e);
        } else if constexpr (std::same_as<T, Map>) {
            write_map(out, v.size());
            for (const auto& [k, e] : v) {
                encode_into(out, k);
                encode_into(out, e);
            }
        } else if constexpr (std::same_as<T, Tagged>) {
            put(out, cbor_encode_tag, v.tag);
            // A tag head must be followed by an item, or the next item in the output would be
            // taken as its content. An empty inner is therefore filled with null, and reads back
            // as a tag around null.
            if (v.inner.empty()) {
                write_null(out);
            } else {
                encode_into(out, v.inner.front());
            }
        } else if constexpr (std::same_as<T, Simple>) {
            // Values up to 23 fit in the initial byte, so false (20) becomes 0xf4; 32 takes two
            // bytes, 0xf8 0x20.
            put(out, cbor_encode_ctrl, v.value);
        } else {
            write_float(out, v);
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

// ---------------------------------------------------------------- reading

namespace {

// libcbor's streaming decoder reads one head (with a definite string's bytes) per call
// and reports it through a callback; the builder below stacks the open containers into
// items and holds the rules libcbor leaves to its caller: the depth and length limits,
// chunks of indefinite strings, breaks, and UTF-8 in text strings.
class Builder {
public:
    // Something opened and not yet complete: an array, a map, a tag or an indefinite-length
    // string. Which fields count depends on kind: arrays and maps grow in item, a tag uses tag
    // until its content arrives, and chunks use text and buffer.
    struct Frame {
        enum class Kind : std::uint8_t { array, map, tag, chunks } kind = Kind::array;
        /// Items still to come (keys and values counted apart); none while indefinite.
        std::optional<std::uint64_t> remaining;
        Item item;
        std::optional<Item> key;  ///< a map's key waiting for its value
        std::uint64_t tag = 0;
        bool text = false;   ///< chunks of a text string (else of a byte string)
        std::string buffer;  ///< chunks read so far
    };

    [[nodiscard]] bool finished() const { return m_done.has_value() || !m_failure.empty(); }
    [[nodiscard]] const std::string& failure() const { return m_failure; }
    // Call once, after finished() is true and failure() is empty; otherwise m_done holds no item
    // to move from.
    Item take() { return std::move(*m_done); }

    void fail(std::string reason)
    {
        // The first reason wins, so a follow-up error does not hide the cause. An empty reason
        // would not count as a failure.
        if (m_failure.empty()) m_failure = std::move(reason);
    }

    void scalar(Item item)
    {
        if (!enter()) return;
        finish(std::move(item));
    }

    // Serves both whole strings and the chunks of an indefinite one. Chunks are handled before
    // enter(), which refuses anything that arrives while chunks are open.
    void definite_string(bool text, cbor_data data, std::size_t size)
    {
        if (size > MAX_LENGTH) return fail("CBOR string too long");
        if (!m_stack.empty() && m_stack.back().kind == Frame::Kind::chunks) {
            auto& chunks = m_stack.back();
            if (text != chunks.text) return fail("invalid chunk in indefinite-length string");
            chunks.buffer.append(reinterpret_cast<const char*>(data), size);
            // The total needs its own check, since many chunks can each be under the limit and
            // still add up to more.
            if (chunks.buffer.size() > MAX_LENGTH) return fail("CBOR string too long");
            return;
        }
        if (!enter()) return;
        finish(string_item(text, std::string{reinterpret_cast<const char*>(data), size}));
    }

    void indefinite_string(bool text)
    {
        // Also refuses an indefinite string inside another one, as chunks must have definite
        // lengths.
        if (!enter()) return;
        Frame frame;
        frame.kind = Frame::Kind::chunks;
        frame.text = text;
        m_stack.push_back(std::move(frame));
    }

    void container(Frame::Kind kind, std::optional<std::uint64_t> count)
    {
        // Checked before the count is doubled for a map, so the doubling cannot overflow. The
        // count reserves no memory; storage grows with the items that really arrive.
        if (count && *count > MAX_LENGTH)
            return fail(kind == Frame::Kind::array ? "CBOR array too long" : "CBOR map too long");
        if (!enter()) return;
        Frame frame;
        frame.kind = kind;
        frame.item = kind == Frame::Kind::map ? Item{Map{}} : Item{Array{}};
        // A map of 3 entries waits for 6 items, as keys and values are counted one by one.
        if (count) frame.remaining = kind == Frame::Kind::map ? *count * 2 : *count;
        m_stack.push_back(std::move(frame));
        // With no items to come, finish() would never count this frame down, so it is closed at
        // once.
        if (count && *count == 0) close();
    }

    // A tag is a frame with one item to come, so it adds a nesting level just as an array does.
    // When its content arrives, finish() wraps it and the countdown closes the frame.
    void tag(std::uint64_t value)
    {
        if (!enter()) return;
        Frame frame;
        frame.kind = Frame::Kind::tag;
        frame.remaining = 1;
        frame.tag = value;
        m_stack.push_back(std::move(frame));
    }

    void indefinite_break()
    {
        // A break may end only a frame without a count, which rules out definite containers and
        // tags. A waiting key means that the map would end between a key and its value.
        if (m_stack.empty() || m_stack.back().remaining.has_value() || m_stack.back().key) {
            return fail("unexpected break");
        }
        auto& top = m_stack.back();
        if (top.kind == Frame::Kind::chunks) {
            // Text flag and buffer are taken out before the pop, which destroys the frame that top
            // refers to. The pop comes before finish(), so the string goes to the surrounding
            // container.
            const bool text = top.text;
            auto buffer = std::move(top.buffer);
            m_stack.pop_back();
            return finish(string_item(text, std::move(buffer)));
        }
        close();
    }

private:
    [[nodiscard]] bool in_chunks() const { return !m_stack.empty() && m_stack.back().kind == Frame::Kind::chunks; }

    // A new item starts at the depth of the containers and tags around it.
    bool enter()
    {
        if (in_chunks()) {
            fail("invalid chunk in indefinite-length string");
            return false;
        }
        // The number of open frames is the depth of the new item. With 256 open an item is still
        // taken, at depth 256; if that is itself an array, an empty one passes and its first
        // element fails.
        if (m_stack.size() > MAX_DEPTH) {
            fail("CBOR nesting too deep");
            return false;
        }
        return true;
    }

    Item string_item(bool text, std::string s)
    {
        if (!text) return Item{base::Bytes{s.begin(), s.end()}};
        if (base::utf8_error_position(s)) {
            // The null item returned next is a mere placeholder: finish() drops it because the
            // failure is already set.
            fail("invalid UTF-8 in text string");
            return Item{};
        }
        return Item{std::move(s)};
    }

    // Hands a complete item to the container it belongs to, closing every container it
    // completes on the way up.
    void finish(Item item)
    {
        if (!m_failure.empty()) return;
        if (m_stack.empty()) {
            m_done = std::move(item);
            return;
        }
        auto& top = m_stack.back();
        switch (top.kind) {
        case Frame::Kind::array:
            std::get<Array>(top.item.data).push_back(std::move(item));
            break;
        case Frame::Kind::map:
            // Items of a map arrive alternately as key and value: the first is parked in key, the
            // second completes the entry.
            if (!top.key) {
                top.key = std::move(item);
            } else {
                std::get<Map>(top.item.data).emplace_back(std::move(*top.key), std::move(item));
                // Moving from the key leaves the optional engaged, so without the reset the next
                // key would be taken for a value.
                top.key.reset();
            }
            break;
        case Frame::Kind::tag:
            top.item = Item{Tagged{top.tag, {std::move(item)}}};
            break;
        case Frame::Kind::chunks:
            return fail("invalid chunk in indefinite-length string");
        }
        // Closing may run up several levels: in [[1]] the 1 completes the inner array, whose
        // close() calls finish() for the outer one, which closes too and sets m_done. The
        // reference top is dead after close(). Frames without a count wait for a break.
        if (top.remaining && --*top.remaining == 0) close();
    }

    void close()
    {
        auto item = std::move(m_stack.back().item);
        // Popped before finish(), which would otherwise add the item to its own frame.
        m_stack.pop_back();
        finish(std::move(item));
    }

    // Innermost open frame last. It is empty before the top item starts and again once that item
    // is complete.
    std::vector<Frame> m_stack;
    std::optional<Item> m_done;
    std::string m_failure;
};

// The context is the Builder whose address decode_front passes to cbor_stream_decode.
Builder& builder(void* context) { return *static_cast<Builder*>(context); }

// The encoded width is dropped here, so 0x01 and 0x18 0x01 give equal items.
template <typename T>
void on_uint(void* c, T v)
{
    builder(c).scalar(Item{static_cast<std::uint64_t>(v)});
}
// libcbor passes the encoded argument, not the value: 0x20 arrives as 0 and stands for -1, just as
// Negative stores it.
template <typename T>
void on_negint(void* c, T v)
{
    builder(c).scalar(Item{Negative{static_cast<std::uint64_t>(v)}});
}

// Designated initializers must follow the member order of cbor_callbacks. libcbor calls these
// pointers without testing them, so none may be left out. Half and single floats widen to double
// without loss.
constexpr cbor_callbacks CALLBACKS{
    .uint8 = on_uint<std::uint8_t>,
    .uint16 = on_uint<std::uint16_t>,
    .uint32 = on_uint<std::uint32_t>,
    .uint64 = on_uint<std::uint64_t>,
    .negint64 = on_negint<std::uint64_t>,
    .negint32 = on_negint<std::uint32_t>,
    .negint16 = on_negint<std::uint16_t>,
    .negint8 = on_negint<std::uint8_t>,
    .byte_string_start = [](void* c) { builder(c).indefinite_string(false); },
    .byte_string = [](void* c, cbor_data d, std::size_t n) { builder(c).definite_string(false, d, n); },
    .string = [](void* c, cbor_data d, std::size_t n) { builder(c).definite_string(true, d, n); },
    .string_start = [](void* c) { builder(c).indefinite_string(true); },
    .indef_array_start = [](void* c) { builder(c).container(Builder::Frame::Kind::array, std::nullopt); },
    .array_start = [](void* c, std::size_t n) { builder(c).container(Builder::Frame::Kind::array, n); },
    .indef_map_start = [](void* c) { builder(c).container(Builder::Frame::Kind::map, std::nullopt); },
    .map_start = [](void* c, std::size_t n) { builder(c).container(Builder::Frame::Kind::map, n); },
    .tag = [](void* c, std::uint64_t t) { builder(c).tag(t); },
    .float2 = [](void* c, float v) { builder(c).scalar(Item{static_cast<double>(v)}); },
    .float4 = [](void* c, float v) { builder(c).scalar(Item{static_cast<double>(v)}); },
    .float8 = [](void* c, double v) { builder(c).scalar(Item{v}); },
    .undefined = [](void* c) { builder(c).scalar(Item::undefined()); },
    .null = [](void* c) { builder(c).scalar(Item::null()); },
    .boolean = [](void* c, bool v) { builder(c).scalar(Item{v}); },
    .indef_break = [](void* c) { builder(c).indefinite_break(); },
};

// Bytes of a head with the given initial byte, for the length of a string that has not
// fully arrived.
std::size_t head_size(std::uint8_t initial)
{
    // The low five bits tell where the argument is: 24 to 27 announce 1, 2, 4 or 8 further bytes,
    // and smaller numbers are the argument itself. For 0x79 they are 25, so the head has 3 bytes.
    switch (initial & 0x1f) {
    case 24:
        return 2;
    case 25:
        return 3;
    case 26:
        return 5;
    case 27:
        return 9;
    default:
        return 1;
    }
}

// libcbor 0.8 refuses some well-formed heads: the tags 6 to 20 in their one-byte form
// (it takes them in the two-byte form) and the unassigned simple values. They are read
// here, so that what the writer writes reads back. Returns the bytes taken, 0 for a head
// that is malformed indeed, none when the second byte of a simple value is still to come.
std::optional<std::size_t> unassigned(Builder& b, base::ByteSpan head)
{
    // Needs at least one byte, which decode_front ensures by testing left first.
    const std::uint8_t initial = head[0];
    if (initial >= 0xc6 && initial <= 0xd4) {
        // The low five bits are the tag number: 0xc6 gives 6 and 0xd4 gives 20.
        b.tag(initial & 0x1f);
        return 1;
    }
    if (initial >= 0xe0 && initial <= 0xf3) {
        b.scalar(Item{Simple{static_cast<std::uint8_t>(initial & 0x1f)}});
        return 1;
    }
    if (initial != 0xf8) return 0;
    if (head.size() < 2) return std::nullopt;
    if (head[1] < 32) {
        // The bytes count as taken although they are refused: returning 0 would make decode_front
        // report its general head message instead of this reason.
        b.fail("invalid two-byte simple value");
        return 2;
    }
    b.scalar(Item{Simple{head[1]}});
    return 2;
}

}  // namespace

// Starts from the first byte on each call, so after Incomplete the caller passes the same bytes
// again with more behind them. Bytes after the item are left alone, and consumed tells where they
// begin.
DecodeResult decode_front(base::ByteSpan data)
{
    Builder b;
    std::size_t pos = 0;
    // finished() is tested before the remaining length, so an item that ends exactly at the end of
    // the data is decoded and not reported as incomplete.
    while (!b.finished()) {
        const std::size_t left = data.size() - pos;
        if (left == 0) return Incomplete{};
        const auto r = cbor_stream_decode(data.data() + pos, left, &CALLBACKS, &b);
        if (r.status == CBOR_DECODER_ERROR) {
            const auto taken = unassigned(b, data.subspan(pos));
            if (!taken) return Incomplete{};
            if (*taken == 0) return Malformed{fmt::format("malformed CBOR head 0x{:02x} at offset {}", data[pos], pos)};
            pos += *taken;
            continue;
        }
        // Heads cut short land here too: 0x19 0x01 needs 3 bytes, and 3 less its head size of 3 is
        // 0, so it is incomplete. The head is subtracted so that the limit applies to the string's
        // own bytes: 0x5a 0x00 0x40 0x00 0x01 announces 4194305, one over MAX_LENGTH, and is
        // refused without waiting.
        if (r.status == CBOR_DECODER_NEDATA) {
            // A string whose bytes have not all arrived: one longer than any item the
            // reader takes will never complete. libcbor's count of the bytes it needs
            // wraps around for lengths near 2^64, which shows as no more than it has.
            if (r.required <= left || r.required - head_size(data[pos]) > MAX_LENGTH) {
                return Malformed{"CBOR string too long"};
            }
            return Incomplete{};
        }
        pos += r.read;
    }
    // A failure also ends the loop, and then there may be no item to take.
    if (!b.failure().empty()) return Malformed{b.failure()};
    return Decoded{b.take(), pos};
}

base::Result<Item> decode_all(base::ByteSpan data)
{
    auto r = decode_front(data);
    if (auto* m = std::get_if<Malformed>(&r)) return base::fail(base::ErrorCode::invalid_input, m->reason);
    if (std::holds_alternative<Incomplete>(r))
        return base::fail(base::ErrorCode::invalid_input, "incomplete CBOR item");
    auto& d = std::get<Decoded>(r);
    if (d.consumed != data.size()) return base::fail(base::ErrorCode::invalid_input, "trailing bytes after CBOR item");
    // d refers into r, so without the move the whole item tree would be copied.
    return std::move(d.item);
}

// ---------------------------------------------------------------- dump

namespace {

void dump_into(std::string& out, const Item& item)
{
    std::visit(
        [&]<typename T>(const T& v) {
        if constexpr (std::same_as<T, std::uint64_t>) {
            out += std::to_string(v);
        } else if constexpr (std::same_as<T, Negative>) {
            // The value is -(n + 1), so n = 499 prints -500. For the largest n the addition would
            // wrap to 0, hence the fixed text.
            out += v.n == UINT64_MAX ? std::string{"-18446744073709551616"} : "-" + std::to_string(v.n + 1);
        } else if constexpr (std::same_as<T, base::Bytes>) {
            out += "h'" + base::to_hex(v) + "'";
        } else if constexpr (std::same_as<T, std::string>) {
            out += '"';
            for (char c : v) {
                // A quote or backslash gets its extra backslash here and is then appended itself
                // below.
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
            // A tag without content prints as empty parentheses, whereas encode_into writes null
            // for it.
            if (!v.inner.empty()) dump_into(out, v.inner.front());
            out += ')';
        } else if constexpr (std::same_as<T, Simple>) {
            switch (v.value) {
            case 20:
                out += "false";
                break;
            case 21:
                out += "true";
                break;
            case 22:
                out += "null";
                break;
            case 23:
                out += "undefined";
                break;
            default:
                out += fmt::format("simple({})", v.value);
            }
        } else {
            out += fmt::format("{}", v);
        }
        },
        item.data);
}

}  // namespace

std::string dump(const Item& item)
{
    std::string out;
    dump_into(out, item);
    return out;
}

}  // namespace corvanta::cbor
