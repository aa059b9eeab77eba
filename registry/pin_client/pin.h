#pragma once
// PIN protection of wallet data as the worker uses it: builds a PIN-server client from
// the built-in server settings and the worker's proxy, carries records as PIN data JSON
// text, and reduces every failure to one of three kinds the UI tells apart.
//
// Thread: the worker's; each call blocks for two bounded HTTP exchanges. Stateless.

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include "base/secret.h"
#include "common/types/proxy_address.h"
#include "registry/pin_client/pin_client.h"

namespace corvanta::registry::pin_client {

enum class PinErrorKind : std::uint8_t { WrongPin = 1, NetworkError = 2, InvalidData = 3 };

/// A failure as the UI sees it. `code()` is the UI's error code (1, 2, 3).
struct PinError {
    PinErrorKind kind;
    std::string detail;  ///< empty for WrongPin
    /// "Wrong pin", "Network error: <detail>" or "Invalid data: <detail>".
    [[nodiscard]] std::string text() const;
    [[nodiscard]] int code() const { return static_cast<int>(kind); }
};

/// Maps a client failure: Decryption, InvalidPin -> WrongPin; HandshakeFailed,
/// InvalidResponse, ServerCallFailed -> NetworkError; the rest -> InvalidData. The
/// detail is the client error's own text.
[[nodiscard]] PinError to_pin_error(const Error& error);

/// The built-in server: the build's CORVANTA_PIN_SERVER_URL and CORVANTA_PIN_SERVER_PUBKEY.
/// For development and tests the environment variables of the same names replace them,
/// but only when the URL's host is a loopback address (127.0.0.0/8, [::1], localhost);
/// the key override is taken only together with such a URL. An invalid built-in value
/// stops the process ("const must be valid"). Variable time.
struct ServerSettings {
    std::string base_url;
    liquid::PublicKey server_key;
};
[[nodiscard]] ServerSettings server_settings();

/// A client for the built-in server, through `proxy` when given. Errors: InvalidData
/// "Invalid proxy: <reason>" when the HTTP layer refuses the proxy text.
[[nodiscard]] std::expected<PinClient, PinError> new_pin_client(const std::optional<common::types::ProxyAddress>& proxy);

/// PIN data JSON: {"encrypted_data","pin_identifier","salt","hmac"} in this order, lower-case
/// hex, "hmac" null when absent. Never fails.
[[nodiscard]] std::string write_pin_data(const PinData& record);
/// Reads PIN data JSON: members in any order, hex in either case, unknown members skipped;
/// a repeated or missing required member, bad hex or a wrong length is an error (its text).
[[nodiscard]] base::Result<PinData> read_pin_data(std::string_view json);

/// Protects the UTF-8 bytes of `data` under `pin`; returns the record as PIN data JSON.
[[nodiscard]] std::expected<std::string, PinError> encrypt_pin_data(std::string_view data, std::string_view pin,
                                                                    const std::optional<common::types::ProxyAddress>& proxy);

/// Opens a record given as PIN data JSON. Errors: InvalidData "Can't decrypt PinData: ..."
/// for unreadable JSON (no request is sent); the mapped client failures; for a record
/// with an hmac, InvalidData "Invalid utf8 decrypted: ..." when the authenticated
/// content is not UTF-8. A record without an hmac is only checked by its padding, so a
/// wrong PIN can decrypt it to noise: content that is not UTF-8 text without control
/// characters (tab, line feed and carriage return allowed) is reported as WrongPin.
[[nodiscard]] std::expected<base::SecretBytes, PinError> decrypt_pin_data(
    std::string_view json, std::string_view pin, const std::optional<common::types::ProxyAddress>& proxy);

/// Tests and the two calls above: the same operations against an explicit client.
[[nodiscard]] std::expected<std::string, PinError> encrypt_pin_data(const PinClient& client, std::string_view data,
                                                                    std::string_view pin);
[[nodiscard]] std::expected<base::SecretBytes, PinError> decrypt_pin_data(const PinClient& client,
                                                                          std::string_view json, std::string_view pin);

// ---- The worker's side: records as the four texts the UI keeps, proxies as host and port.

/// The record as the UI keeps it: hex texts, `hmac` none or empty when the record has none.
struct PinRecordTexts {
    std::string salt;
    std::string encrypted_data;
    std::string pin_identifier;
    std::optional<std::string> hmac;
};

/// A proxy as the UI gives it.
struct ProxyHost {
    std::string host;
    std::int32_t port = 0;
};

/// Resolves the UI's proxy (blocking when the host is a name). Errors: InvalidData
/// "Invalid proxy: <reason>".
[[nodiscard]] std::expected<std::optional<common::types::ProxyAddress>, PinError> resolve_proxy(
    const std::optional<ProxyHost>& proxy);

/// `To.EncryptPin`: protects the mnemonic; the answer's four texts, or the PinError whose
/// text() the answer carries.
[[nodiscard]] std::expected<PinRecordTexts, PinError> encrypt_pin_request(std::string_view mnemonic,
                                                                          std::string_view pin,
                                                                          const std::optional<ProxyHost>& proxy);

/// `To.DecryptPin`: the record is written in the worker's member order ("salt",
/// "encrypted_data", "pin_identifier", "hmac", an empty hmac as null) and opened. The
/// answer is the mnemonic, or the PinError's text() and code().
[[nodiscard]] std::expected<base::SecretBytes, PinError> decrypt_pin_request(std::string_view pin,
                                                                             const PinRecordTexts& record,
                                                                             const std::optional<ProxyHost>& proxy);

/// Empty when `bytes` is valid UTF-8 (no overlong forms, surrogates or values above
/// U+10FFFF); else "invalid utf-8 sequence ... from index N". Variable time.
[[nodiscard]] std::optional<std::string> utf8_error(base::ByteSpan bytes);

}  // namespace corvanta::registry::pin_client
