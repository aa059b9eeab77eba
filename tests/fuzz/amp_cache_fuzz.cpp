// The AMP cache file's plaintext: decoding never crashes, and what decodes re-encodes to
// something that decodes to the same bytes again.
#include <cstdint>
#include <cstdlib>

#include "amp/cache/cache.h"

using namespace corvanta::amp;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    auto cache = deserialize_amp_cache({data, size});
    if (cache) {
        const auto bytes = serialize_amp_cache(*cache);
        auto again = deserialize_amp_cache(bytes);
        if (!again || serialize_amp_cache(*again) != bytes) std::abort();
        (void)amp_cache_resync_key(*cache);
    }
    return 0;
}
