// Address parser: no crash on any text, and every address that parses writes back to
// the same text (lower-cased for the bech32 family, exact for base58).
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "liquid/tx/address.h"
#include "liquid/tx/bech32.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace corvanta::liquid;
    const std::string text(reinterpret_cast<const char*>(data), size);
    constexpr std::array ALL = {Bech32Encoding::bech32, Bech32Encoding::bech32m, Bech32Encoding::blech32,
                                Bech32Encoding::blech32m};
    if (auto decoded = bech32_decode(text, ALL)) {
        std::string lower = text;
        for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (bech32_encode(decoded->encoding, decoded->hrp, decoded->data) != lower) std::abort();
    }
    auto address = parse_address_any(text);
    if (!address) return 0;
    auto written = encode_address(*address);
    if (!written) std::abort();
    if (*written != text) {
        // Only the bech32 family may differ, and only in case.
        std::string lower = text;
        for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (!witness_program(address->script_pubkey) || *written != lower) std::abort();
    }
    (void)address_passes_check(text, address->network);
    return 0;
}
