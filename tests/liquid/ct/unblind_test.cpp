// Unblinding outputs: the Liquid vector through the ECDH key and through the nonce, and
// every way an output can lie about its blinding.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "liquid/ct/generator.h"
#include "liquid/ct/pedersen.h"
#include "liquid/ct/rangeproof.h"
#include "liquid/ct/unblind.h"
#include "tests/liquid/ct/ct_vectors.h"

namespace corvanta::liquid::ct {
namespace {

using test::ct_vectors;
using test::secret_from_hex;
using test::u64;
using test::unhex;
using test::unhex_fixed;

// Members initialise in declaration order, so v and keys must stay first: each field below reads
// one of them. A test takes its own copy of a byte field before changing it, which leaves the
// vector intact for the other cases.
struct LiquidOutput {
    const nlohmann::json& v = ct_vectors()["derived_elements_conventions"]["liquid_output"];
    const nlohmann::json& keys = ct_vectors()["derived_elements_conventions"]["ecdh_nonce"];
    std::array<std::uint8_t, 33> asset = unhex_fixed<33>(v["asset_commitment"]);
    std::array<std::uint8_t, 33> value = unhex_fixed<33>(v["value_commitment"]);
    std::array<std::uint8_t, 33> ephemeral_pub = unhex_fixed<33>(keys["ephemeral_pub"]);
    base::Bytes script = unhex(v["scriptPubKey"]);
    base::Bytes proof = unhex(v["rangeproof"]);
};

// ASSERT_TRUE leaves only this helper, so a failed unblinding is reported before out is
// dereferenced, and the calling test still goes on to its next route.
void expect_liquid_secrets(const base::Result<UnblindedOutput>& out, const nlohmann::json& v)
{
    ASSERT_TRUE(out) << out.error().text();
    EXPECT_EQ(base::to_hex(out->asset_id), v["asset_id_bytes"].get<std::string>());
    EXPECT_EQ(base::to_hex(out->abf.span()), v["abf"].get<std::string>());
    EXPECT_EQ(base::to_hex(out->vbf.span()), v["vbf"].get<std::string>());
    EXPECT_EQ(out->value, u64(v["value"]));
}

TEST(Unblind, LiquidOutputWithKeyAndWithNonce)
{
    const LiquidOutput o;
    // The vector stores the nonce in two sections, once as the ECDH result and once with the
    // output. Checking that they agree first means that a failure of the key route alone points to
    // the ECDH step and not to the data.
    EXPECT_EQ(o.keys["rangeproof_nonce"], o.v["nonce"]);
    expect_liquid_secrets(
        unblind_output(o.ephemeral_pub, secret_from_hex(o.keys["blinding_priv"]), o.asset, o.value, o.script, o.proof),
        o.v);
    expect_liquid_secrets(unblind_output_with_nonce(secret_from_hex(o.v["nonce"]), o.asset, o.value, o.script, o.proof),
                          o.v);
}

TEST(Unblind, BlindOutputIsTheLiquidVectorAndRoundTrips)
{
    const LiquidOutput o;
    const auto asset_id = unhex_fixed<32>(o.v["asset_id_bytes"]);
    // The nonce and both blinding factors are passed in, so signing must be deterministic: the
    // commitments and the whole proof are compared byte for byte with the vector.
    const auto blinded = blind_output(asset_id, secret_from_hex(o.v["abf"]), secret_from_hex(o.v["vbf"]), u64(o.v["value"]),
                                      secret_from_hex(o.v["nonce"]), o.script);
    ASSERT_TRUE(blinded) << blinded.error().text();
    EXPECT_EQ(blinded->asset_commitment, o.asset);
    EXPECT_EQ(blinded->value_commitment, o.value);
    EXPECT_EQ(blinded->range_proof, o.proof);

    // Unspendable outputs get minimum 0 (4166 bytes) and may carry zero.
    const base::Bytes op_return = {0x6a, 0x01, 0x00};
    const auto burn = blind_output(asset_id, secret_from_hex(o.v["abf"]), secret_from_hex(o.v["vbf"]), 0,
                                   secret_from_hex(o.v["nonce"]), op_return);
    ASSERT_TRUE(burn) << burn.error().text();
    EXPECT_EQ(burn->range_proof.size(), 4166u);
    // The script passed here must be the one given to blind_output, because the proof is bound to
    // it; with another script it would not verify.
    const auto back = unblind_output_with_nonce(secret_from_hex(o.v["nonce"]), burn->asset_commitment,
                                                burn->value_commitment, op_return, burn->range_proof);
    ASSERT_TRUE(back) << back.error().text();
    EXPECT_EQ(back->value, 0u);
    EXPECT_EQ(back->asset_id, asset_id);

    // Zero on a spendable script cannot be proven with minimum 1.
    EXPECT_FALSE(blind_output(asset_id, secret_from_hex(o.v["abf"]), secret_from_hex(o.v["vbf"]), 0,
                              secret_from_hex(o.v["nonce"]), o.script));
}

// Most fixtures are signed directly with rangeproof_sign, because blind_output takes a single abf
// and refuses zero on a spendable script, so it cannot produce these outputs. Their proofs verify,
// and the refusal has to come from a check on the opened contents.
TEST(Unblind, RefusesOutputsThatDoNotOpen)
{
    const LiquidOutput o;
    const auto key = secret_from_hex(o.keys["blinding_priv"]);
    const auto nonce = secret_from_hex(o.v["nonce"]);
    const auto asset_id = unhex_fixed<32>(o.v["asset_id_bytes"]);
    const auto abf = secret_from_hex(o.v["abf"]);
    const auto vbf = secret_from_hex(o.v["vbf"]);
    const std::uint64_t value = u64(o.v["value"]);
    const Ge generator = *generator_parse(o.asset);

    // A sender that embeds another abf than the one in the asset commitment.
    auto other_abf = abf.clone();
    other_abf.data()[31] ^= 1;
    // The message hidden in the proof is the 32-byte asset id followed by the 32-byte abf, 64
    // bytes in all. Here the second half differs from the real abf by one bit.
    base::Bytes lying_message(asset_id.begin(), asset_id.end());
    lying_message.insert(lying_message.end(), other_abf.data(), other_abf.data() + 32);
    const Ge commitment = *pedersen_commit(vbf, value, generator);
    // Value, commitment, generator and vbf all agree, so this proof is valid in itself. Only
    // rebuilding the asset commitment from the embedded id and abf shows the lie.
    const auto lying = rangeproof_sign(LIQUID_OUTPUT_PARAMS, value, commitment, generator, vbf, nonce, lying_message, o.script);
    ASSERT_TRUE(lying);

    // A proof that carries no room for a message (one ring of two members).
    const auto no_room = rangeproof_sign({1, 0, 1}, 1, *pedersen_commit(vbf, 1, generator), generator, vbf, nonce, {}, o.script);
    ASSERT_TRUE(no_room);
    const auto no_room_value = commitment_serialize(*pedersen_commit(vbf, 1, generator));

    // Zero on a spendable script, proven with minimum 0.
    base::Bytes good_message(asset_id.begin(), asset_id.end());
    good_message.insert(good_message.end(), abf.data(), abf.data() + 32);
    const Ge zero_commitment = *pedersen_commit(vbf, 0, generator);
    // This message is the correct one and the proof covers the value 0 honestly, so the amount
    // rule for spendable scripts is the only thing left to stop it.
    const auto zero = rangeproof_sign({0, 0, 52}, 0, zero_commitment, generator, vbf, nonce, good_message, o.script);
    ASSERT_TRUE(zero);

    auto explicit_value = o.value;
    // In Elements a first byte of 0x01 marks an explicit value, while asset commitments start with
    // 0x0a or 0x0b, which makes 0x0c below unreadable as a generator.
    explicit_value[0] = 0x01;
    auto bad_asset = o.asset;
    bad_asset[0] = 0x0c;
    // A well-formed generator, unlike bad_asset: it parses, and the mismatch only shows when the
    // proof is checked against it.
    auto other_asset = unhex_fixed<33>(ct_vectors()["derived_elements_conventions"]["lbtc_generator"]["unblinded_generator"]);
    auto flipped = o.proof;
    // The index lies well inside the proof, so the length and the header stay as they were and the
    // damage is left for verification to find.
    flipped[2000] ^= 1;
    auto other_script = o.script;
    other_script.back() ^= 1;
    auto wrong_ephemeral = o.ephemeral_pub;
    // Flipping the lowest bit swaps the compressed-point prefixes 0x02 and 0x03, so the key still
    // parses but stands for the negated point.
    wrong_ephemeral[0] ^= 1;  // the other point with this x

    // One altered output with the exact error text expected for it. When nonce_field equals the
    // vector's ephemeral key, the loop unblinds with the known nonce.
    struct Case {
        std::string name;
        std::array<std::uint8_t, 33> nonce_field;
        std::array<std::uint8_t, 33> asset;
        std::array<std::uint8_t, 33> value;
        base::Bytes script;
        base::Bytes proof;
        std::string error;
    };
    // A row changes only what its name says. The three signed fixtures replace the value
    // commitment and the proof together, since a proof holds for one commitment only. The texts
    // also fix which check answers: an unreadable asset is reported as such and not as a failed
    // proof.
    const std::vector<Case> cases = {
        {"explicit value", o.ephemeral_pub, o.asset, explicit_value, o.script, o.proof, "output value is not confidential"},
        {"bad asset prefix", o.ephemeral_pub, bad_asset, o.value, o.script, o.proof, "output asset: invalid asset generator"},
        {"other generator", o.ephemeral_pub, other_asset, o.value, o.script, o.proof, "range proof does not verify"},
        {"flipped proof byte", o.ephemeral_pub, o.asset, o.value, o.script, flipped, "range proof does not verify"},
        {"other script", o.ephemeral_pub, o.asset, o.value, other_script, o.proof, "range proof does not verify"},
        {"truncated proof", o.ephemeral_pub, o.asset, o.value, o.script, base::Bytes(o.proof.begin(), o.proof.end() - 32),
         "range proof truncated"},
        {"lying abf", o.ephemeral_pub, o.asset, commitment_serialize(commitment), o.script, *lying,
         "asset commitment does not match the unblinded asset"},
        {"no message", o.ephemeral_pub, o.asset, no_room_value, o.script, *no_room,
         "range proof message too short for asset and blinding factor"},
        {"zero amount", o.ephemeral_pub, o.asset, commitment_serialize(zero_commitment), o.script, *zero,
         "zero amount on a spendable output"},
    };
    for (const auto& c : cases) {
        // The ECDH path needs the nonce that the fixtures were signed with.
        const auto out = c.nonce_field == o.ephemeral_pub
                             ? unblind_output_with_nonce(nonce, c.asset, c.value, c.script, c.proof)
                             : unblind_output(c.nonce_field, key, c.asset, c.value, c.script, c.proof);
        ASSERT_FALSE(out) << c.name;
        EXPECT_EQ(out.error().text(), c.error) << c.name;
    }
    // Asset, value, script and proof are the genuine ones, so only the nonce derived from the
    // wrong point can cause the failure. The test asks for no more than a message about the range
    // proof.
    const auto wrong_key = unblind_output(wrong_ephemeral, key, o.asset, o.value, o.script, o.proof);
    ASSERT_FALSE(wrong_key);
    EXPECT_NE(wrong_key.error().text().find("range proof"), std::string::npos) << wrong_key.error().text();

    // The zero amount is fine when nobody can spend it.
    const base::Bytes op_return = {0x6a};
    // The commitment and message of the zero case are used again, but the proof has to be signed
    // anew because the script is part of what it covers. The script alone now turns the refusal
    // into an accepted amount of 0.
    const auto burn = rangeproof_sign({0, 0, 52}, 0, zero_commitment, generator, vbf, nonce, good_message, op_return);
    ASSERT_TRUE(burn);
    const auto burnt = unblind_output_with_nonce(nonce, o.asset, commitment_serialize(zero_commitment), op_return, *burn);
    ASSERT_TRUE(burnt) << burnt.error().text();
    EXPECT_EQ(burnt->value, 0u);
}

}  // namespace
}  // namespace corvanta::liquid::ct
