#pragma once
// Inline definitions of the small, hot field operations declared in field.h. They sit
// in a header because the point formulas call them thousands of times per scalar
// multiplication and a call per limb operation costs as much as the work itself.
// Include field.h, not this file.

#include <cstdint>

namespace corvanta::liquid::ct {
namespace field_detail {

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

}  // namespace field_detail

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

inline void fe_mul_int(Fe& r, std::uint32_t k)
{
    for (int i = 0; i < 5; ++i) r.n[i] *= k;
}

inline Fe fe_mul(const Fe& a, const Fe& b)
{
    const std::uint64_t a0 = a.n[0], a1 = a.n[1], a2 = a.n[2], a3 = a.n[3], a4 = a.n[4];
    const std::uint64_t b0 = b.n[0], b1 = b.n[1], b2 = b.n[2], b3 = b.n[3], b4 = b.n[4];
    return field_detail::reduce_columns(field_detail::mul64(a0, b0), field_detail::mul64(a0, b1) + field_detail::mul64(a1, b0), field_detail::mul64(a0, b2) + field_detail::mul64(a1, b1) + field_detail::mul64(a2, b0),
                          field_detail::mul64(a0, b3) + field_detail::mul64(a1, b2) + field_detail::mul64(a2, b1) + field_detail::mul64(a3, b0),
                          field_detail::mul64(a0, b4) + field_detail::mul64(a1, b3) + field_detail::mul64(a2, b2) + field_detail::mul64(a3, b1) + field_detail::mul64(a4, b0),
                          field_detail::mul64(a1, b4) + field_detail::mul64(a2, b3) + field_detail::mul64(a3, b2) + field_detail::mul64(a4, b1),
                          field_detail::mul64(a2, b4) + field_detail::mul64(a3, b3) + field_detail::mul64(a4, b2), field_detail::mul64(a3, b4) + field_detail::mul64(a4, b3), field_detail::mul64(a4, b4));
}

inline Fe fe_sqr(const Fe& a)
{
    const std::uint64_t a0 = a.n[0], a1 = a.n[1], a2 = a.n[2], a3 = a.n[3], a4 = a.n[4];
    const std::uint64_t d0 = a0 * 2, d1 = a1 * 2, d2 = a2 * 2, d3 = a3 * 2;
    return field_detail::reduce_columns(field_detail::mul64(a0, a0), field_detail::mul64(d0, a1), field_detail::mul64(d0, a2) + field_detail::mul64(a1, a1), field_detail::mul64(d0, a3) + field_detail::mul64(d1, a2),
                          field_detail::mul64(d0, a4) + field_detail::mul64(d1, a3) + field_detail::mul64(a2, a2), field_detail::mul64(d1, a4) + field_detail::mul64(d2, a3),
                          field_detail::mul64(d2, a4) + field_detail::mul64(a3, a3), field_detail::mul64(d3, a4), field_detail::mul64(a4, a4));
}

inline void fe_cmov(Fe& r, const Fe& a, bool flag)
{
    const std::uint64_t mask = 0 - static_cast<std::uint64_t>(flag);
    for (int i = 0; i < 5; ++i) r.n[i] = (r.n[i] & ~mask) | (a.n[i] & mask);
}

}  // namespace corvanta::liquid::ct
