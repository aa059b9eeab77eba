/*
 * Turns a fatal condition into one line of text, sent to the log if the hook is installed and the
 * filter admits it, then to stderr, and aborts. Uncaught exceptions arrive through the terminate
 * hook, which words them and joins the same path as direct calls.
 */
#include "common/log/panic_handler.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <exception>
#include <string>

#include <fmt/format.h>

#include "common/log/log.h"

namespace corvanta::common {
namespace {

std::atomic<bool> g_installed{false};

void write_stderr(std::string_view text)
{
    // Plain write(2): no stdio lock that the failing thread might already hold.
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t n = ::write(STDERR_FILENO, data, left);
        if (n <= 0) return;
        data += n;
        left -= static_cast<std::size_t>(n);
    }
}

[[noreturn]] void on_terminate()
{
    std::string text = "terminate called";
    // Rethrowing is how the pending exception's type and text are reached; with none pending, the
    // default text stays.
    if (const auto current = std::current_exception()) {
        try {
            std::rethrow_exception(current);
        } catch (const std::exception& e) {
            text = std::string{"uncaught exception: "} + e.what();
        } catch (...) {
            text = "uncaught exception of unknown type";
        }
    }
    // The location defaults to this call, so the line names this place and not the throw.
    panic(text);
}

}  // namespace

namespace panic_handler {

void install()
{
    std::set_terminate(on_terminate);
    g_installed.store(true);
}

bool installed() { return g_installed.load(); }

}  // namespace panic_handler

void panic(std::string_view text, std::source_location where)
{
    const std::string line = fmt::format("panic: {} at {}:{}", text, where.file_name(), where.line());
    if (g_installed.load() && log::enabled(log::Level::error, panic_handler::MODULE)) {
        log::write(log::Level::error, panic_handler::MODULE, line);
    }
    write_stderr(line + "\n");
    // Runs no destructors, so both outputs have to be written before it.
    std::abort();
}

}  // namespace corvanta::common
