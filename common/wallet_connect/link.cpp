#include "common/wallet_connect/link.h"

#include <boost/url/parse.hpp>
#include <boost/url/url.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <optional>

namespace corvanta::common::wallet_connect {
namespace {

base::Error invalid(std::string text) { return base::Error{base::ErrorCode::invalid_input, std::move(text)}; }

bool equal_no_case(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

/// The port a browser would drop while parsing; such a link counts as having none.
bool is_default_port(std::string_view scheme, std::uint16_t port)
{
    return (equal_no_case(scheme, "https") && port == 443) || (equal_no_case(scheme, "http") && port == 80) ||
           (equal_no_case(scheme, "wss") && port == 443) || (equal_no_case(scheme, "ws") && port == 80);
}

}  // namespace

base::Result<AppLink> parse_wallet_connect_link(std::string_view text, std::string_view web_host)
{
    auto parsed = boost::urls::parse_uri(text);
    if (!parsed) return std::unexpected(invalid(parsed.error().message()));
    boost::urls::url url{*parsed};
    url.normalize();

    if (!url.has_authority() || url.encoded_host().empty()) return std::unexpected(invalid("no host"));
    switch (url.host_type()) {
    case boost::urls::host_type::ipv4:
        return std::unexpected(invalid(fmt::format("ipv4 links are not supported: {}", url.host_address())));
    case boost::urls::host_type::ipv6:
        return std::unexpected(invalid(fmt::format("ipv6 links are not supported: {}", url.host_address())));
    case boost::urls::host_type::none:
    case boost::urls::host_type::name:
    case boost::urls::host_type::ipvfuture:
        break;
    }
    if (url.has_port()) {
        const auto port = url.port_number();
        if (url.port().empty() || !is_default_port(url.scheme(), port)) {
            return std::unexpected(
                invalid(fmt::format("Condition failed: `url.port().is_none()` (port {})", std::string{url.port()})));
        }
        url.remove_port();
    }

    std::map<std::string, std::string> query;
    // Boost.URL counts two parameters in an empty query followed by a fragment ("?#") and then
    // reads past the text: an empty query holds none.
    if (!url.encoded_query().empty()) {
        for (const auto& param : url.params()) query.emplace(param.key, param.has_value ? param.value : std::string{});
    }
    bool is_mobile = false;
    if (auto it = query.find("mobile"); it != query.end()) {
        if (it->second != "true" && it->second != "false") {
            return std::unexpected(invalid("invalid `mobile` query parameter value"));
        }
        is_mobile = it->second == "true";
    }
    auto request = query.find("request_id");
    if (request == query.end()) return std::unexpected(invalid("invalid link: no request_id query parameter"));

    const std::string host = url.host();
    const std::string_view path = url.encoded_path();
    std::optional<LinkType> kind;
    if (url.scheme() == "https" && equal_no_case(host, web_host)) {
        if (path == "/login/") kind = LinkType::Login;
        if (path == "/sign/") kind = LinkType::Sign;
    } else if (url.scheme() == "pendrel" && path == "/") {
        if (host == "login") kind = LinkType::Login;
        if (host == "sign") kind = LinkType::Sign;
    }
    if (!kind) return std::unexpected(invalid(fmt::format("unsupported URL: {}", std::string_view{url.buffer()})));
    return AppLink{*kind, request->second, is_mobile};
}

}  // namespace corvanta::common::wallet_connect
