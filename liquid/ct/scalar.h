#pragma once
// Arithmetic modulo n, the order of the secp256k1 group.
//
// A Scalar is always fully reduced (value < n): four 64-bit limbs, least significant
// first. Secret scalars (blinding factors, nonces, keys) are wiped with scalar_clear
// once used.

#include <array>
#include <cstdint>
#include <span>

namespace corvanta::liquid::ct {

struct Scalar {
    std::uint64_t d[4]{};
};

/// The integer v. Constant time in: v.
[[nodiscard]] Scalar scalar_from_u64(std::uint64_t v);

/// Reads 32 big-endian bytes and reduces them mod n; returns true when the number
/// was >= n (an overflow; r then holds the reduced value).
/// Constant time in: bytes (the flag itself depends on them).
[[nodiscard]] bool scalar_set_b32(Scalar& r, std::span<const std::uint8_t, 32> bytes);
/// Reads 32 big-endian bytes; false on overflow (r then zero). Constant time in: bytes.
[[nodiscard]] bool scalar_set_b32_checked(Scalar& r, std::span<const std::uint8_t, 32> bytes);

/// 32 big-endian bytes. Constant time in: a.
void scalar_get_b32(std::span<std::uint8_t, 32> out, const Scalar& a);
/// As scalar_get_b32, returning the bytes. Constant time in: a.
[[nodiscard]] std::array<std::uint8_t, 32> scalar_to_bytes(const Scalar& a);

/// a + b mod n. Constant time in: a, b.
[[nodiscard]] Scalar scalar_add(const Scalar& a, const Scalar& b);
/// a * b mod n. Constant time in: a, b.
[[nodiscard]] Scalar scalar_mul(const Scalar& a, const Scalar& b);
/// -a mod n. Constant time in: a.
[[nodiscard]] Scalar scalar_negate(const Scalar& a);
/// a^-1 mod n (0 maps to 0). Constant time in: a.
[[nodiscard]] Scalar scalar_inverse(const Scalar& a);
/// As scalar_inverse. Variable time.
[[nodiscard]] Scalar scalar_inverse_var(const Scalar& a);

/// Constant time in: a.
[[nodiscard]] bool scalar_is_zero(const Scalar& a);
/// Constant time in: a, b.
[[nodiscard]] bool scalar_equal(const Scalar& a, const Scalar& b);

/// r = flag ? a : r, without a branch. Constant time in: r, a, flag.
void scalar_cmov(Scalar& r, const Scalar& a, bool flag);

/// Bits [offset, offset+count) of a, count <= 32, offset+count <= 256.
/// Constant time in: a (offset and count are public).
[[nodiscard]] std::uint32_t scalar_get_bits(const Scalar& a, unsigned offset, unsigned count);

/// Overwrites the scalar with zeros in a way the compiler keeps. Constant time.
void scalar_clear(Scalar& a);

/// t - 1 in five words, for t = k when k is odd and k + n otherwise: the same point's odd
/// multiple (below 2^257), where signed odd-digit recodings start. The caller wipes `out`
/// once done. Constant time in: k.
void scalar_odd_form_less_one(const Scalar& k, std::uint64_t (&out)[5]);

}  // namespace corvanta::liquid::ct
