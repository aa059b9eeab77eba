/*
 * Compares registered counts with the highest used indexes and returns the first gap as a
 * half-open batch; it keeps no state, so the same batch comes back until the caller raises the
 * registered count.
 */
#include "client/wallet/registration.h"

#include <algorithm>

namespace corvanta::client::wallet {
namespace {

// How far beyond the highest used index the server watches, and the largest request.
constexpr std::uint32_t LOOKAHEAD = 100;

std::optional<RegistrationBatch> range(RegistrationKind kind, std::uint32_t chain, std::uint32_t registered,
                                       std::uint32_t last_index)
{
    // The sums are 64-bit so they can't wrap near UINT32_MAX. With last_index 250, 100 registered
    // gives 100 to 200, 300 registered gives 300 to 350, and 350 gives nothing.
    const std::uint64_t end = std::min<std::uint64_t>(std::uint64_t{last_index} + LOOKAHEAD, std::uint64_t{registered} + LOOKAHEAD);
    if (end <= registered) return std::nullopt;
    return RegistrationBatch{kind, chain, registered, static_cast<std::uint32_t>(std::min<std::uint64_t>(end, UINT32_MAX))};
}

}  // namespace

std::optional<RegistrationBatch> next_registration_batch(const RegistrationState& state)
{
    for (std::uint32_t chain = 0; chain < 2; ++chain) {
        if (auto batch = range(RegistrationKind::nested, chain, state.nested_registered[chain], state.nested_last_index[chain])) {
            return batch;
        }
    }
    for (std::uint32_t chain = 0; chain < 2; ++chain) {
        if (auto batch = range(RegistrationKind::native, chain, state.native_registered[chain], state.native_last_index[chain])) {
            return batch;
        }
    }
    if (state.amp_registered) return range(RegistrationKind::amp, 0, *state.amp_registered, state.amp_last_index);
    return std::nullopt;
}

}  // namespace corvanta::client::wallet
