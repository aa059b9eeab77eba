// Any payload text: read_fcm_message returns a value or an error, never crashes, and a
// payload that reads gives the same record when read again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "client/worker/push_message.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text{reinterpret_cast<const char*>(data), size};
    const auto first = corvanta::client::worker::read_fcm_message(text);
    const auto second = corvanta::client::worker::read_fcm_message(text);
    if (first.has_value() != second.has_value()) std::abort();
    if (first && (first->kind != second->kind || first->record.index() != second->record.index())) std::abort();
    return 0;
}
