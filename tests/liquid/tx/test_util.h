#pragma once
// Shared helpers of the liquid_tx tests: the vector file and seeded randomness.

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>
#include <string>

#include "base/bytes.h"

namespace corvanta::test {

/// tests/liquid/tx/vectors/elements_vectors.json, read once.
inline const nlohmann::json& tx_vectors()
{
    static const nlohmann::json data = [] {
        std::ifstream in{std::string{CORVANTA_SOURCE_DIR} + "/tests/liquid/tx/vectors/elements_vectors.json"};
        return nlohmann::json::parse(in);
    }();
    return data;
}

/// The hex of the named transaction vector.
inline std::string tx_vector_hex(const std::string& name)
{
    for (const auto& t : tx_vectors()["transactions"])
        if (t["name"] == name) return t["hex"];
    return {};
}

inline base::Bytes unhex(const std::string& text)
{
    auto b = base::from_hex(text);
    return b ? *b : base::Bytes{};
}

/// Seed from CORVANTA_TEST_SEED or the clock; printed so a failure can be replayed.
inline std::uint64_t test_seed(const char* what)
{
    std::uint64_t seed = 0;
    if (const char* env = std::getenv("CORVANTA_TEST_SEED")) {
        seed = std::stoull(env);
    } else {
        seed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) % 1000000007ULL;
    }
    std::cout << what << ": CORVANTA_TEST_SEED=" << seed << '\n';
    return seed;
}

}  // namespace corvanta::test
