// Scalar multiplication.
//
// ecmult_gen: k*G = sum over 64 nibbles of T[w][nibble], where T[w][i] = i*16^w*G + U
// for a fixed offset point U (so no entry is infinity), minus 64*U at the end. Every
// entry of a window is read and selected with conditional moves.
// ecmult_const: 4-bit fixed windows over 0..15 multiples of P, same selection rule.
// ecmult_var / ecmult_multi_var: Strauss with width-5 wNAF for the points and a width-12
// wNAF over a precomputed table of odd multiples of G.

#include <cstdlib>
#include <vector>

#include "liquid/crypto/hash.h"
#include "liquid/ct/group.h"

namespace corvanta::liquid::ct {
namespace {

constexpr int WINDOW_G = 12;
constexpr int TABLE_G = 1 << (WINDOW_G - 2);
constexpr int WINDOW_P = 5;
constexpr int TABLE_P = 1 << (WINDOW_P - 2);
constexpr int WNAF_LEN = 257;

// Offset point: the x = SHA256("corvanta ecmult offset") lifted (or the next hash if not
// on the curve). Nothing-up-my-sleeve, so no table entry or partial sum hits infinity.
Ge offset_point()
{
    Digest32 seed = sha256(base::as_bytes("corvanta ecmult offset"));
    for (;;) {
        Fe x;
        Ge p;
        if (fe_set_b32(x, std::span<const std::uint8_t, 32>{seed}) && ge_set_xquad(p, x)) return p;
        seed = sha256(seed);
    }
}

struct GenTable {
    Ge entries[64][16];
    Ge minus_64u;
};

const GenTable& gen_table()
{
    static const GenTable* table = [] {
        auto* t = new GenTable;
        const Ge u = offset_point();
        std::vector<Gej> points(64 * 16 + 1);
        Gej base = gej_from_ge(ge_generator());  // 16^w * G
        for (int w = 0; w < 64; ++w) {
            Gej acc = gej_from_ge(u);
            for (int i = 0; i < 16; ++i) {
                points[static_cast<std::size_t>(w * 16 + i)] = acc;
                acc = gej_add_var(acc, base);
            }
            for (int k = 0; k < 4; ++k) base = gej_double_var(base);
        }
        Gej u64 = gej_from_ge(u);
        for (int k = 0; k < 6; ++k) u64 = gej_double_var(u64);
        points[64 * 16] = gej_neg(u64);
        std::vector<Ge> affine(points.size());
        ge_set_all_gej_var(affine, points);
        for (int w = 0; w < 64; ++w) {
            for (int i = 0; i < 16; ++i) t->entries[w][i] = affine[static_cast<std::size_t>(w * 16 + i)];
        }
        t->minus_64u = affine[64 * 16];
        return t;
    }();
    return *table;
}

// Odd multiples 1P, 3P, ..., (2*count - 1)P as affine points (P finite).
void odd_multiples_var(std::span<Gej> out, const Gej& p)
{
    out[0] = p;
    const Gej p2 = gej_double_var(p);
    for (std::size_t i = 1; i < out.size(); ++i) out[i] = gej_add_var(out[i - 1], p2);
}

const std::vector<Ge>& g_odd_table()
{
    static const std::vector<Ge>* table = [] {
        std::vector<Gej> j(TABLE_G);
        odd_multiples_var(j, gej_from_ge(ge_generator()));
        auto* t = new std::vector<Ge>(TABLE_G);
        ge_set_all_gej_var(*t, j);
        return t;
    }();
    return *table;
}

// Width-w NAF of s: out[i] is 0 or odd in (-2^(w-1), 2^(w-1)); returns the length
// (index of the highest non-zero digit + 1).
int wnaf_var(int (&out)[WNAF_LEN], const Scalar& s, int w)
{
    for (int& d : out) d = 0;
    int bit = 0;
    int carry = 0;
    int last = -1;
    while (bit < 256) {
        if (static_cast<int>(scalar_get_bits(s, static_cast<unsigned>(bit), 1)) == carry) {
            ++bit;
            continue;
        }
        int now = w;
        if (now > 256 - bit) now = 256 - bit;
        int word = static_cast<int>(scalar_get_bits(s, static_cast<unsigned>(bit), static_cast<unsigned>(now))) + carry;
        carry = (word >> (w - 1)) & 1;
        word -= carry << w;
        out[bit] = word;
        last = bit;
        bit += now;
    }
    if (carry != 0) {
        out[256] = 1;
        last = 256;
    }
    return last + 1;
}

Ge table_entry_var(const std::vector<Ge>& table, std::size_t offset, int digit)
{
    if (digit > 0) return table[offset + static_cast<std::size_t>((digit - 1) / 2)];
    return ge_neg(table[offset + static_cast<std::size_t>((-digit - 1) / 2)]);
}

Gej strauss_var(std::span<const Gej> points, std::span<const Scalar> scalars, const Scalar* g_scalar)
{
    const std::size_t count = points.size();
    std::vector<Gej> jac(count * TABLE_P);
    std::vector<int> used;
    used.reserve(count);
    std::vector<std::array<int, WNAF_LEN>> wnafs(count);
    int max_len = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (points[i].infinity || scalar_is_zero(scalars[i])) continue;
        int digits[WNAF_LEN];
        const int len = wnaf_var(digits, scalars[i], WINDOW_P);
        std::copy(std::begin(digits), std::end(digits), wnafs[used.size()].begin());
        if (len > max_len) max_len = len;
        odd_multiples_var(std::span<Gej>{jac.data() + used.size() * TABLE_P, TABLE_P}, points[i]);
        used.push_back(static_cast<int>(i));
    }
    jac.resize(used.size() * TABLE_P);
    std::vector<Ge> table(jac.size());
    ge_set_all_gej_var(table, jac);

    int g_digits[WNAF_LEN] = {};
    if (g_scalar != nullptr && !scalar_is_zero(*g_scalar)) {
        const int len = wnaf_var(g_digits, *g_scalar, WINDOW_G);
        if (len > max_len) max_len = len;
    }
    const std::vector<Ge>& gt = g_odd_table();

    Gej r = gej_infinity();
    for (int bit = max_len - 1; bit >= 0; --bit) {
        r = gej_double_var(r);
        for (std::size_t k = 0; k < used.size(); ++k) {
            const int d = wnafs[k][static_cast<std::size_t>(bit)];
            if (d != 0) r = gej_add_ge_var(r, table_entry_var(table, k * TABLE_P, d));
        }
        const int dg = g_digits[bit];
        if (dg != 0) r = gej_add_ge_var(r, table_entry_var(gt, 0, dg));
    }
    return r;
}

}  // namespace

Gej ecmult_gen(const Scalar& k)
{
    const GenTable& t = gen_table();
    Gej r = gej_infinity();
    for (unsigned w = 0; w < 64; ++w) {
        const std::uint32_t nibble = scalar_get_bits(k, 4 * w, 4);
        Ge entry = t.entries[w][0];
        for (std::uint32_t i = 1; i < 16; ++i) ge_cmov(entry, t.entries[w][i], i == nibble);
        r = gej_add_ge(r, entry);
    }
    return gej_add_ge(r, t.minus_64u);
}

Gej ecmult_const(const Ge& p, const Scalar& k)
{
    // table[i] = i*P; building it depends only on P.
    Ge table[16];
    {
        Gej jac[16];
        jac[0] = gej_infinity();
        jac[1] = gej_from_ge(p);
        for (int i = 2; i < 16; ++i) jac[i] = gej_add_ge_var(jac[i - 1], p);
        ge_set_all_gej_var(table, jac);
    }
    Gej r = gej_infinity();
    for (int w = 63; w >= 0; --w) {
        if (w != 63) {
            for (int d = 0; d < 4; ++d) r = gej_double(r);
        }
        const std::uint32_t nibble = scalar_get_bits(k, 4 * static_cast<unsigned>(w), 4);
        Ge entry = table[0];
        for (std::uint32_t i = 1; i < 16; ++i) ge_cmov(entry, table[i], i == nibble);
        r = gej_add_ge(r, entry);
    }
    return r;
}

Gej ecmult_var(const Gej& a, const Scalar& na, const Scalar& ng)
{
    return strauss_var(std::span<const Gej>{&a, 1}, std::span<const Scalar>{&na, 1}, &ng);
}

Gej ecmult_multi_var(std::span<const Ge> points, std::span<const Scalar> scalars, const Scalar* g_scalar)
{
    std::vector<Gej> jac(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) jac[i] = gej_from_ge(points[i]);
    return strauss_var(jac, scalars, g_scalar);
}

}  // namespace corvanta::liquid::ct
