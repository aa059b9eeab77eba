#pragma once
// URLs as a browser reads them (the WHATWG URL Standard's parser, without a base URL), for the
// links that sites open. A browser is what hands the wallet these links, so what counts as a
// host, a port or a query parameter must be what it decided: RFC 3986 parsers differ (shorthand
// IPv4 hosts like 127.1, an empty port, backslashes, the form rules of the query).
//
// Left out: hosts with characters outside ASCII, which would need the IDNA mapping tables; they
// fail with "invalid international domain name". The file scheme is read like the other special
// schemes (its drive-letter rules are left out): no wallet link uses it.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/error.h"

namespace corvanta::common::wallet_connect::web_url {

enum class HostKind { domain, ipv4, ipv6, opaque, empty };

struct Host {
    HostKind kind = HostKind::empty;
    /// Serialised: the lower-case domain, dotted IPv4, the compressed IPv6 address without
    /// brackets, the percent-encoded opaque host; empty for `empty`.
    std::string text;
};

struct Url {
    std::string scheme;  ///< lower case
    std::string username;
    std::string password;
    std::optional<Host> host;
    std::optional<std::uint16_t> port;  ///< none when absent, empty or the scheme's default
    bool opaque_path = false;
    std::string path;  ///< serialised: "/a/b", "" or the opaque path
    std::optional<std::string> query;
    std::optional<std::string> fragment;

    [[nodiscard]] bool special() const;
    /// The URL's serialisation ("href").
    [[nodiscard]] std::string text() const;
};

/// Parses `input` as an absolute URL. Errors (invalid_input): "relative URL without a base",
/// "empty host", "invalid port number", "invalid IPv4 address", "invalid IPv6 address",
/// "invalid domain character", "invalid international domain name". Variable time.
[[nodiscard]] base::Result<Url> parse(std::string_view input);

/// The name-value pairs of an application/x-www-form-urlencoded text (a URL's query), in order:
/// '&'-separated, split at the first '=', '+' read as a space, percent-decoded, invalid UTF-8
/// replaced by U+FFFD. Variable time.
[[nodiscard]] std::vector<std::pair<std::string, std::string>> form_pairs(std::string_view query);

}  // namespace corvanta::common::wallet_connect::web_url
