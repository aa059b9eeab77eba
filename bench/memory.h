#pragma once
// Memory figures of the running process for the memory benches (Linux, glibc).

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstddef>
#include <fstream>

namespace corvanta::bench {

/// The resident set now, in bytes.
inline std::size_t resident_bytes()
{
    std::ifstream statm{"/proc/self/statm"};
    std::size_t pages = 0;
    std::size_t resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

/// getrusage's peak resident set, in bytes.
inline std::size_t peak_bytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<std::size_t>(usage.ru_maxrss) * 1024;
}

/// Heap bytes handed out and not yet freed, whatever the allocator keeps besides.
inline std::size_t heap_in_use()
{
    const auto info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

}  // namespace corvanta::bench
