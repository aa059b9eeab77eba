// Electrum reply lines are hostile input: every line and every result shape must give
// a value or an error, and the direct reader of plain replies must answer as the
// general JSON parser does.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "wallet_kit/electrum_reply.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace corvanta::wallet_kit;
    std::string_view line{reinterpret_cast<const char*>(data), size};
    auto parsed = parse_reply_line(line);
    auto general = parse_reply_line_general(line);
    if (parsed.has_value() != general.has_value()) std::abort();
    if (!parsed) return 0;
    if (parsed->notification != general->notification || parsed->replies.size() != general->replies.size())
        std::abort();
    for (std::size_t i = 0; i < parsed->replies.size(); ++i) {
        const auto& reply = parsed->replies[i];
        const auto& other = general->replies[i];
        if (reply.id != other.id || reply.result != other.result || reply.error != other.error) std::abort();
        (void)read_history(reply.result);
        (void)read_hex(reply.result);
        (void)read_tip(reply.result);
        (void)read_txid(reply.result);
    }
    return 0;
}
