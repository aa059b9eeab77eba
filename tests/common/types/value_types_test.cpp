// Value types: floats, precision and amounts, proxy addresses, back-off, Base64, request errors.
#include <gtest/gtest.h>

#include <arpa/inet.h>

#include <cmath>
#include <limits>

#include "common/types/backoff.h"
#include "common/types/normal_float.h"
#include "common/types/precision.h"
#include "common/types/proxy_address.h"
#include "common/types/request_error.h"
#include "common/types/text_forms.h"
#include "common/types/timestamp_ms.h"

namespace corvanta::common::types {
namespace {

TEST(NormalFloatTest, AcceptsZeroAndNormalOnly)
{
    // min() is the smallest positive normal double, about 2.2e-308, so it is still accepted, while
    // 1e-310 below is subnormal and refused.
    for (double ok : {0.0, -0.0, 1.5, -2e300, std::numeric_limits<double>::min()}) EXPECT_TRUE(NormalFloat::make(ok)) << ok;
    const std::pair<double, const char*> bad[] = {
        {1e-310, "invalid float value: 1e-310"},
        {std::numeric_limits<double>::infinity(), "invalid float value: inf"},
        {std::numeric_limits<double>::quiet_NaN(), "invalid float value: NaN"},
    };
    for (const auto& [x, text] : bad) {
        auto v = NormalFloat::make(x);
        ASSERT_FALSE(v);
        EXPECT_EQ(v.error().text(), text);
    }
    // The two zeros differ in their sign bit, so this rules out a comparison by bit pattern.
    EXPECT_EQ(NormalFloat::must(0.0), NormalFloat::must(-0.0));
    EXPECT_LT(NormalFloat::must(-1.0), NormalFloat::must(2.0));
}

TEST(PrecisionTest, RangeAndConversions)
{
    EXPECT_TRUE(AssetPrecision::make(8));
    auto nine = AssetPrecision::make(9);
    ASSERT_FALSE(nine);
    EXPECT_EQ(nine.error().text(), "asset precision value is out of range: 9, can't be more than 8");
    // Dereferences without a check, so it is for precisions up to 8.
    const auto p = [](std::uint8_t v) { return *AssetPrecision::make(v); };
    struct Case {
        std::uint8_t precision;
        double amount;
        std::uint64_t sats;
    };
    // Halves round up: 0.125 x 100 = 12.5 gives 13. But 1.005 has no exact double and lands just
    // below 100.5, which gives 100. Values beyond the 64-bit range saturate, as 2e19 does, and
    // negative or NaN amounts become 0.
    const Case cases[] = {
        {2, 0.125, 13},       {2, 1.005, 100},  {8, 0.000000005, 1}, {0, 2e19, std::numeric_limits<std::uint64_t>::max()},
        {3, -0.5, 0},         {8, std::nan(""), 0}, {8, 21e6, 2100000000000000}, {0, 0.5, 1},
    };
    for (const auto& c : cases) EXPECT_EQ(precision::amount_to_sats(p(c.precision), c.amount), c.sats) << c.amount;
    EXPECT_EQ(precision::sats_to_amount(150000000, p(8)), 1.5);
    EXPECT_EQ(precision::sats_to_amount(7, p(0)), 7.0);
}

TEST(TimeTest, Conversions)
{
    EXPECT_EQ(DurationMs{1500}.to_duration(), std::chrono::milliseconds{1500});
    EXPECT_EQ(DurationMs{1500}.whole_seconds(), 1u);
    EXPECT_EQ(DurationMs{1500}.sub_second_millis(), 500u);
    // This many milliseconds can't be expressed in 64-bit nanoseconds, so the conversion must stop
    // at the maximum instead of overflowing.
    EXPECT_EQ(DurationMs{std::numeric_limits<std::uint64_t>::max()}.to_duration(), std::chrono::nanoseconds::max());
    const auto at = std::chrono::system_clock::time_point{std::chrono::nanoseconds{1'700'000'000'123'999'999}};
    // The remaining 999'999 ns are cut off, not rounded, or the result would end in 124.
    EXPECT_EQ(timestamp_from(at).millis(), 1'700'000'000'123u);
    // Guards the unit: a clock value in seconds would be about a thousand times too small.
    EXPECT_GT(timestamp_now().millis(), 1'600'000'000'000u);
}

// Stands in for name resolution so the test needs no network. It knows just localhost, and its
// error lets the test see how a resolver failure is wrapped.
base::Result<ProxyAddress> fake_resolve(const std::string& host, std::uint16_t port)
{
    if (host == "localhost") return parse_proxy_address("127.0.0.1:" + std::to_string(port));
    return base::fail(base::ErrorCode::network, "no such host");
}

TEST(ProxyAddressTest, Parsing)
{
    // A bare address and port parse without a scheme, and a numeric address needs no resolver
    // passed in.
    const auto local = *parse_proxy_address("127.0.0.1:9050");
    for (const char* same : {"socks5://127.0.0.1:9050", "socks://127.0.0.1:9050", "socks5://localhost:9050"}) {
        auto p = parse_proxy_address(same, fake_resolve);
        ASSERT_TRUE(p) << same;
        EXPECT_EQ(*p, local);
    }
    EXPECT_EQ(local, default_socks_proxy());
    EXPECT_EQ(local.to_string(), "socks5://127.0.0.1:9050");
    EXPECT_EQ(local.host(), "127.0.0.1");
    EXPECT_EQ(local.host_port(), "127.0.0.1:9050");
    // Brackets separate an IPv6 address from its port, so to_string() and host_port() keep them,
    // while host() returns the bare address.
    auto v6 = parse_proxy_address("socks5://[::1]:9050", fake_resolve);
    ASSERT_TRUE(v6);
    EXPECT_TRUE(v6->is_ipv6());
    EXPECT_EQ(v6->to_string(), "socks5://[::1]:9050");
    EXPECT_EQ(v6->host(), "::1");
    EXPECT_EQ(v6->host_port(), "[::1]:9050");
    // A missing port is a syntax error, while one that is present but empty, above 65535 or not
    // fully numeric is a port error. The user@host form is refused as credentials.
    const std::pair<const char*, const char*> bad[] = {
        {"https://127.0.0.1:9050", "unsupported proxy scheme `https`"},
        {"socks5://user@host:1080", "username/password in URI are not supported"},
        {"socks5://:1080", "invalid proxy address syntax"},
        {"socks5://localhost", "invalid proxy address syntax"},
        {"socks5://localhost:70000", "invalid port number"},
        {"socks5://localhost:", "invalid port number"},
        {"socks5://localhost:+", "invalid port number"},
        {"socks5://localhost:1a", "invalid port number"},
        {"socks5://nowhere:1080", "failed to resolve host: no such host"},
    };
    for (const auto& [text, error] : bad) {
        auto p = parse_proxy_address(text, fake_resolve);
        ASSERT_FALSE(p) << text;
        EXPECT_EQ(p.error().text(), error) << text;
    }
    // A leading plus before digits is accepted, although a plus alone is refused above.
    EXPECT_TRUE(parse_proxy_address("localhost:+1080", fake_resolve));
}

TEST(BackoffTest, JitteredDoublingWithCap)
{
    auto b = backoff::new_default();
    double draw = 0.0;
    // Replaces the random source and checks the range it is asked for. It captures draw by
    // reference, so later assignments change the jitter of the following calls.
    const UniformSource fixed = [&](double lo, double hi) {
        EXPECT_EQ(lo, -0.3);
        EXPECT_EQ(hi, 0.3);
        return draw;
    };
    // With no jitter the delay doubles until 8 x 2 = 16 is cut to the cap of 15, where it stays.
    const double expected[] = {1, 2, 4, 8, 15, 15};
    for (double e : expected) EXPECT_DOUBLE_EQ(std::chrono::duration<double>(backoff_next_delay(b, fixed)).count(), e);
    // The cap applies before the jitter: a delay can reach 15 * 1.3.
    draw = 0.3;
    EXPECT_DOUBLE_EQ(std::chrono::duration<double>(backoff_next_delay(b, fixed)).count(), 19.5);
    // The next base would be 19.5 x 2 = 39 and is capped again.
    EXPECT_EQ(b.current, 15.0);
    // The jittered delay, not the previous current, is doubled.
    b.reset();
    draw = -0.3;
    // The first delay after the reset is 1 x 0.7 = 0.7, so the next base is 1.4; doubling the
    // unjittered value would give 2.
    EXPECT_DOUBLE_EQ(std::chrono::duration<double>(backoff_next_delay(b, fixed)).count(), 0.7);
    EXPECT_DOUBLE_EQ(b.current, 1.4);
    auto real = backoff::new_default();
    // Uses the default random source, so just the bounds of the first delay, 1 x 0.7 to 1 x 1.3,
    // can be checked.
    const double d = std::chrono::duration<double>(backoff_next_delay(real)).count();
    EXPECT_GE(d, 0.7);
    EXPECT_LE(d, 1.3);
}

TEST(Base64Test, Canonical)
{
    const std::pair<const char*, const char*> round[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}};
    for (const auto& [plain, enc] : round) {
        EXPECT_EQ(base64_encode(base::as_bytes(plain)), enc);
        auto d = base64_decode(enc);
        ASSERT_TRUE(d) << enc;
        EXPECT_EQ(std::string(d->begin(), d->end()), plain);
    }
    // Just one spelling per value is accepted. Zh== and Zm9= have non-zero bits in the part of the
    // last character that padding discards, so a lenient decoder would map them to the same bytes
    // as Zg== and Zm8=. The others have missing, misplaced or excess padding, a character from the
    // URL alphabet, or a trailing newline.
    for (const char* bad : {"Zg", "Zh==", "Zm9=", "Z===", "Zg==Zg==", "Zm-v", "Zm9v\n", "=Zg="}) EXPECT_FALSE(base64_decode(bad)) << bad;
    EXPECT_EQ(lower_hex(base::as_bytes("\x01\xab")), "01ab");
}

TEST(RequestErrorTest, DisplayAndDiagnostic)
{
    using Code = RequestError::ServerCode;
    // The server's message is treated differently by code: dropped for unknown_utxo, shown alone
    // for unregistered_gaid, and prefixed for other.
    EXPECT_EQ(RequestError::from_server(Code::unknown_utxo, "x").display(), "Unknown UTXO, wait for wallet sync");
    EXPECT_EQ(RequestError::from_server(Code::unregistered_gaid, "gaid?").display(), "gaid?");
    EXPECT_EQ(RequestError::from_server(Code::other, "m").display(), "Server error: m");
    EXPECT_EQ(RequestError::timeout().display(), "Request timeout");
    EXPECT_EQ(RequestError::unexpected_response().display(), "Unexpected response");
    EXPECT_EQ(RequestError::disconnected().display(), "Disconnected");
    // The diagnostic form names the kind and quotes the message with escapes, so a quote inside
    // the message can't be mistaken for its end.
    EXPECT_EQ(RequestError::backend("a\"b").diagnostic(), "Backend(\"a\\\"b\")");
    EXPECT_EQ(RequestError::timeout().diagnostic(), "Timeout");
}

}  // namespace
}  // namespace corvanta::common::types
