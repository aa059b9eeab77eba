#pragma once
// Login and sign links that sites open to reach the wallet through the relay.
//
//   auto link = wallet_connect::parse_wallet_connect_link("pendrel://sign/?request_id=r1&mobile=true", host);

#include <string>
#include <string_view>

#include "base/error.h"

namespace corvanta::common::wallet_connect {

enum class LinkType { Login, Sign };

/// A decoded link.
struct AppLink {
    LinkType link_type = LinkType::Login;
    /// The relay's id of the request; taken unchanged (may be empty).
    std::string request_id;
    /// Opened by an app on the same phone, which expects the wallet to step back after the answer.
    bool is_mobile = false;
    friend bool operator==(const AppLink&, const AppLink&) = default;
};

/// Checks and decodes `text`. https links must be on `web_host` with the path "/login/" or
/// "/sign/"; "pendrel" links use the host "login" or "sign" and the path "/". Errors
/// (invalid_input), the first failing check wins: the URL parser's text, "no host",
/// "ipv4 links are not supported: {addr}", "ipv6 links are not supported: {addr}",
/// "Condition failed: `url.port().is_none()` (port {n})", "invalid `mobile` query parameter value",
/// "invalid link: no request_id query parameter", "unsupported URL: {normalised url}".
/// Variable time.
[[nodiscard]] base::Result<AppLink> parse_wallet_connect_link(std::string_view text, std::string_view web_host);

}  // namespace corvanta::common::wallet_connect
