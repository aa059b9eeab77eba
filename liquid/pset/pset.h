#pragma once
// PSET v2 (BIP-370 PSBT version 2 with the "pset" magic and Elements fields): strict
// parsing with the Elements reader's validity rules, byte-exact writing, typed access
// to the fields a single-signature wallet uses, and the transaction a PSET describes.
// Base64 text belongs to the caller.
//
// Owner: the holder of a Pset value; not thread-safe for writes. Variable time
// (PSET contents are public; blinding factors never live here except ELIP-102 ABFs).

#include <cstdint>
#include <optional>
#include <vector>

#include "base/bytes.h"
#include "base/error.h"
#include "liquid/crypto/bip32.h"
#include "liquid/pset/pset_map.h"
#include "liquid/tx/transaction.h"

namespace corvanta::liquid {

/// Standard global keys.
enum class PsetGlobalKey : std::uint8_t {
    unsigned_tx = 0x00,  ///< forbidden in version 2
    xpub = 0x01,
    tx_version = 0x02,
    fallback_locktime = 0x03,
    input_count = 0x04,
    output_count = 0x05,
    tx_modifiable = 0x06,
    version = 0xfb,
};
/// Elements global subtypes.
enum class PsetElementsGlobalKey : std::uint8_t { scalar = 0x00, tx_modifiable = 0x01, genesis_hash = 0x02 };

/// Standard input keys.
enum class PsetInputKey : std::uint8_t {
    non_witness_utxo = 0x00,
    witness_utxo = 0x01,
    partial_sig = 0x02,
    sighash_type = 0x03,
    redeem_script = 0x04,
    witness_script = 0x05,
    bip32_derivation = 0x06,
    final_scriptsig = 0x07,
    final_scriptwitness = 0x08,
    previous_txid = 0x0e,
    output_index = 0x0f,
    sequence = 0x10,
    required_time_locktime = 0x11,
    required_height_locktime = 0x12,
};
/// Elements input subtypes.
enum class PsetElementsInputKey : std::uint8_t {
    issuance_value = 0x00,
    issuance_value_commitment = 0x01,
    issuance_value_rangeproof = 0x02,
    issuance_inflation_keys_rangeproof = 0x03,
    peg_in_tx = 0x04,
    peg_in_txout_proof = 0x05,
    peg_in_genesis_hash = 0x06,
    peg_in_claim_script = 0x07,
    peg_in_value = 0x08,
    peg_in_witness = 0x09,
    issuance_inflation_keys_amount = 0x0a,
    issuance_inflation_keys_commitment = 0x0b,
    issuance_blinding_nonce = 0x0c,
    issuance_asset_entropy = 0x0d,
    utxo_rangeproof = 0x0e,
    issuance_blind_value_proof = 0x0f,
    issuance_blind_inflation_keys_proof = 0x10,
    explicit_value = 0x11,
    value_proof = 0x12,
    explicit_asset = 0x13,
    asset_proof = 0x14,
    blinded_issuance = 0x15,
};
/// Standard output keys.
enum class PsetOutputKey : std::uint8_t {
    redeem_script = 0x00,
    witness_script = 0x01,
    bip32_derivation = 0x02,
    amount = 0x03,
    script = 0x04,
};
/// Elements output subtypes.
enum class PsetElementsOutputKey : std::uint8_t {
    value_commitment = 0x01,
    asset = 0x02,
    asset_commitment = 0x03,
    value_rangeproof = 0x04,
    asset_surjection_proof = 0x05,
    blinding_pubkey = 0x06,
    ecdh_pubkey = 0x07,
    blinder_index = 0x08,
    blind_value_proof = 0x09,
    blind_asset_proof = 0x0a,
};

[[nodiscard]] inline PsetKey pset_key(PsetGlobalKey k) { return PsetKey::standard(static_cast<std::uint8_t>(k)); }
[[nodiscard]] inline PsetKey pset_key(PsetElementsGlobalKey k, base::ByteSpan data = {})
{
    return PsetKey::elements(static_cast<std::uint8_t>(k), data);
}
[[nodiscard]] inline PsetKey pset_key(PsetInputKey k, base::ByteSpan data = {})
{
    return PsetKey::standard(static_cast<std::uint8_t>(k), data);
}
[[nodiscard]] inline PsetKey pset_key(PsetElementsInputKey k) { return PsetKey::elements(static_cast<std::uint8_t>(k)); }
[[nodiscard]] inline PsetKey pset_key(PsetOutputKey k, base::ByteSpan data = {})
{
    return PsetKey::standard(static_cast<std::uint8_t>(k), data);
}
[[nodiscard]] inline PsetKey pset_key(PsetElementsOutputKey k) { return PsetKey::elements(static_cast<std::uint8_t>(k)); }

/// A BIP32 origin of a public key (BIP32_DERIVATION values).
struct PsetKeyOrigin {
    Fingerprint fingerprint{};
    Bip32Path path;
    friend bool operator==(const PsetKeyOrigin&, const PsetKeyOrigin&) = default;
};

/// One input map with typed access. Getters of a malformed field fail with
/// "invalid PSET: <field> ..."; the required fields were checked when parsing.
class PsetInput : public PsetMap {
public:
    [[nodiscard]] OutPoint prevout() const;  ///< PREVIOUS_TXID and OUTPUT_INDEX (checked by parse/add)
    [[nodiscard]] std::uint32_t sequence() const;  ///< 0xffffffff when absent
    [[nodiscard]] base::Result<std::optional<TxOut>> witness_utxo() const;
    void set_witness_utxo(const TxOut& utxo);
    [[nodiscard]] base::Result<std::optional<Transaction>> non_witness_utxo() const;
    /// The spent output: WITNESS_UTXO, else the NON_WITNESS_UTXO's output; none when neither.
    [[nodiscard]] base::Result<std::optional<TxOut>> utxo() const;
    [[nodiscard]] std::optional<std::uint32_t> sighash_type() const;
    void set_sighash_type(std::uint32_t type);
    [[nodiscard]] std::optional<Script> redeem_script() const;
    void set_redeem_script(const Script& script);
    [[nodiscard]] std::optional<Script> witness_script() const;
    /// Partial signatures: (33-byte public key, DER signature ‖ sighash byte).
    [[nodiscard]] std::vector<std::pair<base::Bytes, base::Bytes>> partial_sigs() const;
    void add_partial_sig(const PublicKey& key, base::ByteSpan der_with_sighash);
    [[nodiscard]] base::Result<std::vector<std::pair<PublicKey, PsetKeyOrigin>>> bip32_derivations() const;
    void add_bip32_derivation(const PublicKey& key, const PsetKeyOrigin& origin);
    [[nodiscard]] std::optional<Script> final_scriptsig() const;
    void set_final_scriptsig(const Script& script);
    [[nodiscard]] base::Result<std::optional<std::vector<base::Bytes>>> final_scriptwitness() const;
    void set_final_scriptwitness(const std::vector<base::Bytes>& stack);
    [[nodiscard]] std::optional<base::Bytes> utxo_rangeproof() const;
    void set_utxo_rangeproof(base::ByteSpan proof);
};

/// One output map with typed access.
class PsetOutput : public PsetMap {
public:
    [[nodiscard]] Script script() const;  ///< SCRIPT (checked by parse/add); empty for a fee output
    [[nodiscard]] std::optional<Amount> amount() const;
    [[nodiscard]] std::optional<AssetId> asset() const;
    [[nodiscard]] std::optional<Commitment33> value_commitment() const;
    [[nodiscard]] std::optional<Commitment33> asset_commitment() const;
    [[nodiscard]] std::optional<base::Bytes> value_rangeproof() const;
    [[nodiscard]] std::optional<base::Bytes> asset_surjection_proof() const;
    [[nodiscard]] std::optional<Commitment33> blinding_pubkey() const;
    [[nodiscard]] std::optional<Commitment33> ecdh_pubkey() const;
    [[nodiscard]] std::optional<std::uint32_t> blinder_index() const;
    /// Marks the output to be blinded to `key` by the owner of input `blinder_index`.
    void set_blinding(const PublicKey& key, std::uint32_t blinder_index);
    /// Stores the results of blinding (commitments, proofs and the ephemeral key).
    void set_blinded(const Commitment33& value_commitment, const Commitment33& asset_commitment,
                     base::ByteSpan value_rangeproof, base::ByteSpan asset_surjection_proof,
                     const PublicKey& ecdh_pubkey, base::ByteSpan blind_value_proof, base::ByteSpan blind_asset_proof);
    /// True when BLINDING_PUBKEY is set and all blinding results are present.
    [[nodiscard]] bool is_fully_blinded() const;
    [[nodiscard]] base::Result<std::vector<std::pair<PublicKey, PsetKeyOrigin>>> bip32_derivations() const;
    void add_bip32_derivation(const PublicKey& key, const PsetKeyOrigin& origin);
    /// The transaction output: commitments when present, else the explicit fields.
    [[nodiscard]] base::Result<TxOut> to_txout() const;
};

/// A PSET v2.
class Pset {
public:
    /// An empty PSET (VERSION 2, TX_VERSION `tx_version`, no inputs or outputs).
    [[nodiscard]] static Pset create(std::uint32_t tx_version = 2, std::optional<std::uint32_t> fallback_locktime = {});

    /// Parses the binary form. Errors (invalid_input), all "invalid PSET: ..." (bad magic,
    /// truncated map, missing separator, duplicate key, key data on a key that takes
    /// none, missing or malformed required fields, forbidden UNSIGNED_TX, version not 2,
    /// map counts that do not match, a partly blinded output, trailing data).
    [[nodiscard]] static base::Result<Pset> parse(base::ByteSpan bytes);
    /// The binary form; a parsed, unchanged PSET gives back its input bytes.
    [[nodiscard]] base::Bytes serialize() const;

    [[nodiscard]] const PsetMap& global() const { return m_global; }
    [[nodiscard]] PsetMap& global() { return m_global; }
    [[nodiscard]] const std::vector<PsetInput>& inputs() const { return m_inputs; }
    [[nodiscard]] std::vector<PsetInput>& inputs() { return m_inputs; }
    [[nodiscard]] const std::vector<PsetOutput>& outputs() const { return m_outputs; }
    [[nodiscard]] std::vector<PsetOutput>& outputs() { return m_outputs; }

    [[nodiscard]] std::uint32_t tx_version() const;
    [[nodiscard]] std::optional<std::uint32_t> fallback_locktime() const;
    /// The global SCALAR offsets (32 bytes each).
    [[nodiscard]] std::vector<base::Bytes> scalars() const;

    /// Appends an input spending `prevout`; returns its index.
    std::size_t add_input(const OutPoint& prevout, std::optional<std::uint32_t> sequence = {});
    /// Appends an output paying `amount` of `asset` to `script` (empty for the fee); returns its index.
    std::size_t add_output(const Script& script, Amount amount, const AssetId& asset);

    /// The transaction (extractor mapping): prevouts, sequences, issuances, final
    /// scriptSig/witness where present; outputs from commitments or explicit fields;
    /// locktime by the BIP-370 rules. Errors: a malformed field, conflicting time and
    /// height lock requirements ("invalid PSET: conflicting locktime requirements").
    [[nodiscard]] base::Result<Transaction> to_transaction() const;

private:
    void update_counts();
    PsetMap m_global;
    std::vector<PsetInput> m_inputs;
    std::vector<PsetOutput> m_outputs;
};

}  // namespace corvanta::liquid
