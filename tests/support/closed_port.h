#pragma once
// A loopback port this test holds and nobody answers on.
//
// A test that needs a connection to fail must not name a well-known port (1, 9, a local
// service's default): on a busy machine something may listen there. A TCP socket bound
// without listen() keeps the port to itself, and the kernel refuses every connection to it
// at once, for as long as the object lives.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <string>

namespace corvanta::test {

class ClosedPort {
public:
    ClosedPort()
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof addr;
        if (m_fd < 0 || ::bind(m_fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0 ||
            ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&addr), &size) != 0) {
            std::perror("ClosedPort");
            std::abort();
        }
        m_port = ntohs(addr.sin_port);
    }
    ~ClosedPort()
    {
        if (m_fd >= 0) ::close(m_fd);
    }
    ClosedPort(const ClosedPort&) = delete;
    ClosedPort& operator=(const ClosedPort&) = delete;

    [[nodiscard]] std::uint16_t port() const { return m_port; }
    [[nodiscard]] std::string text() const { return std::to_string(m_port); }
    /// "http://127.0.0.1:PORT" (or another scheme).
    [[nodiscard]] std::string url(const char* scheme = "http") const
    {
        return std::string{scheme} + "://127.0.0.1:" + text();
    }

private:
    int m_fd = -1;
    std::uint16_t m_port = 0;
};

}  // namespace corvanta::test
