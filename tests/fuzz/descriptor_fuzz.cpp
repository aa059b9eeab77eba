// Descriptor text from outside (imports, stored settings): parsing never crashes, and
// whatever parses writes a text that parses to the same descriptor.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "liquid/descriptor/descriptor.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace corvanta::liquid;
    const std::string_view text{reinterpret_cast<const char*>(data), size};
    (void)descriptor_checksum(text);
    auto parsed = CtDescriptor::parse(text);
    if (!parsed) return 0;
    const std::string written = parsed->to_string();
    auto again = CtDescriptor::parse(written);
    if (!again || again->to_string() != written) std::abort();
    if (parsed->branch_count() == 0) std::abort();
    // Derivation on any parsed descriptor either works or fails cleanly.
    (void)parsed->script_pubkey(0, 0);
    (void)parsed->address(Network::liquid, 0, 1);
    return 0;
}
