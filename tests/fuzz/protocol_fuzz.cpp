// The app-protocol decoder on arbitrary bytes: it must never crash, and whatever it
// accepts must survive encode -> decode -> encode unchanged. The input is read both
// as a request (To) and as an event (From), which has the map fields.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "client/protocol/codec.h"
#include "client/protocol/message_codec.h"

namespace {

using namespace corvanta::client::protocol;

template <typename M>
void round_trip(std::span<const std::uint8_t> input)
{
    auto first = decode_message<M>(input);
    if (!first) return;
    const auto once = encode_message(*first);
    auto second = decode_message<M>(once);
    if (!second) std::abort();
    if (encode_message(*second) != once) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> input{data, size};
    auto to = decode_to_message(input);
    if (!to && to.error().description().empty()) std::abort();
    round_trip<To>(input);
    round_trip<From>(input);
    return 0;
}
