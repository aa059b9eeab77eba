// Scalar multiplication.
//
// ecmult_gen: k*G = sum over 64 nibbles of T[w][nibble], where T[w][i] = i*16^w*G + 2^w*U
// for a fixed offset point U (so no entry is infinity), minus (2^64 - 1)*U at the end. Every
// entry of a window is read and selected with conditional moves.
// ecmult_const: 4-bit fixed windows over 0..15 multiples of P, same selection rule.
// ecmult_var / ecmult_multi_var: Strauss with width-5 wNAF for the points and a width-12
// wNAF over a precomputed table of odd multiples of G; every scalar is first split with
// the curve's endomorphism into two halves of about 128 bits.

#include <array>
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

__extension__ typedef unsigned __int128 u128;

// The endomorphism (x, y) -> (beta*x, y) multiplies points by lambda (beta^3 = 1 mod p,
// lambda^3 = 1 mod n). Splitting k = k1 + k2*lambda with |k1|, |k2| < 2^128 halves the
// doublings of a variable-time multiplication.
constexpr Scalar LAMBDA{{0xDF02967C1B23BD72ULL, 0x122E22EA20816678ULL, 0xA5261C028812645AULL, 0x5363AD4CC05C30E0ULL}};
// -b1 and -b2 of the short lattice basis (a1 + b1*lambda = a2 + b2*lambda = 0 mod n).
constexpr Scalar MINUS_B1{{0x6F547FA90ABFE4C3ULL, 0xE4437ED6010E8828ULL, 0, 0}};
constexpr Scalar MINUS_B2{{0xD765CDA83DB1562CULL, 0x8A280AC50774346DULL, 0xFFFFFFFFFFFFFFFEULL, 0xFFFFFFFFFFFFFFFFULL}};
// round(2^384 * b2 / n) and round(2^384 * -b1 / n).
constexpr std::uint64_t G1[4] = {0xE893209A45DBB031ULL, 0x3DAA8A1471E8CA7FULL, 0xE86C90E49284EB15ULL, 0x3086D221A7D46BCDULL};
constexpr std::uint64_t G2[4] = {0x1571B4AE8AC47F71ULL, 0x221208AC9DF506C6ULL, 0x6F547FA90ABFE4C4ULL, 0xE4437ED6010E8828ULL};

// round(k * g / 2^384).
Scalar mul_shift_384(const Scalar& k, const std::uint64_t (&g)[4])
{
    std::uint64_t l[8] = {};
    for (int i = 0; i < 4; ++i) {
        u128 carry = 0;
        for (int j = 0; j < 4; ++j) {
            const u128 t = static_cast<u128>(k.d[i]) * g[j] + l[i + j] + carry;
            l[i + j] = static_cast<std::uint64_t>(t);
            carry = t >> 64;
        }
        l[i + 4] = static_cast<std::uint64_t>(carry);
    }
    const std::uint64_t round = l[5] >> 63;
    Scalar r;
    u128 t = static_cast<u128>(l[6]) + round;
    r.d[0] = static_cast<std::uint64_t>(t);
    r.d[1] = l[7] + static_cast<std::uint64_t>(t >> 64);
    return r;
}

void split_lambda(Scalar& k1, Scalar& k2, const Scalar& k)
{
    const Scalar c1 = mul_shift_384(k, G1);
    const Scalar c2 = mul_shift_384(k, G2);
    k2 = scalar_add(scalar_mul(c1, MINUS_B1), scalar_mul(c2, MINUS_B2));
    k1 = scalar_add(k, scalar_negate(scalar_mul(k2, LAMBDA)));
}

// k > n/2. Variable time.
bool scalar_is_high_var(const Scalar& k)
{
    constexpr std::uint64_t HALF[4] = {0xDFE92F46681B20A0ULL, 0x5D576E7357A4501DULL, 0xFFFFFFFFFFFFFFFFULL,
                                       0x7FFFFFFFFFFFFFFFULL};
    for (int i = 3; i >= 0; --i) {
        if (k.d[i] != HALF[i]) return k.d[i] > HALF[i];
    }
    return false;
}

const Fe& beta()
{
    static const Fe b = [] {
        static constexpr std::uint8_t bytes[32] = {0x7a, 0xe9, 0x6a, 0x2b, 0x65, 0x7c, 0x07, 0x10, 0x6e, 0x64, 0x47,
                                                   0x9e, 0xac, 0x34, 0x34, 0xe9, 0x9c, 0xf0, 0x49, 0x75, 0x12, 0xf5,
                                                   0x89, 0x95, 0xc1, 0x39, 0x6c, 0x28, 0x71, 0x95, 0x01, 0xee};
        Fe f;
        (void)fe_set_b32(f, std::span<const std::uint8_t, 32>{bytes});
        return f;
    }();
    return b;
}

Ge lambda_point(const Ge& p)
{
    Ge r = p;
    r.x = fe_mul(p.x, beta());
    fe_normalize_var(r.x);
    return r;
}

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
    Ge minus_offset;  // -(2^64 - 1)*U
};

// entries[w][i] = i*16^w*G + 2^w*U: after w windows the sum carries (2^w - 1)*U and the
// next entry 2^w*U, so a partial sum never equals an entry or its negation.
const GenTable& gen_table()
{
    static const GenTable* table = [] {
        auto* t = new GenTable;
        std::vector<Gej> points(64 * 16 + 1);
        Gej base = gej_from_ge(ge_generator());  // 16^w * G
        Gej offset = gej_from_ge(offset_point());  // 2^w * U
        Gej total = gej_infinity();                // (2^w - 1) * U
        for (int w = 0; w < 64; ++w) {
            Gej acc = offset;
            for (int i = 0; i < 16; ++i) {
                points[static_cast<std::size_t>(w * 16 + i)] = acc;
                acc = gej_add_var(acc, base);
            }
            total = gej_add_var(total, offset);
            offset = gej_double_var(offset);
            for (int k = 0; k < 4; ++k) base = gej_double_var(base);
        }
        points[64 * 16] = gej_neg(total);
        std::vector<Ge> affine(points.size());
        ge_set_all_gej_var(affine, points);
        for (int w = 0; w < 64; ++w) {
            for (int i = 0; i < 16; ++i) t->entries[w][i] = affine[static_cast<std::size_t>(w * 16 + i)];
        }
        t->minus_offset = affine[64 * 16];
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

// Odd multiples of G followed by the same multiples of lambda*G.
const std::vector<Ge>& g_odd_table()
{
    static const std::vector<Ge>* table = [] {
        std::vector<Gej> j(TABLE_G);
        odd_multiples_var(j, gej_from_ge(ge_generator()));
        auto* t = new std::vector<Ge>(2 * TABLE_G);
        ge_set_all_gej_var(std::span<Ge>{t->data(), TABLE_G}, j);
        for (int i = 0; i < TABLE_G; ++i) (*t)[TABLE_G + i] = lambda_point((*t)[i]);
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

// The entry for `digit`, negated when exactly one of the digit and the stream is negative.
Ge table_entry_signed_var(const std::vector<Ge>& table, std::size_t offset, int digit, bool negate)
{
    const int magnitude = digit < 0 ? -digit : digit;
    const Ge& e = table[offset + static_cast<std::size_t>((magnitude - 1) / 2)];
    return ((digit < 0) != negate) ? ge_neg(e) : e;
}

// One wNAF stream: digits over a table slice, with the sign of the split half folded in.
struct Stream {
    std::array<int, WNAF_LEN> digits{};
    std::size_t offset = 0;
    bool negate = false;
    const std::vector<Ge>* table = nullptr;
};

Gej strauss_var(std::span<const Gej> points, std::span<const Scalar> scalars, const Scalar* g_scalar)
{
    const std::size_t count = points.size();
    std::vector<Gej> jac;
    jac.reserve(count * TABLE_P);
    std::vector<std::size_t> used;
    std::vector<std::pair<Scalar, Scalar>> halves;
    for (std::size_t i = 0; i < count; ++i) {
        if (points[i].infinity || scalar_is_zero(scalars[i])) continue;
        jac.resize(jac.size() + TABLE_P);
        odd_multiples_var(std::span<Gej>{jac.data() + jac.size() - TABLE_P, TABLE_P}, points[i]);
        Scalar k1;
        Scalar k2;
        split_lambda(k1, k2, scalars[i]);
        halves.emplace_back(k1, k2);
        used.push_back(i);
    }
    // Affine tables: for point k, entries [2k*T, 2k*T + T) are odd multiples of P_k and
    // [2k*T + T, 2(k+1)*T) the same multiples of lambda*P_k.
    std::vector<Ge> affine(jac.size());
    ge_set_all_gej_var(affine, jac);
    std::vector<Ge> table(2 * jac.size());
    for (std::size_t k = 0; k < used.size(); ++k) {
        for (std::size_t e = 0; e < TABLE_P; ++e) {
            table[2 * k * TABLE_P + e] = affine[k * TABLE_P + e];
            table[2 * k * TABLE_P + TABLE_P + e] = lambda_point(affine[k * TABLE_P + e]);
        }
    }

    std::vector<Stream> streams;
    streams.reserve(2 * used.size() + 2);
    int max_len = 0;
    auto add_stream = [&](Scalar k, const std::vector<Ge>* tab, std::size_t offset, int window) {
        Stream st;
        st.negate = scalar_is_high_var(k);
        if (st.negate) k = scalar_negate(k);
        if (scalar_is_zero(k)) return;
        int digits[WNAF_LEN];
        const int len = wnaf_var(digits, k, window);
        std::copy(std::begin(digits), std::end(digits), st.digits.begin());
        st.offset = offset;
        st.table = tab;
        if (len > max_len) max_len = len;
        streams.push_back(st);
    };
    for (std::size_t k = 0; k < used.size(); ++k) {
        add_stream(halves[k].first, &table, 2 * k * TABLE_P, WINDOW_P);
        add_stream(halves[k].second, &table, 2 * k * TABLE_P + TABLE_P, WINDOW_P);
    }
    if (g_scalar != nullptr && !scalar_is_zero(*g_scalar)) {
        Scalar g1;
        Scalar g2;
        split_lambda(g1, g2, *g_scalar);
        add_stream(g1, &g_odd_table(), 0, WINDOW_G);
        add_stream(g2, &g_odd_table(), TABLE_G, WINDOW_G);
    }

    Gej r = gej_infinity();
    for (int bit = max_len - 1; bit >= 0; --bit) {
        r = gej_double_var(r);
        for (const Stream& st : streams) {
            const int d = st.digits[static_cast<std::size_t>(bit)];
            if (d != 0) r = gej_add_ge_var(r, table_entry_signed_var(*st.table, st.offset, d, st.negate));
        }
    }
    return r;
}

}  // namespace

Gej ecmult_gen(const Scalar& k)
{
    // Partial sums and entries carry different multiples of U, whose discrete logarithm
    // nobody knows: they never coincide, so the addition without the doubling case is
    // exact.
    const GenTable& t = gen_table();
    Gej r = gej_infinity();
    for (unsigned w = 0; w < 64; ++w) {
        const std::uint32_t nibble = scalar_get_bits(k, 4 * w, 4);
        Ge entry = t.entries[w][0];
        for (std::uint32_t i = 1; i < 16; ++i) ge_cmov(entry, t.entries[w][i], i == nibble);
        r = gej_add_ge_no_double(r, entry);
    }
    return gej_add_ge_no_double(r, t.minus_offset);
}

Gej ecmult_const(const Ge& p, const Scalar& k, unsigned bits)
{
    if (bits == 0 || bits > 256) bits = 256;
    const int top = static_cast<int>((bits + 3) / 4) - 1;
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
    for (int w = top; w >= 0; --w) {
        if (w != top) {
            for (int d = 0; d < 4; ++d) r = gej_double(r);
        }
        const std::uint32_t nibble = scalar_get_bits(k, 4 * static_cast<unsigned>(w), 4);
        Ge entry = table[0];
        for (std::uint32_t i = 1; i < 16; ++i) ge_cmov(entry, table[i], i == nibble);
        // Before this addition r = 16*A*P with A the higher nibbles, and 16*A < n; the
        // entry is nibble*P with nibble < 16. So r = entry only when both are infinity
        // and r = -entry would need k >= n: the doubling case cannot occur.
        r = gej_add_ge_no_double(r, entry);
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
