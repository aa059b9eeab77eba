#include "tests/support/child_process.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <source_location>
#include <system_error>
#include <thread>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

extern char** environ;

namespace corvanta::test {

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const std::vector<std::string>& env)
{
    int in_pipe[2];
    int out_pipe[2];
    if (pipe2(in_pipe, O_CLOEXEC) != 0 || pipe2(out_pipe, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "pipe failed: " << std::strerror(errno);
        return;
    }
    std::vector<std::string> environment;
    for (char** e = environ; *e != nullptr; ++e) environment.emplace_back(*e);
    environment.insert(environment.end(), env.begin(), env.end());
    // Everything the child needs exists before the fork: between fork and exec it may only
    // make async-signal-safe calls. The test process has threads (a library's workers, Qt's),
    // and the sanitizers' allocator does not take its locks around a fork as glibc's does: a
    // lock another thread held at that moment stays held in the child, and a child that
    // allocates waits for it for ever.
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    std::vector<char*> envp;
    for (const auto& e : environment) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);

    const pid_t parent = getpid();
    m_pid = fork();
    if (m_pid == 0) {
        // The child dies with the test process, however that ends.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent) _exit(127);
        dup2(in_pipe[0], STDIN_FILENO);
        dup2(out_pipe[1], STDOUT_FILENO);
        execvpe(args[0], args.data(), envp.data());
        _exit(127);
    }
    close(in_pipe[0]);
    close(out_pipe[1]);
    m_stdin = in_pipe[1];
    m_stdout = out_pipe[0];
    if (m_pid < 0) ADD_FAILURE() << "fork failed: " << std::strerror(errno);
}

ChildProcess::~ChildProcess() { kill(); }

bool ChildProcess::write_line(const std::string& line)
{
    // A child that has gone leaves the pipe without a reader: the write must fail here rather
    // than raise SIGPIPE, whose default ends the test process without a word. The signal is
    // held back for the write and one it raised is taken before it is let through again.
    sigset_t pipe_signal;
    sigemptyset(&pipe_signal);
    sigaddset(&pipe_signal, SIGPIPE);
    sigset_t pending;
    sigpending(&pending);
    const bool already_pending = sigismember(&pending, SIGPIPE) == 1;
    sigset_t old_mask;
    pthread_sigmask(SIG_BLOCK, &pipe_signal, &old_mask);
    std::string data = line + '\n';
    std::size_t done = 0;
    bool written = true;
    while (done < data.size()) {
        const ssize_t n = ::write(m_stdin, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            written = false;
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    if (!written && errno == EPIPE && !already_pending) {
        const timespec now{};
        while (sigtimedwait(&pipe_signal, nullptr, &now) < 0 && errno == EINTR) {}
    }
    pthread_sigmask(SIG_SETMASK, &old_mask, nullptr);
    return written;
}

std::optional<std::string> ChildProcess::read_line(std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        if (const auto pos = m_buffer.find('\n'); pos != std::string::npos) {
            std::string line = m_buffer.substr(0, pos);
            m_buffer.erase(0, pos + 1);
            return line;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return std::nullopt;
        pollfd pfd{m_stdout, POLLIN, 0};
        const int ready = poll(&pfd, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return std::nullopt;
        char chunk[65536];
        const ssize_t n = ::read(m_stdout, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) m_output_ended = true;
        if (n <= 0) return std::nullopt;
        m_buffer.append(chunk, static_cast<std::size_t>(n));
    }
}

void ChildProcess::close_stdin()
{
    if (m_stdin >= 0) close(m_stdin);
    m_stdin = -1;
}

void ChildProcess::kill()
{
    close_stdin();
    if (m_pid > 0) {
        ::kill(m_pid, SIGKILL);
        int status = 0;
        while (waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
        }
        m_pid = -1;
    }
    if (m_stdout >= 0) close(m_stdout);
    m_stdout = -1;
}

std::string ChildProcess::state()
{
    if (m_pid <= 0) return "it did not start";
    int status = 0;
    // Its output closes as it ends, a moment before it can be waited for.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(m_output_ended ? 5 : 0);
    pid_t reaped = waitpid(m_pid, &status, WNOHANG);
    while (reaped == 0 && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        reaped = waitpid(m_pid, &status, WNOHANG);
    }
    if (reaped < 0) {
        m_pid = -1;
        return "it has ended";
    }
    if (reaped == m_pid) {
        m_pid = -1;
        if (WIFEXITED(status)) return "it exited with status " + std::to_string(WEXITSTATUS(status));
        return "it was killed by signal " + std::to_string(WTERMSIG(status));
    }
    const std::string pid = std::to_string(m_pid);
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/" + pid + "/exe", error);
    if (!error && program == std::filesystem::read_symlink("/proc/self/exe", error)) {
        return "process " + pid + " is still a copy of the test that never reached its program";
    }
    return "process " + pid + " runs";
}

namespace {

/// Fails the running test at `where` with `message` and ends it: GoogleTest takes its
/// assertion exception as a failure already reported, so the one line is all it prints. A
/// program that runs no GoogleTest test (a QtTest binary, a benchmark) could not catch it
/// and would print nothing: it stops there with the line.
[[noreturn]] void fail_here(const std::source_location& where, const std::string& message)
{
    const int line = static_cast<int>(where.line());
    if (testing::UnitTest::GetInstance()->current_test_suite() == nullptr) {
        std::fprintf(stderr, "%s:%d: %s\n", where.file_name(), line, message.c_str());
        std::abort();
    }
    [&] { GTEST_FAIL_AT(where.file_name(), line) << message; }();
    throw testing::AssertionException{
        testing::TestPartResult{testing::TestPartResult::kFatalFailure, where.file_name(), line, message.c_str()}};
}

/// `node tests/doubles/<script> args...`
std::vector<std::string> double_command(const std::string& script, const std::vector<std::string>& args)
{
    std::vector<std::string> argv{node_path(), source_path("tests/doubles/" + script)};
    argv.insert(argv.end(), args.begin(), args.end());
    return argv;
}

}  // namespace

LocalPeer::LocalPeer(const std::string& script, const std::vector<std::string>& args,
                     const std::vector<std::string>& env, std::source_location where)
    : m_script{script}, m_process{double_command(script, args), env}
{
    const auto line = m_process.read_line(std::chrono::seconds(30));
    if (!line) {
        const std::string state = m_process.state();
        const std::string waited = m_process.output_ended() ? "" : " in 30 s";
        fail_here(where, "local peer " + script + " printed no port" + waited + ": " + state);
    }
    m_port = std::atoi(line->c_str());
    if (m_port <= 0) fail_here(where, "local peer " + script + " printed no port: " + *line);
}

nlohmann::json LocalPeer::control(const nlohmann::json& command, std::chrono::milliseconds timeout,
                                  std::source_location where)
{
    if (!m_process.write_line(command.dump())) {
        const std::string state = m_process.state();
        fail_here(where, "cannot write " + command.dump() + " to the double " + m_script + ": " + state);
    }
    const auto line = m_process.read_line(timeout);
    if (!line) {
        const std::string state = m_process.state();
        const std::string waited = m_process.output_ended() ? "" : " in " + std::to_string(timeout.count()) + " ms";
        fail_here(where, "no reply from the double " + m_script + " to " + command.dump() + waited + ": " + state);
    }
    auto reply = nlohmann::json::parse(*line, nullptr, false);
    if (reply.is_discarded() || !reply.is_object()) {
        fail_here(where, "unreadable reply from the double " + m_script + " to " + command.dump() + ": " + *line);
    }
    if (reply.contains("error")) {
        fail_here(where, "the double " + m_script + " refused " + command.dump() + ": " + reply["error"].dump());
    }
    return reply.value("ok", nlohmann::json{});
}

std::string source_path(const std::string& relative) { return std::string{CORVANTA_SOURCE_DIR} + "/" + relative; }

std::string node_path() { return CORVANTA_NODE; }

namespace {

/// Whether a listener could take 127.0.0.1:`port` now (no socket of any state holds it).
bool bindable(std::uint16_t port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(port);
    const bool ok = ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    ::close(fd);
    return ok;
}

/// The lowest port the kernel hands out on its own (to port-0 listeners and outgoing
/// connections).
unsigned ephemeral_low()
{
    std::ifstream range{"/proc/sys/net/ipv4/ip_local_port_range"};
    unsigned low = 0;
    if (range >> low && low > 2048) return low;
    return 32768;
}

}  // namespace

std::uint16_t free_port()
{
    // A port from the kernel's own range can be handed to another socket of the suite in the
    // seconds before the test's peer binds it (an outgoing connection's local port, or a
    // double listening on port 0), and a connect to a free port in that range can even meet
    // itself. Below the range only another test's pick can take it.
    const unsigned high = ephemeral_low();
    const unsigned low = high > 16384 + 1024 ? high - 16384 : 1024;
    thread_local std::mt19937 pick{std::random_device{}()};
    std::uniform_int_distribution<unsigned> draw{low, high - 1};
    for (int attempt = 0; attempt < 100; ++attempt) {
        const auto port = static_cast<std::uint16_t>(draw(pick));
        if (bindable(port)) return port;
    }
    ADD_FAILURE() << "no free port below " << high;
    return 0;
}

}  // namespace corvanta::test
