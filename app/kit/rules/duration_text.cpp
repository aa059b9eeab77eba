/*
 * Turns a duration into at most two neighbouring units, picked from the largest one that is above
 * zero.
 */
#include "app/kit/rules/duration_text.h"

namespace corvanta::app::kit::rules {

std::string toStringCustom(std::chrono::milliseconds duration)
{
    using namespace std::chrono;
    // duration_cast truncates toward zero, as the whole units must.
    const auto s = duration_cast<seconds>(duration).count();
    const auto m = duration_cast<minutes>(duration).count();
    const auto h = duration_cast<hours>(duration).count();
    // These are totals, not remainders, hence the subtractions below: 26 h 30 min gives h = 26 and
    // d = 1, so "1d 2h".
    const auto d = h / 24;
    if (s == 0) return "0s";
    if (d > 0) return std::to_string(d) + "d " + std::to_string(h - 24 * d) + "h";
    if (h > 0) return std::to_string(h) + "h " + std::to_string(m - 60 * h) + "m";
    if (m < 1) return std::to_string(s) + "s";
    return std::to_string(m) + "m " + std::to_string(s - 60 * m) + "s";
}

}  // namespace corvanta::app::kit::rules
