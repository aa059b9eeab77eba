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

    /// acc + k*P. Constant time in: k, acc.
    [[nodiscard]] Gej mul_add(const Gej& acc, const Scalar& k) const;

    /// The table of G, built once on first use (thread-safe).
    [[nodiscard]] static const FixedBaseTable& generator();

private:
    static constexpr unsigned WINDOW_BITS = 6;
    static constexpr unsigned WINDOWS = 43;    // 258 bits: the scalar plus the last carry
    static constexpr unsigned MAGNITUDES = 32;  // digits lie in [-31, 32]
    std::vector<Ge> m_entries;                  // window w, magnitude m >= 1 at 32 * w + m - 1
};

}  // namespace corvanta::liquid::ct
