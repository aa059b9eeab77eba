#pragma once
// The three confidential field kinds of Elements transactions (asset, value, nonce):
// each is null, explicit, or a 33-byte commitment whose first byte says which of the
// two curve points with that x-coordinate is meant. The state is a variant, never a
// byte that callers must inspect.

#include <array>
#include <cstdint>
#include <optional>
#include <variant>

#include "base/bytes.h"
#include "base/error.h"
#include "liquid/tx/encoding.h"
#include "liquid/tx/types.h"

namespace corvanta::liquid {

/// 33 bytes of a commitment, prefix byte included, as serialised.
using Commitment33 = std::array<std::uint8_t, 33>;

/// Asset field: null (`00`), explicit asset id (`01` + 32 bytes internal order), or an
/// asset generator commitment (`0a`/`0b` + 32 bytes). Variable time.
class ConfidentialAsset {
public:
    ConfidentialAsset() = default;
    [[nodiscard]] static ConfidentialAsset from_id(const AssetId& id);
    /// Errors: prefix not 0x0a/0x0b.
    [[nodiscard]] static base::Result<ConfidentialAsset> from_commitment(const Commitment33& c);
    /// Parses one serialised field. Errors: unknown prefix, truncated.
    [[nodiscard]] static base::Result<ConfidentialAsset> read(ByteReader& r);
    /// Parses exactly one serialised field from `bytes`.
    [[nodiscard]] static base::Result<ConfidentialAsset> from_bytes(base::ByteSpan bytes);

    [[nodiscard]] bool is_null() const { return std::holds_alternative<std::monostate>(m_state); }
    [[nodiscard]] bool is_explicit() const { return std::holds_alternative<AssetId>(m_state); }
    [[nodiscard]] bool is_commitment() const { return std::holds_alternative<Commitment33>(m_state); }
    [[nodiscard]] std::optional<AssetId> explicit_id() const;
    [[nodiscard]] std::optional<Commitment33> commitment() const;

    void write(ByteWriter& w) const;
    [[nodiscard]] base::Bytes to_bytes() const;
    [[nodiscard]] std::size_t serialized_size() const { return is_null() ? 1 : 33; }
    friend bool operator==(const ConfidentialAsset&, const ConfidentialAsset&) = default;

private:
    std::variant<std::monostate, AssetId, Commitment33> m_state;
};

/// Value field: null (`00`), explicit amount (`01` + big-endian 64-bit), or a Pedersen
/// commitment (`08`/`09` + 32 bytes). Variable time.
class ConfidentialValue {
public:
    ConfidentialValue() = default;
    [[nodiscard]] static ConfidentialValue from_amount(Amount amount);
    /// Errors: prefix not 0x08/0x09.
    [[nodiscard]] static base::Result<ConfidentialValue> from_commitment(const Commitment33& c);
    [[nodiscard]] static base::Result<ConfidentialValue> read(ByteReader& r);
    [[nodiscard]] static base::Result<ConfidentialValue> from_bytes(base::ByteSpan bytes);

    [[nodiscard]] bool is_null() const { return std::holds_alternative<std::monostate>(m_state); }
    [[nodiscard]] bool is_explicit() const { return std::holds_alternative<Amount>(m_state); }
    [[nodiscard]] bool is_commitment() const { return std::holds_alternative<Commitment33>(m_state); }
    [[nodiscard]] std::optional<Amount> amount() const;
    [[nodiscard]] std::optional<Commitment33> commitment() const;

    void write(ByteWriter& w) const;
    [[nodiscard]] base::Bytes to_bytes() const;
    [[nodiscard]] std::size_t serialized_size() const { return is_null() ? 1 : is_explicit() ? 9 : 33; }
    friend bool operator==(const ConfidentialValue&, const ConfidentialValue&) = default;

private:
    std::variant<std::monostate, Amount, Commitment33> m_state;
};

/// Nonce field: null (`00`), explicit (`01` + 32 bytes; parsed, never produced by
/// Elements), or a compressed public key (`02`/`03` + 32 bytes: the sender's
/// ephemeral ECDH key). Variable time.
class ConfidentialNonce {
public:
    using Explicit32 = std::array<std::uint8_t, 32>;

    ConfidentialNonce() = default;
    /// Errors: prefix not 0x02/0x03.
    [[nodiscard]] static base::Result<ConfidentialNonce> from_pubkey(const Commitment33& key);
    [[nodiscard]] static ConfidentialNonce from_explicit(const Explicit32& value);
    [[nodiscard]] static base::Result<ConfidentialNonce> read(ByteReader& r);
    [[nodiscard]] static base::Result<ConfidentialNonce> from_bytes(base::ByteSpan bytes);

    [[nodiscard]] bool is_null() const { return std::holds_alternative<std::monostate>(m_state); }
    [[nodiscard]] bool is_explicit() const { return std::holds_alternative<Explicit32>(m_state); }
    [[nodiscard]] bool is_commitment() const { return std::holds_alternative<Commitment33>(m_state); }
    /// The 33-byte public key when the nonce is one.
    [[nodiscard]] std::optional<Commitment33> pubkey() const;

    void write(ByteWriter& w) const;
    [[nodiscard]] base::Bytes to_bytes() const;
    [[nodiscard]] std::size_t serialized_size() const { return is_null() ? 1 : 33; }
    friend bool operator==(const ConfidentialNonce&, const ConfidentialNonce&) = default;

private:
    std::variant<std::monostate, Explicit32, Commitment33> m_state;
};

}  // namespace corvanta::liquid
