// Electrum reply lines are hostile input: every line and every result shape must give
// a value or an error.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "wallet_kit/electrum_reply.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace corvanta::wallet_kit;
    std::string_view line{reinterpret_cast<const char*>(data), size};
    auto parsed = parse_reply_line(line);
    if (!parsed) return 0;
    for (const auto& reply : parsed->replies) {
        (void)read_history(reply.result);
        (void)read_hex(reply.result);
        (void)read_tip(reply.result);
        (void)read_txid(reply.result);
    }
    return 0;
}
