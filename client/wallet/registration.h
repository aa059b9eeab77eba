#pragma once
// Which addresses to register with the trading server next: per kind and chain, from
// the registered count up to 100 beyond the highest used index, in steps of at most
// 100, one request at a time. Pure; any thread.

#include <array>
#include <cstdint>
#include <optional>

namespace corvanta::client::wallet {

enum class RegistrationKind : std::uint8_t { nested, native, amp };

/// The counters the decision reads (registered counts from the settings, highest
/// used indexes seen in the wallet's outputs).
struct RegistrationState {
    std::array<std::uint32_t, 2> nested_registered{};
    std::array<std::uint32_t, 2> nested_last_index{};
    std::array<std::uint32_t, 2> native_registered{};
    std::array<std::uint32_t, 2> native_last_index{};
    /// Present only while the AMP session is connected.
    std::optional<std::uint32_t> amp_registered;
    std::uint32_t amp_last_index = 0;
};

/// One request: indexes first up to, not including, end.
struct RegistrationBatch {
    RegistrationKind kind = RegistrationKind::nested;
    std::uint32_t chain = 0;  ///< 0 external, 1 change (AMP: 0)
    std::uint32_t first = 0;
    std::uint32_t end = 0;
    friend bool operator==(const RegistrationBatch&, const RegistrationBatch&) = default;
};

/// Nested chains 0 and 1, then native chains 0 and 1, then AMP: the first non-empty
/// range; none when everything is registered.
[[nodiscard]] std::optional<RegistrationBatch> next_registration_batch(const RegistrationState& state);

}  // namespace corvanta::client::wallet
