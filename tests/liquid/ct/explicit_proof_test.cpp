// Explicit value proofs and blind asset proofs: the wallycore-made vectors, and what a
// strict verifier refuses.

#include <gtest/gtest.h>

#include "liquid/ct/explicit_proof.h"
#include "liquid/ct/generator.h"
#include "liquid/ct/pedersen.h"
#include "liquid/ct/rangeproof.h"
#include "tests/liquid/ct/ct_vectors.h"

namespace corvanta::liquid::ct {
namespace {

using test::ct_vectors;
using test::point_from_hex;
using test::secret_from_hex;
using test::u64;
using test::unhex;
using test::unhex_fixed;

// Members are initialised in declaration order, so `liquid` has to stay above the four members
// that read from it. The references point into the static JSON object, which outlives every
// Fixture.
struct Fixture {
    const nlohmann::json& liquid = ct_vectors()["derived_elements_conventions"]["liquid_output"];
    const nlohmann::json& value_vector = ct_vectors()["derived_elements_conventions"]["explicit_value_proof"];
    const nlohmann::json& asset_vector = ct_vectors()["derived_elements_conventions"]["blind_asset_proof"];
    Ge generator = point_from_hex(liquid["asset_commitment"], 0x0a);
    Ge commitment = point_from_hex(liquid["value_commitment"], 0x08);
    std::uint64_t value = u64(liquid["value"]);
    std::array<std::uint8_t, 32> asset = unhex_fixed<32>(liquid["asset_id_bytes"]);
};

TEST(ExplicitValueProof, VectorAndRefusals)
{
    const Fixture f;
    // The nonce comes from the vector instead of a random source, which is what makes the
    // byte-for-byte comparison below possible.
    const auto proof = explicit_value_proof_create(f.value, f.commitment, f.generator, secret_from_hex(f.liquid["vbf"]),
                                                   secret_from_hex(f.value_vector["nonce"]));
    ASSERT_TRUE(proof) << proof.error().text();
    EXPECT_EQ(base::to_hex(*proof), f.value_vector["proof"].get<std::string>());
    EXPECT_TRUE(explicit_value_proof_verify_var(*proof, f.value, f.commitment, f.generator));

    // A valid ranged proof whose minimum is the amount is still not an explicit proof.
    const auto ranged = rangeproof_sign({f.value, 0, 8}, f.value, f.commitment, f.generator,
                                        secret_from_hex(f.liquid["vbf"]), secret_from_hex(f.value_vector["nonce"]), {}, {});
    ASSERT_TRUE(ranged);
    // Shows that the ranged proof is good as an ordinary range proof, so its refusal in the table
    // can only come from the stricter explicit check.
    ASSERT_TRUE(rangeproof_verify_var(*ranged, f.commitment, f.generator, {}));
    auto with_trailing = *proof;
    with_trailing.push_back(0);
    // A valid point, but not the generator the proof was made for, so parsing succeeds and the
    // refusal has to come from the proof equation.
    const Ge other_generator = point_from_hex(ct_vectors()["derived_elements_conventions"]["lbtc_generator"]["unblinded_generator"], 0x0a);
    struct Case {
        std::string name;
        base::Bytes proof;
        std::uint64_t amount;
        Ge generator;
        std::string error;
    };
    // Each row changes one thing against the accepted call above. The error text is compared as
    // well, because a refusal for some other reason would hide that the intended check no longer
    // works.
    const std::vector<Case> cases = {
        {"other amount", *proof, f.value - 1, f.generator, "explicit value proof is for another amount"},
        {"ranged proof", *ranged, f.value, f.generator, "explicit value proof is for another amount"},
        {"trailing byte", with_trailing, f.value, f.generator, "range proof: trailing bytes"},
        {"other generator", *proof, f.value, other_generator, "range proof does not verify"},
    };
    for (const auto& c : cases) {
        const auto verified = explicit_value_proof_verify_var(c.proof, c.amount, f.commitment, c.generator);
        // Must be fatal: error() on the next line is only meaningful when verification failed.
        ASSERT_FALSE(verified) << c.name;
        EXPECT_EQ(verified.error().text(), c.error) << c.name;
    }
}

TEST(BlindAssetProof, VectorAndRefusals)
{
    const Fixture f;
    const auto proof = blind_asset_proof_create(f.asset, secret_from_hex(f.liquid["abf"]), f.generator);
    ASSERT_TRUE(proof) << proof.error().text();
    EXPECT_EQ(proof->size(), 67u);
    EXPECT_EQ(base::to_hex(*proof), f.asset_vector["proof"].get<std::string>());
    EXPECT_TRUE(blind_asset_proof_verify_var(*proof, f.asset, f.generator));

    auto other_asset = f.asset;
    // Changes the lowest bit of the last byte, leaving a different asset of the right length.
    other_asset[31] ^= 1;
    auto flipped = *proof;
    flipped[40] ^= 1;
    // Same asset, but blinded with the vbf in place of the abf. The point is a well-formed
    // commitment to this asset, so the refusal shows that the proof is bound to one particular
    // commitment and not just to the asset.
    const Ge other_commitment = *generator_generate_blinded(f.asset, secret_from_hex(f.liquid["vbf"]));
    EXPECT_FALSE(blind_asset_proof_verify_var(*proof, other_asset, f.generator));
    EXPECT_FALSE(blind_asset_proof_verify_var(flipped, f.asset, f.generator));
    EXPECT_FALSE(blind_asset_proof_verify_var(*proof, f.asset, other_commitment));
    // One byte short of the 67 checked above, so the length itself must be refused.
    EXPECT_FALSE(blind_asset_proof_verify_var(base::ByteSpan{*proof}.first(66), f.asset, f.generator));
    // A zero abf would make the commitment the unblinded generator: nothing to prove.
    EXPECT_FALSE(blind_asset_proof_create(f.asset, base::Secret<32>{}, *generator_generate(f.asset)));
}

}  // namespace
}  // namespace corvanta::liquid::ct
