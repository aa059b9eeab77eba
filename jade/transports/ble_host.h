#ifndef CORVANTA_JADE_BLE_HOST_H
#define CORVANTA_JADE_BLE_HOST_H
/*
 * The Bluetooth LE host interface of the Jade (binding namespace corvanta_jade), as C:
 * the host fills a CorvantaBleApi table with its functions, creates one client with
 * corvanta_jade_ble_client_new, and lends the library a thread by calling
 * corvanta_jade_ble_client_run, which does not return. All table calls are made from
 * that thread, one at a time, and block until the operation is done.
 *
 * Every table function returns NULL on success, or an error text (NUL-terminated
 * UTF-8, allocated with malloc) that the library releases with free(). Results the host
 * hands back (device names, read bytes) are allocated with malloc and released by the
 * library with free().
 */

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct CorvantaBleApi {
    void* context; /* handed back to every function */
    char* (*start_scan)(void* context);
    char* (*stop_scan)(void* context);
    /* An array of `*count` NUL-terminated names; the array and each name from malloc. */
    char* (*device_names)(void* context, char*** names, size_t* count);
    char* (*open)(void* context, const char* device_name);
    /* `len` is at most 500. */
    char* (*write)(void* context, const char* device_name, const uint8_t* buf, size_t len);
    /* The bytes received since the last read (none: *buf NULL, *len 0). */
    char* (*read)(void* context, const char* device_name, uint8_t** buf, size_t* len);
    char* (*close)(void* context, const char* device_name);
} CorvantaBleApi;

#ifdef __cplusplus
}
#endif

#ifdef __cplusplus
#include <memory>

#include "jade/transports/ble.h"

namespace corvanta::jade::ble {

/// The host's C table as a BleApi. The table is copied; its context must outlive the loop.
[[nodiscard]] std::shared_ptr<BleApi> from_c_table(const CorvantaBleApi& table);

}  // namespace corvanta::jade::ble
#endif

#endif
