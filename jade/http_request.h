#pragma once
// The PIN-server relay: during "auth_user" the Jade names an HTTP request that the host
// performs for it. The request is posted only to the configured PIN server, with a cap
// on the answer's size and an overall time-out, and the answer goes back to the device
// as CBOR. Blocking; any thread.

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

#include "api/json/value.h"
#include "base/error.h"
#include "base/cbor/cbor.h"
#include "jade/messages.h"

namespace corvanta::jade {

/// The HTTP client of one opened Jade.
struct RelayClient {
    /// The PIN server the relay may reach: a URL is posted to only when it starts with
    /// this base followed by "/".
    std::string allowed_base_url;
    /// "socks5://host:port"; none: a direct connection.
    std::optional<std::string> proxy;
    std::chrono::milliseconds connect_timeout = std::chrono::seconds{30};
    std::chrono::milliseconds total_timeout = std::chrono::seconds{60};
    std::size_t max_body_bytes = 64 * 1024;
};

/// Errors: "unsupported CBOR value" (byte strings, tags, other simple values), "float
/// number conversion failed" (NaN, infinities).
[[nodiscard]] base::Result<api::json::Value> cbor_to_json(const cbor::Item& item);
/// Errors: "unsupported number: <text>" for integers.
[[nodiscard]] base::Result<cbor::Item> json_to_cbor(const api::json::Value& value);

/// Performs one http_request of the device. Errors: "empty urls array"; "pin server url
/// not allowed: <url>"; a conversion error; the HTTP client's error or "http status <n>";
/// the JSON reader's error.
[[nodiscard]] base::Result<cbor::Item> relay_http_request(const RelayClient& client, const HttpRequestParams& params);

}  // namespace corvanta::jade
