// The request loop on a scripted link with a fake clock: ids, time-out boundaries, the
// drain before a request, reconnects, status guards and the flow lock.
#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

#include "jade/jade_mng.h"
#include "jade/jade_ops.h"
#include "jade/messages.h"
#include "jade/transports/tcp.h"
#include "tests/jade/fakes.h"

namespace corvanta::jade {
namespace {

using namespace std::chrono_literals;
using cbor::Item;
using test::FakeClock;
using test::Script;
using test::ScriptedRead;
using test::ScriptedTransport;

// The script and the clock are shared with the manager, so a test can queue reads, move time or
// break the link while a request is running.
struct Rig {
    std::shared_ptr<Script> script = std::make_shared<Script>();
    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>();
    std::vector<JadeStatus> statuses;
    std::shared_ptr<JadeMng> mng;
    std::shared_ptr<JadeHandle> jade;

    explicit Rig(TransportKind kind = TransportKind::Tcp)
    {
        MngOptions options;
        options.transports = {std::make_shared<ScriptedTransport>(script, kind)};
        options.clock = clock;
        options.pin_server_url = "http://127.0.0.1:1";
        // Kept small so the drain limit is soon reached: a link that gives one byte per read gets
        // there in about 4096 reads.
        options.max_drain_bytes = 4096;
        mng = JadeMng::create([this](JadeStatus s) { statuses.push_back(s); }, options);
        jade = *mng->open_jade("script:1", std::nullopt);
    }
    // The id of the last request written.
    std::string last_id()
    {
        // Needs at least one earlier write, and relies on a request going out as one whole message
        // in a single write.
        std::lock_guard lock{script->mutex};
        auto item = cbor::decode_all(script->writes.back());
        return *item->find("id")->text();
    }
    // Answers every request with `result` after `reads_before` silent reads.
    void answer_with(Item result)
    {
        // Runs inside write, after the drain has emptied the link and before the first read for
        // the reply, so the answer is neither thrown away nor missed. It copies the request's id,
        // since a reply with another id would be ignored. Setting it replaces the hook set before.
        script->on_write = [this, result](const base::Bytes& bytes) {
            auto item = cbor::decode_all(bytes);
            const auto id = *item->find("id")->text();
            script->reads.push_back(ScriptedRead{cbor::encode(cbor::text_map({{"id", id}, {"result", result}}))});
        };
    }
};

TEST(JadeRequestLoop, IdsStartAtTheOpeningTimeAndGrowByOneFailedOrNot)
{
    Rig rig;
    rig.answer_with(Item{true});
    ASSERT_TRUE(rig.jade->request("x", Item::null(), 5s));
    // The fake clock gives 1700000000 at opening and the first request adds one.
    EXPECT_EQ(rig.last_id(), "1700000001");
    rig.script->on_write = nullptr;  // no answer: a time-out
    EXPECT_FALSE(rig.jade->request("x", Item::null(), 5s));
    // The request that timed out used up its id, so an answer arriving late for it can't be taken
    // for the reply to the next one.
    EXPECT_EQ(rig.last_id(), "1700000002");
    rig.answer_with(Item{true});
    ASSERT_TRUE(rig.jade->request("x", Item::null(), 5s));
    EXPECT_EQ(rig.last_id(), "1700000003");
}

TEST(JadeRequestLoop, ExactlyTheTimeOutIsNotYetLate)
{
    Rig rig;
    // A reply arriving after an empty poll at exactly 5 s is still taken...
    rig.script->on_write = [&](const base::Bytes& bytes) {
        const auto id = *cbor::decode_all(bytes)->find("id")->text();
        // An empty read whose hook moves the clock: the poll finds silence with exactly 5 s gone.
        // The pause after the first silent poll is 0 ms, so nothing is added before the reply is
        // read.
        rig.script->reads.push_back(ScriptedRead{{}, false, [&] { rig.clock->advance(5s); }});
        rig.script->reads.push_back(ScriptedRead{cbor::encode(cbor::text_map({{"id", id}, {"result", Item{true}}}))});
    };
    EXPECT_TRUE(rig.jade->request("get_version_info", Item::null(), 5s));
    // ...one millisecond later it is not.
    rig.script->on_write = [&](const base::Bytes& bytes) {
        const auto id = *cbor::decode_all(bytes)->find("id")->text();
        // With 5001 ms gone the same empty poll ends the request, and the reply queued behind it
        // is left unread.
        rig.script->reads.push_back(ScriptedRead{{}, false, [&] { rig.clock->advance(5001ms); }});
        rig.script->reads.push_back(ScriptedRead{cbor::encode(cbor::text_map({{"id", id}, {"result", Item{true}}}))});
    };
    auto late = rig.jade->request("get_version_info", Item::null(), 5s);
    ASSERT_FALSE(late);
    EXPECT_EQ(late.error().text(), "timeout");
}

TEST(JadeRequestLoop, ADeviceThatKeepsTalkingStillTimesOut)
{
    Rig rig;
    // Unrelated messages every poll, the clock moving 1 s per message: the deadline is
    // checked on every pass, not only after silence.
    rig.script->on_write = [&](const base::Bytes&) {
        // Each message is complete but carries a foreign id, so it is skipped. Eleven of them move
        // the clock to 11 s, past the limit of 10 s, which leaves about nine of the twenty in the
        // queue.
        for (int i = 0; i < 20; ++i) {
            rig.script->reads.push_back(ScriptedRead{cbor::encode(cbor::text_map({{"id", "other"}, {"result", Item{true}}})),
                                                     false, [&] { rig.clock->advance(1s); }});
        }
    };
    auto r = rig.jade->request("get_signature", Item::null(), 10s);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().text(), "timeout");
    std::lock_guard lock{rig.script->mutex};
    EXPECT_GE(rig.script->reads.size(), 8u);  // it did not wait for all 20
}

TEST(JadeRequestLoop, PausesGrowToOneHundredMilliseconds)
{
    Rig rig;
    // No hook is set, so the link stays silent and the clock moves by the pauses alone, which
    // makes the number of sleeps exact.
    auto r = rig.jade->request("x", Item::null(), 5s);
    ASSERT_FALSE(r);
    // 0 + 1 + ... + 99 ms = 4.95 s, then one 100 ms pause passes 5 s: 101 sleeps.
    EXPECT_EQ(rig.clock->sleeps(), 101u);
}

TEST(JadeRequestLoop, DrainsLateBytesBeforeWritingButNotForever)
{
    Rig rig;
    rig.answer_with(Item{true});
    ASSERT_TRUE(rig.jade->request("x", Item::null(), 5s));
    // A late reply still in the link is thrown away before the next request is written.
    rig.script->reads.push_back(ScriptedRead{cbor::encode(cbor::text_map({{"id", "1700000001"}, {"result", Item{false}}}))});
    rig.answer_with(Item{std::string{"fresh"}});
    auto fresh = rig.jade->request("x", Item::null(), 5s);
    ASSERT_TRUE(fresh);
    EXPECT_EQ(*fresh, Item{"fresh"});

    // Reading doesn't move the fake clock, so it is the byte limit that ends the drain, with an
    // error of its own instead of a time-out.
    rig.script->endless_noise = true;
    auto noisy = rig.jade->request("x", Item::null(), 5s);
    ASSERT_FALSE(noisy);
    EXPECT_EQ(noisy.error().text(), "jade keeps sending data");
}

TEST(JadeRequestLoop, ReconnectsOnceWhenTheLinkFailsItsFirstRead)
{
    Rig rig;
    rig.answer_with(Item{true});
    ASSERT_TRUE(rig.jade->request("x", Item::null(), 5s));
    EXPECT_EQ(rig.script->connects, 1);
    // Queued before the request, so the drain's first read meets the broken link. Nothing has been
    // written yet, and the request can go out on a new connection without being sent twice.
    rig.script->reads.push_back(ScriptedRead{{}, true});
    ASSERT_TRUE(rig.jade->request("x", Item::null(), 5s));
    EXPECT_EQ(rig.script->connects, 2);

    // A failed connect leaves no link; the next request tries again.
    rig.script->reads.push_back(ScriptedRead{{}, true});
    // The broken read calls for a reconnect, which is now refused; the caller gets the connect
    // error, not the read error.
    rig.script->refuse_connect = true;
    auto gone = rig.jade->request("x", Item::null(), 5s);
    ASSERT_FALSE(gone);
    EXPECT_EQ(gone.error().text(), "jade device not found");
    rig.script->refuse_connect = false;
    EXPECT_TRUE(rig.jade->request("x", Item::null(), 5s));
    // Two connects from before, the refused one and the one that worked: the script counts
    // attempts, not successes.
    EXPECT_EQ(rig.script->connects, 4);
    EXPECT_TRUE(rig.statuses.empty());  // TCP connects report no status
}

TEST(JadeRequestLoop, BluetoothConnectsShowConnecting)
{
    // The same link as in the other tests; only the kind it reports differs, and that alone makes
    // the connect show a status.
    Rig rig{TransportKind::Ble};
    rig.answer_with(Item{true});
    ASSERT_TRUE(rig.jade->request("x", Item::null(), 5s));
    EXPECT_EQ(rig.statuses, (std::vector<JadeStatus>{JadeStatus::Connecting, JadeStatus::Idle}));
}

TEST(JadeStatusGuards, OnlyTheOutermostActivityIsShown)
{
    Rig rig;
    {
        // The guards act through their lifetimes: the inner one begins and ends without a report,
        // and Idle comes when this one goes out of scope. If the inner guard reported its end,
        // Idle would show while the swap is still being signed.
        const auto swap = start_jade_status(*rig.jade, JadeStatus::SignSwap);
        { const auto auth = start_jade_status(*rig.jade, JadeStatus::AuthUser); }
        EXPECT_EQ(rig.statuses, std::vector<JadeStatus>{JadeStatus::SignSwap});
    }
    EXPECT_EQ(rig.statuses, (std::vector<JadeStatus>{JadeStatus::SignSwap, JadeStatus::Idle}));
}

TEST(JadeManager, OpeningNeedsATransportAndSendsNothing)
{
    Rig rig;
    // The rig's only transport takes ids that start with "script:", so this one is refused on
    // opening, with the id in the text.
    auto none = rig.mng->open_jade("0x10c4-0xea60", std::nullopt);
    ASSERT_FALSE(none);
    EXPECT_EQ(none.error().text(), "can't find transport for 0x10c4-0xea60");

    // The default transports: serial takes any id with two "-", even one starting "tcp:".
    auto mng = JadeMng::create([](JadeStatus) {}, MngOptions{.pin_server_url = "http://127.0.0.1:1"});
    // Two dashes make this a serial id in spite of its prefix. The next id has no dash and goes to
    // TCP; "a-b-c-d" has three dashes and no prefix, so no transport takes it.
    EXPECT_TRUE(mng->open_jade("tcp:a-b-c", std::nullopt));
    EXPECT_TRUE(mng->open_jade("tcp:127.0.0.1:1", std::nullopt));
    EXPECT_FALSE(mng->open_jade("a-b-c-d", std::nullopt));
    EXPECT_EQ(rig.script->writes.size(), 0u);
}

TEST(JadeFlows, AFlowKeepsOtherCallersOutUntilItEnds)
{
    Rig rig;
    // Answers in order; records which method each request was.
    std::vector<std::string> methods;
    // Runs on whichever thread sends the request. The list has no lock of its own: it relies on
    // requests not overlapping, and it is read after the join.
    rig.script->on_write = [&](const base::Bytes& bytes) {
        auto item = cbor::decode_all(bytes);
        methods.push_back(*item->find("method")->text());
        const auto id = *item->find("id")->text();
        rig.script->reads.push_back(ScriptedRead{cbor::encode(cbor::text_map({{"id", id}, {"result", Item{true}}}))});
    };
    std::atomic<bool> flow_started{false};
    // Declared outside the block so that it is joined after the flow lock is released; a join
    // inside would wait forever for a thread that is itself waiting for the lock.
    std::thread other;
    {
        auto flow = rig.jade->lock_flow();
        // The thread that holds the flow can still send its own requests; only other threads have
        // to wait.
        ASSERT_TRUE(rig.jade->request("first", Item::null(), 5s));
        other = std::thread{[&] {
            flow_started = true;
            (void)rig.jade->request("intruder", Item::null(), 5s);
        }};
        while (!flow_started) std::this_thread::yield();
        // Gives the other thread time to reach the lock. Without the wait "second" could go out
        // before the intruder had tried, and the order would prove nothing.
        std::this_thread::sleep_for(50ms);
        ASSERT_TRUE(rig.jade->request("second", Item::null(), 5s));
    }
    other.join();
    EXPECT_EQ(methods, (std::vector<std::string>{"first", "second", "intruder"}));
}

}  // namespace
}  // namespace corvanta::jade

namespace corvanta::jade {
namespace {

TEST(TcpPorts, OnlyTheLoopbackJadeNamedInTheEnvironmentIsListed)
{
    // Built once, before the variable is set: the later expectations hold only because ports()
    // reads the environment at each call.
    const TcpTransport tcp;
    ::unsetenv("CORVANTA_JADE_TCP");
    // An unset variable gives an empty list, not an error.
    EXPECT_TRUE(tcp.ports()->empty());
    ::setenv("CORVANTA_JADE_TCP", "127.0.0.1:30121", 1);
    // The listed id has the "tcp:" prefix added, which is the form that open_jade takes.
    EXPECT_EQ(*tcp.ports(), (std::vector<PortInfo>{{"tcp:127.0.0.1:30121", "tcp:127.0.0.1:30121", ""}}));
    // An address outside loopback, a host name and a missing port: such values are left out
    // quietly, with a successful empty result.
    for (const char* other : {"10.0.0.1:30121", "localhost:30121", "127.0.0.1"}) {
        ::setenv("CORVANTA_JADE_TCP", other, 1);
        EXPECT_TRUE(tcp.ports()->empty()) << other;
    }
    ::unsetenv("CORVANTA_JADE_TCP");
}

}  // namespace
}  // namespace corvanta::jade
