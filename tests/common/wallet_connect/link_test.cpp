/*
 * Runs link texts through parse_wallet_connect_link and checks either the parsed link or the start
 * of the error text. The tests differ only in their tables: each hands its rows to run(), which
 * parses them against one fixed web host. Rows share no state, so they can be added or moved
 * freely. Several bad rows break more than one rule, and the error they expect pins the order in
 * which the parser checks things.
 */
#include <gtest/gtest.h>

#include <span>

#include "common/wallet_connect/link.h"

namespace corvanta::common::wallet_connect {
namespace {

// The host an https link must name to be accepted. It is written in lower case because the parsed
// host is lowered first: APP.example.com matches, other.example.com does not.
constexpr std::string_view WEB_HOST = "app.example.com";

// One row. A set link means the parse must succeed with these three fields; nullopt means it must
// fail and error_prefix applies.
struct LinkCase {
    std::string_view text;
    std::optional<AppLink> link;
    // Only the start of the error is compared, so "unsupported URL: " leaves the echoed link open.
    // The empty prefix of an accepted row is not read.
    std::string_view error_prefix;
};

// A failed ASSERT returns from this function, so the rows after it in the table are not run; a
// failed EXPECT lets the loop go on.
void run(std::span<const LinkCase> cases)
{
    for (const auto& c : cases) {
        // All rows fail at the same source lines, so the link text is what tells them apart in the
        // output.
        SCOPED_TRACE(c.text);
        auto parsed = parse_wallet_connect_link(c.text, WEB_HOST);
        if (c.link) {
            // The streamed error is evaluated only when the assertion fails, that is, when parsed
            // really holds an error. The negative branch relies on the same rule to read
            // request_id.
            ASSERT_TRUE(parsed.has_value()) << parsed.error().text();
            EXPECT_EQ(parsed->link_type, c.link->link_type);
            EXPECT_EQ(parsed->request_id, c.link->request_id);
            EXPECT_EQ(parsed->is_mobile, c.link->is_mobile);
        } else {
            ASSERT_FALSE(parsed.has_value()) << parsed->request_id;
            EXPECT_TRUE(parsed.error().text().starts_with(c.error_prefix)) << parsed.error().text();
            // Every string starts with an empty prefix, so for a row such as "not a url" this is
            // the check that still demands some message.
            EXPECT_FALSE(parsed.error().text().empty());
        }
    }
}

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
    run(cases);
}

// The links come from browsers, so they read as a browser reads URLs.
TEST(WalletConnectLink, QueryReadAsABrowsersFormParser)
{
    // The last of repeated parameters wins, and only that one is validated: mobile=1 followed by
    // mobile=true passes, true followed by yes fails. A plus becomes a space before
    // percent-decoding, so "a+b%2Bc" gives "a b+c". Bytes that are not UTF-8 become U+FFFD: %FF
    // gives one, and the cut-off sequence %E2%82 gives one. The expected literal is split around
    // "a" because a hex escape swallows following hex digits, and \xBDa would be read as a single
    // escape.
    const LinkCase cases[] = {
        {"pendrel://login/?request_id=a&request_id=b", AppLink{LinkType::Login, "b", false}, ""},
        {"pendrel://login/?mobile=1&request_id=x&mobile=true", AppLink{LinkType::Login, "x", true}, ""},
        {"pendrel://login/?mobile=true&request_id=x&mobile=yes", std::nullopt,
         "invalid `mobile` query parameter value"},
        {"pendrel://sign/?request_id=a+b%2Bc", AppLink{LinkType::Sign, "a b+c", false}, ""},
        {"pendrel://sign/?request_id", AppLink{LinkType::Sign, "", false}, ""},
        {"pendrel://sign/?&&request_id=x=y&", AppLink{LinkType::Sign, "x=y", false}, ""},
        {"pendrel://sign/?request%5Fid=x", AppLink{LinkType::Sign, "x", false}, ""},
        {"pendrel://sign/?request_id=%FFa%C3%A9%E2%82",
         AppLink{LinkType::Sign,
                 "\xEF\xBF\xBD"
                 "a"
                 "\xC3\xA9"
                 "\xEF\xBF\xBD",
                 false},
         ""},
        {"pendrel://sign/?request_id=%zz%4", AppLink{LinkType::Sign, "%zz%4", false}, ""},
        {"pendrel://sign/?Request_id=x", std::nullopt, "invalid link: no request_id query parameter"},
        {"pendrel://sign/#?request_id=x", std::nullopt, "invalid link: no request_id query parameter"},
    };
    run(cases);
}

TEST(WalletConnectLink, HostsAndPortsReadAsABrowserReadsThem)
{
    const LinkCase cases[] = {
        // Shorthand, hexadecimal, octal and single-number IPv4 forms of special-scheme hosts.
        {"https://127.1/login/?request_id=x", std::nullopt, "ipv4 links are not supported: 127.0.0.1"},
        {"https://0x7f.1/login/?request_id=x", std::nullopt, "ipv4 links are not supported: 127.0.0.1"},
        {"https://0177.0.0.1/login/?request_id=x", std::nullopt, "ipv4 links are not supported: 127.0.0.1"},
        {"https://2130706433/login/?request_id=x", std::nullopt, "ipv4 links are not supported: 127.0.0.1"},
        {"https://1.2.3.4./login/", std::nullopt, "ipv4 links are not supported: 1.2.3.4"},
        {"https://1.2.3.256/login/?request_id=x", std::nullopt, "invalid IPv4 address"},
        {"https://app.09/login/?request_id=x", std::nullopt, "invalid IPv4 address"},
        {"https://1.2.3.4.5/login/?request_id=x", std::nullopt, "invalid IPv4 address"},
        // A host of another scheme is opaque: never an address.
        {"pendrel://127.1/?request_id=x", std::nullopt, "unsupported URL: pendrel://127.1/?request_id=x"},
        {"https://[0:0::1]/login/?request_id=x", std::nullopt, "ipv6 links are not supported: ::1"},
        {"https://[::ffff:1.2.3.4]/login/?request_id=x", std::nullopt, "ipv6 links are not supported: ::ffff:102:304"},
        {"pendrel://[1:0:0:2::]/?request_id=x", std::nullopt, "ipv6 links are not supported: 1:0:0:2::"},
        {"https://[1::2::3]/login/?request_id=x", std::nullopt, "invalid IPv6 address"},
        {"https://[::1/login/?request_id=x", std::nullopt, "invalid IPv6 address"},
        // An empty port and the scheme's default are no port; other schemes have no default.
        {"https://app.example.com:/login/?request_id=x", AppLink{LinkType::Login, "x", false}, ""},
        {"pendrel://login:/?request_id=x", AppLink{LinkType::Login, "x", false}, ""},
        {"https://app.example.com:0443/sign/?request_id=x", AppLink{LinkType::Sign, "x", false}, ""},
        {"pendrel://login:443/?request_id=x", std::nullopt, "Condition failed: `url.port().is_none()` (port 443)"},
        {"https://app.example.com:08443/login/?request_id=x", std::nullopt,
         "Condition failed: `url.port().is_none()` (port 8443)"},
        {"https://app.example.com:65536/login/?request_id=x", std::nullopt, "invalid port number"},
        {"https://app.example.com:44a/login/?request_id=x", std::nullopt, "invalid port number"},
        {"pendrel://:1/?request_id=x", std::nullopt, "empty host"},
        {"https:///?request_id=x", std::nullopt, "empty host"},
        {"https://user@/login/", std::nullopt, "empty host"},
        // Domains: percent-decoded, lower case, checked for forbidden characters.
        {"https://%41pp.Example.COM/login/?request_id=x", AppLink{LinkType::Login, "x", false}, ""},
        {"https://app%20.example.com/login/?request_id=x", std::nullopt, "invalid domain character"},
        {"https://app<.example.com/login/?request_id=x", std::nullopt, "invalid domain character"},
        {"https://\xC3\xA9xample.com/login/?request_id=x", std::nullopt, "invalid international domain name"},
        // Who the link really names: the host after the user information.
        {"https://app.example.com@evil.example.net/login/?request_id=x", std::nullopt,
         "unsupported URL: https://app.example.com@evil.example.net/login/?request_id=x"},
        {"https://a:b@app.example.com/login/?request_id=x", AppLink{LinkType::Login, "x", false}, ""},
        {"pendrel:///?request_id=x", std::nullopt, "unsupported URL: pendrel:///?request_id=x"},
    };
    run(cases);
}

TEST(WalletConnectLink, SchemesPathsAndTheNormalisedForm)
{
    const LinkCase cases[] = {
        {"HTTPS://APP.EXAMPLE.COM/login/?request_id=x", AppLink{LinkType::Login, "x", false}, ""},
        {"https:\\\\app.example.com\\sign\\?request_id=x", AppLink{LinkType::Sign, "x", false}, ""},
        {"https:app.example.com/login/?request_id=x", AppLink{LinkType::Login, "x", false}, ""},
        {"https://app.example.com/x/../login/?request_id=x", AppLink{LinkType::Login, "x", false}, ""},
        {"https://app.example.com/./%2E%2e/sign/?request_id=x", AppLink{LinkType::Sign, "x", false}, ""},
        {" \t pendrel://log\tin/?request_id=r1\n ", AppLink{LinkType::Login, "r1", false}, ""},
        {"PENDREL://login/?request_id=r1", AppLink{LinkType::Login, "r1", false}, ""},
        {"pendrel://LOGIN/?request_id=r1", std::nullopt, "unsupported URL: pendrel://LOGIN/?request_id=r1"},
        {"pendrel://login?request_id=r1", std::nullopt, "unsupported URL: pendrel://login?request_id=r1"},
        {"pendrel://login/.?request_id=r1", AppLink{LinkType::Login, "r1", false}, ""},
        {"HTTPS://Other.example.com:443/a/./b/../c?request_id=x y#f g", std::nullopt,
         "unsupported URL: https://other.example.com/a/c?request_id=x%20y#f%20g"},
        {"https://app.example.com/login/é?request_id=x'", std::nullopt,
         "unsupported URL: https://app.example.com/login/%C3%A9?request_id=x%27"},
        {"pendrel://pay/?request_id='\"", std::nullopt, "unsupported URL: pendrel://pay/?request_id='%22"},
        {"pendrel:login?request_id=x", std::nullopt, "no host"},
        {"/login/?request_id=x", std::nullopt, "relative URL without a base"},
        {"1pendrel://login/?request_id=x", std::nullopt, "relative URL without a base"},
        {"", std::nullopt, "relative URL without a base"},
    };
    run(cases);
}

}  // namespace
}  // namespace corvanta::common::wallet_connect
