// Hash to curve for asset generators. The three SvdW candidates are all computed and
// selected with conditional moves, so the asset (hidden in a confidential output)
// does not show in the timing.

#include "liquid/ct/generator.h"

#include <string_view>

#include "liquid/crypto/hash.h"
#include "liquid/ct/declassify.h"
#include "liquid/ct/lanes.h"

namespace corvanta::liquid::ct {
namespace {

Fe fe_const(const char (&hex)[65])
{
    std::array<std::uint8_t, 32> b{};
    for (std::size_t i = 0; i < 32; ++i) {
        auto nib = [](char c) { return static_cast<std::uint8_t>(c <= '9' ? c - '0' : c - 'a' + 10); };
        b[i] = static_cast<std::uint8_t>((nib(hex[2 * i]) << 4) | nib(hex[2 * i + 1]));
    }
    Fe r;
    (void)fe_set_b32(r, b);
    return r;
}

// c = sqrt(-3) (the square one of the two roots), d = (c - 1) / 2.
const Fe& svdw_c()
{
    static const Fe c = fe_const("0a2d2ba93507f1df233770c2a797962cc61f6d15da14ecd47d8d27ae1cd5f852");
    return c;
}
const Fe& svdw_d()
{
    static const Fe d = fe_const("851695d49a83f8ef919bb86153cbcb16630fb68aed0a766a3ec693d68e6afa40");
    return d;
}

// The hash-to-curve inputs of an asset: t1, t2 from the two tagged hashes of the seed.
// Errors when either hash is >= p (revealed by the outcome).
base::Result<std::array<Fe, 2>> generator_inputs(std::span<const std::uint8_t, 32> seed)
{
    static constexpr std::string_view PREFIX1 = "1st generation: ";
    static constexpr std::string_view PREFIX2 = "2nd generation: ";
    std::array<std::uint8_t, 48> buf{};
    std::copy(seed.begin(), seed.end(), buf.begin() + 16);
    std::copy(PREFIX1.begin(), PREFIX1.end(), buf.begin());
    const Digest32 h1 = sha256(buf);
    std::copy(PREFIX2.begin(), PREFIX2.end(), buf.begin());
    const Digest32 h2 = sha256(buf);
    std::array<Fe, 2> t;
    const bool ok1 = fe_set_b32(t[0], h1);
    const bool ok2 = fe_set_b32(t[1], h2);
    bool in_range = ok1 && ok2;
    declassify(&in_range, sizeof in_range);  // revealed by the outcome
    if (!in_range) return base::fail(base::ErrorCode::crypto, "asset generator hash out of range");
    return t;
}

// The candidates' x of svdw_map for t (normalised), and the x^3 + 7 whose root each needs.
// `j` is 1 / ((1 + b + t^2) (-3 t^2)), 0 when that product is.
void svdw_candidates(std::array<Fe, 3>& x, std::array<Fe, 3>& rhs, const Fe& t2, const Fe& u, const Fe& v, const Fe& j)
{
    const Fe& c = svdw_c();
    const Fe& d = svdw_d();
    const Fe one = fe_from_int(1);
    // x1 = d - c t^2 v j
    x[0] = fe_negate(fe_mul(fe_mul(c, t2), fe_mul(v, j)), 1);
    fe_add(x[0], d);
    fe_normalize(x[0]);
    // x2 = -x1 - 1
    x[1] = fe_negate(x[0], 1);
    fe_add(x[1], fe_negate(one, 1));
    fe_normalize(x[1]);
    // x3 = 1 + u^3 j
    x[2] = fe_mul(fe_mul(fe_sqr(u), u), j);
    fe_add(x[2], one);
    fe_normalize(x[2]);
    for (std::size_t i = 0; i < 3; ++i) {
        rhs[i] = fe_mul(fe_sqr(x[i]), x[i]);
        fe_add(rhs[i], fe_from_int(7));
    }
}

// 1 + b + t^2 and -3 t^2 of the map, t normalised.
void svdw_uv(Fe& t2, Fe& u, Fe& v, const Fe& t)
{
    t2 = fe_sqr(t);
    u = t2;
    fe_add(u, fe_from_int(8));
    v = t2;
    fe_mul_int(v, 3);
    v = fe_negate(v, 3);
}

// The first candidate whose x^3 + 7 is a square, negated when t is odd. Every candidate
// is read and the choice made with conditional moves.
Ge svdw_select(const std::array<Fe, 3>& x, const std::array<Fe, 3>& rhs, const std::array<Fe, 3>& roots, const Fe& t)
{
    Ge p[3];
    bool ok[3];
    for (std::size_t i = 0; i < 3; ++i) {
        p[i].x = x[i];
        p[i].y = roots[i];
        fe_normalize(p[i].y);
        p[i].infinity = false;
        ok[i] = fe_equal(fe_sqr(p[i].y), rhs[i]);
    }
    Ge r = p[2];  // a square when neither of the others is
    ge_cmov(r, p[1], ok[1]);
    ge_cmov(r, p[0], ok[0]);
    const Ge neg = ge_neg(r);
    ge_cmov(r, neg, fe_is_odd(t));
    return r;
}

// svdw_map of both inputs at once: one inversion for the two, and the six square roots
// together, in vector lanes where the processor has them (the same fixed chain of
// products for every input, so constant time either way).
std::array<Ge, 2> svdw_map_pair(const std::array<Fe, 2>& t_in)
{
    std::array<Fe, 2> t = t_in;
    Fe t2[2];
    Fe u[2];
    Fe v[2];
    Fe w[2];
    bool zero[2];
    for (std::size_t i = 0; i < 2; ++i) {
        fe_normalize(t[i]);
        svdw_uv(t2[i], u[i], v[i], t[i]);
        w[i] = fe_mul(u[i], v[i]);
        // A zero product (t = 0) has the inverse 0; a one in its place keeps the other's.
        zero[i] = fe_normalizes_to_zero(w[i]);
        fe_cmov(w[i], fe_from_int(1), zero[i]);
    }
    const Fe both = fe_inv(fe_mul(w[0], w[1]));
    Fe j[2] = {fe_mul(both, w[1]), fe_mul(both, w[0])};
    std::array<Fe, 6> x;
    std::array<Fe, 6> rhs;
    std::array<Fe, 6> roots;
    for (std::size_t i = 0; i < 2; ++i) {
        fe_cmov(j[i], Fe{}, zero[i]);
        std::array<Fe, 3> xi;
        std::array<Fe, 3> ri;
        svdw_candidates(xi, ri, t2[i], u[i], v[i], j[i]);
        std::copy(xi.begin(), xi.end(), x.begin() + 3 * static_cast<std::ptrdiff_t>(i));
        std::copy(ri.begin(), ri.end(), rhs.begin() + 3 * static_cast<std::ptrdiff_t>(i));
    }
    if (!sqrt_many(rhs, roots)) {
        for (std::size_t i = 0; i < 6; ++i) (void)fe_sqrt(roots[i], rhs[i]);
    }
    std::array<Ge, 2> out;
    for (std::size_t i = 0; i < 2; ++i) {
        const auto at = [&](const std::array<Fe, 6>& all) {
            return std::array<Fe, 3>{all[3 * i], all[3 * i + 1], all[3 * i + 2]};
        };
        out[i] = svdw_select(at(x), at(rhs), at(roots), t[i]);
    }
    return out;
}

// The two halves of an asset's generator, whose sum it is. Errors: the hash out of range,
// or halves that cancel (both revealed by the outcome; probability ~2^-224 and less).
base::Result<std::array<Ge, 2>> generator_halves(std::span<const std::uint8_t, 32> seed)
{
    auto t = generator_inputs(seed);
    if (!t) return std::unexpected(t.error());
    const std::array<Ge, 2> halves = svdw_map_pair(*t);
    // Two hash outputs mapping to opposite points is a negligible event, but then the
    // generator would be the point at infinity.
    Fe y_sum = halves[0].y;
    fe_add(y_sum, halves[1].y);
    bool opposite = fe_equal(halves[0].x, halves[1].x) & fe_normalizes_to_zero(y_sum);
    declassify(&opposite, sizeof opposite);
    if (opposite) return base::fail(base::ErrorCode::crypto, "asset generator is the point at infinity");
    return halves;
}

base::Result<Ge> hash_to_generator(std::span<const std::uint8_t, 32> seed)
{
    auto halves = generator_halves(seed);
    if (!halves) return std::unexpected(halves.error());
    // The complete addition gives the right answer for equal halves too.
    return ge_from_gej(gej_add_ge(gej_from_ge((*halves)[0]), (*halves)[1]));
}

// generator_generate(seed) + abf*G, Jacobian. Errors as generator_generate_blinded.
base::Result<Gej> blinded_sum(std::span<const std::uint8_t, 32> seed, const base::Secret<32>& abf)
{
    Scalar k;
    bool valid = scalar_set_b32_checked(k, abf.span());
    declassify(&valid, sizeof valid);
    if (!valid) {
        return base::fail(base::ErrorCode::invalid_input, "asset blinding factor out of range");
    }
    auto halves = generator_halves(seed);
    if (!halves) {
        scalar_clear(k);
        return std::unexpected(halves.error());
    }
    Gej sum = gej_add_ge(gej_add_ge(ecmult_gen(k), (*halves)[0]), (*halves)[1]);
    scalar_clear(k);
    declassify(&sum.infinity, sizeof sum.infinity);
    if (gej_is_infinity(sum)) return base::fail(base::ErrorCode::crypto, "asset generator is the point at infinity");
    return sum;
}

Ge make_h()
{
    const Ge& g = ge_generator();
    std::array<std::uint8_t, 65> enc{};
    enc[0] = 0x04;
    fe_get_b32(std::span<std::uint8_t, 32>{enc.data() + 1, 32}, g.x);
    fe_get_b32(std::span<std::uint8_t, 32>{enc.data() + 33, 32}, g.y);
    Fe x;
    (void)fe_set_b32(x, sha256(enc));
    Ge h;
    (void)ge_set_xquad(h, x);
    return ge_neg(h);
}

}  // namespace

Ge svdw_map(const Fe& t_in)
{
    Fe t = t_in;
    fe_normalize(t);
    Fe t2;
    Fe u;
    Fe v;
    svdw_uv(t2, u, v, t);
    // fe_inv maps 0 to 0, which is exactly the t = 0 convention.
    const Fe j = fe_inv(fe_mul(u, v));
    std::array<Fe, 3> x;
    std::array<Fe, 3> rhs;
    svdw_candidates(x, rhs, t2, u, v, j);
    std::array<Fe, 3> roots;
    for (std::size_t i = 0; i < 3; ++i) (void)fe_sqrt(roots[i], rhs[i]);
    return svdw_select(x, rhs, roots, t);
}

base::Result<Ge> generator_generate(std::span<const std::uint8_t, 32> seed) { return hash_to_generator(seed); }

base::Result<Ge> generator_generate_blinded(std::span<const std::uint8_t, 32> seed, const base::Secret<32>& abf)
{
    auto sum = blinded_sum(seed, abf);
    if (!sum) return std::unexpected(sum.error());
    return ge_from_gej(*sum);
}

base::Result<bool> generator_blinded_equals(std::span<const std::uint8_t, 32> seed, const base::Secret<32>& abf,
                                            const Ge& expected)
{
    auto sum = blinded_sum(seed, abf);
    if (!sum) return std::unexpected(sum.error());
    // expected = (X / Z^2, Y / Z^3), compared at the sum's scale instead of making the
    // sum affine (an inversion).
    const Fe zz = fe_sqr(sum->z);
    bool same = fe_equal(sum->x, fe_mul(expected.x, zz)) & fe_equal(sum->y, fe_mul(expected.y, fe_mul(zz, sum->z)));
    declassify(&same, sizeof same);  // the answer
    return same && !expected.infinity;
}

base::Result<Ge> generator_parse(std::span<const std::uint8_t, 33> bytes)
{
    Ge g;
    if (!ge_parse_qr_var(g, bytes, 0x0a)) return base::fail(base::ErrorCode::invalid_input, "invalid asset generator");
    return g;
}

std::array<std::uint8_t, 33> generator_serialize(const Ge& g) { return ge_serialize_qr_var(g, 0x0a); }

const Ge& generator_h()
{
    static const Ge h = make_h();
    return h;
}

}  // namespace corvanta::liquid::ct
