// Cross-checks with wallycore in both directions: our range proofs must be the very
// bytes wallycore makes, unblind there (with the nonce and through ECDH) and be refused
// there when tampered; wallycore's proofs must verify and unblind here. The same for the
// explicit value and blind asset proofs. Random values and blinders (seeded).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "liquid/ct/explicit_proof.h"
#include "liquid/ct/generator.h"
#include "liquid/ct/lanes.h"
#include "liquid/ct/nonce.h"
#include "liquid/ct/pedersen.h"
#include "liquid/ct/rangeproof.h"
#include "liquid/ct/unblind.h"
#include "tests/liquid/ct/ct_vectors.h"
#include "tests/liquid/ct/test_random.h"
#include "tests/support/oracle.h"

namespace corvanta::liquid::ct {
namespace {

using test::unhex;
using test::unhex_fixed;

// Feeds one set of inputs to this library and to wallycore and compares what comes out. Blinded
// draws an output's secrets and derives its generator and commitment; message() goes to
// rangeproof_sign() and fields() to the shared oracle as hex and decimal text. With the nonce
// fixed too, directly or through the ECDH keys, equal inputs must give equal bytes. The proofs
// then cross over, and altered copies must be refused. One test switches the vector lanes off and
// has to switch them on again.
std::string hex(base::ByteSpan bytes) { return base::to_hex(bytes); }

// The bytes are read big-endian, so a cleared top bit keeps the number below 2^255, while the
// group order starts with 0xff bytes. One draw is therefore enough, with no retry loop, and
// callers may ignore the range check when they load the result as a Scalar.
base::Secret<32> random_scalar()
{
    auto bytes = test::random_bytes<32>();
    bytes[0] &= 0x7f;  // below n
    bytes[31] |= 1;    // not zero
    return base::Secret<32>{std::span<const std::uint8_t, 32>{bytes}};
}

// Values from 1 to 2^52 spread over every bit length.
std::vector<std::uint64_t> random_values(std::size_t count)
{
    // The two ends of the default range come first, so a count below 2 still returns both;
    // random_values(3)[2] is the first value that is drawn.
    std::vector<std::uint64_t> values = {1, std::uint64_t{1} << 52};
    while (values.size() < count) {
        // Drawing the bit length first keeps small amounts common; a plain draw below 2^52 would
        // almost never give one under a million. With bits = 3 the value is 1 + r % 8, so 1 to 8,
        // and with bits = 52 it can reach 2^52 itself.
        const unsigned bits = 1 + static_cast<unsigned>(test::rng()() % 52);
        values.push_back(1 + test::rng()() % (std::uint64_t{1} << bits));
    }
    return values;
}

// One blinded output's secrets and public fields, computed by us.
struct Blinded {
    std::array<std::uint8_t, 32> asset = test::random_bytes<32>();
    base::Secret<32> abf = random_scalar();
    base::Secret<32> vbf = random_scalar();
    std::uint64_t value = 0;
    base::Bytes script = {0x00, 0x14, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
    Ge generator;
    Ge commitment;

    explicit Blinded(std::uint64_t v) : value{v}
    {
        // The generator has to come first: the value commitment is made on this blinded generator,
        // not on a fixed one.
        generator = *generator_generate_blinded(asset, abf);
        commitment = *pedersen_commit(vbf, value, generator);
    }
    // The 64 bytes hidden in the proof: the asset id, then its blinding factor. The order has to
    // match what wallycore builds from the separate asset and abf fields, or the proofs differ.
    base::Bytes message() const
    {
        base::Bytes m(asset.begin(), asset.end());
        m.insert(m.end(), abf.data(), abf.data() + 32);
        return m;
    }
    // The keys are the oracle's argument names, and callers add the nonce or the ECDH keys to the
    // returned object. The amount travels as decimal text, so 64-bit values such as 2^62 do not
    // depend on how the other side reads JSON numbers.
    nlohmann::json fields() const
    {
        return {{"asset", hex(asset)}, {"abf", hex(abf.span())}, {"vbf", hex(vbf.span())},
                {"value", std::to_string(value)}, {"extra", hex(script)}};
    }
};

void expect_unblinded(const nlohmann::json& out, const Blinded& b)
{
    EXPECT_EQ(out["asset"], hex(b.asset));
    EXPECT_EQ(out["abf"], hex(b.abf.span()));
    EXPECT_EQ(out["vbf"], hex(b.vbf.span()));
    EXPECT_EQ(out["value"], std::to_string(b.value));
}

// The signer takes no randomness beyond the nonce, so with the same nonce the two proofs must
// agree in every byte, not merely both verify.
TEST(RangeProofOracle, OursAreWallycoresBytesAndUnblindThere)
{
    auto& oracle = corvanta::test::Oracle::shared();
    for (const std::uint64_t value : random_values(6)) {
        SCOPED_TRACE(value);
        const Blinded b{value};
        const auto nonce_bytes = test::random_bytes<32>();
        const base::Secret<32> nonce{std::span<const std::uint8_t, 32>{nonce_bytes}};
        const auto proof =
            rangeproof_sign(LIQUID_OUTPUT_PARAMS, value, b.commitment, b.generator, b.vbf, nonce, b.message(), b.script);
        ASSERT_TRUE(proof) << proof.error().text();

        auto args = b.fields();
        args["nonce"] = hex(nonce_bytes);
        const auto theirs = oracle.call("rp_sign_with_nonce", args);
        EXPECT_EQ(theirs["generator"], hex(generator_serialize(b.generator)));
        EXPECT_EQ(theirs["commitment"], hex(commitment_serialize(b.commitment)));
        EXPECT_EQ(theirs["proof"], hex(*proof));

        // Holds no asset, blinding factor or amount, so the four fields checked afterwards can
        // only have come out of the proof by way of the nonce.
        const nlohmann::json unblind = {{"nonce", hex(nonce_bytes)},
                                        {"proof", hex(*proof)},
                                        {"commitment", hex(commitment_serialize(b.commitment))},
                                        {"extra", hex(b.script)},
                                        {"generator", hex(generator_serialize(b.generator))}};
        expect_unblinded(oracle.call("rp_unblind_with_nonce", unblind), b);

        // Tampered: wallycore refuses as well.
        auto flipped = *proof;
        // For a 52-bit proof of 4174 bytes the offset is 100 + r % 4074, so 100 to 4173: past the
        // 14 bytes of header and sign bits and anywhere in the digit points, e0 or the s values.
        flipped[100 + test::rng()() % (flipped.size() - 100)] ^= 0x10;
        auto tampered = unblind;
        tampered["proof"] = hex(flipped);
        EXPECT_NE(oracle.call_error("rp_unblind_with_nonce", tampered), "");
        tampered = unblind;
        tampered["extra"] = "51";
        EXPECT_NE(oracle.call_error("rp_unblind_with_nonce", tampered), "");
        tampered = unblind;
        tampered["proof"] = hex(base::ByteSpan{*proof}.first(proof->size() - 1));
        EXPECT_NE(oracle.call_error("rp_unblind_with_nonce", tampered), "");
    }
}

// The nonce is never passed across here: each side must derive the same one, the sender from the
// ephemeral private and blinding public key, the receiver from the ephemeral public and blinding
// private key. A difference in the ECDH hashing would make the unblinding fail.
TEST(RangeProofOracle, EcdhBlindedOutputsBothWays)
{
    auto& oracle = corvanta::test::Oracle::shared();
    for (const std::uint64_t value : random_values(4)) {
        SCOPED_TRACE(value);
        const Blinded b{value};
        const auto blinding_key = random_scalar();
        const auto ephemeral_key = random_scalar();
        auto public_of = [](const base::Secret<32>& key) {
            Scalar k;
            (void)scalar_set_b32_checked(k, key.span());
            return ge_serialize_compressed(ge_from_gej(ecmult_gen(k)));
        };
        const auto blinding_pub = public_of(blinding_key);
        const auto ephemeral_pub = public_of(ephemeral_key);

        // Ours: the sender's nonce from the receiver's public key; wallycore unblinds with
        // the receiver's private key.
        const auto nonce = ecdh_nonce(blinding_pub, ephemeral_key);
        ASSERT_TRUE(nonce);
        const auto proof =
            rangeproof_sign(LIQUID_OUTPUT_PARAMS, value, b.commitment, b.generator, b.vbf, *nonce, b.message(), b.script);
        ASSERT_TRUE(proof);
        expect_unblinded(oracle.call("rp_unblind", {{"ephemeral_pub", hex(ephemeral_pub)},
                                                    {"blinding_priv", hex(blinding_key.span())},
                                                    {"proof", hex(*proof)},
                                                    {"commitment", hex(commitment_serialize(b.commitment))},
                                                    {"extra", hex(b.script)},
                                                    {"generator", hex(generator_serialize(b.generator))}}),
                         b);

        // Theirs: wallycore blinds to our public key; we verify and unblind.
        auto args = b.fields();
        args["blinding_pub"] = hex(blinding_pub);
        args["ephemeral_priv"] = hex(ephemeral_key.span());
        const auto theirs = oracle.call("rp_sign_ecdh", args);
        const auto their_proof = unhex(theirs["proof"]);
        const auto asset_field = unhex_fixed<33>(theirs["generator"]);
        const auto value_field = unhex_fixed<33>(theirs["commitment"]);
        EXPECT_EQ(theirs["ephemeral_pub"], hex(ephemeral_pub));
        const auto range = rangeproof_verify_var(their_proof, *commitment_parse(value_field), *generator_parse(asset_field),
                                                 b.script);
        ASSERT_TRUE(range) << range.error().text();
        // The default parameters give a minimum of 1 and 52 bits above it: 1 + (2^52 - 1) = 2^52.
        EXPECT_EQ(range->min_value, 1u);
        EXPECT_EQ(range->max_value, std::uint64_t{1} << 52);
        const auto out = unblind_output(unhex_fixed<33>(theirs["ephemeral_pub"]), blinding_key, asset_field, value_field,
                                        b.script, their_proof);
        ASSERT_TRUE(out) << out.error().text();
        EXPECT_EQ(out->asset_id, b.asset);
        EXPECT_TRUE(out->abf == b.abf);
        EXPECT_TRUE(out->vbf == b.vbf);
        EXPECT_EQ(out->value, value);
        // The wrong key gets nothing.
        EXPECT_FALSE(unblind_output(unhex_fixed<33>(theirs["ephemeral_pub"]), ephemeral_key, asset_field, value_field,
                                    b.script, their_proof));
    }
}

TEST(RangeProofOracle, OtherParametersFromWallycoreRewindHere)
{
    auto& oracle = corvanta::test::Oracle::shared();
    struct Case {
        std::uint64_t value;
        std::uint64_t min_value;
        // Decimal exponent: the digits count steps of 10^exp above the minimum.
        int exp;
        int min_bits;
    };
    // 5000 above 1000 in steps of 100 is 40 exactly, while 123456789 in steps of 1000 leaves 789
    // over, and the rewound amount must still be exact. The value 1 with minimum 1 leaves nothing
    // for the digits to encode, and 2^62 uses digits near the top of the 64 bits.
    const std::vector<Case> cases = {{0, 0, 0, 52}, {5000, 1000, 2, 20}, {123456789, 0, 3, 32}, {1, 1, 0, 64},
                                     {std::uint64_t{1} << 62, 0, 0, 64}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const Blinded b{c.value};
        const auto nonce_bytes = test::random_bytes<32>();
        auto args = b.fields();
        args["nonce"] = hex(nonce_bytes);
        args["min_value"] = std::to_string(c.min_value);
        args["exp"] = c.exp;
        args["min_bits"] = c.min_bits;
        const auto theirs = oracle.call("rp_sign_with_nonce", args);
        const auto proof = unhex(theirs["proof"]);
        const base::Secret<32> nonce{std::span<const std::uint8_t, 32>{nonce_bytes}};
        const auto rewound = rangeproof_rewind(proof, b.commitment, b.generator, b.script, nonce, 64);
        ASSERT_TRUE(rewound) << rewound.error().text();
        EXPECT_EQ(rewound->value, c.value);
        EXPECT_TRUE(rewound->blind == b.vbf);
        const auto ours = rangeproof_sign({c.min_value, c.exp, c.min_bits}, c.value, b.commitment, b.generator, b.vbf,
                                          nonce, b.message(), b.script);
        ASSERT_TRUE(ours) << ours.error().text();
        EXPECT_EQ(hex(*ours), theirs["proof"].get<std::string>());
    }
}

// Wallycore's proofs of every ring count we meet (one ring short of a vector's width up
// to four vectors' worth) verify and rewind alike with and without the vector lanes, and
// a flipped scalar is refused on both paths.
TEST(RangeProofOracle, WallycoresProofsCheckAlikeOnBothArithmeticPaths)
{
    // A failed ASSERT returns from the test at once, so the setting is restored by a destructor; a
    // reset at the end of the body would be skipped and later tests would run without lanes.
    struct LanesOn {
        ~LanesOn() { set_wide_lanes(true); }
    } restore;
    auto& oracle = corvanta::test::Oracle::shared();
    // Each ring covers two bits, so these give 7, 8, 18, 26 and 32 rings: below one group of
    // eight, exactly one, with a remainder twice, and exactly four.
    for (const int min_bits : {14, 16, 36, 52, 64}) {
        SCOPED_TRACE(min_bits);
        // At most 5999, which fits in 13 bits, so min_bits alone sets the number of rings.
        const std::uint64_t value = 1000 + test::rng()() % 5000;
        const Blinded b{value};
        const auto nonce_bytes = test::random_bytes<32>();
        auto args = b.fields();
        args["nonce"] = hex(nonce_bytes);
        args["min_value"] = "1";
        args["exp"] = 0;
        args["min_bits"] = min_bits;
        const auto proof = unhex(oracle.call("rp_sign_with_nonce", args)["proof"]);
        const base::Secret<32> nonce{std::span<const std::uint8_t, 32>{nonce_bytes}};
        auto flipped = proof;
        flipped[flipped.size() - 1 - test::rng()() % 32] ^= 0x01;  // the last member's s
        for (const bool lanes : {true, false}) {
            SCOPED_TRACE(lanes ? "lanes" : "portable");
            set_wide_lanes(lanes);
            const auto range = rangeproof_verify_var(proof, b.commitment, b.generator, b.script);
            ASSERT_TRUE(range) << range.error().text();
            EXPECT_EQ(range->min_value, 1u);
            const auto rewound = rangeproof_rewind(proof, b.commitment, b.generator, b.script, nonce, 64);
            ASSERT_TRUE(rewound) << rewound.error().text();
            EXPECT_EQ(rewound->value, value);
            EXPECT_TRUE(rewound->blind == b.vbf);
            EXPECT_EQ(hex(rewound->message.span()), hex(b.message()));
            EXPECT_FALSE(rangeproof_verify_var(flipped, b.commitment, b.generator, b.script));
            EXPECT_FALSE(rangeproof_rewind(flipped, b.commitment, b.generator, b.script, nonce, 64));
        }
    }
}

TEST(ExplicitProofOracle, ValueAndAssetProofsBothWays)
{
    auto& oracle = corvanta::test::Oracle::shared();
    // 0 and 1 sit on the two sides of the size change below, and the last entry is the one drawn
    // value of random_values(3), after its fixed 1 and 2^52.
    for (const std::uint64_t value : {std::uint64_t{0}, std::uint64_t{1}, std::uint64_t{2100000000000000}, random_values(3)[2]}) {
        SCOPED_TRACE(value);
        const Blinded b{value};
        const auto nonce_bytes = test::random_bytes<32>();
        const base::Secret<32> nonce{std::span<const std::uint8_t, 32>{nonce_bytes}};
        const auto commitment_hex = hex(commitment_serialize(b.commitment));
        const auto generator_hex = hex(generator_serialize(b.generator));

        const auto ours = explicit_value_proof_create(value, b.commitment, b.generator, b.vbf, nonce);
        ASSERT_TRUE(ours);
        // One flag byte, e0 and one s of 32 bytes each make 65; an amount other than 0 adds an
        // 8-byte minimum field and gives 73.
        EXPECT_EQ(ours->size(), value == 0 ? 65u : 73u);
        const auto theirs = oracle.call("rp_explicit_rangeproof", {{"value", std::to_string(value)},
                                                                   {"nonce", hex(nonce_bytes)},
                                                                   {"vbf", hex(b.vbf.span())},
                                                                   {"commitment", commitment_hex},
                                                                   {"generator", generator_hex}});
        EXPECT_EQ(theirs, hex(*ours));
        // The proof is tied to its amount: the same bytes checked against value + 1 must fail on
        // both sides.
        for (const auto& [amount, accepted] : std::vector<std::pair<std::uint64_t, bool>>{{value, true}, {value + 1, false}}) {
            EXPECT_EQ(oracle.call("rp_explicit_rangeproof_verify", {{"proof", hex(*ours)},
                                                                    {"value", std::to_string(amount)},
                                                                    {"commitment", commitment_hex},
                                                                    {"generator", generator_hex}}),
                      accepted);
            EXPECT_EQ(explicit_value_proof_verify_var(unhex(theirs), amount, b.commitment, b.generator).has_value(),
                      accepted);
        }

        // No nonce is passed here or to wallycore, so equal bytes also show that both derive the
        // proof's randomness alike from their inputs.
        const auto asset_proof = blind_asset_proof_create(b.asset, b.abf, b.generator);
        ASSERT_TRUE(asset_proof) << asset_proof.error().text();
        // 2 bytes for the number of inputs, 1 for the bitmap of used ones, and 32 each for e0 and
        // the single s: 67.
        EXPECT_EQ(asset_proof->size(), 67u);
        const auto their_asset_proof = oracle.call(
            "rp_explicit_surjectionproof", {{"asset", hex(b.asset)}, {"abf", hex(b.abf.span())}, {"generator", generator_hex}});
        EXPECT_EQ(their_asset_proof, hex(*asset_proof));
        EXPECT_TRUE(oracle.call("rp_explicit_surjectionproof_verify",
                                {{"proof", hex(*asset_proof)}, {"asset", hex(b.asset)}, {"generator", generator_hex}}));
        EXPECT_TRUE(blind_asset_proof_verify_var(unhex(their_asset_proof), b.asset, b.generator));
        auto other_asset = b.asset;
        other_asset[0] ^= 1;
        EXPECT_FALSE(oracle.call("rp_explicit_surjectionproof_verify",
                                 {{"proof", hex(*asset_proof)}, {"asset", hex(other_asset)}, {"generator", generator_hex}}));
        EXPECT_FALSE(blind_asset_proof_verify_var(unhex(their_asset_proof), other_asset, b.generator));
    }
}

}  // namespace
}  // namespace corvanta::liquid::ct
