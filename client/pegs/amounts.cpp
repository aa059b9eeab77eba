#include "client/pegs/amounts.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

namespace corvanta::client::pegs {

std::int64_t round_to_i64(double value)
{
    if (std::isnan(value)) return 0;
    const double rounded = std::round(value);
    if (rounded >= 9223372036854775807.0) return std::numeric_limits<std::int64_t>::max();
    if (rounded <= -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(rounded);
}

std::string min_amount_text(std::int64_t min_amount)
{
    // Exact decimal of satoshi / 1e8 without exponent: integer part, then the fraction with
    // trailing zeros removed.
    const bool negative = min_amount < 0;
    const auto magnitude = negative ? -static_cast<unsigned long long>(min_amount) : static_cast<unsigned long long>(min_amount);
    std::string text = fmt::format("{}{}", negative ? "-" : "", magnitude / 100'000'000ULL);
    std::string fraction = fmt::format("{:08}", magnitude % 100'000'000ULL);
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    if (!fraction.empty()) text += "." + fraction;
    return "Min " + text;
}

base::Result<PegOutAmounts> peg_out_amounts(const PegOutAmountReq& req)
{
    if (req.amount <= 0) return base::fail(base::ErrorCode::invalid_input, "Condition failed: `req.amount > 0`");
    const double keep = 1.0 - req.server_fee_percent / 100.0;
    const std::int64_t network_fee = round_to_i64(static_cast<double>(req.vsize) * req.fee_rate);
    PegOutAmounts amounts;
    if (req.is_send_entered) {
        amounts.send_amount = req.amount;
        amounts.recv_amount = round_to_i64(static_cast<double>(req.amount) * keep) - network_fee;
    } else {
        amounts.recv_amount = req.amount;
        amounts.send_amount = round_to_i64(static_cast<double>(req.amount + network_fee) / keep);
    }
    if (amounts.send_amount < req.min_amount - 500) {
        return base::fail(base::ErrorCode::invalid_input, min_amount_text(req.min_amount));
    }
    if (amounts.recv_amount <= 0) return base::fail(base::ErrorCode::invalid_input, "Amount to receive is negative");
    return amounts;
}

}  // namespace corvanta::client::pegs
