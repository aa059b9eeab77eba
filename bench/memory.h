#pragma once
// Memory figures of the running process for the memory benches (Linux, glibc).

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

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

/// Named figures a probe prints.
using Figures = std::map<std::string, double>;

/// Runs this program again with `arguments` (a fresh process, so its peak is its own; its
/// diagnostics discarded) and reads the figures it prints, one "name value" a line; empty
/// when it fails.
inline Figures probe_figures(const std::string& arguments)
{
    const std::string command =
        "'" + std::filesystem::read_symlink("/proc/self/exe").string() + "' " + arguments + " 2>/dev/null";
    Figures figures;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return figures;
    char name[64];
    double value = 0;
    while (std::fscanf(pipe, "%63s %lf", name, &value) == 2) figures[name] = value;
    if (pclose(pipe) != 0) figures.clear();
    return figures;
}

}  // namespace corvanta::bench
