/*
 * Tests the hashes that signatures commit to: segwit version 0, legacy and the taproot key path.
 * Fixed vectors pin exact digests, and for the first two schemes an external oracle also hashes
 * transactions built from a seed. The schemes differ in what they take besides the transaction:
 * the version 0 hash needs the value of the signed input, the taproot hash needs the list of spent
 * outputs and the genesis hash, and the legacy hash needs neither. Digests are compared in
 * internal byte order.
 */
#include "liquid/tx/sighash.h"

#include <gtest/gtest.h>

#include <random>

#include "liquid/tx/network.h"
#include "tests/liquid/tx/test_util.h"
#include "tests/support/oracle.h"

namespace corvanta::liquid {
namespace {

// Parses the vector afresh on each call. The name must be one in the vector file, because the
// parse result is dereferenced without a check.
Transaction vector_tx(const std::string& name) { return *Transaction::from_hex(test::tx_vector_hex(name)); }

TEST(Sighash, SegwitV0Vectors)
{
    int checked = 0;
    for (const auto& c : test::tx_vectors()["sighash_segwit_v0"]["cases"]) {
        const auto tx = vector_tx(c["tx"]);
        // The amount is read in its serialised form, nine bytes when explicit or 33 as a
        // commitment, because the hash covers that encoding.
        const auto value = ConfidentialValue::from_bytes(test::unhex(c["amount"]));
        ASSERT_TRUE(value);
        auto hash = segwit_v0_sighash(tx, c["input_index"], *Script::from_hex(std::string{c["script_code"]}), *value,
                                      SighashType{c["sighash_type"]});
        ASSERT_TRUE(hash);
        EXPECT_EQ(hash->to_internal_hex(), c["sighash"]) << c["tx"] << " input " << c["input_index"] << " type "
                                                          << c["sighash_type"];
        ++checked;
    }
    // Without this count, a shortened or empty case list would pass unnoticed.
    EXPECT_EQ(checked, 144);
    // These cases also pin the preimage, which shows the field that went wrong where a digest
    // would merely differ. The script code has the P2PKH form around 20 bytes of 0x11 and is
    // passed without a length prefix.
    for (const auto& c : test::tx_vectors()["sighash_segwit_v0_worked"]["cases"]) {
        auto hash = segwit_v0_sighash(vector_tx(c["tx"]), c["input_index"],
                                      *Script::from_hex("76a914111111111111111111111111111111111111111188ac"),
                                      ConfidentialValue::from_amount(Amount{123456}), SighashType{c["sighash_type"]});
        EXPECT_EQ(hash->to_internal_hex(), c["sighash"]);
        auto preimage = segwit_v0_preimage(vector_tx(c["tx"]), c["input_index"],
                                           *Script::from_hex("76a914111111111111111111111111111111111111111188ac"),
                                           ConfidentialValue::from_amount(Amount{123456}), SighashType{c["sighash_type"]});
        EXPECT_EQ(base::to_hex(*preimage), c["preimage"]);
    }
}

// The node's legacy rules, including the cases where libwally differs (SINGLE blanking).
TEST(Sighash, LegacyVectors)
{
    for (const auto& c : test::tx_vectors()["sighash_legacy"]["cases"]) {
        auto hash = legacy_sighash(vector_tx(c["tx"]), c["input_index"], *Script::from_hex(std::string{c["script_code"]}),
                                   SighashType{c["sighash_type"]});
        ASSERT_TRUE(hash);
        EXPECT_EQ(hash->to_internal_hex(), c["sighash"]) << c["tx"] << " input " << c["input_index"] << " type "
                                                          << c["sighash_type"];
    }
}

TEST(Sighash, TaprootKeyPathVectors)
{
    const auto& v = test::tx_vectors()["sighash_taproot_keypath"];
    const auto genesis = *BlockHash::from_internal_hex(std::string{v["genesis_internal"]});
    // The genesis hash is part of the taproot message and ties a signature to one chain, so the
    // vectors hold only if they were made for this network.
    EXPECT_EQ(genesis, genesis_hash(Network::liquid));
    for (const auto& c : v["cases"]) {
        std::vector<SpentOutput> spent;
        for (const auto& s : c["spent_outputs"]) {
            // The list needs one entry per input, in input order, even though a single input is
            // being signed.
            spent.push_back(SpentOutput{*ConfidentialAsset::from_bytes(test::unhex(s["asset"])),
                                        *ConfidentialValue::from_bytes(test::unhex(s["value"])),
                                        *Script::from_hex(std::string{s["script"]})});
        }
        auto hash = taproot_keypath_sighash(vector_tx(c["tx"]), c["input_index"], spent, c["sighash_type"], genesis);
        ASSERT_TRUE(hash) << hash.error().text();
        EXPECT_EQ(hash->to_internal_hex(), c["sighash"]) << c["tx"] << " type " << c["sighash_type"];
    }
}

// Random oracle-built transactions, every defined type, explicit and committed spent
// values, against wallycore's tx_get_elements_signature_hash.
TEST(Sighash, SegwitV0AgreesWithOracleOnRandomTransactions)
{
    auto& oracle = test::Oracle::shared();
    const auto seed = test::test_seed("Sighash.SegwitV0AgreesWithOracleOnRandomTransactions");
    std::mt19937_64 rng{seed};
    // The base types 1, 2 and 3, each with and without the flags 0x40 and 0x80, make twelve
    // values; 0xc3 is 0x80 + 0x40 + 0x03.
    const std::uint32_t types[] = {0x01, 0x02, 0x03, 0x41, 0x42, 0x43, 0x81, 0x82, 0x83, 0xc1, 0xc2, 0xc3};
    for (std::uint64_t k = 0; k < 12; ++k) {
        const std::string hex = oracle.call("tx_random", {{"seed", seed + k}})["hex"];
        const auto tx = *Transaction::from_hex(hex);
        for (auto type : types) {
            const std::size_t index = rng() % tx.inputs.size();
            Commitment33 c{};
            for (auto& b : c) b = static_cast<std::uint8_t>(rng());
            // A value commitment must start with 0x08 or 0x09. The other 32 bytes can stay random,
            // since hashing needs the encoding and not a point on the curve.
            c[0] = 0x08;
            const auto value = rng() % 2 ? ConfidentialValue::from_amount(Amount{rng() >> 8}) : *ConfidentialValue::from_commitment(c);
            const auto script = p2pkh_of_pubkey(base::Bytes(33, static_cast<std::uint8_t>(rng())));
            const auto ours = segwit_v0_sighash(tx, index, script, value, SighashType{type});
            const auto theirs = oracle.call("tx_sighash", {{"hex", hex},
                                                           {"index", index},
                                                           {"script", script.to_hex()},
                                                           {"value", base::to_hex(value.to_bytes())},
                                                           {"sighash", type}});
            EXPECT_EQ(ours->to_internal_hex(), theirs) << "seed " << seed + k << " type " << type;
        }
    }
}

// Legacy hashing against wallycore, leaving out the two cases where libwally departs
// from the node (the RANGEPROOF flag, and SINGLE blanking earlier outputs).
TEST(Sighash, LegacyAgreesWithOracleWhereItFollowsTheNode)
{
    auto& oracle = test::Oracle::shared();
    const auto seed = test::test_seed("Sighash.LegacyAgreesWithOracleWhereItFollowsTheNode");
    std::mt19937_64 rng{seed};
    const std::uint32_t types[] = {0x01, 0x02, 0x03, 0x81, 0x82, 0x83};
    for (std::uint64_t k = 0; k < 8; ++k) {
        const std::string hex = oracle.call("tx_random", {{"seed", seed + k}})["hex"];
        const auto tx = *Transaction::from_hex(hex);
        for (auto type : types) {
            // SINGLE blanks the outputs before the signed index, so index 0 leaves nothing to
            // blank. The mask strips the flag bits first: 0x83 & 0x1f is 3.
            const std::size_t index = (type & 0x1f) == SighashType::SINGLE ? 0 : rng() % tx.inputs.size();
            base::Bytes code = p2pkh_of_pubkey(base::Bytes(33, static_cast<std::uint8_t>(rng()))).bytes();
            // The separator goes in after the first opcode, where it is an instruction and not
            // push data. Our hash gets the script with it and the oracle gets it already removed,
            // so equal digests show that legacy_sighash drops it itself.
            code.insert(code.begin() + 1, OP_CODESEPARATOR);
            const Script script{code};
            const auto ours = legacy_sighash(tx, index, script, SighashType{type});
            const auto theirs = oracle.call("tx_sighash_legacy", {{"hex", hex},
                                                                  {"index", index},
                                                                  {"script", without_code_separators(script).to_hex()},
                                                                  {"sighash", type}});
            EXPECT_EQ(ours->to_internal_hex(), theirs) << "seed " << seed + k << " type " << type;
        }
    }
}

TEST(Sighash, RefusesBadArguments)
{
    const auto tx = vector_tx("txformat_example_1");
    const auto v = ConfidentialValue::from_amount(Amount{1});
    EXPECT_FALSE(segwit_v0_sighash(tx, 2, Script{}, v, SighashType::all()));
    EXPECT_FALSE(legacy_sighash(tx, 7, Script{}, SighashType::all()));
    const std::vector<SpentOutput> one(1);
    EXPECT_FALSE(taproot_keypath_sighash(tx, 0, one, 0, BlockHash{}));  // two inputs, one spent output
    const std::vector<SpentOutput> two(2);
    // The spent list has the right length here, so it is the type that is refused: 0x41 is defined
    // for version 0 but not for taproot.
    EXPECT_FALSE(taproot_keypath_sighash(tx, 0, two, 0x41, BlockHash{}));
    EXPECT_TRUE(SighashType{0xc3}.is_defined());
    // 0x04 has no defined base type, while 0x21 has the base ALL but carries the undefined bit
    // 0x20.
    EXPECT_FALSE(SighashType{0x04}.is_defined());
    EXPECT_FALSE(SighashType{0x21}.is_defined());
}

}  // namespace
}  // namespace corvanta::liquid
