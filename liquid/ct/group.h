#pragma once
// Points of secp256k1 (y^2 = x^3 + 7 over F_p) and scalar multiplication.
//
// Ge is an affine point, Gej a Jacobian one (x = X/Z^2, y = Y/Z^3). Coordinates of a
// Ge produced by these functions are normalised; callers that build a Ge by hand must
// normalise x and y. Gej coordinates have magnitude <= 4 (what every function here
// accepts and produces).
//
// Timing: functions without the _var suffix are constant time in all their inputs
// (no secret-dependent branches or memory indices); _var functions are variable time
// and only for public data (verification, parsing, serialisation of public points).

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "liquid/ct/field.h"
#include "liquid/ct/scalar.h"

namespace corvanta::liquid::ct {

struct Ge {
    Fe x;
    Fe y;
    bool infinity = false;
};

struct Gej {
    Fe x;
    Fe y;
    Fe z;
    bool infinity = false;
};

// ---- constants and conversions ----------------------------------------------------

/// The base point G. Constant time.
[[nodiscard]] const Ge& ge_generator();
/// The point at infinity. Constant time.
[[nodiscard]] Gej gej_infinity();
/// The same point with z = 1. Constant time in: a.
[[nodiscard]] Gej gej_from_ge(const Ge& a);
/// Jacobian to affine with one field inversion. Constant time in: a.
[[nodiscard]] Ge ge_from_gej(const Gej& a);
/// As ge_from_gej. Variable time.
[[nodiscard]] Ge ge_from_gej_var(const Gej& a);
/// Converts many points with a single inversion (Montgomery's trick); out.size() must
/// equal in.size(). Points at infinity stay at infinity. Variable time.
void ge_set_all_gej_var(std::span<Ge> out, std::span<const Gej> in);

/// True if (x, y) lies on the curve (infinity is not valid). Variable time.
[[nodiscard]] bool ge_is_valid_var(const Ge& a);
/// Lifts x to the point whose y has the given parity; false if x^3 + 7 is not a square.
/// x must be normalised. Variable time.
[[nodiscard]] bool ge_set_xo_var(Ge& r, const Fe& x, bool odd);
/// Lifts x to the point whose y is the QR root of x^3 + 7 (y is itself a square);
/// false if there is none. x any magnitude <= 8. Constant time in: x.
[[nodiscard]] bool ge_set_xquad(Ge& r, const Fe& x);
/// True if a.y is a square mod p (a not at infinity). Variable time.
[[nodiscard]] bool ge_y_is_square_var(const Ge& a);

/// -a (infinity stays infinity). Constant time in: a.
[[nodiscard]] Ge ge_neg(const Ge& a);
/// -a. Constant time in: a.
[[nodiscard]] Gej gej_neg(const Gej& a);
/// The infinity flag. Constant time in: a (the answer itself is the only leak).
[[nodiscard]] bool gej_is_infinity(const Gej& a);
/// Point equality a == b (either may be infinity). Variable time.
[[nodiscard]] bool gej_equal_ge_var(const Gej& a, const Ge& b);
/// Point equality of two Jacobian points. Variable time.
[[nodiscard]] bool gej_equal_var(const Gej& a, const Gej& b);

// ---- addition --------------------------------------------------------------------

/// 2a. Constant time in: a.
[[nodiscard]] Gej gej_double(const Gej& a);
/// 2a. Variable time.
[[nodiscard]] Gej gej_double_var(const Gej& a);
/// a + b for any inputs (infinity, a == b, a == -b included). Constant time in: a, b.
[[nodiscard]] Gej gej_add_ge(const Gej& a, const Ge& b);
/// a + b where the caller guarantees a != b (the doubling case gives a wrong result);
/// infinity on either side and a == -b are handled. Half the cost of gej_add_ge, for
/// scalar-multiplication loops that can rule the doubling case out.
/// Constant time in: a, b.
[[nodiscard]] Gej gej_add_ge_no_double(const Gej& a, const Ge& b);
/// a + b, any inputs. Variable time.
[[nodiscard]] Gej gej_add_ge_var(const Gej& a, const Ge& b);
/// a + b, any inputs. Variable time.
[[nodiscard]] Gej gej_add_var(const Gej& a, const Gej& b);
/// r = flag ? a : r. Constant time in: r, a, flag.
void gej_cmov(Gej& r, const Gej& a, bool flag);
/// r = flag ? a : r. Constant time in: r, a, flag.
void ge_cmov(Ge& r, const Ge& a, bool flag);

// ---- scalar multiplication ------------------------------------------------------------

/// k*G from precomputed tables (fixed 4-bit windows, every table entry scanned).
/// Constant time in: k.
[[nodiscard]] Gej ecmult_gen(const Scalar& k);
/// k*P for an arbitrary point (fixed 4-bit windows over a 16-entry table, scanned with
/// conditional moves). P may be infinity. `bits` is a public bound on k (k < 2^bits,
/// 1..256): values (64 bits) cost a quarter of a full multiplication.
/// Constant time in: k (variable time in p and bits, which are public).
[[nodiscard]] Gej ecmult_const(const Ge& p, const Scalar& k, unsigned bits = 256);
/// na*A + ng*G (Strauss with wNAF; G uses a large precomputed table). For public
/// scalars only (verification). Variable time.
[[nodiscard]] Gej ecmult_var(const Gej& a, const Scalar& na, const Scalar& ng);
/// sum scalars[i]*points[i] (+ g_scalar*G when given). points.size() must equal
/// scalars.size(). Variable time.
[[nodiscard]] Gej ecmult_multi_var(std::span<const Ge> points, std::span<const Scalar> scalars,
                                   const Scalar* g_scalar = nullptr);

/// Tables for repeated a*P + b*G over the same public points: the odd multiples of each
/// point and of lambda times it, made for all the points with one field inversion (the
/// members of a ring signature, walked one multiplication at a time). Read-only once
/// built: several threads may multiply at once. Variable time (public data only).
class EcmultTables {
public:
    /// `shifted` is empty, or holds 2^64 * points[i] for every i (infinity exactly where
    /// points[i] is): each multiplication then takes half the doublings, which pays for
    /// callers that get those points for a fraction of the 64 doublings each (the members
    /// of a range proof's rings, sums of a few shared points).
    explicit EcmultTables(std::span<const Ge> points, std::span<const Ge> shifted = {});
    ~EcmultTables();
    EcmultTables(const EcmultTables&) = delete;
    EcmultTables& operator=(const EcmultTables&) = delete;

    /// na*points[i] + ng*G (a point at infinity contributes nothing). Variable time.
    [[nodiscard]] Gej mul(std::size_t i, const Scalar& na, const Scalar& ng) const;
    /// out[k] = mul(indices[k], na[k], ng[k]) for every k (all four spans of one length),
    /// eight at a time in vector lanes where the processor allows (see lanes.h).
    /// Variable time.
    void mul_many(std::span<const std::size_t> indices, std::span<const Scalar> na, std::span<const Scalar> ng,
                  std::span<Gej> out) const;
    [[nodiscard]] std::size_t size() const { return m_count; }

    struct Table;

private:
    void mul_lanes(std::span<const std::size_t> indices, std::span<const Scalar> na, std::span<const Scalar> ng,
                   std::span<Gej> out) const;

    std::unique_ptr<Table[]> m_tables;
    std::unique_ptr<Table[]> m_shifted;  // null without shifted points
    std::vector<bool> m_finite;
    std::size_t m_count = 0;
};

// ---- 33-byte encodings ------------------------------------------------------------

/// SEC compressed: 0x02 | parity(y), then x. a must not be infinity. Constant time in: a.
[[nodiscard]] std::array<std::uint8_t, 33> ge_serialize_compressed(const Ge& a);
/// Parses a SEC compressed point (0x02/0x03). False on a bad prefix, x >= p, or x not on
/// the curve. Variable time.
[[nodiscard]] bool ge_parse_compressed_var(Ge& r, std::span<const std::uint8_t, 33> bytes);
/// The "square y" encoding used by generators (base 0x0a), commitments (0x08) and
/// range-proof hashing (0x00): base + (y is not a square), then x.
/// a must not be infinity. Variable time.
[[nodiscard]] std::array<std::uint8_t, 33> ge_serialize_qr_var(const Ge& a, std::uint8_t base);
/// Parses the square-y encoding: prefix must be base or base + 1, x < p and on the curve.
/// y is the QR root, negated for base + 1. Variable time.
[[nodiscard]] bool ge_parse_qr_var(Ge& r, std::span<const std::uint8_t, 33> bytes, std::uint8_t base);

}  // namespace corvanta::liquid::ct
