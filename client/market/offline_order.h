#pragma once
// The two pieces of a two-step (offline) order that need no server and no wallet session: the
// quote amount its price gives, and the pre-signed spend of the funding output. The spend has
// one input (the funding output) and one output paying the order's receive amount, and its
// input is signed with SINGLE|ANYONECANPAY: the signature covers only that input and the output
// of the same index, so the server can add the taker's inputs and outputs around them while the
// client is away.
//
// Pure functions; no shared state. Randomness (the output's blinders and ephemeral key) comes
// from the OS random source through libsecp256k1 key generation.

#include <cstdint>
#include <functional>
#include <optional>

#include "base/error.h"
#include "base/secret.h"
#include "liquid/crypto/keys.h"
#include "liquid/tx/address.h"
#include "liquid/tx/confidential.h"
#include "liquid/tx/transaction.h"
#include "liquid/tx/types.h"

namespace corvanta::client::market {

/// The signature hash type of the offline spend's input.
inline constexpr std::uint32_t OFFLINE_SIGHASH = 0x83;  // SINGLE | ANYONECANPAY

/// The quote amount of `base_amount` at `price` (whole quote units per whole base unit):
/// (base_amount / 10^base_precision) × price × 10^quote_precision in doubles, rounded half away
/// from zero and clamped to the unsigned 64-bit range (negative gives 0). Errors
/// (invalid_input): "Condition failed: `quote_amount > 0`". Variable time.
[[nodiscard]] base::Result<liquid::Amount> offline_quote_amount(liquid::Amount base_amount, double price,
                                                                std::uint8_t base_precision,
                                                                std::uint8_t quote_precision);

/// The output a two-step order spends: one output of the signed funding transaction.
struct FundingOutput {
    liquid::OutPoint outpoint;
    liquid::Script script_pubkey;
    liquid::ConfidentialValue value_field;  ///< as in the funding transaction; signed over
    liquid::AssetId asset;
    base::Secret<32> asset_bf;
    liquid::Amount value;
    base::Secret<32> value_bf;
    bool nested = false;  ///< P2SH-P2WPKH rather than P2WPKH
};

/// The pre-signed spend and the secrets of its output, which the server needs to rebuild the
/// output inside the final swap. Holds secrets: never logged.
struct OfflineSpend {
    liquid::Transaction tx;  ///< one input, one output; the input's witness is final
    base::Secret<32> output_asset_bf;
    base::Secret<32> output_value_bf;
    base::Secret<32> output_ephemeral_sk;
};

/// Signs input 0 of a spend with hash type SINGLE|ANYONECANPAY over the funding output's
/// value field, storing its final witness (and, for nested segwit, its scriptSig).
using SpendSigner = std::function<base::Result<void>(liquid::Transaction& spend, const FundingOutput& funding)>;

/// As below, with the signature made by `sign` (a device) instead of a key.
[[nodiscard]] base::Result<OfflineSpend> build_offline_spend(const FundingOutput& funding,
                                                             const liquid::Address& receive,
                                                             const liquid::AssetId& asset, liquid::Amount amount,
                                                             const SpendSigner& sign);

/// Builds the spend of `funding` paying `amount` of `asset` to `receive` (a confidential
/// address), with fresh random blinders and ephemeral key, and signs input 0 with `key` and
/// hash type SINGLE|ANYONECANPAY. The output carries its commitments and nonce; no proofs,
/// since they are made when the swap around it is built. Errors (invalid_input): "input must
/// be blinded" (explicit funding value), "address must be confidential", "signing key does not
/// match the funding output", "Condition failed: `amount > 0`"; a random-source failure.
/// Constant time in: key, blinders.
[[nodiscard]] base::Result<OfflineSpend> build_offline_spend(const FundingOutput& funding,
                                                             const liquid::Address& receive,
                                                             const liquid::AssetId& asset, liquid::Amount amount,
                                                             const liquid::PrivateKey& key);

}  // namespace corvanta::client::market
