#pragma once
// Elements transactions: the data model, the consensus serialisation (parse and write,
// byte-identical round trip), ids, weight, virtual size and the discounted virtual
// size that Liquid nodes use for confidential transactions.

#include <cstdint>
#include <string>
#include <string_view>
#include <optional>
#include <vector>

#include "base/bytes.h"
#include "base/error.h"
#include "liquid/tx/confidential.h"
#include "liquid/tx/script.h"
#include "liquid/tx/types.h"

namespace corvanta::liquid {

/// A (re)issuance record carried by an input.
struct AssetIssuance {
    /// Zero for a new issuance; the token output's asset blinding factor for a reissuance.
    std::array<std::uint8_t, 32> asset_blinding_nonce{};
    /// New issuance: the contract hash; reissuance: the asset entropy (internal order).
    std::array<std::uint8_t, 32> asset_entropy{};
    ConfidentialValue amount;
    ConfidentialValue inflation_keys;  ///< reissuance tokens; null for reissuances

    /// Both amounts null: the record carries nothing and is never serialised.
    [[nodiscard]] bool is_null() const { return amount.is_null() && inflation_keys.is_null(); }
    [[nodiscard]] bool is_reissuance() const;
    friend bool operator==(const AssetIssuance&, const AssetIssuance&) = default;
};

/// Index value of a coinbase input; its flag bits are not interpreted.
inline constexpr std::uint32_t COINBASE_INDEX = 0xffffffff;

struct TxIn {
    OutPoint prevout;  ///< index without flag bits (COINBASE_INDEX for a coinbase)
    Script script_sig;
    std::uint32_t sequence = 0xffffffff;
    std::optional<AssetIssuance> issuance;  ///< never a null record
    bool is_pegin = false;
    // Witness parts
    base::Bytes issuance_amount_rangeproof;
    base::Bytes inflation_keys_rangeproof;
    std::vector<base::Bytes> witness;         ///< the script witness stack
    std::vector<base::Bytes> pegin_witness;   ///< six items for a peg-in, else empty

    [[nodiscard]] bool is_coinbase() const { return prevout.index == COINBASE_INDEX; }
    [[nodiscard]] bool has_witness() const;
    friend bool operator==(const TxIn&, const TxIn&) = default;
};

struct TxOut {
    ConfidentialAsset asset;
    ConfidentialValue value;
    ConfidentialNonce nonce;
    Script script_pubkey;
    // Witness parts
    base::Bytes surjection_proof;
    base::Bytes range_proof;

    /// Empty script with explicit asset and value.
    [[nodiscard]] bool is_fee() const { return script_pubkey.empty() && asset.is_explicit() && value.is_explicit(); }
    [[nodiscard]] bool has_witness() const { return !surjection_proof.empty() || !range_proof.empty(); }
    /// The output as hashed in signature hashes: asset ‖ value ‖ nonce ‖ varbytes(script).
    void write(ByteWriter& w) const;
    friend bool operator==(const TxOut&, const TxOut&) = default;
};

/// An Elements transaction. A plain value: copy, compare, edit fields freely; the
/// serialisation rules are applied when writing. Variable time.
struct Transaction {
    std::uint32_t version = 2;
    std::vector<TxIn> inputs;
    std::vector<TxOut> outputs;
    std::uint32_t locktime = 0;

    /// Parses the consensus serialisation; all of `bytes` must be used.
    /// Errors (ErrorCode::invalid_input), each with its own text: truncated data,
    /// non-canonical or oversized CompactSize, a count larger than the remaining data
    /// could hold, unknown flag byte ("unknown optional data"), a flag of 1 with an
    /// empty witness ("superfluous witness record"), an issuance flag with a null
    /// record ("superfluous issuance record"), null output asset or value, unknown
    /// confidential prefixes, trailing bytes. Never allocates more than a small
    /// multiple of `bytes.size()`.
    [[nodiscard]] static base::Result<Transaction> parse(base::ByteSpan bytes);
    [[nodiscard]] static base::Result<Transaction> from_hex(std::string_view hex);

    /// The full serialisation (flag 1 and the witness section exactly when some
    /// witness part is non-empty). Errors: an input index of 2^30 or more
    /// (other than a coinbase's), which the flag bits could not carry.
    [[nodiscard]] base::Result<base::Bytes> serialize() const;
    /// The serialisation with flag 0 and no witness (what the txid hashes).
    [[nodiscard]] base::Result<base::Bytes> serialize_without_witness() const;
    [[nodiscard]] base::Result<std::string> to_hex() const;

    [[nodiscard]] bool has_witness() const;
    /// SHA256d of serialize_without_witness(). Precondition: every non-coinbase input
    /// index is below 2^30 (always so after parse(); builders check it): otherwise
    /// serialize() refuses and the id is all zeros.
    [[nodiscard]] Txid txid() const;
    /// SHA256d of serialize(); equals the txid when there is no witness. Precondition
    /// as txid().
    [[nodiscard]] Wtxid wtxid() const;

    /// Length of serialize().
    [[nodiscard]] std::size_t size() const;
    /// 3 × size without witness + size with witness.
    [[nodiscard]] std::size_t weight() const;
    /// ⌈weight / 4⌉.
    [[nodiscard]] std::size_t vsize() const;
    /// Weight with confidential outputs discounted: every output's proofs beyond their
    /// two length bytes (when the witness is present), 96 per committed value and 128
    /// per committed nonce are taken off.
    [[nodiscard]] std::size_t discount_weight() const;
    /// ⌈discount_weight / 4⌉: what Liquid nodes rank and relay by.
    [[nodiscard]] std::size_t discount_vsize() const;

    /// Sum of the fee outputs (empty script, explicit value) paying in `asset`: the
    /// fee in that asset, since Elements fees are never implicit. Errors: the sum
    /// exceeds 64 bits ("fee overflows").
    [[nodiscard]] base::Result<Amount> fee(const AssetId& asset) const;

    friend bool operator==(const Transaction&, const Transaction&) = default;
};

/// Writes one issuance record (as in inputs and signature hashes).
void write_issuance(ByteWriter& w, const AssetIssuance& issuance);

}  // namespace corvanta::liquid
