#pragma once
// Internal: modular inversion by Bernstein-Yang "safegcd" for the two 256-bit moduli of
// secp256k1 (the field prime p and the group order n).
//
// Numbers are held as five signed 62-bit limbs (value = sum v[i] * 2^(62 i)); limbs 0..3
// of an input or output lie in [0, 2^62). The constant-time routine runs a fixed 590
// "half-delta" division steps (10 batches of 59), which is enough for every 256-bit
// input; the variable-time one stops as soon as the gcd is reached.

#include <cstdint>

namespace corvanta::liquid::ct {

struct Signed62 {
    std::int64_t v[5]{};
};

struct ModInfo {
    Signed62 modulus;            ///< odd, below 2^256
    std::uint64_t modulus_inv62; ///< modulus^-1 mod 2^62
};

/// The field prime p and the group order n.
[[nodiscard]] const ModInfo& modinfo_p();
[[nodiscard]] const ModInfo& modinfo_n();

/// x = x^-1 mod m for x in [0, m) (0 maps to 0); the result is in [0, m).
/// Constant time in: x.
void modinv62(Signed62& x, const ModInfo& m);
/// As modinv62. Variable time.
void modinv62_var(Signed62& x, const ModInfo& m);

/// Between four little-endian 64-bit words and the 62-bit form (value < 2^256).
/// Constant time.
[[nodiscard]] Signed62 signed62_from_u256(const std::uint64_t (&w)[4]);
void signed62_to_u256(std::uint64_t (&w)[4], const Signed62& a);

}  // namespace corvanta::liquid::ct
