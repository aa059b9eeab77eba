// Range-proof parser and verifier on arbitrary bytes: header info, verification and
// rewinding must reject or accept without crashing, reading out of bounds or allocating
// by what the input claims, and must agree with each other. The first byte picks one of
// the library's fixed vectors as context (commitment and rewind nonce, generator H); the
// rest is the proof. The seed corpus holds those vectors' proofs.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "base/bytes.h"
#include "liquid/ct/generator.h"
#include "liquid/ct/pedersen.h"
#include "liquid/ct/rangeproof.h"

namespace {

using namespace corvanta;
using namespace corvanta::liquid::ct;

struct Context {
    const char* commitment;
    const char* nonce;
};

constexpr Context CONTEXTS[] = {
    {"08f51e0dc5867851a90000ef4de29460898304b40e9010051c7fd733921fe77459",
     "08f51e0dc5867851a90000ef4de29460898304b40e9010051c7fd733921fe774"},
    {"0925a4bdc45769eb4f340feab8e472045406e5d6851542ea6e1d11119c56f81045",
     "0925a4bdc45769eb4f340feab8e472045406e5d6851542ea6e1d11119c56f810"},
    {"08c7ea407d2638a299b9402278175765b336821842c557045e585ef6408b247310",
     "84509469a34b6c621ac7e20e079a6f855f2650cd885a9faa235e0ae07ec5e9f1"},
};

void check(bool condition)
{
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1) return 0;
    const Context& context = CONTEXTS[data[0] % std::size(CONTEXTS)];
    const base::ByteSpan proof{data + 1, size - 1};
    const auto commitment_bytes = base::from_hex_fixed<33>(context.commitment);
    const auto nonce_bytes = base::from_hex_fixed<32>(context.nonce);
    const Ge commitment = *commitment_parse(*commitment_bytes);
    const base::Secret<32> nonce{std::span<const std::uint8_t, 32>{*nonce_bytes}};

    const auto info = rangeproof_info(proof);
    if (info) {
        check(info->exp >= -1 && info->exp <= 18 && info->mantissa >= 0 && info->mantissa <= 64);
        check(info->min_value <= info->max_value);
    }
    const auto range = rangeproof_verify_var(proof, commitment, generator_h(), {});
    if (range) {
        check(info.has_value());
        check(range->min_value == info->min_value && range->max_value == info->max_value);
    }
    const auto rewound = rangeproof_rewind(proof, commitment, generator_h(), {}, nonce, 4096);
    if (rewound) {
        check(range.has_value());
        check(rewound->message.size() <= 4096);
        // What rewinding returns always opens the commitment.
        const auto reopened = pedersen_commit(rewound->blind, rewound->value, generator_h());
        check(reopened && commitment_serialize(*reopened) == commitment_serialize(commitment));
    }
    return 0;
}
