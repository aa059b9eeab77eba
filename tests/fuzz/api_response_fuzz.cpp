// Response frames and relay frames: reading never crashes, allocation stays bounded by the input
// (no tree is built; skipped members are walked iteratively), and whatever reads writes back to
// a text that reads to the same value.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "api/connect_api.h"
#include "api/server_api.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text{reinterpret_cast<const char*>(data), size};
    using namespace corvanta::api;
    if (auto msg = server_api::parse_response_message(text)) {
        const auto written = json::write_text(*msg);
        auto again = server_api::parse_response_message(written);
        if (!again || !(*again == *msg) || json::write_text(*again) != written) std::abort();
        (void)json::diag_text(*msg);
    }
    if (auto from = connect_api::parse_from(text)) {
        const auto written = json::write_text(*from);
        auto again = connect_api::parse_from(written);
        if (!again || !(*again == *from)) std::abort();
    }
    return 0;
}
