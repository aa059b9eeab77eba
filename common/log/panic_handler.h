#pragma once
// Fatal stops: broken invariants and misuse of the C interface end the process,
// after one "panic: " line in the log and on the standard error stream.

#include <source_location>
#include <string_view>

namespace corvanta::common::panic_handler {

/// Module path of the "panic: " log record.
inline constexpr std::string_view MODULE = "corvanta_common::panic_handler";

/// Installs the process's fatal-error hook: from now on every stop (panic(), a
/// check, an uncaught exception reaching std::terminate) logs "panic: <text> at
/// <file>:<line>" at error level, writes the same line to stderr and aborts.
/// Installing again replaces the hook with an identical one. Thread-safe.
void install();

/// Whether install() has run in this process.
[[nodiscard]] bool installed();

}  // namespace corvanta::common::panic_handler

namespace corvanta::common {

/// Stops the process with `text` (see panic_handler::install). Before install() the
/// line still goes to stderr; only the log record is missing. Never returns, never
/// unwinds. Callable from any thread. `text` must hold no secret.
[[noreturn]] void panic(std::string_view text, std::source_location where = std::source_location::current());

}  // namespace corvanta::common

/// Stops the process with "assertion failed: <condition>" when the condition is false.
#define CORVANTA_ASSERT(condition)                                                    \
    do {                                                                              \
        if (!(condition)) ::corvanta::common::panic("assertion failed: " #condition); \
    } while (false)
