// The request loop against the Jade double over TCP: replies split over reads, stray
// ids, garbage, device errors, empty replies, a closed link and every time-out, with
// a fake clock.
#include <gtest/gtest.h>

#include <thread>

#include "jade/jade_ops.h"
#include "tests/jade/double_rig.h"

namespace corvanta::jade {
namespace {

using namespace std::chrono_literals;
using test::Doubles;
using test::Manager;

// A fixture is built anew for each test, so a fault or a lock state left by one test doesn't reach
// the next.
class JadeDouble : public testing::Test {
protected:
    Doubles doubles;
};

TEST_F(JadeDouble, ReplyTable)
{
    const struct {
        const char* mode;
        const char* error;  // null: the version info arrives
    } cases[] = {
        {"none", nullptr},
        {"split", nullptr},
        {"stray", nullptr},
        {"garbage", nullptr},
        {"error", "Jade error: user declined"},
        {"empty", "empty resp"},
        {"null_result", "empty resp"},
    };
    Manager manager{doubles.pin_url};
    auto jade = manager.open(doubles.tcp_id);
    for (const auto& c : cases) {
        // The fault is armed for one request, so it is used up by the call below and the next row
        // starts from a plain link.
        if (std::string_view{c.mode} != "none") doubles.fault(c.mode, "get_version_info");
        auto info = request_get_version_info(*jade);
        if (c.error == nullptr) {
            ASSERT_TRUE(info) << c.mode << ": " << info.error().text();
            EXPECT_EQ(info->jade_state, JadeState::Locked) << c.mode;
        } else {
            ASSERT_FALSE(info) << c.mode;
            EXPECT_EQ(info.error().text(), c.error) << c.mode;
        }
    }
    // The device's own failure text comes through.
    auto locked = request_get_xpub(*jade, JadeNetwork::Liquid, {});
    // Nothing has unlocked the device in this test, so asking for a key gets an error reply, whose
    // text must come back behind the "Jade error: " prefix.
    ASSERT_FALSE(locked);
    EXPECT_EQ(locked.error().text(), "Jade error: device is locked");
}

TEST_F(JadeDouble, EachMethodTimesOutAfterItsOwnLimit)
{
    const struct {
        const char* method;
        std::chrono::seconds limit;
    } cases[] = {{"get_version_info", 5s}, {"get_signature", 10s}, {"sign_message", 60s}, {"get_xpub", 300s}};
    // At speed 10 a pause of 100 ms counts as 1 s, so the 300 s limit is reached in a tenth of the
    // polls.
    Manager manager{doubles.pin_url, 10};
    auto jade = manager.open(doubles.tcp_id);
    for (const auto& c : cases) {
        doubles.fault("drop", c.method);
        const auto start = manager.clock->now();
        const std::chrono::seconds limit = c.method == std::string_view{"get_version_info"} ? jade->timeouts().get_version_info
                                           : c.method == std::string_view{"get_signature"} ? jade->timeouts().get_signature
                                           : c.method == std::string_view{"sign_message"}  ? jade->timeouts().sign_message
                                                                                           : jade->timeouts().long_request;
        // Pins the handle's configured limits to the table; get_xpub has no limit of its own and
        // falls under long_request.
        EXPECT_EQ(limit, c.limit);
        auto r = jade->request(c.method, cbor::Item::null(), limit);
        ASSERT_FALSE(r);
        EXPECT_EQ(r.error().text(), "timeout");
        const auto waited = manager.clock->now() - start;
        EXPECT_GT(waited, c.limit) << c.method;
        // The loop notices the time-out after a pause, so it may overshoot by one: at most 100 ms
        // times 10, which is 1 s, and 100 ms of slack.
        EXPECT_LE(waited, c.limit + 1100ms) << c.method;
    }
}

TEST_F(JadeDouble, AnIntegerIdIsNotTheReplyAndALateReplyIsDrainedNextTime)
{
    // At speed 100 the pauses of 0, 1, 2 ... 10 ms add up to 5.5 s, so eleven silent polls are
    // enough to pass the 5 s limit.
    Manager manager{doubles.pin_url, 100};
    auto jade = manager.open(doubles.tcp_id);
    doubles.fault("int_id", "get_version_info");
    auto r = request_get_version_info(*jade);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().text(), "timeout");

    // Answered after the time-out: the next request throws the late answer away.
    doubles.fault("delay", "get_version_info", 1, 300);
    EXPECT_EQ(request_get_version_info(*jade).error().text(), "timeout");
    // A real sleep, because the double runs in its own time and ignores the fake clock. After 500
    // ms the answer held back for 300 ms is waiting in the link when the next request starts.
    std::this_thread::sleep_for(500ms);
    auto xpub_error = request_get_xpub(*jade, JadeNetwork::Liquid, {});
    ASSERT_FALSE(xpub_error);
    EXPECT_EQ(xpub_error.error().text(), "Jade error: device is locked");  // its own answer, not the late one
}

TEST_F(JadeDouble, AClosedLinkIsAnErrorAndTheNextRequestReconnects)
{
    Manager manager{doubles.pin_url};
    auto jade = manager.open(doubles.tcp_id);
    doubles.fault("close", "get_version_info");
    auto r = request_get_version_info(*jade);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().text(), "jade connection closed by peer");
    // The close fault was armed once, so this request meets a working peer; the same handle has to
    // make a new connection by itself.
    EXPECT_TRUE(request_get_version_info(*jade));
}

TEST_F(JadeDouble, UnreachableTcpJade)
{
    Manager manager{doubles.pin_url};
    // Opening succeeds although nothing is expected to listen on that port: the connection is made
    // by the first request, which is where the error shows.
    auto jade = manager.open("tcp:127.0.0.1:" + std::to_string(corvanta::test::free_port()));
    auto r = request_get_version_info(*jade);
    ASSERT_FALSE(r);
    EXPECT_NE(r.error().text().find("tcp connect failed"), std::string::npos);
    // A host name, an IPv6 address, a port one above 65535, a doubled prefix, a missing port and
    // three octets. The handle still opens for them; the address is refused when the request
    // connects.
    for (const char* bad : {"tcp:localhost:80", "tcp:[::1]:80", "tcp:127.0.0.1:65536", "tcp:tcp:127.0.0.1:80",
                            "tcp:127.0.0.1", "tcp:1.2.3:4"}) {
        auto handle = manager.open(bad);
        EXPECT_EQ(request_get_version_info(*handle).error().text(), "invalid IPv4 socket address syntax") << bad;
    }
}

}  // namespace
}  // namespace corvanta::jade
