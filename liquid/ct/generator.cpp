// Hash to curve for asset generators. The three SvdW candidates are all computed and
// selected with conditional moves, so the asset (hidden in a confidential output)
// does not show in the timing.

#include "liquid/ct/generator.h"

#include <string_view>

#include "liquid/crypto/hash.h"
#include "liquid/ct/declassify.h"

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

base::Result<Ge> hash_to_generator(std::span<const std::uint8_t, 32> seed)
{
    static constexpr std::string_view PREFIX1 = "1st generation: ";
    static constexpr std::string_view PREFIX2 = "2nd generation: ";
    std::array<std::uint8_t, 48> buf{};
    std::copy(seed.begin(), seed.end(), buf.begin() + 16);
    std::copy(PREFIX1.begin(), PREFIX1.end(), buf.begin());
    const Digest32 h1 = sha256(buf);
    std::copy(PREFIX2.begin(), PREFIX2.end(), buf.begin());
    const Digest32 h2 = sha256(buf);
    Fe t1;
    Fe t2;
    const bool ok1 = fe_set_b32(t1, h1);
    const bool ok2 = fe_set_b32(t2, h2);
    bool in_range = ok1 && ok2;
    declassify(&in_range, sizeof in_range);  // revealed by the outcome
    if (!in_range) return base::fail(base::ErrorCode::crypto, "asset generator hash out of range");
    const Ge a = svdw_map(t1);
    const Ge b = svdw_map(t2);
    // Two hash outputs mapping to opposite points is a negligible event; the complete
    // addition still gives the right answer.
    Gej sum = gej_add_ge(gej_from_ge(a), b);
    declassify(&sum.infinity, sizeof sum.infinity);
    if (gej_is_infinity(sum)) return base::fail(base::ErrorCode::crypto, "asset generator is the point at infinity");
    return ge_from_gej(sum);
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
    const Fe& c = svdw_c();
    const Fe& d = svdw_d();
    const Fe one = fe_from_int(1);

    const Fe t2 = fe_sqr(t);
    Fe u = t2;
    fe_add(u, fe_from_int(8));  // 1 + b + t^2
    Fe v = t2;
    fe_mul_int(v, 3);
    v = fe_negate(v, 3);  // -3 t^2
    // fe_inv maps 0 to 0, which is exactly the t = 0 convention.
    const Fe j = fe_inv(fe_mul(u, v));

    // x1 = d - c t^2 v j
    Fe x1 = fe_negate(fe_mul(fe_mul(c, t2), fe_mul(v, j)), 1);
    fe_add(x1, d);
    fe_normalize(x1);
    // x2 = -x1 - 1
    Fe x2 = fe_negate(x1, 1);
    fe_add(x2, fe_negate(one, 1));
    fe_normalize(x2);
    // x3 = 1 + u^3 j
    Fe x3 = fe_mul(fe_mul(fe_sqr(u), u), j);
    fe_add(x3, one);
    fe_normalize(x3);

    Ge p1;
    Ge p2;
    Ge p3;
    const bool ok1 = ge_set_xquad(p1, x1);
    const bool ok2 = ge_set_xquad(p2, x2);
    (void)ge_set_xquad(p3, x3);  // guaranteed when neither of the others works
    Ge r = p3;
    ge_cmov(r, p2, ok2);
    ge_cmov(r, p1, ok1);
    const Ge neg = ge_neg(r);
    ge_cmov(r, neg, fe_is_odd(t));
    return r;
}

base::Result<Ge> generator_generate(std::span<const std::uint8_t, 32> seed) { return hash_to_generator(seed); }

base::Result<Ge> generator_generate_blinded(std::span<const std::uint8_t, 32> seed, const base::Secret<32>& abf)
{
    Scalar k;
    bool valid = scalar_set_b32_checked(k, abf.span());
    declassify(&valid, sizeof valid);
    if (!valid) {
        return base::fail(base::ErrorCode::invalid_input, "asset blinding factor out of range");
    }
    auto a = hash_to_generator(seed);
    if (!a) {
        scalar_clear(k);
        return a;
    }
    Gej sum = gej_add_ge(ecmult_gen(k), *a);
    scalar_clear(k);
    declassify(&sum.infinity, sizeof sum.infinity);
    if (gej_is_infinity(sum)) return base::fail(base::ErrorCode::crypto, "asset generator is the point at infinity");
    return ge_from_gej(sum);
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
