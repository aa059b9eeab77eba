// Field, scalar and group arithmetic against independent references: OpenSSL BIGNUM
// for the modular arithmetic and libsecp256k1 for points.

#include <gtest/gtest.h>
#include <openssl/bn.h>
#include <secp256k1.h>

#include <array>
#include <memory>
#include <vector>

#include "base/bytes.h"
#include "liquid/ct/group.h"
#include "tests/liquid/ct/test_random.h"

namespace corvanta::liquid::ct {
namespace {

using Bytes32 = std::array<std::uint8_t, 32>;
using test::random_bytes;
using test::rng;

// Owns the scratch space that the modular BIGNUM calls need. Each test creates one and reuses it
// through its loops.
struct BnCtx {
    BN_CTX* ctx = BN_CTX_new();
    ~BnCtx() { BN_CTX_free(ctx); }
};

// Owns one BIGNUM, which starts at zero. Copying is deleted because two owners would free the same
// number. Bytes are big-endian in both directions, and bytes() pads to 32, so it may only be
// called on values below 2^256.
struct Bn {
    BIGNUM* v = BN_new();
    Bn() = default;
    explicit Bn(const Bytes32& b) { BN_bin2bn(b.data(), 32, v); }
    // BN_hex2bn fills the number that v already points to, since the member initialiser has run
    // before this body. With a null v it would allocate a new one.
    explicit Bn(const char* hex) { BN_hex2bn(&v, hex); }
    ~Bn() { BN_free(v); }
    Bn(const Bn&) = delete;
    Bn& operator=(const Bn&) = delete;
    Bytes32 bytes() const
    {
        Bytes32 out{};
        BN_bn2binpad(v, out.data(), 32);
        return out;
    }
};

const char* P_HEX = "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFEFFFFFC2F";
const char* N_HEX = "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFEBAAEDCE6AF48A03BBFD25E8CD0364141";

// Needs an encoding below p: fe_set_b32 returns false from p upwards, which would fail the test
// here. Callers with arbitrary bytes reduce them first.
Fe fe_of(const Bytes32& b)
{
    Fe f;
    EXPECT_TRUE(fe_set_b32(f, b));
    return f;
}

// Random values biased towards the edges (near 0 and near the modulus).
Bytes32 edge_or_random(const char* mod_hex)
{
    // A quarter of the draws give 0 to 3, a quarter give the modulus minus 1 to 4, and the rest
    // are uniform 32-byte strings. Those uniform ones are not reduced and may reach or exceed the
    // modulus, so callers must handle that.
    const auto kind = rng()() % 4;
    if (kind == 0) {
        Bytes32 b{};
        b[31] = static_cast<std::uint8_t>(rng()() % 4);
        return b;
    }
    if (kind == 1) {
        Bn m(mod_hex);
        BN_sub_word(m.v, 1 + rng()() % 4);
        return m.bytes();
    }
    return random_bytes<32>();
}

TEST(CtField, OperationsMatchBignum)
{
    BnCtx bc;
    Bn p(P_HEX);
    for (int iter = 0; iter < 2000; ++iter) {
        Bytes32 ab = edge_or_random(P_HEX);
        Bytes32 bb = edge_or_random(P_HEX);
        Bn a(ab);
        Bn b(bb);
        // The raw bytes may encode p or more, which fe_of does not accept, so both operands are
        // reduced before they become field elements.
        BN_mod(a.v, a.v, p.v, bc.ctx);
        BN_mod(b.v, b.v, p.v, bc.ctx);
        const Fe fa = fe_of(a.bytes());
        const Fe fb = fe_of(b.bytes());

        Bn want;
        BN_mod_mul(want.v, a.v, b.v, p.v, bc.ctx);
        Fe got = fe_mul(fa, fb);
        fe_normalize(got);
        ASSERT_EQ(fe_to_bytes(got), want.bytes()) << "mul";

        BN_mod_sub(want.v, a.v, b.v, p.v, bc.ctx);
        got = fa;
        // The second argument of fe_negate is the magnitude bound of its input, 1 for a freshly
        // parsed element. The negation is offset by a multiple of p so that no limb goes below
        // zero. The sum is then right only modulo p, and its bytes can be compared only after
        // fe_normalize.
        fe_add(got, fe_negate(fb, 1));
        fe_normalize(got);
        ASSERT_EQ(fe_to_bytes(got), want.bytes()) << "sub";

        // Lazily reduced inputs of magnitude 8 still multiply correctly.
        Fe big = fa;
        fe_mul_int(big, 8);
        BN_mod_lshift(want.v, a.v, 3, p.v, bc.ctx);
        BN_mod_mul(want.v, want.v, b.v, p.v, bc.ctx);
        got = fe_mul(big, fb);
        fe_normalize_var(got);
        ASSERT_EQ(fe_to_bytes(got), want.bytes()) << "mul magnitude 8";

        // The bytes of both inverses are compared without a normalise step, so they must come back
        // fully reduced. Zero has its own branch because the field code maps it to zero, while
        // BN_mod_inverse fails for it. The second input is 8a, so the expected value there is the
        // inverse of a shifted left by 3.
        got = fe_inv(fa);
        Fe got_var = fe_inv_var(big);  // lazily reduced input
        if (BN_is_zero(a.v)) {
            ASSERT_TRUE(fe_is_zero(got));
            ASSERT_TRUE(fe_is_zero(got_var));
        } else {
            BN_mod_inverse(want.v, a.v, p.v, bc.ctx);
            ASSERT_EQ(fe_to_bytes(got), want.bytes()) << "inv";
            BN_mod_lshift(want.v, a.v, 3, p.v, bc.ctx);
            BN_mod_inverse(want.v, want.v, p.v, bc.ctx);
            ASSERT_EQ(fe_to_bytes(got_var), want.bytes()) << "inv_var";
        }

        Fe root;
        // About half of the field elements have no root. In that case root is not looked at, but
        // the verdict must still agree with fe_is_square_var.
        const bool has_root = fe_sqrt(root, fa);
        Bn sq;
        BN_mod_sqr(sq.v, a.v, p.v, bc.ctx);
        Fe r2;
        ASSERT_TRUE(fe_sqrt(r2, fe_of(sq.bytes())));  // a^2 always has a root
        // a^2 has the two roots a and -a, and either may come back, so the root is squared again
        // instead of being compared with a.
        Fe check = fe_sqr(r2);
        fe_normalize(check);
        ASSERT_EQ(fe_to_bytes(check), sq.bytes());
        if (has_root) {
            Fe back = fe_sqr(root);
            ASSERT_TRUE(fe_equal(back, fa));
        }
        ASSERT_EQ(has_root, fe_is_square_var(fa));
    }
}

// The value a lazily reduced element stands for, as a bignum.
void bn_of_limbs(Bn& out, const Fe& a)
{
    BN_zero(out.v);
    // Horner's rule from the top limb down, giving the sum of n[i] * 2^(52i). Limbs may exceed 52
    // bits, as the excess simply carries into the sum: n[1] = 1 and n[0] = 2^52 + 3 give 2^53 + 3.
    // No reduction modulo p happens here.
    for (int i = 4; i >= 0; --i) {
        BN_lshift(out.v, out.v, 52);
        BN_add_word(out.v, a.n[i]);
    }
}

// Limbs at the largest values each magnitude allows (2m(2^52 - 1), 2m(2^48 - 1) on
// top), single limbs set, p and p - 1 in raw form, zero: the carries of the product
// columns and of the reduction are at their widest there.
std::vector<Fe> limb_edge_elements()
{
    constexpr std::uint64_t M52 = 0xFFFFFFFFFFFFFULL;
    constexpr std::uint64_t M48 = 0xFFFFFFFFFFFFULL;
    std::vector<Fe> out;
    // Magnitude 8 is the largest used: its limbs reach 16 * (2^52 - 1), just under 2^56. The
    // alternating form keeps limbs 0, 2 and 4, and the third form only the top limb, so carries
    // also meet empty columns.
    for (std::uint64_t m = 1; m <= 8; ++m) {
        Fe top;
        for (int i = 0; i < 4; ++i) top.n[i] = 2 * m * M52;
        top.n[4] = 2 * m * M48;
        out.push_back(top);
        Fe alternating = top;
        alternating.n[1] = 0;
        alternating.n[3] = 0;
        out.push_back(alternating);
        Fe high = Fe{};
        high.n[4] = 2 * m * M48;
        out.push_back(high);
    }
    // Written as raw limbs because the parser reports p as out of range. It is a second form of
    // zero, so a product with it must normalise to zero. The top limb has 48 bits, as 4 * 52 + 48
    // = 256.
    Fe p{{0xFFFFEFFFFFC2FULL, M52, M52, M52, M48}};
    out.push_back(p);
    Fe p_minus_1 = p;
    // The lowest limb of p is not zero, so no borrow from the next limb is needed.
    p_minus_1.n[0] -= 1;
    out.push_back(p_minus_1);
    out.push_back(Fe{});
    out.push_back(fe_from_int(1));
    for (int i = 0; i < 5; ++i) {
        Fe one_limb{};
        one_limb.n[i] = i == 4 ? M48 : M52;
        out.push_back(one_limb);
    }
    return out;
}

TEST(CtField, ProductsAtTheLimbLimitsMatchBignum)
{
    BnCtx bc;
    Bn p(P_HEX);
    const auto elements = limb_edge_elements();
    // Every ordered pair is multiplied, 33 * 33 = 1089 products, so an element also meets itself
    // and both operand orders are covered.
    for (const Fe& a : elements) {
        for (const Fe& b : elements) {
            Bn x;
            Bn y;
            bn_of_limbs(x, a);
            bn_of_limbs(y, b);
            Bn want;
            BN_mod_mul(want.v, x.v, y.v, p.v, bc.ctx);
            const Fe got = fe_mul(a, b);
            // Magnitude 1 after the product: every limb within 2(2^52 - 1).
            for (int i = 0; i < 4; ++i) ASSERT_LT(got.n[i], std::uint64_t{2} << 52);
            // Normalising works in place, so it is done on a copy of the product whose limbs were
            // just checked.
            Fe normalised = got;
            fe_normalize(normalised);
            ASSERT_EQ(fe_to_bytes(normalised), want.bytes());
        }
        Bn x;
        bn_of_limbs(x, a);
        Bn want;
        BN_mod_sqr(want.v, x.v, p.v, bc.ctx);
        Fe squared = fe_sqr(a);
        fe_normalize(squared);
        ASSERT_EQ(fe_to_bytes(squared), want.bytes());
        // Halving: 2 * half(a) == a.
        Fe half = a;
        // An odd value has no integer half, but modulo p it has one: the half of 1 is (p + 1) / 2.
        // Doubling the result tests this without a reference value, and fe_equal has to cope with
        // the unnormalised sum.
        fe_half(half);
        Fe twice = half;
        fe_add(twice, half);
        ASSERT_TRUE(fe_equal(twice, a));
    }
}

TEST(CtField, ParsingRejectsValuesFromP)
{
    Bn p(P_HEX);
    Fe f;
    EXPECT_FALSE(fe_set_b32(f, p.bytes()));
    // From here on p holds p - 1, the largest value the parser accepts.
    BN_sub_word(p.v, 1);
    ASSERT_TRUE(fe_set_b32(f, p.bytes()));
    EXPECT_EQ(fe_to_bytes(f), p.bytes());
    Bytes32 all{};
    all.fill(0xff);
    EXPECT_FALSE(fe_set_b32(f, all));
    // p - 1 + 1 normalises to zero.
    ASSERT_TRUE(fe_set_b32(f, p.bytes()));
    // Adding 1 to the lowest limb gives exactly the raw limbs of p, which are not zero.
    // fe_normalizes_to_zero must recognise that form without a normalise step before it.
    fe_add(f, fe_from_int(1));
    EXPECT_TRUE(fe_normalizes_to_zero(f));
}

TEST(CtScalar, OperationsMatchBignum)
{
    BnCtx bc;
    Bn n(N_HEX);
    for (int iter = 0; iter < 2000; ++iter) {
        // Every seventh round forces a to zero, so the zero case does not depend on the random
        // draw.
        const Bytes32 ab = iter % 7 == 0 ? Bytes32{} : edge_or_random(N_HEX);
        const Bytes32 bb = edge_or_random(N_HEX);
        Scalar sa;
        Scalar sb;
        Bn a(ab);
        Bn b(bb);
        // The result of scalar_set_b32 means overflow, the opposite sense of fe_set_b32, where
        // true means in range. An overflowing value is still stored, reduced modulo n, as the
        // comparison after BN_mod shows.
        ASSERT_EQ(scalar_set_b32(sa, ab), BN_cmp(a.v, n.v) >= 0);
        (void)scalar_set_b32(sb, bb);
        BN_mod(a.v, a.v, n.v, bc.ctx);
        BN_mod(b.v, b.v, n.v, bc.ctx);
        ASSERT_EQ(scalar_to_bytes(sa), a.bytes());

        Bn want;
        BN_mod_mul(want.v, a.v, b.v, n.v, bc.ctx);
        ASSERT_EQ(scalar_to_bytes(scalar_mul(sa, sb)), want.bytes()) << "mul";
        BN_mod_add(want.v, a.v, b.v, n.v, bc.ctx);
        ASSERT_EQ(scalar_to_bytes(scalar_add(sa, sb)), want.bytes()) << "add";
        // The outer reduction matters for a = 0: n - 0 = n becomes 0, so the negation of zero must
        // be zero and not n.
        BN_mod_sub(want.v, n.v, a.v, n.v, bc.ctx);
        ASSERT_EQ(scalar_to_bytes(scalar_negate(sa)), want.bytes()) << "negate";
        if (!BN_is_zero(a.v)) {
            BN_mod_inverse(want.v, a.v, n.v, bc.ctx);
            ASSERT_EQ(scalar_to_bytes(scalar_inverse(sa)), want.bytes()) << "inverse";
            ASSERT_EQ(scalar_to_bytes(scalar_inverse_var(sa)), want.bytes()) << "inverse_var";
        }
        // Offsets 60 and 61 read across a 64-bit limb boundary: 12 bits from 60 take bits 60 to 63
        // of the first limb and 64 to 71 of the second. At 252 only 4 bits are left below 256,
        // hence the smaller count.
        for (unsigned off : {0u, 60u, 61u, 128u, 252u}) {
            const unsigned count = off == 252 ? 4 : 12;
            std::uint32_t expect = 0;
            for (unsigned i = 0; i < count; ++i) expect |= static_cast<std::uint32_t>(BN_is_bit_set(a.v, static_cast<int>(off + i))) << i;
            ASSERT_EQ(scalar_get_bits(sa, off, count), expect);
        }
    }
}

// Values that stress the division steps and the limb boundaries of the 62-bit form:
// zero, tiny values, the top of the range, powers of two at and around limb edges, long
// runs of zero or one bits.
std::vector<Bytes32> inversion_edge_values(const char* mod_hex)
{
    std::vector<Bytes32> out;
    BnCtx bc;
    Bn m(mod_hex);
    // Callers parse the results as reduced encodings, so a value enters the list only if it lies
    // in 0 to m - 1. Duplicates are kept, for example 2 as a small value and again as 2^1.
    auto add = [&](const Bn& v) {
        if (BN_cmp(v.v, m.v) < 0 && !BN_is_negative(v.v)) out.push_back(v.bytes());
    };
    for (unsigned long small : {0ul, 1ul, 2ul, 3ul, 7ul, 0xfffffffful}) {
        Bn v;
        BN_set_word(v.v, small);
        add(v);
    }
    for (unsigned long below : {1ul, 2ul, 3ul}) {
        Bn v(mod_hex);
        BN_sub_word(v.v, below);
        add(v);
    }
    {
        // The modulus is odd, so the shift gives (m - 1) / 2, and adding 1 gives (m + 1) / 2,
        // which is the inverse of 2.
        Bn half(mod_hex);
        BN_rshift1(half.v, half.v);
        add(half);
        BN_add_word(half.v, 1);
        add(half);
    }
    // 62, 124, 186 and 248 are limb edges of the 62-bit form, and 52, 104, 156 and 208 those of
    // the 52-bit field limbs. Each bit gives a single set bit and a full run of ones below it.
    for (int bit : {1, 52, 61, 62, 63, 64, 104, 123, 124, 125, 128, 156, 186, 208, 248, 254, 255}) {
        Bn power;
        BN_set_bit(power.v, bit);
        add(power);
        Bn ones;
        BN_set_bit(ones.v, bit);
        BN_sub_word(ones.v, 1);
        add(ones);
        Bn high;  // a random value shifted up: a long run of low zero bits
        const auto r = random_bytes<32>();
        BN_bin2bn(r.data(), 32, high.v);
        // Shifting right and then left by the same amount clears the low bits and keeps the random
        // top. For bit 255 that leaves either 0 or 2^255.
        BN_rshift(high.v, high.v, bit);
        BN_lshift(high.v, high.v, bit);
        BN_mod(high.v, high.v, m.v, bc.ctx);
        add(high);
    }
    return out;
}

TEST(CtInversion, EdgeValuesMatchBignum)
{
    BnCtx bc;
    for (const bool field : {true, false}) {
        const char* mod_hex = field ? P_HEX : N_HEX;
        Bn m(mod_hex);
        for (const Bytes32& bytes : inversion_edge_values(mod_hex)) {
            Bn a(bytes);
            Bn want;
            // For a zero input want keeps its initial zero, which is the result that both
            // inversions must give for zero.
            if (!BN_is_zero(a.v)) BN_mod_inverse(want.v, a.v, m.v, bc.ctx);
            if (field) {
                const Fe x = fe_of(bytes);
                ASSERT_EQ(fe_to_bytes(fe_inv(x)), want.bytes()) << "fe_inv " << base::to_hex(bytes);
                ASSERT_EQ(fe_to_bytes(fe_inv_var(x)), want.bytes()) << "fe_inv_var " << base::to_hex(bytes);
                // The same value as x + 2p, not normalised.
                Fe lifted = x;
                // Negating zero with magnitude 0 yields 2p in limb form. Adding it leaves the
                // residue alone but makes the limbs larger, so the inversions must reduce their
                // input themselves.
                fe_add(lifted, fe_negate(fe_from_int(0), 0));
                ASSERT_EQ(fe_to_bytes(fe_inv(lifted)), want.bytes()) << "fe_inv of x + 2p";
                ASSERT_EQ(fe_to_bytes(fe_inv_var(lifted)), want.bytes()) << "fe_inv_var of x + 2p";
            } else {
                Scalar x;
                ASSERT_TRUE(scalar_set_b32_checked(x, bytes));
                ASSERT_EQ(scalar_to_bytes(scalar_inverse(x)), want.bytes()) << "scalar_inverse " << base::to_hex(bytes);
                ASSERT_EQ(scalar_to_bytes(scalar_inverse_var(x)), want.bytes()) << "scalar_inverse_var " << base::to_hex(bytes);
            }
        }
    }
}

// a^(m-2) mod m: Fermat's inverse, a second path that shares nothing with safegcd or
// with OpenSSL's own inversion (0 gives 0, as the inversions define it).
Bytes32 fermat_inverse(const Bn& a, const char* mod_hex, BnCtx& bc)
{
    // Works because both moduli are prime: a^(m-1) = 1 for nonzero a, so a^(m-2) is the inverse.
    // With m = 7 and a = 3, 3^5 = 243 leaves 5, and 3 * 5 = 15 leaves 1.
    Bn m(mod_hex);
    Bn e(mod_hex);
    BN_sub_word(e.v, 2);
    Bn r;
    BN_mod_exp(r.v, a.v, e.v, m.v, bc.ctx);
    return r.bytes();
}

// Encodings from the modulus up to 2^256 - 1 (read reduced, or for the field as the
// unreduced number the parser leaves), the values just below, and random values; both
// inversions of both moduli against Fermat's.
TEST(CtInversion, UnreducedAndRandomValuesMatchFermat)
{
    BnCtx bc;
    for (const bool field : {true, false}) {
        const char* mod_hex = field ? P_HEX : N_HEX;
        Bn m(mod_hex);
        std::vector<Bytes32> inputs;
        // These offsets stay within 32 bytes even for p, which lies 2^32 + 977 below 2^256. Since
        // 0x3d1 is 977, p + 0x3d1 is 2^256 - 2^32, a value whose low 32 bits are all zero.
        for (unsigned long above : {0ul, 1ul, 2ul, 0x3d1ul, 0xfffffffful}) {
            Bn v(mod_hex);
            BN_add_word(v.v, above);
            if (BN_num_bits(v.v) <= 256) inputs.push_back(v.bytes());
        }
        for (unsigned long below : {1ul, 2ul, 3ul}) {
            Bytes32 top{};
            top.fill(0xff);
            top[31] = static_cast<std::uint8_t>(0x100 - below);
            inputs.push_back(top);  // 2^256 - below
            Bn v(mod_hex);
            BN_sub_word(v.v, below);
            inputs.push_back(v.bytes());
        }
        inputs.push_back(Bytes32{});
        Bytes32 one{};
        one[31] = 1;
        inputs.push_back(one);
        for (int i = 0; i < 500; ++i) inputs.push_back(random_bytes<32>());

        for (const Bytes32& bytes : inputs) {
            Bn a(bytes);
            BN_mod(a.v, a.v, m.v, bc.ctx);
            const Bytes32 want = fermat_inverse(a, mod_hex, bc);
            if (field) {
                Fe x;
                // A false result is expected for some inputs here, so it is compared with the
                // BIGNUM verdict instead of being asserted. x is used either way.
                const bool reduced = fe_set_b32(x, bytes);
                ASSERT_EQ(reduced, BN_cmp(Bn(bytes).v, m.v) < 0) << base::to_hex(bytes);
                // fe_set_b32 leaves a number >= p as it is (magnitude 1, not normalised).
                ASSERT_EQ(fe_to_bytes(fe_inv(x)), want) << "fe_inv " << base::to_hex(bytes);
                ASSERT_EQ(fe_to_bytes(fe_inv_var(x)), want) << "fe_inv_var " << base::to_hex(bytes);
                // A check that needs no reference: x times its inverse must be 1, also when x was
                // left unreduced. Multiples of the modulus are skipped because zero has no
                // inverse.
                if (!BN_is_zero(a.v)) {
                    Fe product = fe_mul(fe_inv(x), x);
                    fe_normalize(product);
                    ASSERT_EQ(fe_to_bytes(product), one) << base::to_hex(bytes);
                }
            } else {
                Scalar x;
                const bool overflow = scalar_set_b32(x, bytes);
                ASSERT_EQ(overflow, BN_cmp(Bn(bytes).v, m.v) >= 0) << base::to_hex(bytes);
                ASSERT_EQ(scalar_to_bytes(scalar_inverse(x)), want) << "scalar_inverse " << base::to_hex(bytes);
                ASSERT_EQ(scalar_to_bytes(scalar_inverse_var(x)), want) << "scalar_inverse_var " << base::to_hex(bytes);
            }
        }
    }
}

TEST(CtScalar, CheckedParseRejectsOverflow)
{
    Bn n(N_HEX);
    Scalar s;
    EXPECT_FALSE(scalar_set_b32_checked(s, n.bytes()));
    // After a refusal the scalar must read as zero, so that neither n nor a reduced value is left
    // in it.
    EXPECT_TRUE(scalar_is_zero(s));
    BN_sub_word(n.v, 1);
    EXPECT_TRUE(scalar_set_b32_checked(s, n.bytes()));
    EXPECT_EQ(scalar_to_bytes(s), n.bytes());
    EXPECT_TRUE(scalar_is_zero(scalar_add(s, scalar_from_u64(1))));
}

// Reference for k * G. k must encode 1 to n - 1, because libsecp256k1 refuses zero and anything
// from n upwards. The context is created on the first call and kept until the process ends, and
// len is both the buffer size going in and the written size coming out.
std::array<std::uint8_t, 33> libsecp_mul_g(const Bytes32& k)
{
    static secp256k1_context* ctx = secp256k1_context_create(SECP256K1_CONTEXT_NONE);
    secp256k1_pubkey pk;
    EXPECT_EQ(secp256k1_ec_pubkey_create(ctx, &pk, k.data()), 1);
    std::array<std::uint8_t, 33> out{};
    std::size_t len = 33;
    secp256k1_ec_pubkey_serialize(ctx, out.data(), &len, &pk, SECP256K1_EC_COMPRESSED);
    return out;
}

TEST(CtGroup, ScalarMultiplicationAgreesWithLibsecp256k1)
{
    for (int iter = 0; iter < 200; ++iter) {
        Bytes32 kb = edge_or_random(N_HEX);
        Scalar k;
        // Draws of zero, or of n and above, have no reference result from libsecp256k1, so the
        // round is skipped.
        if (!scalar_set_b32_checked(k, kb) || scalar_is_zero(k)) continue;
        const auto want = libsecp_mul_g(kb);
        ASSERT_EQ(ge_serialize_compressed(ge_from_gej(ecmult_gen(k))), want) << base::to_hex(kb);
        ASSERT_EQ(ge_serialize_compressed(ge_from_gej(ecmult_const(ge_generator(), k))), want);
        // ecmult_var(A, a, b) computes a * A + b * G. Here only the G part contributes, in the
        // next check only the point part, and further down both do.
        ASSERT_EQ(ge_serialize_compressed(ge_from_gej_var(ecmult_var(gej_infinity(), Scalar{}, k))), want);
        ASSERT_EQ(ge_serialize_compressed(ge_from_gej_var(ecmult_var(gej_from_ge(ge_generator()), k, Scalar{}))),
                  want);
        // Split k = a + b between the point and G parts.
        const Scalar a = scalar_from_u64(rng()());
        // With b = k - a the two parts must add up to k * G again, whatever a was drawn. If k is
        // smaller than a, b simply wraps modulo n.
        const Scalar b = scalar_add(k, scalar_negate(a));
        ASSERT_EQ(ge_serialize_compressed(ge_from_gej_var(ecmult_var(gej_from_ge(ge_generator()), a, b))), want);
    }
}

TEST(CtGroup, MultiplicationOfArbitraryPoints)
{
    // P = x*G; then k*P must equal (k*x)*G whichever routine computes it.
    for (int iter = 0; iter < 50; ++iter) {
        Scalar x;
        Scalar k;
        (void)scalar_set_b32(x, random_bytes<32>());
        (void)scalar_set_b32(k, random_bytes<32>());
        const Ge p = ge_from_gej(ecmult_gen(x));
        const Gej want = ecmult_gen(scalar_mul(k, x));
        ASSERT_TRUE(gej_equal_var(ecmult_const(p, k), want));
        // A public bound on the scalar: 64-bit and 1-bit multipliers.
        const std::uint64_t small = rng()();
        // The last argument bounds the scalar in bits, so the scalar must be below 2^64 here and
        // below 2^1 in the next check.
        ASSERT_TRUE(gej_equal_var(ecmult_const(p, scalar_from_u64(small), 64),
                                  ecmult_gen(scalar_mul(scalar_from_u64(small), x))));
        ASSERT_TRUE(gej_equal_ge_var(ecmult_const(p, scalar_from_u64(1), 1), p));
        ASSERT_TRUE(gej_is_infinity(ecmult_const(p, Scalar{}, 3)));
        ASSERT_TRUE(gej_equal_var(ecmult_var(gej_from_ge(p), k, Scalar{}), want));
        const Scalar ks[2] = {k, scalar_from_u64(3)};
        const Ge ps[2] = {p, ge_neg(p)};
        const Scalar g1 = scalar_from_u64(1);
        // Computes k * P + 3 * (-P) + 1 * G. The expected point is built from multiples of G
        // alone, as (k * x) * G - (3 * x) * G + G, so it does not pass through the multi-scalar
        // routine.
        const Gej multi = ecmult_multi_var(ps, ks, &g1);
        // k*P - 3*P + G
        Gej expect = gej_add_var(want, gej_neg(ecmult_gen(scalar_mul(scalar_from_u64(3), x))));
        expect = gej_add_ge_var(expect, ge_generator());
        ASSERT_TRUE(gej_equal_var(multi, expect));
    }
}

TEST(CtGroup, MultiScalarOverManyPoints)
{
    std::vector<Ge> points;
    std::vector<Scalar> scalars;
    Gej expect = gej_infinity();
    for (int i = 0; i < 12; ++i) {
        Scalar x;
        Scalar k;
        (void)scalar_set_b32(x, random_bytes<32>());
        (void)scalar_set_b32(k, random_bytes<32>());
        if (i == 3) k = Scalar{};                 // a zero scalar is skipped
        if (i == 5) k = scalar_from_u64(1);       // tiny scalars
        points.push_back(ge_from_gej(ecmult_gen(x)));
        // The replacement has to come before expect is updated, because that line reads
        // points.back(). The freshly computed point is discarded.
        if (i == 7) points.back() = points[2];    // repeated point
        scalars.push_back(k);
        expect = gej_add_var(expect, ecmult_const(points.back(), k));
    }
    Scalar g;
    (void)scalar_set_b32(g, random_bytes<32>());
    const Gej got = ecmult_multi_var(points, scalars, &g);
    EXPECT_TRUE(gej_equal_var(got, gej_add_var(expect, ecmult_gen(g))));
    // Without the third argument there is no G term, and with no points at all the empty sum is
    // infinity.
    EXPECT_TRUE(gej_equal_var(ecmult_multi_var(points, scalars), expect));
    EXPECT_TRUE(gej_is_infinity(ecmult_multi_var({}, {})));
}

TEST(CtGroup, SharedTablesMultiplyLikeOneOffMultiplications)
{
    std::vector<Ge> points;
    for (int i = 0; i < 6; ++i) {
        Scalar x;
        (void)scalar_set_b32(x, random_bytes<32>());
        points.push_back(ge_from_gej(ecmult_gen(x)));
    }
    points.push_back(points[1]);  // the same point twice
    Ge inf;
    inf.infinity = true;
    points.push_back(inf);
    // With the points times 2^64 as well, every stream is cut at bit 64.
    std::vector<Ge> shifted;
    Scalar two_64;
    // d[1] is the second 64-bit limb, so a 1 there stands for 2^64.
    two_64.d[1] = 1;
    // shifted[i] must be 2^64 times points[i] at the same index, so infinity is copied through and
    // not left out.
    for (const Ge& p : points) shifted.push_back(p.infinity ? p : ge_from_gej(ecmult_const(p, two_64)));
    for (const bool with_shifted : {false, true}) {
        const EcmultTables tables = with_shifted ? EcmultTables{points, shifted} : EcmultTables{points};
        ASSERT_EQ(tables.size(), points.size());
        for (std::size_t i = 0; i < points.size(); ++i) {
            for (int round = 0; round < 5; ++round) {
                Scalar a;
                Scalar b;
                (void)scalar_set_b32(a, random_bytes<32>());
                (void)scalar_set_b32(b, random_bytes<32>());
                if (round == 1) a = Scalar{};
                if (round == 2) b = scalar_from_u64(1);
                if (round == 3) a = scalar_from_u64(0xFFFFFFFFFFFFFFFFULL);  // no bits above 64
                if (round == 4) b = scalar_negate(scalar_from_u64(1));       // every G quarter full
                // Any multiple of infinity is infinity, so for that entry only b * G remains, and
                // the reference avoids passing infinity to ecmult_var.
                const Gej want = points[i].infinity ? ecmult_gen(b) : ecmult_var(gej_from_ge(points[i]), a, b);
                ASSERT_TRUE(gej_equal_var(tables.mul(i, a, b), want))
                    << "point " << i << " round " << round << " shifted " << with_shifted;
            }
        }
    }
}

TEST(CtGroup, AdditionEdgeCases)
{
    const Ge g = ge_generator();
    const Gej gj = gej_from_ge(g);
    const Gej two_g = gej_double(gj);
    // Constant-time add handles doubling, cancellation and infinity on either side.
    EXPECT_TRUE(gej_equal_var(gej_add_ge(gj, g), two_g));
    EXPECT_TRUE(gej_is_infinity(gej_add_ge(gj, ge_neg(g))));
    EXPECT_TRUE(gej_equal_ge_var(gej_add_ge(gej_infinity(), g), g));
    Ge inf;
    inf.infinity = true;
    EXPECT_TRUE(gej_equal_ge_var(gej_add_ge(gj, inf), g));
    EXPECT_TRUE(gej_equal_var(gej_add_ge_var(gj, g), two_g));
    // Cancellation and infinity on either side are tried on this variant, but never two equal
    // points, which gej_add_ge has to handle by doubling.
    EXPECT_TRUE(gej_is_infinity(gej_add_ge_no_double(gj, ge_neg(g))));
    EXPECT_TRUE(gej_equal_ge_var(gej_add_ge_no_double(gej_infinity(), g), g));
    EXPECT_TRUE(gej_equal_ge_var(gej_add_ge_no_double(gj, inf), g));
    EXPECT_TRUE(gej_equal_var(gej_add_ge_no_double(two_g, g), ecmult_gen(scalar_from_u64(3))));
    EXPECT_TRUE(gej_is_infinity(gej_add_var(gj, gej_neg(gj))));
    // y1 + y2 = 0 with x1 != x2: b = (beta * x, -y) = -lambda*G.
    Fe beta;
    ASSERT_TRUE(fe_set_b32(beta, *base::from_hex_fixed<32>("7ae96a2b657c07106e64479eac3434e99cf0497512f58995c1396c28719501ee")));
    Ge minus_lambda_g;
    // beta is a cube root of 1 modulo p, so (beta * x)^3 = x^3 and the new point still satisfies
    // y^2 = x^3 + 7. The slope (x1^2 + x1*x2 + x2^2) / (y1 + y2), which serves both adding and
    // doubling, becomes 0/0 for this pair. An addition relying on it alone would go wrong here,
    // although the sum is an ordinary point.
    minus_lambda_g.x = fe_mul(g.x, beta);
    fe_normalize(minus_lambda_g.x);
    minus_lambda_g.y = fe_negate(g.y, 1);
    fe_normalize(minus_lambda_g.y);
    ASSERT_TRUE(ge_is_valid_var(minus_lambda_g));
    const Gej want = gej_add_ge_var(gj, minus_lambda_g);
    EXPECT_FALSE(gej_is_infinity(want));
    EXPECT_TRUE(gej_equal_var(gej_add_ge(gj, minus_lambda_g), want));
    EXPECT_TRUE(gej_equal_var(gej_add_ge(gej_double(gj), ge_from_gej(two_g)), gej_double(two_g)));
    // A Jacobian input with z != 1.
    const Gej three_g = ecmult_gen(scalar_from_u64(3));
    EXPECT_TRUE(gej_equal_var(gej_add_ge(three_g, ge_from_gej(three_g)), ecmult_gen(scalar_from_u64(6))));
    EXPECT_TRUE(gej_is_infinity(gej_add_ge(three_g, ge_neg(ge_from_gej(three_g)))));
    EXPECT_TRUE(gej_equal_var(gej_add_ge(three_g, g), ecmult_gen(scalar_from_u64(4))));
    EXPECT_TRUE(gej_is_infinity(ecmult_gen(Scalar{})));
    EXPECT_TRUE(gej_is_infinity(ecmult_const(g, Scalar{})));
    EXPECT_TRUE(gej_is_infinity(ecmult_const(inf, scalar_from_u64(5))));
    // n - 1 times G is -G.
    Bn n(N_HEX);
    // n * G is infinity, so (n - 1) * G = -G. This is the largest scalar and has a result that is
    // known without a reference.
    BN_sub_word(n.v, 1);
    Scalar m1;
    ASSERT_TRUE(scalar_set_b32_checked(m1, n.bytes()));
    EXPECT_TRUE(gej_equal_ge_var(ecmult_gen(m1), ge_neg(g)));
    EXPECT_TRUE(gej_equal_ge_var(ecmult_const(g, m1), ge_neg(g)));
    EXPECT_TRUE(gej_equal_ge_var(ecmult_var(gj, m1, Scalar{}), ge_neg(g)));
}

TEST(CtGroup, EncodingsRoundTrip)
{
    for (int iter = 0; iter < 100; ++iter) {
        Scalar k;
        (void)scalar_set_b32(k, random_bytes<32>());
        const Ge p = ge_from_gej(ecmult_gen(k));
        Ge back;
        const auto sec = ge_serialize_compressed(p);
        ASSERT_TRUE(ge_parse_compressed_var(back, sec));
        ASSERT_EQ(ge_serialize_compressed(back), sec);
        for (std::uint8_t base : {std::uint8_t{0x00}, std::uint8_t{0x08}, std::uint8_t{0x0a}}) {
            const auto qr = ge_serialize_qr_var(p, base);
            ASSERT_TRUE(ge_parse_qr_var(back, qr, base));
            // The compressed form stores the parity of y and this one whether y is a square.
            // Exactly one of y and -y is a square modulo p, so one bit picks the right root.
            // Comparing y catches a parser that returns the other one.
            ASSERT_TRUE(fe_equal(back.y, p.y));
            ASSERT_EQ(qr[0] == base, ge_y_is_square_var(p));
        }
    }
    // Batch conversion keeps infinity in place.
    std::vector<Gej> js = {ecmult_gen(scalar_from_u64(2)), gej_infinity(), ecmult_gen(scalar_from_u64(3))};
    // The output is sized beforehand to match the input. Infinity has z = 0, which has no inverse,
    // so a shared inversion must leave it out or it would spoil both neighbours.
    std::vector<Ge> as(3);
    ge_set_all_gej_var(as, js);
    EXPECT_TRUE(as[1].infinity);
    EXPECT_TRUE(gej_equal_ge_var(js[0], as[0]));
    EXPECT_TRUE(gej_equal_ge_var(js[2], as[2]));
}

}  // namespace
}  // namespace corvanta::liquid::ct
