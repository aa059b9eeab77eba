/*
 * Builds blinded PSETs and checks them from outside: commitments must balance, receivers must be
 * able to open their outputs, and bad input must be refused with a fixed text. Most tests go
 * through construct_pset, which places inputs and outputs, adds the fee output and blinds; others
 * call blind_pset directly on a hand-made PSET to reach cases that construct_pset does not let
 * through. The helpers make spent outputs with known secrets, so the results can be compared with
 * them.
 */
#include <gtest/gtest.h>

#include <set>

#include "common/pset_blind/pset_blind.h"
#include "liquid/crypto/keys.h"
#include "liquid/ct/generator.h"
#include "liquid/ct/pedersen.h"
#include "liquid/ct/unblind.h"
#include "liquid/tx/script.h"

namespace corvanta::common {
namespace {

using liquid::AssetId;

// Gives the same id for the same n, so asset(1) can be written again wherever that asset is meant.
AssetId asset(std::uint8_t n)
{
    AssetId::Array a{};
    a[0] = n;
    a[31] = 0x42;
    return AssetId{a};
}

// A private key is a random number within the valid range of the curve, which is also what a
// blinding factor has to be.
base::Secret<32> scalar() { return liquid::PrivateKey::generate().value().secret().clone(); }

// Holds separate keys for opening an output and for spending it. They are random per object, so
// two receivers have different scripts and can be told apart by them.
struct Receiver {
    liquid::PrivateKey blinding = liquid::PrivateKey::generate().value();
    liquid::PrivateKey spend = liquid::PrivateKey::generate().value();
    [[nodiscard]] liquid::Address address() const
    {
        const auto pub = spend.public_key().compressed();
        return liquid::Address{liquid::Network::liquid, liquid::p2wpkh_of_pubkey(pub), blinding.public_key().compressed()};
    }
};

// A spent output: confidential (random blinders, committed with our own code) or explicit.
ConstructPsetInput make_input(const AssetId& id, std::uint64_t value, bool confidential, std::uint32_t n)
{
    ConstructPsetInput in;
    liquid::Txid::Array t{};
    // Both the txid and vout are derived from n, so inputs with different numbers never share an
    // outpoint, and a test can recognise an input by its vout. For n = 256 the first two bytes are
    // 0 and 1.
    t[0] = static_cast<std::uint8_t>(n);
    t[1] = static_cast<std::uint8_t>(n >> 8);
    in.txid = liquid::Txid{t};
    in.vout = n;
    const Receiver owner;
    in.txout.script_pubkey = owner.address().script_pubkey;
    in.secrets.asset_id = id;
    in.secrets.value = value;
    // An explicit output leaves both blinding factors at their defaults, which is how the blinding
    // code sees that there is nothing hidden.
    if (!confidential) {
        in.txout.asset = liquid::ConfidentialAsset::from_id(id);
        in.txout.value = liquid::ConfidentialValue::from_amount(liquid::Amount{value});
        return in;
    }
    in.secrets.asset_bf = scalar();
    in.secrets.value_bf = scalar();
    auto blinded = liquid::ct::blind_output(std::span<const std::uint8_t, 32>{id.bytes()}, in.secrets.asset_bf,
                                            in.secrets.value_bf, value, scalar(), in.txout.script_pubkey.span())
                       .value();
    // The secrets stay in the result next to the commitments made from them; the two must match or
    // the input could not be proven.
    in.txout.asset = liquid::ConfidentialAsset::from_commitment(blinded.asset_commitment).value();
    in.txout.value = liquid::ConfidentialValue::from_commitment(blinded.value_commitment).value();
    return in;
}

// Σ inputs − Σ outputs = O over the commitments, explicit amounts as amount·H_asset.
bool balances(const liquid::Transaction& tx, const std::vector<liquid::TxOut>& prevouts)
{
    namespace ct = liquid::ct;
    // Gives the curve point for one output. It expects asset and value to be hidden together or
    // open together: an explicit value with a committed asset would have no id to read here.
    auto point = [](const liquid::TxOut& o) -> ct::Ge {
        if (auto c = o.value.commitment()) return ct::commitment_parse(*c).value();
        const auto id = *o.asset.explicit_id();
        const auto gen = ct::generator_generate(std::span<const std::uint8_t, 32>{id.bytes()}).value();
        return ct::pedersen_commit(base::Secret<32>{}, o.value.amount()->sat(), gen).value();
    };
    std::vector<ct::Ge> in, out;
    for (const auto& p : prevouts) in.push_back(point(p));
    // The fee is an ordinary explicit output in the transaction, so it is counted here and needs
    // no term of its own.
    for (const auto& o : tx.outputs) out.push_back(point(o));
    return ct::verify_tally_var(in, out);
}

TEST(BlindPset, ConstructedPsetBalancesAndOpensForTheReceiver)
{
    const Receiver r1, r2;
    ConstructPsetArgs args;
    args.policy_asset = asset(1);
    // The amounts balance per asset: 10,000 = 9,700 + 300 for the policy asset and 5,000 = 5,000
    // for the other.
    args.network_fee = 300;
    args.inputs.push_back(make_input(asset(1), 10'000, true, 1));
    args.inputs.push_back(make_input(asset(2), 5'000, false, 2));
    args.outputs.push_back({r1.address(), asset(1), 9'700});
    args.outputs.push_back({r2.address(), asset(2), 5'000});
    auto built = construct_pset(args);
    ASSERT_TRUE(built) << built.error().text();
    // Two requested outputs plus the fee output that construct_pset adds.
    ASSERT_EQ(built->pset.outputs().size(), 3u);
    ASSERT_EQ(built->blinding.size(), 3u);
    EXPECT_FALSE(built->blinding[2]);  // the fee output, last and explicit
    const auto tx = built->pset.to_transaction().value();
    EXPECT_TRUE(tx.outputs[2].is_fee());
    EXPECT_EQ(tx.fee(args.policy_asset).value().sat(), 300u);

    std::vector<liquid::TxOut> prevouts;
    // The spent outputs are read back from the PSET because construct_pset may have changed the
    // order of the inputs.
    for (const auto& in : built->pset.inputs()) prevouts.push_back(*in.witness_utxo().value());
    EXPECT_TRUE(balances(tx, prevouts));

    const auto nonces = pset_blind::blinding_nonces(built->blinding);
    // The fee output keeps its place in the list with an empty string, so indexes stay in step
    // with the outputs.
    EXPECT_EQ(nonces[2], "");
    for (std::size_t i = 0; i < 2; ++i) {
        const auto& o = tx.outputs[i];
        // The outputs may have been shuffled, so the receiver is found by script.
        const Receiver& r = o.script_pubkey == r1.address().script_pubkey ? r1 : r2;
        auto opened = liquid::ct::unblind_output(*o.nonce.pubkey(), r.blinding.secret(), *o.asset.commitment(),
                                                 *o.value.commitment(), o.script_pubkey.span(), o.range_proof);
        ASSERT_TRUE(opened) << opened.error().text();
        EXPECT_EQ(opened->value, built->blinding[i]->value);
        // The receiver recovers from the range proof the same factors that the builder reported,
        // not just the same amount.
        EXPECT_TRUE(opened->abf == built->blinding[i]->asset_bf);
        EXPECT_TRUE(opened->vbf == built->blinding[i]->value_bf);
        EXPECT_EQ(nonces[i], base::to_hex(built->blinding[i]->blinding_nonce.span()));
        EXPECT_EQ(nonces[i].size(), 64u);
        EXPECT_TRUE(built->pset.outputs()[i].is_fully_blinded());
    }
    // Unlike the nonces, this list leaves out the fee output.
    EXPECT_EQ(pset_blind::output_secrets(built->blinding).size(), 2u);

    // Only the confidential input carries the explicit fields and their proofs.
    using K = liquid::PsetElementsInputKey;
    const std::vector<K> keys{K::explicit_value, K::value_proof, K::explicit_asset, K::asset_proof};
    for (const auto& in : built->pset.inputs()) {
        const bool confidential = in.witness_utxo().value()->value.is_commitment();
        for (auto k : keys) EXPECT_EQ(in.has(liquid::pset_key(k)), confidential);
    }
    // Works on a copy because the round trip below needs the PSET with its proofs.
    auto copy = built->pset;
    remove_input_proofs(copy);
    for (const auto& in : copy.inputs())
        for (auto k : keys) EXPECT_FALSE(in.has(liquid::pset_key(k)));
    // The PSET survives its own binary form.
    EXPECT_EQ(liquid::Pset::parse(built->pset.serialize()).value().serialize(), built->pset.serialize());
}

TEST(BlindPset, PairsKeepTheirPlaceAndFixedBlinding)
{
    const Receiver r0, r1;
    // Builds the same order for each run, with new random blinders for its inputs. The policy
    // asset balances as 4 * 1,000 = 1,000 + 1,100 + 1,200 + 700 fee; the pair brings in 700 of
    // asset 2 and pays out 50 of asset 3, which the inputs and outputs outside the pair even out.
    auto make_args = [&](const pset_blind::FixedBlinding& fixed) {
        ConstructPsetArgs args;
        args.policy_asset = asset(1);
        args.network_fee = 700;
        args.pairs.push_back(ConstructPsetPair{make_input(asset(2), 700, true, 9), {r0.address(), asset(3), 50},
                                               {fixed.asset_bf.clone(), fixed.value_bf.clone(), fixed.ephemeral_sk.clone()}});
        for (std::uint32_t i = 0; i < 4; ++i) args.inputs.push_back(make_input(asset(1), 1'000, i % 2 == 0, 20 + i));
        args.inputs.push_back(make_input(asset(3), 50, true, 30));
        for (std::uint64_t v : {1'000, 1'100, 1'200}) args.outputs.push_back({r1.address(), asset(1), v});
        args.outputs.push_back({r1.address(), asset(2), 700});
        return args;
    };
    const pset_blind::FixedBlinding fixed{scalar(), scalar(), scalar()};
    std::set<std::vector<std::uint64_t>> orders;
    for (int run = 0; run < 6; ++run) {
        auto built = construct_pset(make_args(fixed));
        ASSERT_TRUE(built) << built.error().text();
        const auto& pset = built->pset;
        // vout 9 and amount 50 belong to the pair: both of its halves must stay at index 0 while
        // the rest is shuffled.
        EXPECT_EQ(pset.inputs()[0].prevout().index, 9u);
        EXPECT_EQ(pset.outputs()[0].amount()->sat(), 50u);
        EXPECT_TRUE(pset.outputs().back().script().empty());
        const auto& b0 = *built->blinding[0];
        EXPECT_TRUE(b0.asset_bf == fixed.asset_bf);
        // The fixed value blinder can be kept because other blinded outputs follow, and one of
        // them can take up the balancing value.
        EXPECT_TRUE(b0.value_bf == fixed.value_bf);
        EXPECT_TRUE(b0.ephemeral_sk == fixed.ephemeral_sk);
        // Amounts and vouts together describe a layout. They are distinct within each list where
        // shuffling applies, so two different layouts give two different vectors.
        std::vector<std::uint64_t> order;
        for (const auto& o : pset.outputs()) order.push_back(o.amount()->sat());
        for (const auto& in : pset.inputs()) order.push_back(in.prevout().index);
        orders.insert(order);
        std::vector<liquid::TxOut> prevouts;
        for (const auto& in : pset.inputs()) prevouts.push_back(*in.witness_utxo().value());
        EXPECT_TRUE(balances(pset.to_transaction().value(), prevouts));
    }
    EXPECT_GT(orders.size(), 1u);  // 4! * 5! layouts: six equal draws would be a broken shuffle

    // A pair whose output is the only blinded one gets the balancing value blinder.
    ConstructPsetArgs lone;
    lone.policy_asset = asset(1);
    lone.network_fee = 10;
    // 60 = 50 + 10 for the fee, which leaves the pair's output as the one place where the input's
    // blinding can be balanced.
    lone.pairs.push_back(ConstructPsetPair{make_input(asset(1), 60, true, 1), {r0.address(), asset(1), 50},
                                           {fixed.asset_bf.clone(), fixed.value_bf.clone(), fixed.ephemeral_sk.clone()}});
    auto built = construct_pset(lone);
    ASSERT_TRUE(built) << built.error().text();
    EXPECT_TRUE(built->blinding[0]->asset_bf == fixed.asset_bf);
    // Keeping the fixed value here would leave the commitments unbalanced; the asset blinder is
    // free and stays as given.
    EXPECT_FALSE(built->blinding[0]->value_bf == fixed.value_bf);
    std::vector<liquid::TxOut> prevouts{*built->pset.inputs()[0].witness_utxo().value()};
    EXPECT_TRUE(balances(built->pset.to_transaction().value(), prevouts));
}

TEST(BlindPset, Refusals)
{
    const Receiver r;
    ConstructPsetArgs args;
    args.policy_asset = asset(1);
    args.network_fee = 10;
    args.inputs.push_back(make_input(asset(1), 100, true, 1));
    args.outputs.push_back({r.address().unconfidential(), asset(1), 90});
    EXPECT_EQ(construct_pset(args).error().text(), "only blinded addresses allowed");
    // The address is now a blinded one, so the zero amount is what gets refused.
    args.outputs = {{r.address(), asset(1), 0}};
    EXPECT_EQ(construct_pset(args).error().text(), "Condition failed: `amount > 0`");

    // Nothing to blind.
    auto pset = liquid::Pset::create();
    pset.add_input(liquid::OutPoint{});
    pset.add_output(liquid::Script{}, liquid::Amount{5}, asset(1));
    std::vector<TxOutSecrets> secrets;
    // Empty blinding factors describe an explicit input, so the missing spent output does not
    // matter yet.
    secrets.push_back(TxOutSecrets{asset(1), {}, 5, {}});
    EXPECT_EQ(pset_blind::blind_pset(pset, secrets, {}).error().text(), "no blinding output found");

    // A confidential input secret without a spent output to prove against.
    pset.add_output(r.address().script_pubkey, liquid::Amount{5}, asset(1));
    // Now one output asks for blinding, which gets past the refusal above and on to the inputs.
    pset.outputs().back().set_blinding(r.blinding.public_key(), 0);
    // A nonzero asset blinder turns the same secret into that of a confidential input.
    secrets[0].asset_bf = scalar();
    EXPECT_EQ(pset_blind::blind_pset(pset, secrets, {}).error().text(), "invalid input: no witness_utxo");
}

TEST(BlindPset, InputLimit)
{
    const Receiver r;
    // The largest count that is accepted and the first that is refused.
    for (std::size_t count : {256u, 257u}) {
        auto pset = liquid::Pset::create();
        std::vector<TxOutSecrets> secrets;
        for (std::uint32_t i = 0; i < count; ++i) {
            auto in = make_input(asset(1), 10, false, i);
            pset.add_input(liquid::OutPoint{in.txid, in.vout});
            pset.inputs().back().set_witness_utxo(in.txout);
            // Secrets are matched to inputs by index, so they are added in the same order.
            secrets.push_back(in.secrets.clone());
        }
        // Each input brings 10 and the fee takes 1, so 256 inputs give 2,560 = 2,559 + 1. The
        // amounts balance for both counts, which leaves the number of inputs as the reason for the
        // refusal.
        pset.add_output(r.address().script_pubkey, liquid::Amount{count * 10 - 1}, asset(1));
        pset.outputs().back().set_blinding(r.blinding.public_key(), 0);
        pset.add_output(liquid::Script{}, liquid::Amount{1}, asset(1));
        auto res = pset_blind::blind_pset(pset, secrets, {});
        if (count == 256) {
            EXPECT_TRUE(res) << res.error().text();
        } else {
            ASSERT_FALSE(res);
            EXPECT_EQ(res.error().text(), "too many tx inputs: 257, must be no more than 256");
        }
    }
}

TEST(BlindPset, Scripts)
{
    const auto key = liquid::PrivateKey::generate().value().public_key();
    const auto p2pkh = p2pkh_script(key).bytes();
    const auto p2wpkh = p2wpkh_script(key).bytes();
    ASSERT_EQ(p2pkh.size(), 25u);
    // A P2PKH script puts 3 bytes before the 20-byte key hash and 2 after it, 25 in all. P2WPKH
    // has a version byte and a length byte before the hash, 22 in all.
    EXPECT_EQ(p2pkh[0], 0x76);
    EXPECT_EQ(p2pkh[24], 0xac);
    ASSERT_EQ(p2wpkh.size(), 22u);
    EXPECT_EQ(p2wpkh[0], 0x00);
    // Both scripts must carry the same hash of the same key, at offset 3 in one and offset 2 in
    // the other.
    EXPECT_TRUE(std::equal(p2pkh.begin() + 3, p2pkh.begin() + 23, p2wpkh.begin() + 2));
}

}  // namespace
}  // namespace corvanta::common
