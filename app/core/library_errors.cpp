#include "app/core/library_errors.h"

#include "jade/error_texts.h"

#include <cstddef>
#include <string>

namespace corvanta::app {

namespace {

namespace texts = corvanta::jade::error_texts;

// The port-level failures of the library's Jade transports carry the system's reason
// after ": " ("opening /dev/ttyACM0 failed: Permission denied"), so they are known by
// how they start. Each means the stored device could not be opened or written to.
bool startsWithFailure(std::string_view text, std::string_view failure)
{
    return text.size() > failure.size() + 2 && text.starts_with(failure) && text.substr(failure.size(), 2) == ": ";
}

bool isPortFailure(std::string_view text)
{
    for (std::string_view failure : texts::PORT_UNUSABLE) {
        if (startsWithFailure(text, failure)) {
            return true;
        }
    }
    // "opening <path> failed: <reason>"
    if (!text.starts_with(texts::OPENING)) {
        return false;
    }
    const std::string failedWithReason = std::string{texts::OPENING_FAILED} + ": ";
    const std::size_t failed = text.find(failedWithReason, texts::OPENING.size());
    return failed != std::string_view::npos && failed > texts::OPENING.size() &&
        text.size() > failed + failedWithReason.size();
}

// "<step>: <reason>" for a step the device failed while in use.
bool isReadFailure(std::string_view text)
{
    for (std::string_view failure : texts::READ_FAILED) {
        if (startsWithFailure(text, failure)) {
            return true;
        }
    }
    return false;
}

bool isDeviceFailure(std::string_view text)
{
    for (std::string_view failure : texts::DEVICE_GONE) {
        if (text == failure) {
            return true;
        }
    }
    return isReadFailure(text) || (text.starts_with(texts::DEVICE_ERROR) && text.size() > texts::DEVICE_ERROR.size());
}

}  // namespace

LoginErrorKind loginErrorKind(std::string_view errorMsg, bool jadeLogin)
{
    if (!jadeLogin) {
        return LoginErrorKind::other;
    }
    if (errorMsg == texts::NOT_INITIALISED) {
        return LoginErrorKind::jadeUnusable;
    }
    // The device refuses a wallet of another network than the one it was set up for.
    if (errorMsg.starts_with(texts::DEVICE_ERROR) &&
        errorMsg.substr(texts::DEVICE_ERROR.size()) == "Network type inconsistent with prior usage") {
        return LoginErrorKind::jadeUnusable;
    }
    // Short texts for a device that could not be opened or written to.
    if (errorMsg == "write failed" || errorMsg == "open failed") {
        return LoginErrorKind::jadeUnusable;
    }
    if (isPortFailure(errorMsg)) {
        return LoginErrorKind::jadeUnusable;
    }
    return isDeviceFailure(errorMsg) ? LoginErrorKind::jadeFailed : LoginErrorKind::other;
}

}  // namespace corvanta::app
