// The Bluetooth LE loop against a fake host: the scan rules, opens that wait for their
// device, writes cut into pieces, reads, the host's failures and the client's lifecycle.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "jade/transports/ble.h"

namespace corvanta::jade::ble {
namespace {

using namespace std::chrono_literals;

// Each call is written to a log as one line of text, so a test can compare the order and the
// arguments in a single expectation. The loop thread fills the log while the test thread reads it,
// hence the mutex.
class FakeHost final : public BleApi {
public:
    std::mutex mutex;
    std::vector<std::string> calls;
    std::vector<std::string> names = {"Jade ABC"};
    bool fail_start = false;
    bool fail_stop = false;
    bool fail_second_write = false;
    int writes = 0;

    void record(std::string call)
    {
        std::lock_guard lock{mutex};
        calls.push_back(std::move(call));
    }
    // Returns the log and leaves it empty, so an expectation sees just the calls made since the
    // previous take().
    std::vector<std::string> take()
    {
        std::lock_guard lock{mutex};
        return std::exchange(calls, {});
    }
    BleResult<void> start_scan() override
    {
        record("start_scan");
        if (fail_start) return std::unexpected(BleApiError{"radio off"});
        return {};
    }
    BleResult<void> stop_scan() override
    {
        record("stop_scan");
        if (fail_stop) return std::unexpected(BleApiError{"stop refused"});
        return {};
    }
    BleResult<std::vector<std::string>> device_names() override
    {
        record("device_names");
        // record() has released the mutex by the time it returns. Holding the lock across that
        // call would deadlock, since std::mutex is not recursive.
        std::lock_guard lock{mutex};
        return names;
    }
    BleResult<void> open(const std::string& name) override
    {
        record("open " + name);
        return {};
    }
    BleResult<void> write(const std::string& name, const base::Bytes& buf) override
    {
        record("write " + name + " " + std::to_string(buf.size()));
        // The short circuit means writes are counted only while the flag is set. Pieces sent
        // before a test sets it do not shift which one fails.
        if (fail_second_write && ++writes == 2) return std::unexpected(BleApiError{"write failed"});
        return {};
    }
    // Atomic because the test thread changes it while the loop thread may be inside read().
    std::atomic<bool> slow_read{false};
    BleResult<base::Bytes> read(const std::string& name) override
    {
        record("read " + name);
        if (slow_read) std::this_thread::sleep_for(200ms);
        return base::Bytes{};
    }
    BleResult<void> close(const std::string& name) override
    {
        record("close " + name);
        return std::unexpected(BleApiError{"already closed"});
    }
};

// One loop per test, ended at the end of the test.
class BleLoop : public testing::Test {
protected:
    void SetUp() override
    {
        // The waits are cut to fractions of a second to keep the tests quick. The sleeps in the
        // tests depend on them: 600ms has to stay well above scan_idle.
        auto client = BleClient::create(host, BleTimings{.scan_idle = 300ms, .open_wait = 400ms, .open_poll = 100ms,
                                                         .scan_wake = 50ms});
        ASSERT_TRUE(client);
        // The client moves into the lambda, so the thread owns it until run() returns. Without
        // mutable the captured client would be const inside the lambda.
        thread = std::thread{[c = std::move(*client)]() mutable { c.run(); }};
    }
    void TearDown() override
    {
        // The stop must come before the join, which waits until run() has returned.
        stop_loop();
        thread.join();
    }
    // Shared with the client, so a test can set failures and read the log while the loop is using
    // the host.
    std::shared_ptr<FakeHost> host = std::make_shared<FakeHost>();
    std::thread thread;
};

TEST_F(BleLoop, ListStartsOneScanThatStopsWhenNobodyAsks)
{
    auto ports = list();
    ASSERT_TRUE(ports);
    EXPECT_EQ(*ports, (std::vector<PortInfo>{{"ble:Jade ABC", "Jade ABC", ""}}));
    ASSERT_TRUE(list());
    // The second list adds only a device_names call, because the scan begun by the first is still
    // running.
    EXPECT_EQ(host->take(), (std::vector<std::string>{"start_scan", "device_names", "device_names"}));
    // Twice the scan_idle of 300ms, with no request in between, so the loop has to stop the scan
    // on its own.
    std::this_thread::sleep_for(600ms);
    EXPECT_EQ(host->take(), std::vector<std::string>{"stop_scan"});
}

TEST_F(BleLoop, OpenOfAListedDeviceStopsTheScanFirst)
{
    ASSERT_TRUE(list());
    // Drops the calls made by the listing, so the expectation below starts at the open.
    host->take();
    ASSERT_TRUE(open("ble:Jade ABC"));
    // One look at the names finds the device, so there is no polling, and the scan ends before the
    // open. The host gets the name without its "ble:" prefix.
    EXPECT_EQ(host->take(), (std::vector<std::string>{"device_names", "stop_scan", "open Jade ABC"}));
}

TEST_F(BleLoop, OpenOfAMissingDeviceScansThenTriesAnyway)
{
    ASSERT_TRUE(open("ble:Other"));
    const auto calls = host->take();
    // How often the names are polled depends on timing, so only the two calls at each end are
    // fixed. Five calls means at least one more between start_scan and stop_scan.
    ASSERT_GE(calls.size(), 5u);
    EXPECT_EQ(calls[0], "device_names");
    EXPECT_EQ(calls[1], "start_scan");
    EXPECT_EQ(calls[calls.size() - 2], "stop_scan");
    EXPECT_EQ(calls.back(), "open Other");
}

TEST_F(BleLoop, WritesArePiecesOfAtMost500Bytes)
{
    ASSERT_TRUE(write("ble:Jade ABC", base::Bytes(1200, 1)));
    EXPECT_EQ(host->take(), (std::vector<std::string>{"write Jade ABC 500", "write Jade ABC 500", "write Jade ABC 200"}));
    // A name without the prefix works too, and an empty buffer succeeds without reaching the host.
    ASSERT_TRUE(write("Jade ABC", base::Bytes{}));
    EXPECT_TRUE(host->take().empty());
    host->fail_second_write = true;
    // 700 bytes make pieces of 500 and 200. The counter is still 0 here, so the 200-byte piece is
    // the second write and fails, and its error becomes the result of the whole request.
    auto failed = write("Jade ABC", base::Bytes(700, 1));
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error().text(), "write failed");
    EXPECT_EQ(host->take(), (std::vector<std::string>{"write Jade ABC 500", "write Jade ABC 200"}));
}

TEST_F(BleLoop, ReadsEmptyAndHostFailuresReachTheRequester)
{
    auto bytes = read("ble:Jade ABC");
    ASSERT_TRUE(bytes);
    EXPECT_TRUE(bytes->empty());
    close("ble:Jade ABC");  // its failure is only logged
    host->fail_start = true;
    auto refused = list();
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().text(), "radio off");
    host->fail_start = false;
    host->fail_stop = true;
    ASSERT_TRUE(list());
    std::this_thread::sleep_for(600ms);
    ASSERT_TRUE(list());  // a failed stop still counts: the next list scans anew
    const auto calls = host->take();
    // The log was not taken in between, so it holds three starts: the refused one, the one whose
    // stop failed, and the new one after it.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "start_scan"), 3);
}

TEST_F(BleLoop, ASecondClientIsRefusedWhileOneRuns)
{
    // Refused although it is given the same host: the client started in SetUp is still running.
    auto second = BleClient::create(host);
    ASSERT_FALSE(second);
    EXPECT_EQ(second.error().text(), "ble client already created");
    ASSERT_TRUE(list());  // the first loop still serves
}

TEST_F(BleLoop, ARequesterThatStopsWaitingDoesNotEndTheLoop)
{
    host->slow_read = true;
    // The requester waits 10ms while the host sleeps for 200ms, so the request times out with the
    // host call still in progress.
    auto gave_up = read("ble:Jade ABC", 10ms);
    ASSERT_FALSE(gave_up);
    EXPECT_EQ(gave_up.error().text(), "ble request timed out");
    host->slow_read = false;
    // This success shows that the loop got past an answer nobody was waiting for.
    EXPECT_TRUE(read("ble:Jade ABC"));
}

TEST(BleNames, PrefixRules)
{
    // The prefix is removed repeatedly, not just once.
    EXPECT_EQ(ble_device_name("ble:ble:x"), "x");
    EXPECT_EQ(ble_device_name("x"), "x");
    // The ports keep the order of the names; sorted ones would have "ble:b" at index 1.
    EXPECT_EQ(ble_ports({"b", "a"}).at(1).jade_id, "ble:a");
}

}  // namespace
}  // namespace corvanta::jade::ble

#include <cstdlib>
#include <cstring>

#include "jade/transports/ble_host.h"

namespace corvanta::jade::ble {
namespace {

// A host written against the C table: names and bytes from malloc, errors as malloc'd texts.
struct CHost {
    std::vector<std::string> calls;
    base::Bytes written;
};
// Copies the text into malloc'd memory, with one extra byte for the terminating zero, because a
// literal could not be handed over to be freed.
char* c_text(const char* text)
{
    char* out = static_cast<char*>(std::malloc(std::strlen(text) + 1));
    std::strcpy(out, text);
    return out;
}
CHost& host_of(void* context) { return *static_cast<CHost*>(context); }

TEST(BleHostTable, CallsAndOwnershipCrossTheCBoundary)
{
    CHost host;
    // The braces set all entries to null, and an entry that stays null is what later gives "is not
    // implemented".
    CorvantaBleApi table{};
    table.context = &host;
    // Lambdas without captures convert to plain C function pointers, so the host's state can only
    // arrive through the context pointer. A null return means success; a text is the error.
    table.start_scan = [](void* c) -> char* { host_of(c).calls.emplace_back("start_scan"); return nullptr; };
    table.stop_scan = [](void* c) -> char* { host_of(c).calls.emplace_back("stop_scan"); return c_text("busy"); };
    table.device_names = [](void* c, char*** names, size_t* count) -> char* {
        host_of(c).calls.emplace_back("device_names");
        *names = static_cast<char**>(std::malloc(2 * sizeof(char*)));
        (*names)[0] = c_text("Jade 1");
        (*names)[1] = c_text("Jade 2");
        *count = 2;
        return nullptr;
    };
    table.write = [](void* c, const char* name, const uint8_t* buf, size_t len) -> char* {
        host_of(c).calls.emplace_back(std::string{"write "} + name);
        host_of(c).written.insert(host_of(c).written.end(), buf, buf + len);
        return nullptr;
    };
    table.read = [](void* c, const char*, uint8_t** buf, size_t* len) -> char* {
        host_of(c).calls.emplace_back("read");
        *buf = static_cast<uint8_t*>(std::malloc(3));
        (*buf)[0] = 1;
        (*buf)[1] = 2;
        (*buf)[2] = 3;
        *len = 3;
        return nullptr;
    };
    // open and close left out: the library reports them as not implemented.
    const auto api = from_c_table(table);
    EXPECT_EQ(api->start_scan().has_value(), true);
    auto stopped = api->stop_scan();
    ASSERT_FALSE(stopped);
    EXPECT_EQ(stopped.error().msg, "busy");
    EXPECT_EQ(*api->device_names(), (std::vector<std::string>{"Jade 1", "Jade 2"}));
    ASSERT_TRUE(api->write("Jade 1", base::Bytes{9, 8}));
    EXPECT_EQ(host.written, (base::Bytes{9, 8}));
    EXPECT_EQ(*api->read("Jade 1"), (base::Bytes{1, 2, 3}));
    EXPECT_EQ(api->open("Jade 1").error().msg, "open is not implemented");
    EXPECT_EQ(api->close("Jade 1").error().msg, "close is not implemented");
}

}  // namespace
}  // namespace corvanta::jade::ble
