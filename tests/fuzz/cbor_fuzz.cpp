// The one CBOR codec under everything that reads CBOR from outside: a device's replies,
// the registry files and caches, the AMP cache file (the seeds are their corpora).
// Decoding never crashes; an item decoded from the front re-encodes to bytes that
// decode whole to the same encoding; each user's records read from the same bytes
// without crashing, and what they read writes back to bytes they read again.
#include <cstdint>
#include <cstdlib>

#include "amp/cache/cache.h"
#include "base/cbor/cbor.h"
#include "jade/http_request.h"
#include "jade/messages.h"
#include "registry/cbor.h"

using namespace corvanta;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const base::ByteSpan input{data, size};
    if (auto decoded = cbor::decode_front(input); std::holds_alternative<cbor::Decoded>(decoded)) {
        const auto& d = std::get<cbor::Decoded>(decoded);
        if (d.consumed == 0 || d.consumed > size) std::abort();
        const auto bytes = cbor::encode(d.item);
        auto again = cbor::decode_all(bytes);
        if (!again || cbor::encode(*again) != bytes) std::abort();
        (void)cbor::dump(d.item);
        (void)jade::read_version_info(d.item);
        (void)jade::read_http_request_result(d.item);
        (void)jade::read_signature(d.item);
        if (auto json = jade::cbor_to_json(d.item)) (void)jade::json_to_cbor(*json);
    }
    if (auto assets = registry::cbor::decode_assets(input)) {
        if (registry::cbor::decode_assets(registry::cbor::encode(*assets)) != *assets) std::abort();
    }
    if (auto cache = registry::cbor::decode_cache(input)) {
        if (!registry::cbor::decode_cache(registry::cbor::encode(*cache))) std::abort();
    }
    if (auto cache = amp::deserialize_amp_cache(input)) {
        const auto bytes = amp::serialize_amp_cache(*cache);
        auto again = amp::deserialize_amp_cache(bytes);
        if (!again || amp::serialize_amp_cache(*again) != bytes) std::abort();
    }
    return 0;
}
