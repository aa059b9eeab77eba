#include <pthread.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdlib>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include <openssl/crypto.h>

#include "base/thread_group.h"
#include "client/ffi/ffi_core.h"
#include "client/protocol/codec.h"
#include "client/worker/worker.h"
#include "common/log/log.h"
#include "common/log/panic_handler.h"

#ifndef CORVANTA_REVISION
#define CORVANTA_REVISION "unknown"
#endif

namespace corvanta::client::ffi {
namespace {

using namespace std::chrono_literals;

// The exit's wait for a worker thread that has already released its channel.
constexpr std::chrono::milliseconds EXIT_GRACE{1000};

// The current worker's sending end. Held across the whole stop loop so that concurrent
// starts run one after the other.
std::mutex g_slot_mutex;
std::optional<worker::WorkerSender> g_slot;
// Every worker thread this process started and has not joined: the current one and those
// a restart gave up waiting for (each ends at its next message, the queued Quit). Never
// freed, like the handles: a thread that outlives the exit's bounded wait is left running
// rather than destroyed joinable. The pid tells a forked child, which has none of them.
base::ThreadGroup& g_workers = *new base::ThreadGroup;
const pid_t g_process = ::getpid();
// The handle of the latest start; only the background path reads it.
std::atomic<const ClientHandle*> g_last_handle{nullptr};
std::once_flag g_tls_once;
std::once_flag g_log_once;

std::string lower(std::string text)
{
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

void spawn_worker(env::Env env, worker::WorkerSender sender, worker::WorkerReceiver receiver, std::int64_t port,
                  std::string work_dir, std::string version)
{
    worker::EventSink sink = [port](protocol::From&& from) { return post_from_message(port, std::move(from)); };
    try {
        g_workers.spawn([env, sender = std::move(sender), receiver = std::move(receiver), sink = std::move(sink),
                         work_dir = std::move(work_dir), version = std::move(version)]() mutable {
            ::pthread_setname_np(::pthread_self(), "corvanta-worker");
            worker::worker_main_loop(env, std::move(sender), std::move(receiver), std::move(sink), work_dir,
                                     std::move(version));
        });
    } catch (const std::system_error& e) {
        common::panic(std::string{"must not fail: "} + e.what());
    }
}

// Process exit with a live worker would run static destructors under its feet: the current
// worker is stopped first (bounded like a restart), then every worker thread is joined. A
// worker releases its channel only after its state (sessions and their threads) has gone, so
// a stopped one ends at once; the join waits for what is left of the same bound, and a little
// more for a thread on its last lines. One stuck past that is left running with a warning:
// the exit stays bounded.
void stop_worker_at_exit()
{
    const std::lock_guard lock{g_slot_mutex};
    std::optional<worker::WorkerSender> current = std::move(g_slot);
    g_slot.reset();
    if (::getpid() != g_process) return;  // a forked child: no worker runs here
    const auto started = std::chrono::steady_clock::now();
    if (current) stop_previous_worker(*current, STOP_POLL, STOP_LIMIT);
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(started + STOP_LIMIT - std::chrono::steady_clock::now());
    if (!g_workers.join_for(std::max(left, EXIT_GRACE))) {
        CORVANTA_LOG(warn, MODULE, "a worker thread did not end in time, exiting without it");
    }
}

}  // namespace

const ClientHandle& handle_from(std::uint64_t client)
{
    if (client == 0) common::panic("assertion failed: client != 0");
    return *reinterpret_cast<const ClientHandle*>(static_cast<std::uintptr_t>(client));
}

std::string started_text()
{
    std::string os = "unknown";
    std::string arch = "unknown";
    utsname names{};
    if (::uname(&names) == 0) {
        os = lower(names.sysname);
        if (os == "darwin") os = "macos";
        arch = names.machine;
    }
    return "started: " CORVANTA_REVISION " (" + os + "/" + arch + ")";
}

void stop_previous_worker(const worker::WorkerSender& old, std::chrono::milliseconds poll,
                          std::chrono::milliseconds limit)
{
    const auto started = std::chrono::steady_clock::now();
    while (true) {
        CORVANTA_LOG(debug, MODULE, "try to stop a previous worker thread...");
        if (!old.send(worker::message::Quit{})) {
            CORVANTA_LOG(debug, MODULE, "the previous worker thread has been stopped");
            return;
        }
        CORVANTA_LOG(debug, MODULE, "wait for the worker thread to stop...");
        // A worker inside a blocking call (a server request, a PIN-server exchange) may
        // need tens of seconds; the UI thread must not wait for it without bound. The
        // old worker still quits at its next message.
        if (std::chrono::steady_clock::now() - started >= limit) {
            CORVANTA_LOG(warn, MODULE, "the previous worker thread did not stop in {} ms, starting a new one",
                         limit.count());
            return;
        }
        std::this_thread::sleep_for(poll);
    }
}

std::uint64_t client_start(std::int32_t network, const char* work_dir, const char* version, std::int64_t port)
{
    const auto env = env::env_from_network_code(network);
    if (!env) common::panic("unknown env");
    if (work_dir == nullptr || version == nullptr) common::panic("unexpected error: null text argument");
    if (utf8_error_position(work_dir) || utf8_error_position(version)) {
        common::panic("unexpected error: work directory or version is not valid UTF-8");
    }
    std::string work_dir_text{work_dir};
    std::string version_text{version};

    std::call_once(g_tls_once, [] {
        // Without OpenSSL's own clean-up at exit: the exit waits for a busy worker for a
        // bounded time only, and one past it (reading the trust anchors takes seconds under the
        // sanitizers, more on a busy machine) goes on using OpenSSL while the process ends.
        // What OpenSSL holds goes with the process. (A host that set OpenSSL up before keeps
        // its handler; it was registered first, so it runs after the one below.)
        if (OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT | OPENSSL_INIT_LOAD_CRYPTO_STRINGS |
                                    OPENSSL_INIT_ADD_ALL_CIPHERS | OPENSSL_INIT_ADD_ALL_DIGESTS,
                                nullptr) != 1) {
            common::panic("must not fail: OpenSSL initialisation failed");
        }
        if (std::atexit(stop_worker_at_exit) != 0) common::panic("must not fail: atexit registration failed");
    });
    std::call_once(g_log_once, [&] { common::log::open_log_files(work_dir_text, "corvanta"); });
    common::panic_handler::install();
    CORVANTA_LOG(info, MODULE, "{}", started_text());

    auto [sender, receiver] = worker::make_channel<worker::WorkerMessage>();
    const ClientHandle* handle = nullptr;
    {
        const std::lock_guard lock{g_slot_mutex};
        std::optional<worker::WorkerSender> old = std::move(g_slot);
        g_slot.reset();
        if (old) stop_previous_worker(*old, STOP_POLL, STOP_LIMIT);
        g_slot = sender;
        // Never freed: the UI may use an old handle until the process ends (and gets a
        // stop, not a use-after-free). Kept reachable on purpose.
        static auto* const all_handles = new std::vector<const ClientHandle*>;
        handle = new ClientHandle{sender, *env};
        all_handles->push_back(handle);
    }
    CORVANTA_LOG(debug, MODULE, "receive port: {}", port);
    spawn_worker(*env, std::move(sender), std::move(receiver), port, std::move(work_dir_text),
                 std::move(version_text));
    g_last_handle.store(handle);
    return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(handle));
}

void send_request(std::uint64_t client, const std::uint8_t* data, std::uint64_t length)
{
    const ClientHandle& handle = handle_from(client);
    if (data == nullptr) common::panic("assertion failed: !data.is_null()");
    auto to = protocol::decode_to_message(std::span<const std::uint8_t>{data, static_cast<std::size_t>(length)});
    if (!to) common::panic("message decode failed: " + to.error().text());
    if (std::holds_alternative<std::monostate>(to->msg)) common::panic("empty message");
    const auto sent = handle.sender.send(worker::message::Ui{std::move(to->msg)});
    if (!sent) common::panic("sending to message failed: " + sent.error().text());
}

void process_background(const char* data, std::chrono::milliseconds wait)
{
    if (data == nullptr) common::panic("assertion failed: !data.is_null()");
    const std::string_view payload = checked_c_str(data, "invalid c-str");
    const ClientHandle* handle = g_last_handle.load();
    // Push payloads can name orders and transactions: the log gets their size only.
    CORVANTA_LOG(info, MODULE, "background message received, client: {}, data: {}",
                 reinterpret_cast<std::uintptr_t>(handle), base::mask_length(payload.size()));
    if (handle == nullptr) return;

    auto [reply, waiter] = worker::make_oneshot<worker::PushHandled>();
    const auto started = std::chrono::steady_clock::now();
    const auto sent = handle->sender.send(worker::message::Push{std::string{payload}, std::move(reply)});
    if (!sent) common::panic("sending to message failed: " + sent.error().text());

    wait_for_background_reply(waiter, started, wait);
}

void wait_for_background_reply(worker::OneShotReceiver<worker::PushHandled>& waiter,
                               std::chrono::steady_clock::time_point sent_at, std::chrono::milliseconds wait)
{
    const auto status = waiter.recv_for(wait).first;
    switch (status) {
    case worker::RecvStatus::value:
        CORVANTA_LOG(info, MODULE, "background message processing done ({} seconds)",
                     std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - sent_at).count());
        return;
    case worker::RecvStatus::timeout: CORVANTA_LOG(warn, MODULE, "wait timeout"); return;
    case worker::RecvStatus::closed:
        // The worker ended (a restart) with the payload still queued.
        CORVANTA_LOG(warn, MODULE, "background message dropped: the worker stopped");
        return;
    }
}

}  // namespace corvanta::client::ffi
