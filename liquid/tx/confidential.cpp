/*
 * Converts asset, value and nonce fields between their serialised bytes and a variant state. Each
 * read() takes a prefix byte, which alone decides how many bytes follow and which alternative is
 * set, and the matching write() tests the alternatives and emits the same bytes again. The
 * from_bytes() functions run read() through a shared helper that also demands the input be used
 * up. Commitments keep their prefix inside the stored 33 bytes, so the factories taking one check
 * that byte before storing it.
 */
#include "liquid/tx/confidential.h"

namespace corvanta::liquid {

using base::ErrorCode;
using base::fail;
using base::Result;

namespace {

// The caller has already consumed the prefix to choose its case, so only 32 bytes are read here
// and the prefix is put back in front. For 0x0a followed by 32 bytes, c[0] is 0x0a and c[1] to
// c[32] hold the body.
Result<Commitment33> read_commitment_body(ByteReader& r, std::uint8_t prefix)
{
    auto body = r.array<32>();
    if (!body) return std::unexpected(body.error());
    Commitment33 c{};
    c[0] = prefix;
    std::copy(body->begin(), body->end(), c.begin() + 1);
    return c;
}

// T needs a static read(ByteReader&) returning Result<T>. A read error is passed on before the
// trailing check, so short input is reported as truncated. A null field followed by one more byte
// parses, leaves one byte over and is refused.
template <typename T>
Result<T> parse_exactly(base::ByteSpan bytes)
{
    ByteReader r{bytes};
    auto v = T::read(r);
    if (!v) return v;
    if (!r.empty()) return fail(ErrorCode::invalid_input, "trailing bytes after confidential field");
    return v;
}

}  // namespace

// ---- asset ----

ConfidentialAsset ConfidentialAsset::from_id(const AssetId& id)
{
    ConfidentialAsset a;
    a.m_state = id;
    return a;
}

// Tests the prefix byte alone; success does not show that the other 32 bytes are a valid
// x-coordinate.
Result<ConfidentialAsset> ConfidentialAsset::from_commitment(const Commitment33& c)
{
    if (c[0] != 0x0a && c[0] != 0x0b) return fail(ErrorCode::invalid_input, "invalid asset commitment prefix");
    ConfidentialAsset a;
    a.m_state = c;
    return a;
}

Result<ConfidentialAsset> ConfidentialAsset::read(ByteReader& r)
{
    auto prefix = r.u8();
    if (!prefix) return std::unexpected(prefix.error());
    ConfidentialAsset a;
    switch (*prefix) {
    case 0x00:
        // A default-constructed field holds std::monostate, which is the null state, so nothing
        // needs setting and only the prefix byte is consumed.
        return a;
    case 0x01: {
        auto body = r.array<32>();
        if (!body) return std::unexpected(body.error());
        a.m_state = AssetId{*body};
        return a;
    }
    case 0x0a:
    case 0x0b: {
        auto c = read_commitment_body(r, *prefix);
        if (!c) return std::unexpected(c.error());
        a.m_state = *c;
        return a;
    }
    default:
        return fail(ErrorCode::invalid_input, "invalid asset prefix");
    }
}

Result<ConfidentialAsset> ConfidentialAsset::from_bytes(base::ByteSpan bytes)
{
    return parse_exactly<ConfidentialAsset>(bytes);
}

std::optional<AssetId> ConfidentialAsset::explicit_id() const
{
    if (const auto* id = std::get_if<AssetId>(&m_state)) return *id;
    return std::nullopt;
}

std::optional<Commitment33> ConfidentialAsset::commitment() const
{
    if (const auto* c = std::get_if<Commitment33>(&m_state)) return *c;
    return std::nullopt;
}

void ConfidentialAsset::write(ByteWriter& w) const
{
    if (const auto* id = std::get_if<AssetId>(&m_state)) {
        w.u8(0x01);
        w.bytes(id->span());
    } else if (const auto* c = std::get_if<Commitment33>(&m_state)) {
        // The stored array already starts with 0x0a or 0x0b. Writing a prefix here as well would
        // give 34 bytes, which read() could not take back as one field.
        w.bytes(*c);
    } else {
        w.u8(0x00);
    }
}

base::Bytes ConfidentialAsset::to_bytes() const
{
    ByteWriter w;
    write(w);
    return w.take();
}

// ---- value ----

ConfidentialValue ConfidentialValue::from_amount(Amount amount)
{
    ConfidentialValue v;
    v.m_state = amount;
    return v;
}

// Accepts a different prefix pair from the asset version, so an asset commitment passed here by
// mistake is refused.
Result<ConfidentialValue> ConfidentialValue::from_commitment(const Commitment33& c)
{
    if (c[0] != 0x08 && c[0] != 0x09) return fail(ErrorCode::invalid_input, "invalid value commitment prefix");
    ConfidentialValue v;
    v.m_state = c;
    return v;
}

Result<ConfidentialValue> ConfidentialValue::read(ByteReader& r)
{
    auto prefix = r.u8();
    if (!prefix) return std::unexpected(prefix.error());
    ConfidentialValue v;
    switch (*prefix) {
    case 0x00:
        return v;
    case 0x01: {
        // The one big-endian integer of the format.
        auto amount = r.u64_be();
        if (!amount) return std::unexpected(amount.error());
        // An explicit value takes 9 bytes in all, not 33. The bytes 01 00 00 00 00 00 00 01 00
        // give an amount of 256. No upper limit on the amount is applied at this point.
        v.m_state = Amount{*amount};
        return v;
    }
    case 0x08:
    case 0x09: {
        auto c = read_commitment_body(r, *prefix);
        if (!c) return std::unexpected(c.error());
        v.m_state = *c;
        return v;
    }
    default:
        return fail(ErrorCode::invalid_input, "invalid value prefix");
    }
}

Result<ConfidentialValue> ConfidentialValue::from_bytes(base::ByteSpan bytes)
{
    return parse_exactly<ConfidentialValue>(bytes);
}

std::optional<Amount> ConfidentialValue::amount() const
{
    if (const auto* a = std::get_if<Amount>(&m_state)) return *a;
    return std::nullopt;
}

std::optional<Commitment33> ConfidentialValue::commitment() const
{
    if (const auto* c = std::get_if<Commitment33>(&m_state)) return *c;
    return std::nullopt;
}

void ConfidentialValue::write(ByteWriter& w) const
{
    if (const auto* a = std::get_if<Amount>(&m_state)) {
        w.u8(0x01);
        // Byte order must match u64_be() in read(); written little-endian, an amount of 1 would be
        // read back as 2^56.
        w.u64_be(a->sat());
    } else if (const auto* c = std::get_if<Commitment33>(&m_state)) {
        w.bytes(*c);
    } else {
        w.u8(0x00);
    }
}

base::Bytes ConfidentialValue::to_bytes() const
{
    ByteWriter w;
    write(w);
    return w.take();
}

// ---- nonce ----

Result<ConfidentialNonce> ConfidentialNonce::from_pubkey(const Commitment33& key)
{
    // 0x02 and 0x03 are the prefixes of compressed public keys. The check keeps write() from
    // emitting a nonce that read() would reject.
    if (key[0] != 0x02 && key[0] != 0x03) return fail(ErrorCode::invalid_input, "invalid nonce prefix");
    ConfidentialNonce n;
    n.m_state = key;
    return n;
}

// Cannot fail, because the prefix 0x01 is not part of the value and any 32 bytes are acceptable.
ConfidentialNonce ConfidentialNonce::from_explicit(const Explicit32& value)
{
    ConfidentialNonce n;
    n.m_state = value;
    return n;
}

Result<ConfidentialNonce> ConfidentialNonce::read(ByteReader& r)
{
    auto prefix = r.u8();
    if (!prefix) return std::unexpected(prefix.error());
    ConfidentialNonce n;
    switch (*prefix) {
    case 0x00:
        return n;
    case 0x01: {
        auto body = r.array<32>();
        if (!body) return std::unexpected(body.error());
        // Explicit32 and Commitment33 are arrays of different length and so different types, which
        // is what lets the variant tell an explicit nonce from a key.
        n.m_state = *body;
        return n;
    }
    case 0x02:
    case 0x03: {
        auto c = read_commitment_body(r, *prefix);
        if (!c) return std::unexpected(c.error());
        n.m_state = *c;
        return n;
    }
    default:
        return fail(ErrorCode::invalid_input, "invalid nonce prefix");
    }
}

Result<ConfidentialNonce> ConfidentialNonce::from_bytes(base::ByteSpan bytes)
{
    return parse_exactly<ConfidentialNonce>(bytes);
}

std::optional<Commitment33> ConfidentialNonce::pubkey() const
{
    if (const auto* c = std::get_if<Commitment33>(&m_state)) return *c;
    return std::nullopt;
}

void ConfidentialNonce::write(ByteWriter& w) const
{
    if (const auto* e = std::get_if<Explicit32>(&m_state)) {
        w.u8(0x01);
        w.bytes(*e);
    } else if (const auto* c = std::get_if<Commitment33>(&m_state)) {
        w.bytes(*c);
    } else {
        w.u8(0x00);
    }
}

base::Bytes ConfidentialNonce::to_bytes() const
{
    ByteWriter w;
    write(w);
    return w.take();
}

}  // namespace corvanta::liquid
