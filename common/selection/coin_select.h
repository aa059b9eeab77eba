#pragma once
// Subset search over plain amounts: which of these values add up to a target with at
// most a given excess. Knows nothing of assets or fees; callers map the chosen values
// back to their outputs. Pure functions; variable time (amounts are not secret here).

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace corvanta::common::coin_select {

/// Steps after which the search gives up and answers with the best set found so far.
inline constexpr std::size_t MAX_STEPS = 100'000;

/// Depth-first search (take before leave-out, values in descending order) for a set
/// whose sum lies in [target, target + range] with the least excess; among equal
/// excesses the last one found wins. Returns the set in descending order, or none when
/// nothing fits (always none when the values total below the target).
/// Precondition: target + range fits in 64 bits.
[[nodiscard]] std::optional<std::vector<std::uint64_t>> branch_and_bound(std::uint64_t target, std::uint64_t range,
                                                                          std::span<const std::uint64_t> values);

/// branch_and_bound with range 0: a set that hits the target exactly.
[[nodiscard]] std::optional<std::vector<std::uint64_t>> exact_match(std::uint64_t target,
                                                                     std::span<const std::uint64_t> values);

/// Values in the given order until their sum reaches the target; none when they never do.
[[nodiscard]] std::optional<std::vector<std::uint64_t>> greedy(std::uint64_t target,
                                                                std::span<const std::uint64_t> values);

/// exact_match, else greedy. None only when the values total below the target.
[[nodiscard]] std::optional<std::vector<std::uint64_t>> select_exact_or_greedy(std::uint64_t target,
                                                                                std::span<const std::uint64_t> values);

}  // namespace corvanta::common::coin_select
