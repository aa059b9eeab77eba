#pragma once
// Seeded randomness for tests: the seed comes from CORVANTA_TEST_SEED when set,
// otherwise from the clock, and is printed so a failure can be replayed.

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>

#include "base/bytes.h"

namespace corvanta::test {

class SeededRandom {
public:
    explicit SeededRandom(const char* what)
    {
        if (const char* env = std::getenv("CORVANTA_TEST_SEED")) {
            m_seed = std::stoull(env);
        } else {
            m_seed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
        }
        std::cout << what << ": CORVANTA_TEST_SEED=" << m_seed << '\n';
        m_engine.seed(m_seed);
    }

    base::Bytes bytes(std::size_t n)
    {
        base::Bytes out(n);
        for (auto& b : out) b = static_cast<std::uint8_t>(m_engine());
        return out;
    }
    template <std::size_t N>
    std::array<std::uint8_t, N> array()
    {
        std::array<std::uint8_t, N> out{};
        for (auto& b : out) b = static_cast<std::uint8_t>(m_engine());
        return out;
    }
    std::uint32_t below(std::uint32_t n) { return static_cast<std::uint32_t>(m_engine() % n); }

private:
    std::uint64_t m_seed = 0;
    std::mt19937_64 m_engine;
};

}  // namespace corvanta::test
