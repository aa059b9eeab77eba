#pragma once
// Identifier and byte-string value types of the trading-server API, with their JSON forms.

#include <array>
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "api/json/codec.h"
#include "base/bytes.h"
#include "base/error.h"
#include "base/secret.h"
#include "common/types/normal_float.h"
#include "common/types/precision.h"
#include "common/types/timestamp_ms.h"
#include "liquid/tx/types.h"

namespace corvanta::api {

using common::types::AssetPrecision;
using common::types::DurationMs;
using common::types::FeeRateSats;
using common::types::NormalFloat;
using common::types::TimestampMs;

/// The ids of the API are the Liquid layer's (liquid::Id32): 32 bytes kept in internal order,
/// written as 64 hex digits in reverse byte order (the display order of Elements ids). Reading
/// accepts either case; writing is always lower case, so an id read from the server is echoed
/// exactly as the server writes ids (lower case), and equality compares bytes, never text.
using AssetId = liquid::AssetId;
using Txid = liquid::Txid;
/// The main API's order id (not the market API's `OrdId`).
using OrderId = liquid::Id32<struct OrderIdTag>;
using SessionId = liquid::Id32<struct SessionIdTag>;

/// Fixed bytes in stored order as lower-case hex (x-only keys, 64-byte signatures, install ids,
/// proposal scalars).
template <std::size_t N, class Tag>
class FixedBytes {
public:
    constexpr FixedBytes() = default;
    constexpr explicit FixedBytes(const std::array<std::uint8_t, N>& b) : m_bytes{b} {}
    [[nodiscard]] static base::Result<FixedBytes> from_hex(std::string_view text)
    {
        auto b = base::from_hex_fixed<N>(text);
        if (!b) return std::unexpected(b.error());
        return FixedBytes{*b};
    }
    [[nodiscard]] std::string to_hex() const { return base::to_hex(m_bytes); }
    [[nodiscard]] const std::array<std::uint8_t, N>& bytes() const { return m_bytes; }
    friend constexpr auto operator<=>(const FixedBytes&, const FixedBytes&) = default;

private:
    std::array<std::uint8_t, N> m_bytes{};
};

using XOnlyPublicKey = FixedBytes<32, struct XOnlyTag>;
using Signature64 = FixedBytes<64, struct Sig64Tag>;
using InstallId = FixedBytes<16, struct InstallIdTag>;
/// A blinding scalar of a liquidity proposal (stored order, not reversed).
using BlindScalar = FixedBytes<32, struct ScalarTag>;

/// A compressed secp256k1 public key (33 bytes), checked to be on the curve.
class PublicKey {
public:
    PublicKey() = default;
    /// Errors: not 66 hex digits, or not a valid compressed point (invalid_input).
    [[nodiscard]] static base::Result<PublicKey> from_hex(std::string_view text);
    [[nodiscard]] static base::Result<PublicKey> from_bytes(base::ByteSpan bytes);
    [[nodiscard]] std::string to_hex() const { return base::to_hex(m_bytes); }
    [[nodiscard]] const std::array<std::uint8_t, 33>& bytes() const { return m_bytes; }
    friend auto operator<=>(const PublicKey&, const PublicKey&) = default;

private:
    std::array<std::uint8_t, 33> m_bytes{};
};

/// A blinding factor (asset or value): secret, 32 bytes, text in reverse byte order.
/// Move-only; copy with clone(). Never shown in diagnostic forms.
class BlindingFactor {
public:
    BlindingFactor() = default;
    explicit BlindingFactor(base::Secret<32> s) : m_secret{std::move(s)} {}
    [[nodiscard]] static base::Result<BlindingFactor> from_display_hex(std::string_view text);
    [[nodiscard]] std::string to_display_hex() const;
    [[nodiscard]] const base::Secret<32>& secret() const { return m_secret; }
    [[nodiscard]] BlindingFactor clone() const { return BlindingFactor{m_secret.clone()}; }
    friend bool operator==(const BlindingFactor&, const BlindingFactor&) = default;

private:
    base::Secret<32> m_secret;
};

/// A secp256k1 secret key: 64 hex digits in stored order, valid (non-zero, below the order).
/// The diagnostic form is SecretKey(#<16 hex digits of a 64-bit hash>).
class SecretKey {
public:
    SecretKey() = default;
    /// Errors: not 64 hex digits, or "malformed or out-of-range secret key" (invalid_input).
    /// Constant time in: key (validity check through libsecp256k1).
    [[nodiscard]] static base::Result<SecretKey> from_hex(std::string_view text);
    [[nodiscard]] static base::Result<SecretKey> from_secret(base::Secret<32> key);
    /// Variable time in the text form only; call only to put the key on the wire.
    [[nodiscard]] std::string to_hex() const;
    [[nodiscard]] std::string short_hash() const;
    [[nodiscard]] const base::Secret<32>& secret() const { return m_secret; }
    [[nodiscard]] SecretKey clone() const
    {
        SecretKey k;
        k.m_secret = m_secret.clone();
        return k;
    }
    friend bool operator==(const SecretKey&, const SecretKey&) = default;

private:
    base::Secret<32> m_secret;
};

/// A credential text (api key, cookie, market token, push token): kept in wiping storage and
/// redacted in diagnostic forms.
class SecretText {
public:
    SecretText() = default;
    explicit SecretText(std::string_view text) : m_bytes{text} {}
    [[nodiscard]] std::string_view view() const { return m_bytes.view(); }
    [[nodiscard]] SecretText clone() const { return SecretText{view()}; }
    friend bool operator==(const SecretText&, const SecretText&) = default;

private:
    base::SecretBytes m_bytes;
};

/// Bytes in stored order as lower-case hex of any length (scripts, proofs, transactions).
struct HexBytes {
    base::Bytes bytes;
    friend auto operator<=>(const HexBytes&, const HexBytes&) = default;
};

/// A witness stack item: a JSON array of integers 0 to 255.
struct ByteArray {
    base::Bytes bytes;
    friend auto operator<=>(const ByteArray&, const ByteArray&) = default;
};

/// A Liquid address in its text form: base58 (P2PKH, P2SH and their confidential form) or
/// segwit, unconfidential (bech32, bech32m) or confidential (blech32, blech32m), with the
/// witness program rules: version 0 takes a 20- or 32-byte program and the bech32 (blech32)
/// checksum, versions 1 to 16 take 2 to 40 bytes and the bech32m (blech32m) checksum.
/// Bitcoin addresses are refused.
class Address {
public:
    Address() = default;
    /// An address of any Liquid network (Liquid, Liquid Testnet, Elements regtest). Errors
    /// (invalid_input) name what is wrong with the text. Variable time.
    [[nodiscard]] static base::Result<Address> parse(std::string_view text);
    /// An address of `network` only. Errors as above, or "address belongs to another network".
    [[nodiscard]] static base::Result<Address> parse(std::string_view text, liquid::Network network);
    [[nodiscard]] const std::string& text() const { return m_text; }
    friend auto operator<=>(const Address&, const Address&) = default;

private:
    std::string m_text;
};

/// Base58 with a 4-byte double-SHA256 checksum; returns the payload. Variable time.
[[nodiscard]] base::Result<base::Bytes> base58check_decode(std::string_view text);

/// A transaction output reference: written "[elements]<txid>:<vout>".
struct OutPoint {
    Txid txid;
    std::uint32_t vout = 0;
    /// Accepts the text with or without the "[elements]" prefix: at most 75 characters after
    /// it, one ':', a 64-digit txid and a decimal u32 without sign or leading zeros.
    [[nodiscard]] static base::Result<OutPoint> parse(std::string_view text);
    [[nodiscard]] std::string to_string() const;
    friend auto operator<=>(const OutPoint&, const OutPoint&) = default;
};

// Identifiers of the market API: plain u64 on the wire.
struct OrdId {
    std::uint64_t value = 0;
    static constexpr std::string_view WRAPPER = "OrdId";
    friend auto operator<=>(const OrdId&, const OrdId&) = default;
};
struct HistId {
    std::uint64_t value = 0;
    static constexpr std::string_view WRAPPER = "HistId";
    friend auto operator<=>(const HistId&, const HistId&) = default;
};
struct QuoteId {
    std::uint64_t value = 0;
    static constexpr std::string_view WRAPPER = "QuoteId";
    friend auto operator<=>(const QuoteId&, const QuoteId&) = default;
};
struct QuoteSubId {
    std::uint64_t value = 0;
    static constexpr std::string_view WRAPPER = "QuoteSubId";
    friend auto operator<=>(const QuoteSubId&, const QuoteSubId&) = default;
};
/// An asset's ticker symbol: a bare JSON string.
struct Ticker {
    std::string value;
    static constexpr std::string_view WRAPPER = "Ticker";
    friend auto operator<=>(const Ticker&, const Ticker&) = default;
};

}  // namespace corvanta::api

// ------------------------------------------------------------------ JSON forms

namespace corvanta::api::json {

/// Reads a string and converts it with `parse`; a parser error becomes "invalid value: string
/// \"...\", expected <what>: <parser text>" so the message carries the parser's reason.
template <class T, class Parse>
bool read_parsed(Reader& r, T& out, std::string_view what, Parse&& parse)
{
    if (r.failed()) return false;
    if (r.peek() != '"') return r.fail_invalid_type(what);
    std::string_view text;
    if (!r.read_string(text)) return false;
    auto parsed = parse(text);
    if (!parsed) return r.fail_invalid_value(describe_string(text), std::string{what} + " (" + parsed.error().text() + ")");
    out = std::move(*parsed);
    return true;
}

template <class Tag>
struct Codec<liquid::Id32<Tag>> {
    static bool read(Reader& r, liquid::Id32<Tag>& v)
    {
        return read_parsed(r, v, "a 64-digit hex id",
                           [](std::string_view t) { return liquid::Id32<Tag>::from_display_hex(t); });
    }
    static void write(Writer& w, const liquid::Id32<Tag>& v) { w.string(v.to_display_hex()); }
    static void diag(std::string& out, const liquid::Id32<Tag>& v) { out += v.to_display_hex(); }
};

template <class Tag>
struct KeyCodec<liquid::Id32<Tag>> {
    static bool from_key(Reader& r, std::string_view text, liquid::Id32<Tag>& k)
    {
        auto v = liquid::Id32<Tag>::from_display_hex(text);
        if (!v) return r.fail_invalid_value(describe_string(text), "a 64-digit hex id (" + v.error().text() + ")");
        k = *v;
        return true;
    }
    static std::string to_key(const liquid::Id32<Tag>& k) { return k.to_display_hex(); }
};

template <std::size_t N, class Tag>
struct Codec<FixedBytes<N, Tag>> {
    static bool read(Reader& r, FixedBytes<N, Tag>& v)
    {
        return read_parsed(r, v, "hex bytes", [](std::string_view t) { return FixedBytes<N, Tag>::from_hex(t); });
    }
    static void write(Writer& w, const FixedBytes<N, Tag>& v) { w.string(v.to_hex()); }
    static void diag(std::string& out, const FixedBytes<N, Tag>& v) { out += v.to_hex(); }
};

template <>
struct Codec<PublicKey> {
    static bool read(Reader& r, PublicKey& v)
    {
        return read_parsed(r, v, "a compressed public key", [](std::string_view t) { return PublicKey::from_hex(t); });
    }
    static void write(Writer& w, const PublicKey& v) { w.string(v.to_hex()); }
    static void diag(std::string& out, const PublicKey& v) { out += "PublicKey(" + v.to_hex() + ")"; }
};

template <>
struct Codec<BlindingFactor> {
    static bool read(Reader& r, BlindingFactor& v);
    static void write(Writer& w, const BlindingFactor& v) { w.string(v.to_display_hex()); }
    static void diag(std::string& out, const BlindingFactor&) { out += base::mask_length(32); }
};

template <>
struct Codec<SecretKey> {
    static bool read(Reader& r, SecretKey& v);
    static void write(Writer& w, const SecretKey& v) { w.string(v.to_hex()); }
    static void diag(std::string& out, const SecretKey& v) { out += "SecretKey(#" + v.short_hash() + ")"; }
};

template <>
struct Codec<SecretText> {
    static bool read(Reader& r, SecretText& v)
    {
        std::string_view t;
        if (!r.read_string(t)) return false;
        v = SecretText{t};
        return true;
    }
    static void write(Writer& w, const SecretText& v) { w.string(v.view()); }
    static void diag(std::string& out, const SecretText&) { out += REDACTED; }
};

template <>
struct Codec<HexBytes> {
    static bool read(Reader& r, HexBytes& v)
    {
        return read_parsed(r, v.bytes, "hex bytes", [](std::string_view t) { return base::from_hex(t); });
    }
    static void write(Writer& w, const HexBytes& v) { w.string(base::to_hex(v.bytes)); }
    static void diag(std::string& out, const HexBytes& v) { out += base::to_hex(v.bytes); }
};

template <>
struct Codec<ByteArray> {
    static bool read(Reader& r, ByteArray& v) { return Codec<std::vector<std::uint8_t>>::read(r, v.bytes); }
    static void write(Writer& w, const ByteArray& v) { Codec<std::vector<std::uint8_t>>::write(w, v.bytes); }
    static void diag(std::string& out, const ByteArray& v) { Codec<std::vector<std::uint8_t>>::diag(out, v.bytes); }
};

template <>
struct Codec<Address> {
    static bool read(Reader& r, Address& v)
    {
        const auto network = r.address_network();
        return read_parsed(r, v, "a Liquid address", [network](std::string_view t) {
            return network ? Address::parse(t, *network) : Address::parse(t);
        });
    }
    static void write(Writer& w, const Address& v) { w.string(v.text()); }
    static void diag(std::string& out, const Address& v) { out += v.text(); }
};

template <>
struct Codec<OutPoint> {
    static bool read(Reader& r, OutPoint& v)
    {
        return read_parsed(r, v, "an outpoint", [](std::string_view t) { return OutPoint::parse(t); });
    }
    static void write(Writer& w, const OutPoint& v) { w.string(v.to_string()); }
    static void diag(std::string& out, const OutPoint& v) { out += v.to_string(); }
};

template <>
struct Codec<TimestampMs> {
    static bool read(Reader& r, TimestampMs& v)
    {
        std::uint64_t ms = 0;
        if (!read_integer(r, ms)) return false;
        v = TimestampMs{ms};
        return true;
    }
    static void write(Writer& w, TimestampMs v) { w.u64(v.millis()); }
    static void diag(std::string& out, TimestampMs v) { out += "TimestampMs(" + std::to_string(v.millis()) + ")"; }
};

template <>
struct Codec<DurationMs> {
    static bool read(Reader& r, DurationMs& v)
    {
        std::uint64_t ms = 0;
        if (!read_integer(r, ms)) return false;
        v = DurationMs{ms};
        return true;
    }
    static void write(Writer& w, DurationMs v) { w.u64(v.millis()); }
    static void diag(std::string& out, DurationMs v) { out += "DurationMs(" + std::to_string(v.millis()) + ")"; }
};

template <>
struct Codec<NormalFloat> {
    static bool read(Reader& r, NormalFloat& v)
    {
        double d = 0;
        if (!read_f64(r, d)) return false;
        auto n = NormalFloat::make(d);
        if (!n) return r.fail(n.error().text());
        v = *n;
        return true;
    }
    static void write(Writer& w, NormalFloat v) { w.f64(v.value()); }
    static void diag(std::string& out, NormalFloat v) { out += "NormalFloat(" + diag_f64(v.value()) + ")"; }
};

template <>
struct Codec<FeeRateSats> {
    static bool read(Reader& r, FeeRateSats& v)
    {
        double d = 0;
        if (!read_f64(r, d)) return false;
        v = FeeRateSats{d};
        return true;
    }
    static void write(Writer& w, FeeRateSats v) { w.f64(v.sat_per_vb()); }
    // Logged as the bare number, as the record that carries it reads: FeeRate { blocks: 2, value: 0.5 }.
    static void diag(std::string& out, FeeRateSats v) { out += diag_f64(v.sat_per_vb()); }
};

template <>
struct Codec<AssetPrecision> {
    static bool read(Reader& r, AssetPrecision& v)
    {
        std::uint8_t p = 0;
        if (!read_integer(r, p)) return false;
        auto checked = AssetPrecision::make(p);
        if (!checked) return r.fail(checked.error().text());
        v = *checked;
        return true;
    }
    static void write(Writer& w, AssetPrecision v) { w.u64(v.value()); }
    static void diag(std::string& out, AssetPrecision v) { out += "AssetPrecision(" + std::to_string(v.value()) + ")"; }
};

}  // namespace corvanta::api::json
