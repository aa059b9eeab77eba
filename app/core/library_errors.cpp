#include "app/core/library_errors.h"

#include <array>

namespace corvanta::app {

LoginErrorKind loginErrorKind(std::string_view errorMsg)
{
    // The library's own texts for a Jade it could not open, write to or use.
    static constexpr std::array<std::string_view, 4> JADE_UNUSABLE{
        "please initialize Jade first",
        "write failed",
        "open failed",
        "Jade error: Network type inconsistent with prior usage",
    };
    for (std::string_view text : JADE_UNUSABLE) {
        if (errorMsg == text) {
            return LoginErrorKind::jadeUnusable;
        }
    }
    return LoginErrorKind::other;
}

}  // namespace corvanta::app
