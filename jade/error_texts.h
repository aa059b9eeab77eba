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

/// Failures of a device that was reached but did not do its part: gone while in use,
/// silent, or refusing the unlock. The stored device stays; the user may try it again.
inline constexpr std::string_view DEVICE_NOT_FOUND = "jade device not found";
inline constexpr std::string_view REPLY_TIMEOUT = "timeout";
inline constexpr std::string_view UNLOCK_FAILED = "unlock failed";
inline constexpr std::string_view SERIAL_PORT_CLOSED = "serial port closed";
inline constexpr std::string_view SERIAL_WRITE_TIMED_OUT = "serial write timed out";
inline constexpr std::string_view CONNECTION_CLOSED = "jade connection closed by peer";
inline constexpr std::array<std::string_view, 6> DEVICE_GONE{
    DEVICE_NOT_FOUND, REPLY_TIMEOUT, UNLOCK_FAILED, SERIAL_PORT_CLOSED, SERIAL_WRITE_TIMED_OUT, CONNECTION_CLOSED,
};
/// Followed by ": <reason>".
inline constexpr std::string_view SERIAL_READ = "serial read failed";
inline constexpr std::string_view TCP_READ = "tcp read failed";
inline constexpr std::array<std::string_view, 2> READ_FAILED{SERIAL_READ, TCP_READ};

/// Put before the message of an error the device answers with.
inline constexpr std::string_view DEVICE_ERROR = "Jade error: ";

inline constexpr std::string_view NOT_INITIALISED = "please initialize Jade first";

}  // namespace corvanta::jade::error_texts
