#pragma once
// Marks secret-derived bytes that are about to become public (a published point, a
// success flag) so that the Valgrind constant-time check, which runs the signer with
// its secrets marked undefined, only reports real secret-dependent branches and
// indices. Outside Valgrind this is a handful of no-op instructions.

#include <cstddef>

#if __has_include(<valgrind/memcheck.h>)
#include <valgrind/memcheck.h>
#define CORVANTA_CT_HAVE_VALGRIND 1
#endif

namespace corvanta::liquid::ct {

/// Constant time.
inline void declassify(const void* data, std::size_t size)
{
#ifdef CORVANTA_CT_HAVE_VALGRIND
    (void)VALGRIND_MAKE_MEM_DEFINED(data, size);
#else
    (void)data;
    (void)size;
#endif
}

/// Marks bytes secret for the Valgrind check (tests only). Constant time.
inline void classify(const void* data, std::size_t size)
{
#ifdef CORVANTA_CT_HAVE_VALGRIND
    (void)VALGRIND_MAKE_MEM_UNDEFINED(data, size);
#else
    (void)data;
    (void)size;
#endif
}

/// True when running under Valgrind. Constant time.
inline bool running_on_valgrind()
{
#ifdef CORVANTA_CT_HAVE_VALGRIND
    return RUNNING_ON_VALGRIND != 0;
#else
    return false;
#endif
}

}  // namespace corvanta::liquid::ct
