#pragma once
// One blocking HTTP(S) exchange over libcurl, shared by the registry downloads and the
// PIN-server client. Every request is bounded: a connection time-out and an overall
// time-out, so no caller can hang on a silent peer.

#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "base/error.h"

namespace corvanta::registry::http {

struct Request {
    std::string method = "GET";  ///< "GET" or "POST"
    std::string url;             ///< http:// or https:// only
    std::vector<std::string> headers;  ///< "Name: value" lines
    std::string body;                  ///< sent for POST (may be empty)
    /// "socks5://host:port" or "socks5h://host:port"; none or empty: a direct connection.
    /// Names are resolved by the proxy (socks5h), so no lookup leaks around it.
    std::optional<std::string> proxy;
    std::chrono::milliseconds connect_timeout = std::chrono::seconds(30);
    std::chrono::milliseconds total_timeout = std::chrono::seconds(30);
    long max_redirects = 0;
    /// A longer body ends the exchange with an error, so a hostile peer cannot fill memory.
    std::size_t max_body_bytes = 64u << 20;
    /// When set (by another thread), the exchange ends within about a second with a network
    /// error; read during the call only, so it must outlive it. None: only the time-outs end it.
    const std::atomic<bool>* cancel = nullptr;
};

struct Response {
    long status = 0;
    std::string body;
    /// The "Last-Modified" header of the final response, when it had one.
    std::optional<std::string> last_modified;
};

/// Checks a proxy text: "socks5://" or "socks5h://", then host:port (IPv6 in brackets),
/// port 1..65535, nothing else. Errors (invalid_input): the reason. Variable time.
[[nodiscard]] base::Result<void> check_proxy(const std::string& proxy);

/// Performs the request on the calling thread. Any HTTP status is a response; errors
/// (network): no connection, a time-out, TLS failure, a refused proxy text
/// (invalid_input), with curl's text. Thread-safe (one curl handle per call).
/// Variable time.
[[nodiscard]] base::Result<Response> perform(const Request& request);

}  // namespace corvanta::registry::http
