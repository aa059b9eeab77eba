/*
 * Renders a protocol message as one line of JSON for the debug log, with a length in place of
 * private text. A serialize function passes the message's variant to JsonWriter, whose choice,
 * value and message methods call one another down through nested messages and append to one output
 * string. FieldWriter sits between the field visitor and the writer: it writes each key and looks
 * up whether that field is masked. The lookup needs the full name of the message that directly
 * holds the field, so the message type travels along as a template parameter.
 */
#include "client/debug_json/debug_json.h"

#include <charconv>
#include <cmath>
#include <concepts>
#include <optional>
#include <system_error>
#include <unordered_map>
#include <variant>
#include <vector>

#include "base/secret.h"
#include "client/protocol/messages_visit.h"
#include "common/log/log.h"

namespace corvanta::client::debug_json {
namespace {

using protocol::FieldInfo;
using protocol::FieldKind;
using protocol::OneofInfo;

// Both texts must match exactly. A nested message is listed under its own full name, not under the
// message containing it, and a field renamed in the protocol must be renamed in the table too, or
// its row no longer applies.
struct MaskedField {
    std::string_view message;
    std::string_view field;
};

// Texts that are secret or private enough never to reach the log file. Fields held as
// base::SecretBytes are masked in addition, whatever this table says.
constexpr MaskedField MASKED_FIELDS[] = {
    {"corvanta.proto.To.Login", "mnemonic"},
    {"corvanta.proto.To.Login", "phone_key"},
    {"corvanta.proto.To.EncryptPin", "pin"},
    {"corvanta.proto.To.EncryptPin", "mnemonic"},
    {"corvanta.proto.To.DecryptPin", "pin"},
    {"corvanta.proto.To.DecryptPin", "salt"},
    {"corvanta.proto.To.DecryptPin", "encrypted_data"},
    {"corvanta.proto.To.DecryptPin", "pin_identifier"},
    {"corvanta.proto.To.DecryptPin", "hmac"},
    {"corvanta.proto.To.UpdatePushToken", "token"},
    {"corvanta.proto.To", "push_message"},
    {"corvanta.proto.From.Login.LoginInfo", "native_segwit_descriptor"},
    {"corvanta.proto.From.Login.LoginInfo", "nested_segwit_descriptor"},
    {"corvanta.proto.Asset", "icon"},  // bulky base64 image, not secret
    {"corvanta.proto.From.EncryptPin.Data", "salt"},
    {"corvanta.proto.From.EncryptPin.Data", "encrypted_data"},
    {"corvanta.proto.From.EncryptPin.Data", "pin_identifier"},
    {"corvanta.proto.From.EncryptPin.Data", "hmac"},
    {"corvanta.proto.From.DecryptPin", "mnemonic"},
    {"corvanta.proto.From.BlindedValues", "blinded_values"},
};

// Selects the overload of `value` that writes a nested object; a message is recognised by its
// static FULL_NAME.
template <typename T>
concept Message = requires { T::FULL_NAME; };

// The longest 64-bit values, 18446744073709551615 and -9223372036854775808, take 20 characters, so
// the buffer cannot run out and `ec` needs no test. A wider integer type would need a larger
// buffer.
void append_integer(std::string& out, auto value)
{
    char buffer[24];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, end);
}

// Holds only a reference to the output string, which must outlive the writer. Text is appended, so
// whatever the string already holds stays in front.
class JsonWriter {
public:
    explicit JsonWriter(std::string& out) : m_out{out} {}

    template <Message M>
    void message(const M& m)
    {
        m_out += '{';
        // A new FieldWriter for each object restarts the comma state: the first key of a nested
        // object gets no comma, while the outer object keeps its own state.
        FieldWriter<M> fields{*this};
        visit_fields(m, fields);
        m_out += '}';
    }

    // A one-of group of message M: {"Variant":payload}, or null when it holds nothing.
    template <Message M, typename Variant>
    void choice(const Variant& variant)
    {
        std::visit(
            [&]<typename Alt>(const Alt& alt) {
                // Has to be `if constexpr`: std::monostate has no VARIANT_NAME or value, so an
                // ordinary branch would not compile.
                if constexpr (std::same_as<Alt, std::monostate>) {
                    m_out += "null";
                } else {
                    m_out += '{';
                    append_string(m_out, Alt::VARIANT_NAME);
                    m_out += ':';
                    // The mask is looked up under the message owning the group and the
                    // alternative's field name, not its variant name. This is how the row for
                    // "push_message" of "corvanta.proto.To" takes effect.
                    value(alt.value, is_masked_field(M::FULL_NAME, Alt::INFO.name));
                    m_out += '}';
                }
            },
            variant);
    }

    // Numbers and booleans accept the mask flag only so that callers can use one form of call for
    // every type. The flag changes the output of text alone.
    void value(std::int32_t v, bool) { append_integer(m_out, v); }
    void value(std::uint32_t v, bool) { append_integer(m_out, v); }
    void value(std::int64_t v, bool) { append_integer(m_out, v); }
    void value(std::uint64_t v, bool) { append_integer(m_out, v); }
    void value(bool v, bool) { m_out += v ? "true" : "false"; }
    void value(double v, bool) { append_double(m_out, v); }
    void value(const std::string& v, bool masked)
    {
        if (masked) {
            append_string(m_out, mask_text(v));
        } else {
            append_string(m_out, v);
        }
    }
    // Only the size is read here, never the content, whatever the flag says.
    void value(const base::SecretBytes& v, bool) { append_string(m_out, base::mask_length(v.size())); }
    // The two map<string, double> fields (their container type is the codec's choice).
    template <typename Map>
        requires std::same_as<typename Map::key_type, std::string> && std::same_as<typename Map::mapped_type, double>
    void value(const Map& map, bool)
    {
        m_out += '{';
        bool first = true;
        for (const auto& [key, number] : map) {
            if (!first) m_out += ',';
            first = false;
            append_string(m_out, key);
            m_out += ':';
            append_double(m_out, number);
        }
        m_out += '}';
    }
    // An absent value is null even in a masked field, so the log still tells an absent text from
    // an empty one, which appears as a length of zero.
    template <typename T>
    void value(const std::optional<T>& v, bool masked)
    {
        if (v) {
            value(*v, masked);
        } else {
            m_out += "null";
        }
    }
    // The flag goes on to each element, so a masked list of texts still shows how many there are
    // and the length of each.
    template <typename T>
    void value(const std::vector<T>& list, bool masked)
    {
        m_out += '[';
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (i != 0) m_out += ',';
            value(list[i], masked);
        }
        m_out += ']';
    }
    // The flag ends here: the nested message's fields are looked up afresh under its own full
    // name.
    template <Message M>
    void value(const M& m, bool)
    {
        message(m);
    }

private:
    // The visitor for one object. M stays the message that directly holds the visited fields, as
    // the mask lookup requires.
    template <Message M>
    class FieldWriter {
    public:
        explicit FieldWriter(JsonWriter& writer) : m_writer{writer} {}

        template <typename T>
        void field(const FieldInfo& info, const T& v)
        {
            name(info.name);
            m_writer.value(v, is_masked_field(M::FULL_NAME, info.name));
        }
        // Writes the group's name as a key and the chosen alternative as a nested object,
        // "group":{"Variant":payload}, or "group":null when nothing is chosen.
        template <typename Variant>
        void oneof(const OneofInfo& info, const Variant& variant)
        {
            name(info.name);
            m_writer.template choice<M>(variant);
        }

    private:
        // The comma goes before every key except the first, so nothing has to be removed when the
        // object closes.
        void name(std::string_view field)
        {
            if (!m_first) m_writer.m_out += ',';
            m_first = false;
            append_string(m_writer.m_out, field);
            m_writer.m_out += ':';
        }

        JsonWriter& m_writer;
        bool m_first = true;
    };

    std::string& m_out;
};

bool debug_enabled() { return common::log::enabled(common::log::Level::debug, MODULE); }

}  // namespace

bool is_masked_field(std::string_view message_full_name, std::string_view field)
{
    for (const auto& masked : MASKED_FIELDS) {
        if (masked.message == message_full_name && masked.field == field) return true;
    }
    return false;
}

// Counts bytes, not characters: a two-byte UTF-8 letter counts as 2.
std::string mask_text(std::string_view text) { return base::mask_length(text.size()); }

// Lets std::to_chars find the digits, then takes its text apart into sign, digits and exponent and
// lays them out again. 1234.5 arrives as "1.2345e+03", becomes digits "12345" with exponent 3, and
// is written as "1234.5".
void append_double(std::string& out, double value)
{
    // JSON has no notation for NaN or infinity, and the parsing below relies on finding an 'e' in
    // the text.
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    // Shortest round-trip digits in scientific form: "d[.ddd]e±xx".
    char buffer[40];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    std::string_view text{buffer, static_cast<std::size_t>(end - buffer)};
    // With the sign written first, the rest deals with magnitudes only. Negative zero keeps its
    // sign and gives "-0.0".
    if (text.front() == '-') {
        out += '-';
        text.remove_prefix(1);
    }
    const std::size_t e_pos = text.find('e');
    std::string digits;
    for (const char c : text.substr(0, e_pos)) {
        if (c != '.') digits += c;
    }
    int exponent = 0;
    std::string_view exp_text = text.substr(e_pos + 1);
    // std::from_chars accepts a leading minus but not a plus, so without this "+03" would fail to
    // parse and leave the exponent at 0.
    if (exp_text.front() == '+') exp_text.remove_prefix(1);
    std::from_chars(exp_text.data(), exp_text.data() + exp_text.size(), exponent);

    if (exponent >= -5 && exponent <= 15) {
        if (exponent >= 0) {
            const auto int_len = static_cast<std::size_t>(exponent) + 1;
            // All digits belong to the integer part, so zeros fill it up: 1500 has digits "15" and
            // exponent 3, so two zeros follow and the result is "1500.0".
            if (digits.size() <= int_len) {
                out += digits;
                out.append(int_len - digits.size(), '0');
                out += ".0";
            } else {
                out.append(digits, 0, int_len);
                out += '.';
                out.append(digits, int_len);
            }
        } else {
            out += "0.";
            // The zeros between the point and the first digit: 0.0025 has digits "25" and exponent
            // -3, so two zeros are written.
            out.append(static_cast<std::size_t>(-exponent - 1), '0');
            out += digits;
        }
        return;
    }
    out += digits[0];
    if (digits.size() > 1) {
        out += '.';
        out.append(digits, 1);
    }
    // The exponent's sign is written by hand and its magnitude as an integer, which drops the
    // padding of std::to_chars: "1e-06" becomes "1e-6".
    out += exponent < 0 ? "e-" : "e+";
    append_integer(out, exponent < 0 ? -exponent : exponent);
}

void append_string(std::string& out, std::string_view text)
{
    static constexpr char HEX[] = "0123456789abcdef";
    out += '"';
    for (const char c : text) {
        // Where char is signed, the bytes of multi-byte UTF-8 are negative and would pass the test
        // for control characters below. The unsigned value keeps them out, so they are copied
        // unchanged.
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\f': out += "\\f"; break;
        case '\r': out += "\\r"; break;
        default:
            if (byte < 0x20) {
                out += "\\u00";
                out += HEX[byte >> 4];
                out += HEX[byte & 0xF];
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

std::string serialize_to_msg_json(const protocol::To& to)
{
    std::string out;
    JsonWriter{out}.choice<protocol::To>(to.msg);
    return out;
}

std::string serialize_from_msg_json(const protocol::From& from)
{
    std::string out;
    JsonWriter{out}.choice<protocol::From>(from.msg);
    return out;
}

void log_from_ui(const protocol::To& to)
{
    // Tested before the call to write, because its argument would otherwise be serialized in full
    // even when the record is dropped.
    if (!debug_enabled()) return;
    common::log::write(common::log::Level::debug, MODULE, "from ui: " + serialize_to_msg_json(to));
}

void log_to_ui(const protocol::From& from)
{
    using Msg = protocol::From::Msg;
    // These two events are dropped at every log level, before the level is even looked at.
    if (std::holds_alternative<Msg::PublicOrderCreated>(from.msg) ||
        std::holds_alternative<Msg::PublicOrderRemoved>(from.msg)) {
        return;
    }
    if (!debug_enabled()) return;
    common::log::write(common::log::Level::debug, MODULE, "to ui: " + serialize_from_msg_json(from));
}

}  // namespace corvanta::client::debug_json
