#pragma once
// Elements signature hashes: segwit v0 (the form wallets sign), legacy, and taproot
// key path.

#include <cstdint>
#include <optional>
#include <span>

#include "base/error.h"
#include "liquid/tx/transaction.h"

namespace corvanta::liquid {

/// The hash type byte appended to ECDSA signatures: a base (ALL 1, NONE 2, SINGLE 3)
/// with the ANYONECANPAY (0x80) and Elements RANGEPROOF (0x40) flags.
class SighashType {
public:
    static constexpr std::uint32_t ALL = 0x01;
    static constexpr std::uint32_t NONE = 0x02;
    static constexpr std::uint32_t SINGLE = 0x03;
    static constexpr std::uint32_t RANGEPROOF = 0x40;
    static constexpr std::uint32_t ANYONECANPAY = 0x80;

    explicit SighashType(std::uint32_t value) : m_value{value} {}
    [[nodiscard]] static SighashType all() { return SighashType{ALL}; }

    [[nodiscard]] std::uint32_t value() const { return m_value; }
    [[nodiscard]] std::uint32_t base() const { return m_value & 0x1f; }
    [[nodiscard]] bool anyone_can_pay() const { return (m_value & ANYONECANPAY) != 0; }
    [[nodiscard]] bool rangeproof() const { return (m_value & RANGEPROOF) != 0; }
    /// Base 1..3 with any of the two flags: what a strict node accepts once range-proof
    /// hashing is active (always on Liquid since dynamic federations).
    [[nodiscard]] bool is_defined() const;
    friend bool operator==(const SighashType&, const SighashType&) = default;

private:
    std::uint32_t m_value;
};

/// Segwit v0 signature hash of input `input_index` (P2WPKH, P2WSH and their P2SH
/// forms). `script_code` as BIP-143 (for P2WPKH: p2wpkh_script_code), `spent_value`
/// the spent output's value field as serialised (explicit or commitment).
/// `rangeproof_active` says whether the chain honours the RANGEPROOF flag (Liquid and
/// Elements regtest: yes). Errors: input index out of range, an index of 2^30 or more.
/// Variable time.
[[nodiscard]] base::Result<Hash256> segwit_v0_sighash(const Transaction& tx, std::size_t input_index,
                                                      const Script& script_code, const ConfidentialValue& spent_value,
                                                      SighashType type, bool rangeproof_active = true);

/// The bytes segwit_v0_sighash hashes (with SHA256d). For diagnostics and tests.
[[nodiscard]] base::Result<base::Bytes> segwit_v0_preimage(const Transaction& tx, std::size_t input_index,
                                                           const Script& script_code,
                                                           const ConfidentialValue& spent_value, SighashType type,
                                                           bool rangeproof_active = true);

/// Pre-segwit signature hash (P2PKH, bare or P2SH scripts). OP_CODESEPARATORs are
/// removed from `script_code`. SINGLE without a matching output gives the value 1, as
/// the node does. Errors: input index out of range. Variable time.
[[nodiscard]] base::Result<Hash256> legacy_sighash(const Transaction& tx, std::size_t input_index,
                                                   const Script& script_code, SighashType type,
                                                   bool rangeproof_active = true);

/// The output an input spends, as taproot hashing needs it.
struct SpentOutput {
    ConfidentialAsset asset;
    ConfidentialValue value;
    Script script_pubkey;
};

/// Elements taproot key-path signature hash (tag "TapSighash/elements", the chain's
/// genesis hash fed twice, no epoch byte). `spent_outputs` has one entry per input.
/// Hash types: 0 (default), 1..3, 0x81..0x83. Errors: wrong number of spent outputs,
/// input out of range, an undefined hash type, SINGLE without a matching output.
/// Variable time.
[[nodiscard]] base::Result<Hash256> taproot_keypath_sighash(const Transaction& tx, std::size_t input_index,
                                                            std::span<const SpentOutput> spent_outputs,
                                                            std::uint8_t hash_type, const BlockHash& genesis,
                                                            std::optional<base::ByteSpan> annex = std::nullopt);

}  // namespace corvanta::liquid
