// Asset generators, value commitments, blinder sums and the ECDH nonce against the
// reference vectors (library test files and wallycore-derived Liquid conventions).

#include <gtest/gtest.h>

#include <vector>

#include "liquid/ct/generator.h"
#include "liquid/ct/nonce.h"
#include "liquid/ct/pedersen.h"
#include "tests/liquid/ct/ct_vectors.h"
#include "tests/liquid/ct/test_random.h"

namespace corvanta::liquid::ct {
namespace {

using test::ct_vectors;
using test::secret_from_hex;
using test::unhex_fixed;

// Comparing hex text rather than raw bytes makes a failed expectation print values that can be
// searched for in the vector file.
std::string hex(std::span<const std::uint8_t> b) { return base::to_hex(b); }

TEST(CtGenerator, SvdwMapVectors)
{
    const auto& cases = ct_vectors()["svdw"]["cases"];
    // The exact count guards the loop: with a truncated or empty case list it would pass without
    // testing anything.
    ASSERT_EQ(cases.size(), 34u);
    for (const auto& c : cases) {
        Fe t;
        ASSERT_TRUE(fe_set_b32(t, unhex_fixed<32>(c["t"])));
        const Ge p = svdw_map(t);
        EXPECT_EQ(hex(fe_to_bytes(p.x)), c["x"].get<std::string>()) << c["t"];
        EXPECT_EQ(hex(fe_to_bytes(p.y)), c["y"].get<std::string>()) << c["t"];
    }
}

// Checks each generator twice, as affine coordinates and in serialized form, so a failure tells a
// wrong point from a wrong encoding. Blinding with zero must then give the same bytes as no
// blinding, since it adds 0*G.
TEST(CtGenerator, GenerateVectors)
{
    const auto& cases = ct_vectors()["generator_generate"]["cases"];
    ASSERT_EQ(cases.size(), 32u);
    const base::Secret<32> zero;
    for (const auto& c : cases) {
        const auto seed = unhex_fixed<32>(c["seed"]);
        auto g = generator_generate(seed);
        ASSERT_TRUE(g.has_value());
        EXPECT_EQ(hex(fe_to_bytes(g->x)), c["x"].get<std::string>());
        EXPECT_EQ(hex(fe_to_bytes(g->y)), c["y"].get<std::string>());
        EXPECT_EQ(hex(generator_serialize(*g)), c["serialized_derived"].get<std::string>());
        auto blinded = generator_generate_blinded(seed, zero);
        ASSERT_TRUE(blinded.has_value());
        EXPECT_EQ(generator_serialize(*blinded), generator_serialize(*g));
    }
    const auto& lbtc = ct_vectors()["derived_elements_conventions"]["lbtc_generator"];
    auto g = generator_generate(unhex_fixed<32>(lbtc["asset_id_bytes"]));
    ASSERT_TRUE(g.has_value());
    EXPECT_EQ(hex(generator_serialize(*g)), lbtc["unblinded_generator"].get<std::string>());
}

// The two steps are chained: the value commitment is built on the generator computed here, not on
// the one in the vector. If the first comparison fails, the second is expected to fail too.
TEST(CtGenerator, BlindedGeneratorAndCommitmentOfLiquidOutput)
{
    const auto& out = ct_vectors()["derived_elements_conventions"]["liquid_output"];
    auto gen = generator_generate_blinded(unhex_fixed<32>(out["asset_id_bytes"]), secret_from_hex(out["abf"]));
    ASSERT_TRUE(gen.has_value());
    EXPECT_EQ(hex(generator_serialize(*gen)), out["asset_commitment"].get<std::string>());
    auto commit = pedersen_commit(secret_from_hex(out["vbf"]), test::u64(out["value"]), *gen);
    ASSERT_TRUE(commit.has_value());
    EXPECT_EQ(hex(commitment_serialize(*commit)), out["value_commitment"].get<std::string>());
}

TEST(CtGenerator, DefaultGeneratorH)
{
    const auto& h = ct_vectors()["constants"]["H"];
    // One point, two 33-byte encodings. The generator form takes its prefix from whether y is a
    // square, the SEC compressed form from whether y is odd, so neither prefix can be derived from
    // the other without knowing y.
    EXPECT_EQ(hex(generator_serialize(generator_h())), h["generator_serialized"].get<std::string>());
    EXPECT_EQ(hex(fe_to_bytes(generator_h().y)), h["y"].get<std::string>());
    EXPECT_EQ(hex(ge_serialize_compressed(generator_h())), h["sec_compressed"].get<std::string>());
}

TEST(CtGenerator, FixedEncodings)
{
    const auto& v = ct_vectors()["point_encoding_fixed"];
    struct Case {
        const char* key;
        bool as_generator;
        bool ok;
    };
    const Case cases[] = {
        {"generator", true, true},   {"generator_alt_prefix_ok", true, true},   {"generator_bad_prefix", true, false},
        {"commitment", false, true}, {"commitment_alt_prefix_ok", false, true}, {"commitment_bad_prefix", false, false},
    };
    for (const auto& c : cases) {
        const auto bytes = unhex_fixed<33>(v[c.key]);
        auto p = c.as_generator ? generator_parse(bytes) : commitment_parse(bytes);
        // Fatal on purpose, because the lines below read either the error or the point depending
        // on this outcome.
        ASSERT_EQ(p.has_value(), c.ok) << c.key;
        if (!c.ok) {
            EXPECT_EQ(p.error().text(), c.as_generator ? "invalid asset generator" : "invalid value commitment");
            continue;
        }
        // Parsing and serializing again must return the same bytes, prefix included. A parser that
        // picked the wrong one of y and -y would be caught here.
        EXPECT_EQ(c.as_generator ? generator_serialize(*p) : commitment_serialize(*p), bytes) << c.key;
    }
    // The 0x0b/0x09 strings are -2G.
    const Gej two_g = ecmult_gen(scalar_from_u64(2));
    auto g = generator_parse(unhex_fixed<33>(v["generator"]));
    ASSERT_TRUE(g.has_value());
    EXPECT_TRUE(gej_equal_ge_var(gej_neg(two_g), *g));
    // x not on the curve (x = 5: 125 + 7 = 132 is not a square mod p) and x >= p.
    std::array<std::uint8_t, 33> bad{};
    bad[0] = 0x0a;
    bad[32] = 5;
    EXPECT_FALSE(generator_parse(bad).has_value());
    // Starts at index 1, so the 0x0a prefix stays valid and only x is at fault: 2^256 - 1 is above
    // p.
    std::fill(bad.begin() + 1, bad.end(), 0xff);
    EXPECT_FALSE(generator_parse(bad).has_value());
}

TEST(CtPedersen, FinalBlinderAndOffsetVectors)
{
    const auto& v = ct_vectors()["derived_elements_conventions"]["final_value_blinder"];
    std::vector<std::uint64_t> values;
    for (const auto& x : v["values"]) values.push_back(test::u64(x));
    std::vector<base::Secret<32>> abfs;
    std::vector<base::Secret<32>> vbfs;
    for (const auto& x : v["abfs"]) abfs.push_back(secret_from_hex(x));
    for (const auto& x : v["vbfs"]) vbfs.push_back(secret_from_hex(x));
    // The first num_inputs entries count as inputs and the rest as outputs, so the order of the
    // lists matters. vbfs is one entry shorter than values, because the missing last one is what
    // the call computes.
    auto final_vbf = blind_generator_blind_sum(values, abfs, vbfs, v["num_inputs"].get<std::size_t>());
    ASSERT_TRUE(final_vbf.has_value());
    EXPECT_EQ(hex(final_vbf->span()), v["final_vbf"].get<std::string>());

    const auto& o = v["scalar_offset_example"];
    auto offset = blind_scalar_offset(test::u64(o["value"]), secret_from_hex(o["abf"]), secret_from_hex(o["vbf"]));
    ASSERT_TRUE(offset.has_value());
    EXPECT_EQ(hex(offset->span()), o["result"].get<std::string>());

    // Count mismatches and overflowing blinders are refused.
    EXPECT_FALSE(blind_generator_blind_sum(values, abfs, std::span{vbfs}.first(2), 2).has_value());
    EXPECT_FALSE(blind_generator_blind_sum(values, abfs, vbfs, 4).has_value());
    // This is the group order n itself, the smallest 32-byte value that is not a valid scalar. It
    // has to be refused rather than silently reduced to zero.
    abfs[1] = secret_from_hex("fffffffffffffffffffffffffffffffebaaedce6af48a03bbfd25e8cd0364141");
    auto over = blind_generator_blind_sum(values, abfs, vbfs, 2);
    ASSERT_FALSE(over.has_value());
    EXPECT_EQ(over.error().text(), "blinding factor out of range");
}

// Builds a random balanced transaction with blinded generators and checks the tally
// both ways: balanced with the final blinder, unbalanced after any change.
TEST(CtPedersen, FinalBlinderBalancesTally)
{
    auto& rng = test::rng();
    for (int round = 0; round < 5; ++round) {
        const std::size_t n_in = 1 + rng() % 3;
        const std::size_t n_out = 1 + rng() % 3;
        std::vector<std::uint64_t> values;
        std::uint64_t in_total = 0;
        for (std::size_t i = 0; i < n_in; ++i) {
            values.push_back(1 + rng() % 1000000);
            in_total += values.back();
        }
        std::uint64_t left = in_total;
        // Every output but the last takes a third of what is left, and the last takes the
        // remainder, so both sides have equal totals. With 900 in and three outputs: 300, then 600
        // / 3 = 200, then 400. Small totals can give outputs of zero, as 1 / 3 does.
        for (std::size_t i = 0; i + 1 < n_out; ++i) {
            values.push_back(left / 3);
            left -= values.back();
        }
        values.push_back(left);
        const auto asset = test::random_bytes<32>();
        std::vector<base::Secret<32>> abfs;
        std::vector<base::Secret<32>> vbfs;
        for (std::size_t i = 0; i < values.size(); ++i) {
            abfs.emplace_back(std::span<const std::uint8_t, 32>{test::random_bytes<32>()});
            // Leaves out the blinder of the last output; blind_generator_blind_sum expects one vbf
            // fewer than there are values.
            if (i + 1 < values.size()) vbfs.emplace_back(std::span<const std::uint8_t, 32>{test::random_bytes<32>()});
        }
        auto last = blind_generator_blind_sum(values, abfs, vbfs, n_in);
        ASSERT_TRUE(last.has_value());
        // Has to happen before the loop below, which reads vbfs[i] for every value including the
        // last.
        vbfs.push_back(last->clone());
        std::vector<Ge> ins;
        std::vector<Ge> outs;
        for (std::size_t i = 0; i < values.size(); ++i) {
            // Every entry has the same asset but its own abf, so the generators all differ. The
            // tally can then only balance if the final blinder cancels the abf terms, scaled by
            // their values, along with the vbf terms.
            auto gen = generator_generate_blinded(asset, abfs[i]);
            ASSERT_TRUE(gen.has_value());
            auto c = pedersen_commit(vbfs[i], values[i], *gen);
            ASSERT_TRUE(c.has_value());
            (i < n_in ? ins : outs).push_back(*c);
        }
        EXPECT_TRUE(verify_tally_var(ins, outs));
        // Negating an output C shifts the sum by 2C. C is not infinity and the group order is odd,
        // so the shift is never zero and the tally must fail.
        outs.back() = ge_neg(outs.back());
        EXPECT_FALSE(verify_tally_var(ins, outs));
    }
    // Two empty sides both sum to the point at infinity, which counts as balanced.
    EXPECT_TRUE(verify_tally_var({}, {}));
}

TEST(CtPedersen, BlindSumAndCommitErrors)
{
    std::vector<base::Secret<32>> blinds;
    blinds.push_back(secret_from_hex("0000000000000000000000000000000000000000000000000000000000000005"));
    blinds.push_back(secret_from_hex("0000000000000000000000000000000000000000000000000000000000000007"));
    // The second argument is how many leading blinders are added; the others are subtracted. Here
    // that is 5 - 7 = -2, which appears modulo the group order as n - 2, hence the ending 413f
    // where n ends in 4141.
    auto s = blind_sum(blinds, 1);
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(hex(s->span()), "fffffffffffffffffffffffffffffffebaaedce6af48a03bbfd25e8cd036413f");  // -2
    // Now both are added: 5 + 7 = 12, or 0x0c. A count of 3 exceeds the two blinders and is
    // refused.
    s = blind_sum(blinds, 2);
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(hex(s->span()), "000000000000000000000000000000000000000000000000000000000000000c");
    EXPECT_FALSE(blind_sum(blinds, 3).has_value());

    const base::Secret<32> zero;
    // With blinder and value both zero the result is 0*G + 0*H, the point at infinity, which has
    // no 33-byte encoding. A zero blinder with a nonzero value is accepted, as the last case
    // shows.
    auto inf = pedersen_commit(zero, 0, generator_h());
    ASSERT_FALSE(inf.has_value());
    EXPECT_EQ(inf.error().text(), "commitment is the point at infinity");
    auto over = pedersen_commit(secret_from_hex("fffffffffffffffffffffffffffffffebaaedce6af48a03bbfd25e8cd0364141"), 1,
                                generator_h());
    ASSERT_FALSE(over.has_value());
    EXPECT_EQ(over.error().text(), "value blinding factor out of range");
    // Zero blind: the commitment is value*H exactly.
    auto c = pedersen_commit(zero, 3, generator_h());
    ASSERT_TRUE(c.has_value());
    // The expected point is computed separately as 3*H + 0*G; the empty Scalar is the factor of G.
    EXPECT_TRUE(gej_equal_ge_var(ecmult_var(gej_from_ge(generator_h()), scalar_from_u64(3), Scalar{}), *c));
}

TEST(CtNonce, EcdhNonceVectorBothSides)
{
    // Each side combines its own private key with the other's public key, and both reach the same
    // shared point. Comparing with the vector as well as with each other catches an error that
    // both sides share.
    const auto& v = ct_vectors()["derived_elements_conventions"]["ecdh_nonce"];
    auto receiver = ecdh_nonce(unhex_fixed<33>(v["ephemeral_pub"]), secret_from_hex(v["blinding_priv"]));
    auto sender = ecdh_nonce(unhex_fixed<33>(v["blinding_pub"]), secret_from_hex(v["ephemeral_priv"]));
    ASSERT_TRUE(receiver.has_value());
    ASSERT_TRUE(sender.has_value());
    EXPECT_EQ(hex(receiver->span()), v["rangeproof_nonce"].get<std::string>());
    EXPECT_TRUE(*receiver == *sender);

    const base::Secret<32> zero;
    auto bad = ecdh_nonce(unhex_fixed<33>(v["ephemeral_pub"]), zero);
    ASSERT_FALSE(bad.has_value());
    EXPECT_EQ(bad.error().text(), "invalid ECDH private key");
    // substr(2) drops the two hex digits of the prefix byte and 0a replaces them. The string still
    // decodes to 33 bytes, so the refusal comes from the public key parser, which must not accept
    // a generator prefix.
    auto bad_pub = ecdh_nonce(unhex_fixed<33>("0a" + v["ephemeral_pub"].get<std::string>().substr(2)),
                              secret_from_hex(v["blinding_priv"]));
    ASSERT_FALSE(bad_pub.has_value());
    EXPECT_EQ(bad_pub.error().text(), "invalid ECDH public key");
}

}  // namespace
}  // namespace corvanta::liquid::ct
