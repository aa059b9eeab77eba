#pragma once
// Inline definitions of the small, hot field operations declared in field.h. They sit
// in a header because the point formulas call them thousands of times per scalar
// multiplication and a call per limb operation costs as much as the work itself.
// Include field.h, not this file.

#include <cstdint>

namespace corvanta::liquid::ct {
namespace field_detail {

// GCC stops inlining the product into the point formulas once a file holds enough
// other inline code, and a call per product costs a tenth of a scalar multiplication.
#define CORVANTA_CT_INLINE inline __attribute__((always_inline))

__extension__ typedef unsigned __int128 u128;

constexpr std::uint64_t M52 = 0xFFFFFFFFFFFFFULL;
constexpr std::uint64_t M48 = 0xFFFFFFFFFFFFULL;
constexpr std::uint64_t P0 = 0xFFFFEFFFFFC2FULL;
constexpr std::uint64_t R256 = 0x1000003D1ULL;   // 2^256 mod p
constexpr std::uint64_t R260 = 0x1000003D10ULL;  // 2^260 mod p

inline void carry_chain(std::uint64_t (&n)[5])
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

// Multiplication reduces as it goes: the columns of the product are summed in the
// order 3, 4 (with column 8 folded in first), 5, 0, 6, 1, 7, 2, 3, so that each high
// column folds onto its low partner (2^260 = R260 mod p) as soon as its low 52 bits
// are known, the carries stay small and every reduction product is 64 x 64 bits.
// Columns are sums of products of limbs below 2^56 (magnitude 8), so each fits in
// 115 bits; `column` gives the sum for column k.
template <typename Column>
CORVANTA_CT_INLINE Fe reduce_interleaved(const Column& column)
{
    Fe r;
    // Column 8 folds onto column 3 (its low 64 bits) and column 4 (the rest, 2^64 above).
    u128 c = column(8);
    u128 d = column(3) + static_cast<u128>(static_cast<std::uint64_t>(c)) * R260;
    c >>= 64;
    const std::uint64_t t3 = static_cast<std::uint64_t>(d) & M52;
    d >>= 52;
    d += column(4) + static_cast<u128>(static_cast<std::uint64_t>(c)) * (R260 << 12);
    std::uint64_t t4 = static_cast<std::uint64_t>(d) & M52;
    d >>= 52;
    const std::uint64_t tx = t4 >> 48;  // bits 256..259, worth R256 each at column 0
    t4 &= M48;
    // Column 5 onto column 0, together with tx: (u0 * 16 + tx) * R256 = u0 * R260 + tx * R256.
    d += column(5);
    std::uint64_t u0 = static_cast<std::uint64_t>(d) & M52;
    d >>= 52;
    u0 = (u0 << 4) | tx;
    c = column(0) + static_cast<u128>(u0) * R256;
    r.n[0] = static_cast<std::uint64_t>(c) & M52;
    c >>= 52;
    // Columns 6 and 7 onto 1 and 2.
    c += column(1);
    d += column(6);
    c += static_cast<u128>(static_cast<std::uint64_t>(d) & M52) * R260;
    d >>= 52;
    r.n[1] = static_cast<std::uint64_t>(c) & M52;
    c >>= 52;
    c += column(2);
    d += column(7);
    c += static_cast<u128>(static_cast<std::uint64_t>(d) & M52) * R260;
    d >>= 52;
    r.n[2] = static_cast<std::uint64_t>(c) & M52;
    c >>= 52;
    // What is left of column 7 sits at column 8, which folds onto column 3.
    c += static_cast<u128>(static_cast<std::uint64_t>(d)) * R260 + t3;
    r.n[3] = static_cast<std::uint64_t>(c) & M52;
    c >>= 52;
    r.n[4] = static_cast<std::uint64_t>(c) + t4;
    return r;
}

CORVANTA_CT_INLINE u128 mul64(std::uint64_t a, std::uint64_t b) { return static_cast<u128>(a) * b; }

// The product and the square, each reduced as its columns are summed.
CORVANTA_CT_INLINE Fe mul_interleaved(const Fe& a, const Fe& b)
{
    const std::uint64_t a0 = a.n[0], a1 = a.n[1], a2 = a.n[2], a3 = a.n[3], a4 = a.n[4];
    const std::uint64_t b0 = b.n[0], b1 = b.n[1], b2 = b.n[2], b3 = b.n[3], b4 = b.n[4];
    return reduce_interleaved([&](int k) -> u128 {
        switch (k) {
        case 0: return mul64(a0, b0);
        case 1: return mul64(a0, b1) + mul64(a1, b0);
        case 2: return mul64(a0, b2) + mul64(a1, b1) + mul64(a2, b0);
        case 3: return mul64(a0, b3) + mul64(a1, b2) + mul64(a2, b1) + mul64(a3, b0);
        case 4: return mul64(a0, b4) + mul64(a1, b3) + mul64(a2, b2) + mul64(a3, b1) + mul64(a4, b0);
        case 5: return mul64(a1, b4) + mul64(a2, b3) + mul64(a3, b2) + mul64(a4, b1);
        case 6: return mul64(a2, b4) + mul64(a3, b3) + mul64(a4, b2);
        case 7: return mul64(a3, b4) + mul64(a4, b3);
        default: return mul64(a4, b4);
        }
    });
}

CORVANTA_CT_INLINE Fe sqr_interleaved(const Fe& a)
{
    const std::uint64_t a0 = a.n[0], a1 = a.n[1], a2 = a.n[2], a3 = a.n[3], a4 = a.n[4];
    const std::uint64_t d0 = a0 * 2, d1 = a1 * 2, d2 = a2 * 2, d3 = a3 * 2;
    return reduce_interleaved([&](int k) -> u128 {
        switch (k) {
        case 0: return mul64(a0, a0);
        case 1: return mul64(d0, a1);
        case 2: return mul64(d0, a2) + mul64(a1, a1);
        case 3: return mul64(d0, a3) + mul64(d1, a2);
        case 4: return mul64(d0, a4) + mul64(d1, a3) + mul64(a2, a2);
        case 5: return mul64(d1, a4) + mul64(d2, a3);
        case 6: return mul64(d2, a4) + mul64(a3, a3);
        case 7: return mul64(d3, a4);
        default: return mul64(a4, a4);
        }
    });
}


}  // namespace field_detail

/// A normalised element as four little-endian 64-bit words, and back. Constant time.
inline void fe_to_words(std::uint64_t (&w)[4], const Fe& a)
{
    w[0] = a.n[0] | (a.n[1] << 52);
    w[1] = (a.n[1] >> 12) | (a.n[2] << 40);
    w[2] = (a.n[2] >> 24) | (a.n[3] << 28);
    w[3] = (a.n[3] >> 36) | (a.n[4] << 16);
}

inline Fe fe_from_words(const std::uint64_t* w)
{
    using field_detail::M52;
    Fe r;
    r.n[0] = w[0] & M52;
    r.n[1] = ((w[0] >> 52) | (w[1] << 12)) & M52;
    r.n[2] = ((w[1] >> 40) | (w[2] << 24)) & M52;
    r.n[3] = ((w[2] >> 28) | (w[3] << 36)) & M52;
    r.n[4] = w[3] >> 16;
    return r;
}

inline Fe fe_from_int(std::uint64_t v)
{
    Fe r;
    r.n[0] = v & field_detail::M52;
    r.n[1] = v >> 52;
    return r;
}

inline void fe_normalize_weak(Fe& a)
{
    const std::uint64_t t = a.n[4] >> 48;
    a.n[4] &= field_detail::M48;
    a.n[0] += t * field_detail::R256;
    field_detail::carry_chain(a.n);
}

inline bool fe_is_zero(const Fe& a) { return (a.n[0] | a.n[1] | a.n[2] | a.n[3] | a.n[4]) == 0; }

inline bool fe_is_odd(const Fe& a) { return (a.n[0] & 1) != 0; }

inline void fe_add(Fe& r, const Fe& a)
{
    for (int i = 0; i < 5; ++i) r.n[i] += a.n[i];
}

inline Fe fe_negate(const Fe& a, int m)
{
    const auto k = static_cast<std::uint64_t>(2 * (m + 1));
    Fe r;
    r.n[0] = field_detail::P0 * k - a.n[0];
    r.n[1] = field_detail::M52 * k - a.n[1];
    r.n[2] = field_detail::M52 * k - a.n[2];
    r.n[3] = field_detail::M52 * k - a.n[3];
    r.n[4] = field_detail::M48 * k - a.n[4];
    return r;
}

inline void fe_half(Fe& r)
{
    // Add p when r is odd (p is odd, so the sum is even), then shift the whole number
    // right by one bit. Each limb takes the low bit of the one above into its top bit.
    const std::uint64_t mask = (0 - (r.n[0] & 1)) >> 12;
    const std::uint64_t t0 = r.n[0] + (field_detail::P0 & mask);
    const std::uint64_t t1 = r.n[1] + mask;
    const std::uint64_t t2 = r.n[2] + mask;
    const std::uint64_t t3 = r.n[3] + mask;
    const std::uint64_t t4 = r.n[4] + (mask >> 4);
    r.n[0] = (t0 >> 1) + ((t1 & 1) << 51);
    r.n[1] = (t1 >> 1) + ((t2 & 1) << 51);
    r.n[2] = (t2 >> 1) + ((t3 & 1) << 51);
    r.n[3] = (t3 >> 1) + ((t4 & 1) << 51);
    r.n[4] = t4 >> 1;
}

inline void fe_mul_int(Fe& r, std::uint32_t k)
{
    for (int i = 0; i < 5; ++i) r.n[i] *= k;
}

CORVANTA_CT_INLINE Fe fe_mul(const Fe& a, const Fe& b) { return field_detail::mul_interleaved(a, b); }

CORVANTA_CT_INLINE Fe fe_sqr(const Fe& a) { return field_detail::sqr_interleaved(a); }

inline void fe_cmov(Fe& r, const Fe& a, bool flag)
{
    const std::uint64_t mask = 0 - static_cast<std::uint64_t>(flag);
    for (int i = 0; i < 5; ++i) r.n[i] = (r.n[i] & ~mask) | (a.n[i] & mask);
}

}  // namespace corvanta::liquid::ct
