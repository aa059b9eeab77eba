#pragma once
// Client of a Jade-style PIN server: protects a byte string under a PIN. The data is
// encrypted locally with a 32-byte key that the server hands out for one PIN entry; the
// key is fetched over a session that authenticates the server against a pinned key
// (signed handshake), agrees an ephemeral ECDH secret and protects both directions
// with AES-256-CBC and HMAC-SHA256. Stateless: every operation is one handshake and
// one call, nothing is retried.
//
// Thread: any; each call blocks its thread for two HTTP exchanges, each bounded by the
// client's time-outs.

#include <chrono>
#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include "base/bytes.h"
#include "base/secret.h"
#include "liquid/crypto/keys.h"

namespace corvanta::registry::pin_client {

enum class ErrorKind {
    BitcoinHexToBytesError,
    InvalidHmac,
    Decryption,
    HandshakeFailed,
    Json,
    InvalidPin,
    InvalidResponse,
    Secp256k1,
    ServerCallFailed,
};

/// A failed operation: its kind and the underlying detail (hex, JSON, cipher texts).
struct Error {
    ErrorKind kind;
    std::string detail;
    /// "Invalid HMAC", "Couldn't decrypt data: <detail>", "Failed handshake with PIN server",
    /// "The PIN is not valid", "Received an invalid response from the PIN server",
    /// "Failed calling the PIN server"; the detail alone for the hex, JSON and curve kinds.
    [[nodiscard]] std::string text() const;
};

template <typename T>
using Result = std::expected<T, Error>;

/// A protected record. `encrypted_data` is AES-256-CBC of the data under the server's
/// key with `salt` as vector; `hmac` is HMAC-SHA256 under that key over salt ‖ data
/// (absent in old records). Public data: the key never leaves the server unprotected.
struct PinData {
    base::Bytes encrypted_data;
    std::array<std::uint8_t, 32> pin_identifier{};
    std::array<std::uint8_t, 16> salt{};
    std::optional<std::array<std::uint8_t, 32>> hmac;
    friend bool operator==(const PinData&, const PinData&) = default;
};

/// The configured client for one operation.
struct PinClient {
    std::string base_url;  ///< scheme and host, e.g. "https://pin.example"; a trailing "/" is ignored
    liquid::PublicKey server_key;  ///< signs the server's handshakes
    std::optional<std::string> proxy;  ///< "socks5://addr:port" or none
    std::chrono::milliseconds connect_timeout = std::chrono::seconds(30);
    /// Bound on each of the two exchanges, so an operation never takes longer than twice it.
    std::chrono::milliseconds exchange_timeout = std::chrono::seconds(30);
};

enum class Operation { get_pin, set_pin };

/// Handshake, then one `get_pin`/`set_pin` call; returns the server's 32-byte key for
/// the entry named by `pin_identifier` and `pin`. Errors as listed on ErrorKind; a key of
/// another length than 32 is InvalidResponse. Nothing PIN-derived is sent before the
/// handshake signature verified. Constant time in: pin, pin_identifier, session keys.
[[nodiscard]] Result<base::Secret<32>> pin_server_request(const PinClient& client, std::string_view pin,
                                                          const liquid::PrivateKey& pin_identifier, Operation operation);

/// Protects `data` under `pin` with a fresh server entry. Errors: those of
/// pin_server_request. Constant time in: data contents, pin.
[[nodiscard]] Result<PinData> encrypt_with_pin(const PinClient& client, base::ByteSpan data, std::string_view pin);

/// Opens a record made by encrypt_with_pin. Errors: those of pin_server_request;
/// InvalidPin when the record's hmac does not match the returned key (compared in
/// constant time); Decryption when the data does not decrypt. The result is a secret.
[[nodiscard]] Result<base::SecretBytes> decrypt_with_pin(const PinClient& client, const PinData& record,
                                                         std::string_view pin);

}  // namespace corvanta::registry::pin_client
