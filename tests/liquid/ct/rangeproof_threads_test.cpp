// Range proofs share their rings among helper threads: callers on several threads at
// once, for proofs of many and of few rings, must get exactly the bytes and results a
// lone caller gets, and the split into chunks must hand every ring to one chunk.

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "liquid/ct/parallel.h"
#include "liquid/ct/rangeproof.h"
#include "tests/liquid/ct/test_random.h"

namespace corvanta::liquid::ct {
namespace {

struct Case {
    RangeProofParams params;
    std::uint64_t value;
    Ge generator;
    Ge commitment;
    base::Secret<32> blind;
    base::Secret<32> nonce;
    base::Bytes message;
    base::Bytes script;
    base::Bytes proof;
};

Case make_case(const RangeProofParams& params, std::uint64_t value, std::size_t message_size)
{
    Case c{params, value, {}, {}, base::Secret<32>{}, base::Secret<32>{}, {}, {}, {}};
    Scalar g;
    (void)scalar_set_b32(g, test::random_bytes<32>());
    c.generator = ge_from_gej_var(ecmult_gen(g));
    Scalar blind;
    (void)scalar_set_b32(blind, test::random_bytes<32>());
    scalar_get_b32(c.blind.mutable_span(), blind);
    const auto nonce = test::random_bytes<32>();
    std::copy(nonce.begin(), nonce.end(), c.nonce.mutable_span().begin());
    c.commitment = ge_from_gej_var(
        gej_add_ge_var(ecmult_gen(blind), ge_from_gej_var(ecmult_const(c.generator, scalar_from_u64(value)))));
    for (std::size_t i = 0; i < message_size; ++i) c.message.push_back(static_cast<std::uint8_t>(test::rng()()));
    c.script = base::Bytes(22, 0x51);
    auto proof = rangeproof_sign(c.params, c.value, c.commitment, c.generator, c.blind, c.nonce, c.message, c.script);
    EXPECT_TRUE(proof) << proof.error().text();
    if (proof) c.proof = *proof;
    return c;
}

TEST(RangeProofThreads, ConcurrentCallersGetTheLoneCallersBytes)
{
    // 26 rings (Liquid), 32 rings with a message, and 2 rings (no helpers at all).
    std::vector<Case> cases;
    cases.push_back(make_case(LIQUID_OUTPUT_PARAMS, 123456789, 64));
    cases.push_back(make_case(RangeProofParams{0, 0, 64}, 0xFEDCBA9876543210ULL >> 1, 200));
    cases.push_back(make_case(RangeProofParams{0, 0, 3}, 5, 0));
    std::atomic<int> failures{0};
    std::vector<std::thread> callers;
    for (int t = 0; t < 6; ++t) {
        callers.emplace_back([&] {
            for (int round = 0; round < 3; ++round) {
                for (const Case& c : cases) {
                    const auto proof = rangeproof_sign(c.params, c.value, c.commitment, c.generator, c.blind, c.nonce,
                                                       c.message, c.script);
                    if (!proof || *proof != c.proof) ++failures;
                    if (!rangeproof_verify_var(c.proof, c.commitment, c.generator, c.script)) ++failures;
                    const auto rewound = rangeproof_rewind(c.proof, c.commitment, c.generator, c.script, c.nonce, 4096);
                    if (!rewound || rewound->value != c.value || rewound->blind != c.blind ||
                        !std::equal(c.message.begin(), c.message.end(), rewound->message.data())) {
                        ++failures;
                    }
                    base::Bytes tampered = c.proof;
                    tampered[tampered.size() - 1] ^= 1;
                    if (rangeproof_verify_var(tampered, c.commitment, c.generator, c.script)) ++failures;
                }
            }
        });
    }
    for (auto& caller : callers) caller.join();
    EXPECT_EQ(failures.load(), 0);
}

TEST(RangeProofThreads, ChunksCoverEveryItemOnce)
{
    for (std::size_t items = 1; items <= 64; ++items) {
        const std::size_t groups = parallel_groups(items);
        ASSERT_GE(groups, 1u);
        ASSERT_LE(groups, items);
        std::vector<std::atomic<int>> seen(items);
        parallel_for_groups(groups, [&](std::size_t g) {
            const GroupRange range = group_range(items, groups, g);
            for (std::size_t i = range.first; i < range.last; ++i) seen[i].fetch_add(1);
        });
        for (std::size_t i = 0; i < items; ++i) EXPECT_EQ(seen[i].load(), 1) << items << " items, item " << i;
    }
}

TEST(RangeProofThreads, SerialScopeKeepsProofsOnTheCallingThread)
{
    // A serial caller signs with the one-thread walk, whose schedule follows the digits:
    // rings of four and a last ring of two, with and without a message, every digit 0
    // (no ring walks after e0) and every digit 3 (none before it).
    std::vector<Case> cases;
    cases.push_back(make_case(LIQUID_OUTPUT_PARAMS, 123456789, 64));
    cases.push_back(make_case(RangeProofParams{0, 0, 64}, 0xFEDCBA9876543210ULL >> 1, 200));
    cases.push_back(make_case(RangeProofParams{0, 0, 3}, 5, 0));
    cases.push_back(make_case(LIQUID_OUTPUT_PARAMS, 1, 0));
    cases.push_back(make_case(RangeProofParams{0, 0, 52}, (std::uint64_t{1} << 52) - 1, 32));
    const auto caller = std::this_thread::get_id();
    {
        const SerialScope serial;
        const SerialScope nested;
        EXPECT_EQ(parallel_groups(26), 1u);
        std::atomic<int> elsewhere{0};
        parallel_for_groups(4, [&](std::size_t) {
            if (std::this_thread::get_id() != caller) elsewhere.fetch_add(1);
        });
        EXPECT_EQ(elsewhere.load(), 0);
        // Results do not depend on the split.
        for (const Case& proof_case : cases) {
            auto again =
                rangeproof_sign(proof_case.params, proof_case.value, proof_case.commitment, proof_case.generator,
                                proof_case.blind, proof_case.nonce, proof_case.message, proof_case.script);
            ASSERT_TRUE(again);
            EXPECT_EQ(*again, proof_case.proof) << "value " << proof_case.value;
            auto rewound = rangeproof_rewind(proof_case.proof, proof_case.commitment, proof_case.generator,
                                             proof_case.script, proof_case.nonce, 64);
            ASSERT_TRUE(rewound);
            EXPECT_EQ(rewound->value, proof_case.value);
        }
    }
}

}  // namespace
}  // namespace corvanta::liquid::ct
