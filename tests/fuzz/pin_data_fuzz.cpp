// PIN data records handed in by the UI: reading never crashes, and a readable record
// is written and read back unchanged.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "registry/pin_client/pin.h"

using namespace corvanta::registry::pin_client;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text{reinterpret_cast<const char*>(data), size};
    if (auto record = read_pin_data(text)) {
        auto again = read_pin_data(write_pin_data(*record));
        if (!again || *again != *record) std::abort();
    }
    (void)utf8_error({data, size});
    return 0;
}
