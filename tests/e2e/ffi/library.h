#pragma once
// Test access to the built libcorvanta_client.so, loaded with dlopen as the UI loads it,
// and a recording post function standing in for the UI's receive port.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "client/ffi/corvanta_client.h"
#include "client/protocol/messages.h"

namespace corvanta::test {

namespace protocol = client::protocol;

/// The library's exports, bound by name. One instance per process (the library's own
/// state is per process too).
struct ClientLibrary {
    decltype(&::store_post_function) store_post_function = nullptr;
    decltype(&::corvanta_client_start) client_start = nullptr;
    decltype(&::corvanta_send_request) send_request = nullptr;
    decltype(&::corvanta_process_background) process_background = nullptr;
    decltype(&::corvanta_msg_ptr) msg_ptr = nullptr;
    decltype(&::corvanta_msg_len) msg_len = nullptr;
    decltype(&::corvanta_msg_free) msg_free = nullptr;
    decltype(&::corvanta_check_addr) check_addr = nullptr;
    decltype(&::corvanta_generate_mnemonic12) generate_mnemonic12 = nullptr;
    decltype(&::corvanta_verify_mnemonic) verify_mnemonic = nullptr;
    decltype(&::corvanta_string_free) string_free = nullptr;

    /// Loads the library once (fails the test when it cannot) and installs the
    /// recording post function.
    static ClientLibrary& get();

    /// The work directory of the first start in this process: the log lives there.
    static const std::filesystem::path& log_dir();

    /// Starts a client with the process's log directory as work directory unless another is given.
    std::uint64_t start(std::int32_t network, const std::filesystem::path& work_dir = log_dir());

    /// Encodes `to` and sends it as the UI does (a zero-filled copy, freed on return).
    void send(std::uint64_t client, const protocol::To& to);
    void send(std::uint64_t client, protocol::To::Msg::Variant msg);
};

/// Removes a test's work directory. The library has no stop, so its worker may still be
/// replacing a file there (a save's ".tmp" copy) while the directory goes: a file that
/// vanishes during the walk is not a failure, the walk is tried again.
void remove_work_dir(const std::filesystem::path& dir);

/// Events posted to the recording port: their ids in arrival order. The recorder owns every id
/// it accepted until a test takes it; whatever no test took is freed at exit.
namespace recorder {
/// Waits until `count` ids are waiting (or the time-out); returns them all, taken: the caller
/// frees each (decode_and_free).
std::vector<std::uint64_t> wait_ids(std::size_t count, std::chrono::milliseconds timeout = std::chrono::seconds{10});
/// Ports seen by the post function, one per posted id (in the same order as the ids).
std::vector<std::int64_t> take_ports();
/// Whether the post function reports success (1) or refusal (0).
void set_accepting(bool accepting);
/// Stores the recording post function (the default after loading) or none at all.
void use_recording_port();
void use_no_post_function();
/// Decodes event `id` (via msg_ptr/msg_len, both asked twice to see they are stable)
/// and frees it; fails the test on a decode error.
protocol::From decode_and_free(std::uint64_t id);
/// Takes every waiting id and frees it; returns their JSON debug-free variant indexes.
std::vector<protocol::From> drain(std::size_t at_least = 0);
}  // namespace recorder

/// The whole log file of the process (see ClientLibrary::log_dir).
std::string read_log();

}  // namespace corvanta::test
