// Liquid block header parser: no crash, and a parsed header writes back byte for byte.
#include <cstdint>
#include <cstdlib>

#include "liquid/tx/block_header.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace corvanta::liquid;
    const corvanta::base::ByteSpan input{data, size};
    auto headers = parse_block_headers(input);
    if (!headers) return 0;
    corvanta::base::Bytes again;
    for (const auto& h : *headers) {
        const auto bytes = h.serialize();
        again.insert(again.end(), bytes.begin(), bytes.end());
        (void)h.hash();
    }
    if (again != corvanta::base::Bytes(input.begin(), input.end())) std::abort();
    return 0;
}
