#pragma once
// Internal: eight independent point multiplications at once, one in each 64-bit lane of
// AVX-512 registers, with IFMA's 52-bit multiply-adds doing the field products (the
// limbs of Fe are 52 bits already). The verifier of a Borromean signature has that
// many independent multiplications at every step (one per ring), and on a processor
// with IFMA eight lanes of one vector product cost about as much as two scalar ones.
// The same lanes build the members' tables, double the range-proof digits and take
// their square roots, all independent work on public data; and the six square roots of
// an asset generator's hash to curve, whose fixed chain of products is constant time.
//
// Every lane runs the same schedule of doublings and additions: the caller recodes its
// scalars into digits at fixed positions (every digit odd and non-zero, so no lane ever
// adds nothing or starts from infinity) and hands over, for each addition, the address of
// each lane's table entry. The formulas are the incomplete ones: a lane that meets the
// doubling or the opposite case ends with z = 0, which the caller takes as "redo this
// one on the portable path" (it then also finds a true infinity). Variable time
// (public data only).
//
// Secret scalars (ECDH nonces, eight outputs at a time) take run_secret_lanes instead:
// each lane has its own small table, every entry of which is read and blended, so no
// address depends on the digits.
//
// The processor is checked at run time; without IFMA (or under a tool that hides it)
// everything stays on the portable path, which tests can also force.

#include <cstddef>
#include <cstdint>
#include <span>

namespace corvanta::liquid::ct {

struct Fe;
struct Ge;
struct Gej;

/// True when the eight-lane arithmetic is used: the processor has AVX-512F and IFMA,
/// and set_wide_lanes(false) has not been called.
[[nodiscard]] bool wide_lanes_enabled();
/// Tests: false keeps every multiplication on the portable path; true restores the
/// processor check. Not meant to be flipped while proofs run on other threads.
void set_wide_lanes(bool on);

/// out[i] = 2^doublings * points[i] for finite affine points (spans of one length),
/// eight at a time. False, with nothing written, when the lanes are not in use.
/// Variable time.
[[nodiscard]] bool double_many_var(std::span<const Ge> points, unsigned doublings, std::span<Gej> out);

/// The odd multiples P, 3P, ..., (2 count - 1)P of every finite, normalised affine P in
/// `points`, affine with magnitude 1 (out[p] points to the count entries of point p, in
/// order), and beta times each one's x in lambda_x (lambda_x[p] likewise): straight into
/// the caller's tables, which a range proof's some 200 points would otherwise fill twice.
/// Affine additions share one field inversion per round: eight chains of products in the
/// lanes, the eight totals inverted together. False, with nothing written, when the lanes
/// are not in use or there are fewer than eight points. Variable time.
[[nodiscard]] bool odd_multiples_many_var(std::span<const Ge> points, std::size_t count, const Fe& beta,
                                          std::span<Ge* const> out, std::span<Fe* const> lambda_x);

/// roots[i] = rhs[i]^((p+1)/4), normalised, for elements of magnitude <= 8: the QR
/// square root when rhs[i] has one (the caller checks that it squares back), eight at a
/// time. False, with nothing written, when the lanes are not in use. Variable time.
[[nodiscard]] bool sqrt_many_var(std::span<const Fe> rhs, std::span<Fe> roots);

/// As sqrt_many_var for secret elements: every input takes the same fixed chain of
/// products, with no branch or memory index depending on the elements. Constant time in:
/// rhs (the sizes are public).
[[nodiscard]] bool sqrt_many(std::span<const Fe> rhs, std::span<Fe> roots);

namespace lanes_detail {

inline constexpr std::size_t WIDTH = 8;

/// One addition of the schedule: lane l adds the affine point whose coordinates start at
/// x[l] and y[l] (five 52-bit limbs, normalised; or, with `words`, four little-endian
/// 64-bit words), negated in the lanes of `negate`. Lanes outside `lanes` keep their sum.
struct Addition {
    std::uint64_t x[WIDTH];
    std::uint64_t y[WIDTH];
    std::uint16_t position = 0;  ///< the bit the digit stands at
    std::uint8_t negate = 0;
    std::uint8_t lanes = 0xFF;
    bool words = false;
};

/// The sums, limb k of lane l at [k][l]: Jacobian, magnitude 1.
struct Sums {
    std::uint64_t x[5][WIDTH];
    std::uint64_t y[5][WIDTH];
    std::uint64_t z[5][WIDTH];
};

/// Runs the schedule: `additions` sorted by position from the highest down; the first
/// one covers every lane and starts the sums; a doubling between positions, down to 0.
/// Only call when wide_lanes_enabled().
void run_lanes(std::span<const Addition> additions, Sums& out);

/// Secret scalars over each lane's own table of odd multiples P, 3P, ..., 15P (affine,
/// normalised, limb k of entry m of lane l at [m][k][l]).
inline constexpr std::size_t SECRET_ENTRIES = 8;
struct SecretTable {
    std::uint64_t x[SECRET_ENTRIES][5][WIDTH];
    std::uint64_t y[SECRET_ENTRIES][5][WIDTH];
};
/// One 4-bit window of every lane's recoded scalar: the digit (2 index + 1), negated in
/// the lanes where `negative` is 1.
struct SecretDigits {
    std::uint64_t index[WIDTH];
    std::uint64_t negative[WIDTH];
};

/// sum = digit(windows[0]) P, then for each later window four doublings and the next
/// digit's entry added, then four doublings more: the sum of every window but a last
/// one, which the caller adds with a complete addition. Every entry of every table is
/// read and the wanted one kept by masking, the sign applied by a blend: constant time
/// in the digits. The additions are the incomplete ones: the caller's recoding rules out
/// the doubling and opposite cases (odd digits, partial sums below n). Only call when
/// wide_lanes_enabled().
void run_secret_lanes(const SecretTable& table, std::span<const SecretDigits> windows, Sums& out);

}  // namespace lanes_detail
}  // namespace corvanta::liquid::ct
