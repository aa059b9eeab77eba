#pragma once
// Constant-time multiplication of a fixed public point by secret scalars, for points
// used many times: G, and a range proof's value generator. The scalar is recoded into
// 43 signed 6-bit digits and the table holds |d| * 64^w * P, so one multiplication is
// 43 complete additions with no doublings; every entry of a window is scanned and the
// sign applied with a conditional negation.

#include <vector>

#include "liquid/ct/group.h"
#include "liquid/ct/scalar.h"

namespace corvanta::liquid::ct {

class FixedBaseTable {
public:
    /// Builds the table for `point` (public; may be infinity): about 1600 point
    /// operations and one inversion. Variable time (public point).
    explicit FixedBaseTable(const Ge& point);

    /// k*P. Constant time in: k.
    [[nodiscard]] Gej mul(const Scalar& k) const;

    /// ka*A + kb*B for the tables' points A and B. The window additions skip the
    /// doubling case: within one base the partial sums are provably never equal to the
    /// next entry, and across two bases equality needs a known discrete-log relation
    /// between A and B (for G and an asset generator, a hash-to-curve point: none is
    /// known). Constant time in: ka, kb.
    [[nodiscard]] static Gej mul2(const FixedBaseTable& a, const Scalar& ka, const FixedBaseTable& b,
                                  const Scalar& kb);

    /// The table of G, built once on first use (thread-safe). Variable time (public).
    [[nodiscard]] static const FixedBaseTable& generator();

private:
    // The entry for window w of k's signed recoding; `carry` runs from window to window.
    [[nodiscard]] Ge window_entry(unsigned w, const Scalar& k, std::uint32_t& carry) const;

    static constexpr unsigned WINDOW_BITS = 6;
    static constexpr unsigned WINDOWS = 43;    // 258 bits: the scalar plus the last carry
    static constexpr unsigned MAGNITUDES = 32;  // digits lie in [-31, 32]
    std::vector<Ge> m_entries;                  // window w, magnitude m >= 1 at 32 * w + m - 1
};

}  // namespace corvanta::liquid::ct
