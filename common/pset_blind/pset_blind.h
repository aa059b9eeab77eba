#pragma once
// Building and blinding the PSETs the client creates itself. blind_pset gives every
// output that has a blinding key its asset and value commitments, a Liquid range proof
// (minimum 1, exponent 0, 52 bits, message asset id || asset blinder, rewindable by the
// receiver through ECDH), a surjection proof over the inputs' generators and the PSET v2
// blind proofs; the last blinded output takes the value blinder that balances all
// inputs and outputs. Confidential inputs get the explicit value/asset fields and
// their proofs. construct_pset lays out inputs and outputs (shuffled), appends the
// explicit fee output and blinds.
//
// Owner: the caller; no shared state besides the read-only secp256k1 context. Random
// factors come from the OS random source, fresh for every call.
// Timing: roughly one range proof + one surjection proof + two small proofs per blinded
// output, and two small proofs per confidential input. Constant time in blinding
// factors, values and ephemeral keys within each primitive (see liquid/ct); the
// layout and which outputs are blinded are public.

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <vector>

#include "base/error.h"
#include "base/secret.h"
#include "liquid/pset/pset.h"
#include "liquid/tx/address.h"
#include "liquid/tx/transaction.h"

namespace corvanta::common {

/// The blinding secrets of one output. Both factors all zero for an explicit output.
struct TxOutSecrets {
    liquid::AssetId asset_id;
    base::Secret<32> asset_bf;
    std::uint64_t value = 0;
    base::Secret<32> value_bf;

    [[nodiscard]] TxOutSecrets clone() const { return TxOutSecrets{asset_id, asset_bf.clone(), value, value_bf.clone()}; }
    [[nodiscard]] bool is_explicit() const;
};

namespace pset_blind {

/// Blinding fixed by the caller for one output (instead of random factors and key).
struct FixedBlinding {
    base::Secret<32> asset_bf;
    base::Secret<32> value_bf;
    base::Secret<32> ephemeral_sk;
};

/// What blinding chose for one blinded output.
struct BlindedOutput {
    liquid::AssetId asset_id;
    base::Secret<32> asset_bf;
    base::Secret<32> value_bf;
    base::Secret<32> ephemeral_sk;
    base::Secret<32> blinding_nonce;  ///< ECDH shared secret with the receiver's blinding key
    std::uint64_t value = 0;
};
/// One entry per PSET output: none for an output left explicit.
using OutputBlinding = std::optional<BlindedOutput>;

struct Error {
    enum class Kind { UnknownOutputValue, UnknownOutputAsset, NoBlindingOutputFound, BlindingError, InvalidInput, TooManyInputs };
    Kind kind = Kind::InvalidInput;
    std::size_t index = 0;  ///< output index (UnknownOutput*), count (TooManyInputs)
    std::size_t limit = 0;  ///< TooManyInputs
    std::string detail;     ///< BlindingError / InvalidInput
    /// "output 3 value must be set", "no blinding output found", "blinding error: ...",
    /// "invalid input: ...", "too many tx inputs: 257, must be no more than 256".
    [[nodiscard]] std::string text() const;
};

inline constexpr std::size_t MAX_INPUTS = 256;

/// Blinds `pset` in place. `input_secrets`: one per input, in input order (inputs beyond
/// the list get no proofs and stay out of the balance and the surjection domain).
/// `fixed[i]` replaces the random factors and key of output i (the last blinded output
/// always gets the balancing value blinder). On failure the PSET is left partly changed.
[[nodiscard]] std::expected<std::vector<OutputBlinding>, Error> blind_pset(liquid::Pset& pset,
                                                                           const std::vector<TxOutSecrets>& input_secrets,
                                                                           const std::vector<FixedBlinding>& fixed);

/// One text per output: the blinding nonce as 64 lower-case hex digits, or "".
[[nodiscard]] std::vector<std::string> blinding_nonces(const std::vector<OutputBlinding>& outputs);

/// The secrets of each blinded output, in output order (explicit outputs skipped).
[[nodiscard]] std::vector<TxOutSecrets> output_secrets(const std::vector<OutputBlinding>& outputs);

}  // namespace pset_blind

struct ConstructPsetInput {
    liquid::TxOut txout;  ///< the spent output (explicit or confidential)
    liquid::Txid txid;
    std::uint32_t vout = 0;
    TxOutSecrets secrets;
};

struct ConstructPsetOutput {
    liquid::Address address;  ///< must be confidential
    liquid::AssetId asset_id;
    std::uint64_t amount = 0;  ///< > 0
};

/// An input that travels with one output whose blinding is fixed.
struct ConstructPsetPair {
    ConstructPsetInput input;
    ConstructPsetOutput output;
    pset_blind::FixedBlinding blinding;
};

struct ConstructPsetArgs {
    std::vector<ConstructPsetPair> pairs;  ///< kept in order, placed first
    std::vector<ConstructPsetInput> inputs;
    std::vector<ConstructPsetOutput> outputs;
    liquid::AssetId policy_asset;
    std::uint64_t network_fee = 0;
};

struct ConstructedPset {
    liquid::Pset pset;
    std::vector<pset_blind::OutputBlinding> blinding;  ///< one per PSET output
};

/// Pairs first (input i with output i), then the ordinary inputs and outputs in a
/// random order, then the explicit fee output; then blind_pset. Errors (invalid_input):
/// "only blinded addresses allowed", "Condition failed: `amount > 0`", and blind_pset's
/// error text.
[[nodiscard]] base::Result<ConstructedPset> construct_pset(const ConstructPsetArgs& args);

/// Removes the explicit value/asset entries and their proofs (0x11..0x14) from every input.
void remove_input_proofs(liquid::Pset& pset);

/// For input positions present in both: the PSET input's final scriptSig and final
/// witness become the signed transaction input's.
void copy_input_signatures(const std::vector<liquid::TxIn>& signed_inputs, liquid::Pset& pset);

/// OP_DUP OP_HASH160 <hash160(pubkey)> OP_EQUALVERIFY OP_CHECKSIG.
[[nodiscard]] liquid::Script p2pkh_script(const liquid::PublicKey& key);
/// OP_0 <hash160(pubkey)>.
[[nodiscard]] liquid::Script p2wpkh_script(const liquid::PublicKey& key);

/// A uniform index below `bound` (> 0) from the OS random source. Errors: the source fails.
[[nodiscard]] base::Result<std::size_t> random_index(std::size_t bound);

}  // namespace corvanta::common
