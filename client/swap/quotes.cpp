/*
 * Applies quote fees in two ways and keeps quotes until they are accepted or expire. Amounts count
 * both fees and clamp at the limits of 64 bits, while the price counts the server fee alone and
 * gives no value where it would have to clamp.
 */
#include "client/swap/quotes.h"

#include <cmath>
#include <limits>

namespace corvanta::client::swap {
namespace {

std::uint64_t sat_add(std::uint64_t a, std::uint64_t b)
{
    return b > UINT64_MAX - a ? UINT64_MAX : a + b;
}
std::uint64_t sat_sub(std::uint64_t a, std::uint64_t b) { return b > a ? 0 : a - b; }

}  // namespace

QuoteAmounts quote_amounts(std::uint64_t base_amount, std::uint64_t quote_amount, std::uint64_t server_fee,
                           std::uint64_t fixed_fee, FeeAsset fee_asset, bool receive_base)
{
    const std::uint64_t fees = sat_add(server_fee, fixed_fee);
    // Receiving base means paying quote. For 1000 quote with fees of 10 and 5 in quote, the taker
    // sends 1015 here, and in the opposite direction receives 985.
    if (receive_base) {
        return fee_asset == FeeAsset::quote ? QuoteAmounts{sat_add(quote_amount, fees), base_amount}
                                            : QuoteAmounts{quote_amount, sat_sub(base_amount, fees)};
    }
    return fee_asset == FeeAsset::quote ? QuoteAmounts{base_amount, sat_sub(quote_amount, fees)}
                                        : QuoteAmounts{sat_add(base_amount, fees), quote_amount};
}

std::optional<double> quote_price(std::uint64_t base_amount, std::uint64_t quote_amount, std::uint64_t server_fee,
                                  FeeAsset fee_asset, bool receive_base, int base_precision, int quote_precision)
{
    std::uint64_t b = base_amount;
    std::uint64_t q = quote_amount;
    // The table's four cases: the fee moves the side it is paid in.
    const bool fee_in_quote = fee_asset == FeeAsset::quote;
    // True when the fee asset is the one the taker sends. With equal precisions, base 2, quote
    // 1000 and a quote fee of 10, the price is 505 when receiving base and 495 when sending it.
    const bool add = receive_base == fee_in_quote;
    std::uint64_t& side = fee_in_quote ? q : b;
    if (add) {
        if (server_fee > UINT64_MAX - side) return std::nullopt;
        side += server_fee;
    } else {
        if (server_fee > side) return std::nullopt;
        side -= server_fee;
    }
    // Tested after the fee is applied, since a fee equal to the base amount brings it to zero.
    if (b == 0) return std::nullopt;
    const double qd = static_cast<double>(q) / std::pow(10.0, quote_precision);
    const double bd = static_cast<double>(b) / std::pow(10.0, base_precision);
    return qd / bd;
}

common::swap_amount::SwapAmount StoredQuote::expected() const
{
    // terms starts out null and is dereferenced here, so it must be set before this call.
    const auto amounts = quote_amounts(base_amount, quote_amount, server_fee, fixed_fee, terms->fee_asset,
                                       terms->receive_base);
    return {terms->send_asset, amounts.send_amount, terms->recv_asset, amounts.recv_amount};
}

bool QuoteBook::clean(Clock::time_point now)
{
    std::erase_if(m_quotes, [&](const auto& entry) { return entry.second.expires_at <= now; });
    return !m_quotes.empty();
}

std::optional<StoredQuote> QuoteBook::take(std::uint64_t quote_id, Clock::time_point now)
{
    // Cleaning first keeps an expired quote from being accepted even if the caller's timer hasn't
    // run yet.
    clean(now);
    auto found = m_quotes.find(quote_id);
    if (found == m_quotes.end()) return std::nullopt;
    // Moved out before the erase, which invalidates the iterator.
    StoredQuote quote = std::move(found->second);
    m_quotes.erase(found);
    return quote;
}

}  // namespace corvanta::client::swap
