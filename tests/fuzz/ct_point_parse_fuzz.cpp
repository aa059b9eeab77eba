// 33-byte asset generators (0x0a/0x0b) and value commitments (0x08/0x09) from outside
// data: whatever parses must serialise back to the same bytes and lie on the curve.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "liquid/ct/generator.h"
#include "liquid/ct/pedersen.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace corvanta::liquid::ct;
    if (size < 33) return 0;
    const std::span<const std::uint8_t, 33> bytes{data, 33};
    const auto same = [&](const std::array<std::uint8_t, 33>& out) { return std::equal(out.begin(), out.end(), data); };
    if (auto g = generator_parse(bytes)) {
        if (!ge_is_valid_var(*g) || !same(generator_serialize(*g))) std::abort();
    }
    if (auto c = commitment_parse(bytes)) {
        if (!ge_is_valid_var(*c) || !same(commitment_serialize(*c))) std::abort();
    }
    Ge p;
    if (ge_parse_compressed_var(p, bytes)) {
        if (!ge_is_valid_var(p)) std::abort();
        if (!same(ge_serialize_compressed(p))) std::abort();
    }
    return 0;
}
