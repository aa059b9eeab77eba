// Many a*P + b*G at once (the rings' members of a proof): the vector lanes and the
// portable path against libsecp256k1, with the cases the lanes hand back.

#include <gtest/gtest.h>
#include <secp256k1.h>

#include <array>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "liquid/ct/group.h"
#include "liquid/ct/lanes.h"
#include "tests/liquid/ct/test_random.h"
#include "tests/liquid/ct/wide_lanes.h"

namespace corvanta::liquid::ct {
namespace {

using test::random_bytes;
using test::rng;
using test::WideLanes;

// k*G by libsecp256k1, compressed; nullopt for k = 0.
std::optional<std::array<std::uint8_t, 33>> libsecp_mul_g(const Scalar& k)
{
    static secp256k1_context* ctx = secp256k1_context_create(SECP256K1_CONTEXT_NONE);
    if (scalar_is_zero(k)) return std::nullopt;
    const auto bytes = scalar_to_bytes(k);
    secp256k1_pubkey pk;
    EXPECT_EQ(secp256k1_ec_pubkey_create(ctx, &pk, bytes.data()), 1);
    std::array<std::uint8_t, 33> out{};
    std::size_t len = out.size();
    secp256k1_ec_pubkey_serialize(ctx, out.data(), &len, &pk, SECP256K1_EC_COMPRESSED);
    return out;
}

Scalar random_scalar()
{
    Scalar s;
    (void)scalar_set_b32(s, random_bytes<32>());
    return s;
}

Scalar two_to_64()
{
    Scalar s;
    s.d[1] = 1;
    return s;
}

// Points x_i*G (one at infinity), their tables with the 2^64 multiples, and calls in
// batches of every size up to two vectors and a half: each result must be the point
// (a x_i + b)*G as libsecp256k1 computes it.
void check_batches(const char* path)
{
    constexpr std::size_t POINTS = 12;
    std::vector<Scalar> logs;
    std::vector<Ge> points;
    std::vector<Ge> shifted;
    for (std::size_t i = 0; i < POINTS; ++i) {
        logs.push_back(random_scalar());
        points.push_back(ge_from_gej(ecmult_gen(logs.back())));
        shifted.push_back(ge_from_gej(ecmult_gen(scalar_mul(logs.back(), two_to_64()))));
    }
    points[5].infinity = true;
    shifted[5].infinity = true;
    logs[5] = Scalar{};
    const EcmultTables tables{points, shifted};

    for (std::size_t count = 1; count <= 20; ++count) {
        std::vector<std::size_t> indices;
        std::vector<Scalar> a;
        std::vector<Scalar> b;
        for (std::size_t k = 0; k < count; ++k) {
            const std::size_t i = (k * 7 + count) % POINTS;  // repeats and the point at infinity
            indices.push_back(i);
            Scalar ak = random_scalar();
            Scalar bk = random_scalar();
            // 1: G alone; 2: no bits above 64; 3: every G quarter odd and full; 4: even G
            // quarters (their corrections); 5: the sum cancels; 6: even 64-bit chunks; 7: -P.
            const std::size_t kind = (k + count) % 9;
            if (kind == 1) ak = Scalar{};
            if (kind == 2) ak = scalar_from_u64(rng()());
            if (kind == 3) bk = scalar_negate(scalar_from_u64(1));
            if (kind == 4) bk = scalar_from_u64(2);
            if (kind == 5) bk = scalar_negate(scalar_mul(ak, logs[i]));
            if (kind == 6) ak = scalar_from_u64(2);
            if (kind == 7) bk = scalar_negate(scalar_mul(scalar_add(ak, scalar_from_u64(1)), logs[i]));
            a.push_back(ak);
            b.push_back(bk);
        }
        std::vector<Gej> got(count);
        tables.mul_many(indices, a, b, got);
        for (std::size_t k = 0; k < count; ++k) {
            const auto want = libsecp_mul_g(scalar_add(scalar_mul(a[k], logs[indices[k]]), b[k]));
            SCOPED_TRACE(std::string{path} + ": batch of " + std::to_string(count) + ", member " + std::to_string(k));
            ASSERT_EQ(gej_is_infinity(got[k]), !want.has_value());
            if (want) {
                ASSERT_EQ(ge_serialize_compressed(ge_from_gej_var(got[k])), *want);
            }
        }
    }
}

TEST(CtLanes, ManyMultiplicationsAgreeWithLibsecp256k1OnBothPaths)
{
    if (wide_lanes_enabled()) {
        check_batches("vector lanes");
    } else {
        std::cout << "no AVX-512 IFMA here: only the portable path is checked\n";
    }
    const WideLanes off{false};
    ASSERT_FALSE(wide_lanes_enabled());
    check_batches("portable path");
}

// 2^k times many points (the range-proof digits' 2^64 multiples): batches of every size
// up to two vectors and a half, against libsecp256k1; with the lanes off it leaves the
// work to the caller.
TEST(CtLanes, RepeatedDoublingOfManyPoints)
{
    std::vector<Scalar> logs;
    std::vector<Ge> points;
    for (int i = 0; i < 20; ++i) {
        logs.push_back(random_scalar());
        points.push_back(ge_from_gej(ecmult_gen(logs.back())));
    }
    for (const unsigned doublings : {1u, 64u}) {
        Scalar factor = scalar_from_u64(1);
        for (unsigned d = 0; d < doublings; ++d) factor = scalar_add(factor, factor);
        for (std::size_t count = 1; count <= points.size(); ++count) {
            std::vector<Gej> got(count);
            const std::span<const Ge> some{points.data(), count};
            if (!wide_lanes_enabled()) {
                ASSERT_FALSE(double_many_var(some, doublings, got));
                continue;
            }
            ASSERT_TRUE(double_many_var(some, doublings, got));
            for (std::size_t k = 0; k < count; ++k) {
                SCOPED_TRACE("doublings " + std::to_string(doublings) + ", batch of " + std::to_string(count));
                ASSERT_EQ(ge_serialize_compressed(ge_from_gej_var(got[k])),
                          *libsecp_mul_g(scalar_mul(logs[k], factor)));
            }
        }
    }
    const WideLanes off{false};
    std::vector<Gej> got(3);
    EXPECT_FALSE(double_many_var(std::span<const Ge>{points.data(), 3}, 64, got));
}

// The tables' odd multiples and their lambda x, for point counts around the vector
// width (a last row that runs short), against libsecp256k1's multiples.
TEST(CtLanes, OddMultiplesOfManyPoints)
{
    if (!wide_lanes_enabled()) GTEST_SKIP() << "no AVX-512 IFMA here";
    Fe beta;
    const std::array<std::uint8_t, 32> beta_bytes =
        *base::from_hex_fixed<32>("7ae96a2b657c07106e64479eac3434e99cf0497512f58995c1396c28719501ee");
    ASSERT_TRUE(fe_set_b32(beta, beta_bytes));
    constexpr std::size_t COUNT = 8;
    for (const std::size_t n : {std::size_t{7}, std::size_t{8}, std::size_t{9}, std::size_t{17}}) {
        std::vector<Scalar> logs;
        std::vector<Ge> points;
        for (std::size_t i = 0; i < n; ++i) {
            logs.push_back(random_scalar());
            points.push_back(ge_from_gej(ecmult_gen(logs.back())));
        }
        std::vector<Ge> out(n * COUNT);
        std::vector<Fe> lambda_x(n * COUNT);
        std::vector<Ge*> out_at(n);
        std::vector<Fe*> lambda_at(n);
        for (std::size_t i = 0; i < n; ++i) {
            out_at[i] = &out[i * COUNT];
            lambda_at[i] = &lambda_x[i * COUNT];
        }
        if (n < 8) {
            EXPECT_FALSE(odd_multiples_many_var(points, COUNT, beta, out_at, lambda_at));
            continue;
        }
        ASSERT_TRUE(odd_multiples_many_var(points, COUNT, beta, out_at, lambda_at));
        for (std::size_t i = 0; i < n; ++i) {
            for (std::size_t k = 0; k < COUNT; ++k) {
                SCOPED_TRACE(std::to_string(n) + " points: point " + std::to_string(i) + ", multiple " +
                             std::to_string(2 * k + 1));
                Ge multiple = out[i * COUNT + k];
                fe_normalize_var(multiple.x);
                fe_normalize_var(multiple.y);
                ASSERT_EQ(ge_serialize_compressed(multiple),
                          *libsecp_mul_g(scalar_mul(logs[i], scalar_from_u64(2 * k + 1))));
                EXPECT_TRUE(fe_equal_var(lambda_x[i * COUNT + k], fe_mul(multiple.x, beta)));
            }
        }
    }
}

// Square roots of x^3 + 7 (the proof's digits' y), eight at a time: for an x on the
// curve the root is libsecp256k1's y or its negation, off the curve it does not square
// back; with the lanes off the caller is left to do them.
TEST(CtLanes, SquareRootsOfManyCurveEquations)
{
    static secp256k1_context* ctx = secp256k1_context_create(SECP256K1_CONTEXT_NONE);
    std::vector<std::array<std::uint8_t, 32>> xs;
    for (int i = 0; i < 19; ++i) xs.push_back(random_bytes<32>());
    xs[3] = {};  // x = 0: 7 has no square root
    std::vector<Fe> rhs;
    for (auto& bytes : xs) {
        bytes[0] = 0x7f;  // below p
        Fe x;
        ASSERT_TRUE(fe_set_b32(x, bytes));
        Fe r = fe_mul(fe_sqr(x), x);
        fe_add(r, fe_from_int(7));
        rhs.push_back(r);
    }
    std::vector<Fe> roots(rhs.size());
    if (!wide_lanes_enabled()) GTEST_SKIP() << "no AVX-512 IFMA here";
    ASSERT_TRUE(sqrt_many_var(rhs, roots));
    for (std::size_t i = 0; i < xs.size(); ++i) {
        SCOPED_TRACE(base::to_hex(xs[i]));
        std::array<std::uint8_t, 33> encoded{0x02};
        std::copy(xs[i].begin(), xs[i].end(), encoded.begin() + 1);
        secp256k1_pubkey pk;
        const bool on_curve = secp256k1_ec_pubkey_parse(ctx, &pk, encoded.data(), encoded.size()) == 1;
        EXPECT_EQ(fe_equal_var(fe_sqr(roots[i]), rhs[i]), on_curve);
        if (!on_curve) continue;
        std::array<std::uint8_t, 65> full{};
        std::size_t len = full.size();
        secp256k1_ec_pubkey_serialize(ctx, full.data(), &len, &pk, SECP256K1_EC_UNCOMPRESSED);
        Fe y;
        ASSERT_TRUE(fe_set_b32(y, std::span<const std::uint8_t, 32>{full.data() + 33, 32}));
        Fe minus_y = fe_negate(y, 1);
        fe_normalize(minus_y);
        EXPECT_TRUE(fe_equal_var(roots[i], y) || fe_equal_var(roots[i], minus_y));
    }
    const WideLanes off{false};
    EXPECT_FALSE(sqrt_many_var(rhs, roots));
}

// The lanes' incomplete addition leaves z = 0 for a doubling or an opposite point, which
// is how a caller knows to take that lane to the portable path; the other lanes are
// untouched.
TEST(CtLanes, DoublingAndOppositeCasesEndWithZeroZ)
{
    if (!wide_lanes_enabled()) GTEST_SKIP() << "no AVX-512 IFMA here";
    using lanes_detail::Addition;
    using lanes_detail::WIDTH;
    const Ge g = ge_generator();
    const Ge three_g = ge_from_gej(ecmult_gen(scalar_from_u64(3)));
    const auto address = [](const Fe& f) { return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(f.n)); };
    // Lane 0 adds G to G, lane 1 adds -G to G, the rest add 3G to G.
    std::vector<Addition> schedule(2);
    for (std::size_t l = 0; l < WIDTH; ++l) {
        schedule[0].x[l] = address(g.x);
        schedule[0].y[l] = address(g.y);
        const Ge& second = l < 2 ? g : three_g;
        schedule[1].x[l] = address(second.x);
        schedule[1].y[l] = address(second.y);
    }
    schedule[1].negate = 0x02;
    lanes_detail::Sums sums;
    lanes_detail::run_lanes(schedule, sums);
    const Gej four_g = ecmult_gen(scalar_from_u64(4));
    for (std::size_t l = 0; l < WIDTH; ++l) {
        Gej r;
        for (int k = 0; k < 5; ++k) {
            r.x.n[k] = sums.x[k][l];
            r.y.n[k] = sums.y[k][l];
            r.z.n[k] = sums.z[k][l];
        }
        r.infinity = false;
        SCOPED_TRACE("lane " + std::to_string(l));
        if (l < 2) {
            EXPECT_TRUE(fe_normalizes_to_zero_var(r.z));
        } else {
            EXPECT_TRUE(gej_equal_var(r, four_g));
        }
    }
}

}  // namespace
}  // namespace corvanta::liquid::ct
