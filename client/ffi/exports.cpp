// The exported C functions: each forwards to the library behind it (ffi_core.h).
// A C++ exception must never cross into the caller: anything that escapes ends in
// std::terminate, which the panic hook turns into a logged stop.

#include "client/ffi/corvanta_client.h"

#include <memory>
#include <mutex>

#include "client/ffi/ffi_core.h"
#include "client/ffi/release.h"
#include "common/log/panic_handler.h"
#include "jade/transports/ble_host.h"

using namespace corvanta::client;

// What the program checks before it binds anything (release.h).
CORVANTA_RELEASE_NOTE();

extern "C" {

void store_post_function(CorvantaPostFunction post) noexcept { ffi::store_post_function(post); }

uint64_t corvanta_client_start(int32_t network, const char* work_dir, const char* version, int64_t port) noexcept
{
    return ffi::client_start(network, work_dir, version, port);
}

void corvanta_send_request(uint64_t client, const uint8_t* data, uint64_t length) noexcept
{
    ffi::send_request(client, data, length);
}

void corvanta_process_background(const char* data) noexcept { ffi::process_background(data); }

const uint8_t* corvanta_msg_ptr(uint64_t msg) noexcept { return ffi::msg_ptr(msg); }

uint64_t corvanta_msg_len(uint64_t msg) noexcept { return ffi::msg_len(msg); }

void corvanta_msg_free(uint64_t msg) noexcept { ffi::msg_free(msg); }

uint8_t corvanta_check_addr(uint64_t client, const char* addr, int32_t addr_type) noexcept
{
    return ffi::check_addr(client, addr, addr_type) ? 1 : 0;
}

char* corvanta_generate_mnemonic12(void) noexcept { return ffi::generate_mnemonic12(); }

uint8_t corvanta_verify_mnemonic(const char* mnemonic) noexcept { return ffi::verify_mnemonic(mnemonic) ? 1 : 0; }

void corvanta_string_free(char* text) noexcept { ffi::string_free(text); }

// The one Bluetooth client of the process: made once, lives as long as the process (its
// loop never ends).
namespace {
std::mutex g_ble_mutex;
corvanta::jade::ble::BleClient* g_ble_client = nullptr;
}  // namespace

uint64_t corvanta_jade_ble_client_new(const CorvantaBleApi* api) noexcept
{
    if (api == nullptr) corvanta::common::panic("assertion failed: !api.is_null()");
    auto client = corvanta::jade::ble::BleClient::create(corvanta::jade::ble::from_c_table(*api));
    if (!client) return 0;
    std::lock_guard lock{g_ble_mutex};
    g_ble_client = new corvanta::jade::ble::BleClient{std::move(*client)};
    return reinterpret_cast<uint64_t>(g_ble_client);
}

void corvanta_jade_ble_client_run(uint64_t client) noexcept
{
    corvanta::jade::ble::BleClient* found = nullptr;
    {
        std::lock_guard lock{g_ble_mutex};
        if (client == 0 || client != reinterpret_cast<uint64_t>(g_ble_client)) {
            corvanta::common::panic("assertion failed: client is a ble client");
        }
        found = g_ble_client;
    }
    found->run();
}

void corvanta_jade_log(const char* msg) noexcept
{
    if (msg == nullptr) corvanta::common::panic("assertion failed: !msg.is_null()");
    corvanta::jade::ble::log(msg);
}

}  // extern "C"
