// Downloaded and compiled-in lists: reading never crashes; a readable list survives
// the CBOR round trip and the contract check runs on every entry without failing hard.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "registry/cbor.h"
#include "registry/verify.h"

using namespace corvanta::registry;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text{reinterpret_cast<const char*>(data), size};
    if (auto assets = assets_from_json(text)) {
        if (cbor::decode_assets(cbor::encode(*assets)) != *assets) std::abort();
        for (const auto& [id, entry] : *assets) (void)asset_entry::verify(entry);
    }
    (void)icons_from_json(text);
    return 0;
}
