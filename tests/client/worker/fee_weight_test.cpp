// The network fee that coin selection sets must pay for the signed transaction at its
// largest: a node refuses a transaction one virtual byte short of the relay minimum. Each
// input kind is built in its longest signed form and measured by wallycore.
#include <gtest/gtest.h>

#include "client/worker/amp_wiring.h"
#include "common/selection/utxo_select.h"
#include "liquid/crypto/hash.h"
#include "liquid/crypto/keys.h"
#include "liquid/tx/script.h"
#include "liquid/tx/transaction.h"
#include "tests/support/oracle.h"

namespace corvanta::client::worker {
namespace {

namespace us = common::utxo_select;
using us::WalletType;

/// A DER signature of the longest standard form with its hash type: R with its top bit set
/// (33 bytes with the padding zero), a low S of 32 bytes.
base::Bytes longest_signature()
{
    base::Bytes sig{0x30, 0x45, 0x02, 0x21, 0x00, 0x80};
    sig.insert(sig.end(), 31, 0x5a);
    sig.insert(sig.end(), {0x02, 0x20});
    sig.insert(sig.end(), 32, 0x3c);
    sig.push_back(0x01);
    return sig;
}

base::Bytes pubkey(std::uint8_t fill)
{
    std::array<std::uint8_t, 32> secret{};
    secret.fill(fill);
    const auto key = liquid::PrivateKey::from_bytes(secret).value();
    const auto bytes = key.public_key().compressed();
    return base::Bytes(bytes.begin(), bytes.end());
}

/// A blinded output: committed asset, value and nonce, proofs of some length (the
/// discount takes them off whatever their length).
liquid::TxOut blinded_output(liquid::Script script)
{
    liquid::Commitment33 asset{}, value{}, nonce{};
    asset.fill(0x22);
    asset[0] = 0x0a;
    value.fill(0x33);
    value[0] = 0x08;
    nonce.fill(0x44);
    nonce[0] = 0x02;
    liquid::TxOut out;
    out.asset = liquid::ConfidentialAsset::from_commitment(asset).value();
    out.value = liquid::ConfidentialValue::from_commitment(value).value();
    out.nonce = liquid::ConfidentialNonce::from_pubkey(nonce).value();
    out.script_pubkey = std::move(script);
    out.surjection_proof = base::Bytes(67, 0x55);
    out.range_proof = base::Bytes(4174, 0x66);
    return out;
}

/// The input of `kind` signed, with signatures of the longest form.
liquid::TxIn signed_input(WalletType kind)
{
    liquid::TxIn in;
    in.prevout.txid = liquid::Txid{liquid::sha256d(base::Bytes{0x01})};
    in.prevout.index = 1;
    const auto key = pubkey(0x11);
    switch (kind) {
    case WalletType::Native:
        in.witness = {longest_signature(), key};
        break;
    case WalletType::Nested: {
        base::Bytes push;
        liquid::append_push(push, liquid::p2wpkh_of_pubkey(key).span());
        in.script_sig = liquid::Script{std::move(push)};
        in.witness = {longest_signature(), key};
        break;
    }
    case WalletType::AMP: {
        // The placeholder the size estimate uses stands for both signatures.
        wallet::WalletUtxo utxo;
        utxo.account_type = wallet::AccountType::amp;
        utxo.witness_script = liquid::multisig_script(2, {pubkey(0x12), key}).value();
        auto placeholder = amp_placeholder_input(utxo);
        EXPECT_TRUE(placeholder);
        if (placeholder) {
            in.script_sig = std::move(placeholder->first);
            in.witness = std::move(placeholder->second);
        }
        break;
    }
    }
    return in;
}

TEST(FeeWeights, CoverEveryInputKindAtItsLongestSignedForm)
{
    auto& oracle = test::Oracle::shared();
    const liquid::Script recipient = liquid::p2wpkh_of_pubkey(pubkey(0x21));
    const liquid::Script native_change = liquid::p2wpkh_of_pubkey(pubkey(0x22));
    const liquid::Script amp_change = liquid::p2sh_of(liquid::p2wsh_of(liquid::multisig_script(2, {pubkey(0x23), pubkey(0x24)}).value()));
    for (const auto kind : {WalletType::Native, WalletType::Nested, WalletType::AMP}) {
        SCOPED_TRACE(static_cast<int>(kind));
        liquid::Transaction tx;
        tx.inputs.push_back(signed_input(kind));
        tx.outputs.push_back(blinded_output(recipient));
        tx.outputs.push_back(blinded_output(native_change));
        tx.outputs.push_back(blinded_output(amp_change));
        liquid::TxOut fee;
        fee.asset = liquid::ConfidentialAsset::from_id(liquid::AssetId{liquid::AssetId::Array{}});
        fee.value = liquid::ConfidentialValue::from_amount(liquid::Amount{40});
        tx.outputs.push_back(fee);

        const auto described = oracle.call("tx_describe", {{"hex", tx.to_hex().value()}});
        ASSERT_TRUE(described.is_object());
        const std::uint64_t weight = described["weight"].get<std::uint64_t>() - described["discount"].get<std::uint64_t>();
        EXPECT_EQ(tx.discount_weight(), weight);

        us::Recipient to{};
        to.address = liquid::Address{liquid::Network::liquid, recipient, std::nullopt};
        const std::uint64_t estimate = us::TX_BASE_WEIGHT + us::input_weight(kind) + us::recipient_weight(to) +
                                       us::change_weight(WalletType::Native) + us::change_weight(WalletType::AMP);
        EXPECT_GE(estimate, weight);
        // The relay minimum: 0.1 per virtual byte of the discounted size, rounded up.
        const std::uint64_t vsize = (weight + 3) / 4;
        EXPECT_GE(us::fee_for_weight(estimate), (vsize + 9) / 10);
    }
}

TEST(FeeWeights, SignaturesOfAnUngroundSignerReachTheLongestForm)
{
    // The backend co-signs with plain RFC 6979 (no grinding for a short R): about every
    // other signature takes 72 bytes, never more, and the placeholder is one of them.
    auto& oracle = test::Oracle::shared();
    std::array<std::uint8_t, 32> secret{};
    secret.fill(0x31);
    const auto key = liquid::PrivateKey::from_bytes(secret).value();
    const std::string priv = base::to_hex(key.secret().span());
    std::size_t longest = 0;
    for (std::uint8_t i = 0; i < 32; ++i) {
        const auto digest = liquid::sha256(base::Bytes{i});
        const auto compact = oracle.call("ecdsa_sign", {{"priv", priv}, {"digest", base::to_hex(digest)}});
        const auto der = oracle.call("sig_to_der", {{"sig", compact}}).get<std::string>();
        longest = std::max(longest, der.size() / 2 + 1);
    }
    EXPECT_EQ(longest, 72U);

    wallet::WalletUtxo utxo;
    utxo.account_type = wallet::AccountType::amp;
    utxo.witness_script = liquid::multisig_script(2, {pubkey(0x12), pubkey(0x13)}).value();
    const auto input = amp_placeholder_input(utxo);
    ASSERT_TRUE(input);
    ASSERT_EQ(input->second.size(), 4U);
    for (const std::size_t slot : {1U, 2U}) {
        const auto& placeholder = input->second[slot];
        EXPECT_EQ(placeholder.size(), longest);
        // Valid strict DER with a low S: a form a real signature can take.
        const base::ByteSpan der{placeholder.data(), placeholder.size() - 1};
        EXPECT_NE(oracle.call("sig_from_der", {{"der", base::to_hex(der)}}), nullptr);
        const auto parsed = liquid::EcdsaSignature::from_der(der);
        ASSERT_TRUE(parsed);
        EXPECT_TRUE(parsed->is_low_s());
    }
}

}  // namespace
}  // namespace corvanta::client::worker
