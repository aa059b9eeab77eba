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

/// a[i] = 1 / a[i] for non-zero elements of magnitude <= 8, with one field inversion
/// (Montgomery's trick); the results have magnitude 1. Variable time.
inline void fe_inv_all_var(std::span<Fe> a, std::vector<Fe>& scratch)
{
    const std::size_t n = a.size();
    if (n == 0) return;
    scratch.resize(n);
    scratch[0] = a[0];
    for (std::size_t i = 1; i < n; ++i) scratch[i] = fe_mul(scratch[i - 1], a[i]);
    Fe inverse = fe_inv_var(scratch[n - 1]);
    for (std::size_t i = n - 1; i > 0; --i) {
        const Fe ai = fe_mul(inverse, scratch[i - 1]);
        inverse = fe_mul(inverse, a[i]);
        a[i] = ai;
    }
    a[0] = inverse;
}

/// The third point on the line of `slope` through the affine `a` and a point with x
/// coordinate `other_x` (a itself for a tangent), negated: a + other, or 2a. The
/// coordinates in and out have magnitude 1. Variable time.
inline Ge affine_on_slope_var(const Fe& slope, const Ge& a, const Fe& other_x)
{
    Ge r;
    r.x = fe_sqr(slope);
    fe_add(r.x, fe_negate(a.x, 1));
    fe_add(r.x, fe_negate(other_x, 1));  // 5
    fe_normalize_var(r.x);
    Fe dx = a.x;
    fe_add(dx, fe_negate(r.x, 1));  // 3
    r.y = fe_mul(slope, dx);
    fe_add(r.y, fe_negate(a.y, 1));  // 3
    fe_normalize_var(r.y);
    r.infinity = false;
    return r;
}

/// Odd multiples P, 3P, ..., (2*count - 1)P of every finite affine P in `points`, affine
/// (out holds count entries per point, in order), by affine additions that share one
/// field inversion per round across the points: 2P first, then one multiple of every
/// point per round. An affine addition with its share of the inversion costs about a
/// third of a Jacobian one followed by the conversion, so this pays once a round has a
/// few points to share the inversion. (2k + 1)P never equals +-2P on a curve of prime
/// order, so no round meets the doubling or the opposite case. Variable time.
inline void odd_multiples_affine_batch_var(std::span<Ge> out, std::span<const Ge> points, std::size_t count)
{
    const std::size_t n = points.size();
    if (n == 0 || count == 0) return;
    std::vector<Fe> denominators(n);
    std::vector<Fe> scratch;
    std::vector<Ge> two(n);
    // 2P: slope 3x^2 / 2y (y != 0: no point of order two).
    for (std::size_t p = 0; p < n; ++p) {
        denominators[p] = points[p].y;
        fe_mul_int(denominators[p], 2);
    }
    fe_inv_all_var(denominators, scratch);
    for (std::size_t p = 0; p < n; ++p) {
        const Ge& a = points[p];
        Fe slope = fe_sqr(a.x);
        fe_mul_int(slope, 3);
        slope = fe_mul(slope, denominators[p]);
        two[p] = affine_on_slope_var(slope, a, a.x);
        out[p * count] = a;
    }
    for (std::size_t k = 1; k < count; ++k) {
        for (std::size_t p = 0; p < n; ++p) {
            denominators[p] = two[p].x;
            fe_add(denominators[p], fe_negate(out[p * count + k - 1].x, 1));  // 3
        }
        fe_inv_all_var(denominators, scratch);
        for (std::size_t p = 0; p < n; ++p) {
            const Ge& a = out[p * count + k - 1];
            const Ge& b = two[p];
            Fe slope = b.y;
            fe_add(slope, fe_negate(a.y, 1));  // 3
            slope = fe_mul(slope, denominators[p]);
            out[p * count + k] = affine_on_slope_var(slope, a, b.x);
        }
    }
}

/// Below this many points a round's inversion costs more than the affine additions save.
inline constexpr std::size_t AFFINE_BATCH_MIN_POINTS = 6;

/// Odd multiples P, 3P, ..., (2*count - 1)P of every finite P in `points`, affine, with
/// one field inversion for all of them (out holds count entries per point, in order).
/// The multiples are sums of P and 2P; to add 2P with the cheaper mixed formula it is
/// taken as affine on the isomorphic curve scaled by its z, where P has coordinates
/// (x z^2, y z^3, z) with z = (2P).z; multiplying each result's z by that z brings it
/// back. With enough points, they are made affine first and the multiples are built by
/// odd_multiples_affine_batch_var. Variable time.
inline void odd_multiples_affine_var(std::span<Ge> out, std::span<const Gej> points, std::size_t count)
{
    if (points.size() >= AFFINE_BATCH_MIN_POINTS) {
        std::vector<Ge> affine(points.size());
        ge_set_all_gej_var(affine, points);
        odd_multiples_affine_batch_var(out, affine, count);
        return;
    }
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

/// As odd_multiples_affine_var for affine points.
inline void odd_multiples_affine_var(std::span<Ge> out, std::span<const Ge> points, std::size_t count)
{
    if (points.size() >= AFFINE_BATCH_MIN_POINTS) {
        odd_multiples_affine_batch_var(out, points, count);
        return;
    }
    std::vector<Gej> jacobian(points.size());
    for (std::size_t p = 0; p < points.size(); ++p) jacobian[p] = gej_from_ge(points[p]);
    odd_multiples_affine_var(out, std::span<const Gej>{jacobian}, count);
}

}  // namespace corvanta::liquid::ct::group_detail
