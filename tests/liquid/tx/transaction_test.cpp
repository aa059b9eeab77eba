/*
 * Tests the transaction format: parsing, writing, ids, weights, fees and the confidential fields.
 * Vectors and oracle-built transactions must survive a round trip byte for byte, which matters
 * because ids are hashes of the serialised form. The refusal tests start from one good example and
 * patch bytes at fixed offsets, so they depend on the exact layout of that example. They also
 * match the error text, so rewording a parser message breaks them.
 */
#include "liquid/tx/transaction.h"

#include <gtest/gtest.h>

#include "liquid/tx/network.h"
#include "tests/liquid/tx/test_util.h"
#include "tests/support/oracle.h"

namespace corvanta::liquid {
namespace {

TEST(Transaction, VectorsParseAndReproduceIdsAndSizes)
{
    for (const auto& v : test::tx_vectors()["transactions"]) {
        const std::string hex = v["hex"];
        auto tx = Transaction::from_hex(hex);
        ASSERT_TRUE(tx) << v["name"] << ": " << tx.error().text();
        EXPECT_EQ(*tx->to_hex(), hex) << v["name"];
        EXPECT_EQ(tx->txid().to_display_hex(), v["txid"]) << v["name"];
        EXPECT_EQ(tx->wtxid().to_display_hex(), v["wtxid"]) << v["name"];
        // Two hex digits make one byte, so the full size, witness included, follows from the
        // vector itself.
        EXPECT_EQ(tx->size(), hex.size() / 2) << v["name"];
        EXPECT_EQ(tx->weight(), v["weight"]) << v["name"];
        EXPECT_EQ(tx->vsize(), v["vsize"]) << v["name"];
        EXPECT_EQ(tx->discount_weight(), v["discount_weight"]) << v["name"];
        EXPECT_EQ(tx->discount_vsize(), v["discount_vsize"]) << v["name"];
    }
}

TEST(Transaction, FormatExamplesHaveTheirFeatures)
{
    const auto explicit_tx = *Transaction::from_hex(test::tx_vector_hex("txformat_example_1"));
    // The sizes are asserted before indexing, so a wrong parse stops the test here and does not
    // read past the end.
    ASSERT_EQ(explicit_tx.outputs.size(), 2u);
    EXPECT_EQ(explicit_tx.outputs[0].value.amount()->sat(), 55000u);
    EXPECT_EQ(explicit_tx.outputs[0].asset.explicit_id()->to_display_hex(),
              "144c654344aa716d6f3abcc1ca90e5641e4e2a7f633bc09fe3baf64585819a49");
    EXPECT_TRUE(explicit_tx.outputs[0].nonce.is_commitment());
    EXPECT_EQ(explicit_tx.inputs[0].witness.size(), 2u);

    const auto issuance_tx = *Transaction::from_hex(test::tx_vector_hex("txformat_example_2"));
    EXPECT_TRUE(std::ranges::any_of(issuance_tx.inputs, [](const TxIn& in) { return in.issuance.has_value(); }));
    const auto pegin_tx = *Transaction::from_hex(test::tx_vector_hex("txformat_example_3"));
    ASSERT_TRUE(pegin_tx.inputs[0].is_pegin);
    EXPECT_EQ(pegin_tx.inputs[0].pegin_witness.size(), 6u);
}

// Transactions that wallycore builds (explicit and confidential fields, issuances and
// reissuances, peg-ins, witnesses, proofs) parse here, write back byte for byte and
// give the same ids and sizes; and our writes parse there identically.
TEST(Transaction, OracleBuiltTransactionsRoundTrip)
{
    auto& oracle = test::Oracle::shared();
    const auto seed = test::test_seed("Transaction.OracleBuiltTransactionsRoundTrip");
    for (std::uint64_t k = 0; k < 60; ++k) {
        const auto built = oracle.call("tx_random", {{"seed", seed + k}});
        const std::string hex = built["hex"];
        auto tx = Transaction::from_hex(hex);
        ASSERT_TRUE(tx) << "seed " << seed + k << ": " << tx.error().text();
        EXPECT_EQ(*tx->to_hex(), hex) << "seed " << seed + k;
        EXPECT_EQ(tx->txid().to_display_hex(), built["txid"]);
        EXPECT_EQ(tx->wtxid().to_display_hex(), built["wtxid"]);
        EXPECT_EQ(tx->weight(), built["weight"]);
        EXPECT_EQ(tx->vsize(), built["vsize"]);
        // The oracle reports the discount as a difference, not as a discounted weight, so it is
        // compared with the gap between the two weights.
        EXPECT_EQ(tx->weight() - tx->discount_weight(), built["discount"]);

        // Edit it here and check the oracle reads our serialisation the same way.
        tx->locktime ^= 0x5a5a;
        // The proof belongs to the witness part: it changes the weight but not the txid, while the
        // locktime edit changes the txid. Its length of 300 needs the three-byte compact size fd
        // 2c 01.
        tx->outputs.front().range_proof = base::Bytes(300, 0x11);
        const auto ours = *tx->to_hex();
        const auto seen = oracle.call("tx_describe", {{"hex", ours}});
        EXPECT_EQ(seen["hex"], ours);
        EXPECT_EQ(seen["txid"], tx->txid().to_display_hex());
        EXPECT_EQ(seen["weight"], tx->weight());
    }
}

TEST(Transaction, FeeIsTheSumOfFeeOutputsInTheAsset)
{
    auto tx = *Transaction::from_hex(test::tx_vector_hex("elip200_1_input_2_outputs"));
    const auto lbtc = *policy_asset(Network::liquid);
    const auto paid = tx.fee(lbtc);
    ASSERT_TRUE(paid);
    EXPECT_GT(paid->sat(), 0u);
    // This must be a copy, because push_back may reallocate the outputs and leave a reference
    // dangling.
    auto extra = tx.outputs.back();
    ASSERT_TRUE(extra.is_fee());
    tx.outputs.push_back(extra);
    EXPECT_EQ(tx.fee(lbtc)->sat(), 2 * paid->sat());
    // An asset with no fee outputs gives zero, not an error.
    EXPECT_EQ(tx.fee(*policy_asset(Network::liquid_testnet))->sat(), 0u);
    // The first fee is above zero, so adding UINT64_MAX exceeds 64 bits and the sum must be
    // refused, not wrapped around.
    tx.outputs.back().value = ConfidentialValue::from_amount(Amount{UINT64_MAX});
    EXPECT_FALSE(tx.fee(lbtc));
}

TEST(Transaction, WitnessFlagFollowsContent)
{
    auto tx = *Transaction::from_hex(test::tx_vector_hex("txformat_example_1"));
    for (auto& in : tx.inputs) in.witness.clear();
    const auto bytes = *tx.serialize();
    // Byte 4 follows the four version bytes and is the witness flag. With no witness left it is
    // zero, both ids agree, and each byte counts four weight units.
    EXPECT_EQ(bytes[4], 0x00);
    EXPECT_EQ(tx.wtxid().bytes(), tx.txid().bytes());
    EXPECT_EQ(tx.weight(), 4 * bytes.size());
    EXPECT_EQ(*Transaction::parse(bytes), tx);
}

TEST(Transaction, MalformedInputIsRefused)
{
    const auto good = test::unhex(test::tx_vector_hex("txformat_example_1"));
    // Builds a variant of the good bytes: keeps those before at, adds the replacement, skips drop
    // bytes and appends the rest. With drop 0 it inserts, so with(good.size(), {0}) adds one
    // trailing byte, while with(4, {2}, 1) overwrites the flag.
    const auto with = [&](std::size_t at, std::initializer_list<std::uint8_t> replacement, std::size_t drop = 0) {
        base::Bytes b(good.begin(), good.begin() + static_cast<long>(at));
        b.insert(b.end(), replacement);
        b.insert(b.end(), good.begin() + static_cast<long>(at + drop), good.end());
        return b;
    };
    // Offsets in txformat_example_1: version 0..3, flag 4, input count 5, first txid 6.
    const std::size_t first_output = 6 + 2 * 41;  // the output count
    // An input without script_sig takes 32 + 4 + 1 + 4 = 41 bytes, so the output count is at 6 +
    // 82 = 88. Relative to it, the asset starts at 1 (33 bytes), the explicit value at 34 (9
    // bytes), the nonce at 43 (33 bytes) and the script length at 76.
    struct Case {
        const char* name;
        base::Bytes bytes;
        const char* error;
    };
    base::Bytes empty_witness = good;
    // Several cases aim at neighbouring checks. A count of 0x01000000 passes the compact size
    // limit and fails against the bytes left, while 0x03000000 exceeds the limit itself. The bytes
    // fd 02 00 encode 2, which fits in one byte. The null asset is a single zero byte, so it
    // replaces 33.
    const Case cases[] = {
        {"empty", {}, "unexpected end of data"},
        {"truncated", base::Bytes(good.begin(), good.end() - 1), "unexpected end of data"},
        {"trailing", with(good.size(), {0}), "trailing bytes after transaction"},
        {"flag 2", with(4, {2}, 1), "unknown optional data"},
        {"2^32 inputs", with(5, {0xfe, 0xff, 0xff, 0xff, 0xff}, 1), "compact size too large"},
        {"2^24 inputs", with(5, {0xfe, 0x00, 0x00, 0x00, 0x01}, 1), "count exceeds the remaining data"},
        {"non-minimal count", with(5, {0xfd, 0x02, 0x00}, 1), "non-canonical compact size"},
        {"null asset", with(first_output + 1, {0x00}, 33), "null output asset"},
        {"bad asset prefix", with(first_output + 1, {0x05}, 1), "invalid asset prefix"},
        {"bad value prefix", with(first_output + 34, {0x07}, 1), "invalid value prefix"},
        {"bad nonce prefix", with(first_output + 43, {0x04}, 1), "invalid nonce prefix"},
        {"oversize script", with(first_output + 76, {0xfe, 0x00, 0x00, 0x00, 0x03}, 1), "compact size too large"},
        {"script past end", with(first_output + 76, {0xfd, 0xff, 0xff}, 1), "unexpected end of data"},
    };
    for (const auto& c : cases) {
        auto tx = Transaction::parse(c.bytes);
        ASSERT_FALSE(tx) << c.name;
        // The text shows that the intended check refused the input, and not some earlier one.
        EXPECT_EQ(tx.error().text(), c.error) << c.name;
    }
}

TEST(Transaction, FlagRulesOfTheNode)
{
    auto tx = *Transaction::from_hex(test::tx_vector_hex("txformat_example_1"));
    // Flag 1 with every witness part empty.
    auto stripped = tx;
    for (auto& in : stripped.inputs) in.witness.clear();
    auto bytes = *stripped.serialize();
    // The flag now promises a witness section, and the zeros appended after the locktime supply an
    // empty one. Accepting it would give the same transaction two encodings.
    bytes[4] = 1;
    bytes.insert(bytes.end(), {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});  // 2 inputs × 4, 2 outputs × 2
    EXPECT_EQ(Transaction::parse(bytes).error().text(), "superfluous witness record");

    // Issuance bit with a null issuance record.
    bytes = *stripped.serialize();
    // The txid fills bytes 6 to 37 and the little-endian index bytes 38 to 41, so this sets bit
    // 31, the issuance bit.
    bytes[6 + 35] |= 0x80;  // top byte of input 0's index
    // A null record is 32 bytes of blinding nonce, 32 of entropy and one zero byte for each of the
    // two amounts, 66 in total. It goes in after the 41 bytes of input 0.
    base::Bytes null_issuance(66, 0);
    bytes.insert(bytes.begin() + 6 + 41, null_issuance.begin(), null_issuance.end());
    EXPECT_EQ(Transaction::parse(bytes).error().text(), "superfluous issuance record");

    // An index the flag bits would corrupt is refused when writing.
    tx.inputs[0].prevout.index = 0x40000000;
    // Bit 30 marks a peg-in on the wire, so this index would read back as index 0 with a peg-in.
    EXPECT_FALSE(tx.serialize());
}

TEST(Transaction, CoinbaseIndexKeepsItsBits)
{
    auto tx = *Transaction::from_hex(test::tx_vector_hex("txformat_example_1"));
    // The coinbase index has both flag bits set as part of its value, so reading and writing must
    // exempt it from the flag rules.
    tx.inputs[0].prevout = OutPoint{Txid{}, COINBASE_INDEX};
    auto again = Transaction::parse(*tx.serialize());
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->inputs[0].is_coinbase());
    EXPECT_FALSE(again->inputs[0].is_pegin);
    EXPECT_FALSE(again->inputs[0].issuance);
}

TEST(ConfidentialFields, ExplicitValueIsBigEndian)
{
    const auto v = ConfidentialValue::from_amount(Amount{123456});
    // The prefix 01 is followed by eight bytes, most significant first: 123456 is 0x1e240. One
    // byte more is refused.
    EXPECT_EQ(base::to_hex(v.to_bytes()), "01000000000001e240");
    EXPECT_EQ(ConfidentialValue::from_bytes(v.to_bytes())->amount()->sat(), 123456u);
    EXPECT_FALSE(ConfidentialValue::from_bytes(test::unhex("01000000000001e24000")));
    Commitment33 c{};
    // The prefix tells the field kinds apart: 0x0a or 0x0b for an asset, 0x08 or 0x09 for a value,
    // 0x02 or 0x03 for a nonce.
    c[0] = 0x0a;
    EXPECT_FALSE(ConfidentialValue::from_commitment(c));
    EXPECT_TRUE(ConfidentialAsset::from_commitment(c));
    EXPECT_FALSE(ConfidentialNonce::from_pubkey(c));
}

TEST(Ids, DisplayOrderIsReversed)
{
    const auto id = *AssetId::from_display_hex("6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d");
    EXPECT_EQ(id.to_internal_hex(), "6d521c38ec1ea15734ae22b7c46064412829c0d0579f0a713d1c04ede979026f");
    EXPECT_EQ(id, *policy_asset(Network::liquid));
    // The first string is too short, and the second has the right length but no hex digits.
    EXPECT_FALSE(Txid::from_display_hex("00"));
    EXPECT_FALSE(Txid::from_display_hex(std::string(64, 'g')));
}

}  // namespace
}  // namespace corvanta::liquid
