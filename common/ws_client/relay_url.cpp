#include "common/ws_client/relay_url.h"

#include <fmt/format.h>

#include <charconv>

namespace corvanta::common::ws_client::detail {

base::Result<Target> parse_target(std::string_view url)
{
    Target target;
    const auto scheme_end = url.find("://");
    if (scheme_end == std::string_view::npos) return base::fail(base::ErrorCode::invalid_input, "relay url has no scheme");
    const auto scheme = url.substr(0, scheme_end);
    if (scheme == "wss") {
        target.use_tls = true;
        target.port = 443;
    } else if (scheme == "ws") {
        target.use_tls = false;
        target.port = 80;
    } else {
        return base::fail(base::ErrorCode::invalid_input, fmt::format("unsupported relay url scheme `{}`", scheme));
    }
    auto rest = url.substr(scheme_end + 3);
    const auto path_start = rest.find('/');
    auto authority = rest.substr(0, path_start);
    target.path = path_start == std::string_view::npos ? "/" : std::string{rest.substr(path_start)};
    std::string_view host = authority;
    std::string_view port;
    if (authority.starts_with('[')) {
        const auto close = authority.find(']');
        if (close == std::string_view::npos) return base::fail(base::ErrorCode::invalid_input, "relay url has a bad host");
        host = authority.substr(1, close - 1);
        if (close + 1 < authority.size()) {
            if (authority[close + 1] != ':') return base::fail(base::ErrorCode::invalid_input, "relay url has a bad host");
            port = authority.substr(close + 2);
        }
    } else if (const auto colon = authority.rfind(':'); colon != std::string_view::npos) {
        host = authority.substr(0, colon);
        port = authority.substr(colon + 1);
    }
    if (host.empty()) return base::fail(base::ErrorCode::invalid_input, "relay url has no host");
    target.host = std::string{host};
    if (!port.empty()) {
        std::uint16_t value = 0;
        const auto [end, ec] = std::from_chars(port.data(), port.data() + port.size(), value);
        if (ec != std::errc{} || end != port.data() + port.size() || value == 0) {
            return base::fail(base::ErrorCode::invalid_input, "relay url has a bad port");
        }
        target.port = value;
    }
    return target;
}

}  // namespace corvanta::common::ws_client::detail
