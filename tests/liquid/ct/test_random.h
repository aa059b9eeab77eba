#pragma once
// Seeded randomness for the ct tests: the seed is printed and can be pinned with
// CORVANTA_TEST_SEED=<decimal>.

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <random>

namespace corvanta::liquid::ct::test {

inline std::mt19937_64& rng()
{
    static std::mt19937_64* engine = [] {
        std::uint64_t seed = std::random_device{}();
        if (const char* env = std::getenv("CORVANTA_TEST_SEED")) seed = std::strtoull(env, nullptr, 10);
        std::cout << "liquid_ct test seed: " << seed << " (set CORVANTA_TEST_SEED to repeat)\n";
        return new std::mt19937_64(seed);
    }();
    return *engine;
}

template <std::size_t N>
std::array<std::uint8_t, N> random_bytes()
{
    std::array<std::uint8_t, N> out{};
    for (auto& b : out) b = static_cast<std::uint8_t>(rng()());
    return out;
}

}  // namespace corvanta::liquid::ct::test
