// Variable-time inversion and quadratic-residue test mod p.
//
// Inversion uses Bernstein-Yang divsteps: 62 steps at a time on the low bits decide a
// 2x2 transition matrix, which is then applied to the full numbers (signed 62-bit
// limbs). About four times faster than the exponentiation, which matters because every
// ring-signature step turns a point affine once. The square test is the binary Jacobi
// symbol algorithm, several times faster than Euler's criterion.

#include "liquid/ct/field.h"

#include <array>
#include <utility>

namespace corvanta::liquid::ct {
namespace {

__extension__ typedef __int128 i128;

constexpr std::int64_t M62 = (std::int64_t{1} << 62) - 1;
constexpr std::int64_t P62[5] = {0x3ffffffefffffc2fLL, 0x3fffffffffffffffLL, 0x3fffffffffffffffLL,
                                 0x3fffffffffffffffLL, 0xffLL};
constexpr std::uint64_t P_INV62 = 0x27c7f6e22ddacacfULL;  // p^-1 mod 2^62

struct Signed62 {
    std::int64_t v[5]{};
};

struct Matrix {
    std::int64_t u, v, q, r;
};

// 62 divsteps on the low bits of f and g; updates delta.
Matrix divsteps_62_var(std::int64_t& delta, std::uint64_t f, std::uint64_t g)
{
    std::int64_t u = 1, v = 0, q = 0, r = 1;
    for (int i = 0; i < 62; ++i) {
        if ((g & 1) == 0) {
            g >>= 1;
            u *= 2;
            v *= 2;
            ++delta;
        } else if (delta > 0) {
            const std::uint64_t nf = g;
            g = (g - f) >> 1;
            f = nf;
            const std::int64_t nu = 2 * q, nv = 2 * r;
            q -= u;
            r -= v;
            u = nu;
            v = nv;
            delta = 1 - delta;
        } else {
            g = (g + f) >> 1;
            q += u;
            r += v;
            u *= 2;
            v *= 2;
            ++delta;
        }
    }
    return {u, v, q, r};
}

// (f, g) = (u f + v g, q f + r g) / 2^62 exactly.
void update_fg(Signed62& f, Signed62& g, const Matrix& t)
{
    i128 cf = static_cast<i128>(t.u) * f.v[0] + static_cast<i128>(t.v) * g.v[0];
    i128 cg = static_cast<i128>(t.q) * f.v[0] + static_cast<i128>(t.r) * g.v[0];
    cf >>= 62;
    cg >>= 62;
    for (int i = 1; i < 5; ++i) {
        cf += static_cast<i128>(t.u) * f.v[i] + static_cast<i128>(t.v) * g.v[i];
        cg += static_cast<i128>(t.q) * f.v[i] + static_cast<i128>(t.r) * g.v[i];
        f.v[i - 1] = static_cast<std::int64_t>(cf) & M62;
        g.v[i - 1] = static_cast<std::int64_t>(cg) & M62;
        cf >>= 62;
        cg >>= 62;
    }
    f.v[4] = static_cast<std::int64_t>(cf);
    g.v[4] = static_cast<std::int64_t>(cg);
}

// (d, e) = (u d + v e, q d + r e) / 2^62 mod p, adding the multiple of p that makes the
// division exact.
void update_de(Signed62& d, Signed62& e, const Matrix& t)
{
    i128 cd = static_cast<i128>(t.u) * d.v[0] + static_cast<i128>(t.v) * e.v[0];
    i128 ce = static_cast<i128>(t.q) * d.v[0] + static_cast<i128>(t.r) * e.v[0];
    const auto md = static_cast<std::int64_t>((0 - static_cast<std::uint64_t>(cd) * P_INV62) & static_cast<std::uint64_t>(M62));
    const auto me = static_cast<std::int64_t>((0 - static_cast<std::uint64_t>(ce) * P_INV62) & static_cast<std::uint64_t>(M62));
    cd += static_cast<i128>(md) * P62[0];
    ce += static_cast<i128>(me) * P62[0];
    cd >>= 62;
    ce >>= 62;
    for (int i = 1; i < 5; ++i) {
        cd += static_cast<i128>(t.u) * d.v[i] + static_cast<i128>(t.v) * e.v[i] + static_cast<i128>(md) * P62[i];
        ce += static_cast<i128>(t.q) * d.v[i] + static_cast<i128>(t.r) * e.v[i] + static_cast<i128>(me) * P62[i];
        d.v[i - 1] = static_cast<std::int64_t>(cd) & M62;
        e.v[i - 1] = static_cast<std::int64_t>(ce) & M62;
        cd >>= 62;
        ce >>= 62;
    }
    d.v[4] = static_cast<std::int64_t>(cd);
    e.v[4] = static_cast<std::int64_t>(ce);
}

// Sign of a normalised number (limbs 0..3 in [0, 2^62), limb 4 signed), and a compare
// against p by value.
int cmp_p(const Signed62& a)
{
    for (int i = 4; i >= 0; --i) {
        if (a.v[i] != P62[i]) return a.v[i] > P62[i] ? 1 : -1;
    }
    return 0;
}

void add_p(Signed62& a, int sign)
{
    std::int64_t carry = 0;
    for (int i = 0; i < 5; ++i) {
        const std::int64_t t = a.v[i] + sign * P62[i] + carry;
        if (i < 4) {
            a.v[i] = t & M62;
            carry = t >> 62;
        } else {
            a.v[i] = t;
        }
    }
}

bool is_negative(const Signed62& a) { return a.v[4] < 0; }

// Brings a (|a| < 2p) into [-p, p].
void reduce_once(Signed62& a)
{
    if (is_negative(a)) {
        Signed62 neg = a;
        add_p(neg, 1);  // a + p
        if (is_negative(neg)) a = neg;  // a < -p
    } else if (cmp_p(a) > 0) {
        add_p(a, -1);
    }
}

bool is_zero(const Signed62& a) { return (a.v[0] | a.v[1] | a.v[2] | a.v[3] | a.v[4]) == 0; }

Signed62 from_fe(const Fe& a)
{
    const std::uint64_t w0 = a.n[0] | (a.n[1] << 52), w1 = (a.n[1] >> 12) | (a.n[2] << 40),
                        w2 = (a.n[2] >> 24) | (a.n[3] << 28), w3 = (a.n[3] >> 36) | (a.n[4] << 16);
    const auto m = static_cast<std::uint64_t>(M62);
    Signed62 r;
    r.v[0] = static_cast<std::int64_t>(w0 & m);
    r.v[1] = static_cast<std::int64_t>(((w0 >> 62) | (w1 << 2)) & m);
    r.v[2] = static_cast<std::int64_t>(((w1 >> 60) | (w2 << 4)) & m);
    r.v[3] = static_cast<std::int64_t>(((w2 >> 58) | (w3 << 6)) & m);
    r.v[4] = static_cast<std::int64_t>(w3 >> 56);
    return r;
}

// a in [0, p).
Fe to_fe(const Signed62& a)
{
    const auto l = [&](int i) { return static_cast<std::uint64_t>(a.v[i]); };
    const std::uint64_t w0 = l(0) | (l(1) << 62), w1 = (l(1) >> 2) | (l(2) << 60), w2 = (l(2) >> 4) | (l(3) << 58),
                        w3 = (l(3) >> 6) | (l(4) << 56);
    Fe r;
    constexpr std::uint64_t M52 = 0xFFFFFFFFFFFFFULL;
    r.n[0] = w0 & M52;
    r.n[1] = ((w0 >> 52) | (w1 << 12)) & M52;
    r.n[2] = ((w1 >> 40) | (w2 << 24)) & M52;
    r.n[3] = ((w2 >> 28) | (w3 << 36)) & M52;
    r.n[4] = w3 >> 16;
    return r;
}

// Unsigned 256-bit helpers for the Jacobi symbol, least significant limb first.
using U256 = std::array<std::uint64_t, 4>;

bool u256_is_zero(const U256& a) { return (a[0] | a[1] | a[2] | a[3]) == 0; }

bool u256_less(const U256& a, const U256& b)
{
    for (int i = 3; i >= 0; --i) {
        if (a[i] != b[i]) return a[i] < b[i];
    }
    return false;
}

void u256_sub(U256& a, const U256& b)
{
    unsigned borrow = 0;
    for (int i = 0; i < 4; ++i) {
        const std::uint64_t bi = b[i] + borrow;
        const unsigned next = (bi < borrow) | (a[i] < bi);
        a[i] -= bi;
        borrow = next;
    }
}

// a >>= z for 0 < z < 256.
void u256_shr(U256& a, unsigned z)
{
    const unsigned limbs = z / 64;
    const unsigned bits = z % 64;
    for (unsigned i = 0; i < 4; ++i) {
        const unsigned src = i + limbs;
        std::uint64_t v = src < 4 ? a[src] >> bits : 0;
        if (bits != 0 && src + 1 < 4) v |= a[src + 1] << (64 - bits);
        a[i] = v;
    }
}

unsigned u256_ctz(const U256& a)
{
    for (unsigned i = 0; i < 4; ++i) {
        if (a[i] != 0) return 64 * i + static_cast<unsigned>(__builtin_ctzll(a[i]));
    }
    return 256;
}

U256 u256_from_fe(const Fe& a)
{
    return {a.n[0] | (a.n[1] << 52), (a.n[1] >> 12) | (a.n[2] << 40), (a.n[2] >> 24) | (a.n[3] << 28),
            (a.n[3] >> 36) | (a.n[4] << 16)};
}

// Jacobi symbol (a/n) for odd n: 1, -1, or 0 when they share a factor.
int jacobi_var(U256 a, U256 n)
{
    int t = 1;
    while (!u256_is_zero(a)) {
        const unsigned z = u256_ctz(a);
        if (z != 0) {
            u256_shr(a, z);
            const std::uint64_t n8 = n[0] & 7;
            if ((z & 1) != 0 && (n8 == 3 || n8 == 5)) t = -t;
        }
        if (u256_less(a, n)) {
            std::swap(a, n);
            if ((a[0] & 3) == 3 && (n[0] & 3) == 3) t = -t;
        }
        u256_sub(a, n);
    }
    return (n[0] == 1 && n[1] == 0 && n[2] == 0 && n[3] == 0) ? t : 0;
}

}  // namespace

bool fe_is_square_var(const Fe& x)
{
    Fe a = x;
    fe_normalize_var(a);
    if (fe_is_zero(a)) return true;
    static constexpr U256 P = {0xFFFFFFFEFFFFFC2FULL, 0xFFFFFFFFFFFFFFFFULL, 0xFFFFFFFFFFFFFFFFULL,
                               0xFFFFFFFFFFFFFFFFULL};
    return jacobi_var(u256_from_fe(a), P) == 1;
}

Fe fe_inv_var(const Fe& x)
{
    Fe a = x;
    fe_normalize_var(a);
    if (fe_is_zero(a)) return a;
    Signed62 f;
    for (int i = 0; i < 5; ++i) f.v[i] = P62[i];
    Signed62 g = from_fe(a);
    Signed62 d;
    Signed62 e;
    e.v[0] = 1;
    std::int64_t delta = 1;
    while (!is_zero(g)) {
        const Matrix t = divsteps_62_var(delta, static_cast<std::uint64_t>(f.v[0]), static_cast<std::uint64_t>(g.v[0]));
        reduce_once(d);
        reduce_once(e);
        update_fg(f, g, t);
        update_de(d, e, t);
    }
    // f = +-1 now, and f = d*a (mod p).
    if (is_negative(f)) {
        for (auto& limb : d.v) limb = -limb;
        // Renormalise the limbs after the negation.
        std::int64_t carry = 0;
        for (int i = 0; i < 4; ++i) {
            const std::int64_t t = d.v[i] + carry;
            d.v[i] = t & M62;
            carry = t >> 62;
        }
        d.v[4] += carry;
    }
    while (is_negative(d)) add_p(d, 1);
    while (cmp_p(d) >= 0) add_p(d, -1);
    return to_fe(d);
}

}  // namespace corvanta::liquid::ct
