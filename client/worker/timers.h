#pragma once
// The routing of the worker's due timers (timers.cpp). Called by the loop only.

#include "client/worker/timer_queue.h"

namespace corvanta::client::worker {

struct WorkerState;

/// Runs one due timer.
void process_timer(WorkerState& state, TimerKind kind);

}  // namespace corvanta::client::worker
