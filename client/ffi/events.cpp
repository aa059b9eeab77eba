#include <openssl/crypto.h>

#include <atomic>
#include <cstddef>
#include <new>

#include "client/ffi/ffi_core.h"
#include "client/protocol/codec.h"
#include "common/log/panic_handler.h"

namespace corvanta::client::ffi {
namespace {

// Written by the UI thread, read by the worker for every event: an atomic pointer, so
// a post function stored while a worker runs is seen whole.
std::atomic<CorvantaPostFunction> g_post_function{nullptr};

static_assert(sizeof(EventBuffer) == 24 && offsetof(EventBuffer, data) == 8 && offsetof(EventBuffer, length) == 16);
static_assert(sizeof(PostedValue) == 16 && offsetof(PostedValue, value) == 8);

EventBuffer* event_buffer(std::uint64_t msg)
{
    if (msg == 0) common::panic("assertion failed: msg != 0");
    return reinterpret_cast<EventBuffer*>(static_cast<std::uintptr_t>(msg));
}

void free_buffer(EventBuffer* buffer)
{
    // Events can carry a mnemonic or descriptors: the bytes are wiped, not just released.
    if (buffer->capacity != 0) {
        OPENSSL_cleanse(buffer->data, buffer->capacity);
        delete[] buffer->data;
    }
    delete buffer;
}

}  // namespace

void store_post_function(CorvantaPostFunction post) { g_post_function.store(post); }

worker::PostResult post_from_message(std::int64_t port, protocol::From&& from)
{
    const std::size_t length = protocol::encoded_from_len(from);
    auto* buffer = new EventBuffer{length, length != 0 ? new std::uint8_t[length] : nullptr, 0};
    const auto written = protocol::encode_from_message(from, std::span<std::uint8_t>{buffer->data, length});
    if (!written) common::panic("encoding message failed: " + written.error().text());
    buffer->length = *written;
    from = protocol::From{};  // the in-memory message (secrets included) goes now

    const CorvantaPostFunction post = g_post_function.load();
    if (post == nullptr) {
        free_buffer(buffer);
        return worker::PostResult::no_post_function;
    }
    PostedValue value{CORVANTA_POSTED_VALUE_INT64, 0,
                      static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(buffer))};
    if (post(port, &value) == 0) {
        // Not queued: the UI never learns this id, so nobody else would free it.
        free_buffer(buffer);
        return worker::PostResult::port_closed;
    }
    return worker::PostResult::posted;
}

const std::uint8_t* msg_ptr(std::uint64_t msg) { return event_buffer(msg)->data; }

std::uint64_t msg_len(std::uint64_t msg) { return event_buffer(msg)->length; }

void msg_free(std::uint64_t msg) { free_buffer(event_buffer(msg)); }

}  // namespace corvanta::client::ffi
