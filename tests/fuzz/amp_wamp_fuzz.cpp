// WAMP frames from the Green backend: decoding never crashes; a message that decodes
// writes back to bytes that decode to the same message; every record reader takes any
// argument without crashing.
#include <cstdint>
#include <cstdlib>

#include "amp/records/records.h"
#include "amp/wamp/wamp.h"

using namespace corvanta::amp;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const corvanta::base::ByteSpan input{data, size};
    auto msg = wamp::decode_msg(wamp::FrameKind::binary, input);
    if (msg && *msg) {
        const auto bytes = msgpack::write(wamp::msg_to_value(**msg));
        auto again = wamp::decode_msg(wamp::FrameKind::binary, bytes);
        if (!again || !*again || msgpack::write(wamp::msg_to_value(**again)) != bytes) std::abort();
        (void)wamp::to_json(**msg).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    if (auto value = msgpack::read(input)) {
        (void)read_utxo_list(*value);
        (void)read_transactions(*value);
        (void)read_authenticate_result(*value);
        (void)read_block_event(*value);
        (void)read_transaction_event(*value);
        (void)read_receive_address(*value);
        (void)read_previous_address_list(*value);
        (void)read_output(*value);
        (void)read_broadcast_result(*value);
        if (msgpack::read(msgpack::write(*value)).value() != *value) std::abort();
    }
    return 0;
}
