// Point formulas (a = 0 short Weierstrass, Jacobian coordinates) and the basic
// conversions and encodings. Scalar multiplication lives in ecmult.cpp.

#include "liquid/ct/group.h"

#include <vector>

#include "liquid/ct/group_impl.h"

namespace corvanta::liquid::ct {
namespace {

// Moves secp256k1 points between affine and Jacobian form, adds, doubles, negates and compares
// them, and reads and writes their 33-byte encodings. Sums and doublings stay in Jacobian form, so
// the field inversion is paid when a caller converts back to affine. Doubling and mixed addition
// mostly take their formulas from group_detail, and the functions here add the handling of
// infinite, equal and opposite points. Constant-time code computes its candidates and picks one
// with gej_cmov, where _var code branches. Once a point's infinity flag is set its coordinates
// carry no meaning, so the flag must be settled before they are trusted.
Fe fe_b7()
{
    return fe_from_int(7);
}

// x^3 + 7 for x of magnitude <= 8; result magnitude 2.
Fe curve_rhs(const Fe& x)
{
    Fe r = fe_mul(fe_sqr(x), x);
    fe_add(r, fe_b7());
    return r;
}

Ge make_generator()
{
    static constexpr std::uint8_t gx[32] = {0x79, 0xbe, 0x66, 0x7e, 0xf9, 0xdc, 0xbb, 0xac, 0x55, 0xa0, 0x62,
                                            0x95, 0xce, 0x87, 0x0b, 0x07, 0x02, 0x9b, 0xfc, 0xdb, 0x2d, 0xce,
                                            0x28, 0xd9, 0x59, 0xf2, 0x81, 0x5b, 0x16, 0xf8, 0x17, 0x98};
    static constexpr std::uint8_t gy[32] = {0x48, 0x3a, 0xda, 0x77, 0x26, 0xa3, 0xc4, 0x65, 0x5d, 0xa4, 0xfb,
                                            0xfc, 0x0e, 0x11, 0x08, 0xa8, 0xfd, 0x17, 0xb4, 0x48, 0xa6, 0x85,
                                            0x54, 0x19, 0x9c, 0x47, 0xd0, 0x8f, 0xfb, 0x10, 0xd4, 0xb8};
    // Both constants are below p, so the range result of fe_set_b32 is discarded.
    Ge g;
    (void)fe_set_b32(g.x, std::span<const std::uint8_t, 32>{gx});
    (void)fe_set_b32(g.y, std::span<const std::uint8_t, 32>{gy});
    return g;
}

}  // namespace

const Ge& ge_generator()
{
    // Built on the first call, with initialisation the language makes thread-safe; the returned
    // reference stays valid for callers to keep.
    static const Ge g = make_generator();
    return g;
}

Gej gej_infinity()
{
    Gej r;
    r.infinity = true;
    return r;
}

Gej gej_from_ge(const Ge& a)
{
    Gej r;
    r.x = a.x;
    r.y = a.y;
    r.z = fe_from_int(1);
    r.infinity = a.infinity;
    return r;
}

Ge ge_from_gej(const Gej& a)
{
    // The inversion runs for infinity too, so timing does not reveal the flag; the flag is copied
    // at the end and x and y then mean nothing. A z of 2 divides x by 4 and y by 8.
    const Fe zi = fe_inv(a.z);
    const Fe zi2 = fe_sqr(zi);
    const Fe zi3 = fe_mul(zi2, zi);
    Ge r;
    r.x = fe_mul(a.x, zi2);
    r.y = fe_mul(a.y, zi3);
    fe_normalize(r.x);
    fe_normalize(r.y);
    r.infinity = a.infinity;
    return r;
}

Ge ge_from_gej_var(const Gej& a)
{
    if (a.infinity) {
        Ge r;
        r.infinity = true;
        return r;
    }
    const Fe zi = fe_inv_var(a.z);
    const Fe zi2 = fe_sqr(zi);
    Ge r;
    r.x = fe_mul(a.x, zi2);
    r.y = fe_mul(a.y, fe_mul(zi2, zi));
    fe_normalize_var(r.x);
    fe_normalize_var(r.y);
    return r;
}

void ge_set_all_gej_var(std::span<Ge> out, std::span<const Gej> in)
{
    // Montgomery's trick over the finite points: prefix products of z, one inversion,
    // then walk back.
    std::vector<std::size_t> finite;
    finite.reserve(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) {
        // Infinite points must stay out of the products: a single zero z would make the whole
        // product zero and spoil the inverse of every other point.
        if (in[i].infinity) {
            out[i] = Ge{};
            out[i].infinity = true;
        } else {
            finite.push_back(i);
        }
    }
    // prefix[0] and prefix.back() below need at least one finite point.
    if (finite.empty()) return;
    std::vector<Fe> prefix(finite.size());
    prefix[0] = in[finite[0]].z;
    for (std::size_t k = 1; k < finite.size(); ++k) prefix[k] = fe_mul(prefix[k - 1], in[finite[k]].z);
    Fe inv = fe_inv_var(prefix.back());
    // On entry to step k, inv is the inverse of the product of z_0 to z_k. With z = 2, 3, 5 the
    // prefixes are 2, 6, 30 and inv starts at 1/30: 6/30 gives 1/5 and inv becomes 5/30 = 1/6,
    // then 2/6 gives 1/3 and inv becomes 1/2, which k = 0 uses as it is.
    for (std::size_t k = finite.size(); k-- > 0;) {
        const Gej& p = in[finite[k]];
        Fe zi = inv;
        if (k > 0) {
            zi = fe_mul(inv, prefix[k - 1]);
            inv = fe_mul(inv, p.z);
        }
        const Fe zi2 = fe_sqr(zi);
        Ge& o = out[finite[k]];
        o.x = fe_mul(p.x, zi2);
        o.y = fe_mul(p.y, fe_mul(zi2, zi));
        fe_normalize_var(o.x);
        fe_normalize_var(o.y);
        o.infinity = false;
    }
}

bool ge_is_valid_var(const Ge& a)
{
    if (a.infinity) return false;
    return fe_equal_var(fe_sqr(a.y), curve_rhs(a.x));
}

bool ge_set_xo_var(Ge& r, const Fe& x, bool odd)
{
    Fe y;
    if (!fe_sqrt(y, curve_rhs(x))) return false;
    // p is odd, so y and p - y have opposite parity and one negation is enough. y is never zero,
    // as the curve has no point of order two.
    if (fe_is_odd(y) != odd) {
        y = fe_negate(y, 1);
        fe_normalize_var(y);
    }
    r.x = x;
    fe_normalize_var(r.x);
    r.y = y;
    r.infinity = false;
    return true;
}

bool ge_set_xquad(Ge& r, const Fe& x)
{
    // r is written before the root is known to exist, so on false its contents must be ignored.
    r.x = x;
    fe_normalize(r.x);
    r.infinity = false;
    return fe_sqrt(r.y, curve_rhs(r.x));
}

bool ge_y_is_square_var(const Ge& a) { return fe_is_square_var(a.y); }

Ge ge_neg(const Ge& a)
{
    Ge r = a;
    r.y = fe_negate(a.y, 1);
    fe_normalize(r.y);
    return r;
}

Gej gej_neg(const Gej& a)
{
    Gej r = a;
    // 4 is the magnitude bound of a Gej's y. Negation raises it to 5, above what the other
    // functions accept, hence the weak normalisation.
    r.y = fe_negate(a.y, 4);
    fe_normalize_weak(r.y);
    return r;
}

bool gej_is_infinity(const Gej& a) { return a.infinity; }

bool gej_equal_ge_var(const Gej& a, const Ge& b)
{
    if (a.infinity || b.infinity) return a.infinity == b.infinity;
    // a.x == b.x * z^2 and a.y == b.y * z^3.
    const Fe z2 = fe_sqr(a.z);
    // Scaling b up to a's z avoids an inversion.
    if (!fe_equal_var(fe_mul(b.x, z2), a.x)) return false;
    return fe_equal_var(fe_mul(b.y, fe_mul(z2, a.z)), a.y);
}

bool gej_equal_var(const Gej& a, const Gej& b)
{
    if (a.infinity || b.infinity) return a.infinity == b.infinity;
    const Fe az2 = fe_sqr(a.z);
    const Fe bz2 = fe_sqr(b.z);
    // Cross-multiplied by the other point's z^2: x = 3 held as 3 with z = 1 and as 12 with z = 2
    // compares 3 * 4 with 12 * 1.
    if (!fe_equal_var(fe_mul(a.x, bz2), fe_mul(b.x, az2))) return false;
    return fe_equal_var(fe_mul(a.y, fe_mul(bz2, b.z)), fe_mul(b.y, fe_mul(az2, a.z)));
}

Gej gej_double(const Gej& a)
{
    Gej r;
    group_detail::double_point(r, a);
    return r;
}

Gej gej_double_var(const Gej& a)
{
    if (a.infinity) return a;
    return gej_double(a);
}

namespace {

// The generic addition; h and rr report the x and y differences so callers can spot
// the doubling and opposite-point cases.
Gej add_ge_core(const Gej& a, const Ge& b, Fe& h, Fe& rr)
{
    Gej r;
    group_detail::add_affine_core(r, h, rr, a, a.z, b.x, b.y);
    return r;
}

// Brings both points to the common scale z1 z2 and adds them there. Neither infinity flag is read,
// so callers must deal with infinite inputs first; when h is zero the result is meaningless.
Gej add_core(const Gej& a, const Gej& b, Fe& h, Fe& rr)
{
    const Fe z1z1 = fe_sqr(a.z);
    const Fe z2z2 = fe_sqr(b.z);
    const Fe u1 = fe_mul(a.x, z2z2);
    const Fe u2 = fe_mul(b.x, z1z1);
    const Fe s1 = fe_mul(a.y, fe_mul(b.z, z2z2));
    const Fe s2 = fe_mul(b.y, fe_mul(a.z, z1z1));
    h = u2;
    fe_add(h, fe_negate(u1, 1));
    rr = s2;
    fe_add(rr, fe_negate(s1, 1));
    const Fe hh = fe_sqr(h);
    const Fe hhh = fe_mul(h, hh);
    const Fe v = fe_mul(u1, hh);
    Gej r;
    r.x = fe_sqr(rr);
    fe_add(r.x, fe_negate(hhh, 1));
    Fe v2 = v;
    fe_mul_int(v2, 2);
    fe_add(r.x, fe_negate(v2, 2));
    // The sum has reached magnitude 6 (1 + 2 + 3). Reducing it to 1 restores the Gej bound and
    // makes the fe_negate(r.x, 1) below valid.
    fe_normalize_weak(r.x);
    Fe t = v;
    fe_add(t, fe_negate(r.x, 1));
    r.y = fe_mul(rr, t);
    fe_add(r.y, fe_negate(fe_mul(s1, hhh), 1));
    fe_normalize_weak(r.y);
    r.z = fe_mul(fe_mul(a.z, b.z), h);
    return r;
}

}  // namespace

Gej gej_add_ge(const Gej& a, const Ge& b)
{
    // One formula for every case, so nothing depends on which case it is: on y^2 = x^3 + 7
    // the slope through a and b is also (x1^2 + x1 x2 + x2^2) / (y1 + y2), which holds
    // for a == b as well. Only where y1 + y2 = 0 does it fail; then either x1 != x2 and
    // the ordinary slope (y1 - y2) / (x1 - x2) is taken instead, or b = -a and the
    // denominator, hence z, is zero: the point at infinity. With U, S the coordinates
    // at a's scale, T = U1 + U2, R = T^2 - U1 U2 and M = S1 + S2 (slope R / (M z1)):
    // x3 = R^2 - T M^2, y3 = R (U1 M^2 - x3) - S1 M^3, z3 = z1 M. Magnitudes in the
    // comments.
    const Fe zz = fe_sqr(a.z);
    const Fe& u1 = a.x;                              // 4
    const Fe u2 = fe_mul(b.x, zz);                   // 1
    const Fe& s1 = a.y;                              // 4
    const Fe s2 = fe_mul(b.y, fe_mul(zz, a.z));      // 1
    Fe t = u1;
    fe_add(t, u2);                                   // 5
    Fe m = s1;
    fe_add(m, s2);                                   // 5
    // For a == b, U1 = U2 = x and this becomes 4x^2 - x^2 = 3x^2 over M = 2y, the tangent slope.
    Fe rr = fe_sqr(t);
    fe_add(rr, fe_negate(fe_mul(u1, u2), 1));        // 3
    Fe m_alt = u1;
    fe_add(m_alt, fe_negate(u2, 1));                 // 6
    Fe rr_alt = s1;
    fe_add(rr_alt, fe_negate(s2, 1));                // 6
    // M can vanish with different x because x and its product with a cube root of unity share the
    // same y; negating one of the two points gives y1 + y2 = 0, and R is then zero as well.
    const bool degenerate = fe_normalizes_to_zero(m);
    fe_cmov(rr, rr_alt, degenerate);                 // 6
    fe_cmov(m, m_alt, degenerate);                   // 6
    const Fe mm = fe_sqr(m);
    Gej r;
    r.z = fe_mul(a.z, m);
    // Must follow the moves above: m is now zero only for b = -a, not for the degenerate case with
    // different x.
    r.infinity = fe_normalizes_to_zero(m);
    r.x = fe_sqr(rr);
    fe_add(r.x, fe_negate(fe_mul(t, mm), 1));        // 3
    Fe w = fe_mul(u1, mm);
    fe_add(w, fe_negate(r.x, 3));                    // 5
    r.y = fe_mul(rr, w);
    fe_add(r.y, fe_negate(fe_mul(s1, fe_mul(mm, m)), 1));  // 3
    // An infinite input made the sum above meaningless, so the other operand replaces it, flag
    // included. If both are infinite, both moves fire and leave a, which is infinity.
    gej_cmov(r, gej_from_ge(b), a.infinity);
    gej_cmov(r, a, b.infinity);
    return r;
}

Gej gej_add_ge_no_double(const Gej& a, const Ge& b)
{
    Fe h;
    Fe rr;
    Gej r = add_ge_core(a, b, h, rr);
    // Equal x means a == b or a == -b; the caller has excluded the first, so h = 0 is taken as
    // infinity without looking at rr. The moves below overwrite this flag when an input was
    // infinite.
    r.infinity = fe_normalizes_to_zero(h);
    gej_cmov(r, gej_from_ge(b), a.infinity);
    gej_cmov(r, a, b.infinity);
    return r;
}

Gej gej_add_ge_var(const Gej& a, const Ge& b)
{
    // add_affine_var handles an infinite r but requires a finite b.
    if (b.infinity) return a;
    Gej r = a;
    group_detail::add_affine_var(r, b.x, b.y);
    return r;
}

Gej gej_add_var(const Gej& a, const Gej& b)
{
    if (b.infinity) return a;
    if (a.infinity) return b;
    Fe h;
    Fe rr;
    Gej r = add_core(a, b, h, rr);
    // Same x: an equal y as well means a == b, where the addition formula breaks down and doubling
    // takes over; otherwise the points are opposite.
    if (fe_normalizes_to_zero_var(h)) {
        if (fe_normalizes_to_zero_var(rr)) return gej_double(a);
        return gej_infinity();
    }
    return r;
}

void gej_cmov(Gej& r, const Gej& a, bool flag)
{
    fe_cmov(r.x, a.x, flag);
    fe_cmov(r.y, a.y, flag);
    fe_cmov(r.z, a.z, flag);
    // A true flag gives all ones and false gives zero, so the flag is selected by masking, with no
    // branch on it.
    const auto mask = static_cast<unsigned>(-static_cast<int>(flag));
    r.infinity = static_cast<bool>((static_cast<unsigned>(r.infinity) & ~mask) |
                                   (static_cast<unsigned>(a.infinity) & mask));
}

void ge_cmov(Ge& r, const Ge& a, bool flag)
{
    fe_cmov(r.x, a.x, flag);
    fe_cmov(r.y, a.y, flag);
    const auto mask = static_cast<unsigned>(-static_cast<int>(flag));
    r.infinity = static_cast<bool>((static_cast<unsigned>(r.infinity) & ~mask) |
                                   (static_cast<unsigned>(a.infinity) & mask));
}

std::array<std::uint8_t, 33> ge_serialize_compressed(const Ge& a)
{
    std::array<std::uint8_t, 33> out{};
    // Parity belongs to the reduced value, so y must be normalised: 3 held as p + 3 would read as
    // even.
    out[0] = static_cast<std::uint8_t>(0x02 | (fe_is_odd(a.y) ? 1 : 0));
    fe_get_b32(std::span<std::uint8_t, 32>{out.data() + 1, 32}, a.x);
    return out;
}

bool ge_parse_compressed_var(Ge& r, std::span<const std::uint8_t, 33> bytes)
{
    if (bytes[0] != 0x02 && bytes[0] != 0x03) return false;
    Fe x;
    if (!fe_set_b32(x, bytes.subspan<1, 32>())) return false;
    // From here on, r is written only if x lifts to a point; the earlier failures leave it
    // untouched too.
    return ge_set_xo_var(r, x, bytes[0] == 0x03);
}

std::array<std::uint8_t, 33> ge_serialize_qr_var(const Ge& a, std::uint8_t base)
{
    std::array<std::uint8_t, 33> out{};
    // -1 is not a square mod p, so exactly one of y and -y is a square and a single bit tells them
    // apart. With base 0x0a, a square y gives 0x0a and any other 0x0b.
    out[0] = static_cast<std::uint8_t>(base + (ge_y_is_square_var(a) ? 0 : 1));
    fe_get_b32(std::span<std::uint8_t, 32>{out.data() + 1, 32}, a.x);
    return out;
}

bool ge_parse_qr_var(Ge& r, std::span<const std::uint8_t, 33> bytes, std::uint8_t base)
{
    if (bytes[0] != base && bytes[0] != base + 1) return false;
    Fe x;
    if (!fe_set_b32(x, bytes.subspan<1, 32>())) return false;
    if (!ge_set_xquad(r, x)) return false;
    // ge_set_xquad returned the square root that is itself a square; its negation is the
    // non-square one that base + 1 stands for.
    if (bytes[0] == base + 1) r = ge_neg(r);
    return true;
}

}  // namespace corvanta::liquid::ct
