/*
 * Turns external text and bytes into checked key, blinding factor and outpoint values, and back
 * into text. The hex readers decode to a fixed size first and then pass keys to from_bytes or
 * from_secret, which do the curve library checks. Failures come back as error results, and the
 * JSON codecs at the end report them through the Reader. Temporary arrays holding decoded secrets
 * are wiped once their content has been moved on.
 */
#include "api/types.h"

#include <secp256k1.h>

#include <charconv>

#include "liquid/crypto/hash.h"

namespace corvanta::api {
namespace {
base::Error invalid(std::string text) { return base::Error{base::ErrorCode::invalid_input, std::move(text)}; }
}  // namespace

base::Result<PublicKey> PublicKey::from_bytes(base::ByteSpan bytes)
{
    // The size test comes first so that an empty span is never indexed. Only the 33-byte
    // compressed form passes, with first byte 2 or 3; the library parser alone would also take
    // 65-byte keys.
    if (bytes.size() != 33 || (bytes[0] != 2 && bytes[0] != 3)) return std::unexpected(invalid("malformed public key"));
    secp256k1_pubkey parsed;
    // Checks that the bytes name a real curve point. The parsed form is then dropped, and the
    // original 33 bytes are what the object stores.
    if (secp256k1_ec_pubkey_parse(secp256k1_context_static, &parsed, bytes.data(), bytes.size()) != 1) {
        return std::unexpected(invalid("malformed public key"));
    }
    PublicKey k;
    std::copy(bytes.begin(), bytes.end(), k.m_bytes.begin());
    return k;
}

base::Result<PublicKey> PublicKey::from_hex(std::string_view text)
{
    auto b = base::from_hex_fixed<33>(text);
    if (!b) return std::unexpected(b.error());
    return from_bytes(*b);
}

base::Result<BlindingFactor> BlindingFactor::from_display_hex(std::string_view text)
{
    auto b = base::from_hex_fixed<32>(text);
    if (!b) return std::unexpected(b.error());
    base::Secret<32> s;
    // Display text runs in reverse byte order, so the last hex pair becomes byte 0: text ending in
    // "01" gives s.data()[0] == 1. to_display_hex applies the same reversal, which makes the two
    // round-trip.
    for (std::size_t i = 0; i < 32; ++i) s.data()[i] = (*b)[31 - i];
    OPENSSL_cleanse(b->data(), b->size());
    return BlindingFactor{std::move(s)};
}

std::string BlindingFactor::to_display_hex() const
{
    std::array<std::uint8_t, 32> rev{};
    for (std::size_t i = 0; i < 32; ++i) rev[i] = m_secret.data()[31 - i];
    auto out = base::to_hex(rev);
    OPENSSL_cleanse(rev.data(), rev.size());
    return out;
}

base::Result<SecretKey> SecretKey::from_secret(base::Secret<32> key)
{
    // Rejects zero and values not below the curve's group order.
    if (secp256k1_ec_seckey_verify(secp256k1_context_static, key.data()) != 1) {
        return std::unexpected(invalid("malformed or out-of-range secret key"));
    }
    SecretKey k;
    k.m_secret = std::move(key);
    return k;
}

base::Result<SecretKey> SecretKey::from_hex(std::string_view text)
{
    auto b = base::from_hex_fixed<32>(text);
    if (!b) return std::unexpected(b.error());
    // Unlike blinding factors, key bytes keep the order of the text.
    base::Secret<32> s{std::span<const std::uint8_t, 32>{*b}};
    // Wiped before validation, so a rejected key is cleared from this buffer too.
    OPENSSL_cleanse(b->data(), b->size());
    return from_secret(std::move(s));
}

std::string SecretKey::to_hex() const { return base::to_hex(m_secret.span()); }

std::string SecretKey::short_hash() const
{
    // A one-way 64-bit tag so log lines can tell keys apart without revealing them.
    const auto tag = liquid::sha256(m_secret.span());
    // The first 8 digest bytes give 16 hex characters.
    return base::to_hex(base::ByteSpan{tag.data(), 8});
}

base::Result<OutPoint> OutPoint::parse(std::string_view text)
{
    constexpr std::string_view prefix = "[elements]";
    if (text.starts_with(prefix)) text.remove_prefix(prefix.size());
    // Measured after the optional prefix is removed: 64 hex digits, one colon and at most 10 index
    // digits make 75.
    if (text.size() > 75) return std::unexpected(invalid("outpoint text too long"));
    const auto colon = text.find(':');
    if (colon == std::string_view::npos || text.find(':', colon + 1) != std::string_view::npos) {
        return std::unexpected(invalid("outpoint needs exactly one ':'"));
    }
    auto txid = Txid::from_display_hex(text.substr(0, colon));
    if (!txid) return std::unexpected(txid.error());
    const auto index = text.substr(colon + 1);
    // "0" is accepted but "" and "07" are not, so each index has a single decimal spelling.
    if (index.empty() || (index.size() > 1 && index.front() == '0')) return std::unexpected(invalid("invalid output index"));
    std::uint32_t vout = 0;
    const auto [end, ec] = std::from_chars(index.data(), index.data() + index.size(), vout);
    // Overflow such as 4294967296 sets ec, while trailing text such as "12x" leaves end short of
    // the last character.
    if (ec != std::errc{} || end != index.data() + index.size() || index.front() == '+' || index.front() == '-') {
        return std::unexpected(invalid("invalid output index"));
    }
    return OutPoint{*txid, vout};
}

std::string OutPoint::to_string() const { return "[elements]" + txid.to_display_hex() + ":" + std::to_string(vout); }

}  // namespace corvanta::api

namespace corvanta::api::json {

bool Codec<BlindingFactor>::read(Reader& r, BlindingFactor& v)
{
    return read_parsed(r, v, "a blinding factor", [](std::string_view t) { return BlindingFactor::from_display_hex(t); });
}

bool Codec<SecretKey>::read(Reader& r, SecretKey& v)
{
    // The key text itself never goes into the error message.
    if (r.failed()) return false;
    if (r.peek() != '"') return r.fail_invalid_type("a secret key");
    std::string_view text;
    if (!r.read_string(text)) return false;
    auto k = SecretKey::from_hex(text);
    if (!k) return r.fail("invalid value: secret key, expected a valid secret key (" + k.error().text() + ")");
    // Reached only with a valid key, so v is untouched on every failure path.
    v = std::move(*k);
    return true;
}

}  // namespace corvanta::api::json
