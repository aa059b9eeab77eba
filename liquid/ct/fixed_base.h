#pragma once
// Constant-time multiplication of one fixed public point by secret scalars, for a point
// that is used many times within one operation (a range proof's value generator): a
// table of d * 16^w * P (64 windows of 4 bits) makes each multiplication 64 complete
// additions with no doublings, every table entry of a window scanned.

#include <vector>

#include "liquid/ct/group.h"
#include "liquid/ct/scalar.h"

namespace corvanta::liquid::ct {

class FixedBaseTable {
public:
    /// Builds the table for `point` (public; may be infinity). About 1000 point
    /// additions and one inversion. Variable time (public point).
    explicit FixedBaseTable(const Ge& point);

    /// acc + k*P. Constant time in: k, acc.
    [[nodiscard]] Gej mul_add(const Gej& acc, const Scalar& k) const;

private:
    std::vector<Ge> m_entries;  // window w, digit d at 16 * w + d; digit 0 is infinity
};

}  // namespace corvanta::liquid::ct
