#include "app/core/library_errors.h"

#include <array>

namespace corvanta::app {

namespace {

// The port-level failures of the library's Jade transports carry the system's reason
// after ": " ("opening /dev/ttyACM0 failed: Permission denied"), so they are known by
// how they start. Each means the stored device could not be opened or written to.
constexpr std::array<std::string_view, 8> JADE_PORT_FAILURES{
    "locking the serial port failed: ",
    "serial port busy: ",
    "reading the serial settings failed: ",
    "setting the serial speed failed: ",
    "writing the serial settings failed: ",
    "serial write failed: ",
    "tcp connect failed: ",
    "tcp write failed: ",
};

bool isPortFailure(std::string_view text)
{
    for (std::string_view start : JADE_PORT_FAILURES) {
        if (text.starts_with(start) && text.size() > start.size()) {
            return true;
        }
    }
    // "opening <path> failed: <reason>"
    constexpr std::string_view OPENING = "opening ";
    constexpr std::string_view FAILED = " failed: ";
    if (!text.starts_with(OPENING)) {
        return false;
    }
    const auto failed = text.find(FAILED, OPENING.size());
    return failed != std::string_view::npos && failed > OPENING.size() && text.size() > failed + FAILED.size();
}

}  // namespace

LoginErrorKind loginErrorKind(std::string_view errorMsg, bool jadeLogin)
{
    if (!jadeLogin) {
        return LoginErrorKind::other;
    }
    // The device's and the library's own texts for a Jade that cannot be used as it is.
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
    return isPortFailure(errorMsg) ? LoginErrorKind::jadeUnusable : LoginErrorKind::other;
}

}  // namespace corvanta::app
