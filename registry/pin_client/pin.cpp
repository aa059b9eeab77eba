/*
 * Sits between the worker's texts and the PIN-server client. On the way in, a proxy and the
 * built-in settings become a client, the client encrypts, and the record leaves as JSON or as four
 * hex texts. On the way out, the record is parsed and checked before a client is built, so
 * unreadable input fails without network traffic. Client errors pass through one mapping to the
 * three kinds shown to the user. The overloads that take a client do the work; those that take a
 * proxy build the client and delegate.
 */
#include "registry/pin_client/pin.h"

#include <arpa/inet.h>

#include <cstdlib>

#include "api/json/value.h"
#include "api/json/writer.h"
#include "common/log/panic_handler.h"
#include "registry/http/http.h"

namespace corvanta::registry::pin_client {
namespace {

std::unexpected<PinError> pin_failure(PinErrorKind kind, std::string detail = {})
{
    return std::unexpected<PinError>{PinError{kind, std::move(detail)}};
}

// Being noreturn, it lets callers use a value after their check without a further branch, as
// server_settings does when it dereferences the key.
[[noreturn]] void const_must_be_valid() { common::panic("const must be valid"); }

bool is_loopback_url(std::string_view url)
{
    if (url.starts_with("http://")) url.remove_prefix(7);
    else if (url.starts_with("https://")) url.remove_prefix(8);
    else return false;
    std::string host;
    if (url.starts_with('[')) {
        const auto close = url.find(']');
        if (close == std::string_view::npos) return false;
        host = std::string{url.substr(1, close - 1)};
    } else {
        host = std::string{url.substr(0, url.find_first_of(":/"))};
    }
    if (host == "localhost") return true;
    in_addr v4{};
    if (inet_pton(AF_INET, host.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    return inet_pton(AF_INET6, host.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
}

template <std::size_t N>
base::Result<std::array<std::uint8_t, N>> hex_member(const api::json::Value& value, std::string_view name)
{
    const auto* text = std::get_if<std::string>(&value.data);
    if (text == nullptr) return base::fail(base::ErrorCode::invalid_input, "invalid type for `" + std::string{name} + "`, expected a string");
    auto bytes = base::from_hex(*text);
    if (!bytes) return std::unexpected{bytes.error()};
    // The exact length must be settled before the copy below, which writes as many bytes as were
    // decoded into an array of N.
    if (bytes->size() != N)
        return base::fail(base::ErrorCode::invalid_input,
                          "invalid length " + std::to_string(bytes->size()) + " of `" + std::string{name} + "`");
    std::array<std::uint8_t, N> out{};
    std::copy(bytes->begin(), bytes->end(), out.begin());
    return out;
}

// Text a person typed: what a PIN-protected record holds. Noise from a wrong key
// almost never passes this.
bool plausible_text(base::ByteSpan bytes)
{
    // UTF-8 goes first because the loop looks at single bytes: those from 0x80 up pass it, as they
    // are already known to belong to valid sequences.
    if (utf8_error(bytes)) return false;
    for (const auto c : bytes)
        if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7f) return false;
    return true;
}

}  // namespace

std::string PinError::text() const
{
    switch (kind) {
    case PinErrorKind::WrongPin: return "Wrong pin";
    case PinErrorKind::NetworkError: return "Network error: " + detail;
    case PinErrorKind::InvalidData: return "Invalid data: " + detail;
    }
    // Reached only if kind holds a value outside the enumerators; the switch has no default, so a
    // compiler can warn when a new kind is left out.
    return detail;
}

// The two wrong-PIN kinds come from different checks on a record: a mismatching hmac gives
// InvalidPin, and failed unpadding gives Decryption. Their detail is dropped, while the other
// kinds keep the client's text: a failed handshake is finally shown as "Network error: Failed
// handshake with PIN server".
PinError to_pin_error(const Error& error)
{
    switch (error.kind) {
    case ErrorKind::Decryption:
    case ErrorKind::InvalidPin: return PinError{PinErrorKind::WrongPin, {}};
    case ErrorKind::HandshakeFailed:
    case ErrorKind::InvalidResponse:
    case ErrorKind::ServerCallFailed: return PinError{PinErrorKind::NetworkError, error.text()};
    case ErrorKind::BitcoinHexToBytesError:
    case ErrorKind::InvalidHmac:
    case ErrorKind::Json:
    case ErrorKind::Secp256k1: return PinError{PinErrorKind::InvalidData, error.text()};
    }
    return PinError{PinErrorKind::InvalidData, error.text()};
}

ServerSettings server_settings()
{
    std::string url = CORVANTA_PIN_SERVER_URL;
    std::string key_hex = CORVANTA_PIN_SERVER_PUBKEY;
    const char* url_override = std::getenv("CORVANTA_PIN_SERVER_URL");
    if (url_override != nullptr && is_loopback_url(url_override)) {
        url = url_override;
        // Read only inside this branch: a key override without an accepted URL override is
        // ignored, and a URL override alone keeps the built-in key.
        if (const char* key_override = std::getenv("CORVANTA_PIN_SERVER_PUBKEY")) key_hex = key_override;
    }
    if (!url.starts_with("https://") && !url.starts_with("http://")) const_must_be_valid();
    auto key = liquid::PublicKey::from_hex(key_hex);
    // 66 hex digits are the 33 bytes of a compressed public key; any other length is refused even
    // if it parses. The check runs after the overrides, so a malformed override stops the process
    // just like a malformed built-in value.
    if (!key || key_hex.size() != 66) const_must_be_valid();
    return ServerSettings{std::move(url), *key};
}

std::expected<PinClient, PinError> new_pin_client(const std::optional<common::types::ProxyAddress>& proxy)
{
    auto settings = server_settings();
    PinClient client{std::move(settings.base_url), settings.server_key, std::nullopt};
    if (proxy) {
        client.proxy = proxy->to_string();
        // Checked here so that a refused proxy is reported as invalid data. Left to the first
        // request, the same refusal would surface as a failed handshake, that is, as a network
        // error.
        if (auto checked = http::check_proxy(*client.proxy); !checked)
            return pin_failure(PinErrorKind::InvalidData, "Invalid proxy: " + checked.error().text());
    }
    return client;
}

std::string write_pin_data(const PinData& record)
{
    api::json::Writer w;
    w.begin_object();
    w.key("encrypted_data");
    w.string(base::to_hex(record.encrypted_data));
    w.key("pin_identifier");
    w.string(base::to_hex(record.pin_identifier));
    w.key("salt");
    w.string(base::to_hex(record.salt));
    w.key("hmac");
    // The member is written even when there is no hmac, so the text has the same four members in
    // either case.
    if (record.hmac) w.string(base::to_hex(*record.hmac));
    else w.null();
    w.end_object();
    return w.take();
}

base::Result<PinData> read_pin_data(std::string_view json)
{
    api::json::Value value;
    std::string error;
    if (!api::json::parse_value(json, value, error)) return base::fail(base::ErrorCode::invalid_input, error);
    const auto* object = std::get_if<api::json::Object>(&value.data);
    if (object == nullptr) return base::fail(base::ErrorCode::invalid_input, "invalid type: expected struct PinData");
    PinData record;
    // Indexed like NAMES: entries 0 to 2 are required and 3, the hmac, is optional. The branches
    // below rely on this order, so a change to NAMES must be matched there and in the final loop.
    bool seen[4] = {false, false, false, false};
    static constexpr std::string_view NAMES[4] = {"encrypted_data", "pin_identifier", "salt", "hmac"};
    for (const auto& [key, member] : *object) {
        std::size_t index = 4;
        for (std::size_t i = 0; i < 4; ++i)
            if (key == NAMES[i]) index = i;
        // 4 is one past the last name and marks a member that is not part of the record.
        if (index == 4) continue;
        if (seen[index]) return base::fail(base::ErrorCode::invalid_input, "duplicate field `" + key + "`");
        // Set before the value is examined, so "hmac": null also counts as seen and a second hmac
        // is refused.
        seen[index] = true;
        if (index == 0) {
            const auto* text = std::get_if<std::string>(&member.data);
            if (text == nullptr)
                return base::fail(base::ErrorCode::invalid_input, "invalid type for `encrypted_data`, expected a string");
            auto bytes = base::from_hex(*text);
            if (!bytes) return std::unexpected{bytes.error()};
            record.encrypted_data = std::move(*bytes);
        } else if (index == 1) {
            auto bytes = hex_member<32>(member, key);
            if (!bytes) return std::unexpected{bytes.error()};
            record.pin_identifier = *bytes;
        } else if (index == 2) {
            auto bytes = hex_member<16>(member, key);
            if (!bytes) return std::unexpected{bytes.error()};
            record.salt = *bytes;
        } else if (!member.is_null()) {
            auto bytes = hex_member<32>(member, key);
            if (!bytes) return std::unexpected{bytes.error()};
            record.hmac = *bytes;
        }
    }
    // Stops at 3 because a record without an hmac is valid; its absence and null both leave
    // record.hmac empty.
    for (std::size_t i = 0; i < 3; ++i)
        if (!seen[i]) return base::fail(base::ErrorCode::invalid_input, "missing field `" + std::string{NAMES[i]} + "`");
    return record;
}

std::expected<std::string, PinError> encrypt_pin_data(const PinClient& client, std::string_view data,
                                                      std::string_view pin)
{
    auto record = encrypt_with_pin(client, base::as_bytes(data), pin);
    if (!record) return std::unexpected{to_pin_error(record.error())};
    return write_pin_data(*record);
}

std::expected<base::SecretBytes, PinError> decrypt_pin_data(const PinClient& client, std::string_view json,
                                                            std::string_view pin)
{
    const auto record = read_pin_data(json);
    if (!record) return pin_failure(PinErrorKind::InvalidData, "Can't decrypt PinData: " + record.error().text());
    auto plain = decrypt_with_pin(client, *record, pin);
    if (!plain) return std::unexpected{to_pin_error(plain.error())};
    // Without an hmac nothing has vouched for the key, so implausible content is taken as the sign
    // of a wrong PIN. With one, the client has already matched it, so content that is not UTF-8 is
    // a fault of the data and not of the PIN.
    if (!record->hmac) {
        if (!plausible_text(plain->span())) return pin_failure(PinErrorKind::WrongPin);
    } else if (auto bad = utf8_error(plain->span())) {
        return pin_failure(PinErrorKind::InvalidData, "Invalid utf8 decrypted: " + *bad);
    }
    // The dereferenced result is not a plain local name, so without std::move this would ask for a
    // copy of the secret.
    return std::move(*plain);
}

std::expected<std::string, PinError> encrypt_pin_data(std::string_view data, std::string_view pin,
                                                      const std::optional<common::types::ProxyAddress>& proxy)
{
    auto client = new_pin_client(proxy);
    if (!client) return std::unexpected{client.error()};
    return encrypt_pin_data(*client, data, pin);
}

std::expected<base::SecretBytes, PinError> decrypt_pin_data(std::string_view json, std::string_view pin,
                                                            const std::optional<common::types::ProxyAddress>& proxy)
{
    // The record is read first so that a damaged one never costs a request.
    if (auto record = read_pin_data(json); !record)
        return pin_failure(PinErrorKind::InvalidData, "Can't decrypt PinData: " + record.error().text());
    auto client = new_pin_client(proxy);
    if (!client) return std::unexpected{client.error()};
    // Passes the JSON on, not the record parsed above, so the text is parsed a second time there.
    return decrypt_pin_data(*client, json, pin);
}

std::expected<std::optional<common::types::ProxyAddress>, PinError> resolve_proxy(const std::optional<ProxyHost>& proxy)
{
    if (!proxy) return std::optional<common::types::ProxyAddress>{};
    // Only an IPv6 literal has a colon in its host. It needs brackets to keep the port apart: host
    // "::1" with port 9050 becomes "[::1]:9050". The port goes into the text as given, and judging
    // it is left to the parser.
    const bool ipv6 = proxy->host.find(':') != std::string::npos;
    const auto text = (ipv6 ? "[" + proxy->host + "]" : proxy->host) + ":" + std::to_string(proxy->port);
    auto address = common::types::parse_proxy_address(text);
    if (!address) return pin_failure(PinErrorKind::InvalidData, "Invalid proxy: " + address.error().text());
    return std::optional<common::types::ProxyAddress>{*address};
}

std::expected<PinRecordTexts, PinError> encrypt_pin_request(std::string_view mnemonic, std::string_view pin,
                                                            const std::optional<ProxyHost>& proxy)
{
    auto address = resolve_proxy(proxy);
    if (!address) return std::unexpected{address.error()};
    auto client = new_pin_client(*address);
    if (!client) return std::unexpected{client.error()};
    auto record = encrypt_with_pin(*client, base::as_bytes(mnemonic), pin);
    if (!record) return std::unexpected{to_pin_error(record.error())};
    // Filled by position in the order of PinRecordTexts. The first three members are all strings,
    // so a swap would compile and yield a record that cannot be opened.
    PinRecordTexts texts{base::to_hex(record->salt), base::to_hex(record->encrypted_data),
                         base::to_hex(record->pin_identifier), std::nullopt};
    if (record->hmac) texts.hmac = base::to_hex(*record->hmac);
    return texts;
}

std::expected<base::SecretBytes, PinError> decrypt_pin_request(std::string_view pin, const PinRecordTexts& record,
                                                               const std::optional<ProxyHost>& proxy)
{
    api::json::Writer w;
    w.begin_object();
    w.key("salt");
    w.string(record.salt);
    w.key("encrypted_data");
    w.string(record.encrypted_data);
    w.key("pin_identifier");
    w.string(record.pin_identifier);
    w.key("hmac");
    if (record.hmac && !record.hmac->empty()) w.string(*record.hmac);
    else w.null();
    w.end_object();
    const auto json = w.take();
    // Read before resolve_proxy, which can block on a name lookup, so a damaged record fails at
    // once. The parsed result is dropped because decrypt_pin_data takes the text.
    if (auto read = read_pin_data(json); !read)
        return pin_failure(PinErrorKind::InvalidData, "Can't decrypt PinData: " + read.error().text());
    auto address = resolve_proxy(proxy);
    if (!address) return std::unexpected{address.error()};
    return decrypt_pin_data(json, pin, *address);
}

std::optional<std::string> utf8_error(base::ByteSpan bytes)
{
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto c = bytes[i];
        std::size_t length = 0;
        std::uint32_t cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        }
        // The lead byte gives the length and the top bits of the code point. For C3 A9 the length
        // is 2 and cp starts at 3; the second byte makes it (3 << 6) | 0x29 = 0xE9. A stray
        // continuation byte (0x80 to 0xBF) matches no pattern and is refused.
        if ((c & 0xe0) == 0xc0) { length = 2; cp = c & 0x1fu; }
        else if ((c & 0xf0) == 0xe0) { length = 3; cp = c & 0x0fu; }
        else if ((c & 0xf8) == 0xf0) { length = 4; cp = c & 0x07u; }
        else return "invalid utf-8 sequence of 1 bytes from index " + std::to_string(i);
        // Must precede the loop below, which reads up to length - 1 bytes ahead without a bounds
        // check of its own. E2 82 at the end of the input needs three bytes and is reported as
        // incomplete.
        if (i + length > bytes.size()) return "incomplete utf-8 byte sequence from index " + std::to_string(i);
        for (std::size_t k = 1; k < length; ++k) {
            if ((bytes[i + k] & 0xc0) != 0x80)
                return "invalid utf-8 sequence of " + std::to_string(k) + " bytes from index " + std::to_string(i);
            cp = (cp << 6) | (bytes[i + k] & 0x3fu);
        }
        // Smallest code point for each length; entries 0 and 1 are never used. C0 80 decodes to 0,
        // below 0x80, and is refused as overlong. F4 90 80 80 decodes to 0x110000 and fails the
        // upper limit.
        static constexpr std::uint32_t MIN[5] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < MIN[length] || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff))
            return "invalid utf-8 sequence of " + std::to_string(length) + " bytes from index " + std::to_string(i);
        i += length;
    }
    return std::nullopt;
}

}  // namespace corvanta::registry::pin_client
