// The library's fatal stops outside the log module itself: each one goes through the panic
// handler, so the log says why the process stopped, not just stderr.

#include <gtest/gtest.h>
#include <unistd.h>

#include <boost/asio/io_context.hpp>

#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "common/log/log.h"
#include "common/log/panic_handler.h"
#include "common/types/backoff.h"
#include "common/types/normal_float.h"
#include "common/types/timestamp_ms.h"
#include "common/wallet_key/wallet_key.h"
#include "common/ws_client/ws_client.h"

namespace corvanta::common {
namespace {

namespace fs = std::filesystem;

// One way to make the library stop, with the trace it must leave. The test puts text and file into
// a regular expression and also searches the log for them literally, so text must hold no
// characters that are special in a regular expression.
struct FatalStop {
    std::string name;
    // Must not return: EXPECT_DEATH fails if the statement runs to its end.
    std::function<void()> stop;
    /// The panic text and the source file that stops.
    std::string text;
    // Path as the panic line prints it, relative to the source root. The line number is left open,
    // so edits to that source do not break the test.
    std::string file;
};

// Building the table stops nothing. The lambdas run one at a time, each in the child process of
// its own death test.
std::vector<FatalStop> fatal_stops()
{
    return {
        {"negative back-off jitter",
         [] {
             // A jitter below zero leaves no range to draw the random part from. The other members
             // are ordinary values, so the jitter alone causes the stop.
             types::Backoff backoff{.initial = 1.0, .current = 1.0, .max = 15.0, .factor = 2.0, .jitter = -0.1};
             (void)types::backoff_next_delay(backoff);
         },
         "cannot sample empty range", "common/types/backoff.cpp"},
        {"time before the epoch",
         [] { (void)types::timestamp_from(std::chrono::system_clock::time_point{} - std::chrono::seconds{1}); },
         "invalid SystemTime", "common/types/timestamp_ms.cpp"},
        {"constant float that is not normal",
         [] { (void)types::NormalFloat::must(std::numeric_limits<double>::quiet_NaN()); }, "must not fail",
         "common/types/normal_float.cpp"},
        {"wallet key for a Bitcoin network",
         [] {
             // The material has the full 32 bytes, which leaves the network as the only ground for
             // the stop.
             const std::array<std::uint8_t, 32> material{1};
             (void)wallet_key::derive(material, liquid::Network::bitcoin);
         },
         "wallet key asked for a Bitcoin network", "common/wallet_key/wallet_key.cpp"},
        {"command to a moved-from relay client",
         [] {
             // This context is never run, so no connection is attempted; the client exists only to
             // be moved from.
             boost::asio::io_context idle;
             auto client = ws_client::start("ws://127.0.0.1:9/relay", idle.get_executor(), [](ws_client::Event) {});
             // After the move client is empty while taken keeps the connection, so the send below
             // works on a client with nothing behind it.
             auto taken = std::move(client);
             ws_client::send(client, ws_client::command::ConnectAck{});
         },
         "must be open", "common/ws_client/ws_client.cpp"},
        {"foreground flag to a moved-from relay client",
         [] {
             // Same set-up as for the command above, because set_active has its own check for an
             // empty client.
             boost::asio::io_context idle;
             auto client = ws_client::start("ws://127.0.0.1:9/relay", idle.get_executor(), [](ws_client::Event) {});
             auto taken = std::move(client);
             ws_client::set_active(client, false);
         },
         "must be open", "common/ws_client/ws_client.cpp"},
        {"relay URL that does not parse",
         [] {
             // Here start itself stops: the URL has an http scheme where a WebSocket one is
             // needed.
             boost::asio::io_context idle;
             (void)ws_client::start("http://127.0.0.1/relay", idle.get_executor(), [](ws_client::Event) {});
         },
         "invalid relay url: ", "common/ws_client/ws_client.cpp"},
    };
}

// A file that cannot be opened gives an empty string, so a log that was never written fails the
// searches below instead of ending the test early.
std::string read_file(const fs::path& path)
{
    std::ifstream in{path};
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

TEST(FatalStopsDeathTest, EachStopWritesThePanicLineToTheLogAndStderr)
{
    const fs::path dir = fs::temp_directory_path() / ("corvanta_fatal_stops_" + std::to_string(::getpid()));
    for (const auto& stop : fatal_stops()) {
        // A fresh directory for each stop, so a line found in the log can only come from this one
        // and not from the stop before.
        fs::remove_all(dir);
        fs::create_directories(dir);
        // The child opens the log and installs the handler before it stops, since the panic line
        // can reach the file only with both in place. The pattern is matched against the child's
        // stderr, for example "panic: invalid SystemTime at common/types/timestamp_ms.cpp:"
        // followed by a number.
        EXPECT_DEATH(
            {
                log::open_log_files(dir, "corvanta");
                panic_handler::install();
                stop.stop();
            },
            "panic: " + stop.text + ".* at " + stop.file + ":[0-9]+")
            << stop.name;
        // Read by the parent after the child has died, so the panic line must be on disk before
        // the process ends; a line still in a buffer would be lost.
        const std::string log = read_file(dir / "corvanta.log");
        EXPECT_NE(log.find("] ERROR corvanta_common::panic_handler panic: " + stop.text), std::string::npos)
            << stop.name << "\n" << log;
        EXPECT_NE(log.find(" at " + stop.file + ":"), std::string::npos) << stop.name << "\n" << log;
    }
    fs::remove_all(dir);
}

// A stop that calls the C library directly ends the process with nothing in the log: the
// user's log then shows a wallet that just vanished.
const std::regex& direct_stop()
{
    // A call of the C library's stops; member functions of ours named abort (a connection's)
    // are called through an object, and their declarations have no ';' after '()'.
    static const std::regex pattern{
        R"((^|[^A-Za-z0-9_.>:])(std::)?(abort|exit|_Exit|quick_exit|terminate)\([^()]*\)\s*;)"};
    // The pattern is compiled once and shared, as the scan calls this for each source line. In
    // "ws->abort();" the character before abort is '>', which the first group excludes, while in "
    // std::abort();" a space comes before std:: and it matches.
    return pattern;
}

bool is_direct_stop(const std::string& line)
{
    // Drops a trailing comment first. Without "//" find gives npos and substr keeps the whole
    // line.
    return std::regex_search(line.substr(0, line.find("//")), direct_stop());
}

// Pins the pattern itself. If it matched nothing, the scan of the sources below would pass without
// checking anything.
TEST(FatalStops, TheScanTellsDirectStopsFromLookalikes)
{
    const struct {
        const char* line;
        bool stop;
    } cases[] = {
        {"    std::abort();", true},
        {"    if (!ctx) std::abort();", true},
        {"        abort();", true},
        {"    std::exit(1);", true},
        {"    std::quick_exit(2);", true},
        {"    std::terminate();", true},
        {"    if (attempt->ws) attempt->ws->abort();", false},
        {"    c.ws->abort();", false},
        {"    void abort() override", false},
        {"    virtual void abort() = 0;", false},
        {"    // never std::abort(): the log must say why", false},
        {"    common::panic(\"must not fail\");", false},
    };
    for (const auto& c : cases) EXPECT_EQ(is_direct_stop(c.line), c.stop) << c.line;
}

// Reads the source tree itself, so a new direct stop fails here even if no test ever runs into it.
TEST(FatalStops, NoStopAboveTheLogBypassesThePanicHandler)
{
    // The layers that can reach the panic handler; the layers below it (base, liquid) cannot.
    const fs::path root{CORVANTA_SOURCE_DIR};
    std::vector<std::string> found;
    for (const char* folder : {"common", "api", "wallet_kit", "registry", "amp", "jade", "client"}) {
        // Throws if the folder does not exist, so a renamed folder fails the test rather than
        // dropping out of the scan.
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const auto ext = entry.path().extension();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            // generic_string uses forward slashes on each platform, which the comparison on the
            // next line needs.
            const auto relative = fs::relative(entry.path(), root).generic_string();
            // The one file left out: the panic handler has to end the process itself.
            if (relative == "common/log/panic_handler.cpp") continue;
            std::ifstream in{entry.path()};
            std::string line;
            for (int number = 1; std::getline(in, line); ++number) {
                if (is_direct_stop(line)) found.push_back(relative + ":" + std::to_string(number) + ": " + line);
            }
        }
    }
    // Collects the hits as file:number: line, so one failure lists them all and not just the
    // first.
    std::string listed;
    for (const auto& f : found) listed += f + "\n";
    EXPECT_TRUE(found.empty()) << listed;
}

}  // namespace
}  // namespace corvanta::common
