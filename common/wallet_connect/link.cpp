/*
 * Turns a link's text into an AppLink through a row of checks, each returning its own error, so
 * their order decides which message a link with several faults gets. Whether it is a login or a
 * sign link is worked out last, from scheme, host and path, after the query has supplied the
 * request id and the mobile flag.
 */
#include "common/wallet_connect/link.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <optional>

#include "common/wallet_connect/web_url.h"

namespace corvanta::common::wallet_connect {
namespace {

base::Error invalid(std::string text) { return base::Error{base::ErrorCode::invalid_input, std::move(text)}; }

// The four-iterator std::equal also compares lengths, so a host that is only a prefix of the other
// does not match.
bool equal_no_case(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

base::Result<AppLink> parse_wallet_connect_link(std::string_view text, std::string_view web_host)
{
    auto parsed = web_url::parse(text);
    if (!parsed) return std::unexpected(invalid(parsed.error().text()));
    const web_url::Url& url = *parsed;

    if (!url.host) return std::unexpected(invalid("no host"));
    switch (url.host->kind) {
    case web_url::HostKind::ipv4:
        return std::unexpected(invalid(fmt::format("ipv4 links are not supported: {}", url.host->text)));
    case web_url::HostKind::ipv6:
        return std::unexpected(invalid(fmt::format("ipv6 links are not supported: {}", url.host->text)));
    // These kinds go on to the host comparison further down, which decides.
    case web_url::HostKind::domain:
    case web_url::HostKind::opaque:
    case web_url::HostKind::empty:
        break;
    }
    // A port equal to the scheme's default, or an empty one, is no port to the parser.
    if (url.port) {
        return std::unexpected(invalid(fmt::format("Condition failed: `url.port().is_none()` (port {})", *url.port)));
    }

    // As a browser's form parser reads the query: a name given twice keeps its last value.
    std::map<std::string, std::string> query;
    if (url.query) {
        for (auto& [name, value] : web_url::form_pairs(*url.query))
            query.insert_or_assign(std::move(name), std::move(value));
    }
    bool is_mobile = false;
    if (auto it = query.find("mobile"); it != query.end()) {
        // Only the exact lower-case words count: "True" or an empty value is an error, while a
        // missing parameter means false. This is checked before the link is known to be supported.
        if (it->second != "true" && it->second != "false") {
            return std::unexpected(invalid("invalid `mobile` query parameter value"));
        }
        is_mobile = it->second == "true";
    }
    auto request = query.find("request_id");
    if (request == query.end()) return std::unexpected(invalid("invalid link: no request_id query parameter"));

    const std::string& host = url.host->text;
    std::optional<LinkType> kind;
    // Only the https host is compared without regard to case. Paths need their closing slash, so
    // "/login" leaves kind empty and ends as unsupported.
    if (url.scheme == "https" && equal_no_case(host, web_host)) {
        if (url.path == "/login/") kind = LinkType::Login;
        if (url.path == "/sign/") kind = LinkType::Sign;
    } else if (url.scheme == "pendrel" && url.path == "/") {
        if (host == "login") kind = LinkType::Login;
        if (host == "sign") kind = LinkType::Sign;
    }
    if (!kind) return std::unexpected(invalid(fmt::format("unsupported URL: {}", url.text())));
    return AppLink{*kind, request->second, is_mobile};
}

}  // namespace corvanta::common::wallet_connect
