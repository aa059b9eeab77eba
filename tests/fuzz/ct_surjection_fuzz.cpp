// Surjection-proof parser: anything it accepts must serialise back to the same bytes,
// and verification of an accepted proof (against a small fixed domain) must not crash.

#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "liquid/ct/generator.h"
#include "liquid/ct/surjection.h"

namespace {

using namespace corvanta::liquid::ct;

constexpr std::size_t DOMAIN = 8;

const std::vector<Ge>& domain()
{
    static const std::vector<Ge> gens = [] {
        std::vector<Ge> out;
        for (std::size_t i = 0; i < DOMAIN; ++i) {
            std::array<std::uint8_t, 32> seed{};
            seed[31] = static_cast<std::uint8_t>(i + 1);
            out.push_back(*generator_generate(seed));
        }
        return out;
    }();
    return gens;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const corvanta::base::ByteSpan input{data, size};
    auto proof = surjection_proof_parse(input);
    if (!proof) return 0;
    const auto again = surjection_proof_serialize(*proof);
    if (again.size() != size || !std::equal(again.begin(), again.end(), data)) std::abort();
    if (surjection_proof_size(*proof) != size) std::abort();
    if (proof->n_inputs <= DOMAIN) {
        const auto& gens = domain();
        (void)surjection_proof_verify_var(*proof, std::span{gens}.first(proof->n_inputs), generator_h());
    }
    return 0;
}
