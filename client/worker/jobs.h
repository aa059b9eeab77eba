#pragma once
// Background jobs: a wallet-session query runs on a thread of its own and comes back
// to the worker only as a message on its channel, so the worker never blocks on it.
// The job threads belong to the worker state (`WorkerState::jobs`), which joins them
// when it goes, after the wallet sessions have been stopped.

#include <memory>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <utility>

#include "base/thread_group.h"
#include "client/worker/channel.h"
#include "client/worker/worker_state.h"
#include "common/log/log.h"
#include "common/log/panic_handler.h"

namespace corvanta::client::worker {

/// Starts `body` on a new thread of `owner`. A thread that cannot be started is a stop
/// ("failed to spawn thread"): the platform failing to start a thread leaves nothing to
/// recover.
template <typename Body>
void spawn_job(base::ThreadGroup& owner, Body&& body)
{
    try {
        owner.spawn(std::forward<Body>(body));
    } catch (const std::system_error&) {
        common::panic("failed to spawn thread");
    }
}

/// Runs `operation(session)` on its own thread of `owner` and posts its result back as a
/// callback for `account` that calls `handler(state, account, result)` on the worker thread.
/// The job keeps the session alive until it ends; when the worker has gone meanwhile,
/// the result is dropped by the callback sender (debug line). Errors of the operation
/// travel in its result like successes.
template <typename Session, typename Operation, typename Handler>
void spawn_session_job(base::ThreadGroup& owner, std::shared_ptr<Session> session, WalletCallbackSender sink,
                       Account account, Operation operation, Handler handler)
{
    spawn_job(owner,
              [session = std::move(session), sink = std::move(sink), account, operation = std::move(operation),
               handler = std::move(handler)]() mutable {
        auto result = operation(*session);
        session.reset();
        sink(account, [account, handler = std::move(handler), result = std::move(result)](WorkerState& state) mutable {
            handler(state, account, std::move(result));
        });
    });
}

/// The whole-list job: runs `operation(session)` on its own thread of `owner` and sends
/// the result on `reply` (To.LoadTransactions asks both accounts so, at once). A requester that stopped waiting is not a reason to stop the process:
/// the answer is dropped with a debug line.
template <typename Session, typename Operation, typename Result = std::invoke_result_t<Operation&, Session&>>
void spawn_list_job(base::ThreadGroup& owner, std::shared_ptr<Session> session, Operation operation,
                    OneShotSender<Result> reply)
{
    spawn_job(owner,
              [session = std::move(session), operation = std::move(operation), reply = std::move(reply)]() mutable {
        auto result = operation(*session);
        session.reset();
        if (reply.send(std::move(result))) {
            CORVANTA_LOG(debug, "corvanta_client::worker", "transaction list requester has gone, answer dropped");
        }
    });
}

}  // namespace corvanta::client::worker
