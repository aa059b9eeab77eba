/*
 * Fills a 64-bit word with random bytes from the kernel, or from a per-thread generator when that
 * fails, and shifts it into a non-negative id.
 */
#include "app/trading/sub_id.h"

#include <sys/random.h>

#include <chrono>
#include <random>

namespace corvanta::app::trading {

std::int64_t randomSubId()
{
    std::uint64_t bits = 0;
    auto* out = reinterpret_cast<unsigned char*>(&bits);
    std::size_t got = 0;
    while (got < sizeof bits) {
        const ssize_t n = ::getrandom(out + got, sizeof bits - got, 0);
        if (n <= 0) {
            break;
        }
        // A short read is kept: the next pass asks only for the bytes still missing.
        got += static_cast<std::size_t>(n);
    }
    if (got < sizeof bits) {
        static thread_local std::mt19937_64 fallback{static_cast<std::uint64_t>(
            std::chrono::steady_clock::now().time_since_epoch().count())};
        bits = fallback();
    }
    // The top bit cleared: the id is a non-negative signed 64-bit value.
    return static_cast<std::int64_t>(bits >> 1);
}

}  // namespace corvanta::app::trading
