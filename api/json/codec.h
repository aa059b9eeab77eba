/*
 * Turns the description of a type into its JSON reader, writer and diagnostic text at compile
 * time. Whole texts go through read_text or write_text, which build a Reader or Writer and pass it
 * to Codec<T>; the concepts select the matching Codec, and records, containers and tagged
 * enumerations call the Codec of each part in turn. A read that fails returns false and leaves its
 * message in the shared Reader, so callers test the result before going on. Output objects are
 * filled in place and can hold part of the input after a failure.
 */
#pragma once
// The record-description mechanism. A record lists its members once:
//
//     struct FeeRate {
//         std::int32_t blocks{};
//         FeeRateSats value{};
//         CORVANTA_RECORD(FeeRate, "FeeRate", CORVANTA_FIELD(blocks), CORVANTA_FIELD(value))
//     };
//
// and Codec<T> derives the strict reader (object or array form, unknown members skipped,
// duplicate and missing members refused), the compact writer (declaration order, null for empty
// optionals unless a field says "omit") and the diagnostic form from that list.
// Enumerations without data describe their names with an ADL function `enum_info(E)`;
// enumerations with data are structs holding a std::variant plus NAMES (see Tagged below).

#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "api/json/diag.h"
#include "api/json/reader.h"
#include "api/json/value.h"
#include "api/json/writer.h"

namespace corvanta::api::json {

// Only declared, so a type without a matching specialization fails to compile where it is used. A
// type that fits two of the constrained specializations below, neither more constrained than the
// other, is ambiguous and does not compile either.
template <class T, class Enable = void>
struct Codec;

// Deduces T from the argument, which lets the record code call it on members of different types
// without naming them.
template <class T>
bool read(Reader& r, T& v)
{
    return Codec<T>::read(r, v);
}
template <class T>
void write(Writer& w, const T& v)
{
    Codec<T>::write(w, v);
}
template <class T>
void diag(std::string& out, const T& v)
{
    Codec<T>::diag(out, v);
}
template <class T>
std::string diag_text(const T& v)
{
    std::string out;
    Codec<T>::diag(out, v);
    return out;
}

// ---------------------------------------------------------------- field descriptions

enum FieldFlag : unsigned {
    // Looked at by write_record alone, and there only for std::optional members. Reading needs no
    // counterpart, because the object form accepts a missing optional anyway.
    OMIT_NONE = 1,  ///< an empty optional is left out when writing instead of written as null
    // write_record does not look at this flag, so the member is still written to the wire.
    REDACT = 2,     ///< a credential: the diagnostic form shows REDACTED instead of the value
    // In array form it lets the text end before this member, which works only if the members after
    // it are DEFAULTED as well.
    DEFAULTED = 4,  ///< a missing member keeps the default value instead of failing
};

template <class C, class M>
struct Field {
    // A pointer to member rather than a reference, so one constexpr table serves all objects of
    // the record.
    M C::*ptr;
    std::string_view name;
    unsigned flags = 0;
    // When not empty, replaces name in the diagnostic form; the wire name stays the same.
    std::string_view diag_name{};
};

template <class C, class M>
constexpr Field<C, M> field(M C::*ptr, std::string_view name, unsigned flags = 0, std::string_view diag_name = {})
{
    return Field<C, M>{ptr, name, flags, diag_name};
}

// fields() is a template so that only the units that read, write or show the record build its
// field tuple; a plain inline member would be instantiated by every unit including the header.
#define CORVANTA_RECORD(Type, Name, ...)           \
    static constexpr std::string_view NAME = Name; \
    template <class Self = Type>                   \
    static constexpr auto fields()                 \
    {                                              \
        return std::make_tuple(__VA_ARGS__);       \
    }                                              \
    friend bool operator==(const Type&, const Type&) = default;

/// A struct variant (`QuoteStatus::Success`): errors name "struct variant E::V", the diagnostic
/// form shows only the variant name.
#define CORVANTA_VARIANT_RECORD(Type, Name, ...) \
    static constexpr bool STRUCT_VARIANT = true; \
    CORVANTA_RECORD(Type, Name, __VA_ARGS__)

// The wire name is the spelling of the C++ member, so renaming a member changes the protocol. Self
// is the template parameter of fields(), so the macro works only inside the record macros. Further
// arguments are the flags and the diagnostic name: CORVANTA_FIELD(token, REDACT) becomes
// field(&Self::token, "token", REDACT).
#define CORVANTA_FIELD(member, ...) \
    ::corvanta::api::json::field(&Self::member, #member __VA_OPT__(, ) __VA_ARGS__)

// Satisfied through either record macro. A tagged enumeration has a NAME too but no fields(),
// which keeps the two apart.
template <class T>
concept IsRecord = requires {
    T::fields();
    T::NAME;
};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

/// A variant without data inside an enumeration with data (reads from "Name" or {"Name":null}).
struct Unit {
    friend bool operator==(const Unit&, const Unit&) = default;
};
/// A variant whose content must be null ({"Ping":null}); a bare name is refused.
struct Null {
    friend bool operator==(const Null&, const Null&) = default;
};

// ---------------------------------------------------------------- primitives

template <>
struct Codec<bool> {
    static bool read(Reader& r, bool& v) { return r.read_bool(v); }
    static void write(Writer& w, bool v) { w.boolean(v); }
    static void diag(std::string& out, bool v) { out += v ? "true" : "false"; }
};

template <class I>
constexpr std::string_view integer_name()
{
    if constexpr (std::is_same_v<I, std::uint8_t>) return "u8";
    else if constexpr (std::is_same_v<I, std::uint16_t>) return "u16";
    else if constexpr (std::is_same_v<I, std::uint32_t>) return "u32";
    else if constexpr (std::is_same_v<I, std::uint64_t>) return "u64";
    else if constexpr (std::is_same_v<I, std::int8_t>) return "i8";
    else if constexpr (std::is_same_v<I, std::int16_t>) return "i16";
    else if constexpr (std::is_same_v<I, std::int32_t>) return "i32";
    else return "i64";
}

/// Reads an integer of exactly type I: fractions and exponents are a type error, values outside
/// I an invalid value.
template <class I>
bool read_integer(Reader& r, I& v, std::string_view expected = integer_name<I>())
{
    NumberToken tok;
    if (r.failed()) return false;
    const char c = r.peek();
    // Looks at the first character before taking a number, so that a string or null is reported as
    // a type error naming the expected integer.
    if (c != '-' && (c < '0' || c > '9')) return r.fail_invalid_type(expected);
    if (!r.read_number(tok)) return false;
    // The conversion to double serves only the message. If it fails, the error it left in the
    // reader stands.
    if (!tok.integer) {
        double d = 0;
        if (!number_to_f64(r, tok, d)) return false;
        return r.fail("invalid type: " + describe_float(d) + ", expected " + std::string{expected});
    }
    // from_chars enforces the range of I: 300 does not fit a std::uint8_t, and a minus sign is no
    // match for an unsigned type, so both end as an invalid value. Comparing end makes sure the
    // whole token was used.
    const auto [end, ec] = std::from_chars(tok.text.data(), tok.text.data() + tok.text.size(), v);
    if (ec != std::errc{} || end != tok.text.data() + tok.text.size()) {
        return r.fail_invalid_value(describe_integer(tok.text), expected);
    }
    return true;
}

// bool is an integral type as well, but it travels as true or false through its own Codec above.
template <class I>
struct Codec<I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>>> {
    static bool read(Reader& r, I& v) { return read_integer(r, v); }
    static void write(Writer& w, I v)
    {
        if constexpr (std::is_signed_v<I>) w.i64(v);
        else w.u64(v);
    }
    // std::to_string promotes the 8-bit types to int, so a std::uint8_t of 65 shows as 65 and not
    // as a letter.
    static void diag(std::string& out, I v) { out += std::to_string(v); }
};

/// Any JSON number, integers included.
inline bool read_f64(Reader& r, double& v)
{
    if (r.failed()) return false;
    const char c = r.peek();
    if (c != '-' && (c < '0' || c > '9')) return r.fail_invalid_type("f64");
    NumberToken tok;
    if (!r.read_number(tok)) return false;
    return number_to_f64(r, tok, v);
}

template <>
struct Codec<double> {
    static bool read(Reader& r, double& v) { return read_f64(r, v); }
    static void write(Writer& w, double v) { w.f64(v); }
    static void diag(std::string& out, double v) { out += diag_f64(v); }
};

template <>
struct Codec<std::string> {
    static bool read(Reader& r, std::string& v) { return r.read_string(v); }
    static void write(Writer& w, const std::string& v) { w.string(v); }
    static void diag(std::string& out, const std::string& v) { diag_quoted(out, v); }
};

template <>
struct Codec<Value> {
    static bool read(Reader& r, Value& v) { return read_value(r, v); }
    static void write(Writer& w, const Value& v) { write_value(w, v); }
    static void diag(std::string& out, const Value& v) { out += to_text(v); }
};

/// Types whose only JSON form is null: `Null` and structs that declare NULL_BODY.
template <class T>
concept IsNullBody = std::is_same_v<T, Null> || requires { T::NULL_BODY; };

// The diagnostic form adds nothing, because the tagged Codec prints just the variant name for such
// a body.
template <IsNullBody T>
struct Codec<T> {
    static bool read(Reader& r, T&) { return r.read_null(); }
    static void write(Writer& w, const T&) { w.null(); }
    static void diag(std::string&, const T&) {}
};

template <class T>
struct Codec<std::optional<T>> {
    static bool read(Reader& r, std::optional<T>& v)
    {
        if (r.failed()) return false;
        // null is the only JSON value that starts with n, so one character decides. If the inner
        // type reads from null too, null still gives an empty optional and never an inner value.
        if (r.peek() == 'n') {
            v.reset();
            return r.read_null();
        }
        // The inner value is created first and read in place, so after a failed read the optional
        // is not empty.
        v.emplace();
        return Codec<T>::read(r, *v);
    }
    static void write(Writer& w, const std::optional<T>& v)
    {
        if (v) Codec<T>::write(w, *v);
        else w.null();
    }
    static void diag(std::string& out, const std::optional<T>& v)
    {
        if (!v) {
            out += "None";
            return;
        }
        out += "Some(";
        Codec<T>::diag(out, *v);
        out += ")";
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static bool read(Reader& r, std::vector<T>& v)
    {
        if (r.failed()) return false;
        if (r.peek() != '[') return r.fail_invalid_type("a sequence");
        if (!r.begin_array()) return false;
        // Cleared only once the opening bracket was accepted, so a value of the wrong type leaves
        // v as it was.
        v.clear();
        Cursor cur;
        bool done = false;
        // The loop ends when the array closes and also when the reader fails; the return after it
        // tells the two apart.
        while (r.next_element(cur, done) && !done) {
            v.emplace_back();
            if (!Codec<T>::read(r, v.back())) return false;
        }
        return !r.failed();
    }
    static void write(Writer& w, const std::vector<T>& v)
    {
        w.begin_array();
        for (const auto& e : v) Codec<T>::write(w, e);
        w.end_array();
    }
    static void diag(std::string& out, const std::vector<T>& v)
    {
        out += "[";
        for (std::size_t i = 0; i < v.size(); ++i) {
            if (i) out += ", ";
            Codec<T>::diag(out, v[i]);
        }
        out += "]";
    }
};

/// Map keys travel as member names. Specialise for each key type.
template <class K, class Enable = void>
struct KeyCodec;

template <>
struct KeyCodec<std::string> {
    static bool from_key(Reader&, std::string_view text, std::string& k)
    {
        k.assign(text);
        return true;
    }
    static std::string to_key(const std::string& k) { return k; }
};

template <>
struct KeyCodec<std::uint64_t> {
    static bool from_key(Reader& r, std::string_view text, std::uint64_t& k)
    {
        // The whole name must be digits: "", "+7", " 7" and "7a" are refused. Leading zeros pass,
        // so "7" and "007" give the same key and the later one wins in the map.
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), k);
        if (ec != std::errc{} || end != text.data() + text.size() || text.empty()) {
            return r.fail_invalid_value(describe_string(text), "u64");
        }
        return true;
    }
    static std::string to_key(std::uint64_t k) { return std::to_string(k); }
};

/// Ordered by key; a repeated key keeps the later value.
template <class K, class V>
struct Codec<std::map<K, V>> {
    static bool read(Reader& r, std::map<K, V>& m)
    {
        if (r.failed()) return false;
        if (r.peek() != '{') return r.fail_invalid_type("a map");
        if (!r.begin_object()) return false;
        m.clear();
        Cursor cur;
        bool done = false;
        std::string_view key_text;
        while (r.next_key(cur, key_text, done) && !done) {
            // The key is converted before the value is read, so nothing depends on the view in
            // key_text once the reader moves on.
            K key{};
            if (!KeyCodec<K>::from_key(r, key_text, key)) return false;
            // A new value for each member, so that a repeated key replaces the earlier value and
            // does not merge with it.
            V value{};
            if (!Codec<V>::read(r, value)) return false;
            m.insert_or_assign(std::move(key), std::move(value));
        }
        return !r.failed();
    }
    static void write(Writer& w, const std::map<K, V>& m)
    {
        w.begin_object();
        // The order is that of the key type, not of the wire text: std::uint64_t keys come out as
        // "9", "10", while std::string keys come out as "10", "9".
        for (const auto& [k, v] : m) {
            w.key(KeyCodec<K>::to_key(k));
            Codec<V>::write(w, v);
        }
        w.end_object();
    }
    static void diag(std::string& out, const std::map<K, V>& m)
    {
        out += "{";
        bool first = true;
        for (const auto& [k, v] : m) {
            if (!first) out += ", ";
            first = false;
            // Uses Codec and not KeyCodec, so a numeric key shows as a bare number although it is
            // a quoted name on the wire.
            Codec<K>::diag(out, k);
            out += ": ";
            Codec<V>::diag(out, v);
        }
        out += "}";
    }
};

// ---------------------------------------------------------------- records

template <class T>
constexpr std::string_view diag_name_of()
{
    // A struct variant drops its qualifier: in "QuoteStatus::Success" the last "::" is at 11, so
    // the name starts at 13 and gives "Success".
    if constexpr (requires { T::STRUCT_VARIANT; }) {
        constexpr auto pos = T::NAME.rfind("::");
        return pos == std::string_view::npos ? T::NAME : T::NAME.substr(pos + 2);
    } else {
        return T::NAME;
    }
}

template <class T>
std::string record_expected()
{
    if constexpr (requires { T::STRUCT_VARIANT; }) return "struct variant " + std::string{T::NAME};
    else return "struct " + std::string{T::NAME};
}

template <class T>
std::string record_expected_length()
{
    // For the FeeRate example at the top, the result is "struct FeeRate with 2 elements".
    constexpr auto n = std::tuple_size_v<decltype(T::fields())>;
    return record_expected<T>() + " with " + std::to_string(n) + (n == 1 ? " element" : " elements");
}

template <class M>
constexpr bool field_required(unsigned flags)
{
    // Applies to the object form only. The array form tests DEFAULTED by itself, so there an empty
    // optional still needs its place, filled with null.
    return !IsOptional<M>::value && (flags & DEFAULTED) == 0;
}

// Fills v from either form: object members may come in any order and are tracked in a bitmap,
// array elements go to the members in declaration order. A member that may be absent and is absent
// is not touched, so v should hold its defaults on entry.
template <class T>
bool read_record(Reader& r, T& v)
{
    static constexpr auto fs = T::fields();
    constexpr std::size_t n = std::tuple_size_v<decltype(fs)>;
    // seen has one bit for each member, and shifting a 64-bit value by 64 or more is undefined.
    static_assert(n <= 64);
    if (r.failed()) return false;
    const char c = r.peek();
    if (c == '{') {
        if (!r.begin_object()) return false;
        std::uint64_t seen = 0;
        Cursor cur;
        bool done = false;
        std::string_view key;
        while (r.next_key(cur, key, done) && !done) {
            int idx = -1;
            // The fields have different types, so the tuple cannot be indexed at run time. The
            // fold compares the key with each name in turn and keeps the first match.
            [&]<std::size_t... I>(std::index_sequence<I...>) {
                ((idx < 0 && std::get<I>(fs).name == key ? (idx = static_cast<int>(I), 0) : 0), ...);
            }(std::make_index_sequence<n>{});
            // An unknown member is stepped over without a bit in seen, so repeating one is no
            // error.
            if (idx < 0) {
                if (!r.skip_value()) return false;
                continue;
            }
            const auto bit = std::uint64_t{1} << idx;
            // Tested before the value is read, so a second occurrence cannot overwrite the first.
            // For the member at idx 1 the bit is 2.
            if (seen & bit) return r.fail("duplicate field `" + std::string{key} + "`");
            seen |= bit;
            bool ok = true;
            // Turns the run-time idx into a compile-time I: the fold has a branch for each member,
            // and only the one equal to idx calls read, with the type of that member.
            [&]<std::size_t... I>(std::index_sequence<I...>) {
                ((I == static_cast<std::size_t>(idx) ? (ok = read(r, v.*(std::get<I>(fs).ptr))) : false), ...);
            }(std::make_index_sequence<n>{});
            if (!ok) return false;
        }
        // The loop also ends when next_key fails; without this test a missing field would be
        // reported on top of the real error.
        if (r.failed()) return false;
        bool ok = true;
        // Names the first missing member in declaration order. If a FeeRate object has only value,
        // seen is binary 10, bit 0 is clear and the error is about blocks; ok then stops the
        // remaining tests.
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            ((ok && (seen & (std::uint64_t{1} << I)) == 0 &&
                      field_required<std::remove_cvref_t<decltype(v.*(std::get<I>(fs).ptr))>>(std::get<I>(fs).flags)
                  ? (ok = r.fail("missing field `" + std::string{std::get<I>(fs).name} + "`"))
                  : false),
             ...);
        }(std::make_index_sequence<n>{});
        return ok;
    }
    if (c == '[') {
        if (!r.begin_array()) return false;
        Cursor cur;
        // Set when the array ends before all members are read. From then on next_element is not
        // called again, and each remaining member has to be DEFAULTED.
        bool closed = false;
        bool ok = true;
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            (
                [&] {
                    if (!ok) return;
                    const auto& f = std::get<I>(fs);
                    if (!closed) {
                        bool done = false;
                        if (!r.next_element(cur, done)) {
                            ok = false;
                            return;
                        }
                        closed = done;
                    }
                    if (closed) {
                        if (f.flags & DEFAULTED) return;
                        ok = r.fail("invalid length " + std::to_string(I) + ", expected " + record_expected_length<T>());
                        return;
                    }
                    ok = read(r, v.*(f.ptr));
                }(),
                ...);
        }(std::make_index_sequence<n>{});
        if (!ok) return false;
        // next_element has already reported the end of the array, so end_fixed_array is needed
        // only when each member took an element.
        if (closed) return true;
        return r.end_fixed_array(n);
    }
    return r.fail_invalid_type(record_expected<T>());
}

template <class T>
void write_record(Writer& w, const T& v)
{
    static constexpr auto fs = T::fields();
    w.begin_object();
    std::apply(
        [&](const auto&... f) {
            (
                [&] {
                    const auto& m = v.*(f.ptr);
                    // Decided at compile time because !m need not compile for other member types;
                    // the flag itself is tested at run time.
                    if constexpr (IsOptional<std::remove_cvref_t<decltype(m)>>::value) {
                        if ((f.flags & OMIT_NONE) && !m) return;
                    }
                    w.key(f.name);
                    write(w, m);
                }(),
                ...);
        },
        fs);
    w.end_object();
}

template <class T>
void diag_record(std::string& out, const T& v)
{
    static constexpr auto fs = T::fields();
    out += diag_name_of<T>();
    // A record without members shows its name alone, with no braces.
    if constexpr (std::tuple_size_v<decltype(fs)> > 0) {
        out += " {";
        bool first = true;
        std::apply(
            [&](const auto&... f) {
                (
                    [&] {
                        out += first ? " " : ", ";
                        first = false;
                        out += f.diag_name.empty() ? f.name : f.diag_name;
                        out += ": ";
                        const auto& m = v.*(f.ptr);
                        if (f.flags & REDACT) {
                            // An optional credential still shows whether it is present: None when
                            // empty, Some around the placeholder otherwise.
                            if constexpr (IsOptional<std::remove_cvref_t<decltype(m)>>::value) {
                                if (!m) {
                                    out += "None";
                                    return;
                                }
                                out += "Some(" + std::string{REDACTED} + ")";
                                return;
                            }
                            out += REDACTED;
                            return;
                        }
                        diag(out, m);
                    }(),
                    ...);
            },
            fs);
        out += " }";
    }
}

template <IsRecord T>
struct Codec<T> {
    static bool read(Reader& r, T& v) { return read_record(r, v); }
    static void write(Writer& w, const T& v) { write_record(w, v); }
    static void diag(std::string& out, const T& v) { diag_record(out, v); }
};

// ---------------------------------------------------------------- one-value wrappers

/// `struct OrdId { std::uint64_t value; static constexpr std::string_view WRAPPER = "OrdId"; }`
/// travels as the bare inner value; its diagnostic form is OrdId(42).
template <class T>
concept IsWrapper = requires(T t) {
    T::WRAPPER;
    t.value;
};

template <IsWrapper T>
struct Codec<T> {
    using Inner = decltype(T{}.value);
    static bool read(Reader& r, T& v)
    {
        if (r.failed()) return false;
        const char c = r.peek();
        const bool numeric = c == '-' || (c >= '0' && c <= '9');
        // Tested here and not left to the inner Codec, so that the error names the wrapper. An
        // inner type that is not arithmetic must start with a quote, so a wrapper around an array
        // or object cannot be read through this Codec.
        if constexpr (std::is_arithmetic_v<Inner>) {
            if (!numeric) return r.fail_invalid_type("tuple struct " + std::string{T::WRAPPER});
        } else {
            if (c != '"') return r.fail_invalid_type("tuple struct " + std::string{T::WRAPPER});
        }
        return Codec<Inner>::read(r, v.value);
    }
    static void write(Writer& w, const T& v) { Codec<Inner>::write(w, v.value); }
    static void diag(std::string& out, const T& v)
    {
        out += T::WRAPPER;
        out += "(";
        Codec<Inner>::diag(out, v.value);
        out += ")";
    }
};

// Lets a wrapper serve as a map key: OrdId with value 42 becomes the member name "42", without the
// wrapper name.
template <IsWrapper T>
struct KeyCodec<T> {
    static bool from_key(Reader& r, std::string_view text, T& k) { return KeyCodec<decltype(T{}.value)>::from_key(r, text, k.value); }
    static std::string to_key(const T& k) { return KeyCodec<decltype(T{}.value)>::to_key(k.value); }
};

// ---------------------------------------------------------------- enumerations without data

template <std::size_t N>
struct UnitEnumInfo {
    std::string_view name;
    // The position is the value of the enumerator. Enumerators must count up from 0 without gaps
    // in this order, because Codec casts between index and value.
    std::array<std::string_view, N> names;
    int catch_all = -1;  ///< index that unknown names read as (its name is still written)
    std::string_view catch_all_name{};
};

// enum_info has to stand in the namespace of the enumeration, where argument-dependent lookup
// finds it; otherwise the enumeration has no Codec.
template <class E>
concept IsUnitEnum = std::is_enum_v<E> && requires { enum_info(E{}); };

// Returns the index of the first equal name, or -1, which callers take as the cue to try the
// catch-all.
template <std::size_t N>
int find_name(const std::array<std::string_view, N>& names, std::string_view name)
{
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == name) return static_cast<int>(i);
    return -1;
}

template <IsUnitEnum E>
struct Codec<E> {
    static constexpr auto info = enum_info(E{});

    static std::string_view name_of(E v)
    {
        const auto i = static_cast<std::size_t>(v);
        // The catch-all enumerator can lie just past the list, so its name comes from
        // catch_all_name; that is empty when none was set.
        if (i < info.names.size()) return info.names[i];
        return info.catch_all_name;
    }
    static bool lookup(Reader& r, std::string_view name, E& v)
    {
        int idx = find_name(info.names, name);
        if (idx < 0) {
            if (info.catch_all < 0) return r.fail(unknown_variant_text(name, info.names.data(), info.names.size()));
            // The unknown name itself is not kept, so writing the value back gives the catch-all
            // name instead.
            idx = info.catch_all;
        }
        v = static_cast<E>(idx);
        return true;
    }
    static bool read(Reader& r, E& v)
    {
        if (r.failed()) return false;
        const char c = r.peek();
        if (c == '"') {
            std::string_view name;
            return r.read_string(name) && lookup(r, name, v);
        }
        // The same name in object form, such as {"Server":null}: one member, whose content must be
        // null.
        if (c == '{') {
            if (!r.begin_object()) return false;
            Cursor cur;
            bool done = false;
            std::string_view name;
            if (!r.next_key(cur, name, done)) return false;
            if (done) return r.fail("invalid value: map, expected map with a single key");
            if (!lookup(r, name, v)) return false;
            if (!r.read_null()) return false;
            return r.end_single_member_object();
        }
        return r.fail_invalid_type("enum " + std::string{info.name});
    }
    static void write(Writer& w, E v) { w.string(name_of(v)); }
    static void diag(std::string& out, E v) { out += name_of(v); }
};

// ---------------------------------------------------------------- enumerations with data

/// `struct X { using Variant = std::variant<A, B>; Variant value; NAME; NAMES; [CATCH_ALL] }`.
/// Alternatives: Unit (bare name or {"Name":null}), Null ({"Name":null} only), a struct-variant
/// record ({"Name":{...}}), or any other value as a one-value variant ({"Name":value}).
template <class T>
concept IsTagged = requires(T t) {
    T::NAMES;
    T::NAME;
    t.value;
    typename T::Variant;
};

template <class A>
std::string variant_kind_expected(std::string_view)
{
    if constexpr (IsRecord<A> && requires { A::STRUCT_VARIANT; }) return "struct variant " + std::string{A::NAME};
    else return "newtype variant";
}

template <IsTagged T>
struct Codec<T> {
    using V = typename T::Variant;
    static constexpr std::size_t N = std::variant_size_v<V>;
    // Catches a list of the wrong length, but not one in the wrong order.
    static_assert(N == std::tuple_size_v<decltype(T::NAMES)>);

    static constexpr int catch_all()
    {
        // CATCH_ALL is an index into Variant. That alternative must be able to read whatever
        // content comes with an unknown name.
        if constexpr (requires { T::CATCH_ALL; }) return T::CATCH_ALL;
        else return -1;
    }

    static bool lookup(Reader& r, std::string_view name, int& idx)
    {
        idx = find_name(T::NAMES, name);
        if (idx >= 0) return true;
        idx = catch_all();
        if (idx >= 0) return true;
        return r.fail(unknown_variant_text(name, T::NAMES.data(), N));
    }

    template <std::size_t I>
    static bool read_bare(Reader& r, T& v)
    {
        using A = std::variant_alternative_t<I, V>;
        // read instantiates this for each alternative, so those without a bare form need a branch
        // that fails at run time.
        if constexpr (std::is_same_v<A, Unit>) {
            v.value.template emplace<I>();
            return true;
        } else {
            return r.fail("invalid type: unit variant, expected " + variant_kind_expected<A>(T::NAMES[I]));
        }
    }

    template <std::size_t I>
    static bool read_content(Reader& r, T& v)
    {
        using A = std::variant_alternative_t<I, V>;
        // Selected by index and not by type, so one type may appear twice in Variant. The earlier
        // content is gone before the new one is read, and a failed read leaves this alternative in
        // place.
        auto& alt = v.value.template emplace<I>();
        if constexpr (std::is_same_v<A, Unit>) {
            (void)alt;
            return r.read_null();
        } else {
            return Codec<A>::read(r, alt);
        }
    }

    static bool read(Reader& r, T& v)
    {
        if (r.failed()) return false;
        const char c = r.peek();
        if (c == '"') {
            std::string_view name;
            int idx = -1;
            if (!r.read_string(name) || !lookup(r, name, idx)) return false;
            bool ok = false;
            // Same run-time to compile-time step as in read_record. ok starts as false, so an idx
            // that matches no alternative counts as a failure.
            [&]<std::size_t... I>(std::index_sequence<I...>) {
                ((I == static_cast<std::size_t>(idx) ? (ok = read_bare<I>(r, v)) : false), ...);
            }(std::make_index_sequence<N>{});
            return ok;
        }
        if (c == '{') {
            if (!r.begin_object()) return false;
            Cursor cur;
            bool done = false;
            std::string_view name;
            if (!r.next_key(cur, name, done)) return false;
            if (done) return r.fail("invalid value: map, expected map with a single key");
            int idx = -1;
            if (!lookup(r, name, idx)) return false;
            bool ok = false;
            [&]<std::size_t... I>(std::index_sequence<I...>) {
                ((I == static_cast<std::size_t>(idx) ? (ok = read_content<I>(r, v)) : false), ...);
            }(std::make_index_sequence<N>{});
            // Closing the object comes last, since the reader has to be past the content before it
            // can check that no second member follows.
            return ok && r.end_single_member_object();
        }
        return r.fail_invalid_type("enum " + std::string{T::NAME});
    }

    static void write(Writer& w, const T& v)
    {
        // The visitor sees only the type of the alternative, so the index that selects its name is
        // taken beforehand.
        const std::size_t idx = v.value.index();
        std::visit(
            [&](const auto& alt) {
                using A = std::remove_cvref_t<decltype(alt)>;
                // The bare name is the form chosen for writing, although read_content would accept
                // the name with null as well.
                if constexpr (std::is_same_v<A, Unit>) {
                    w.string(T::NAMES[idx]);
                } else {
                    w.begin_object();
                    w.key(T::NAMES[idx]);
                    Codec<A>::write(w, alt);
                    w.end_object();
                }
            },
            v.value);
    }

    static void diag(std::string& out, const T& v)
    {
        const std::size_t idx = v.value.index();
        std::visit(
            [&](const auto& alt) {
                using A = std::remove_cvref_t<decltype(alt)>;
                // Three forms: the name alone for Unit and null bodies; the text of the record
                // itself for a struct variant, which already starts with its variant name; and the
                // name with the content in parentheses for the rest, such as
                // Challenge(ChallengeReq).
                if constexpr (std::is_same_v<A, Unit> || IsNullBody<A>) {
                    out += T::NAMES[idx];
                } else if constexpr (IsRecord<A> && requires { A::STRUCT_VARIANT; }) {
                    Codec<A>::diag(out, alt);
                } else {
                    out += T::NAMES[idx];
                    out += "(";
                    Codec<A>::diag(out, alt);
                    out += ")";
                }
            },
            v.value);
    }
};

// ---------------------------------------------------------------- whole texts

/// Reads one whole text as T: exactly one value, nothing but whitespace after it. Addresses must
/// belong to `address_network` when one is given (see Reader::set_address_network).
template <class T>
bool read_text(std::string_view text, T& out, std::string& error, Mode mode = Mode::text,
               std::optional<liquid::Network> address_network = std::nullopt)
{
    Reader r{text, mode};
    // Set before reading starts, because the codecs receive nothing but the Reader and the value.
    r.set_address_network(address_network);
    // finish runs only after a successful read. On failure out may be partly filled and should be
    // dropped; on success error is left alone.
    if (!Codec<T>::read(r, out) || !r.finish()) {
        error = r.error();
        return false;
    }
    return true;
}

// Has no error result, because the write functions return nothing that could report one.
template <class T>
std::string write_text(const T& v, std::size_t reserve = 128)
{
    Writer w{reserve};
    Codec<T>::write(w, v);
    return w.take();
}

}  // namespace corvanta::api::json
