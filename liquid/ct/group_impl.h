#pragma once
// Internal: the point formulas as inline functions. Scalar-multiplication loops call
// them some two hundred times per multiplication, where a call each costs a few
// percent; group.cpp builds its public functions from the same code.
//
// Magnitudes: Gej inputs x, y, z <= 4; affine inputs x <= 1, y <= 2 (a normalised y, or
// one negated with fe_negate(y, 1)). Outputs are within the Gej bounds.

#include <span>
#include <vector>

#include "liquid/ct/group.h"

namespace corvanta::liquid::ct::group_detail {

/// 2a for a finite a (the infinity flag is copied, not looked at). Constant time.
///
/// With L = 3/2 x^2, S = y^2 and T = x*S, the double scaled by 1/2 (Jacobian points are
/// defined up to such a factor) is x3 = L^2 - 2T, y3 = -(L*(x3 - T) + S^2), z3 = y*z:
/// three multiplications and four squarings. No point of order 2 exists on secp256k1,
/// so y != 0 for finite points. Magnitudes in the comments.
inline void double_point(Gej& r, const Gej& a)
{
    Fe l = fe_sqr(a.x);
    fe_mul_int(l, 3);
    fe_half(l);                     // 2
    const Fe s = fe_sqr(a.y);       // 1
    const Fe t = fe_mul(a.x, s);    // 1
    const bool infinity = a.infinity;
    r.z = fe_mul(a.y, a.z);         // 1
    Fe t2 = t;
    fe_mul_int(t2, 2);              // 2
    r.x = fe_sqr(l);
    fe_add(r.x, fe_negate(t2, 2));  // 4
    Fe u = r.x;
    fe_add(u, fe_negate(t, 1));     // 6
    Fe y = fe_mul(l, u);
    fe_add(y, fe_sqr(s));           // 2
    r.y = fe_negate(y, 2);          // 3
    r.infinity = infinity;
}

/// The generic part of a + b for a finite Jacobian a and a finite affine b = (bx, by)
/// (r may be a):
/// r = a + b unless a and b have the same x (then h is zero and r is meaningless: the
/// caller decides between doubling and infinity by rr). `az` is the z used to bring b
/// to a's scale (a.z, or a.z times the scale of an isomorphic curve b lives on); r.z is
/// a.z * h either way. 8 multiplications, 3 squarings. Constant time.
inline void add_affine_core(Gej& r, Fe& h, Fe& rr, const Gej& a, const Fe& az, const Fe& bx, const Fe& by)
{
    const Fe z2 = fe_sqr(az);
    const Fe u2 = fe_mul(bx, z2);
    const Fe s2 = fe_mul(by, fe_mul(az, z2));
    h = u2;
    fe_add(h, fe_negate(a.x, 4));          // 6
    rr = s2;
    fe_add(rr, fe_negate(a.y, 4));         // 6
    const Fe hh = fe_sqr(h);
    const Fe hhh = fe_mul(h, hh);
    const Fe v = fe_mul(a.x, hh);
    Fe t = v;
    fe_mul_int(t, 2);
    fe_add(t, hhh);                        // 3
    Fe x = fe_sqr(rr);
    fe_add(x, fe_negate(t, 3));            // 5
    fe_normalize_weak(x);                  // 1
    Fe w = v;
    fe_add(w, fe_negate(x, 1));            // 3
    Fe y = fe_mul(rr, w);
    fe_add(y, fe_negate(fe_mul(a.y, hhh), 1));  // 3
    r.z = fe_mul(a.z, h);
    r.x = x;
    r.y = y;
    r.infinity = false;
}

/// r += (bx, by), any r (infinity included), b finite and affine. Variable time.
inline void add_affine_var(Gej& r, const Fe& bx, const Fe& by)
{
    if (r.infinity) {
        r.x = bx;
        r.y = by;
        r.z = fe_from_int(1);
        r.infinity = false;
        return;
    }
    Gej sum;
    Fe h;
    Fe rr;
    add_affine_core(sum, h, rr, r, r.z, bx, by);
    if (!fe_normalizes_to_zero_var(h)) {
        r = sum;
    } else if (fe_normalizes_to_zero_var(rr)) {
        double_point(r, r);
    } else {
        r.infinity = true;
    }
}

/// As add_affine_var when r's coordinates are those of an isomorphic curve: a point
/// (x, y) of b's curve is (x * scale^2, y * scale^3) on r's (so r, read with z * scale
/// for its z, is a point of b's curve). r stays on its curve. Variable time.
inline void add_affine_scaled_var(Gej& r, const Fe& bx, const Fe& by, const Fe& scale)
{
    if (r.infinity) {
        // b in r's coordinates: (bx * scale^2, by * scale^3, 1).
        const Fe s2 = fe_sqr(scale);
        r.x = fe_mul(bx, s2);
        r.y = fe_mul(by, fe_mul(s2, scale));
        r.z = fe_from_int(1);
        r.infinity = false;
        return;
    }
    Gej sum;
    Fe h;
    Fe rr;
    add_affine_core(sum, h, rr, r, fe_mul(r.z, scale), bx, by);
    if (!fe_normalizes_to_zero_var(h)) {
        r = sum;
    } else if (fe_normalizes_to_zero_var(rr)) {
        double_point(r, r);
    } else {
        r.infinity = true;
    }
}

/// Odd multiples P, 3P, ..., (2*count - 1)P of every finite P in `points`, affine, with
/// one field inversion for all of them (out holds count entries per point, in order).
/// The multiples are sums of P and 2P; to add 2P with the cheaper mixed formula it is
/// taken as affine on the isomorphic curve scaled by its z, where P has coordinates
/// (x z^2, y z^3, z) with z = (2P).z; multiplying each result's z by that z brings it
/// back. Variable time.
inline void odd_multiples_affine_var(std::span<Ge> out, std::span<const Gej> points, std::size_t count)
{
    std::vector<Gej> jacobian(points.size() * count);
    for (std::size_t p = 0; p < points.size(); ++p) {
        Gej two;
        double_point(two, points[p]);
        const Fe zz = fe_sqr(two.z);
        Gej* multiples = jacobian.data() + p * count;
        multiples[0].x = fe_mul(points[p].x, zz);
        multiples[0].y = fe_mul(points[p].y, fe_mul(zz, two.z));
        multiples[0].z = points[p].z;
        // (2k + 1)P never equals +-2P on a curve of prime order, so the generic formula holds.
        for (std::size_t k = 1; k < count; ++k) {
            Fe h;
            Fe rr;
            add_affine_core(multiples[k], h, rr, multiples[k - 1], multiples[k - 1].z, two.x, two.y);
        }
        for (std::size_t k = 0; k < count; ++k) multiples[k].z = fe_mul(multiples[k].z, two.z);
    }
    ge_set_all_gej_var(out, jacobian);
}

}  // namespace corvanta::liquid::ct::group_detail
