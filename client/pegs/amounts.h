#pragma once
// Peg-out amounts: from the amount the user typed (to send or to receive) and the server's
// figures, the other amount, refusing amounts below the server's minimum. Pure functions.

#include <cstdint>

#include "base/error.h"

namespace corvanta::client::pegs {

struct PegOutAmountReq {
    /// What the user entered, in satoshi.
    std::int64_t amount = 0;
    /// Bitcoin network fee rate of the payout, satoshi per virtual byte.
    double fee_rate = 0;
    std::int64_t min_amount = 0;
    /// The server's peg-out fee in percent of the amount sent.
    double server_fee_percent = 0;
    /// Virtual size of the payout transaction.
    std::uint64_t vsize = 0;
    bool is_send_entered = true;
};

struct PegOutAmounts {
    std::int64_t send_amount = 0;
    std::int64_t recv_amount = 0;
    friend bool operator==(const PegOutAmounts&, const PegOutAmounts&) = default;
};

/// Rounds half away from zero in double precision and converts: NaN gives 0, values beyond the
/// signed 64-bit range give its limits.
[[nodiscard]] std::int64_t round_to_i64(double value);

/// Errors (invalid_input): "Condition failed: `req.amount > 0`"; "Min 0.001" (the minimum in
/// bitcoin, shortest form) when the send amount is more than 500 satoshi below the minimum;
/// "Amount to receive is negative" when nothing would be received. Variable time.
[[nodiscard]] base::Result<PegOutAmounts> peg_out_amounts(const PegOutAmountReq& req);

/// "Min " and `min_amount` in bitcoin, shortest decimal form without exponent (100000 -> "Min 0.001").
[[nodiscard]] std::string min_amount_text(std::int64_t min_amount);

}  // namespace corvanta::client::pegs
