#pragma once
// What the confidential-transaction benches build their cases from: fixed bytes and
// secrets from hex, and the Liquid output whose range proof they time. ct_speed_bench
// times an earlier build of ct_rangeproof_bench (or of itself) beside its own, so the
// output is defined once: both sides prove the same value under the same keys.
// scripts/bench_baseline.sh copies this file into the earlier tree with ct_speed_bench.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "base/bytes.h"
#include "base/secret.h"
#include "liquid/ct/group.h"
#include "liquid/ct/rangeproof.h"

namespace corvanta::bench {

/// The N bytes `hex` spells; the benches' constants are valid hex of that length.
template <std::size_t N>
std::array<std::uint8_t, N> fixed(const char* hex)
{
    return *base::from_hex_fixed<N>(hex);
}

/// The 32 secret bytes `hex` spells.
inline base::Secret<32> secret(const char* hex)
{
    const auto b = fixed<32>(hex);
    return base::Secret<32>{std::span<const std::uint8_t, 32>{b}};
}

/// The point `hex` spells in the square-y encoding of its kind (`base`: 0x0a for a
/// generator, 0x08 for a commitment).
inline liquid::ct::Ge point(const char* hex, std::uint8_t base)
{
    const auto bytes = base::from_hex_fixed<33>(hex);
    liquid::ct::Ge p;
    (void)liquid::ct::ge_parse_qr_var(p, *bytes, base);
    return p;
}

/// A Liquid output as the wallet blinds one: its asset generator, value commitment, value
/// blinder, rewind nonce, the message and script the proof carries, and the proof.
struct RangeProofOutput {
    liquid::ct::Ge generator = point("0a03aa4c92274c97552d6ea20390bf98acc883bbd79285bddf75b6fe44b994c92b", 0x0a);
    liquid::ct::Ge commitment = point("099216c62ca26c646e62fcfc71a7f1ec82cdee1b50593711bebe37863f3fc04948", 0x08);
    base::Secret<32> vbf = secret("7f608440814644a4c04db62cde78a43ad4e5015350e68d72012c8a0de98eba4f");
    base::Secret<32> nonce = secret("5325c4ccf40f99c7b5da21a8d53c82f9954d12d1a174a8cbffab4bf8f4afaf15");
    base::Bytes message = *base::from_hex(
        "6d521c38ec1ea15734ae22b7c46064412829c0d0579f0a713d1c04ede979026f"
        "431b36f2b16be7471a7cce44b22a6d9d4be6faf0a6f4e5f068a6124b951826a9");
    base::Bytes script = *base::from_hex("00141111111111111111111111111111111111111111");
    std::uint64_t value = 123456789;
    base::Bytes proof;
};

/// The output, its proof signed with Liquid's parameters on the first call.
inline RangeProofOutput& rangeproof_output()
{
    static RangeProofOutput out = [] {
        RangeProofOutput o;
        o.proof = *liquid::ct::rangeproof_sign(liquid::ct::LIQUID_OUTPUT_PARAMS, o.value, o.commitment, o.generator,
                                               o.vbf, o.nonce, o.message, o.script);
        return o;
    }();
    return out;
}

}  // namespace corvanta::bench
