// The children and local peers every test starts: a child reaches its program however busy
// the rest of the test process is, and a peer that fails ends the test where it was used,
// in one line.
#include "tests/support/child_process.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <functional>
#include <new>
#include <string>
#include <vector>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// While a case arms it, an allocation in a copy of this process (a child between its fork
// and its exec) ends that copy at once with ALLOCATED_IN_THE_CHILD. In a process with other
// threads such an allocation can wait for ever on a lock that another thread held at the
// fork (the sanitizers' allocator keeps no lock safe across one); here it shows every time.
pid_t armed_in = 0;
constexpr int ALLOCATED_IN_THE_CHILD = 86;

void* allocate(std::size_t size)
{
    if (armed_in != 0 && getpid() != armed_in) _exit(ALLOCATED_IN_THE_CHILD);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc{};
}

}  // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }

namespace corvanta::test {
namespace {

TEST(ChildProcess, ReachesItsProgramWithoutAllocatingAfterTheFork)
{
    // A program found on PATH, with an environment entry of the test's: all the child is
    // handed exists before the fork.
    armed_in = getpid();
    ChildProcess child{{"sh", "-c", "echo \"$CHILD_PROBE\""}, {"CHILD_PROBE=started"}};
    armed_in = 0;
    const auto line = child.read_line(std::chrono::seconds(30));
    ASSERT_TRUE(line.has_value()) << "the child ended before its program: " << child.state();
    EXPECT_EQ(*line, "started");
}

/// What `action` reported while it ran, and whether it came back.
struct Outcome {
    std::vector<testing::TestPartResult> failures;
    bool returned = false;
};

Outcome run(const std::function<void()>& action)
{
    testing::TestPartResultArray reported;
    Outcome outcome;
    {
        const testing::ScopedFakeTestPartResultReporter intercept{
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &reported};
        try {
            action();
            outcome.returned = true;
        } catch (const testing::AssertionException&) {
        }
    }
    for (int i = 0; i < reported.size(); ++i) outcome.failures.push_back(reported.GetTestPartResult(i));
    return outcome;
}

// The ways a double fails a test, each ended by the failing call.
void never_starts() { LocalPeer peer{"no_such_double.mjs"}; }

void does_not_answer_in_time()
{
    LocalPeer peer{"registry.mjs"};
    ASSERT_EQ(::kill(peer.process().pid(), SIGSTOP), 0);
    (void)peer.control({{"cmd", "requests"}}, std::chrono::milliseconds(300));
}

void refuses() { (void)LocalPeer{"registry.mjs"}.control({{"cmd", "no_such_command"}}); }

void has_gone()
{
    LocalPeer peer{"registry.mjs"};
    ASSERT_EQ(::kill(peer.process().pid(), SIGKILL), 0);
    // Ended, its ends of the pipes closed, and not yet waited for.
    siginfo_t ended{};
    ASSERT_EQ(::waitid(P_PID, static_cast<id_t>(peer.process().pid()), &ended, WEXITED | WNOWAIT), 0);
    (void)peer.control({{"cmd", "requests"}});
}

TEST(LocalPeer, AFailingPeerEndsTheTestWhereItWasUsedInOneLine)
{
    struct Case {
        const char* what;
        void (*action)();
        std::string says;
    };
    const std::vector<Case> cases = {
        {"a double that never starts", never_starts,
         "local peer no_such_double.mjs printed no port: it exited with status 1"},
        {"a double that does not answer in time", does_not_answer_in_time,
         R"(no reply from the double registry.mjs to {"cmd":"requests"} in 300 ms: process )"},
        {"a double that refuses", refuses,
         R"(the double registry.mjs refused {"cmd":"no_such_command"}: "unknown command: no_such_command")"},
        {"a double that has gone", has_gone,
         R"(cannot write {"cmd":"requests"} to the double registry.mjs: it was killed by signal 9)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome outcome = run(c.action);
        EXPECT_FALSE(outcome.returned) << "the test went on";
        ASSERT_EQ(outcome.failures.size(), 1u);
        const testing::TestPartResult& failure = outcome.failures.front();
        EXPECT_TRUE(failure.fatally_failed());
        EXPECT_NE(std::string{failure.message()}.find(c.says), std::string::npos) << failure.message();
        // Where the test used the peer, not inside the helper.
        EXPECT_NE(std::string{failure.file_name()}.find("child_process_test.cpp"), std::string::npos)
            << failure.file_name();
    }
}

}  // namespace
}  // namespace corvanta::test
