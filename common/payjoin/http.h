#pragma once
// Blocking HTTP(S) POST of a JSON body for the payjoin exchange, over libcurl.
// Certificates are checked against the system's trust store (libcurl's default).
// Thread-safe: libcurl is initialised once per process; each call uses its own handle.

#include <chrono>
#include <optional>
#include <string>

#include "base/error.h"
#include "common/types/proxy_address.h"

namespace corvanta::common::payjoin {

struct HttpReply {
    long status = 0;
    std::string body;
};

struct HttpOptions {
    std::chrono::seconds connect_timeout{30};
    std::chrono::seconds timeout{30};  ///< whole request
    /// SOCKS5 proxy without authentication; host names are resolved by the proxy.
    std::optional<types::ProxyAddress> proxy;
};

/// POSTs `body` with content type application/json. Errors (network): a transport
/// failure or an answer over 32 MiB, "unexpected HTTP transport error: " followed by libcurl's text.
[[nodiscard]] base::Result<HttpReply> post_json(const std::string& url, const std::string& body,
                                                const HttpOptions& options);

/// The "socks5h://host:port" form libcurl takes for a proxy.
[[nodiscard]] std::string curl_proxy_url(const types::ProxyAddress& proxy);

}  // namespace corvanta::common::payjoin
