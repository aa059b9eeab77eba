/*
 * Parses the JSON vector file on first use and turns its hex and decimal strings into the byte
 * arrays, secrets, points and integers that the tests work with. The helpers stack up:
 * point_from_hex and secret_from_hex both read their bytes through unhex_fixed. Malformed hex is
 * recorded as a non-fatal failure and yields zeros or an empty buffer, so the calling test carries
 * on with that value.
 */
#pragma once
// Loads tests/liquid/ct/vectors/ct-vectors.json (a copy of the reference vectors, taken
// from the library's test files and from wallycore 1.5.3) and small parsing helpers.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <fstream>
#include <string>

#include "base/bytes.h"
#include "base/secret.h"
#include "liquid/ct/group.h"

namespace corvanta::liquid::ct::test {

inline const nlohmann::json& ct_vectors()
{
    // A function-local static is built once, and references into it stay valid until exit. A file
    // that cannot be opened makes parse throw.
    static const nlohmann::json vectors = [] {
        std::ifstream in{std::string{CORVANTA_SOURCE_DIR} + "/tests/liquid/ct/vectors/ct-vectors.json"};
        return nlohmann::json::parse(in);
    }();
    return vectors;
}

inline base::Bytes unhex(const std::string& text)
{
    auto bytes = base::from_hex(text);
    EXPECT_TRUE(bytes.has_value()) << text;
    return bytes ? *bytes : base::Bytes{};
}

template <std::size_t N>
std::array<std::uint8_t, N> unhex_fixed(const std::string& text)
{
    auto bytes = base::from_hex_fixed<N>(text);
    EXPECT_TRUE(bytes.has_value()) << text;
    return bytes ? *bytes : std::array<std::uint8_t, N>{};
}

inline base::Secret<32> secret_from_hex(const std::string& text)
{
    const auto bytes = unhex_fixed<32>(text);
    return base::Secret<32>{std::span<const std::uint8_t, 32>{bytes}};
}

/// Parses a 33-byte generator (0x0a/0x0b) or commitment (0x08/0x09).
inline Ge point_from_hex(const std::string& text, std::uint8_t base)
{
    const auto bytes = unhex_fixed<33>(text);
    Ge point;
    EXPECT_TRUE(ge_parse_qr_var(point, bytes, base)) << text;
    return point;
}

inline Ge generator_h() { return point_from_hex(ct_vectors()["constants"]["H"]["generator_serialized"], 0x0a); }

// Amounts are stored as decimal strings; a JSON number here would make get throw.
inline std::uint64_t u64(const nlohmann::json& decimal) { return std::stoull(decimal.get<std::string>()); }

}  // namespace corvanta::liquid::ct::test
