#pragma once
// The library behind the C interface (corvanta_client.h): the client handle, start and
// restart of the worker, hand-over of requests, delivery of events, the background
// path and the address and mnemonic checks. exports.cpp only forwards to these.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/utf8.h"
#include "client/env/env.h"
#include "client/ffi/corvanta_client.h"
#include "client/protocol/messages.h"
#include "client/worker/ui_sender.h"
#include "client/worker/worker_message.h"

namespace corvanta::client::ffi {

inline constexpr std::string_view MODULE = "corvanta_client::ffi";

/// Longest wait of corvanta_process_background for the worker's answer.
inline constexpr std::chrono::seconds BACKGROUND_WAIT{25};
/// Restart: how often the old worker is asked to quit, and for how long at most before
/// the new worker starts anyway (the old one still ends at its next message).
inline constexpr std::chrono::milliseconds STOP_POLL{100};
inline constexpr std::chrono::seconds STOP_LIMIT{10};

/// What a client handle points to. Immutable after creation; never freed.
struct ClientHandle {
    worker::WorkerSender sender;
    env::Env env;
};

/// The handle behind `client` ("assertion failed: client != 0" for 0).
[[nodiscard]] const ClientHandle& handle_from(std::uint64_t client);

using base::utf8_error_position;
/// The C text as UTF-8; stops with "<stop_prefix>: invalid utf-8 sequence at byte N" otherwise.
[[nodiscard]] std::string_view checked_c_str(const char* text, std::string_view stop_prefix);

// ---- events ----
void store_post_function(CorvantaPostFunction post);
/// `post_from_message`: encodes `from` into a new EventBuffer and posts its address to
/// `port`. A buffer that is not posted (no post function, or the post was refused) is
/// freed here: the UI never sees its id. Any thread.
[[nodiscard]] worker::PostResult post_from_message(std::int64_t port, protocol::From&& from);
[[nodiscard]] const std::uint8_t* msg_ptr(std::uint64_t msg);
[[nodiscard]] std::uint64_t msg_len(std::uint64_t msg);
void msg_free(std::uint64_t msg);

// ---- lifecycle ----
[[nodiscard]] std::uint64_t client_start(std::int32_t network, const char* work_dir, const char* version,
                                         std::int64_t port);
/// The stop loop of a restart: sends Quit every `poll` until the old worker's channel has
/// no receiver; gives up after `limit` with a warning. Logs the texts of the restart.
void stop_previous_worker(const worker::WorkerSender& old, std::chrono::milliseconds poll,
                          std::chrono::milliseconds limit);
void send_request(std::uint64_t client, const std::uint8_t* data, std::uint64_t length);
void process_background(const char* data, std::chrono::milliseconds wait = BACKGROUND_WAIT);
/// The waiting step of process_background: logs "background message processing done (N
/// seconds)" when the worker answered, "wait timeout" only when `wait` passed without
/// an answer, and a warning of its own when the worker ended without handling the payload.
void wait_for_background_reply(worker::OneShotReceiver<worker::PushHandled>& waiter,
                               std::chrono::steady_clock::time_point sent_at, std::chrono::milliseconds wait);
/// "started: " line of a start: revision, then "(<os>/<arch>)" of the running system.
[[nodiscard]] std::string started_text();

// ---- checks ----
[[nodiscard]] bool check_addr(std::uint64_t client, const char* addr, std::int32_t addr_type);
[[nodiscard]] char* generate_mnemonic12();
[[nodiscard]] bool verify_mnemonic(const char* mnemonic);
void string_free(char* text);

}  // namespace corvanta::client::ffi
