// What sits behind the exports, linked statically: the stop loop of a restart, the
// background wait, event buffers and text checks.

#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/utsname.h>

#include <chrono>
#include <mutex>
#include <thread>

#include "client/ffi/ffi_core.h"
#include "client/protocol/codec.h"
#include "common/log/log.h"

namespace corvanta::client::ffi {
namespace {

using namespace std::chrono_literals;

// Keeps log text in memory for the tests to search. Writing and reading take the same mutex, so a
// line logged on another thread can't land in the middle of a read.
class LogCapture final : public common::log::Sink {
public:
    void write_line(std::string_view line) override
    {
        const std::lock_guard lock{m_mutex};
        m_text += line;
    }
    std::string text()
    {
        const std::lock_guard lock{m_mutex};
        // Hands the text over and leaves an empty string, so a second call returns only what was
        // logged in between. BackgroundWaitOutcomes relies on this to count each block's lines
        // apart.
        return std::exchange(m_text, {});
    }

private:
    std::mutex m_mutex;
    std::string m_text;
};

class FfiCore : public testing::Test {
protected:
    void SetUp() override
    {
        m_log = std::make_shared<LogCapture>();
        common::log::install(m_log, common::log::Filter::standard());
    }
    void TearDown() override { common::log::install(nullptr, {}); }
    static std::size_t count(const std::string& text, std::string_view needle)
    {
        std::size_t n = 0;
        // The search goes on one character past the last hit, so overlapping hits count too: "aa"
        // is found twice in "aaa".
        for (auto pos = text.find(needle); pos != std::string::npos; pos = text.find(needle, pos + 1)) ++n;
        return n;
    }
    std::shared_ptr<LogCapture> m_log;
};

// Runs first in this binary: no client was ever started here.
TEST_F(FfiCore, BackgroundPayloadWithoutClientReturnsAtOnce)
{
    const auto started = std::chrono::steady_clock::now();
    // This payload is 26 bytes long, the number expected in the log line below. The log may show
    // the length but not the content, hence the later search for a key of the payload.
    process_background(R"({"sign":{"order_id":"zz"}})");
    EXPECT_LT(std::chrono::steady_clock::now() - started, 1s);
    const std::string log = m_log->text();
    EXPECT_NE(log.find("INFO corvanta_client::ffi background message received, client: 0, data: <26 bytes>\n"),
              std::string::npos)
        << log;
    EXPECT_EQ(log.find("order_id"), std::string::npos);
}

TEST_F(FfiCore, StopLoopWaitsForTheOldWorker)
{
    auto [sender, receiver] = worker::make_channel<worker::WorkerMessage>();
    // Holds the receiver for 250 ms, then closes it. With a 50 ms step the stop loop needs several
    // rounds; asking for only two waits leaves room for a slow machine.
    std::thread busy_worker{[r = std::move(receiver)]() mutable {
        std::this_thread::sleep_for(250ms);  // inside a long handler
        r.close();
    }};
    stop_previous_worker(sender, 50ms, 10s);
    busy_worker.join();
    const std::string log = m_log->text();
    EXPECT_GE(count(log, "DEBUG corvanta_client::ffi wait for the worker thread to stop..."), 2U);
    // Each attempt but the last is followed by a wait: five waits mean six attempts.
    EXPECT_EQ(count(log, "try to stop a previous worker thread..."),
              count(log, "wait for the worker thread to stop...") + 1);
    EXPECT_EQ(count(log, "DEBUG corvanta_client::ffi the previous worker thread has been stopped"), 1U);
}

TEST_F(FfiCore, StopLoopGivesUpAfterItsLimit)
{
    auto [sender, receiver] = worker::make_channel<worker::WorkerMessage>();  // never read: a hung worker
    const auto started = std::chrono::steady_clock::now();
    // The receiver stays open until the test ends, so only the 200 ms limit can end this call.
    stop_previous_worker(sender, 20ms, 200ms);
    const auto took = std::chrono::steady_clock::now() - started;
    EXPECT_GE(took, 200ms);
    EXPECT_LT(took, 2s);
    const std::string log = m_log->text();
    EXPECT_EQ(count(log, "WARN corvanta_client::ffi the previous worker thread did not stop in 200 ms"), 1U);
    EXPECT_EQ(count(log, "has been stopped"), 0U);
}

TEST_F(FfiCore, BackgroundWaitOutcomes)
{
    {  // answered
        auto [reply, waiter] = worker::make_oneshot<worker::PushHandled>();
        std::thread worker_thread{[r = std::move(reply)]() mutable { (void)r.send(worker::PushHandled{}); }};
        wait_for_background_reply(waiter, std::chrono::steady_clock::now(), 5s);
        worker_thread.join();
        const std::string log = m_log->text();
        EXPECT_EQ(count(log, "INFO corvanta_client::ffi background message processing done (0 seconds)"), 1U) << log;
        EXPECT_EQ(count(log, "wait timeout"), 0U);
    }
    {  // a real time-out
        auto [reply, waiter] = worker::make_oneshot<worker::PushHandled>();
        // `reply` is still alive here and never used, so only the 50 ms limit can end the wait.
        wait_for_background_reply(waiter, std::chrono::steady_clock::now(), 50ms);
        EXPECT_EQ(count(m_log->text(), "WARN corvanta_client::ffi wait timeout"), 1U);
    }
    {  // the worker went away with the payload
        auto [reply, waiter] = worker::make_oneshot<worker::PushHandled>();
        { auto dropped = std::move(reply); }
        // The sending end is destroyed before the wait starts. That has to end the wait with its
        // own log text, not as a time-out after 5 s.
        wait_for_background_reply(waiter, std::chrono::steady_clock::now(), 5s);
        const std::string log = m_log->text();
        EXPECT_EQ(count(log, "wait timeout"), 0U);
        EXPECT_EQ(count(log, "background message dropped: the worker stopped"), 1U);
    }
}

std::vector<std::int64_t> g_posted;
// The posted value is the address of the event buffer as a 64-bit integer. Returning 1 counts as
// delivered, and the buffer is then the receiver's to free.
std::uint8_t accept_post(std::int64_t, PostedValue* value)
{
    g_posted.push_back(value->value);
    return 1;
}
// Returning 0 means the port took nothing, so post_from_message reports port_closed and has to
// free the buffer itself.
std::uint8_t refuse_post(std::int64_t, PostedValue*) { return 0; }

protocol::From big_event()
{
    protocol::From from;
    from.msg = protocol::From::Msg::ShowMessage{.value = {.text = std::string(4000, 'x')}};
    return from;
}

TEST_F(FfiCore, EventBuffersThatAreNotPostedAreFreed)
{
    // Ten thousand 4 kB events that nobody receives: a leak would hold about 40 MB.
    for (const CorvantaPostFunction post : {static_cast<CorvantaPostFunction>(nullptr), &refuse_post}) {
        ffi::store_post_function(post);
        // uordblks is the number of heap bytes in use. The slack of 1,000,000 bytes below absorbs
        // unrelated allocations, yet is a fortieth of what a leak would hold.
        const auto before = ::mallinfo2().uordblks;
        for (int i = 0; i < 10'000; ++i) {
            const auto result = post_from_message(1, big_event());
            EXPECT_EQ(result, post == nullptr ? worker::PostResult::no_post_function : worker::PostResult::port_closed);
        }
        const auto after = ::mallinfo2().uordblks;
        EXPECT_LT(after, before + 1'000'000) << "leaked " << (after - before) << " bytes";
    }

    ffi::store_post_function(&accept_post);
    ASSERT_EQ(post_from_message(7, big_event()), worker::PostResult::posted);
    ASSERT_EQ(g_posted.size(), 1U);
    const auto id = static_cast<std::uint64_t>(g_posted[0]);
    const auto* buffer = reinterpret_cast<const EventBuffer*>(id);
    EXPECT_EQ(msg_ptr(id), buffer->data);
    EXPECT_EQ(msg_len(id), buffer->length);
    EXPECT_EQ(buffer->capacity, buffer->length);
    EXPECT_EQ(msg_len(id), protocol::encoded_from_len(big_event()));
    // Ends the life of the buffer: neither `id` nor `buffer` may be used after this.
    msg_free(id);
    ffi::store_post_function(nullptr);
}

TEST(FfiText, Utf8Validation)
{
    const struct {
        std::string text;
        // Byte offset where the first bad sequence starts, or nullopt for valid text. For "a\xc3("
        // it is 1, the lead byte, although the '(' at offset 2 is what breaks the sequence.
        std::optional<std::size_t> error;
    } cases[] = {
        {"", std::nullopt},
        {"plain ascii", std::nullopt},
        {"\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80", std::nullopt},
        {"ab\xff", 2},
        {"\xc3", 0},
        {"a\xc3(", 1},
        {"\xc0\xaf", 0},          // overlong
        {"\xed\xa0\x80", 0},      // surrogate
        {"\xf4\x90\x80\x80", 0},  // above U+10FFFF
    };
    for (const auto& c : cases) EXPECT_EQ(utf8_error_position(c.text), c.error) << c.text;
}

TEST(FfiText, StartedLineNamesTheRunningSystem)
{
    utsname names{};
    ASSERT_EQ(::uname(&names), 0);
    std::string os = names.sysname;
    // std::tolower is undefined for negative values other than EOF, and a plain char can be
    // negative, hence the cast. "Linux" on x86_64 gives the ending " (linux/x86_64)".
    for (char& c : os) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::string text = started_text();
    EXPECT_TRUE(text.starts_with("started: ")) << text;
    EXPECT_TRUE(text.ends_with(" (" + os + "/" + names.machine + ")")) << text;
}

}  // namespace
}  // namespace corvanta::client::ffi
