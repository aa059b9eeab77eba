#pragma once
// The texts of the Jade failures callers tell apart: the transports' port failures
// (the system's reason follows each after ": "), the device's own errors and an
// uninitialised device. The App's login error classification reads the same texts, so
// they are written once, here.

#include <array>
#include <string_view>

namespace corvanta::jade::error_texts {

/// "opening <path> failed: <reason>"
inline constexpr std::string_view OPENING = "opening ";
inline constexpr std::string_view OPENING_FAILED = " failed";

inline constexpr std::string_view LOCKING_PORT = "locking the serial port failed";
/// Followed by ": <path>".
inline constexpr std::string_view PORT_BUSY = "serial port busy";
inline constexpr std::string_view READING_SETTINGS = "reading the serial settings failed";
inline constexpr std::string_view SETTING_SPEED = "setting the serial speed failed";
inline constexpr std::string_view WRITING_SETTINGS = "writing the serial settings failed";
inline constexpr std::string_view SERIAL_WRITE = "serial write failed";
inline constexpr std::string_view TCP_CONNECT = "tcp connect failed";
inline constexpr std::string_view TCP_WRITE = "tcp write failed";

/// The port failures that mean the device could not be opened or written to.
inline constexpr std::array<std::string_view, 8> PORT_UNUSABLE{
    LOCKING_PORT, PORT_BUSY, READING_SETTINGS, SETTING_SPEED, WRITING_SETTINGS, SERIAL_WRITE, TCP_CONNECT, TCP_WRITE,
};

/// Put before the message of an error the device answers with.
inline constexpr std::string_view DEVICE_ERROR = "Jade error: ";

inline constexpr std::string_view NOT_INITIALISED = "please initialize Jade first";

}  // namespace corvanta::jade::error_texts
