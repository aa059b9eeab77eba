#pragma once
// Wire-level reading and writing for the generated message code. Only the codec and
// the generated files include this header.
//
// Decoding functions return false on failure and leave the error in the Reader;
// each generated field merge adds its (message, field) pair on the way out.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <map>
#include <variant>
#include <vector>

#include "base/secret.h"
#include "client/protocol/errors.h"

namespace corvanta::client::protocol::wire {

enum class WireType : std::uint8_t {
    varint = 0,
    fixed64 = 1,
    length_delimited = 2,
    start_group = 3,
    end_group = 4,
    fixed32 = 5,
};

/// Name used in "invalid wire type: X (expected Y)".
[[nodiscard]] std::string_view wire_type_name(WireType type);

/// Nesting budget of a top-level message.
inline constexpr int RECURSION_LIMIT = 100;

/// Reads one input range in place. Variable time.
class Reader {
public:
    Reader(const std::uint8_t* begin, const std::uint8_t* end) : m_pos{begin}, m_end{end} {}

    [[nodiscard]] const std::uint8_t* pos() const { return m_pos; }
    [[nodiscard]] std::size_t remaining() const { return static_cast<std::size_t>(m_end - m_pos); }

    [[nodiscard]] bool read_varint(std::uint64_t& value);
    /// Reads a key and checks its range, wire type and field number.
    [[nodiscard]] bool read_key(std::uint32_t& number, WireType& type);
    /// Reads a length prefix that must fit in the remaining input.
    [[nodiscard]] bool read_length(std::size_t& length);
    [[nodiscard]] bool read_fixed64(std::uint64_t& value);
    /// Bytes of a length-delimited field (no UTF-8 check).
    [[nodiscard]] bool read_bytes(std::string_view& bytes);
    [[nodiscard]] bool skip(std::size_t count);
    /// Drops one unknown field whose key was just read.
    [[nodiscard]] bool skip_field(WireType type, std::uint32_t number, int budget);
    /// Fails with the wire-type error unless `found` is `expected`.
    [[nodiscard]] bool expect(WireType found, WireType expected);

    /// Records `description` as the error; returns false.
    [[nodiscard]] bool fail(std::string description);
    /// Adds a path entry to the recorded error; returns false.
    [[nodiscard]] bool push(std::string_view message, std::string_view field);
    /// The recorded error; valid after a function returned false.
    [[nodiscard]] DecodeError take_error();

private:
    const std::uint8_t* m_pos;
    const std::uint8_t* m_end;
    std::optional<DecodeError> m_error;
};

[[nodiscard]] bool is_utf8(std::string_view text);

// Merging one occurrence of a field into its in-memory form. Overloads by the
// in-memory type; a message type falls to the template, which finds the generated
// merge_field by argument-dependent lookup.

[[nodiscard]] bool merge_value(std::int32_t& out, WireType type, Reader& r, int budget);
[[nodiscard]] bool merge_value(std::uint32_t& out, WireType type, Reader& r, int budget);
[[nodiscard]] bool merge_value(std::int64_t& out, WireType type, Reader& r, int budget);
[[nodiscard]] bool merge_value(std::uint64_t& out, WireType type, Reader& r, int budget);
[[nodiscard]] bool merge_value(bool& out, WireType type, Reader& r, int budget);
[[nodiscard]] bool merge_value(double& out, WireType type, Reader& r, int budget);
[[nodiscard]] bool merge_value(std::string& out, WireType type, Reader& r, int budget);
[[nodiscard]] bool merge_value(base::SecretBytes& out, WireType type, Reader& r, int budget);
[[nodiscard]] bool merge_map(std::map<std::string, double>& out, WireType type, Reader& r, int budget);

/// Merges fields until `limit`; a field that ends past it is "delimited length exceeded".
template <typename M>
[[nodiscard]] bool merge_fields(M& message, Reader& r, const std::uint8_t* limit, int budget)
{
    while (r.pos() < limit) {
        std::uint32_t number = 0;
        WireType type{};
        if (!r.read_key(number, type)) return false;
        if (!merge_field(message, number, type, r, budget)) return false;
        if (r.pos() > limit) return r.fail("delimited length exceeded");
    }
    return true;
}

template <typename M>
[[nodiscard]] bool merge_value(M& message, WireType type, Reader& r, int budget)
{
    if (!r.expect(type, WireType::length_delimited)) return false;
    if (budget == 0) return r.fail("recursion limit reached");
    std::size_t length = 0;
    if (!r.read_length(length)) return false;
    return merge_fields(message, r, r.pos() + length, budget - 1);
}

template <typename T>
[[nodiscard]] bool merge_value(std::optional<T>& out, WireType type, Reader& r, int budget)
{
    if (out) return merge_value(*out, type, r, budget);
    T fresh{};
    if (!merge_value(fresh, type, r, budget)) return false;
    out = std::move(fresh);
    return true;
}

template <typename T>
[[nodiscard]] bool merge_value(std::vector<T>& out, WireType type, Reader& r, int budget)
{
    T fresh{};
    if (!merge_value(fresh, type, r, budget)) return false;
    out.push_back(std::move(fresh));
    return true;
}

/// A one-of member: merges into the member already held, else decodes a fresh one
/// and replaces the slot only once that succeeded (the last member read wins).
template <typename Member, typename Variant>
[[nodiscard]] bool merge_oneof(Variant& slot, WireType type, Reader& r, int budget)
{
    if (auto* held = std::get_if<Member>(&slot)) return merge_value(held->value, type, r, budget);
    Member fresh{};
    if (!merge_value(fresh.value, type, r, budget)) return false;
    slot = std::move(fresh);
    return true;
}

// Encoded sizes.

[[nodiscard]] constexpr std::size_t varint_len(std::uint64_t value)
{
    std::size_t n = 1;
    while (value >= 0x80) {
        value >>= 7;
        ++n;
    }
    return n;
}

/// Writes into a buffer sized in advance by the length functions.
class Writer {
public:
    explicit Writer(std::uint8_t* out) : m_pos{out} {}
    [[nodiscard]] std::uint8_t* pos() const { return m_pos; }

    void varint(std::uint64_t value)
    {
        while (value >= 0x80) {
            *m_pos++ = static_cast<std::uint8_t>(value | 0x80);
            value >>= 7;
        }
        *m_pos++ = static_cast<std::uint8_t>(value);
    }
    void fixed64(std::uint64_t value)
    {
        for (int i = 0; i < 8; ++i) *m_pos++ = static_cast<std::uint8_t>(value >> (8 * i));
    }
    void bytes(const std::uint8_t* data, std::size_t size);

private:
    std::uint8_t* m_pos;
};

// Size of one value's payload (no key).
[[nodiscard]] inline std::size_t value_len(std::int32_t v)
{
    // Negative 32-bit values are sign-extended to ten bytes.
    return varint_len(static_cast<std::uint64_t>(static_cast<std::int64_t>(v)));
}
[[nodiscard]] inline std::size_t value_len(std::uint32_t v) { return varint_len(v); }
[[nodiscard]] inline std::size_t value_len(std::int64_t v) { return varint_len(static_cast<std::uint64_t>(v)); }
[[nodiscard]] inline std::size_t value_len(std::uint64_t v) { return varint_len(v); }
[[nodiscard]] inline std::size_t value_len(bool) { return 1; }
[[nodiscard]] inline std::size_t value_len(double) { return 8; }
[[nodiscard]] inline std::size_t value_len(const std::string& v) { return varint_len(v.size()) + v.size(); }
[[nodiscard]] inline std::size_t value_len(const base::SecretBytes& v) { return varint_len(v.size()) + v.size(); }
template <typename M>
[[nodiscard]] std::size_t value_len(const M& message)
{
    const std::size_t n = encoded_len(message);
    return varint_len(n) + n;
}

inline void write_value(Writer& w, std::int32_t v) { w.varint(static_cast<std::uint64_t>(static_cast<std::int64_t>(v))); }
inline void write_value(Writer& w, std::uint32_t v) { w.varint(v); }
inline void write_value(Writer& w, std::int64_t v) { w.varint(static_cast<std::uint64_t>(v)); }
inline void write_value(Writer& w, std::uint64_t v) { w.varint(v); }
inline void write_value(Writer& w, bool v) { w.varint(v ? 1 : 0); }
void write_value(Writer& w, double v);
inline void write_value(Writer& w, const std::string& v)
{
    w.varint(v.size());
    w.bytes(reinterpret_cast<const std::uint8_t*>(v.data()), v.size());
}
inline void write_value(Writer& w, const base::SecretBytes& v)
{
    w.varint(v.size());
    w.bytes(v.data(), v.size());
}
template <typename M>
void write_value(Writer& w, const M& message)
{
    w.varint(encoded_len(message));
    write_fields(message, w);
}

// Whole fields (key included), by label. `key` is (number << 3 | wire type).

template <typename T>
[[nodiscard]] std::size_t field_len(std::uint32_t key, const T& v)
{
    return varint_len(key) + value_len(v);
}
template <typename T>
[[nodiscard]] std::size_t field_len(std::uint32_t key, const std::optional<T>& v)
{
    return v ? field_len(key, *v) : 0;
}
template <typename T>
[[nodiscard]] std::size_t field_len(std::uint32_t key, const std::vector<T>& list)
{
    std::size_t n = 0;
    for (const auto& v : list) n += field_len(key, v);
    return n;
}
[[nodiscard]] std::size_t field_len(std::uint32_t key, const std::map<std::string, double>& map);

template <typename T>
void write_field(Writer& w, std::uint32_t key, const T& v)
{
    w.varint(key);
    write_value(w, v);
}
template <typename T>
void write_field(Writer& w, std::uint32_t key, const std::optional<T>& v)
{
    if (v) write_field(w, key, *v);
}
template <typename T>
void write_field(Writer& w, std::uint32_t key, const std::vector<T>& list)
{
    for (const auto& v : list) write_field(w, key, v);
}
void write_field(Writer& w, std::uint32_t key, const std::map<std::string, double>& map);

}  // namespace corvanta::client::protocol::wire
