/*
 * Runs the client side of the PIN-server protocol and uses the 32-byte key it yields to seal or
 * open a record. Each operation makes two POSTs: a handshake that brings a signed server key, then
 * an encrypted and authenticated call that carries the hashed PIN. Session keys come from an ECDH
 * between the server's handshake key and a one-time client key, so both POSTs belong to one run.
 * Sealing makes a new identifier key and stores it in the record; opening reads it back to sign
 * its own request. Nothing is kept between calls.
 */
#include "registry/pin_client/pin_client.h"

#include <openssl/crypto.h>

#include "api/json/value.h"
#include "api/json/writer.h"
#include "common/log/panic_handler.h"
#include "liquid/crypto/hash.h"
#include "registry/http/http.h"
#include "registry/pin_client/crypto.h"

namespace corvanta::registry::pin_client {
namespace {

// Both replies are two short hex members; anything far longer is not a PIN server.
constexpr std::size_t MAX_REPLY_BYTES = 64u << 10;

std::unexpected<Error> failure(ErrorKind kind, std::string detail = {})
{
    return std::unexpected<Error>{Error{kind, std::move(detail)}};
}

// The OS random source failing leaves nothing sound to do: stop rather than derive
// keys from whatever the buffer held.
void random_or_die(std::span<std::uint8_t> out)
{
    if (!liquid::random_fill(out)) common::panic("random source failed");
}

liquid::PrivateKey random_private_key()
{
    for (;;) {
        // Declared inside the loop because from_secret takes it by move; each try needs a fresh
        // value.
        base::Secret<32> bytes;
        random_or_die(bytes.mutable_span());
        // An out-of-range scalar (probability 2^-128) is drawn again.
        if (auto key = liquid::PrivateKey::from_secret(std::move(bytes))) return std::move(*key);
    }
}

// Trailing slashes are dropped, so a base URL gives the same endpoint with or without them.
std::string join_url(std::string_view base, std::string_view name)
{
    while (base.ends_with('/')) base.remove_suffix(1);
    return std::string{base} + "/" + std::string{name};
}

// Reads a reply object of string members: any order, unknown members skipped, repeated
// or missing ones refused, nothing but whitespace after the object.
Result<std::array<std::string, 2>> read_two_strings(const std::string& body, std::string_view first,
                                                    std::string_view second)
{
    api::json::Value value;
    std::string error;
    if (!api::json::parse_value(body, value, error)) return failure(ErrorKind::Json, error);
    const auto* object = std::get_if<api::json::Object>(&value.data);
    if (object == nullptr) return failure(ErrorKind::Json, "invalid type: expected a JSON object");
    std::array<std::optional<std::string>, 2> found;
    // The result follows the order of these names, not the order in the reply, so callers can rely
    // on index 0 being the first name they passed.
    const std::array<std::string_view, 2> names{first, second};
    for (const auto& [key, member] : *object) {
        for (std::size_t i = 0; i < 2; ++i) {
            if (key != names[i]) continue;
            if (found[i]) return failure(ErrorKind::Json, "duplicate field `" + key + "`");
            const auto* text = std::get_if<std::string>(&member.data);
            if (text == nullptr) return failure(ErrorKind::Json, "invalid type: expected a string for `" + key + "`");
            found[i] = *text;
        }
    }
    // Both entries must be present before the dereferences below.
    for (std::size_t i = 0; i < 2; ++i)
        if (!found[i]) return failure(ErrorKind::Json, "missing field `" + std::string{names[i]} + "`");
    return std::array<std::string, 2>{std::move(*found[0]), std::move(*found[1])};
}

// The hash is kept beside the parsed key because the signature is checked over the key bytes as
// the server sent them.
struct Handshake {
    liquid::PublicKey ske;
    liquid::Digest32 ske_hash;
    liquid::EcdsaSignature sig;
};

Result<Handshake> read_handshake(const std::string& body)
{
    auto members = read_two_strings(body, "sig", "ske");
    if (!members) return std::unexpected{members.error()};
    const auto sig_bytes = base::from_hex((*members)[0]);
    if (!sig_bytes) return failure(ErrorKind::Json, sig_bytes.error().text());
    // A compact signature is two 32-byte numbers, 64 bytes in all.
    if (sig_bytes->size() != 64) return failure(ErrorKind::Json, "invalid signature length");
    auto sig = liquid::EcdsaSignature::from_compact(*sig_bytes);
    if (!sig) return failure(ErrorKind::Json, sig.error().text());
    const auto ske_bytes = base::from_hex((*members)[1]);
    if (!ske_bytes) return failure(ErrorKind::Json, ske_bytes.error().text());
    auto ske = liquid::PublicKey::parse(*ske_bytes);
    if (!ske) return failure(ErrorKind::Json, ske.error().text());
    return Handshake{*ske, liquid::sha256(*ske_bytes), *sig};
}

struct SessionKeys {
    base::Secret<32> request_encryption;
    base::Secret<32> request_authentication;
    base::Secret<32> reply_encryption;
    base::Secret<32> reply_authentication;
};

// Gives each direction and purpose its own key: HMAC-SHA256 of a one-byte label, keyed with the
// shared secret. The labels 0 to 3 follow the member order of SessionKeys. Both are part of the
// protocol: with a changed label or order the two sides would no longer hold the same keys.
SessionKeys session_keys(const base::Secret<32>& shared)
{
    auto derive = [&](std::uint8_t label) { return hmac_secret(shared.span(), std::span<const std::uint8_t>{&label, 1}); };
    return SessionKeys{derive(0), derive(1), derive(2), derive(3)};
}

}  // namespace

std::string Error::text() const
{
    switch (kind) {
    case ErrorKind::BitcoinHexToBytesError: return detail;
    case ErrorKind::InvalidHmac: return "Invalid HMAC";
    case ErrorKind::Decryption: return "Couldn't decrypt data: " + detail;
    case ErrorKind::HandshakeFailed: return "Failed handshake with PIN server";
    case ErrorKind::Json: return detail;
    case ErrorKind::InvalidPin: return "The PIN is not valid";
    case ErrorKind::InvalidResponse: return "Received an invalid response from the PIN server";
    case ErrorKind::Secp256k1: return detail;
    case ErrorKind::ServerCallFailed: return "Failed calling the PIN server";
    }
    return detail;
}

// Gets the record key from the server for this PIN and identifier. The steps build on each other:
// the verified handshake key feeds the ECDH, the ECDH feeds the session keys, and those protect
// the request and check the reply. Setting and getting differ only in the endpoint name.
Result<base::Secret<32>> pin_server_request(const PinClient& client, std::string_view pin,
                                            const liquid::PrivateKey& pin_identifier, Operation operation)
{
    http::Request handshake_request;
    handshake_request.method = "POST";
    handshake_request.url = join_url(client.base_url, "start_handshake");
    handshake_request.proxy = client.proxy;
    handshake_request.connect_timeout = client.connect_timeout;
    handshake_request.total_timeout = client.exchange_timeout;
    handshake_request.max_body_bytes = MAX_REPLY_BYTES;
    const auto handshake_reply = http::perform(handshake_request);
    // Covers both a failed exchange and an HTTP error status. The HTTP layer's own text is not
    // carried over, so the caller sees only the kind.
    if (!handshake_reply || handshake_reply->status >= 400) return failure(ErrorKind::HandshakeFailed);
    const auto handshake = read_handshake(handshake_reply->body);
    if (!handshake) return std::unexpected{handshake.error()};
    // Ties the handshake key to the server key held by the client. It must come before the ECDH:
    // with an unverified key, the PIN hash would be encrypted for whoever answered.
    if (!liquid::ecdsa_verify(client.server_key, handshake->ske_hash, handshake->sig))
        return failure(ErrorKind::Secp256k1, "signature failed verification");

    // A new key for each call makes the session keys differ each time, even for the same PIN and
    // identifier.
    const auto ephemeral = random_private_key();
    const auto cke = ephemeral.public_key().compressed();
    const auto keys = session_keys(liquid::ecdh_sha256(handshake->ske, ephemeral));

    // Payload: PIN secret ‖ entropy ‖ recoverable signature over SHA-256(cke ‖ PIN secret ‖ entropy).
    base::SecretBytes payload(129);
    // The PIN itself is not sent, only its SHA-256, in bytes 0 to 31 of the payload. Random
    // entropy fills bytes 32 to 63, and the 65-byte signature fills bytes 64 to 128, which makes
    // up the 129.
    const auto pin_secret = liquid::sha256(base::as_bytes(pin));
    std::copy(pin_secret.begin(), pin_secret.end(), payload.data());
    random_or_die({payload.data() + 32, 32});
    // 97 is the 33-byte compressed client key plus the first 64 payload bytes. Signing the client
    // key too binds the signature to this session.
    base::SecretBytes message(97);
    std::copy(cke.begin(), cke.end(), message.data());
    std::copy(payload.data(), payload.data() + 64, message.data() + 33);
    // The request has no field for the identifier's public key; a recoverable signature lets it be
    // computed from the signature and the message.
    const auto signature = liquid::ecdsa_sign_recoverable(pin_identifier, liquid::sha256(message.span())).to_bytes();
    std::copy(signature.begin(), signature.end(), payload.data() + 64);

    std::array<std::uint8_t, 16> iv{};
    random_or_die(iv);
    // The vector travels in front of the ciphertext, as the receiver needs it to decrypt.
    base::Bytes encrypted(iv.begin(), iv.end());
    const auto ciphertext = aes256_cbc_encrypt(keys.request_encryption, iv, payload.span());
    // 129 bytes pad to the next multiple of 16, which is 144; with the vector, 160 bytes are sent.
    if (ciphertext.size() != 144) common::panic("assertion failed: ciphertext.size() == 144");
    encrypted.insert(encrypted.end(), ciphertext.begin(), ciphertext.end());
    // The MAC covers the client key, the vector and the ciphertext, in this order, so a change to
    // any of them shows.
    base::Bytes authenticated(cke.begin(), cke.end());
    authenticated.insert(authenticated.end(), encrypted.begin(), encrypted.end());
    const auto request_hmac = hmac_secret(keys.request_authentication.span(), authenticated);

    api::json::Writer body;
    body.begin_object();
    body.key("cke");
    body.string(base::to_hex(cke));
    body.key("encrypted_data");
    body.string(base::to_hex(encrypted));
    body.key("hmac_encrypted_data");
    body.string(base::to_hex(request_hmac.span()));
    body.key("ske");
    // Names the handshake key this request was built on, in compressed form whatever form it
    // arrived in.
    body.string(base::to_hex(handshake->ske.compressed()));
    body.end_object();

    http::Request call;
    call.method = "POST";
    call.url = join_url(client.base_url, operation == Operation::get_pin ? "get_pin" : "set_pin");
    call.headers = {"Content-Type: application/json"};
    call.body = body.take();
    call.proxy = client.proxy;
    call.connect_timeout = client.connect_timeout;
    call.total_timeout = client.exchange_timeout;
    call.max_body_bytes = MAX_REPLY_BYTES;
    const auto reply = http::perform(call);
    if (!reply || reply->status >= 400) return failure(ErrorKind::ServerCallFailed);
    const auto members = read_two_strings(reply->body, "encrypted_key", "hmac");
    if (!members) return std::unexpected{members.error()};
    const auto& [encrypted_key_hex, hmac_hex] = *members;

    const auto encrypted_key = base::from_hex(encrypted_key_hex);
    if (!encrypted_key) return failure(ErrorKind::BitcoinHexToBytesError, encrypted_key.error().text());
    // Computed over the vector and ciphertext together, before anything is decrypted, so altered
    // replies never reach the padding check.
    const auto expected_hmac = hmac_secret(keys.reply_authentication.span(), *encrypted_key);
    const auto received_hmac = base::from_hex(hmac_hex);
    // A malformed MAC is InvalidHmac and a well-formed one that does not match is InvalidResponse.
    // The length must be checked first, as the comparison reads 32 bytes.
    if (!received_hmac || received_hmac->size() != 32) return failure(ErrorKind::InvalidHmac);
    if (CRYPTO_memcmp(expected_hmac.data(), received_hmac->data(), 32) != 0) return failure(ErrorKind::InvalidResponse);
    // Guards the 16-byte vector view and the subspan below. With exactly 16 bytes the ciphertext
    // is empty, and decryption reports "invalid length".
    if (encrypted_key->size() < 16) return failure(ErrorKind::InvalidResponse);

    const std::span<const std::uint8_t, 16> reply_iv{encrypted_key->data(), 16};
    auto server_key = aes256_cbc_decrypt(keys.reply_encryption, reply_iv,
                                         base::ByteSpan{*encrypted_key}.subspan(16));
    if (!server_key) return failure(ErrorKind::Decryption, server_key.error().text());
    // Anything but an AES-256 key cannot protect the record: refuse it before use.
    if (server_key->size() != 32) return failure(ErrorKind::InvalidResponse);
    return base::Secret<32>{std::span<const std::uint8_t, 32>{server_key->data(), 32}};
}

Result<PinData> encrypt_with_pin(const PinClient& client, base::ByteSpan data, std::string_view pin)
{
    // Each record gets its own identifier, so two records under the same PIN are separate to the
    // server.
    const auto identifier = random_private_key();
    // The server step comes first: if it fails, no record is produced.
    auto key = pin_server_request(client, pin, identifier, Operation::set_pin);
    if (!key) return std::unexpected{key.error()};
    PinData record;
    // This is the private key itself, because opening the record later has to sign a request with
    // it.
    std::copy(identifier.secret().span().begin(), identifier.secret().span().end(), record.pin_identifier.begin());
    // The salt doubles as the CBC vector, which is why it is 16 bytes and is stored in the record.
    random_or_die(record.salt);
    record.encrypted_data = aes256_cbc_encrypt(*key, record.salt, data);
    // The MAC input is the salt followed by the ciphertext; decrypt_with_pin must build it the
    // same way, or no record would match.
    base::Bytes authenticated(record.salt.begin(), record.salt.end());
    authenticated.insert(authenticated.end(), record.encrypted_data.begin(), record.encrypted_data.end());
    const auto mac = hmac_secret(key->span(), authenticated);
    record.hmac.emplace();
    std::copy(mac.span().begin(), mac.span().end(), record.hmac->begin());
    return record;
}

Result<base::SecretBytes> decrypt_with_pin(const PinClient& client, const PinData& record, std::string_view pin)
{
    auto identifier = liquid::PrivateKey::from_bytes(record.pin_identifier);
    // An identifier outside the scalar range cannot sign a request: the record is damaged.
    if (!identifier) return failure(ErrorKind::Secp256k1, identifier.error().text());
    auto key = pin_server_request(client, pin, *identifier, Operation::get_pin);
    if (!key) return std::unexpected{key.error()};
    // Checked before decryption, so a wrong key is told apart from content that merely fails to
    // unpad. A record without an hmac skips this and relies on the padding check below.
    if (record.hmac) {
        base::Bytes authenticated(record.salt.begin(), record.salt.end());
        authenticated.insert(authenticated.end(), record.encrypted_data.begin(), record.encrypted_data.end());
        const auto mac = hmac_secret(key->span(), authenticated);
        if (CRYPTO_memcmp(mac.data(), record.hmac->data(), 32) != 0) return failure(ErrorKind::InvalidPin);
    }
    auto plain = aes256_cbc_decrypt(*key, record.salt, record.encrypted_data);
    // Without an hmac, a wrong key usually ends here. About once in 256 tries noise still ends in
    // valid padding, since a last byte of 1 is enough, and is then returned as plaintext for the
    // caller to judge.
    if (!plain) return failure(ErrorKind::Decryption, plain.error().text());
    return std::move(*plain);
}

}  // namespace corvanta::registry::pin_client
