/*
 * Loads the client library with dlopen, binds its exports and gives it record_post as the receiver
 * of its events. Each accepted post queues an id and a port under one mutex; tests take the ids
 * with wait_ids or drain, and decode_and_free turns each into a message and hands the id back to
 * the library. Requests go the other way, encoded by ClientLibrary::send. ClientLibrary::get comes
 * before everything else, since it fills the function pointers. Ids still queued at exit are freed
 * by a handler that also closes the queue to later posts.
 */
#include "tests/e2e/ffi/library.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include "client/protocol/message_codec.h"

namespace corvanta::test {
namespace {

// Guards the two queues and both flags, which the library's posting thread and the test thread
// share.
std::mutex g_mutex;
std::condition_variable g_posted;
std::vector<std::uint64_t> g_ids;
// Filled in step with g_ids but emptied separately: wait_ids leaves the ports here, so take_ports
// also returns those of events already drained.
std::vector<std::int64_t> g_ports;
bool g_accepting = true;
/// Set at exit: from then on posts are refused, so the library frees what it still sends.
bool g_closed = false;
decltype(&::corvanta_msg_free) g_msg_free = nullptr;

extern "C" std::uint8_t record_post(std::int64_t port, PostedValue* value)
{
    const std::lock_guard lock{g_mutex};
    // Returning 0 leaves the event with the library; returning 1 below makes the recorder its
    // owner.
    if (g_closed || !g_accepting) return 0;
    EXPECT_EQ(value->kind, CORVANTA_POSTED_VALUE_INT64);
    g_ids.push_back(static_cast<std::uint64_t>(value->value));
    g_ports.push_back(port);
    g_posted.notify_all();
    return 1;
}

/// The receiving side owns every id it accepted: the ones no test took are freed at exit, as
/// the UI frees the events still queued when it closes its port.
void free_waiting_at_exit()
{
    // A post that arrives during the clean-up waits for this lock, then finds g_closed set and is
    // refused.
    const std::lock_guard lock{g_mutex};
    g_closed = true;
    for (const auto id : std::exchange(g_ids, {})) g_msg_free(id);
    g_ports.clear();
}

// F is deduced from the slot, so the cast always matches the declared type. A missing export ends
// only this call, with a recorded failure and a null slot.
template <typename F>
void bind(void* handle, F& slot, const char* name)
{
    slot = reinterpret_cast<F>(::dlsym(handle, name));
    ASSERT_NE(slot, nullptr) << name << ": " << ::dlerror();
}

}  // namespace

ClientLibrary& ClientLibrary::get()
{
    static ClientLibrary library = [] {
        ClientLibrary lib;
        // RTLD_NOW makes unresolved symbols fail here rather than at a later call. The handle is
        // never closed, so the bound pointers stay valid.
        void* handle = ::dlopen(CORVANTA_CLIENT_SO, RTLD_NOW | RTLD_LOCAL);
        EXPECT_NE(handle, nullptr) << ::dlerror();
        if (handle == nullptr) return lib;
        bind(handle, lib.store_post_function, "store_post_function");
        bind(handle, lib.client_start, "corvanta_client_start");
        bind(handle, lib.send_request, "corvanta_send_request");
        bind(handle, lib.process_background, "corvanta_process_background");
        bind(handle, lib.msg_ptr, "corvanta_msg_ptr");
        bind(handle, lib.msg_len, "corvanta_msg_len");
        bind(handle, lib.msg_free, "corvanta_msg_free");
        bind(handle, lib.check_addr, "corvanta_check_addr");
        bind(handle, lib.generate_mnemonic12, "corvanta_generate_mnemonic12");
        bind(handle, lib.verify_mnemonic, "corvanta_verify_mnemonic");
        bind(handle, lib.string_free, "corvanta_string_free");
        lib.store_post_function(&record_post);
        g_msg_free = lib.msg_free;
        // Exit handlers run in reverse order, so this one, registered after the globals above were
        // constructed, runs while they still exist.
        std::atexit(free_waiting_at_exit);
        return lib;
    }();
    return library;
}

const std::filesystem::path& ClientLibrary::log_dir()
{
    // Death-test children inherit the variable and log into the parent's directory,
    // so their panic lines are part of the log the parent scans.
    static const std::filesystem::path dir = [] {
        if (const char* inherited = std::getenv("CORVANTA_FFI_TEST_DIR")) return std::filesystem::path{inherited};
        auto path = std::filesystem::temp_directory_path() / ("corvanta_ffi_test_" + std::to_string(::getpid()));
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
        ::setenv("CORVANTA_FFI_TEST_DIR", path.c_str(), 1);
        // Static because an atexit handler cannot capture. A forked child has another pid and so
        // leaves the directory to the process that made it.
        static const pid_t owner = ::getpid();
        // The variable, not `dir`: this static is destroyed before the handler runs.
        std::atexit([] {
            std::error_code ec;
            if (const char* made = std::getenv("CORVANTA_FFI_TEST_DIR"); made != nullptr && ::getpid() == owner) {
                std::filesystem::remove_all(made, ec);
            }
        });
        return path;
    }();
    return dir;
}

// The port 4242 comes back as the port argument of record_post.
std::uint64_t ClientLibrary::start(std::int32_t network, const std::filesystem::path& work_dir)
{
    return client_start(network, work_dir.c_str(), "1.2.3-test", 4242);
}

void ClientLibrary::send(std::uint64_t client, const protocol::To& to)
{
    const base::Bytes encoded = protocol::encode_message(to);
    // The UI copies into a zero-filled buffer of its own and frees it on return.
    std::vector<std::uint8_t> copy(encoded.size() + 8, 0);
    std::memcpy(copy.data(), encoded.data(), encoded.size());
    send_request(client, copy.data(), encoded.size());
    // Overwritten after the call, so a library that kept the pointer would read 0xEE bytes instead
    // of the message.
    std::fill(copy.begin(), copy.end(), 0xEE);
}

void ClientLibrary::send(std::uint64_t client, protocol::To::Msg::Variant msg)
{
    protocol::To to;
    to.msg = std::move(msg);
    send(client, to);
}

void remove_work_dir(const std::filesystem::path& dir)
{
    // Fifty tries 20 ms apart give the worker about a second; the last call below has no error
    // code and throws if it fails.
    for (int attempt = 0; attempt < 50; ++attempt) {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
        if (!ec) return;
        std::this_thread::sleep_for(std::chrono::milliseconds{20});
    }
    std::filesystem::remove_all(dir);
}

namespace recorder {

// Returns everything queued, which may be more than count, or fewer after a time-out. With count 0
// it does not wait.
std::vector<std::uint64_t> wait_ids(std::size_t count, std::chrono::milliseconds timeout)
{
    std::unique_lock lock{g_mutex};
    g_posted.wait_for(lock, timeout, [&] { return g_ids.size() >= count; });
    return std::exchange(g_ids, {});
}

std::vector<std::int64_t> take_ports()
{
    const std::lock_guard lock{g_mutex};
    return std::exchange(g_ports, {});
}

void use_recording_port() { ClientLibrary::get().store_post_function(&record_post); }

void use_no_post_function() { ClientLibrary::get().store_post_function(nullptr); }

void set_accepting(bool accepting)
{
    const std::lock_guard lock{g_mutex};
    g_accepting = accepting;
}

protocol::From decode_and_free(std::uint64_t id)
{
    auto& lib = ClientLibrary::get();
    const std::uint8_t* data = lib.msg_ptr(id);
    const std::uint64_t length = lib.msg_len(id);
    EXPECT_EQ(lib.msg_ptr(id), data);
    EXPECT_EQ(lib.msg_len(id), length);
    auto from = protocol::decode_message<protocol::From>(std::span<const std::uint8_t>{data, length});
    // Freed only after decoding, since data points into memory the library holds for this id.
    lib.msg_free(id);
    EXPECT_TRUE(from) << (from ? "" : from.error().text());
    return from ? std::move(*from) : protocol::From{};
}

std::vector<protocol::From> drain(std::size_t at_least)
{
    std::vector<protocol::From> events;
    for (const auto id : wait_ids(at_least)) events.push_back(decode_and_free(id));
    return events;
}

}  // namespace recorder

// A log that does not exist yet reads as an empty string, so callers can poll for a line.
std::string read_log()
{
    std::ifstream in{ClientLibrary::log_dir() / "corvanta.log", std::ios::binary};
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace corvanta::test
