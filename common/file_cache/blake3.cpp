/*
 * Hashes a whole buffer in one call with a hasher local to that call, so concurrent calls share no
 * state.
 */
#include "common/file_cache/blake3.h"

#include <blake3.h>

namespace corvanta::common::file_cache {

std::array<std::uint8_t, 32> blake3(base::ByteSpan data)
{
    blake3_hasher hasher;
    blake3_hasher_init(&hasher);
    blake3_hasher_update(&hasher, data.data(), data.size());
    std::array<std::uint8_t, 32> out{};
    blake3_hasher_finalize(&hasher, out.data(), out.size());
    return out;
}

}  // namespace corvanta::common::file_cache
