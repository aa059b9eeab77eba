#pragma once
// One BCH checksum coder for the four encodings in use: bech32 and bech32m
// (6-symbol checksum, 30-bit polymod) and Elements' blech32 and blech32m (12-symbol
// checksum, 60-bit polymod). They differ only in generator, checksum length, final
// constant and the longest string accepted, so they are parameter sets of one coder.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "base/error.h"

namespace corvanta::liquid {

enum class Bech32Encoding { bech32, bech32m, blech32, blech32m };

/// The parameters that make an encoding.
struct Bech32Params {
    std::array<std::uint64_t, 5> generator;
    unsigned checksum_length;  ///< in 5-bit symbols
    std::uint64_t constant;
    std::size_t max_length;  ///< longest whole string the decoder accepts
};

[[nodiscard]] const Bech32Params& bech32_params(Bech32Encoding encoding);

/// hrp ‖ '1' ‖ data ‖ checksum, lower case. `data` holds 5-bit values (each < 32).
/// `hrp` must be 1..83 printable ASCII characters without upper case (programmer
/// error otherwise; the encoder does not check). Variable time.
[[nodiscard]] std::string bech32_encode(Bech32Encoding encoding, std::string_view hrp, std::span<const std::uint8_t> data);

struct Bech32Decoded {
    Bech32Encoding encoding = Bech32Encoding::bech32;
    std::string hrp;                 ///< lower case
    std::vector<std::uint8_t> data;  ///< 5-bit values, checksum removed
};

/// Decodes `text` as whichever of `candidates` has a valid checksum (the first one if
/// several do). Errors (ErrorCode::invalid_input): characters outside 33..126, mixed
/// case, no separator, empty hrp, a data part shorter than the checksum, a character
/// outside the alphabet, longer than the candidates' max_length, "invalid checksum".
/// Variable time.
[[nodiscard]] base::Result<Bech32Decoded> bech32_decode(std::string_view text,
                                                        std::span<const Bech32Encoding> candidates);

/// Regroups bits: 8→5 with `pad` to encode, 5→8 without `pad` to decode (then leftover
/// bits must be fewer than `from` and zero). Errors: a value out of range, bad padding.
[[nodiscard]] base::Result<std::vector<std::uint8_t>> convert_bits(std::span<const std::uint8_t> in, unsigned from,
                                                                   unsigned to, bool pad);

}  // namespace corvanta::liquid
