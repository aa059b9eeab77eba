#pragma once
// Asset generators: the NUMS point of an asset (hash to curve through the
// Shallue-van de Woestijne map) and its blinded form A + abf*G, in the 33-byte
// 0x0a/0x0b encoding Elements uses for asset commitments.

#include <array>
#include <cstdint>
#include <span>

#include "base/error.h"
#include "base/secret.h"
#include "liquid/ct/group.h"

namespace corvanta::liquid::ct {

/// The Shallue-van de Woestijne map F_p -> curve: the first of three candidate x with
/// x^3 + 7 square, its QR root for y, negated when t is odd. t any magnitude <= 8.
/// Constant time in: t.
[[nodiscard]] Ge svdw_map(const Fe& t);

/// The unblinded generator of an asset: SvdW(SHA256("1st generation: " || seed)) +
/// SvdW(SHA256("2nd generation: " || seed)). `seed` is the asset id in transaction byte
/// order. Errors (crypto, probability ~2^-224): a hash >= p ("asset generator hash out
/// of range"). Constant time in: seed.
[[nodiscard]] base::Result<Ge> generator_generate(std::span<const std::uint8_t, 32> seed);

/// generator_generate(seed) + abf*G: the asset commitment of a blinded output.
/// A zero abf gives the unblinded generator. Errors: abf >= n ("asset blinding factor
/// out of range"), the hash failure above, or a result at infinity.
/// Constant time in: seed, abf.
[[nodiscard]] base::Result<Ge> generator_generate_blinded(std::span<const std::uint8_t, 32> seed,
                                                          const base::Secret<32>& abf);

/// Whether generator_generate_blinded(seed, abf) is `expected` (a public point), compared
/// without making the sum affine. Errors as generator_generate_blinded.
/// Constant time in: seed, abf (the answer itself is the only leak).
[[nodiscard]] base::Result<bool> generator_blinded_equals(std::span<const std::uint8_t, 32> seed,
                                                          const base::Secret<32>& abf, const Ge& expected);

/// Parses 0x0a/0x0b || x. Errors (invalid_input): another prefix, x >= p, or x not on
/// the curve ("invalid asset generator"). Variable time.
[[nodiscard]] base::Result<Ge> generator_parse(std::span<const std::uint8_t, 33> bytes);

/// 0x0a || x when y is a square, else 0x0b || x. g must be finite. Variable time.
[[nodiscard]] std::array<std::uint8_t, 33> generator_serialize(const Ge& g);

/// The library's default value generator H (x = SHA256(04 || G.x || G.y), non-square y).
/// Used by test vectors, never for real assets. Constant time.
[[nodiscard]] const Ge& generator_h();

}  // namespace corvanta::liquid::ct
