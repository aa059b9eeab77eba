#pragma once
// Internal: runs independent pieces of one proof (groups of Borromean rings) on a few
// threads. A 52-bit range proof has 26 rings that only meet in the final hash, so its
// point multiplications split cleanly; a handful of short-lived threads per proof costs
// tens of microseconds against milliseconds of arithmetic.

#include <cstddef>
#include <functional>

namespace corvanta::liquid::ct {

/// How many groups `items` independent items should be split into: 1 for few items or
/// a single-core machine, at most 8 (never more than the cores). Constant time (depends on the public count only).
[[nodiscard]] std::size_t parallel_groups(std::size_t items);

/// Calls body(g) for every g in [0, groups): group 0 on the calling thread, the others
/// on threads of their own; returns once all have finished. If a thread cannot be
/// started the remaining groups run on the calling thread. `body` must not throw and
/// must only write state that no other group touches.
/// Constant time in: whatever body is constant time in (the scheduling depends only on
/// `groups`).
void parallel_for_groups(std::size_t groups, const std::function<void(std::size_t)>& body);

/// The half-open range [first, last) of `items` that group g of `groups` handles
/// (contiguous, sizes differing by at most one). Constant time.
struct GroupRange {
    std::size_t first = 0;
    std::size_t last = 0;
};
[[nodiscard]] GroupRange group_range(std::size_t items, std::size_t groups, std::size_t g);

}  // namespace corvanta::liquid::ct
