#pragma once
// Control surface of the fake client library used by the App's tests. The fake
// implements the library's C interface, records every request (also as one line of
// protobuf JSON each) and plays the events a test scripts, in binary or in JSON form
// (script.h describes the JSON scripts). Test-only: never installed, never next to
// the built program (scripts/screens puts it beside a copy).
//
// Environment, read by the fake inside the program that loads it:
//   CORVANTA_FAKE_TO_LOG    a file to which each request's JSON line is appended
//                           (created 0600; it holds the requests verbatim, PINs and
//                           mnemonics included: test data only)
//   CORVANTA_FAKE_SCRIPT    a script file, read again at every client start
//   CORVANTA_FAKE_SHOT_DIR  where screenshot points are handed to scripts/screens

#include <cstddef>
#include <cstdint>

extern "C" {

/// Forgets everything (requests, buffers, scripts, counters); keeps the post function.
/// A running script stops first.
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

/// Posts one `From` given in protobuf JSON form, like fake_post. Returns -1 (nothing
/// posted; fake_last_error says why) when the JSON is not a `From` with a variant.
int fake_post_json(const char* from_json);

/// Takes a JSON script in place of the current one (and of CORVANTA_FAKE_SCRIPT's until
/// the next start). It runs from its first step now when a client has started, else
/// at the next start. Returns 0 (the current script stays) when it does not read;
/// fake_last_error says why.
int fake_load_script(const char* json);
/// Steps of the current script not yet run (0 without a script).
int fake_script_pending();
/// Screenshot points the current run of the script has passed.
int fake_shots_taken();

/// The text of the last failure of fake_post_json or fake_load_script.
const char* fake_last_error();

/// Requests in JSON form, oldest first: the count, and one line (valid until the next
/// clear or reset; null when `index` is out of range). A request that does not decode
/// or carries no variant is not logged: it counts as misuse.
int fake_request_log_count();
const char* fake_request_log_line(int index);
/// Forgets the recorded requests, in both forms.
void fake_clear_requests();
}
