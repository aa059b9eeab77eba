// The BIP380 descriptor checksum: a BCH code over the descriptor's characters, each
// split into a 5-bit position and a 2-bit group that is folded in every 3 characters.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "liquid/descriptor/descriptor.h"

namespace corvanta::liquid {
namespace {

// 95 characters: positions 0-94; the last five are backtick, '#', '"', backslash, space.
constexpr std::string_view INPUT_CHARSET =
    "0123456789()[],'/*abcdefgh@:$%{}"
    "IJKLMNOPQRSTUVWXYZ&+-.;<=>?!^_|~"
    "ijklmnopqrstuvwxyzABCDEFGH`#\"\\ ";
constexpr std::string_view CHECKSUM_CHARSET = "qpzry9x8gf2tvdw0s3jn54khce6mua7l";

// Advances the 40-bit checksum state by one 5-bit symbol. The top five bits leave through c0, the
// other 35 move up, and each set bit of c0 mixes in its constant. value must be below 32.
std::uint64_t polymod(std::uint64_t c, unsigned value)
{
    const auto c0 = static_cast<std::uint8_t>(c >> 35);
    c = ((c & 0x7ffffffffULL) << 5) ^ value;
    if (c0 & 1) c ^= 0xf5dee51989ULL;
    if (c0 & 2) c ^= 0xa9fdca3312ULL;
    if (c0 & 4) c ^= 0x1bab10e32dULL;
    if (c0 & 8) c ^= 0x3706b1677aULL;
    if (c0 & 16) c ^= 0x644d626ffdULL;
    return c;
}

}  // namespace

base::Result<std::string> descriptor_checksum(std::string_view descriptor)
{
    static_assert(INPUT_CHARSET.size() == 95);
    std::uint64_t c = 1;
    unsigned cls = 0;
    unsigned count = 0;
    for (const char ch : descriptor) {
        const auto pos = INPUT_CHARSET.find(ch);
        if (pos == std::string_view::npos) {
            return base::fail(base::ErrorCode::invalid_input, "invalid character in descriptor");
        }
        // '1', 'J' and 'j' sit at 1, 33 and 65: the same low bits, 1, but groups 0, 1 and 2.
        // Together they give cls = 0*9 + 1*3 + 2 = 5; the maximum is 26, so it fits one symbol.
        c = polymod(c, static_cast<unsigned>(pos & 31));
        cls = cls * 3 + static_cast<unsigned>(pos >> 5);
        if (++count == 3) {
            c = polymod(c, cls);
            cls = 0;
            count = 0;
        }
    }
    // One or two leftover characters still contribute their groups.
    if (count > 0) c = polymod(c, cls);
    // Eight zero symbols make room for the eight checksum characters, 40 bits in all, which are
    // read from the top down.
    for (int i = 0; i < 8; ++i) c = polymod(c, 0);
    c ^= 1;
    std::string out(8, ' ');
    for (int j = 0; j < 8; ++j) out[static_cast<std::size_t>(j)] = CHECKSUM_CHARSET[(c >> (5 * (7 - j))) & 31];
    return out;
}

base::Result<std::string> add_descriptor_checksum(std::string_view descriptor)
{
    auto checksum = descriptor_checksum(descriptor);
    if (!checksum) return std::unexpected(checksum.error());
    return std::string{descriptor} + "#" + *checksum;
}

}  // namespace corvanta::liquid
