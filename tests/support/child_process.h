#pragma once
// Test-only helpers for local peers: spawn a child process, talk to it over
// its standard streams, and make sure it dies with the test.

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <optional>
#include <source_location>
#include <string>
#include <sys/types.h>
#include <vector>

namespace corvanta::test {

/// A child process with piped stdin/stdout (stderr is inherited so failures show up
/// in the test log). The child gets SIGKILL when this object is destroyed or when the
/// test process dies. Not thread-safe: one owner.
class ChildProcess {
public:
    /// Starts argv[0] (searched in PATH) with extra environment entries "NAME=value".
    /// Aborts the test on failure to start.
    explicit ChildProcess(const std::vector<std::string>& argv, const std::vector<std::string>& env = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// Writes one line (a '\n' is appended).
    bool write_line(const std::string& line);
    /// Reads one line without its '\n'; nullopt on end of stream or time-out.
    std::optional<std::string> read_line(std::chrono::milliseconds timeout = std::chrono::seconds(60));
    /// Closes the child's stdin (doubles exit when it closes).
    void close_stdin();
    /// Kills the child and waits for it. Idempotent.
    void kill();
    /// Where the child is, in a few words for a failure message: gone (and how), still a copy
    /// of this process that never reached its program, or running. A child whose output has
    /// ended gets a moment to end, so that the words say how it did.
    [[nodiscard]] std::string state();
    /// Whether a read met the end of the child's output (it closed it, or it ended).
    [[nodiscard]] bool output_ended() const { return m_output_ended; }
    [[nodiscard]] pid_t pid() const { return m_pid; }

private:
    pid_t m_pid = -1;
    int m_stdin = -1;
    int m_stdout = -1;
    std::string m_buffer;
    bool m_output_ended = false;
};

/// A local peer (tests/doubles/*.mjs) that prints its port on its first line.
///
/// A peer that fails (no port, no reply, a refusal) fails the running test where the test
/// used it, in one line, and ends it there: the failure is thrown as GoogleTest's own
/// assertion exception, so neither the test's set-up nor its body goes on with a peer that
/// is not there or a reply that never came.
class LocalPeer {
public:
    /// Starts `node tests/doubles/<script>` with the given arguments and reads the port.
    explicit LocalPeer(const std::string& script, const std::vector<std::string>& args = {},
                       const std::vector<std::string>& env = {},
                       std::source_location where = std::source_location::current());
    [[nodiscard]] int port() const { return m_port; }
    ChildProcess& process() { return m_process; }

    /// Sends one command on the double's control channel and returns the "ok" value of its
    /// reply.
    nlohmann::json control(const nlohmann::json& command, std::chrono::milliseconds timeout = std::chrono::seconds(60),
                           std::source_location where = std::source_location::current());

private:
    std::string m_script;
    ChildProcess m_process;
    int m_port = 0;
};

/// Absolute path of a file in the source tree, e.g. source_path("tests/oracle/server.mjs").
std::string source_path(const std::string& relative);
/// The node executable found at configure time.
std::string node_path();

/// A loopback TCP port that nothing held a moment ago, below the range the kernel picks from
/// on its own: for a double to take later, or for a peer that must be unreachable.
[[nodiscard]] std::uint16_t free_port();

}  // namespace corvanta::test
