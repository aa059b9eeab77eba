// A device's byte stream: fed to the reply reader in chunks (the first byte picks their
// size), the reply evaluated and read as every result kind; any item decoded re-encodes to
// bytes that decode to the same encoding, and the relay's JSON conversions never crash.
#include <cstdint>
#include <cstdlib>

#include "base/cbor/cbor.h"
#include "jade/http_request.h"
#include "jade/messages.h"
#include "jade/reader.h"

using namespace corvanta;
using namespace corvanta::jade;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    const std::size_t chunk = 1 + data[0] % 64;
    const base::ByteSpan stream{data + 1, size - 1};

    reader::ReplyReader replies{"42", true};
    for (std::size_t at = 0; at < stream.size(); at += chunk) {
        auto frame = replies.feed(stream.subspan(at, std::min(chunk, stream.size() - at)));
        if (!frame) continue;
        auto result = evaluate_reply(*frame);
        if (!result) break;
        (void)read_bool(*result);
        (void)read_text(*result);
        (void)read_bytes(*result);
        (void)read_signature(*result);
        (void)read_version_info(*result);
        if (auto http = read_http_request_result(*result)) {
            if (auto json = cbor_to_json(http->params.data)) (void)json_to_cbor(*json);
        }
        break;
    }

    if (auto decoded = cbor::decode_front(stream); std::holds_alternative<cbor::Decoded>(decoded)) {
        const auto& item = std::get<cbor::Decoded>(decoded).item;
        const auto bytes = cbor::encode(item);
        auto again = cbor::decode_all(bytes);
        if (!again || cbor::encode(*again) != bytes) std::abort();
        (void)cbor::dump(item);
        if (auto json = cbor_to_json(item)) (void)json_to_cbor(*json);
    }
    return 0;
}
