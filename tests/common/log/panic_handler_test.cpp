/*
 * Checks how a panic, a failed assertion and an uncaught exception end the process and what they
 * leave in the log and on stderr. Each fatal call runs in the child process of a death test, so
 * installed handlers and the open log do not carry over to the parent.
 */
#include "common/log/panic_handler.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "common/log/log.h"

namespace corvanta::common {
namespace {

namespace fs = std::filesystem;

// The panic line goes to the log (error level, panic handler module) and to stderr,
// from whatever thread stops; then the process aborts.
void panic_on_thread_after_logging_to(const fs::path& dir)
{
    // The log is opened first so that the panic line has a file to go to.
    log::open_log_files(dir, "corvanta");
    panic_handler::install();
    // The abort takes down the whole process, so join() does not return.
    std::thread{[] { panic("must not fail: broken"); }}.join();
}

std::string read_file(const fs::path& path)
{
    std::ifstream in{path};
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

TEST(PanicHandlerDeathTest, LogsThenWritesStderrThenAborts)
{
    const fs::path dir = fs::temp_directory_path() / ("corvanta_panic_test_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    EXPECT_DEATH(panic_on_thread_after_logging_to(dir),
                 "panic: must not fail: broken at tests/common/log/panic_handler_test.cpp:");
    // The parent reads the file after the child has died, so the line must have reached the file
    // before the abort.
    const std::string log = read_file(dir / "corvanta.log");
    EXPECT_NE(log.find("] ERROR corvanta_common::panic_handler panic: must not fail: broken at "), std::string::npos)
        << log;
    fs::remove_all(dir);
}

TEST(PanicHandlerDeathTest, AssertMacroAndUncaughtExceptions)
{
    const int* client = nullptr;
    EXPECT_DEATH(CORVANTA_ASSERT(client != 0), "panic: assertion failed: client != 0 at ");
    // The throw happens on its own thread because a death test catches exceptions that leave its
    // statement. From a thread function the exception goes to std::terminate instead.
    EXPECT_DEATH(
        {
            panic_handler::install();
            std::thread{[] { throw std::runtime_error{"boom"}; }}.join();
        },
        "panic: uncaught exception: boom");
}

}  // namespace
}  // namespace corvanta::common
