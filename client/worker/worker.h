#pragma once
// The worker thread's body: start-up, then one message at a time until quit. The top of
// client/worker: the loop hands each message to its routing (ui_requests.h, timers.h,
// wallet_notifications.h and the wirings' own handlers), which calls the wirings below it;
// nothing below calls back up into the loop.

#include <filesystem>
#include <string>

#include "client/env/env.h"
#include "client/worker/ui_sender.h"
#include "client/worker/worker_message.h"

namespace corvanta::client::worker {

/// `worker_main_loop`: builds the worker state (the first event the UI receives is
/// `From.EnvSettings`), then serves the timer queue and the channel until a Quit
/// message ("quit message received, exit"), a refused post to the UI ("ui stopped,
/// exit") or the loss of every sender. Returns when the worker stops; `receiver` is
/// released with it, so later sends on the channel fail. Runs on the worker thread.
void worker_main_loop(env::Env env, WorkerSender self_sender, WorkerReceiver receiver, EventSink sink,
                      std::filesystem::path work_dir, std::string version);

struct WorkerState;

/// Start-up steps of the worker on a fresh state: sends `From.EnvSettings` first, creates
/// the data directory (a failure is logged, not a stop).
void start_worker(WorkerState& state);

/// The loop of `worker_main_loop` over an existing state: before each wait runs every due
/// timer (earliest first, a queued message goes before an overdue timer), then handles
/// one message to completion. Returns on Quit, a refused post, or a closed channel.
void run_worker_loop(WorkerState& state, WorkerReceiver& receiver);

}  // namespace corvanta::client::worker
