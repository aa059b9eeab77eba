#pragma once
// Constant-time multiplication of a fixed public point by secret scalars, for points
// used many times: G, and a range proof's value generator.
//
// The scalar k is recoded into 43 signed odd digits d_i in [-63, 63] (from t = k, or
// k + n when k is even, so t is odd: t = sum d_i 64^i), and the table holds
// |d| * 64^i * P for the 32 odd |d| of every window. One multiplication is then 43
// additions and no doublings; every entry of a window is read and the wanted one kept
// by masking, and the sign is applied with a conditional negation. No digit is zero, so
// no entry and no partial sum is the point at infinity.

#include <cstdint>
#include <vector>

#include "liquid/ct/group.h"
#include "liquid/ct/scalar.h"

namespace corvanta::liquid::ct {

class FixedBaseTable {
public:
    /// Builds the table for `point` (public; may be infinity): about 1400 point
    /// additions and one inversion. Variable time (public point).
    explicit FixedBaseTable(const Ge& point);

    /// k*P. Constant time in: k.
    [[nodiscard]] Gej mul(const Scalar& k) const;

    /// ka*A + kb*B for the tables' points A and B. Within one base no partial sum equals
    /// the next entry or its negation (see mul); across two bases equality needs a known
    /// discrete-log relation between A and B (for G and an asset generator, a
    /// hash-to-curve point: none is known), so every addition but the last of each base
    /// skips the doubling case. A and B must be different points.
    /// Constant time in: ka, kb.
    [[nodiscard]] static Gej mul2(const FixedBaseTable& a, const Scalar& ka, const FixedBaseTable& b,
                                  const Scalar& kb);

    /// The table of G, built once on first use (thread-safe). Variable time (public).
    [[nodiscard]] static const FixedBaseTable& generator();

    static constexpr unsigned WINDOW_BITS = 6;
    static constexpr unsigned WINDOWS = 43;  // 258 bits: t < 2^257, and E below
    static constexpr unsigned ENTRIES = 32;  // odd |d| in [1, 63]

    /// An affine point in 64 bytes (four 64-bit words per coordinate), one cache line.
    struct alignas(64) Entry {
        std::uint64_t x[4];
        std::uint64_t y[4];
    };

    /// The recoded scalar: E = (t + 2^258 - 1) / 2, whose 6-bit windows e_i give the
    /// digits d_i = 2 e_i - 63. Secret.
    struct Recoded {
        std::uint64_t e[5];
    };
    /// Constant time in: k.
    [[nodiscard]] static Recoded recode(const Scalar& k);

private:
    // The point for window w of `r`, affine. Constant time in: r.
    void window_entry(Fe& x, Fe& y, unsigned w, const Recoded& r) const;

    std::vector<Entry> m_entries;  // window w, |d| = 2j + 1 at ENTRIES * w + j
    bool m_infinity = false;
};

}  // namespace corvanta::liquid::ct
