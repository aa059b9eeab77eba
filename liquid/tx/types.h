#pragma once
// Value types of the transaction layer: 32-byte identifiers with their display order,
// amounts, outpoints. Nothing here converts implicitly into anything else.

#include <array>
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/bytes.h"
#include "base/error.h"

namespace corvanta::liquid {

/// A 32-byte identifier kept in internal (serialisation) order. Humans see it
/// byte-reversed: `to_display_hex()` / `from_display_hex()`. Each Tag makes a distinct
/// type, so a Txid never compares with a Wtxid or an AssetId. Variable time.
template <typename Tag>
class Id32 {
public:
    using Array = std::array<std::uint8_t, 32>;

    Id32() = default;
    explicit Id32(const Array& internal) : m_bytes{internal} {}

    /// Parses the display (reversed) hex form. Errors: not 64 hex digits.
    [[nodiscard]] static base::Result<Id32> from_display_hex(std::string_view text)
    {
        auto bytes = base::from_hex_fixed<32>(text);
        if (!bytes) return std::unexpected(bytes.error());
        Array reversed{};
        for (std::size_t i = 0; i < 32; ++i) reversed[i] = (*bytes)[31 - i];
        return Id32{reversed};
    }
    /// Parses hex in internal order (as found inside serialisations).
    [[nodiscard]] static base::Result<Id32> from_internal_hex(std::string_view text)
    {
        auto bytes = base::from_hex_fixed<32>(text);
        if (!bytes) return std::unexpected(bytes.error());
        return Id32{*bytes};
    }
    [[nodiscard]] static Id32 from_internal(base::ByteSpan bytes32)
    {
        Array a{};
        for (std::size_t i = 0; i < 32 && i < bytes32.size(); ++i) a[i] = bytes32[i];
        return Id32{a};
    }

    /// Hex of the reversed bytes, as explorers and RPCs show it.
    [[nodiscard]] std::string to_display_hex() const
    {
        Array reversed{};
        for (std::size_t i = 0; i < 32; ++i) reversed[i] = m_bytes[31 - i];
        return base::to_hex(reversed);
    }
    /// Hex in internal order.
    [[nodiscard]] std::string to_internal_hex() const { return base::to_hex(m_bytes); }

    [[nodiscard]] const Array& bytes() const { return m_bytes; }
    [[nodiscard]] base::ByteSpan span() const { return m_bytes; }
    [[nodiscard]] bool is_zero() const
    {
        for (auto b : m_bytes)
            if (b != 0) return false;
        return true;
    }

    friend bool operator==(const Id32&, const Id32&) = default;
    /// Byte-wise order, for use as a map key.
    friend auto operator<=>(const Id32&, const Id32&) = default;

private:
    Array m_bytes{};
};

using Txid = Id32<struct TxidTag>;
using Wtxid = Id32<struct WtxidTag>;
using AssetId = Id32<struct AssetIdTag>;
using BlockHash = Id32<struct BlockHashTag>;
/// Other 32-byte hashes (contract hash, issuance entropy, signature hash, ...).
using Hash256 = Id32<struct Hash256Tag>;

/// An amount of base units ("satoshi") of some asset.
class Amount {
public:
    Amount() = default;
    explicit Amount(std::uint64_t sat) : m_sat{sat} {}
    [[nodiscard]] std::uint64_t sat() const { return m_sat; }
    friend auto operator<=>(const Amount&, const Amount&) = default;

private:
    std::uint64_t m_sat = 0;
};

/// 21 million coins of 10^8 units: the largest amount of the pegged asset.
inline constexpr std::uint64_t MAX_MONEY_SAT = 2'100'000'000'000'000ULL;

/// A transaction output reference. `index` is the plain output index, without the
/// issuance/peg-in flag bits that the serialisation packs into the same field.
struct OutPoint {
    Txid txid;
    std::uint32_t index = 0;
    friend bool operator==(const OutPoint&, const OutPoint&) = default;
    friend auto operator<=>(const OutPoint&, const OutPoint&) = default;
};

}  // namespace corvanta::liquid
