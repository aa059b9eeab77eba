#include <gtest/gtest.h>

#include "common/wallet_connect/link.h"

namespace corvanta::common::wallet_connect {
namespace {

constexpr std::string_view WEB_HOST = "app.example.com";

struct LinkCase {
    std::string_view text;
    std::optional<AppLink> link;
    std::string_view error_prefix;
};

TEST(WalletConnectLink, TableOfLinks)
{
    const LinkCase cases[] = {
        {"pendrel://login/?request_id=r1", AppLink{LinkType::Login, "r1", false}, ""},
        {"pendrel://sign/?request_id=r1&mobile=true", AppLink{LinkType::Sign, "r1", true}, ""},
        {"pendrel://sign/?mobile=false&request_id=a%20b", AppLink{LinkType::Sign, "a b", false}, ""},
        {"https://app.example.com/login/?request_id=x", AppLink{LinkType::Login, "x", false}, ""},
        {"https://APP.example.com/sign/?request_id=", AppLink{LinkType::Sign, "", false}, ""},
        {"https://app.example.com:443/login/?request_id=x", AppLink{LinkType::Login, "x", false}, ""},
        {"https://app.example.com/login?request_id=x", std::nullopt,
         "unsupported URL: https://app.example.com/login?request_id=x"},
        {"https://other.example.com/login/?request_id=x", std::nullopt, "unsupported URL: "},
        {"pendrel://login/x?request_id=x", std::nullopt, "unsupported URL: "},
        {"pendrel://pay/?request_id=x", std::nullopt, "unsupported URL: "},
        {"http://app.example.com/login/?request_id=x", std::nullopt, "unsupported URL: "},
        {"https://app.example.com:8443/login/?request_id=x", std::nullopt, "Condition failed: `url.port().is_none()`"},
        {"https://1.2.3.4:99/login/?mobile=1", std::nullopt, "ipv4 links are not supported: 1.2.3.4"},
        {"https://[::1]/login/?request_id=x", std::nullopt, "ipv6 links are not supported: "},
        {"pendrel://login/?mobile=1", std::nullopt, "invalid `mobile` query parameter value"},
        {"pendrel://login/?mobile=TRUE&request_id=x", std::nullopt, "invalid `mobile` query parameter value"},
        {"pendrel://login/", std::nullopt, "invalid link: no request_id query parameter"},
        // An empty query before a fragment: the id in the fragment is no parameter.
        {"pendrel://login?#equ/request_id=r1", std::nullopt, "invalid link: no request_id query parameter"},
        {"pendrel://login/?#", std::nullopt, "invalid link: no request_id query parameter"},
        {"pendrel:/login?request_id=x", std::nullopt, "no host"},
        {"not a url", std::nullopt, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto parsed = parse_wallet_connect_link(c.text, WEB_HOST);
        if (c.link) {
            ASSERT_TRUE(parsed.has_value()) << parsed.error().text();
            EXPECT_EQ(*parsed, *c.link);
        } else {
            ASSERT_FALSE(parsed.has_value());
            EXPECT_TRUE(parsed.error().text().starts_with(c.error_prefix)) << parsed.error().text();
            EXPECT_FALSE(parsed.error().text().empty());
        }
    }
}

}  // namespace
}  // namespace corvanta::common::wallet_connect
