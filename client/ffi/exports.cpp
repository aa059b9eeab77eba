// The exported C functions: each forwards to the library behind it (ffi_core.h).
// A C++ exception must never cross into the caller: anything that escapes ends in
// std::terminate, which the panic hook turns into a logged stop.

#include "client/ffi/corvanta_client.h"
#include "client/ffi/ffi_core.h"

using namespace corvanta::client;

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

}  // extern "C"
