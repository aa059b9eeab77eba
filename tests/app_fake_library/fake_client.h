#pragma once
// Control surface of the fake client library used by the App's tests. The fake
// implements the library's C interface, records every request and plays the events
// a test scripts. Test-only: never installed, never next to the program.

#include <cstddef>
#include <cstdint>

extern "C" {

/// Forgets everything (requests, buffers, scripts, counters); keeps the post function.
void fake_reset();

/// Posts one event holding a copy of `size` bytes at `data` to the port of the last
/// start, from the calling thread, as the library's worker does. Returns the post
/// function's answer (0 when none is stored: the event is dropped and freed).
int fake_post(const std::uint8_t* data, std::size_t size);
/// Posts `count` such events from a thread of the fake's own; `fake_join` waits for it.
void fake_post_from_thread(const std::uint8_t* data, std::size_t size, int count);
void fake_join();

/// When a request whose variant has field number `to_field` arrives, posts `size`
/// bytes at `data` as an event before corvanta_send_request returns.
void fake_script_reply(int to_field, const std::uint8_t* data, std::size_t size);

/// Event buffers handed out and not yet freed.
int fake_live_buffers();
/// Frees of ids that were not live (double or bogus frees).
int fake_bad_frees();
/// Posts the post function refused (the fake freed those buffers itself).
int fake_refused_posts();
/// Misuse the real library would stop the process for (zero handle, null data, empty request).
int fake_misuse_count();

int fake_request_count();
/// The bytes of request `index` (valid until the next reset).
void fake_request(int index, const std::uint8_t** data, std::size_t* size);

int fake_start_count();
int fake_last_env();
std::int64_t fake_last_port();
const char* fake_last_work_dir();
const char* fake_last_version();
/// The handle the next start returns (default above 2^53, so it cannot pass through a
/// double unharmed).
void fake_set_next_handle(std::uint64_t handle);
int fake_strings_freed();
}
