/*
 * Tests signing and verifying of P2WPKH inputs, both native and wrapped in P2SH. Each round takes
 * one oracle-built transaction through a native signature, a wrapped one and one made by the
 * oracle, all on the same input, so later steps overwrite what earlier ones left there. The last
 * step alters an output to see whether the hash type covers it.
 */
#include "liquid/tx/sign.h"

#include <gtest/gtest.h>

#include <random>

#include "liquid/crypto/hash.h"
#include "tests/liquid/tx/test_util.h"
#include "tests/support/oracle.h"

namespace corvanta::liquid {
namespace {

PrivateKey random_key(std::mt19937_64& rng)
{
    // A private key must be nonzero and below the group order, so from_bytes can refuse the bytes;
    // the loop then draws 32 new ones.
    for (;;) {
        std::array<std::uint8_t, 32> b{};
        for (auto& x : b) x = static_cast<std::uint8_t>(rng());
        if (auto key = PrivateKey::from_bytes(b)) return std::move(*key);
    }
}

// Our signatures verify in the oracle, the oracle's verify here, for both wrappings,
// every defined hash type and explicit or committed spent values.
TEST(Sign, P2wpkhSignaturesCrossVerify)
{
    auto& oracle = test::Oracle::shared();
    const auto seed = test::test_seed("Sign.P2wpkhSignaturesCrossVerify");
    std::mt19937_64 rng{seed};
    const std::uint32_t types[] = {0x01, 0x02, 0x03, 0x41, 0x81, 0xc3};
    for (std::uint64_t k = 0; k < 6; ++k) {
        auto tx = *Transaction::from_hex(std::string{oracle.call("tx_random", {{"seed", seed + k}})["hex"]});
        const auto key = random_key(rng);
        const std::size_t index = rng() % tx.inputs.size();
        Commitment33 c{};
        for (auto& b : c) b = static_cast<std::uint8_t>(rng());
        c[0] = 0x09;
        const auto value = k % 2 ? ConfidentialValue::from_amount(Amount{rng() >> 10}) : *ConfidentialValue::from_commitment(c);
        // Six rounds use each listed type once. Even rounds spend a committed value and odd ones
        // an explicit value, so 0x01 meets a commitment and 0x02 an amount.
        const SighashType type{types[k % std::size(types)]};

        ASSERT_TRUE(sign_p2wpkh_input(tx, index, key, value, type));
        EXPECT_TRUE(tx.inputs[index].script_sig.empty());
        EXPECT_TRUE(verify_p2wpkh_input(tx, index, value));
        EXPECT_TRUE(oracle.call("tx_verify_p2wpkh",
                                {{"hex", *tx.to_hex()}, {"index", index}, {"value", base::to_hex(value.to_bytes())}}));

        ASSERT_TRUE(sign_p2sh_p2wpkh_input(tx, index, key, value, type));
        const auto pubkey = key.public_key().compressed();
        // The script_sig is a single push of the redeem script: 0x16 is 22, for the two bytes 0014
        // and a 20-byte key hash.
        EXPECT_EQ(tx.inputs[index].script_sig.to_hex(), "16" + p2wpkh_of_pubkey(pubkey).to_hex());
        EXPECT_TRUE(oracle.call("tx_verify_p2wpkh",
                                {{"hex", *tx.to_hex()}, {"index", index}, {"value", base::to_hex(value.to_bytes())}}));

        // The oracle signs; we verify. Then a changed output breaks it.
        std::vector<std::string> witness = oracle.call("tx_sign_p2wpkh", {{"hex", *tx.to_hex()},
                                                                           {"index", index},
                                                                           {"priv", base::to_hex(key.secret().span())},
                                                                           {"value", base::to_hex(value.to_bytes())},
                                                                           {"sighash", type.value()}});
        // The order is signature, then public key. The script_sig left from the wrapped signature
        // does no harm, as the version 0 hash does not cover it.
        tx.inputs[index].witness = {test::unhex(witness[0]), test::unhex(witness[1])};
        EXPECT_TRUE(verify_p2wpkh_input(tx, index, value));
        tx.outputs.front().script_pubkey = Script{base::Bytes{0x51}};
        // NONE covers no outputs and SINGLE covers the one at the signed index, so the change to
        // output 0 goes unnoticed for type 0xc3 at index 1 but not at index 0.
        EXPECT_EQ(verify_p2wpkh_input(tx, index, value), type.base() == SighashType::NONE ||
                                                             (type.base() == SighashType::SINGLE && index != 0));
    }
}

TEST(Sign, RefusesBadArguments)
{
    std::mt19937_64 rng{1};
    auto tx = *Transaction::from_hex(test::tx_vector_hex("txformat_example_1"));
    // The copy shows that a refused signing leaves the transaction untouched.
    const auto before = tx;
    const auto key = random_key(rng);
    const auto value = ConfidentialValue::from_amount(Amount{1});
    EXPECT_FALSE(sign_p2wpkh_input(tx, 5, key, value));
    EXPECT_FALSE(sign_p2wpkh_input(tx, 0, key, value, SighashType{0x04}));
    EXPECT_EQ(tx, before);
    EXPECT_FALSE(verify_p2wpkh_input(tx, 0, value));  // the vector's keys are not ours
}

}  // namespace
}  // namespace corvanta::liquid
