// Two-way cross-checks against wallycore (tests/oracle/ops/ct.mjs): generators,
// commitments, final blinders, ECDH nonces and surjection proofs over 1, 3 and 256
// inputs. wallycore's JS API has no general surjection verifier, so ours are checked by
// byte identity with wallycore's deterministic proofs for the same seed (which wallycore
// accepts by construction), and 1-input proofs by its explicit_surjectionproof_verify.

#include <gtest/gtest.h>

#include <vector>

#include "liquid/ct/generator.h"
#include "liquid/ct/nonce.h"
#include "liquid/ct/pedersen.h"
#include "liquid/ct/rangeproof.h"
#include "liquid/ct/surjection.h"
#include "liquid/ct/unblind.h"
#include "tests/liquid/ct/ct_vectors.h"
#include "tests/liquid/ct/test_random.h"
#include "tests/liquid/ct/wide_lanes.h"
#include "tests/support/oracle.h"

namespace corvanta::liquid::ct {
namespace {

using nlohmann::json;
using test::random_bytes;
using test::secret_from_hex;
using test::unhex;
using test::unhex_fixed;
using corvanta::test::Oracle;

std::string hex(std::span<const std::uint8_t> b) { return base::to_hex(b); }

// 32 random bytes, not checked against the group order n. A draw of n or more has odds of about 1
// in 2^128, so the tests assert success on these secrets instead of drawing again.
base::Secret<32> random_secret() { return base::Secret<32>{std::span<const std::uint8_t, 32>{random_bytes<32>()}}; }

// Used where a point of wallycore's has to enter our arithmetic. The check is an EXPECT because
// gtest's ASSERT macros need a function returning void. On a failed parse the test is already
// marked failed and the caller carries on with a default Ge.
Ge parse_gen(const json& text)
{
    auto g = generator_parse(unhex_fixed<33>(text.get<std::string>()));
    EXPECT_TRUE(g.has_value()) << text;
    return g ? *g : Ge{};
}

// Each round checks the generator first and then builds a value commitment on it, so a mismatch in
// the first stops the test before it can show up as a confusing mismatch in the second.
TEST(CtOracle, GeneratorsAndCommitmentsBothWays)
{
    auto& oracle = Oracle::shared();
    for (int i = 0; i < 20; ++i) {
        const auto asset = random_bytes<32>();
        // Round 0 uses a zero abf, where the blinding term abf*G is the point at infinity and the
        // generator is the plain one of the asset. A random draw would never reach that case.
        const base::Secret<32> abf = i == 0 ? base::Secret<32>{} : random_secret();
        const json theirs = oracle.call("ct_generator", {{"asset", hex(asset)}, {"abf", hex(abf.span())}});
        auto ours = generator_generate_blinded(asset, abf);
        ASSERT_TRUE(ours.has_value());
        ASSERT_EQ(hex(generator_serialize(*ours)), theirs.get<std::string>());
        // Theirs parses in ours and round-trips.
        const Ge parsed = parse_gen(theirs);
        EXPECT_EQ(hex(generator_serialize(parsed)), theirs.get<std::string>());

        // The random shift of 0 to 63 bits spreads values over all magnitudes, where plain 64-bit
        // draws would nearly all be huge: a shift of 60 leaves at most 15, a shift of 0 the full
        // width. Round 1 pins the value to 0, where only the vbf term is left in the commitment.
        const std::uint64_t value = i == 1 ? 0 : (test::rng()() >> (test::rng()() % 64));
        const base::Secret<32> vbf = random_secret();
        // The value travels as decimal text because a JavaScript number is exact only up to 2^53,
        // and values here can use all 64 bits.
        const json commit =
            oracle.call("ct_value_commitment", {{"value", std::to_string(value)}, {"vbf", hex(vbf.span())},
                                                {"generator", theirs}});
        // Commits over the point parsed from wallycore's bytes, not over our own result, so a
        // parse that gave the wrong point would show up here as different commitment bytes.
        auto c = pedersen_commit(vbf, value, parsed);
        ASSERT_TRUE(c.has_value());
        ASSERT_EQ(hex(commitment_serialize(*c)), commit.get<std::string>()) << "value " << value;
        auto back = commitment_parse(unhex_fixed<33>(commit.get<std::string>()));
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(hex(commitment_serialize(*back)), commit.get<std::string>());
    }
}

// The asset check of an unblinded output (the generator rebuilt from asset id and abf,
// compared with the output's) on the vector lanes and on the portable path: wallycore's
// generators are recognised, and a near miss in any input is not.
TEST(CtOracle, BlindedGeneratorEqualityOnBothPaths)
{
    auto& oracle = Oracle::shared();
    for (const bool lanes : {true, false}) {
        // The object must have a name: as an unnamed temporary it would be destroyed at the end of
        // this statement, not at the end of the loop body that is to run under this setting.
        const test::WideLanes wide{lanes};
        SCOPED_TRACE(lanes ? "lanes" : "portable");
        for (int i = 0; i < 8; ++i) {
            const auto asset = random_bytes<32>();
            const base::Secret<32> abf = i == 0 ? base::Secret<32>{} : random_secret();
            const json theirs = oracle.call("ct_generator", {{"asset", hex(asset)}, {"abf", hex(abf.span())}});
            auto ours = generator_generate_blinded(asset, abf);
            ASSERT_TRUE(ours.has_value());
            EXPECT_EQ(hex(generator_serialize(*ours)), theirs.get<std::string>());
            const Ge generator = parse_gen(theirs);
            auto other_asset = asset;
            // The flipped byte moves with the round, 0 to 7 here and 31 down to 24 in the abf
            // below, so a comparison that skips part of an input can't pass on one lucky position.
            other_asset[i] ^= 0x10;
            auto other_abf = abf.clone();
            // Flips the lowest bit of a low-order byte. In round 0 the abf goes from 0 to 1, the
            // smallest change there is, and the result must still count as another generator.
            other_abf.data()[31 - i] ^= 1;
            auto flipped = unhex_fixed<33>(theirs.get<std::string>());
            flipped[0] ^= 1;  // the opposite point
            // Can be dereferenced at once: the flip changes only the prefix (0x0a to 0x0b or
            // back), which picks the sign of y, while x stays on the curve. A comparison of x
            // alone would call the two points equal, which is why this case is in the table.
            const Ge opposite = *generator_parse(flipped);
            // Holds only views and references, so the arrays, secrets and points above have to
            // outlive the table. They do, being locals of the same loop body.
            struct Case {
                const char* name;
                std::span<const std::uint8_t, 32> asset;
                const base::Secret<32>& abf;
                const Ge& generator;
                bool same;
            };
            const Case cases[] = {
                {"theirs", asset, abf, generator, true},
                {"other asset", other_asset, abf, generator, false},
                {"other abf", asset, other_abf, generator, false},
                {"opposite point", asset, abf, opposite, false},
            };
            for (const auto& c : cases) {
                // The result has two layers. A generator that doesn't match is a normal answer of
                // false, while an error is kept for input that can't be used, as with the
                // oversized abf after this loop. Hence the separate checks of has_value and of the
                // value.
                auto same = generator_blinded_equals(c.asset, c.abf, c.generator);
                ASSERT_TRUE(same.has_value()) << c.name;
                EXPECT_EQ(*same, c.same) << c.name;
            }
        }
        // An abf of n or more is refused, not reduced.
        const base::Secret<32> big{std::span<const std::uint8_t, 32>{
            unhex_fixed<32>("fffffffffffffffffffffffffffffffebaaedce6af48a03bbfd25e8cd0364141")}};
        EXPECT_FALSE(generator_blinded_equals(random_bytes<32>(), big, ge_generator()).has_value());

        // A wallycore output unblinds on this path, and one whose asset commitment is of
        // another abf than its proof's message says is refused by the asset check.
        const base::Secret<32> nonce = random_secret();
        const auto asset = random_bytes<32>();
        const base::Secret<32> abf = random_secret();
        const base::Secret<32> vbf = random_secret();
        // Hex of 22 bytes: a two-byte prefix and 20 bytes of program. The range proof commits to
        // the script through "extra", so signing and unblinding must be given the same bytes.
        const std::string script = "0014" + std::string(40, '3');
        // The nonce is passed in directly, without key agreement, so this part of the test depends
        // on the range proof and the asset check but not on ECDH.
        const json made = oracle.call("rp_sign_with_nonce",
                                      {{"value", "4321"},
                                       {"nonce", hex(nonce.span())},
                                       {"asset", hex(asset)},
                                       {"abf", hex(abf.span())},
                                       {"vbf", hex(vbf.span())},
                                       {"extra", script}});
        const auto asset_field = unhex_fixed<33>(made["generator"].get<std::string>());
        const auto value_field = unhex_fixed<33>(made["commitment"].get<std::string>());
        auto opened = unblind_output_with_nonce(nonce, asset_field, value_field, unhex(script), unhex(made["proof"]));
        ASSERT_TRUE(opened.has_value()) << opened.error().text();
        EXPECT_EQ(opened->value, 4321u);
        EXPECT_EQ(hex(opened->asset_id), hex(asset));
        EXPECT_TRUE(opened->abf == abf);

        auto other_abf = abf.clone();
        other_abf.data()[0] ^= 0x20;
        // The generator is made with other_abf while abf is what the proof's message carries. The
        // commitment is made over that same generator, so the proof still fits it and only
        // rebuilding the generator from the message exposes the difference.
        const json lying = oracle.call("rp_sign_with_nonce",
                                       {{"value", "4321"},
                                        {"nonce", hex(nonce.span())},
                                        {"asset", hex(asset)},
                                        {"abf", hex(abf.span())},
                                        {"generator_abf", hex(other_abf.span())},
                                        {"vbf", hex(vbf.span())},
                                        {"extra", script}});
        auto refused = unblind_output_with_nonce(nonce, unhex_fixed<33>(lying["generator"].get<std::string>()),
                                                 unhex_fixed<33>(lying["commitment"].get<std::string>()), unhex(script),
                                                 unhex(lying["proof"]));
        ASSERT_FALSE(refused.has_value());
        // Comparing the text ties the refusal to the asset check. With has_value alone, a failure
        // at any earlier step would satisfy the test too.
        EXPECT_EQ(refused.error().text(), "asset commitment does not match the unblinded asset");
    }
}

// The last vbf is solved so that the sum of value*abf + vbf over the inputs equals the same sum
// over the outputs. With one input and one output: vbf1 = v0*abf0 + vbf0 - v1*abf1, modulo n. The
// values themselves needn't balance, as only the blinding side is computed.
TEST(CtOracle, FinalBlindersAndOffsets)
{
    auto& oracle = Oracle::shared();
    for (int i = 0; i < 10; ++i) {
        const std::size_t n_in = 1 + test::rng()() % 4;
        // At least one more than n_in, so there is always an output and the last entry is one of
        // them. The range is 2 to 8 entries with 1 to 4 inputs.
        const std::size_t total = n_in + 1 + test::rng()() % 4;
        std::vector<std::uint64_t> values;
        std::vector<base::Secret<32>> abfs;
        std::vector<base::Secret<32>> vbfs;
        json jv = json::array();
        json ja = json::array();
        json jb = json::array();
        for (std::size_t k = 0; k < total; ++k) {
            values.push_back(test::rng()() % 2100000000000000ULL);
            abfs.push_back(random_secret());
            jv.push_back(std::to_string(values.back()));
            ja.push_back(hex(abfs.back().span()));
            // The last entry gets no vbf, since that is the one to be solved for. vbfs therefore
            // ends up one shorter than values and abfs.
            if (k + 1 < total) {
                vbfs.push_back(random_secret());
                jb.push_back(hex(vbfs.back().span()));
            }
        }
        const json theirs = oracle.call("ct_final_vbf", {{"values", jv}, {"num_inputs", n_in}, {"abfs", ja}, {"vbfs", jb}});
        auto ours = blind_generator_blind_sum(values, abfs, vbfs, n_in);
        ASSERT_TRUE(ours.has_value());
        EXPECT_EQ(hex(ours->span()), theirs.get<std::string>());

        // The offset is one entry's share of that sum, value*abf + vbf. Entry 0 always has a vbf
        // because total is at least 2.
        const json offset = oracle.call("ct_scalar_offset", {{"value", jv[0]}, {"abf", ja[0]}, {"vbf", jb[0]}});
        auto mine = blind_scalar_offset(values[0], abfs[0], vbfs[0]);
        ASSERT_TRUE(mine.has_value());
        EXPECT_EQ(hex(mine->span()), offset.get<std::string>());
    }
}

// A balanced set of commitments made entirely by wallycore (its final blinder) must
// tally in ours, with an explicit fee output counted as fee*generator; any change must not.
TEST(CtOracle, WallycoreBalancedCommitmentsTally)
{
    auto& oracle = Oracle::shared();
    const auto asset = random_bytes<32>();
    const std::vector<std::uint64_t> values = {70000, 30000, 60000, 39000};  // 2 in, 2 out, fee 1000
    const std::uint64_t fee = 1000;
    json jv = json::array();
    json ja = json::array();
    json jb = json::array();
    std::vector<base::Secret<32>> abfs;
    std::vector<base::Secret<32>> vbfs;
    for (std::size_t i = 0; i < values.size(); ++i) {
        abfs.push_back(random_secret());
        jv.push_back(std::to_string(values[i]));
        ja.push_back(hex(abfs.back().span()));
        if (i + 1 < values.size()) {
            vbfs.push_back(random_secret());
            jb.push_back(hex(vbfs.back().span()));
        }
    }
    // The fee isn't in the lists passed here. It is unblinded, with abf and vbf both zero, so it
    // adds nothing to the blinding sum and the solved vbf holds without it.
    const json last = oracle.call("ct_final_vbf", {{"values", jv}, {"num_inputs", 2}, {"abfs", ja}, {"vbfs", jb}});
    // Once the solved blinder is appended, jb is as long as jv and ja, and the loop below can
    // index all three alike.
    jb.push_back(last);
    std::vector<Ge> ins;
    std::vector<Ge> outs;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Every entry has its own abf, so the four generators are different points although the
        // asset is the same. The commitments can cancel only if the solved blinder absorbs those
        // differences.
        const json gen = oracle.call("ct_generator", {{"asset", hex(asset)}, {"abf", ja[i]}});
        const json commit = oracle.call("ct_value_commitment", {{"value", jv[i]}, {"vbf", jb[i]}, {"generator", gen}});
        auto c = commitment_parse(unhex_fixed<33>(commit.get<std::string>()));
        ASSERT_TRUE(c.has_value());
        (i < 2 ? ins : outs).push_back(*c);
    }
    auto unblinded = generator_generate(asset);
    ASSERT_TRUE(unblinded.has_value());
    // A zero vbf over the unblinded generator leaves exactly fee times that generator, which is
    // what an explicit amount contributes to the tally.
    auto fee_commit = pedersen_commit(base::Secret<32>{}, fee, *unblinded);
    ASSERT_TRUE(fee_commit.has_value());
    outs.push_back(*fee_commit);
    EXPECT_TRUE(verify_tally_var(ins, outs));
    auto wrong_fee = pedersen_commit(base::Secret<32>{}, fee + 1, *unblinded);
    ASSERT_TRUE(wrong_fee.has_value());
    // Only the last output is replaced. The blinders still cancel, and what remains is one unit of
    // the asset's generator, so the sum is no longer the point at infinity.
    outs.back() = *wrong_fee;
    EXPECT_FALSE(verify_tally_var(ins, outs));
}

// ECDH gives both sides the same point, since a*(b*G) = b*(a*G). The test checks the nonce bytes
// first, then uses the nonce from the receiver's side and from the sender's side.
TEST(CtOracle, EcdhNoncesMatchAndUnblind)
{
    auto& oracle = Oracle::shared();
    for (int i = 0; i < 10; ++i) {
        const base::Secret<32> priv = random_secret();
        const base::Secret<32> other = random_secret();
        const json pub = oracle.call("ct_public_key", {{"priv", hex(other.span())}});
        const json theirs = oracle.call("ct_ecdh_nonce", {{"pub", pub}, {"priv", hex(priv.span())}});
        auto ours = ecdh_nonce(unhex_fixed<33>(pub.get<std::string>()), priv);
        ASSERT_TRUE(ours.has_value());
        EXPECT_EQ(hex(ours->span()), theirs.get<std::string>());
    }

    // wallycore blinds an output to our blinding key with its own ECDH; the nonce we
    // derive on the receiving side rewinds its range proof.
    const base::Secret<32> blinding_priv = random_secret();
    const base::Secret<32> ephemeral_priv = random_secret();
    const json blinding_pub = oracle.call("ct_public_key", {{"priv", hex(blinding_priv.span())}});
    const auto asset = random_bytes<32>();
    const base::Secret<32> abf = random_secret();
    const base::Secret<32> vbf = random_secret();
    const std::string script = "0014" + std::string(40, '2');
    const json out = oracle.call("rp_sign_ecdh", {{"value", "5000"},
                                                  {"blinding_pub", blinding_pub},
                                                  {"ephemeral_priv", hex(ephemeral_priv.span())},
                                                  {"asset", hex(asset)},
                                                  {"abf", hex(abf.span())},
                                                  {"vbf", hex(vbf.span())},
                                                  {"extra", script}});
    // The receiver's half: the sender's ephemeral public key with our blinding private key.
    // wallycore signed with the other half, the blinding public key and the ephemeral private key.
    auto nonce = ecdh_nonce(unhex_fixed<33>(out["ephemeral_pub"].get<std::string>()), blinding_priv);
    ASSERT_TRUE(nonce.has_value());
    auto commitment = commitment_parse(unhex_fixed<33>(out["commitment"].get<std::string>()));
    ASSERT_TRUE(commitment.has_value());
    auto rewound = rangeproof_rewind(unhex(out["proof"]), *commitment, parse_gen(out["generator"]), unhex(script),
                                     *nonce, 64);
    ASSERT_TRUE(rewound.has_value()) << rewound.error().text();
    EXPECT_EQ(rewound->value, 5000u);
    // The vbf isn't handed to the receiver anywhere. It is recovered from the proof by means of
    // the nonce, so equality here shows that the rewind used the right one.
    EXPECT_TRUE(rewound->blind == vbf);

    // The other way: the sender-side nonce we derive lets wallycore's asset_unblind
    // (which runs its own ECDH from the receiver's keys) open the output.
    auto sender_nonce = ecdh_nonce(unhex_fixed<33>(blinding_pub.get<std::string>()), ephemeral_priv);
    ASSERT_TRUE(sender_nonce.has_value());
    EXPECT_TRUE(*sender_nonce == *nonce);
    // A second output between the same two keys, this time signed with the nonce we derived. The
    // value differs from the 5000 above, so a result taken from the first output would be noticed.
    const json made = oracle.call("rp_sign_with_nonce", {{"value", "777"},
                                                         {"nonce", hex(sender_nonce->span())},
                                                         {"asset", hex(asset)},
                                                         {"abf", hex(abf.span())},
                                                         {"vbf", hex(vbf.span())},
                                                         {"extra", script}});
    // wallycore gets the keys here and not the nonce. It derives its own, and the output opens
    // only if that equals the one the proof was signed with.
    const json opened = oracle.call("rp_unblind", {{"ephemeral_pub", out["ephemeral_pub"]},
                                                   {"blinding_priv", hex(blinding_priv.span())},
                                                   {"proof", made["proof"]},
                                                   {"commitment", made["commitment"]},
                                                   {"extra", script},
                                                   {"generator", made["generator"]}});
    EXPECT_EQ(opened["value"].get<std::string>(), "777");
}

// Many nonces at once (eight at a time in the vector lanes, else one by one): each as
// wallycore derives it, and each refused key refused alone, on both paths. Tiny keys and
// n - 1 are among them: their last window is where a partial sum can meet the entry.
TEST(CtOracle, EcdhNoncesInBatchesOnBothPaths)
{
    auto& oracle = Oracle::shared();
    const auto key_from_hex = [](const std::string& text) {
        return base::Secret<32>{std::span<const std::uint8_t, 32>{unhex_fixed<32>(text)}};
    };
    std::vector<base::Secret<32>> keys;
    std::vector<std::string> pubs;
    for (int i = 0; i < 13; ++i) {
        keys.push_back(random_secret());
        pubs.push_back(oracle.call("ct_public_key", {{"priv", hex(random_secret().span())}}).get<std::string>());
    }
    // 62 zero digits and two more make the 64 hex digits of a 32-byte scalar, so the keys below
    // are 1, 2 and 30.
    const std::string zeros(62, '0');
    keys[2] = key_from_hex(zeros + "01");
    keys[5] = key_from_hex(zeros + "02");
    keys[6] = key_from_hex(zeros + "1e");
    keys[9] = key_from_hex("fffffffffffffffffffffffffffffffebaaedce6af48a03bbfd25e8cd0364140");   // n - 1
    keys[3] = base::Secret<32>{};                                                                 // zero
    keys[11] = key_from_hex("fffffffffffffffffffffffffffffffebaaedce6af48a03bbfd25e8cd0364141");  // n
    // An x off the curve: about half of all x are, so the next one that is.
    auto off_curve = unhex_fixed<33>(pubs[7]);
    // The step grows by one each time, so the last byte of x moves by 1, 3, 6, 10 and so on from
    // where it began, wrapping at 256. With about even odds at each try the loop ends after a few
    // calls. The private key at 7 stays valid, so the point is the only reason for a refusal.
    for (std::uint8_t step = 1; oracle.call("ct_point_valid", {{"pub", hex(off_curve)}}).get<bool>(); ++step) {
        off_curve[32] = static_cast<std::uint8_t>(off_curve[32] + step);
    }
    pubs[7] = hex(off_curve);

    std::vector<std::array<std::uint8_t, 33>> pub_bytes;
    for (const auto& p : pubs) pub_bytes.push_back(unhex_fixed<33>(p));
    std::vector<EcdhRequest> requests;
    // keys and pub_bytes are both complete before this loop and aren't changed after it, so
    // whatever a request refers to in them stays in place for all the runs below.
    for (std::size_t i = 0; i < keys.size(); ++i) requests.push_back(EcdhRequest{pub_bytes[i], keys[i]});
    for (const bool lanes : {true, false}) {
        const test::WideLanes wide{lanes};
        SCOPED_TRACE(lanes ? "lanes" : "portable");
        // 13 is a full group and a partial one, 1 never fills a group, and 9 is a full group with
        // a single request left over. The refused key at 11 is reached only by the full run, those
        // at 3 and 7 also by the run of 9.
        for (const std::size_t count : {requests.size(), std::size_t{1}, std::size_t{9}}) {
            const auto ours = ecdh_nonces(std::span<const EcdhRequest>{requests}.first(count));
            ASSERT_EQ(ours.size(), count);
            for (std::size_t i = 0; i < count; ++i) {
                SCOPED_TRACE(i);
                // The two texts keep the causes apart: 7 fails on its point, while 3 (zero) and 11
                // (n) lie just outside the valid range of private keys, 1 to n - 1. The key n - 1
                // at index 9 has to succeed.
                if (i == 7) {
                    ASSERT_FALSE(ours[i].has_value());
                    EXPECT_EQ(ours[i].error().text(), "invalid ECDH public key");
                } else if (i == 3 || i == 11) {
                    ASSERT_FALSE(ours[i].has_value());
                    EXPECT_EQ(ours[i].error().text(), "invalid ECDH private key");
                } else {
                    ASSERT_TRUE(ours[i].has_value()) << ours[i].error().text();
                    const json theirs = oracle.call("ct_ecdh_nonce", {{"pub", pubs[i]}, {"priv", hex(keys[i].span())}});
                    EXPECT_EQ(hex(ours[i]->span()), theirs.get<std::string>());
                }
            }
        }
    }
}

// wallycore's outputs unblinded together, on both paths: each opens as alone, and one
// under another key or with a nonce off the curve fails alone, with unblind_output's error.
TEST(CtOracle, OutputsUnblindedTogetherOnBothPaths)
{
    auto& oracle = Oracle::shared();
    const std::string script = "0014" + std::string(40, '5');
    const base::Bytes script_bytes = unhex(script);
    // Owns the bytes of one output. The list passed to unblind_outputs is built from these fields,
    // so the vector of them has to stay alive and unchanged while that list is in use.
    struct Made {
        base::Secret<32> key;
        std::array<std::uint8_t, 33> nonce_field;
        std::array<std::uint8_t, 33> asset_field;
        std::array<std::uint8_t, 33> value_field;
        base::Bytes proof;
        std::uint64_t value;
    };
    std::vector<Made> made;
    for (int i = 0; i < 10; ++i) {
        base::Secret<32> key = random_secret();
        const json pub = oracle.call("ct_public_key", {{"priv", hex(key.span())}});
        // The values 1000 to 1009 are all different, so results returned in the wrong order would
        // be caught by the value check.
        const std::uint64_t value = 1000 + static_cast<std::uint64_t>(i);
        const json out = oracle.call("rp_sign_ecdh",
                                     {{"value", std::to_string(value)},
                                      {"blinding_pub", pub},
                                      {"ephemeral_priv", hex(random_secret().span())},
                                      {"asset", hex(random_bytes<32>())},
                                      {"abf", hex(random_secret().span())},
                                      {"vbf", hex(random_secret().span())},
                                      {"extra", script}});
        made.push_back(Made{std::move(key), unhex_fixed<33>(out["ephemeral_pub"].get<std::string>()),
                            unhex_fixed<33>(out["generator"].get<std::string>()),
                            unhex_fixed<33>(out["commitment"].get<std::string>()), unhex(out["proof"]), value});
    }
    // These two fail at different stages. Output 4 still has a valid key pair and gets a nonce,
    // only not the one its proof was made with; output 8 is stopped at its public key, as 0x04
    // marks an uncompressed key of 65 bytes. Both edits come before the list of outputs is built.
    made[4].key = random_secret();  // not the key it was blinded to
    made[8].nonce_field[0] = 0x04;  // not a compressed key
    std::vector<OutputToUnblind> outputs;
    for (const auto& m : made) {
        outputs.push_back(OutputToUnblind{m.nonce_field, m.key, m.asset_field, m.value_field, script_bytes, m.proof});
    }
    for (const bool lanes : {true, false}) {
        const test::WideLanes wide{lanes};
        SCOPED_TRACE(lanes ? "lanes" : "portable");
        const auto together = unblind_outputs(outputs);
        ASSERT_EQ(together.size(), outputs.size());
        for (std::size_t i = 0; i < outputs.size(); ++i) {
            SCOPED_TRACE(i);
            const auto& m = made[i];
            auto alone = unblind_output(m.nonce_field, m.key, m.asset_field, m.value_field, script_bytes, m.proof);
            // The expected pattern is stated on its own first, all but 4 and 8. Comparing the
            // batch with the single calls alone would also pass if both were wrong in the same
            // way.
            ASSERT_EQ(together[i].has_value(), i != 4 && i != 8);
            ASSERT_EQ(alone.has_value(), together[i].has_value());
            if (!alone) {
                EXPECT_EQ(together[i].error().text(), alone.error().text());
                continue;
            }
            // The value is compared with what was signed. Asset id and blinders aren't kept in
            // Made, so for those the single call serves as the reference.
            EXPECT_EQ(together[i]->value, m.value);
            EXPECT_EQ(hex(together[i]->asset_id), hex(alone->asset_id));
            EXPECT_TRUE(together[i]->abf == alone->abf);
            EXPECT_TRUE(together[i]->vbf == alone->vbf);
        }
    }
}

// Parallel arrays: index i is the same input in all six. The j_ arrays hold the hex of the same
// data for wallycore, in the same order, because the order of the inputs decides what a seed
// selects.
struct Inputs {
    std::vector<AssetTag> assets;
    std::vector<base::Secret<32>> abfs;
    std::vector<Ge> gens;
    json j_assets = json::array();
    json j_abfs = json::array();
    json j_gens = json::array();
};

// Builds n blinded inputs with the output's asset at index real. Among the rest, indices divisible
// by 3 share one other asset, so the domain also holds repeated tags that don't match, and the
// others get a random tag each.
Inputs make_inputs(std::size_t n, const AssetTag& asset, std::size_t real)
{
    Inputs in;
    const AssetTag other = random_bytes<32>();
    for (std::size_t i = 0; i < n; ++i) {
        // Large domains carry the output asset several times: with one match among 256
        // inputs, 100 selection attempts of 3 find it only ~70% of the time (on both sides).
        const bool also_real = n > 16 && i % 8 == 5;
        const AssetTag tag = (i == real || also_real) ? asset : (i % 3 == 0 ? other : random_bytes<32>());
        in.assets.push_back(tag);
        in.abfs.push_back(random_secret());
        auto g = generator_generate_blinded(tag, in.abfs.back());
        EXPECT_TRUE(g.has_value());
        in.gens.push_back(*g);
        in.j_assets.push_back(hex(tag));
        in.j_abfs.push_back(hex(in.abfs.back().span()));
        in.j_gens.push_back(hex(generator_serialize(*g)));
    }
    return in;
}

TEST(CtOracle, SurjectionProofsOverOneThreeAndAllInputs)
{
    auto& oracle = Oracle::shared();
    for (std::size_t n : {1u, 3u, 256u}) {
        const AssetTag asset = random_bytes<32>();
        // Random, so the matching input isn't tied to one position. For n = 1 it can only be 0.
        const std::size_t real = test::rng()() % n;
        const Inputs in = make_inputs(n, asset, real);
        const base::Secret<32> out_abf = random_secret();
        auto out = generator_generate_blinded(asset, out_abf);
        ASSERT_TRUE(out.has_value());
        const auto seed = random_bytes<32>();

        SCOPED_TRACE("inputs: " + std::to_string(n));
        const json theirs = oracle.call("ct_surjection_proof", {{"output_asset", hex(asset)},
                                                                {"output_abf", hex(out_abf.span())},
                                                                {"output_generator", hex(generator_serialize(*out))},
                                                                {"seed", hex(seed)},
                                                                {"assets", in.j_assets},
                                                                {"abfs", in.j_abfs},
                                                                {"generators", in.j_gens}});
        const base::Bytes their_bytes = unhex(theirs);

        // Theirs verifies in ours.
        auto parsed = surjection_proof_parse(their_bytes);
        ASSERT_TRUE(parsed.has_value()) << n;
        auto verified = surjection_proof_verify_var(*parsed, in.gens, *out);
        EXPECT_TRUE(verified.has_value()) << n << ": " << (verified ? "" : verified.error().text());

        // Ours, from the same seed, is byte-identical.
        auto sel = surjection_proof_initialize(in.assets, std::min<std::size_t>(n, SURJECTION_RING_SIZE), asset,
                                               SURJECTION_MAX_ITERATIONS, seed);
        ASSERT_TRUE(sel.has_value());
        // The abf has to be that of the input the selection settled on. Among 256 inputs the asset
        // occurs many times, so input_index is often not real, and the abf at real would then not
        // fit the chosen generator.
        auto ours = surjection_proof_generate(*sel, in.gens, *out, in.abfs[sel->input_index], out_abf);
        ASSERT_TRUE(ours.has_value()) << ours.error().text();
        // Equal bytes mean the same inputs were selected and the same ring signature was made over
        // them, not merely that both proofs would verify.
        EXPECT_EQ(hex(surjection_proof_serialize(*ours)), theirs.get<std::string>()) << n;

        // A tampered copy of theirs is refused with a clear error.
        base::Bytes bad = their_bytes;
        // The fifth byte from the end lies in the low part of the last 32-byte scalar. The header
        // and the bitmap of used inputs stay intact and the scalar stays in range, so the copy
        // still parses and the refusal has to come from verification.
        bad[bad.size() - 5] ^= 0x20;
        auto bad_parsed = surjection_proof_parse(bad);
        ASSERT_TRUE(bad_parsed.has_value());
        auto refused = surjection_proof_verify_var(*bad_parsed, in.gens, *out);
        ASSERT_FALSE(refused.has_value());
        EXPECT_EQ(refused.error().text(), "surjection proof does not verify");
    }
}

// An explicit proof has one input whose asset is public. wallycore's verifier takes the asset id
// and derives the input generator itself, so the proof must be made over the unblinded generator.
TEST(CtOracle, OneInputProofsOfOursVerifyInWallycore)
{
    auto& oracle = Oracle::shared();
    for (int i = 0; i < 5; ++i) {
        const AssetTag asset = random_bytes<32>();
        auto unblinded = generator_generate(asset);
        ASSERT_TRUE(unblinded.has_value());
        const base::Secret<32> abf = random_secret();
        auto out = generator_generate_blinded(asset, abf);
        ASSERT_TRUE(out.has_value());
        const std::vector<AssetTag> tags = {asset};
        const std::vector<Ge> gens = {*unblinded};
        // One attempt is enough: the only tag is the output's asset, so the first pick always
        // matches.
        auto sel = surjection_proof_initialize(tags, 1, asset, 1, random_bytes<32>());
        ASSERT_TRUE(sel.has_value());
        // The input's blinder is zero because its generator is unblinded. What the proof shows is
        // knowledge of the difference between the two blinders, which here is abf itself.
        auto proof = surjection_proof_generate(*sel, gens, *out, base::Secret<32>{}, abf);
        ASSERT_TRUE(proof.has_value());
        const std::string bytes = hex(surjection_proof_serialize(*proof));
        const std::string gen = hex(generator_serialize(*out));
        EXPECT_TRUE(oracle.call("ct_explicit_surjection_verify", {{"proof", bytes}, {"asset", hex(asset)}, {"generator", gen}})
                        .get<bool>());
        // Tampered: wallycore refuses it too, and so do we.
        std::string bad = bytes;
        // Always a different digit: '0' becomes '1' and anything else becomes '0', for example 'a'
        // to '0'. Only the lowest four bits of the last scalar change, so the proof still parses
        // and fails in verification.
        bad[bad.size() - 1] = bad.back() == '0' ? '1' : '0';
        EXPECT_FALSE(oracle.call("ct_explicit_surjection_verify", {{"proof", bad}, {"asset", hex(asset)}, {"generator", gen}})
                         .get<bool>());
        auto parsed = surjection_proof_parse(unhex(bad));
        ASSERT_TRUE(parsed.has_value());
        EXPECT_FALSE(surjection_proof_verify_var(*parsed, gens, *out).has_value());
        // Against another asset's generator: refused on both sides.
        const AssetTag wrong = random_bytes<32>();
        // The proof and the output generator are unchanged and only the claimed asset differs, so
        // the input generator wallycore derives is no longer the one the proof was made over.
        EXPECT_FALSE(oracle.call("ct_explicit_surjection_verify", {{"proof", bytes}, {"asset", hex(wrong)}, {"generator", gen}})
                         .get<bool>());
    }
}

}  // namespace
}  // namespace corvanta::liquid::ct
