#pragma once
// Arithmetic in F_p, p = 2^256 - 2^32 - 977, the secp256k1 base field.
//
// Representation: five 52-bit limbs (value = sum n[i] * 2^(52 i)) kept lazily reduced.
// Every Fe carries an implicit *magnitude* M, tracked by the caller: limbs 0..3 are at
// most 2*M*(2^52-1) and limb 4 at most 2*M*(2^48-1). Results of fe_mul/fe_sqr and of
// every normalisation have magnitude 1; fe_from_int and fe_set_b32 give normalised
// values (magnitude 1, value < p). "Normalised" means magnitude 1 AND value < p, i.e.
// the unique representation: only normalised values may be compared limb-wise,
// serialised or tested for parity.

#include <array>
#include <cstdint>
#include <span>

namespace corvanta::liquid::ct {

struct Fe {
    std::uint64_t n[5]{};
};

/// The small integer v (v < 2^52). Normalised. Constant time.
[[nodiscard]] inline Fe fe_from_int(std::uint64_t v);

/// Reads 32 big-endian bytes. Returns false (r set to the value mod 2^256, not
/// normalised) when the number is >= p. On success r is normalised.
/// Constant time in: bytes (the result flag is the only output that depends on them).
[[nodiscard]] bool fe_set_b32(Fe& r, std::span<const std::uint8_t, 32> bytes);

/// Writes a normalised element as 32 big-endian bytes. Constant time in: a.
void fe_get_b32(std::span<std::uint8_t, 32> out, const Fe& a);
/// As fe_get_b32, returning the bytes. Constant time in: a.
[[nodiscard]] std::array<std::uint8_t, 32> fe_to_bytes(const Fe& a);

/// Fully reduces (any magnitude <= 32) to the unique normalised form.
/// Constant time in: a.
void fe_normalize(Fe& a);
/// Reduces the magnitude to 1 without guaranteeing value < p. Constant time in: a.
inline void fe_normalize_weak(Fe& a);
/// As fe_normalize. Variable time.
void fe_normalize_var(Fe& a);

/// True if a (any magnitude <= 32) is congruent to 0. Constant time in: a.
[[nodiscard]] bool fe_normalizes_to_zero(const Fe& a);
/// As fe_normalizes_to_zero. Variable time.
[[nodiscard]] bool fe_normalizes_to_zero_var(const Fe& a);

/// a must be normalised. Constant time in: a.
[[nodiscard]] inline bool fe_is_zero(const Fe& a);
/// Parity of the integer in [0, p); a must be normalised. Constant time in: a.
[[nodiscard]] inline bool fe_is_odd(const Fe& a);
/// Equality of values; a and b any magnitude <= 31. Constant time in: a, b.
[[nodiscard]] bool fe_equal(const Fe& a, const Fe& b);
/// As fe_equal. Variable time.
[[nodiscard]] bool fe_equal_var(const Fe& a, const Fe& b);
/// Compares two normalised elements as integers: -1, 0, 1. Variable time.
[[nodiscard]] int fe_cmp_var(const Fe& a, const Fe& b);

/// r += a; the magnitudes add. Constant time in: r, a.
inline void fe_add(Fe& r, const Fe& a);
/// r = -a where a has magnitude <= m; r has magnitude m + 1. Constant time in: a.
[[nodiscard]] inline Fe fe_negate(const Fe& a, int m);
/// r *= k (k <= 32); the magnitude is multiplied by k. Constant time in: r, k.
inline void fe_mul_int(Fe& r, std::uint32_t k);
/// r = r / 2 mod p; a magnitude m becomes m/2 + 1 (rounded down). Constant time in: r.
inline void fe_half(Fe& r);
/// a * b; inputs of magnitude <= 8, output magnitude 1. Constant time in: a, b.
[[nodiscard]] inline Fe fe_mul(const Fe& a, const Fe& b);
/// a^2; input magnitude <= 8, output magnitude 1. Constant time in: a.
[[nodiscard]] inline Fe fe_sqr(const Fe& a);

/// a^-1 (0 maps to 0); input magnitude <= 8, output normalised. Constant time in: a.
[[nodiscard]] Fe fe_inv(const Fe& a);
/// As fe_inv. Variable time.
[[nodiscard]] Fe fe_inv_var(const Fe& a);

/// Square root. Sets r = a^((p+1)/4), which is itself a square (the "QR root"), and
/// returns whether r^2 == a. Input magnitude <= 8, r normalised.
/// Constant time in: a.
[[nodiscard]] bool fe_sqrt(Fe& r, const Fe& a);
/// True if a is a non-zero square mod p, or zero. Input magnitude <= 8. Variable time.
[[nodiscard]] bool fe_is_square_var(const Fe& a);

/// r = flag ? a : r, without a branch. Constant time in: r, a, flag.
inline void fe_cmov(Fe& r, const Fe& a, bool flag);

}  // namespace corvanta::liquid::ct

#include "liquid/ct/field_inline.h"  // IWYU pragma: export
