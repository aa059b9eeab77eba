#include "tests/support/child_process.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <random>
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
    std::string data = line + '\n';
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(m_stdin, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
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

LocalPeer::LocalPeer(const std::string& script, const std::vector<std::string>& args, const std::vector<std::string>& env)
    : m_process{[&] {
                    std::vector<std::string> argv{node_path(), source_path("tests/doubles/" + script)};
                    argv.insert(argv.end(), args.begin(), args.end());
                    return argv;
                }(),
                env}
{
    const auto line = m_process.read_line(std::chrono::seconds(30));
    if (!line) {
        ADD_FAILURE() << "local peer " << script << " printed no port";
        return;
    }
    m_port = std::atoi(line->c_str());
    if (m_port <= 0) ADD_FAILURE() << "local peer " << script << " printed no port: " << *line;
}

nlohmann::json LocalPeer::control(const nlohmann::json& command, std::chrono::milliseconds timeout)
{
    if (!m_process.write_line(command.dump())) {
        ADD_FAILURE() << "cannot write to the double: " << command.dump();
        return nullptr;
    }
    const auto line = m_process.read_line(timeout);
    if (!line) {
        ADD_FAILURE() << "no reply from the double to " << command.dump();
        return nullptr;
    }
    auto reply = nlohmann::json::parse(*line, nullptr, false);
    if (reply.is_discarded() || !reply.is_object()) {
        ADD_FAILURE() << "unreadable reply from the double: " << *line;
        return nullptr;
    }
    if (reply.contains("error")) {
        ADD_FAILURE() << "double refused " << command.dump() << ": " << reply["error"];
        return nullptr;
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
