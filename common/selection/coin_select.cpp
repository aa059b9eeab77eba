/*
 * Picks amounts that reach a target, preferring an exact hit. select_exact_or_greedy runs the
 * bounded depth-first search with a range of 0 and falls back to taking values in the caller's
 * order. The results are amounts rather than positions, so equal amounts cannot be told apart in
 * them.
 */
#include "common/selection/coin_select.h"

#include <algorithm>
#include <functional>
#include <limits>

namespace corvanta::common::coin_select {
namespace {

constexpr std::uint64_t MAX_U64 = std::numeric_limits<std::uint64_t>::max();

// Sums saturate: a total beyond 64 bits cannot be reached by any target anyway.
std::uint64_t add_saturating(std::uint64_t a, std::uint64_t b) { return a > MAX_U64 - b ? MAX_U64 : a + b; }

std::uint64_t total_of(std::span<const std::uint64_t> values)
{
    std::uint64_t total = 0;
    for (auto v : values) total = add_saturating(total, v);
    return total;
}

}  // namespace

// With target 7, range 0 and values 5, 4, 3, 2 the search drops 5+4 and 5+3 as too large, records
// 5+2, then replaces it with 4+3. A target of 0 gives an empty set, not none.
std::optional<std::vector<std::uint64_t>> branch_and_bound(std::uint64_t target, std::uint64_t range,
                                                           std::span<const std::uint64_t> values)
{
    std::vector<std::uint64_t> sorted(values.begin(), values.end());
    std::sort(sorted.begin(), sorted.end(), std::greater<>{});
    const std::uint64_t total = total_of(sorted);
    if (total < target) return std::nullopt;

    std::size_t i = 0;
    std::uint64_t current = 0;
    // While the total fits in 64 bits, remaining is the sum of sorted[i] onwards, the values not
    // yet decided on. The test against the target uses it to cut branches that can no longer get
    // there.
    std::uint64_t remaining = total;
    std::vector<std::size_t> taken;
    std::optional<std::vector<std::size_t>> best;
    std::uint64_t best_excess = MAX_U64;
    const std::uint64_t upper = add_saturating(target, range);

    for (std::size_t step = 0; step < MAX_STEPS; ++step) {
        bool backtrack = false;
        if (current > upper || add_saturating(current, remaining) < target) {
            backtrack = true;
        } else if (current >= target) {
            const std::uint64_t excess = current - target;
            // A perfect hit does not stop the search; it runs on until the branches or MAX_STEPS
            // are used up.
            if (excess <= best_excess) {
                best = taken;
                best_excess = excess;
            }
            backtrack = true;
        } else {
            taken.push_back(i);
            current += sorted[i];
            remaining -= sorted[i];
            ++i;
        }
        if (!backtrack) continue;
        if (taken.empty()) break;
        const std::size_t last = taken.back();
        // Reopens the values after the last taken one, which itself stays left out. In the
        // example, dropping 5 after 5+2 moves i from 4 back to 1 and raises remaining from 0 to 9.
        while (i - 1 > last) {
            --i;
            remaining = add_saturating(remaining, sorted[i]);
        }
        taken.pop_back();
        current -= sorted[last];
    }
    if (!best) return std::nullopt;
    std::vector<std::uint64_t> out;
    out.reserve(best->size());
    for (auto index : *best) out.push_back(sorted[index]);
    return out;
}

std::optional<std::vector<std::uint64_t>> exact_match(std::uint64_t target, std::span<const std::uint64_t> values)
{
    return branch_and_bound(target, 0, values);
}

std::optional<std::vector<std::uint64_t>> greedy(std::uint64_t target, std::span<const std::uint64_t> values)
{
    std::vector<std::uint64_t> out;
    std::uint64_t sum = 0;
    // Without this check a target of 0 would still take the first value.
    if (sum >= target) return out;
    for (auto v : values) {
        out.push_back(v);
        sum = add_saturating(sum, v);
        if (sum >= target) return out;
    }
    return std::nullopt;
}

std::optional<std::vector<std::uint64_t>> select_exact_or_greedy(std::uint64_t target,
                                                                 std::span<const std::uint64_t> values)
{
    // For 5, 4, 3 a target of 7 gives 4+3; a target of 6 has no exact set, so greedy returns 5+4.
    auto exact = exact_match(target, values);
    if (exact) return exact;
    return greedy(target, values);
}

}  // namespace corvanta::common::coin_select
