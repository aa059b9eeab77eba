// Eight-lane point arithmetic on AVX-512 IFMA (see lanes.h).
//
// An element is five vectors, limb k of the eight lanes in vector k. Products need every
// limb below 2^52 (IFMA reads only the low 52 bits of its inputs): "tight" elements.
// Products and `tighten` give tight results; sums and differences are loose until
// tightened. Only functions carrying the target attribute use the wide instructions, so
// the rest of the library still runs on any x86-64.

#include "liquid/ct/lanes.h"

// GCC 12's AVX-512 headers start some results from a self-initialised "undefined" value,
// which its flow analysis reports as uninitialised once enough of them are inlined into
// one function (the square root's long chain).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wuninitialized"
#endif
#include <immintrin.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <vector>

#include "liquid/ct/group.h"

namespace corvanta::liquid::ct {
namespace {

std::atomic<bool> g_wide_off{false};

bool processor_has_lanes()
{
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512ifma");
    }();
    return has;
}

}  // namespace

bool wide_lanes_enabled() { return !g_wide_off.load(std::memory_order_relaxed) && processor_has_lanes(); }

void set_wide_lanes(bool on) { g_wide_off.store(!on, std::memory_order_relaxed); }

namespace lanes_detail {
namespace {

#define CORVANTA_LANES __attribute__((target("avx512f,avx512ifma"))) inline __attribute__((always_inline))

constexpr std::uint64_t M52 = 0xFFFFFFFFFFFFFULL;
constexpr std::uint64_t M48 = 0xFFFFFFFFFFFFULL;
constexpr std::uint64_t P0 = 0xFFFFEFFFFFC2FULL;
constexpr std::uint64_t R256 = 0x1000003D1ULL;   // 2^256 mod p
constexpr std::uint64_t R260 = 0x1000003D10ULL;  // 2^260 mod p
// Differences add 2^11 p first: enough for a subtrahend with limbs up to 2^59.
constexpr int SUB_SHIFT = 11;

struct V {
    __m512i n[5];
};

CORVANTA_LANES __m512i splat(std::uint64_t v) { return _mm512_set1_epi64(static_cast<long long>(v)); }

// Limbs below 2^63 -> tight: the bits above 2^256 fold onto limb 0 first, then one carry
// pass leaves limbs 0..3 below 2^52 and limb 4 below 2^48 + 2^12.
CORVANTA_LANES void tighten(V& a)
{
    const __m512i m52 = splat(M52);
    const __m512i t = _mm512_srli_epi64(a.n[4], 48);
    a.n[4] = _mm512_and_si512(a.n[4], splat(M48));
    a.n[0] = _mm512_madd52lo_epu64(a.n[0], t, splat(R256));
    for (int k = 0; k < 4; ++k) {
        a.n[k + 1] = _mm512_add_epi64(a.n[k + 1], _mm512_srli_epi64(a.n[k], 52));
        a.n[k] = _mm512_and_si512(a.n[k], m52);
    }
}

// The ten product columns (each below 2^57) reduced to a tight element.
CORVANTA_LANES V reduce(__m512i (&c)[10])
{
    const __m512i zero = _mm512_setzero_si512();
    // Columns 5..9 to 52 bits, the carry out of 9 in c10 (below 2^6).
    const __m512i m52 = splat(M52);
    for (int k = 5; k < 9; ++k) {
        c[k + 1] = _mm512_add_epi64(c[k + 1], _mm512_srli_epi64(c[k], 52));
        c[k] = _mm512_and_si512(c[k], m52);
    }
    const __m512i c10 = _mm512_srli_epi64(c[9], 52);
    c[9] = _mm512_and_si512(c[9], m52);
    // Column k >= 5 stands at 2^260 * 2^(52 (k-5)) = R260 * 2^(52 (k-5)). What lands at
    // 2^260 again (the top of column 9's fold, and column 10 at 2^520 = R260 * 2^260)
    // is gathered in `top` and folded once more.
    const __m512i r = splat(R260);
    __m512i top = _mm512_madd52lo_epu64(zero, c10, r);
    for (int k = 5; k < 9; ++k) {
        c[k - 5] = _mm512_madd52lo_epu64(c[k - 5], c[k], r);
        c[k - 4] = _mm512_madd52hi_epu64(c[k - 4], c[k], r);
    }
    c[4] = _mm512_madd52lo_epu64(c[4], c[9], r);
    top = _mm512_madd52hi_epu64(top, c[9], r);
    c[0] = _mm512_madd52lo_epu64(c[0], top, r);
    c[1] = _mm512_madd52hi_epu64(c[1], top, r);
    V out;
    for (int k = 0; k < 5; ++k) out.n[k] = c[k];
    tighten(out);
    return out;
}

// a * b for tight a and b; tight result.
CORVANTA_LANES V mul(const V& a, const V& b)
{
    __m512i c[10];
    for (auto& column : c) column = _mm512_setzero_si512();
    for (int i = 0; i < 5; ++i) {
        for (int j = 0; j < 5; ++j) {
            c[i + j] = _mm512_madd52lo_epu64(c[i + j], a.n[i], b.n[j]);
            c[i + j + 1] = _mm512_madd52hi_epu64(c[i + j + 1], a.n[i], b.n[j]);
        }
    }
    return reduce(c);
}

// a^2: each cross product once, the columns doubled, then the squares of the limbs.
CORVANTA_LANES V sqr(const V& a)
{
    __m512i c[10];
    for (auto& column : c) column = _mm512_setzero_si512();
    for (int i = 0; i < 5; ++i) {
        for (int j = i + 1; j < 5; ++j) {
            c[i + j] = _mm512_madd52lo_epu64(c[i + j], a.n[i], a.n[j]);
            c[i + j + 1] = _mm512_madd52hi_epu64(c[i + j + 1], a.n[i], a.n[j]);
        }
    }
    for (auto& column : c) column = _mm512_slli_epi64(column, 1);
    for (int i = 0; i < 5; ++i) {
        c[2 * i] = _mm512_madd52lo_epu64(c[2 * i], a.n[i], a.n[i]);
        c[2 * i + 1] = _mm512_madd52hi_epu64(c[2 * i + 1], a.n[i], a.n[i]);
    }
    return reduce(c);
}

CORVANTA_LANES V add(const V& a, const V& b)
{
    V r;
    for (int k = 0; k < 5; ++k) r.n[k] = _mm512_add_epi64(a.n[k], b.n[k]);
    return r;
}

CORVANTA_LANES V shl(const V& a, unsigned bits)
{
    V r;
    for (int k = 0; k < 5; ++k) r.n[k] = _mm512_slli_epi64(a.n[k], bits);
    return r;
}

// a - b (a's limbs below 2^62, b's below 2^59); tight result.
CORVANTA_LANES V sub(const V& a, const V& b)
{
    V r;
    r.n[0] = _mm512_sub_epi64(_mm512_add_epi64(a.n[0], splat(P0 << SUB_SHIFT)), b.n[0]);
    for (int k = 1; k < 4; ++k) r.n[k] = _mm512_sub_epi64(_mm512_add_epi64(a.n[k], splat(M52 << SUB_SHIFT)), b.n[k]);
    r.n[4] = _mm512_sub_epi64(_mm512_add_epi64(a.n[4], splat(M48 << SUB_SHIFT)), b.n[4]);
    tighten(r);
    return r;
}

struct Point {
    V x;
    V y;
    V z;
};

// 2a: L = 3x^2, S = y^2, T = x S; x' = L^2 - 8T, y' = L (4T - x') - 8 S^2, z' = 2 y z.
CORVANTA_LANES void double_point(Point& a)
{
    const V s = sqr(a.y);
    const V t = mul(a.x, s);
    const V xx = sqr(a.x);
    V l = add(add(xx, xx), xx);
    tighten(l);
    V z = shl(mul(a.y, a.z), 1);
    tighten(z);
    const V x = sub(sqr(l), shl(t, 3));
    a.y = sub(mul(l, sub(shl(t, 2), x)), shl(sqr(s), 3));
    a.x = x;
    a.z = z;
}

// a += (bx, by), both finite, a != +-b (else z becomes 0).
CORVANTA_LANES void add_affine(Point& a, const V& bx, const V& by)
{
    const V z2 = sqr(a.z);
    const V u2 = mul(bx, z2);
    const V s2 = mul(by, mul(a.z, z2));
    const V h = sub(u2, a.x);
    const V rr = sub(s2, a.y);
    const V hh = sqr(h);
    const V hhh = mul(h, hh);
    const V v = mul(a.x, hh);
    const V x = sub(sqr(rr), add(add(v, v), hhh));
    a.y = sub(mul(rr, sub(v, x)), mul(a.y, hhh));
    a.x = x;
    a.z = mul(a.z, h);
}

CORVANTA_LANES __m512i gather(const std::uint64_t* addresses, int offset)
{
    const __m512i where = _mm512_add_epi64(_mm512_loadu_si512(addresses), splat(static_cast<std::uint64_t>(offset)));
    return _mm512_i64gather_epi64(where, nullptr, 1);
}

// One coordinate of every lane's entry, as limbs.
CORVANTA_LANES V load(const std::uint64_t* addresses, bool words)
{
    V r;
    if (!words) {
        for (int k = 0; k < 5; ++k) r.n[k] = gather(addresses, 8 * k);
        return r;
    }
    const __m512i w0 = gather(addresses, 0);
    const __m512i w1 = gather(addresses, 8);
    const __m512i w2 = gather(addresses, 16);
    const __m512i w3 = gather(addresses, 24);
    const __m512i m52 = splat(M52);
    r.n[0] = _mm512_and_si512(w0, m52);
    r.n[1] = _mm512_and_si512(_mm512_or_si512(_mm512_srli_epi64(w0, 52), _mm512_slli_epi64(w1, 12)), m52);
    r.n[2] = _mm512_and_si512(_mm512_or_si512(_mm512_srli_epi64(w1, 40), _mm512_slli_epi64(w2, 24)), m52);
    r.n[3] = _mm512_and_si512(_mm512_or_si512(_mm512_srli_epi64(w2, 28), _mm512_slli_epi64(w3, 36)), m52);
    r.n[4] = _mm512_srli_epi64(w3, 16);
    return r;
}

// y -> -y in the lanes of `mask`, for a normalised y: 2p - y, carried (below 2p). The same
// work whatever the mask holds, so a secret mask may be given.
CORVANTA_LANES void negate_masked(V& y, __mmask8 mask)
{
    V n;
    n.n[0] = _mm512_sub_epi64(splat(2 * P0), y.n[0]);
    for (int k = 1; k < 4; ++k) n.n[k] = _mm512_sub_epi64(splat(2 * M52), y.n[k]);
    n.n[4] = _mm512_sub_epi64(splat(2 * M48), y.n[4]);
    const __m512i m52 = splat(M52);
    for (int k = 0; k < 4; ++k) {
        n.n[k + 1] = _mm512_add_epi64(n.n[k + 1], _mm512_srli_epi64(n.n[k], 52));
        n.n[k] = _mm512_and_si512(n.n[k], m52);
    }
    for (int k = 0; k < 5; ++k) y.n[k] = _mm512_mask_blend_epi64(mask, y.n[k], n.n[k]);
}

// As negate_masked, skipped when no lane is to be negated: for masks of public data only.
CORVANTA_LANES void negate_lanes(V& y, __mmask8 mask)
{
    if (mask != 0) negate_masked(y, mask);
}

CORVANTA_LANES void store(std::uint64_t (&out)[5][WIDTH], const V& a)
{
    for (int k = 0; k < 5; ++k) _mm512_storeu_si512(out[k], a.n[k]);
}

CORVANTA_LANES V load_rows(const std::uint64_t* at)
{
    V r;
    for (int k = 0; k < 5; ++k) r.n[k] = _mm512_loadu_si512(at + 8 * k);
    return r;
}

CORVANTA_LANES void store_rows(std::uint64_t* at, const V& a)
{
    for (int k = 0; k < 5; ++k) _mm512_storeu_si512(at + 8 * k, a.n[k]);
}

// Element i of a row block: five limbs of eight lanes.
constexpr std::size_t ELEMENT = 5 * WIDTH;

// d[r] = 1 / d[r] for rows of non-zero tight elements: a chain of products down each
// lane, the eight lane totals inverted with one scalar inversion, then back up.
__attribute__((target("avx512f,avx512ifma"))) void invert_rows(std::uint64_t* d, std::uint64_t* prefix,
                                                               std::size_t rows)
{
    V acc = load_rows(d);
    store_rows(prefix, acc);
    for (std::size_t r = 1; r < rows; ++r) {
        acc = mul(acc, load_rows(d + r * ELEMENT));
        store_rows(prefix + r * ELEMENT, acc);
    }
    alignas(64) std::uint64_t totals[5][WIDTH];
    store(totals, acc);
    Fe lane[WIDTH];
    Fe lane_prefix[WIDTH];
    for (std::size_t l = 0; l < WIDTH; ++l) {
        for (int k = 0; k < 5; ++k) lane[l].n[k] = totals[k][l];
        lane_prefix[l] = l == 0 ? lane[0] : fe_mul(lane_prefix[l - 1], lane[l]);
    }
    Fe inverse = fe_inv_var(lane_prefix[WIDTH - 1]);
    for (std::size_t l = WIDTH; l-- > 0;) {
        const Fe mine = l == 0 ? inverse : fe_mul(inverse, lane_prefix[l - 1]);
        if (l > 0) inverse = fe_mul(inverse, lane[l]);
        for (int k = 0; k < 5; ++k) totals[k][l] = mine.n[k];
    }
    V inv;
    for (int k = 0; k < 5; ++k) inv.n[k] = _mm512_loadu_si512(totals[k]);
    for (std::size_t r = rows; r-- > 1;) {
        const V here = mul(inv, load_rows(prefix + (r - 1) * ELEMENT));
        inv = mul(inv, load_rows(d + r * ELEMENT));
        store_rows(d + r * ELEMENT, here);
    }
    store_rows(d, inv);
}

// The multiples, row by row: xs and ys hold [entry][row] elements, entry 0 the points.
__attribute__((target("avx512f,avx512ifma"))) void odd_multiples_rows(std::uint64_t* xs, std::uint64_t* ys,
                                                                      std::size_t rows, std::size_t count,
                                                                      const Fe& beta_fe, std::uint64_t* lambda_xs)
{
    const auto d = std::make_unique_for_overwrite<std::uint64_t[]>(rows * ELEMENT);
    const auto prefix = std::make_unique_for_overwrite<std::uint64_t[]>(rows * ELEMENT);
    const auto two_x = std::make_unique_for_overwrite<std::uint64_t[]>(rows * ELEMENT);
    const auto two_y = std::make_unique_for_overwrite<std::uint64_t[]>(rows * ELEMENT);
    const auto at = [&](std::uint64_t* base, std::size_t entry, std::size_t row) {
        return base + (entry * rows + row) * ELEMENT;
    };
    // 2P: slope 3x^2 / 2y.
    for (std::size_t r = 0; r < rows; ++r) {
        const V y = load_rows(at(ys, 0, r));
        V twice = add(y, y);
        tighten(twice);
        store_rows(d.get() + r * ELEMENT, twice);
    }
    invert_rows(d.get(), prefix.get(), rows);
    for (std::size_t r = 0; r < rows; ++r) {
        const V x = load_rows(at(xs, 0, r));
        const V y = load_rows(at(ys, 0, r));
        const V xx = sqr(x);
        V three = add(add(xx, xx), xx);
        tighten(three);
        const V slope = mul(three, load_rows(d.get() + r * ELEMENT));
        const V tx = sub(sqr(slope), add(x, x));
        const V ty = sub(mul(slope, sub(x, tx)), y);
        store_rows(two_x.get() + r * ELEMENT, tx);
        store_rows(two_y.get() + r * ELEMENT, ty);
    }
    for (std::size_t e = 1; e < count; ++e) {
        for (std::size_t r = 0; r < rows; ++r) {
            store_rows(d.get() + r * ELEMENT, sub(load_rows(two_x.get() + r * ELEMENT), load_rows(at(xs, e - 1, r))));
        }
        invert_rows(d.get(), prefix.get(), rows);
        for (std::size_t r = 0; r < rows; ++r) {
            const V ax = load_rows(at(xs, e - 1, r));
            const V ay = load_rows(at(ys, e - 1, r));
            const V bx = load_rows(two_x.get() + r * ELEMENT);
            const V by = load_rows(two_y.get() + r * ELEMENT);
            const V slope = mul(sub(by, ay), load_rows(d.get() + r * ELEMENT));
            const V x = sub(sqr(slope), add(ax, bx));
            store_rows(at(xs, e, r), x);
            store_rows(at(ys, e, r), sub(mul(slope, sub(ax, x)), ay));
        }
    }
    V beta;
    for (int k = 0; k < 5; ++k) beta.n[k] = splat(beta_fe.n[k]);
    for (std::size_t e = 0; e < count; ++e) {
        for (std::size_t r = 0; r < rows; ++r) store_rows(at(lambda_xs, e, r), mul(load_rows(at(xs, e, r)), beta));
    }
}

CORVANTA_LANES V sqr_n(V a, int n)
{
    for (int i = 0; i < n; ++i) a = sqr(a);
    return a;
}

// a^((p+1)/4) by the addition chain of the portable square root: (p+1)/4 is 223 ones, a
// zero, 22 ones, four zeros, two ones and two zeros.
__attribute__((target("avx512f,avx512ifma"))) void sqrt_rows(std::uint64_t (&limbs)[5][WIDTH])
{
    V x1;
    for (int k = 0; k < 5; ++k) x1.n[k] = _mm512_loadu_si512(limbs[k]);
    tighten(x1);
    const V x2 = mul(sqr(x1), x1);
    const V x3 = mul(sqr(x2), x1);
    const V x6 = mul(sqr_n(x3, 3), x3);
    const V x9 = mul(sqr_n(x6, 3), x3);
    const V x11 = mul(sqr_n(x9, 2), x2);
    const V x22 = mul(sqr_n(x11, 11), x11);
    const V x44 = mul(sqr_n(x22, 22), x22);
    const V x88 = mul(sqr_n(x44, 44), x44);
    const V x176 = mul(sqr_n(x88, 88), x88);
    const V x220 = mul(sqr_n(x176, 44), x44);
    const V x223 = mul(sqr_n(x220, 3), x3);
    V r = sqr_n(x223, 1);
    r = mul(sqr_n(r, 22), x22);
    r = mul(sqr_n(r, 6), x2);
    r = sqr_n(r, 2);
    store(limbs, r);
}

__attribute__((target("avx512f,avx512ifma"))) void run(std::span<const Addition> additions, Sums& out)
{
    const Addition& first = additions[0];
    Point acc;
    acc.x = load(first.x, first.words);
    acc.y = load(first.y, first.words);
    negate_lanes(acc.y, first.negate);
    for (auto& limb : acc.z.n) limb = _mm512_setzero_si512();
    acc.z.n[0] = splat(1);
    int position = first.position;
    for (std::size_t i = 1; i < additions.size(); ++i) {
        const Addition& a = additions[i];
        for (; position > a.position; --position) double_point(acc);
        const V bx = load(a.x, a.words);
        V by = load(a.y, a.words);
        negate_lanes(by, a.negate);
        if (a.lanes == 0xFF) {
            add_affine(acc, bx, by);
        } else {
            Point sum = acc;
            add_affine(sum, bx, by);
            for (int k = 0; k < 5; ++k) {
                acc.x.n[k] = _mm512_mask_blend_epi64(a.lanes, acc.x.n[k], sum.x.n[k]);
                acc.y.n[k] = _mm512_mask_blend_epi64(a.lanes, acc.y.n[k], sum.y.n[k]);
                acc.z.n[k] = _mm512_mask_blend_epi64(a.lanes, acc.z.n[k], sum.z.n[k]);
            }
        }
    }
    for (; position > 0; --position) double_point(acc);
    store(out.x, acc.x);
    store(out.y, acc.y);
    store(out.z, acc.z);
}

// The entry of every lane's digit: all eight entries read, the wanted one blended in,
// the sign applied to every lane and kept where it is negative.
CORVANTA_LANES void select_secret(V& x, V& y, const SecretTable& table, const SecretDigits& digits)
{
    const __m512i index = _mm512_loadu_si512(digits.index);
    for (int k = 0; k < 5; ++k) {
        x.n[k] = _mm512_setzero_si512();
        y.n[k] = _mm512_setzero_si512();
    }
    for (std::size_t m = 0; m < SECRET_ENTRIES; ++m) {
        const __mmask8 take = _mm512_cmpeq_epi64_mask(index, splat(m));
        for (int k = 0; k < 5; ++k) {
            x.n[k] = _mm512_mask_blend_epi64(take, x.n[k], _mm512_loadu_si512(table.x[m][k]));
            y.n[k] = _mm512_mask_blend_epi64(take, y.n[k], _mm512_loadu_si512(table.y[m][k]));
        }
    }
    const __m512i negative = _mm512_loadu_si512(digits.negative);
    negate_masked(y, _mm512_test_epi64_mask(negative, negative));
}

__attribute__((target("avx512f,avx512ifma"))) void run_secret(const SecretTable& table,
                                                              std::span<const SecretDigits> windows, Sums& out)
{
    Point acc;
    select_secret(acc.x, acc.y, table, windows[0]);
    for (auto& limb : acc.z.n) limb = _mm512_setzero_si512();
    acc.z.n[0] = splat(1);
    V x;
    V y;
    for (std::size_t w = 1; w < windows.size(); ++w) {
        for (int d = 0; d < 4; ++d) double_point(acc);
        select_secret(x, y, table, windows[w]);
        add_affine(acc, x, y);
    }
    for (int d = 0; d < 4; ++d) double_point(acc);
    store(out.x, acc.x);
    store(out.y, acc.y);
    store(out.z, acc.z);
}

}  // namespace

void run_lanes(std::span<const Addition> additions, Sums& out)
{
    if (additions.empty()) return;
    run(additions, out);
}

void run_secret_lanes(const SecretTable& table, std::span<const SecretDigits> windows, Sums& out)
{
    if (windows.empty()) return;
    run_secret(table, windows, out);
}

}  // namespace lanes_detail

bool odd_multiples_many_var(std::span<const Ge> points, std::size_t count, const Fe& beta, std::span<Ge* const> out,
                            std::span<Fe* const> lambda_x)
{
    using lanes_detail::ELEMENT;
    using lanes_detail::WIDTH;
    if (!wide_lanes_enabled() || points.size() < WIDTH || count == 0) return false;
    // Point p sits in lane p % 8 of row p / 8; the last row repeats point 0 where it
    // runs short.
    const std::size_t rows = (points.size() + WIDTH - 1) / WIDTH;
    // Every element is written before it is read: no zeroing (a proof's are some 200 KB).
    const auto xs = std::make_unique_for_overwrite<std::uint64_t[]>(count * rows * ELEMENT);
    const auto ys = std::make_unique_for_overwrite<std::uint64_t[]>(count * rows * ELEMENT);
    const auto lambda_xs = std::make_unique_for_overwrite<std::uint64_t[]>(count * rows * ELEMENT);
    for (std::size_t r = 0; r < rows; ++r) {
        for (std::size_t l = 0; l < WIDTH; ++l) {
            const std::size_t p = r * WIDTH + l;
            const Ge& point = points[p < points.size() ? p : 0];
            for (std::size_t k = 0; k < 5; ++k) {
                xs[r * ELEMENT + k * WIDTH + l] = point.x.n[k];
                ys[r * ELEMENT + k * WIDTH + l] = point.y.n[k];
            }
        }
    }
    lanes_detail::odd_multiples_rows(xs.get(), ys.get(), rows, count, beta, lambda_xs.get());
    for (std::size_t p = 0; p < points.size(); ++p) {
        const std::size_t r = p / WIDTH;
        const std::size_t l = p % WIDTH;
        for (std::size_t e = 0; e < count; ++e) {
            const std::size_t base = (e * rows + r) * ELEMENT + l;
            Ge& g = out[p][e];
            Fe& lx = lambda_x[p][e];
            for (std::size_t k = 0; k < 5; ++k) {
                g.x.n[k] = xs[base + k * WIDTH];
                g.y.n[k] = ys[base + k * WIDTH];
                lx.n[k] = lambda_xs[base + k * WIDTH];
            }
            g.infinity = false;
        }
    }
    return true;
}

bool sqrt_many_var(std::span<const Fe> rhs, std::span<Fe> roots) { return sqrt_many(rhs, roots); }

bool sqrt_many(std::span<const Fe> rhs, std::span<Fe> roots)
{
    using lanes_detail::WIDTH;
    if (!wide_lanes_enabled()) return false;
    for (std::size_t done = 0; done < rhs.size(); done += WIDTH) {
        const std::size_t n = std::min(WIDTH, rhs.size() - done);
        alignas(64) std::uint64_t limbs[5][WIDTH];
        for (std::size_t l = 0; l < WIDTH; ++l) {
            Fe a = rhs[done + (l < n ? l : 0)];
            fe_normalize_weak(a);  // tighten() takes limbs below 2^63; this keeps them tight
            for (std::size_t k = 0; k < 5; ++k) limbs[k][l] = a.n[k];
        }
        lanes_detail::sqrt_rows(limbs);
        for (std::size_t l = 0; l < n; ++l) {
            Fe& r = roots[done + l];
            for (std::size_t k = 0; k < 5; ++k) r.n[k] = limbs[k][l];
            fe_normalize(r);
        }
    }
    return true;
}

bool double_many_var(std::span<const Ge> points, unsigned doublings, std::span<Gej> out)
{
    using lanes_detail::WIDTH;
    if (!wide_lanes_enabled()) return false;
    const auto address = [](const Fe& f) { return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(f.n)); };
    for (std::size_t done = 0; done < points.size(); done += WIDTH) {
        const std::size_t n = std::min(WIDTH, points.size() - done);
        // One addition starts every lane's sum at its point; the rest is doublings.
        lanes_detail::Addition start;
        start.position = static_cast<std::uint16_t>(doublings);
        for (std::size_t l = 0; l < WIDTH; ++l) {
            const Ge& p = points[done + (l < n ? l : 0)];
            start.x[l] = address(p.x);
            start.y[l] = address(p.y);
        }
        lanes_detail::Sums sums;
        lanes_detail::run_lanes(std::span<const lanes_detail::Addition>{&start, 1}, sums);
        for (std::size_t l = 0; l < n; ++l) {
            Gej& r = out[done + l];
            for (int k = 0; k < 5; ++k) {
                r.x.n[k] = sums.x[k][l];
                r.y.n[k] = sums.y[k][l];
                r.z.n[k] = sums.z[k][l];
            }
            r.infinity = false;  // no point of order 2^k: a finite point stays finite
        }
    }
    return true;
}

}  // namespace corvanta::liquid::ct
