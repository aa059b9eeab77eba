// Bernstein-Yang safegcd inversion ("Fast constant-time gcd computation and modular
// inversion", 2019).
//
// A batch of division steps is decided on the low 64 bits of f and g alone and gives a
// 2x2 transition matrix scaled by 2^62; the matrix is then applied to the full f and g
// (an exact division by 2^62) and to d and e, the running Bezout coefficients, where a
// multiple of the modulus is added to make the division by 2^62 exact. d and e stay in
// (-2m, m): a negative one is first lifted by m through the matrix (folded into the
// multiple of m), which keeps the result of every update inside that range.
//
// Constant time: the "half-delta" steps (delta starts at 1/2 and flips to 1 - delta on
// a swap) need at most 590 steps for 256-bit inputs, run as 10 batches of 59 whose
// matrices are scaled by 8 so that each batch still divides by 2^62. Every step is
// written with masks. Variable time: the original steps (delta from 1), 62 a batch, runs of
// zero bits skipped at once, until g is zero.

#include "liquid/ct/modinv.h"

namespace corvanta::liquid::ct {
namespace {

__extension__ typedef __int128 i128;

constexpr std::uint64_t M62 = (std::uint64_t{1} << 62) - 1;

struct Transition {
    std::int64_t u, v, q, r;
};

// `count` (at most 30) half-delta divsteps on the low bits of f and g. `zeta` holds
// -(delta + 1/2), so delta > 0 is zeta < 0. Constant time.
//
// A step with g odd is g += f, or on a swap (delta > 0) g -= f and f takes the old g;
// then g is halved (f's row of the matrix doubles instead, the matrix being scaled by
// 2^count in the end). The rows are packed one to a word, (u, v) as u + v * 2^32: they
// only ever see sums, negations and doublings, which act on both halves at once, and
// no entry outgrows 2^count. The step is arranged for a short dependency chain: g's
// next low bit is read before the halving, and f takes the old g by a masked select
// rather than by an addition of the new one.
std::int64_t divsteps_packed(int count, std::int64_t zeta, std::uint64_t& f, std::uint64_t& g, Transition& t)
{
    std::uint64_t uv = 1;                         // u = 1, v = 0
    std::uint64_t qr = std::uint64_t{1} << 32;    // q = 0, r = 1
    auto z = static_cast<std::uint64_t>(zeta);
    std::uint64_t odd = 0 - (g & 1);
#pragma GCC unroll 8
    for (int i = 0; i < count; ++i) {
        const std::uint64_t positive = static_cast<std::uint64_t>(static_cast<std::int64_t>(z) >> 63);  // delta > 0
        const std::uint64_t signed_f = (f ^ positive) - positive;
        const std::uint64_t signed_uv = (uv ^ positive) - positive;
        const std::uint64_t swap = positive & odd;
        const std::uint64_t sum = g + (signed_f & odd);
        const std::uint64_t old_qr = qr;
        qr += signed_uv & odd;
        z = (z ^ swap) - 1;
        f ^= (f ^ g) & swap;
        uv ^= (uv ^ old_qr) & swap;
        odd = static_cast<std::uint64_t>(static_cast<std::int64_t>(sum << 62) >> 63);
        g = sum >> 1;
        uv <<= 1;
    }
    const auto low = [](std::uint64_t packed) { return static_cast<std::int64_t>(static_cast<std::int32_t>(packed)); };
    t.u = low(uv);
    t.v = static_cast<std::int64_t>(uv - static_cast<std::uint64_t>(t.u)) >> 32;
    t.q = low(qr);
    t.r = static_cast<std::int64_t>(qr - static_cast<std::uint64_t>(t.q)) >> 32;
    return static_cast<std::int64_t>(z);
}

// 59 half-delta divsteps as 29 and 30, the two matrices multiplied and scaled by 8 so
// that the batch divides by 2^62 like the variable-time one. The product equals the
// matrix of the 59 steps, whose entries stay below 2^59. Constant time.
std::int64_t divsteps_59(std::int64_t zeta, std::uint64_t f, std::uint64_t g, Transition& t)
{
    Transition a;
    Transition b;
    zeta = divsteps_packed(29, zeta, f, g, a);
    zeta = divsteps_packed(30, zeta, f, g, b);
    t.u = 8 * (b.u * a.u + b.v * a.q);
    t.v = 8 * (b.u * a.v + b.v * a.r);
    t.q = 8 * (b.q * a.u + b.r * a.q);
    t.r = 8 * (b.q * a.v + b.r * a.r);
    return zeta;
}

// 62 original divsteps. Variable time.
std::int64_t divsteps_62_var(std::int64_t delta, std::uint64_t f, std::uint64_t g, Transition& t)
{
    std::uint64_t u = 1, v = 0, q = 0, r = 1;
    int left = 62;
    for (;;) {
        // A run of zero bits of g: halve g, double f's row, once per bit.
        const int zeros = __builtin_ctzll(g | (std::uint64_t{1} << left));
        g >>= zeros;
        u <<= zeros;
        v <<= zeros;
        delta += zeros;
        left -= zeros;
        if (left == 0) break;
        if (delta > 0) {
            delta = -delta;
            std::uint64_t x = f;
            f = g;
            g = 0 - x;
            x = u;
            u = q;
            q = 0 - x;
            x = v;
            v = r;
            r = 0 - x;
        }
        g += f;
        q += u;
        r += v;
        g >>= 1;
        u <<= 1;
        v <<= 1;
        ++delta;
        if (--left == 0) break;
    }
    t = {static_cast<std::int64_t>(u), static_cast<std::int64_t>(v), static_cast<std::int64_t>(q),
         static_cast<std::int64_t>(r)};
    return delta;
}

// (f, g) = (u f + v g, q f + r g) / 2^62, exact. Without BOTH only f is updated (the
// last batch, where g is known to end at zero).
template <bool BOTH = true>
void update_fg(Signed62& f, Signed62& g, const Transition& t)
{
    i128 cf = static_cast<i128>(t.u) * f.v[0] + static_cast<i128>(t.v) * g.v[0];
    i128 cg = 0;
    if constexpr (BOTH) cg = static_cast<i128>(t.q) * f.v[0] + static_cast<i128>(t.r) * g.v[0];
    cf >>= 62;
    cg >>= 62;
    for (int i = 1; i < 5; ++i) {
        cf += static_cast<i128>(t.u) * f.v[i] + static_cast<i128>(t.v) * g.v[i];
        f.v[i - 1] = static_cast<std::int64_t>(static_cast<std::uint64_t>(cf) & M62);
        cf >>= 62;
        if constexpr (BOTH) {
            cg += static_cast<i128>(t.q) * f.v[i] + static_cast<i128>(t.r) * g.v[i];
            g.v[i - 1] = static_cast<std::int64_t>(static_cast<std::uint64_t>(cg) & M62);
            cg >>= 62;
        }
    }
    f.v[4] = static_cast<std::int64_t>(cf);
    if constexpr (BOTH) g.v[4] = static_cast<std::int64_t>(cg);
}

// (d, e) = (u d + v e, q d + r e) / 2^62 mod m, keeping both in (-2m, m). Without BOTH
// only d is updated. Constant time.
template <bool BOTH = true>
void update_de(Signed62& d, Signed62& e, const Transition& t, const ModInfo& m)
{
    const std::int64_t sd = d.v[4] >> 63;
    const std::int64_t se = e.v[4] >> 63;
    // A negative d or e counts as d + m (resp. e + m).
    std::int64_t md = (t.u & sd) + (t.v & se);
    std::int64_t me = (t.q & sd) + (t.r & se);
    i128 cd = static_cast<i128>(t.u) * d.v[0] + static_cast<i128>(t.v) * e.v[0];
    i128 ce = 0;
    if constexpr (BOTH) ce = static_cast<i128>(t.q) * d.v[0] + static_cast<i128>(t.r) * e.v[0];
    // Subtract the multiple of m in [0, 2^62) that clears the low 62 bits.
    md -= static_cast<std::int64_t>((m.modulus_inv62 * static_cast<std::uint64_t>(cd) + static_cast<std::uint64_t>(md)) & M62);
    cd += static_cast<i128>(m.modulus.v[0]) * md;
    cd >>= 62;
    if constexpr (BOTH) {
        me -= static_cast<std::int64_t>((m.modulus_inv62 * static_cast<std::uint64_t>(ce) + static_cast<std::uint64_t>(me)) & M62);
        ce += static_cast<i128>(m.modulus.v[0]) * me;
        ce >>= 62;
    }
    for (int i = 1; i < 5; ++i) {
        cd += static_cast<i128>(t.u) * d.v[i] + static_cast<i128>(t.v) * e.v[i] + static_cast<i128>(m.modulus.v[i]) * md;
        d.v[i - 1] = static_cast<std::int64_t>(static_cast<std::uint64_t>(cd) & M62);
        cd >>= 62;
        if constexpr (BOTH) {
            ce += static_cast<i128>(t.q) * d.v[i] + static_cast<i128>(t.r) * e.v[i] + static_cast<i128>(m.modulus.v[i]) * me;
            e.v[i - 1] = static_cast<std::int64_t>(static_cast<std::uint64_t>(ce) & M62);
            ce >>= 62;
        }
    }
    d.v[4] = static_cast<std::int64_t>(cd);
    if constexpr (BOTH) e.v[4] = static_cast<std::int64_t>(ce);
}

// Limbs 0..3 back into [0, 2^62), the rest carried into the signed top limb.
void carry(Signed62& a)
{
    for (int i = 0; i < 4; ++i) {
        a.v[i + 1] += a.v[i] >> 62;
        a.v[i] = static_cast<std::int64_t>(static_cast<std::uint64_t>(a.v[i]) & M62);
    }
}

// d in (-2m, m) and f = +-1 (or d = 0): d * f brought into [0, m). Constant time.
void normalize(Signed62& d, const Signed62& f, const ModInfo& m)
{
    const auto add_m_if_negative = [&] {
        const std::int64_t negative = d.v[4] >> 63;
        for (int i = 0; i < 5; ++i) d.v[i] += m.modulus.v[i] & negative;
        carry(d);
    };
    add_m_if_negative();  // (-m, m)
    const std::int64_t flip = f.v[4] >> 63;
    for (auto& limb : d.v) limb = (limb ^ flip) - flip;
    carry(d);             // (-m, m)
    add_m_if_negative();  // [0, m)
}

bool is_zero(const Signed62& a) { return (a.v[0] | a.v[1] | a.v[2] | a.v[3] | a.v[4]) == 0; }

}  // namespace

const ModInfo& modinfo_p()
{
    static constexpr ModInfo info{{{0x3ffffffefffffc2fLL, 0x3fffffffffffffffLL, 0x3fffffffffffffffLL,
                                    0x3fffffffffffffffLL, 0xffLL}},
                                  0x27c7f6e22ddacacfULL};
    return info;
}

const ModInfo& modinfo_n()
{
    static constexpr ModInfo info{{{0x3fd25e8cd0364141LL, 0x2abb739abd2280eeLL, 0x3fffffffffffffebLL,
                                    0x3fffffffffffffffLL, 0xffLL}},
                                  0x34f20099aa774ec1ULL};
    return info;
}

void modinv62(Signed62& x, const ModInfo& m)
{
    Signed62 d;
    Signed62 e;
    e.v[0] = 1;
    Signed62 f = m.modulus;
    Signed62 g = x;
    std::int64_t zeta = -1;  // delta = 1/2
    for (int batch = 0; batch < 9; ++batch) {
        Transition t;
        zeta = divsteps_59(zeta, static_cast<std::uint64_t>(f.v[0]), static_cast<std::uint64_t>(g.v[0]), t);
        update_de(d, e, t, m);
        update_fg(f, g, t);
    }
    // The last batch ends with g = 0: only d and the sign of f are still needed.
    Transition t;
    (void)divsteps_59(zeta, static_cast<std::uint64_t>(f.v[0]), static_cast<std::uint64_t>(g.v[0]), t);
    update_de<false>(d, e, t, m);
    update_fg<false>(f, g, t);
    // g = 0 and f = +-1 now (f = m and d = 0 for x = 0).
    normalize(d, f, m);
    x = d;
}

void modinv62_var(Signed62& x, const ModInfo& m)
{
    if (is_zero(x)) return;
    Signed62 d;
    Signed62 e;
    e.v[0] = 1;
    Signed62 f = m.modulus;
    Signed62 g = x;
    std::int64_t delta = 1;
    // 724 original steps suffice for 256 bits; the bound only guards against a fault.
    for (int batch = 0; batch < 16; ++batch) {
        Transition t;
        delta = divsteps_62_var(delta, static_cast<std::uint64_t>(f.v[0]), static_cast<std::uint64_t>(g.v[0]), t);
        update_de(d, e, t, m);
        update_fg(f, g, t);
        if (is_zero(g)) break;
    }
    normalize(d, f, m);
    x = d;
}

Signed62 signed62_from_u256(const std::uint64_t (&w)[4])
{
    Signed62 r;
    r.v[0] = static_cast<std::int64_t>(w[0] & M62);
    r.v[1] = static_cast<std::int64_t>(((w[0] >> 62) | (w[1] << 2)) & M62);
    r.v[2] = static_cast<std::int64_t>(((w[1] >> 60) | (w[2] << 4)) & M62);
    r.v[3] = static_cast<std::int64_t>(((w[2] >> 58) | (w[3] << 6)) & M62);
    r.v[4] = static_cast<std::int64_t>(w[3] >> 56);
    return r;
}

void signed62_to_u256(std::uint64_t (&w)[4], const Signed62& a)
{
    const auto l = [&](int i) { return static_cast<std::uint64_t>(a.v[i]); };
    w[0] = l(0) | (l(1) << 62);
    w[1] = (l(1) >> 2) | (l(2) << 60);
    w[2] = (l(2) >> 4) | (l(3) << 58);
    w[3] = (l(3) >> 6) | (l(4) << 56);
}

}  // namespace corvanta::liquid::ct
