/*
 * Works out a two-step order's quote amount, and builds and signs the transaction that spends its
 * funding output. The overload taking a key checks that the key fits, wraps it in a signer and
 * hands over to the overload taking a SpendSigner. That one draws the secrets, commits to asset
 * and amount, assembles the transaction and signs last, because the signature covers the finished
 * output. A failed step returns its error at once, with no partial spend.
 */
#include "client/market/offline_order.h"

#include <cmath>

#include "liquid/ct/generator.h"
#include "liquid/ct/pedersen.h"
#include "liquid/tx/sign.h"

namespace corvanta::client::market {
namespace {

base::Error refused(std::string text) { return base::Error{base::ErrorCode::invalid_input, std::move(text)}; }

// A scalar drawn as a private key is already non-zero and below the curve order, so it serves as a
// blinder without a range check.
base::Result<base::Secret<32>> random_scalar()
{
    auto key = liquid::PrivateKey::generate();
    if (!key) return std::unexpected(key.error());
    return key->secret().clone();
}

}  // namespace

base::Result<liquid::Amount> offline_quote_amount(liquid::Amount base_amount, double price, std::uint8_t base_precision,
                                                  std::uint8_t quote_precision)
{
    // Example: 150000000 at price 2.5 with both precisions 8 is 1.5 × 2.5 × 10^8 = 375000000.
    const double amount = static_cast<double>(base_amount.sat()) / std::pow(10.0, base_precision) * price *
        std::pow(10.0, quote_precision);
    const double rounded = std::round(amount);
    std::uint64_t quote = 0;
    // 2^64 is exactly representable; anything at or above it saturates, as does infinity.
    if (rounded >= 18446744073709551616.0) {
        quote = UINT64_MAX;
    } else if (rounded > 0) {
        // The cast is defined only for values that fit, which the branch above ensures. NaN fails
        // both comparisons and leaves quote at 0.
        quote = static_cast<std::uint64_t>(rounded);
    }
    // Tiny orders end here too: 1 at price 30000 with precisions 8 and 2 gives 0.03, which rounds
    // to 0.
    if (quote == 0) return std::unexpected(refused("Condition failed: `quote_amount > 0`"));
    return liquid::Amount{quote};
}

base::Result<OfflineSpend> build_offline_spend(const FundingOutput& funding, const liquid::Address& receive,
                                               const liquid::AssetId& asset, liquid::Amount amount,
                                               const liquid::PrivateKey& key)
{
    const auto pub = key.public_key().compressed();
    const liquid::Script expected = funding.nested ? liquid::p2sh_p2wpkh_of_pubkey(pub) : liquid::p2wpkh_of_pubkey(pub);
    // Compared only when the other overload's own checks would pass, so their errors come first: a
    // zero amount with a wrong key reports the amount.
    if (funding.value_field.is_commitment() && receive.blinding_pubkey && amount.sat() != 0 &&
        expected != funding.script_pubkey) {
        return std::unexpected(refused("signing key does not match the funding output"));
    }
    return build_offline_spend(funding, receive, asset, amount, [&key](liquid::Transaction& spend, const FundingOutput& f) {
        const liquid::SighashType type{OFFLINE_SIGHASH};
        auto signed_input = f.nested ? liquid::sign_p2sh_p2wpkh_input(spend, 0, key, f.value_field, type)
                                     : liquid::sign_p2wpkh_input(spend, 0, key, f.value_field, type);
        if (!signed_input) return base::Result<void>{std::unexpected(signed_input.error())};
        return base::Result<void>{};
    });
}

base::Result<OfflineSpend> build_offline_spend(const FundingOutput& funding, const liquid::Address& receive,
                                               const liquid::AssetId& asset, liquid::Amount amount,
                                               const SpendSigner& sign)
{
    if (!funding.value_field.is_commitment()) return std::unexpected(refused("input must be blinded"));
    if (!receive.blinding_pubkey) return std::unexpected(refused("address must be confidential"));
    if (amount.sat() == 0) return std::unexpected(refused("Condition failed: `amount > 0`"));

    auto abf = random_scalar();
    if (!abf) return std::unexpected(abf.error());
    auto vbf = random_scalar();
    if (!vbf) return std::unexpected(vbf.error());
    auto ephemeral = liquid::PrivateKey::generate();
    if (!ephemeral) return std::unexpected(ephemeral.error());

    const std::span<const std::uint8_t, 32> seed{asset.bytes()};
    auto generator = liquid::ct::generator_generate_blinded(seed, *abf);
    if (!generator) return std::unexpected(generator.error());
    // The commitment is vbf·G + amount·generator, so it has to use the same blinded generator that
    // goes into the output's asset field.
    auto commitment = liquid::ct::pedersen_commit(*vbf, amount.sat(), *generator);
    if (!commitment) return std::unexpected(commitment.error());
    auto asset_field = liquid::ConfidentialAsset::from_commitment(liquid::ct::generator_serialize(*generator));
    if (!asset_field) return std::unexpected(asset_field.error());
    auto value_field = liquid::ConfidentialValue::from_commitment(liquid::ct::commitment_serialize(*commitment));
    if (!value_field) return std::unexpected(value_field.error());
    auto nonce = liquid::ConfidentialNonce::from_pubkey(ephemeral->public_key().compressed());
    if (!nonce) return std::unexpected(nonce.error());

    OfflineSpend spend;
    liquid::TxIn input;
    input.prevout = funding.outpoint;
    spend.tx.inputs.push_back(std::move(input));
    liquid::TxOut output;
    output.asset = *asset_field;
    output.value = *value_field;
    output.nonce = *nonce;
    output.script_pubkey = receive.script_pubkey;
    spend.tx.outputs.push_back(std::move(output));

    // Input and output both sit at index 0, the pair that SINGLE signs. A change to the output
    // after this line would void the signature.
    if (auto signed_input = sign(spend.tx, funding); !signed_input) return std::unexpected(signed_input.error());
    spend.output_asset_bf = std::move(*abf);
    spend.output_value_bf = std::move(*vbf);
    spend.output_ephemeral_sk = ephemeral->secret().clone();
    return spend;
}

}  // namespace corvanta::client::market
