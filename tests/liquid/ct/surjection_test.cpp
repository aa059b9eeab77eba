// Surjection proofs: the library's fixed vectors, the wallycore-made Liquid proofs,
// round trips over 1, 3 and 256 inputs, and tampering.

#include <gtest/gtest.h>

#include <vector>

#include "liquid/ct/generator.h"
#include "liquid/ct/surjection.h"
#include "tests/liquid/ct/ct_vectors.h"
#include "tests/liquid/ct/test_random.h"

namespace corvanta::liquid::ct {
namespace {

using test::ct_vectors;
using test::secret_from_hex;
using test::unhex;
using test::unhex_fixed;

// A parse failure is recorded here and a default Ge returned, because the ASSERT macros can only
// be used in functions that return void. The caller therefore carries on, and later failures in
// the same test may stem from this one.
Ge gen_from_hex(const std::string& text)
{
    auto g = generator_parse(unhex_fixed<33>(text));
    EXPECT_TRUE(g.has_value()) << text;
    return g ? *g : Ge{};
}

// The vectors share one list of input generators and one output. Each proof covers a prefix of
// that list, so n_inputs must not exceed the list's length.
TEST(CtSurjection, FixedVectorsVerifyAndRoundTrip)
{
    const auto& v = ct_vectors()["surjectionproof_fixed"];
    const Ge output = gen_from_hex(v["output_tag"]);
    std::vector<Ge> all;
    for (const auto& t : v["input_tags_all"]) all.push_back(gen_from_hex(t));
    for (const auto& c : v["proofs"]) {
        const base::Bytes bytes = unhex(c["proof"]);
        auto proof = surjection_proof_parse(bytes);
        ASSERT_TRUE(proof.has_value()) << c["name"];
        // Serializing must give back the exact input bytes, so parsing may not drop or normalize
        // anything.
        EXPECT_EQ(surjection_proof_serialize(*proof), bytes);
        EXPECT_EQ(surjection_proof_used_count(*proof), c["n_used"].get<std::size_t>());
        const std::size_t n = c["n_inputs"].get<std::size_t>();
        auto ok = surjection_proof_verify_var(*proof, std::span{all}.first(n), output);
        EXPECT_TRUE(ok.has_value()) << c["name"] << ": " << (ok ? "" : ok.error().text());
    }
    // total1_used1 against the wrong input or the wrong output.
    auto p1 = surjection_proof_parse(unhex(v["proofs"][0]["proof"]));
    ASSERT_TRUE(p1.has_value());
    // One input is still handed over, so the count matches and the refusal has to come from the
    // ring equation itself.
    auto wrong_in = surjection_proof_verify_var(*p1, std::span{all}.subspan(1, 1), output);
    ASSERT_FALSE(wrong_in.has_value());
    EXPECT_EQ(wrong_in.error().text(), "surjection proof does not verify");
    // The output is made equal to the sole input, which has its own error, separate from a failed
    // ring equation.
    auto wrong_out = surjection_proof_verify_var(*p1, std::span{all}.first(1), all[0]);
    ASSERT_FALSE(wrong_out.has_value());
    EXPECT_EQ(wrong_out.error().text(), "surjection proof: output asset commitment equals a ring input");
    // Two inputs against a proof made for one: the count stored in the proof must equal the number
    // of generators passed in.
    auto wrong_count = surjection_proof_verify_var(*p1, std::span{all}.first(2), output);
    ASSERT_FALSE(wrong_count.has_value());
    EXPECT_EQ(wrong_count.error().text(), "surjection proof: input count does not match the transaction");
}

// Ties the compiled constants to the values recorded in the vectors, so changing one side alone
// fails here.
TEST(CtSurjection, ElementsParameters)
{
    const auto& facts = ct_vectors()["elements_facts"];
    EXPECT_EQ(SURJECTION_RING_SIZE, facts["MAX_SURJECTION_TARGETS"].get<std::size_t>());
    EXPECT_EQ(SURJECTION_MAX_ITERATIONS, facts["surjection_max_iterations"].get<std::size_t>());
    EXPECT_EQ(SURJECTION_MAX_INPUTS, facts["surjection_max_inputs"].get<std::size_t>());
}

// Each malformed string must fail with one exact message, so the test also fixes which check the
// parser reaches first when several would apply.
TEST(CtSurjection, ParserRejectsMalformedProofs)
{
    // The two base proofs are picked by position, so reordering the vector list would break the
    // bitmaps and lengths the cases rely on.
    const auto& proofs = ct_vectors()["surjectionproof_fixed"]["proofs"];
    const base::Bytes five = unhex(proofs[4]["proof"]);   // total5_used5, bitmap 0x1f
    const base::Bytes three = unhex(proofs[3]["proof"]);  // total5_used3, bitmap 0x15
    // The proof is taken by value, leaving the base vectors untouched. Byte 2 is the first bitmap
    // byte, right after the two count bytes; with five inputs only its low five bits may be set.
    auto with_bitmap = [](base::Bytes b, std::uint8_t bitmap) {
        b[2] = bitmap;
        return b;
    };
    // 0x3f has six bits set, and the extra 32 bytes supply a sixth s value: 2 + 1 + 32 * 7 = 227
    // bytes. The length then agrees with the bitmap, so only the padding check can refuse it.
    base::Bytes five_plus = with_bitmap(five, 0x3f);
    five_plus.resize(five.size() + 32);
    struct Case {
        const char* name;
        base::Bytes bytes;
        const char* error;
    };
    // A valid length is 2 + bitmap bytes + 32 * (1 + used). 33 zero bytes mean no inputs and no
    // bitmap, which needs 34. 0x37 and 0x34 keep the original number of set bits, so the length
    // still fits, while 0x35 has four set bits over three s values and shows that padding is
    // checked before length.
    const Case cases[] = {
        {"empty", {}, "surjection proof: shorter than its input count"},
        {"one byte", {0x00}, "surjection proof: shorter than its input count"},
        {"n=1 no bitmap", {0x01, 0x00}, "surjection proof: truncated bitmap"},
        {"33 zero bytes", base::Bytes(33, 0), "surjection proof: length does not match its bitmap"},
        {"257 inputs", {0x01, 0x01}, "surjection proof: more than 256 inputs"},
        {"padding bit", with_bitmap(five, 0x3f), "surjection proof: bitmap padding bits set"},
        {"padding bit, longer", five_plus, "surjection proof: bitmap padding bits set"},
        {"0x37", with_bitmap(five, 0x37), "surjection proof: bitmap padding bits set"},
        {"0x35", with_bitmap(three, 0x35), "surjection proof: bitmap padding bits set"},
        {"0x34", with_bitmap(three, 0x34), "surjection proof: bitmap padding bits set"},
        {"truncated", base::Bytes(five.begin(), five.begin() + static_cast<std::ptrdiff_t>(three.size())),
         "surjection proof: length does not match its bitmap"},
        {"trailing byte", [&] { auto b = five; b.push_back(0); return b; }(),
         "surjection proof: length does not match its bitmap"},
    };
    for (const auto& c : cases) {
        auto p = surjection_proof_parse(c.bytes);
        ASSERT_FALSE(p.has_value()) << c.name;
        EXPECT_EQ(p.error().text(), c.error) << c.name;
    }
    // n = 0 with a 34-byte string parses but never verifies.
    base::Bytes zero_inputs(34, 0);
    // With zero inputs the bitmap is empty, so 2 + 32 bytes is a consistent length. Refusing such
    // a proof is left to the verifier.
    auto p = surjection_proof_parse(zero_inputs);
    ASSERT_TRUE(p.has_value());
    EXPECT_FALSE(surjection_proof_verify_var(*p, {}, generator_h()).has_value());
}

// Comparing whole proofs as hex works only while selection and signing are deterministic. A fresh
// random nonce in either step would break these comparisons even if the proofs still verified.
TEST(CtSurjection, LiquidVectorsSelectionAndProofAreByteExact)
{
    const auto& d = ct_vectors()["derived_elements_conventions"];
    const auto& v = d["surjection_3_of_5"];
    std::vector<AssetTag> tags;
    std::vector<Ge> gens;
    std::vector<base::Secret<32>> abfs;
    for (const auto& a : v["input_assets"]) tags.push_back(unhex_fixed<32>(a));
    for (const auto& g : v["input_generators"]) gens.push_back(gen_from_hex(g));
    for (const auto& a : v["input_abfs"]) abfs.push_back(secret_from_hex(a));
    const Ge output = gen_from_hex(v["output_generator"]);
    const auto seed = unhex_fixed<32>(v["seed"]);

    // Three inputs are to be used, with at most 100 attempts. The seed fixes the selection, so the
    // attempt count and the chosen index can be compared as well as the final bytes.
    auto sel = surjection_proof_initialize(tags, 3, unhex_fixed<32>(v["output_asset"]), 100, seed);
    ASSERT_TRUE(sel.has_value());
    EXPECT_EQ(sel->attempts, v["derived_selection"]["iterations"].get<std::size_t>());
    EXPECT_EQ(sel->input_index, v["derived_selection"]["input_index"].get<std::size_t>());
    std::vector<std::size_t> used;
    for (std::size_t k = 0; k < 5; ++k) {
        // Input k is bit k of the bitmap, lowest bit first, so 0x15 would give 0, 2 and 4. Five
        // inputs fit in the first byte, which is why only used[0] is read.
        if ((sel->proof.used[0] >> k) & 1) used.push_back(k);
    }
    EXPECT_EQ(used, v["derived_selection"]["used_indices"].get<std::vector<std::size_t>>());

    // The generators cover every input, used or not, and the blinder must belong to the input that
    // the selection named in input_index.
    auto proof = surjection_proof_generate(*sel, gens, output, abfs[sel->input_index], secret_from_hex(v["output_abf"]));
    ASSERT_TRUE(proof.has_value()) << proof.error().text();
    EXPECT_EQ(base::to_hex(surjection_proof_serialize(*proof)), v["proof"].get<std::string>());
    EXPECT_TRUE(surjection_proof_verify_var(*proof, gens, output).has_value());

    // 1-of-1 over input 3 with the same seed.
    const std::vector<AssetTag> one_tag = {tags[3]};
    const std::vector<Ge> one_gen = {gens[3]};
    auto sel1 = surjection_proof_initialize(one_tag, 1, unhex_fixed<32>(v["output_asset"]), 100, seed);
    ASSERT_TRUE(sel1.has_value());
    // The blinder is abfs[3] and not abfs[sel1->input_index]: the selection indexes the
    // one-element list, where input 3 sits at position 0.
    auto proof1 = surjection_proof_generate(*sel1, one_gen, output, abfs[3], secret_from_hex(v["output_abf"]));
    ASSERT_TRUE(proof1.has_value());
    EXPECT_EQ(base::to_hex(surjection_proof_serialize(*proof1)), d["surjection_1_of_1"]["proof"].get<std::string>());

    // Blind asset proof: the unblinded generator as the single input, zero seed, one
    // attempt, zero input blind.
    const auto& b = d["blind_asset_proof"];
    const AssetTag asset = unhex_fixed<32>(b["asset_id_bytes"]);
    auto unblinded = generator_generate(asset);
    ASSERT_TRUE(unblinded.has_value());
    const std::vector<AssetTag> bt = {asset};
    const std::vector<Ge> bg = {*unblinded};
    const std::array<std::uint8_t, 32> zero_seed{};
    // The single input is the output asset itself, so one attempt is enough.
    auto bsel = surjection_proof_initialize(bt, 1, asset, 1, zero_seed);
    ASSERT_TRUE(bsel.has_value());
    auto bproof = surjection_proof_generate(*bsel, bg, gen_from_hex(b["asset_commitment"]), base::Secret<32>{},
                                            secret_from_hex(d["liquid_output"]["abf"]));
    ASSERT_TRUE(bproof.has_value());
    EXPECT_EQ(base::to_hex(surjection_proof_serialize(*bproof)), b["proof"].get<std::string>());
}

// The three vectors run in parallel: index i in each describes the same input, and gens[i] is
// built from tags[i] and abfs[i].
struct Domain {
    std::vector<AssetTag> tags;
    std::vector<base::Secret<32>> abfs;
    std::vector<Ge> gens;
};

// n inputs over a few assets; input `real` carries `asset`.
Domain make_domain(std::size_t n, const AssetTag& asset, std::size_t real)
{
    Domain d;
    for (std::size_t i = 0; i < n; ++i) {
        AssetTag tag = i == real ? asset : test::random_bytes<32>();
        // With 256 inputs this gives the asset to indices 1, 6, ... 251, 51 of them. The selection
        // may then settle on an input other than `real`, so callers must look up the blinder
        // through input_index.
        if (i != real && i % 5 == 1) tag = asset;  // several inputs may share the asset
        d.tags.push_back(tag);
        // The random array is a temporary that lives until the end of this statement, so the span
        // over it must not be used later.
        d.abfs.emplace_back(std::span<const std::uint8_t, 32>{test::random_bytes<32>()});
        auto g = generator_generate_blinded(tag, d.abfs.back());
        EXPECT_TRUE(g.has_value());
        d.gens.push_back(*g);
    }
    return d;
}

// Tags, blinders and seeds are drawn anew for each case, so the checks rest on relations between
// values and not on fixed bytes.
TEST(CtSurjection, RoundTripOverDomainSizesAndTampering)
{
    struct Case {
        std::size_t n;
        std::size_t n_use;
    };
    // The cases cover the smallest ring, a small full one, the largest domain with only three
    // inputs used, and a full ring whose bitmap has 20 bits in three bytes.
    const Case cases[] = {{1, 1}, {3, 3}, {256, 3}, {20, 20}};
    for (const auto& c : cases) {
        const AssetTag asset = test::random_bytes<32>();
        const std::size_t real = test::rng()() % c.n;
        Domain d = make_domain(c.n, asset, real);
        const base::Secret<32> out_abf{std::span<const std::uint8_t, 32>{test::random_bytes<32>()}};
        auto out = generator_generate_blinded(asset, out_abf);
        ASSERT_TRUE(out.has_value());
        auto sel = surjection_proof_initialize(d.tags, c.n_use, asset, SURJECTION_MAX_ITERATIONS,
                                               test::random_bytes<32>());
        ASSERT_TRUE(sel.has_value()) << c.n;
        // The index is not compared with `real`, since several inputs may carry the asset.
        ASSERT_EQ(d.tags[sel->input_index], asset);
        auto proof = surjection_proof_generate(*sel, d.gens, *out, d.abfs[sel->input_index], out_abf);
        ASSERT_TRUE(proof.has_value()) << proof.error().text();
        const base::Bytes bytes = surjection_proof_serialize(*proof);
        // Count, bitmap, e0, then one s per used input. For 256 inputs with 3 used that is 2 + 32
        // + 32 * 4 = 162 bytes.
        EXPECT_EQ(bytes.size(), 2 + (c.n + 7) / 8 + 32 * (1 + c.n_use));
        auto parsed = surjection_proof_parse(bytes);
        ASSERT_TRUE(parsed.has_value());
        EXPECT_TRUE(surjection_proof_verify_var(*parsed, d.gens, *out).has_value()) << c.n;

        // Flip one bit in e0 and in the last s: refused.
        for (std::size_t at : {2 + (c.n + 7) / 8, bytes.size() - 1}) {
            base::Bytes bad = bytes;
            // Neither flip touches the count or the bitmap, so parsing still succeeds and only
            // verification can notice the change.
            bad[at] ^= 0x01;
            auto p = surjection_proof_parse(bad);
            ASSERT_TRUE(p.has_value());
            auto r = surjection_proof_verify_var(*p, d.gens, *out);
            ASSERT_FALSE(r.has_value());
            EXPECT_EQ(r.error().text(), "surjection proof does not verify");
        }
        // An s value >= n is refused as such.
        base::Bytes big = bytes;
        // 32 bytes of 0xff exceed the group order. The parser accepts them because the range of s
        // is checked during verification.
        std::fill(big.end() - 32, big.end(), 0xff);
        auto pb = surjection_proof_parse(big);
        ASSERT_TRUE(pb.has_value());
        auto rb = surjection_proof_verify_var(*pb, d.gens, *out);
        ASSERT_FALSE(rb.has_value());
        EXPECT_EQ(rb.error().text(), "surjection proof: scalar out of range");
        // Another output (same asset, other blinder) does not verify.
        auto other = generator_generate_blinded(asset, d.abfs[0]);
        ASSERT_TRUE(other.has_value());
        // With one input, `other` is that input's own generator and the check is skipped. In
        // larger domains it can still equal gens[0] when input 0 carries the asset; that is
        // refused for a different reason, so no error text is compared.
        if (c.n > 1 || real != 0) {
            EXPECT_FALSE(surjection_proof_verify_var(*parsed, d.gens, *other).has_value());
        }
        // A changed, unused-or-used input generator changes the message.
        if (c.n > 1) {
            // With 3 of 256 inputs used, the two swapped ones are usually outside the ring, so the
            // refusal shows that unused inputs are bound by the proof too.
            std::vector<Ge> swapped = d.gens;
            std::swap(swapped[0], swapped[1]);
            EXPECT_FALSE(surjection_proof_verify_var(*parsed, swapped, *out).has_value());
        }
    }
}

TEST(CtSurjection, GenerationRefusals)
{
    const AssetTag asset = test::random_bytes<32>();
    // Index 1 is both `real` and the one index below 3 that make_domain gives the shared asset, so
    // input 1 is the sole match and abfs[1] the right blinder.
    Domain d = make_domain(3, asset, 1);
    const std::array<std::uint8_t, 32> seed{};
    // No input carries the output asset.
    auto none = surjection_proof_initialize(d.tags, 3, test::random_bytes<32>(), 10, seed);
    ASSERT_FALSE(none.has_value());
    EXPECT_EQ(none.error().text(), "no input matches the output asset");
    // Using more inputs than exist, using none, and having no inputs at all are each refused.
    EXPECT_FALSE(surjection_proof_initialize(d.tags, 4, asset, 10, seed).has_value());
    EXPECT_FALSE(surjection_proof_initialize(d.tags, 0, asset, 10, seed).has_value());
    EXPECT_FALSE(surjection_proof_initialize({}, 1, asset, 10, seed).has_value());

    // All three inputs are used, so the selection has to include input 1.
    auto sel = surjection_proof_initialize(d.tags, 3, asset, 10, seed);
    ASSERT_TRUE(sel.has_value());
    // An output commitment identical to an input's is refused even if blinded the same.
    auto same = surjection_proof_generate(*sel, d.gens, d.gens[1], d.abfs[1], d.abfs[1]);
    ASSERT_FALSE(same.has_value());
    EXPECT_EQ(same.error().text(), "output asset commitment equals an input asset commitment");
    // Generator count must match.
    auto out = generator_generate_blinded(asset, d.abfs[0]);
    ASSERT_TRUE(out.has_value());
    // The selection was made over three inputs, so two generators are refused even though the
    // matching input is among them.
    EXPECT_FALSE(surjection_proof_generate(*sel, std::span{d.gens}.first(2), *out, d.abfs[1], d.abfs[0]).has_value());
    // A wrong input blinder produces a proof that does not verify.
    auto wrong = surjection_proof_generate(*sel, d.gens, *out, d.abfs[2], d.abfs[0]);
    // Generation succeeds here: it does not report that the blinder belongs to another input. A
    // caller learns of such a mix-up only by verifying the result.
    ASSERT_TRUE(wrong.has_value());
    EXPECT_FALSE(surjection_proof_verify_var(*wrong, d.gens, *out).has_value());
}

}  // namespace
}  // namespace corvanta::liquid::ct
