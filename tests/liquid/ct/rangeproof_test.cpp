// Range proofs: the library's fixed and reproducible vectors, the Liquid output and
// explicit-value vectors made with wallycore, refusal of tampered proofs, and seeded
// random round trips.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "liquid/ct/lanes.h"
#include "liquid/ct/rangeproof.h"
#include "liquid/ct/rng.h"
#include "tests/liquid/ct/ct_vectors.h"
#include "tests/liquid/ct/test_random.h"

namespace corvanta::liquid::ct {
namespace {

using test::ct_vectors;
using test::generator_h;
using test::point_from_hex;
using test::secret_from_hex;
using test::u64;
using test::unhex;

// Checks signing, verifying and rewinding against one another and against stored vectors. commit()
// rebuilds a commitment from a blinding factor and a value, rangeproof_sign() makes the proof from
// the same two, and rangeproof_rewind() must return them when given the nonce used to sign.
// Signing is deterministic, so stored proofs are compared byte for byte, and the HmacDrbg stream
// is pinned on its own to tell a wrong stream from wrong ring arithmetic. The refusal tests
// compare error texts as well, which shows the check that fired.
Ge commit(const base::Secret<32>& blind, std::uint64_t value, const Ge& generator)
{
    Scalar r;
    EXPECT_TRUE(scalar_set_b32_checked(r, blind.span()));
    return ge_from_gej_var(gej_add_ge_var(ecmult_gen(r), ge_from_gej_var(ecmult_const(generator, scalar_from_u64(value)))));
}

std::string hex(base::ByteSpan bytes) { return base::to_hex(bytes); }

TEST(HmacDrbg, ReproducesTheStreamOfTheVectors)
{
    std::vector<std::pair<std::string, nlohmann::json>> cases;
    for (const auto& v : ct_vectors()["rangeproof_reproducible"]["vectors"]) {
        cases.emplace_back(v["derived_intermediates"]["rng_seed"], v["derived_intermediates"]["drbg_first_three_blocks"]);
    }
    const auto& liquid = ct_vectors()["derived_elements_conventions"]["liquid_output"];
    cases.emplace_back(liquid["derived_rng_seed"], liquid["derived_drbg_first_three_blocks"]);
    for (const auto& [seed, blocks] : cases) {
        // One object serves all blocks of a seed, because generate() moves the state on; a fresh
        // one per block would return the first block each time.
        HmacDrbg stream{unhex(seed)};
        for (const auto& expected : blocks) {
            std::array<std::uint8_t, 32> block{};
            stream.generate(block);
            EXPECT_EQ(hex(block), expected.get<std::string>());
        }
    }
}

TEST(RangeProofInfo, DecodesHeaders)
{
    for (const auto& v : ct_vectors()["rangeproof_fixed"]["vectors"]) {
        SCOPED_TRACE(v["name"].get<std::string>());
        const auto info = rangeproof_info(unhex(v["proof"]));
        ASSERT_TRUE(info) << info.error().text();
        EXPECT_EQ(info->exp, v["header_decoded"]["exp"].get<int>());
        EXPECT_EQ(info->mantissa, v["header_decoded"]["mantissa"].get<int>());
        EXPECT_EQ(info->min_value, u64(v["header_decoded"]["min_value"]));
        EXPECT_EQ(info->max_value, u64(v["verify"]["max_value"]));
    }
    const auto& liquid = ct_vectors()["derived_elements_conventions"]["liquid_output"];
    const auto& facts = ct_vectors()["elements_facts"]["default_52bit_rangeproof_info"];
    const auto info = rangeproof_info(unhex(liquid["rangeproof"]));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->exp, facts["exp"].get<int>());
    EXPECT_EQ(info->mantissa, facts["mantissa"].get<int>());
    EXPECT_EQ(info->min_value, u64(facts["min_value"]));
    EXPECT_EQ(info->max_value, u64(facts["max_value"]));
}

TEST(RangeProofInfo, RefusesBadHeaders)
{
    struct Case {
        std::string name;
        base::Bytes proof;
        std::string error;
    };
    // Fills up to 65 bytes, the shortest length that gets past the size check; a bare two-byte
    // header would be reported as too short and never reach the check meant.
    auto padded = [](std::initializer_list<std::uint8_t> head) {
        base::Bytes proof(head);
        proof.resize(65, 0);
        return proof;
    };
    // The first byte holds the reserved flag 0x80, the ranged flag 0x40, the minimum flag 0x20 and
    // the exponent in its low five bits; the second holds the mantissa less one. So 0x53 is
    // exponent 0x13 = 19, and a second byte of 0x40 is mantissa 65. With 0x41, 0x3f the maximum
    // would be (2^64 - 1) * 10, and with 0x60, 0x3f and a minimum of 1 it would be 2^64 - 1 + 1,
    // so both leave 64 bits.
    const std::vector<Case> cases = {
        {"empty", {}, "range proof too short"},
        {"64 bytes", base::Bytes(64, 0), "range proof too short"},
        {"reserved bit", padded({0x80}), "range proof: reserved flag bit set"},
        {"exponent 19", padded({0x53, 0x00}), "range proof: exponent above 18"},
        {"mantissa 65", padded({0x40, 0x40}), "range proof: mantissa above 64 bits"},
        {"max overflows by exponent", padded({0x41, 0x3f}), "range proof: maximum value overflows 64 bits"},
        {"max overflows by minimum", padded({0x60, 0x3f, 0, 0, 0, 0, 0, 0, 0, 1}),
         "range proof: maximum value overflows 64 bits"},
    };
    for (const auto& c : cases) {
        const auto info = rangeproof_info(c.proof);
        ASSERT_FALSE(info) << c.name;
        EXPECT_EQ(info.error().text(), c.error) << c.name;
    }
    // 52 bits make 26 rings of four: 10 bytes of header, 4 of sign bits, 25 digit points of 32
    // bytes, 32 for e0 and 104 s values of 32 bytes, so 10 + 4 + 800 + 32 + 3328 = 4174. The last
    // ring's point is not stored, as it follows from the commitment and the others.
    EXPECT_EQ(rangeproof_max_size((std::uint64_t{1} << 52) - 1, 52), 4174u);
    EXPECT_EQ(liquid_output_params(base::Bytes{0x51}).min_value, 1u);
    // Three scripts that get minimum 0 and keep the 52 bits: empty, starting with OP_RETURN
    // (0x6a), and one byte over the script limit of 10000.
    for (const auto& script : {base::Bytes{}, base::Bytes{0x6a, 0x01, 0x00}, base::Bytes(10001, 0x51)}) {
        EXPECT_EQ(liquid_output_params(script).min_value, 0u);
        EXPECT_EQ(liquid_output_params(script).min_bits, 52);
    }
    // 64 bits make 32 rings: 10 + 4 + 31 * 32 + 32 + 128 * 32 = 5134.
    EXPECT_EQ(rangeproof_max_size(~std::uint64_t{0}, 64), 5134u);
}

TEST(RangeProofFixed, VerifiesAndRewinds)
{
    const Ge h = generator_h();
    for (const auto& v : ct_vectors()["rangeproof_fixed"]["vectors"]) {
        SCOPED_TRACE(v["name"].get<std::string>());
        const auto proof = unhex(v["proof"]);
        const Ge commitment = point_from_hex(v["commitment"], 0x08);
        const auto range = rangeproof_verify_var(proof, commitment, h, {});
        ASSERT_TRUE(range) << range.error().text();
        EXPECT_EQ(range->min_value, u64(v["verify"]["min_value"]));
        EXPECT_EQ(range->max_value, u64(v["verify"]["max_value"]));

        const auto rewound = rangeproof_rewind(proof, commitment, h, {}, secret_from_hex(v["rewind"]["nonce"]), 4000);
        ASSERT_TRUE(rewound) << rewound.error().text();
        EXPECT_EQ(rewound->value, u64(v["rewind"]["value"]));
        EXPECT_EQ(hex(rewound->blind.span()), v["rewind"]["blind"].get<std::string>());
        EXPECT_EQ(rewound->message.size(), v["rewind"]["message_length"].get<std::size_t>());
        if (v["rewind"].contains("message_prefix_hex")) {
            const auto prefix = unhex(v["rewind"]["message_prefix_hex"]);
            // Must stop the test on failure, as the comparisons below read prefix.size() bytes
            // from the message.
            ASSERT_GE(rewound->message.size(), prefix.size());
            EXPECT_TRUE(std::equal(prefix.begin(), prefix.end(), rewound->message.data()));
            // Whatever the message did not fill comes back as zeros, so the padding is checked and
            // not only the text in front of it.
            EXPECT_TRUE(std::all_of(rewound->message.data() + prefix.size(),
                                    rewound->message.data() + rewound->message.size(), [](auto b) { return b == 0; }));
        } else {
            EXPECT_TRUE(std::all_of(rewound->message.data(), rewound->message.data() + rewound->message.size(),
                                    [](auto b) { return b == 0; }));
        }
    }
}

TEST(RangeProofReproducible, SignsByteForByteAndRewinds)
{
    const Ge h = generator_h();
    for (const auto& v : ct_vectors()["rangeproof_reproducible"]["vectors"]) {
        SCOPED_TRACE(v["name"].get<std::string>());
        const auto& in = v["sign_inputs"];
        const auto blind = secret_from_hex(in["blind"]);
        const std::uint64_t value = u64(in["value"]);
        const Ge commitment = commit(blind, value, h);
        EXPECT_EQ(hex(ge_serialize_qr_var(commitment, 0x08)), v["commitment"].get<std::string>());
        const auto message = unhex(in["message"]);
        const RangeProofParams params{u64(in["min_value"]), in["exp"].get<int>(), in["min_bits"].get<int>()};
        const auto proof = rangeproof_sign(params, value, commitment, h, blind, secret_from_hex(in["nonce"]), message, {});
        ASSERT_TRUE(proof) << proof.error().text();
        EXPECT_EQ(proof->size(), v["proof_length"].get<std::size_t>());
        EXPECT_EQ(hex(*proof), v["proof"].get<std::string>());

        const auto range = rangeproof_verify_var(*proof, commitment, h, {});
        ASSERT_TRUE(range) << range.error().text();
        EXPECT_EQ(range->min_value, u64(v["verify"]["min_value"]));
        EXPECT_EQ(range->max_value, u64(v["verify"]["max_value"]));

        const auto rewound = rangeproof_rewind(*proof, commitment, h, {}, secret_from_hex(v["rewind"]["nonce"]),
                                               v["rewind"]["message_buffer_offered"].get<std::size_t>());
        ASSERT_TRUE(rewound) << rewound.error().text();
        EXPECT_EQ(rewound->value, value);
        EXPECT_EQ(hex(rewound->blind.span()), v["rewind"]["blind"].get<std::string>());
        // The proof does not record the message length, so the rewound message can be longer than
        // the signed one and only its beginning is compared. The size check has to come first,
        // since std::equal reads message.size() bytes from it.
        ASSERT_GE(rewound->message.size(), message.size());
        EXPECT_TRUE(std::equal(message.begin(), message.end(), rewound->message.data()));
    }
}

TEST(RangeProofLiquid, OutputVectorSignsVerifiesAndRewinds)
{
    const auto& v = ct_vectors()["derived_elements_conventions"]["liquid_output"];
    const Ge generator = point_from_hex(v["asset_commitment"], 0x0a);
    const Ge commitment = point_from_hex(v["value_commitment"], 0x08);
    const auto script = unhex(v["scriptPubKey"]);
    base::Bytes message = unhex(v["asset_id_bytes"]);
    const auto abf = unhex(v["abf"]);
    message.insert(message.end(), abf.begin(), abf.end());
    const auto vbf = secret_from_hex(v["vbf"]);
    const std::uint64_t value = u64(v["value"]);
    EXPECT_EQ(hex(ge_serialize_qr_var(commit(vbf, value, generator), 0x08)), v["value_commitment"].get<std::string>());

    const auto proof =
        rangeproof_sign(LIQUID_OUTPUT_PARAMS, value, commitment, generator, vbf, secret_from_hex(v["nonce"]), message, script);
    ASSERT_TRUE(proof) << proof.error().text();
    EXPECT_EQ(proof->size(), 4174u);
    EXPECT_EQ(hex(*proof), v["rangeproof"].get<std::string>());

    // With 64 the rewound message is cut to the asset id and its blinding factor; 4096 is more
    // than the 25 * 128 = 3200 message bytes a 52-bit proof accepts, so nothing is cut and the
    // vector's full length must come back. The first 64 bytes agree either way.
    for (std::size_t capacity : {std::size_t{64}, std::size_t{4096}}) {
        const auto rewound = rangeproof_rewind(*proof, commitment, generator, script, secret_from_hex(v["nonce"]), capacity);
        ASSERT_TRUE(rewound) << rewound.error().text();
        EXPECT_EQ(rewound->value, value);
        EXPECT_EQ(hex(rewound->blind.span()), v["rewind_expect"]["blind"].get<std::string>());
        EXPECT_EQ(rewound->message.size(), capacity == 64 ? 64u : v["rewind_expect"]["message_length_with_4096_buffer"].get<std::size_t>());
        EXPECT_EQ(hex(base::ByteSpan{rewound->message.data(), 64}), v["rewind_expect"]["message_first_64"].get<std::string>());
        EXPECT_EQ(rewound->min_value, 1u);
        EXPECT_EQ(rewound->max_value, std::uint64_t{1} << 52);
    }
}

TEST(RangeProofExact, ExplicitValueVectorAndZero)
{
    const auto& liquid = ct_vectors()["derived_elements_conventions"]["liquid_output"];
    const auto& v = ct_vectors()["derived_elements_conventions"]["explicit_value_proof"];
    const Ge generator = point_from_hex(liquid["asset_commitment"], 0x0a);
    const Ge commitment = point_from_hex(liquid["value_commitment"], 0x08);
    const std::uint64_t value = u64(v["value"]);
    // Exponent -1 selects an exact proof: the minimum is the value itself and there are no digits,
    // so the amount is public and only the blinding factor stays hidden.
    const RangeProofParams exact{value, -1, 0};
    const auto proof = rangeproof_sign(exact, value, commitment, generator, secret_from_hex(liquid["vbf"]),
                                       secret_from_hex(v["nonce"]), {}, {});
    ASSERT_TRUE(proof) << proof.error().text();
    EXPECT_EQ(hex(*proof), v["proof"].get<std::string>());
    const auto info = rangeproof_info(*proof);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->exp, -1);
    EXPECT_EQ(info->mantissa, 0);
    EXPECT_EQ(info->min_value, value);
    EXPECT_EQ(info->max_value, value);

    // Value 0 has no minimum field: a 65-byte proof.
    const auto blind = secret_from_hex(liquid["vbf"]);
    const Ge zero_commitment = commit(blind, 0, generator);
    const auto zero = rangeproof_sign({0, -1, 0}, 0, zero_commitment, generator, blind, secret_from_hex(v["nonce"]), {}, {});
    ASSERT_TRUE(zero) << zero.error().text();
    EXPECT_EQ(zero->size(), 65u);
    const auto range = rangeproof_verify_var(*zero, zero_commitment, generator, {});
    ASSERT_TRUE(range) << range.error().text();
    EXPECT_EQ(range->max_value, 0u);
    const auto rewound = rangeproof_rewind(*zero, zero_commitment, generator, {}, secret_from_hex(v["nonce"]), 64);
    ASSERT_TRUE(rewound) << rewound.error().text();
    EXPECT_EQ(rewound->value, 0u);
    EXPECT_TRUE(rewound->blind == blind);
    // An exact proof has no room for a message, so the result is empty even with 64 bytes offered.
    EXPECT_EQ(rewound->message.size(), 0u);
}

TEST(RangeProofNullBlinder, BehavesAsTheLibraryTests)
{
    const Ge h = generator_h();
    const base::Secret<32> zero_blind;
    for (const auto& c : ct_vectors()["elements_facts"]["null_blinder_cases"]) {
        SCOPED_TRACE(c.dump());
        const std::uint64_t value = u64(c["value"]);
        const Ge commitment = commit(zero_blind, value, h);
        const auto encoded = ge_serialize_qr_var(commitment, 0x08);
        // A serialized commitment has 33 bytes and a nonce 32, so the nonce is the prefix byte and
        // all of x but its last byte.
        const base::Secret<32> nonce{std::span<const std::uint8_t, 32>{encoded.data(), 32}};
        const base::Bytes message(c.value("message_len", 0), 0x42);
        const RangeProofParams params{u64(c["min_value"]), c["exp"].get<int>(), c["min_bits"].get<int>()};
        const auto proof = rangeproof_sign(params, value, commitment, h, zero_blind, nonce, message, {});
        if (c["sign"].get<std::string>() != "ok") {
            EXPECT_FALSE(proof);
            continue;
        }
        ASSERT_TRUE(proof) << proof.error().text();
        const auto range = rangeproof_verify_var(*proof, commitment, h, {});
        ASSERT_TRUE(range) << range.error().text();
        if (c.contains("verify_min")) {
            EXPECT_EQ(range->min_value, u64(c["verify_min"]));
            EXPECT_EQ(range->max_value, u64(c["verify_max"]));
        }
        const auto rewound = rangeproof_rewind(*proof, commitment, h, {}, nonce, 4096);
        ASSERT_TRUE(rewound) << rewound.error().text();
        EXPECT_EQ(rewound->value, value);
        EXPECT_TRUE(rewound->blind == zero_blind);
        if (c.contains("rewind_min")) {
            EXPECT_EQ(rewound->min_value, u64(c["rewind_min"]));
            EXPECT_EQ(rewound->max_value, u64(c["rewind_max"]));
        }
        EXPECT_TRUE(std::equal(message.begin(), message.end(), rewound->message.data()));
    }
}

TEST(RangeProofSign, RefusesBadParameters)
{
    const Ge h = generator_h();
    const auto blind = secret_from_hex("482264491864cc94f2d66dd047350929b7c452c965535b81c5fcce9b47667d62");
    const auto nonce = secret_from_hex("c8505bc5ef36e8a779f2e8d21bb9ad1132330c483a60f92f130c79d6a4629125");
    const Ge commitment = commit(blind, 1000, h);
    struct Case {
        std::string name;
        RangeProofParams params;
        std::uint64_t value;
        std::size_t message_size;
        std::string error;
    };
    // A 52-bit proof has 26 rings and takes 128 message bytes in each but the last, so 25 * 128 =
    // 3200 fit and 3201 do not. In exact mode there is no room at all, and a single byte is
    // refused. The 2^63 case fails because a minimum other than 0 is asked for together with so
    // large a value; its text separates this from the plain limits on bits and exponent.
    const std::vector<Case> cases = {
        {"minimum above value", {1001, 0, 52}, 1000, 0, "range proof: minimum above value"},
        {"min_bits 65", {1, 0, 65}, 1000, 0, "range proof: min_bits outside 0..64"},
        {"exponent 19", {1, 19, 52}, 1000, 0, "range proof: exponent outside -1..18"},
        {"exponent -2", {1, -2, 52}, 1000, 0, "range proof: exponent outside -1..18"},
        {"message in exact mode", {1000, -1, 0}, 1000, 1, "range proof: message too long"},
        {"message over 128 per ring", {1, 0, 52}, 1000, 128 * 25 + 1, "range proof: message too long"},
        {"huge value with minimum", {1, 0, 52}, std::uint64_t{1} << 63, 0,
         "range proof: value and minimum too large for a ranged proof"},
    };
    for (const auto& c : cases) {
        const base::Bytes message(c.message_size, 1);
        const auto proof = rangeproof_sign(c.params, c.value, commitment, h, blind, nonce, message, {});
        ASSERT_FALSE(proof) << c.name;
        EXPECT_EQ(proof.error().text(), c.error) << c.name;
    }
    // The group order n itself, the smallest 32-byte number that is out of range for a scalar; n -
    // 1 would still be in range.
    const auto overflowing = secret_from_hex("fffffffffffffffffffffffffffffffebaaedce6af48a03bbfd25e8cd0364141");
    const auto proof = rangeproof_sign(LIQUID_OUTPUT_PARAMS, 1000, commitment, h, overflowing, nonce, {}, {});
    ASSERT_FALSE(proof);
    EXPECT_EQ(proof.error().text(), "range proof: blinding factor out of range");
}

TEST(RangeProofTamper, RefusedWithClearErrors)
{
    const auto& v = ct_vectors()["derived_elements_conventions"]["liquid_output"];
    const Ge generator = point_from_hex(v["asset_commitment"], 0x0a);
    const Ge commitment = point_from_hex(v["value_commitment"], 0x08);
    const auto script = unhex(v["scriptPubKey"]);
    const auto good = unhex(v["rangeproof"]);
    const auto nonce = secret_from_hex(v["nonce"]);
    // The untouched proof has to pass first; otherwise the refusals below would prove nothing.
    ASSERT_TRUE(rangeproof_verify_var(good, commitment, generator, script));

    struct Case {
        std::string name;
        base::Bytes proof;
        // Left empty where the altered bytes may fail in more than one way, and then only the
        // refusal is checked.
        std::string error;
    };
    auto flipped = [&](std::size_t at, std::uint8_t mask) {
        base::Bytes proof = good;
        proof[at] ^= mask;
        return proof;
    };
    // Digit i's x (from byte 14 on: a 10-byte header and 4 bytes of signs) as x = 5 (5^3 + 7
    // = 132 has no square root) or, with 0xFF, every byte 0xFF (above p).
    auto digit_x = [&](std::size_t i, std::uint8_t kind) {
        base::Bytes proof = good;
        // Digit 2 starts at 14 + 64 = 78; digit 24, the last one stored, covers bytes 782 to 813,
        // right before e0 at 814.
        std::uint8_t* x = proof.data() + 14 + 32 * i;
        std::fill(x, x + 32, kind == 0xFF ? 0xFF : 0);
        if (kind != 0xFF) x[31] = kind;
        return proof;
    };
    const std::string bad = "range proof does not verify";
    // Layout of the 4174 bytes: flags at 0, mantissa at 1, minimum at 2 to 9, signs at 10 to 13,
    // digits from 14, e0 at 814, s values from 846. Offset 9 turns the minimum 1 into 3. Offset 1
    // turns the mantissa 52 (stored as 51) into 51, which needs 102 s values instead of 104 and
    // leaves 64 bytes over. Bit 0x80 of byte 13 is unused, since 25 signs fill three bytes and one
    // bit. The changed digit x may or may not land on the curve, so its text stays open.
    std::vector<Case> cases = {
        {"minimum changed", flipped(9, 0x02), bad},
        {"mantissa changed", flipped(1, 0x01), "range proof: trailing bytes"},
        {"unused sign bit", flipped(13, 0x80), "range proof: unused sign bits set"},
        {"sign bit", flipped(10, 0x01), bad},
        {"digit x", flipped(20, 0x01), ""},
        {"e0", flipped(14 + 25 * 32, 0x01), bad},
        {"last s", flipped(good.size() - 1, 0x01), bad},
        {"first s", flipped(14 + 26 * 32, 0x80), ""},
        {"truncated by one", base::Bytes(good.begin(), good.end() - 1), "range proof truncated"},
        {"truncated to header", base::Bytes(good.begin(), good.begin() + 70), "range proof truncated"},
        {"trailing byte", [&] { auto p = good; p.push_back(0); return p; }(), "range proof: trailing bytes"},
    };
    cases.push_back({"digit x off the curve", digit_x(2, 5), "range proof: digit commitment not on the curve"});
    // Digit 24 is the odd one left over when 25 digits are taken in groups of eight, so the vector
    // path is tried on a full group and on the remainder.
    cases.push_back({"digit x from p on", digit_x(24, 0xFF), "range proof: digit commitment not on the curve"});
    // Both arithmetic paths refuse alike (the vector lanes take the digits' roots together).
    struct LanesOn {
        // Runs on every way out of the test, including the return of a failed ASSERT, so later
        // tests find the lanes switched on again.
        ~LanesOn() { set_wide_lanes(true); }
    } restore;
    for (const bool lanes : {true, false}) {
        set_wide_lanes(lanes);
        for (const auto& c : cases) {
            const auto range = rangeproof_verify_var(c.proof, commitment, generator, script);
            ASSERT_FALSE(range) << c.name;
            if (!c.error.empty()) {
                EXPECT_EQ(range.error().text(), c.error) << c.name << (lanes ? " (lanes)" : " (portable)");
            }
            EXPECT_FALSE(rangeproof_rewind(c.proof, commitment, generator, script, nonce, 64)) << c.name;
        }
    }

    // Right proof, wrong context.
    auto other_script = script;
    other_script.back() ^= 1;
    Ge other_generator = point_from_hex(ct_vectors()["derived_elements_conventions"]["lbtc_generator"]["unblinded_generator"], 0x0a);
    // The negated point has the same x and the opposite y, so it is a valid point and differs in
    // the encoding by its prefix byte alone.
    const Ge other_commitment = ge_neg(commitment);
    // Each entry changes one input and keeps the proof bytes, so parsing succeeds and the failure
    // must come from the final hash comparison, with the general error text.
    for (const auto& [name, c, g, extra] :
         std::vector<std::tuple<std::string, Ge, Ge, base::Bytes>>{{"extra commit", commitment, generator, other_script},
                                                                   {"no extra commit", commitment, generator, {}},
                                                                   {"generator", commitment, other_generator, script},
                                                                   {"commitment", other_commitment, generator, script}}) {
        const auto range = rangeproof_verify_var(good, c, g, extra);
        ASSERT_FALSE(range) << name;
        EXPECT_EQ(range.error().text(), bad) << name;
    }

    // Right proof, wrong nonce: the proof verifies but nothing can be rewound.
    auto wrong = nonce.clone();
    // One bit is enough: everything the rewind derives from the nonce changes. Which of the two
    // errors appears depends on what the wrong stream happens to decode to, so either is accepted.
    wrong.data()[0] ^= 1;
    const auto rewound = rangeproof_rewind(good, commitment, generator, script, wrong, 64);
    ASSERT_FALSE(rewound);
    EXPECT_TRUE(rewound.error().text() == "range proof: nothing to rewind with this nonce" ||
                rewound.error().text() == "range proof: rewound value and blinding factor do not open the commitment")
        << rewound.error().text();
}

TEST(RangeProofRandom, RoundTripsAcrossValues)
{
    const auto& liquid = ct_vectors()["derived_elements_conventions"]["liquid_output"];
    const Ge generator = point_from_hex(liquid["asset_commitment"], 0x0a);
    auto& rng = test::rng();
    // The proof encodes value - 1 in base 4, one digit per ring: 1 gives all zeros, 5 gives 4 and
    // is the first to reach the second ring, and 2^52 gives 2^52 - 1 with every digit 3.
    std::vector<std::uint64_t> values = {1, 2, 3, 4, 5, (std::uint64_t{1} << 52) - 1, std::uint64_t{1} << 52};
    for (int k = 0; k < 4; ++k) values.push_back(1 + rng() % (std::uint64_t{1} << 52));
    for (const std::uint64_t value : values) {
        SCOPED_TRACE(value);
        auto blind_bytes = test::random_bytes<32>();
        // Keeps the blinding factor below 2^255 and so below the group order; an overflowing one
        // would fail in commit() and in signing.
        blind_bytes[0] &= 0x7f;
        const base::Secret<32> blind{std::span<const std::uint8_t, 32>{blind_bytes}};
        const auto nonce_bytes = test::random_bytes<32>();
        const base::Secret<32> nonce{std::span<const std::uint8_t, 32>{nonce_bytes}};
        const auto message = test::random_bytes<64>();
        const base::Bytes script = {0x51};
        const Ge commitment = commit(blind, value, generator);
        const auto proof = rangeproof_sign(LIQUID_OUTPUT_PARAMS, value, commitment, generator, blind, nonce, message, script);
        ASSERT_TRUE(proof) << proof.error().text();
        // The size is the same for 1 and for 2^52, so the length of a proof does not give the
        // amount away.
        EXPECT_EQ(proof->size(), 4174u);
        const auto rewound = rangeproof_rewind(*proof, commitment, generator, script, nonce, 64);
        ASSERT_TRUE(rewound) << rewound.error().text();
        EXPECT_EQ(rewound->value, value);
        EXPECT_TRUE(rewound->blind == blind);
        EXPECT_TRUE(std::equal(message.begin(), message.end(), rewound->message.data()));
    }
}

}  // namespace
}  // namespace corvanta::liquid::ct
