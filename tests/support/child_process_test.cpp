// The children every test starts: a child reaches its program however busy the rest of the
// test process is.
#include "tests/support/child_process.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <new>
#include <string>
#include <sys/types.h>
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
    ASSERT_TRUE(line.has_value()) << "the child ended before its program";
    EXPECT_EQ(*line, "started");
}

}  // namespace
}  // namespace corvanta::test
