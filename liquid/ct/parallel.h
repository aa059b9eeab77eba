#pragma once
// Internal: runs independent pieces of one proof (chunks of Borromean rings, of digit
// commitments, of table windows) on a few threads. A 52-bit range proof has 26 rings
// that only meet in the final hash, so its point multiplications split cleanly. A few
// helper threads, started on first use, live until the process exits, which joins them
// (calls from then on run on their caller alone). Chunks are
// claimed one at a time by whichever thread is free, the calling thread included, so on
// a busy machine a thread that is not scheduled holds up at most the chunk it has
// started, and a call never waits for a helper that has not begun one of its chunks.
// A thread that may run on one core only, or that is inside a SerialScope, does all
// its chunks itself, as one chunk: splitting would only cost extra field inversions.

#include <cstddef>
#include <functional>

namespace corvanta::liquid::ct {

/// How many chunks `items` independent items should be split into: about three items
/// a chunk (so a chunk's points still share one inversion), 1 for fewer than six items,
/// and 1 on a thread that runs serially (see SerialScope).
/// Constant time (depends on the public count and the thread's setting only).
[[nodiscard]] std::size_t parallel_groups(std::size_t items);

/// Calls body(g) once for every g in [0, groups), on the calling thread and on up to
/// five shared helper threads (fewer on machines with fewer cores); returns once all
/// calls have finished. Safe to call from several threads at once and from inside a
/// body. If no helper can be started the calling thread does everything. `body` must
/// not throw and must only write state that no other chunk touches.
/// Constant time in: whatever body is constant time in (which thread runs a chunk
/// depends on scheduling, not on the data).
void parallel_for_groups(std::size_t groups, const std::function<void(std::size_t)>& body);

/// While alive, the proofs made or checked on the constructing thread keep to that
/// thread: for callers that already spread many independent proofs over the cores
/// (wallet sync), where splitting each proof again only adds hand-offs and inversions.
/// Nests. Constant time.
class SerialScope {
public:
    SerialScope();
    ~SerialScope();
    SerialScope(const SerialScope&) = delete;
    SerialScope& operator=(const SerialScope&) = delete;
};

/// The half-open range [first, last) of `items` that chunk g of `groups` handles
/// (contiguous, sizes differing by at most one). Constant time.
struct GroupRange {
    std::size_t first = 0;
    std::size_t last = 0;
};
[[nodiscard]] GroupRange group_range(std::size_t items, std::size_t groups, std::size_t g);

}  // namespace corvanta::liquid::ct
