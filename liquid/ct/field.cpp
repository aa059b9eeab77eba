// 5x52 field arithmetic. Products are accumulated in 128-bit columns and folded with
// 2^260 = 0x1000003D10 (mod p); every routine runs a fixed sequence of operations.

#include "liquid/ct/field.h"

namespace corvanta::liquid::ct {
namespace {

__extension__ typedef unsigned __int128 u128;

constexpr std::uint64_t M52 = 0xFFFFFFFFFFFFFULL;
constexpr std::uint64_t M48 = 0xFFFFFFFFFFFFULL;
constexpr std::uint64_t P0 = 0xFFFFEFFFFFC2FULL;
constexpr std::uint64_t R256 = 0x1000003D1ULL;   // 2^256 mod p
constexpr std::uint64_t R260 = 0x1000003D10ULL;  // 2^260 mod p

void carry_chain(std::uint64_t (&n)[5])
{
    n[1] += n[0] >> 52;
    n[0] &= M52;
    n[2] += n[1] >> 52;
    n[1] &= M52;
    n[3] += n[2] >> 52;
    n[2] &= M52;
    n[4] += n[3] >> 52;
    n[3] &= M52;
}

// Raises a to a public exponent given big-endian, with a fixed 4-bit window.
Fe pow_fixed(const Fe& a, const std::uint8_t (&exp)[32])
{
    Fe table[16];
    table[0] = fe_from_int(1);
    table[1] = a;
    fe_normalize_weak(table[1]);
    for (int i = 2; i < 16; ++i) table[i] = fe_mul(table[i - 1], table[1]);
    Fe r = table[0];
    for (int i = 0; i < 64; ++i) {
        if (i != 0) {
            r = fe_sqr(r);
            r = fe_sqr(r);
            r = fe_sqr(r);
            r = fe_sqr(r);
        }
        const unsigned nibble = (i & 1) ? (exp[i / 2] & 0x0Fu) : (exp[i / 2] >> 4);
        // The exponent is a public constant, so indexing by it leaks nothing.
        if (nibble != 0) r = fe_mul(r, table[nibble]);
    }
    return r;
}

constexpr std::uint8_t EXP_INV[32] = {0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff,
                                      0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff,
                                      0xff, 0xff, 0xff, 0xff, 0xff, 0xfe, 0xff, 0xff, 0xfc, 0x2d};
constexpr std::uint8_t EXP_SQRT[32] = {0x3f, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff,
                                       0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff,
                                       0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xbf, 0xff, 0xff, 0x0c};

}  // namespace

Fe fe_from_int(std::uint64_t v)
{
    Fe r;
    r.n[0] = v & M52;
    r.n[1] = v >> 52;
    return r;
}

bool fe_set_b32(Fe& r, std::span<const std::uint8_t, 32> b)
{
    std::uint64_t w[4];
    for (int i = 0; i < 4; ++i) {
        std::uint64_t v = 0;
        for (int j = 0; j < 8; ++j) v = (v << 8) | b[static_cast<std::size_t>(31 - 8 * i - 7 + j)];
        w[i] = v;
    }
    r.n[0] = w[0] & M52;
    r.n[1] = (w[0] >> 52) | ((w[1] & 0xFFFFFFFFFFULL) << 12);
    r.n[2] = (w[1] >> 40) | ((w[2] & 0xFFFFFFFULL) << 24);
    r.n[3] = (w[2] >> 28) | ((w[3] & 0xFFFFULL) << 36);
    r.n[4] = w[3] >> 16;
    const std::uint64_t top = static_cast<std::uint64_t>(r.n[4] == M48) &
                              static_cast<std::uint64_t>((r.n[1] & r.n[2] & r.n[3]) == M52) &
                              static_cast<std::uint64_t>(r.n[0] >= P0);
    return top == 0;
}

void fe_get_b32(std::span<std::uint8_t, 32> out, const Fe& a)
{
    const std::uint64_t w[4] = {a.n[0] | (a.n[1] << 52), (a.n[1] >> 12) | (a.n[2] << 40),
                                (a.n[2] >> 24) | (a.n[3] << 28), (a.n[3] >> 36) | (a.n[4] << 16)};
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 8; ++j) {
            out[static_cast<std::size_t>(31 - 8 * i - j)] = static_cast<std::uint8_t>(w[i] >> (8 * j));
        }
    }
}

std::array<std::uint8_t, 32> fe_to_bytes(const Fe& a)
{
    std::array<std::uint8_t, 32> out{};
    fe_get_b32(out, a);
    return out;
}

void fe_normalize_weak(Fe& a)
{
    const std::uint64_t t = a.n[4] >> 48;
    a.n[4] &= M48;
    a.n[0] += t * R256;
    carry_chain(a.n);
}

void fe_normalize(Fe& a)
{
    fe_normalize_weak(a);
    // Now value < 2^256 + 2^53; one conditional subtraction of p finishes the job.
    const std::uint64_t ge_p = (a.n[4] >> 48) | (static_cast<std::uint64_t>(a.n[4] == M48) &
                                                 static_cast<std::uint64_t>((a.n[1] & a.n[2] & a.n[3]) == M52) &
                                                 static_cast<std::uint64_t>(a.n[0] >= P0));
    a.n[0] += ge_p * R256;
    carry_chain(a.n);
    a.n[4] &= M48;
}

void fe_normalize_var(Fe& a) { fe_normalize(a); }

bool fe_normalizes_to_zero(const Fe& a)
{
    Fe t = a;
    fe_normalize(t);
    return fe_is_zero(t);
}

bool fe_normalizes_to_zero_var(const Fe& a) { return fe_normalizes_to_zero(a); }

bool fe_is_zero(const Fe& a) { return (a.n[0] | a.n[1] | a.n[2] | a.n[3] | a.n[4]) == 0; }

bool fe_is_odd(const Fe& a) { return (a.n[0] & 1) != 0; }

bool fe_equal(const Fe& a, const Fe& b)
{
    Fe d = fe_negate(a, 31);
    fe_add(d, b);
    return fe_normalizes_to_zero(d);
}

bool fe_equal_var(const Fe& a, const Fe& b) { return fe_equal(a, b); }

int fe_cmp_var(const Fe& a, const Fe& b)
{
    for (int i = 4; i >= 0; --i) {
        if (a.n[i] > b.n[i]) return 1;
        if (a.n[i] < b.n[i]) return -1;
    }
    return 0;
}

void fe_add(Fe& r, const Fe& a)
{
    for (int i = 0; i < 5; ++i) r.n[i] += a.n[i];
}

Fe fe_negate(const Fe& a, int m)
{
    const auto k = static_cast<std::uint64_t>(2 * (m + 1));
    Fe r;
    r.n[0] = P0 * k - a.n[0];
    r.n[1] = M52 * k - a.n[1];
    r.n[2] = M52 * k - a.n[2];
    r.n[3] = M52 * k - a.n[3];
    r.n[4] = M48 * k - a.n[4];
    return r;
}

void fe_mul_int(Fe& r, std::uint32_t k)
{
    for (int i = 0; i < 5; ++i) r.n[i] *= k;
}

namespace {

// Reduces the nine product columns d[0..8] (each < 2^115) to five limbs of magnitude 1.
// Columns 5..8 fold onto 0..3 with 2^260 = R260; the carries are interleaved so every
// intermediate fits in 128 bits, and the bits of limb 4 above 2^256 fold back onto
// limb 0 with R256.
inline Fe reduce_columns(u128 d0, u128 d1, u128 d2, u128 d3, u128 d4, u128 d5, u128 d6, u128 d7, u128 d8)
{
    Fe r;
    // Column 8 -> column 3 (low 52 bits) and column 4 (the rest).
    u128 c = d3 + static_cast<u128>(static_cast<std::uint64_t>(d8) & M52) * R260;
    d8 >>= 52;
    const std::uint64_t t3 = static_cast<std::uint64_t>(c) & M52;
    c >>= 52;
    c += d4 + d8 * R260;
    std::uint64_t t4 = static_cast<std::uint64_t>(c) & M52;
    c >>= 52;
    const std::uint64_t tx = t4 >> 48;  // bits 256..259
    t4 &= M48;
    // Column 5 -> column 0.
    u128 h = d5 + c;
    u128 l = d0 + static_cast<u128>(static_cast<std::uint64_t>(h) & M52) * R260 + static_cast<u128>(tx) * R256;
    h >>= 52;
    r.n[0] = static_cast<std::uint64_t>(l) & M52;
    l >>= 52;
    // Column 6 -> column 1.
    h += d6;
    l += d1 + static_cast<u128>(static_cast<std::uint64_t>(h) & M52) * R260;
    h >>= 52;
    r.n[1] = static_cast<std::uint64_t>(l) & M52;
    l >>= 52;
    // Column 7 -> column 2.
    h += d7;
    l += d2 + static_cast<u128>(static_cast<std::uint64_t>(h) & M52) * R260;
    h >>= 52;
    r.n[2] = static_cast<std::uint64_t>(l) & M52;
    l >>= 52;
    // What is left of column 7 sits at column 8, which folds onto column 3.
    l += t3 + h * R260;
    r.n[3] = static_cast<std::uint64_t>(l) & M52;
    l >>= 52;
    r.n[4] = t4 + static_cast<std::uint64_t>(l);
    return r;
}

inline u128 mul64(std::uint64_t a, std::uint64_t b) { return static_cast<u128>(a) * b; }

}  // namespace

Fe fe_mul(const Fe& a, const Fe& b)
{
    const std::uint64_t a0 = a.n[0], a1 = a.n[1], a2 = a.n[2], a3 = a.n[3], a4 = a.n[4];
    const std::uint64_t b0 = b.n[0], b1 = b.n[1], b2 = b.n[2], b3 = b.n[3], b4 = b.n[4];
    return reduce_columns(mul64(a0, b0), mul64(a0, b1) + mul64(a1, b0), mul64(a0, b2) + mul64(a1, b1) + mul64(a2, b0),
                          mul64(a0, b3) + mul64(a1, b2) + mul64(a2, b1) + mul64(a3, b0),
                          mul64(a0, b4) + mul64(a1, b3) + mul64(a2, b2) + mul64(a3, b1) + mul64(a4, b0),
                          mul64(a1, b4) + mul64(a2, b3) + mul64(a3, b2) + mul64(a4, b1),
                          mul64(a2, b4) + mul64(a3, b3) + mul64(a4, b2), mul64(a3, b4) + mul64(a4, b3), mul64(a4, b4));
}

Fe fe_sqr(const Fe& a)
{
    const std::uint64_t a0 = a.n[0], a1 = a.n[1], a2 = a.n[2], a3 = a.n[3], a4 = a.n[4];
    const std::uint64_t d0 = a0 * 2, d1 = a1 * 2, d2 = a2 * 2, d3 = a3 * 2;
    return reduce_columns(mul64(a0, a0), mul64(d0, a1), mul64(d0, a2) + mul64(a1, a1), mul64(d0, a3) + mul64(d1, a2),
                          mul64(d0, a4) + mul64(d1, a3) + mul64(a2, a2), mul64(d1, a4) + mul64(d2, a3),
                          mul64(d2, a4) + mul64(a3, a3), mul64(d3, a4), mul64(a4, a4));
}

Fe fe_inv(const Fe& a) 
{
    Fe r = pow_fixed(a, EXP_INV);
    fe_normalize(r);
    return r;
}

Fe fe_inv_var(const Fe& a) { return fe_inv(a); }

bool fe_sqrt(Fe& r, const Fe& a)
{
    r = pow_fixed(a, EXP_SQRT);
    fe_normalize(r);
    return fe_equal(fe_sqr(r), a);
}

bool fe_is_square_var(const Fe& a)
{
    Fe r;
    return fe_sqrt(r, a);
}

void fe_cmov(Fe& r, const Fe& a, bool flag)
{
    const std::uint64_t mask = 0 - static_cast<std::uint64_t>(flag);
    for (int i = 0; i < 5; ++i) r.n[i] = (r.n[i] & ~mask) | (a.n[i] & mask);
}

}  // namespace corvanta::liquid::ct
