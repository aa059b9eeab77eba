#ifndef CORVANTA_CLIENT_H
#define CORVANTA_CLIENT_H
/*
 * The C interface of libcorvanta_client: the only way into and out of the library.
 *
 * Rules for every function:
 * - Texts passed in are NUL-terminated UTF-8, read during the call only.
 * - Pointers must not be null unless a function says otherwise.
 * - Misuse (a zero handle, a null pointer, text that is not UTF-8, an unknown network
 *   code or address type, an undecodable request) is a programming error: the library
 *   logs "panic: <text>" and aborts the process. Nothing is returned in that case.
 * - Every function may be called from any thread.
 */

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(CORVANTA_CLIENT_BUILD)
#define CORVANTA_EXPORT __attribute__((visibility("default")))
#else
#define CORVANTA_EXPORT
#endif

#ifdef __cplusplus
#define CORVANTA_NOEXCEPT noexcept
#else
#define CORVANTA_NOEXCEPT
#endif

/* One encoded `From` event, owned by the library until corvanta_msg_free. Three 64-bit
 * words: capacity, data pointer, length. Its address is the event id. */
typedef struct EventBuffer {
    uint64_t capacity;
    uint8_t* data;
    uint64_t length;
} EventBuffer;

/* The value handed to the post function: kind code 3 (a 64-bit integer), padding, the
 * integer (an event id). */
typedef struct PostedValue {
    int32_t kind;
    int32_t padding;
    int64_t value;
} PostedValue;

#define CORVANTA_POSTED_VALUE_INT64 3

/* The UI runtime's function that queues a value to a receive port; nonzero when queued. */
typedef uint8_t (*CorvantaPostFunction)(int64_t port, PostedValue* value);

/* Stores the post function used for every later event; the latest call wins. Without
 * one every event is dropped. Null is allowed (events are dropped from then on). */
CORVANTA_EXPORT void store_post_function(CorvantaPostFunction post) CORVANTA_NOEXCEPT;

/* Starts a client: network code 0 (Liquid), 4 (local Liquid), 5 (Liquid Testnet) or
 * 6 (local Testnet); the work directory; the version text; the receive port for events.
 * A running client is stopped first. Returns the client handle (never 0); the handle
 * stays valid memory until the process ends. Stops: "unknown env" for another code. */
CORVANTA_EXPORT uint64_t corvanta_client_start(int32_t network, const char* work_dir, const char* version,
                                               int64_t port) CORVANTA_NOEXCEPT;

/* Queues one encoded `To` request (`length` bytes at `data`, still owned by the caller)
 * for the client's worker and returns at once. Stops: "assertion failed: client != 0",
 * "assertion failed: !data.is_null()", "message decode failed: ...", "empty message",
 * "sending to message failed: ..." (the handle's client was replaced). */
CORVANTA_EXPORT void corvanta_send_request(uint64_t client, const uint8_t* data, uint64_t length) CORVANTA_NOEXCEPT;

/* Hands a push-notification payload to the running client and blocks until its worker
 * has handled it, at most 25 seconds; returns at once when no client was started.
 * Meant for a host thread, never the UI thread. Stops: "invalid c-str: ...". */
CORVANTA_EXPORT void corvanta_process_background(const char* data) CORVANTA_NOEXCEPT;

/* The bytes and length of event `msg`; valid until corvanta_msg_free(msg).
 * Stops: "assertion failed: msg != 0". */
CORVANTA_EXPORT const uint8_t* corvanta_msg_ptr(uint64_t msg) CORVANTA_NOEXCEPT;
CORVANTA_EXPORT uint64_t corvanta_msg_len(uint64_t msg) CORVANTA_NOEXCEPT;
/* Releases event `msg`; exactly once per event id. */
CORVANTA_EXPORT void corvanta_msg_free(uint64_t msg) CORVANTA_NOEXCEPT;

/* Whether `addr` is valid for the client's network: type 1 a Bitcoin address of the
 * paired Bitcoin network, type 2 a confidential Liquid address. Returns 0 or 1.
 * Stops: zero client, null addr, "invalid c-str: ...", "unexpected type". */
CORVANTA_EXPORT uint8_t corvanta_check_addr(uint64_t client, const char* addr, int32_t addr_type) CORVANTA_NOEXCEPT;

/* A new 12-word English BIP39 mnemonic from the OS random source, words separated by
 * single blanks; release it with corvanta_string_free after copying it. */
CORVANTA_EXPORT char* corvanta_generate_mnemonic12(void) CORVANTA_NOEXCEPT;

/* 1 when `mnemonic` is a valid English BIP39 mnemonic (checksum included) of 12 or 24
 * words, else 0. */
CORVANTA_EXPORT uint8_t corvanta_verify_mnemonic(const char* mnemonic) CORVANTA_NOEXCEPT;

/* Wipes and releases a text returned by corvanta_generate_mnemonic12 (once). Null is ignored. */
CORVANTA_EXPORT void corvanta_string_free(char* text) CORVANTA_NOEXCEPT;

/* The Jade's Bluetooth LE host interface (jade/transports/ble_host.h). `BleClient.new`:
 * copies the host's table and returns the client, or 0 when one was made already (a
 * second would cut the first loop off). */
struct CorvantaBleApi;
CORVANTA_EXPORT uint64_t corvanta_jade_ble_client_new(const struct CorvantaBleApi* api) CORVANTA_NOEXCEPT;

/* `BleClient.run`: serves the Jade's Bluetooth requests on the calling thread; does not
 * return. Once per client. */
CORVANTA_EXPORT void corvanta_jade_ble_client_run(uint64_t client) CORVANTA_NOEXCEPT;

/* `log`: one line of the host into the library log (info level). Any thread. */
CORVANTA_EXPORT void corvanta_jade_log(const char* msg) CORVANTA_NOEXCEPT;

#ifdef __cplusplus
}
#endif

#endif
