/*
 * Exercises the worker's message passing and timers: a queue with many senders and one receiver, a
 * one-shot reply slot, and a timer queue ordered by due time. The channel tests fix when a receive
 * yields a value, a timeout or closed, and what happens to values still queued when one end goes
 * away. The one-shot tests do the same for a single reply, including one that comes after the
 * requester has gone. The timer tests never wait for a timer to fire; they look at order and
 * bookkeeping.
 */
#include "client/worker/channel.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "client/worker/channel_helpers.h"
#include "client/worker/timer_queue.h"

namespace corvanta::client::worker {
namespace {

using namespace std::chrono_literals;

TEST(Channel, ManySendersKeepPerSenderOrder)
{
    auto [tx, rx] = make_channel<std::pair<int, int>>();
    constexpr int PER_THREAD = 2000;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // Each thread owns a copy of the sender, while the original tx stays alive in the test.
        threads.emplace_back([t, sender = tx] {
            for (int i = 0; i < PER_THREAD; ++i) ASSERT_TRUE(sender.send({t, i}));
        });
    }
    std::vector<int> next(4, 0);
    // Counts to 8,000 instead of reading until closed: tx still exists, so the channel stays open
    // and one more recv would block.
    for (int n = 0; n < 4 * PER_THREAD; ++n) {
        const auto value = rx.recv();
        ASSERT_TRUE(value);
        // Threads may interleave freely. What must hold is that each thread's own numbers arrive
        // as 0, 1, 2 and so on, with one expected counter per thread.
        EXPECT_EQ(value->second, next[value->first]++);
    }
    for (auto& thread : threads) thread.join();
}

TEST(Channel, ClosingRules)
{
    {  // the receiver gone: sends fail, queued values are destroyed
        auto [tx, rx] = make_channel<std::shared_ptr<int>>();
        auto tracked = std::make_shared<int>(1);
        ASSERT_TRUE(tx.send(tracked));
        // One reference is held here and one by the queued copy. Closing must drop the queued copy
        // at once, which takes the count back to 1.
        EXPECT_EQ(tracked.use_count(), 2);
        rx.close();
        EXPECT_EQ(tracked.use_count(), 1);
        EXPECT_FALSE(tx.has_receiver());
        const auto sent = tx.send(tracked);
        ASSERT_FALSE(sent);
        EXPECT_EQ(sent.error().text(), "receiving end is closed");
    }
    {  // every sender gone: queued values first, then closed
        auto [tx, rx] = make_channel<int>();
        ASSERT_TRUE(tx.send(7));
        { auto moved = std::move(tx); }
        EXPECT_EQ(rx.recv(), 7);
        EXPECT_EQ(rx.recv(), std::nullopt);
        // With all senders gone the answer is closed at once; timeout would mean it had waited out
        // the second.
        EXPECT_EQ(rx.recv_until(std::chrono::steady_clock::now() + 1s).first, RecvStatus::closed);
    }
    {  // a queued message may hold a sender of its own channel (the worker's self-sender)
        auto [tx, rx] = make_channel<Sender<int>>();
        auto [itx, irx] = make_channel<int>();
        ASSERT_TRUE(tx.send(itx));
        rx.close();  // must not deadlock
    }
}

TEST(Channel, TimedReceive)
{
    auto [tx, rx] = make_channel<int>();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(rx.recv_until(start + 20ms).first, RecvStatus::timeout);
    ASSERT_TRUE(tx.send(3));
    // Already queued: taken even with a deadline in the past.
    const auto [status, value] = rx.recv_until(start - 1s);
    EXPECT_EQ(status, RecvStatus::value);
    EXPECT_EQ(value, 3);
}

TEST(OneShot, ValueClosedTimeoutAndLateReply)
{
    {
        auto [tx, rx] = make_oneshot<int>();
        // send returns the value when it could not be delivered, so an empty result means success.
        std::thread sender{[t = std::move(tx)]() mutable { EXPECT_FALSE(t.send(5)); }};
        const auto [status, value] = rx.recv_for(5s);
        EXPECT_EQ(status, RecvStatus::value);
        EXPECT_EQ(value, 5);
        sender.join();
    }
    {
        auto [tx, rx] = make_oneshot<int>();
        { auto dropped = std::move(tx); }
        // A sender destroyed without sending wakes the requester with closed, so a dropped request
        // does not cost the full five seconds.
        EXPECT_EQ(rx.recv_for(5s).first, RecvStatus::closed);
    }
    {
        auto [tx, rx] = make_oneshot<int>();
        EXPECT_EQ(rx.recv_for(10ms).first, RecvStatus::timeout);
        { auto gone = std::move(rx); }
        // The requester gave up: the value comes back, send_reply drops it quietly.
        EXPECT_EQ(tx.send(9), 9);
        auto [tx2, rx2] = make_oneshot<int>();
        { auto gone = std::move(rx2); }
        // Same situation as above, but through the helper, which discards the returned value so
        // that callers need not handle it.
        channel_helpers::send_reply(std::move(tx2), 1);
    }
}

TEST(TimerQueue, EarliestFirstAndSameInstantTimersAllFire)
{
    TimerQueue timers;
    const auto now = TimerQueue::Clock::now();
    timers.add_at(now + 2s, TimerKind::clean_quotes);
    timers.add_at(now + 1s, TimerKind::sync_utxos);
    timers.add_at(now + 1s, TimerKind::send_ack);
    EXPECT_EQ(timers.next_due(), now + 1s);
    // Two timers share this instant, and the one added first comes out first. Popping does not
    // check the clock: these are still in the future, so a caller has to compare next_due with the
    // time itself.
    EXPECT_EQ(timers.pop_earliest(), TimerKind::sync_utxos);
    EXPECT_EQ(timers.pop_earliest(), TimerKind::send_ack);
    EXPECT_EQ(timers.pop_earliest(), TimerKind::clean_quotes);
    EXPECT_EQ(timers.pop_earliest(), std::nullopt);
    EXPECT_EQ(timers.next_due(), std::nullopt);
}

TEST(TimerQueue, CancelAndRestart)
{
    TimerQueue timers;
    timers.add(5, TimerKind::send_ack);
    timers.add(6, TimerKind::send_ack);
    timers.add(1, TimerKind::retry_start_quote);
    // Removes both send_ack timers, not just the earlier one, and leaves the other kind alone.
    timers.cancel(TimerKind::send_ack);
    EXPECT_EQ(timers.size(), 1U);
    EXPECT_FALSE(timers.contains(TimerKind::send_ack));
    // Restarting replaces the pending timer of that kind. With plain adds there would be three by
    // now; the count stays at 1.
    timers.restart(3, TimerKind::retry_start_quote);
    timers.restart(3, TimerKind::retry_start_quote);
    EXPECT_EQ(timers.size(), 1U);
    EXPECT_EQ(timer_kind_name(TimerKind::retry_start_quote), "RetryStartQuote");
    EXPECT_EQ(timer_kind_name(TimerKind::sync_utxos), "SyncUtxos");
}

}  // namespace
}  // namespace corvanta::client::worker
