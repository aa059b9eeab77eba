#pragma once
// The rate of a finished swap as the history shows it: "1 L-BTC = 38 500.00 USDt".
// Pure function, any thread. Variable time.

#include <cstdint>
#include <string>

namespace corvanta::app::money {

/// One side of a swap: an amount in smallest units (sign ignored), the asset's precision
/// (8 when unknown) and ticker (empty when unknown).
struct SwapSide {
    std::int64_t amount = 0;
    int precision = 8;
    std::string ticker;
};

struct SwapPriceInput {
    SwapSide given;     ///< the first balance below zero
    SwapSide received;  ///< the first balance at or above zero
    bool givenIsLbtc = false;
    std::int64_t networkFee = 0;  ///< taken off the given amount when it is L-BTC
};

/// "1 " + base ticker + " = " + price + " " + quoted ticker. When L-BTC was given the
/// price is received per L-BTC (received / given) and L-BTC is the base; otherwise it is
/// given per unit received (given / received) and the received asset is the base. The
/// quotient is computed exactly and rounded once, half away from zero, to the decimals the
/// amount texts show for its size at precision 8 (2 above 1000, ... 8 up to 1), then
/// written like an amount with the number formatter and its integer digits grouped:
/// 3 L-BTC for 1.5 USDt gives "1 L-BTC = 0.50 USDt", a price of 1e11 gives
/// "100 000 000 000.00". A zero divisor gives the price 0 ("0.00").
[[nodiscard]] std::string swapPriceText(const SwapPriceInput& input);

}  // namespace corvanta::app::money
