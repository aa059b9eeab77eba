// Stored registry files and caches: decoding never crashes, and what decodes
// re-encodes to something that decodes to the same records.
#include <cstdint>
#include <cstdlib>

#include "registry/cbor.h"

using namespace corvanta::registry;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const corvanta::base::ByteSpan input{data, size};
    if (auto assets = cbor::decode_assets(input)) {
        if (cbor::decode_assets(cbor::encode(*assets)) != *assets) std::abort();
    }
    if (auto icons = cbor::decode_icons(input)) {
        if (cbor::decode_icons(cbor::encode(*icons)) != *icons) std::abort();
    }
    if (auto lm = cbor::decode_last_modified(input)) {
        if (cbor::decode_last_modified(cbor::encode(*lm)) != *lm) std::abort();
    }
    if (auto cache = cbor::decode_cache(input)) {
        auto again = cbor::decode_cache(cbor::encode(*cache));
        if (!again || again->assets != cache->assets || again->missing_icons != cache->missing_icons) std::abort();
    }
    return 0;
}
